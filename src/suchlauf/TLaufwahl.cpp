/*
 * Pairs menu entry i with search i of Sucharten(): the constructor adds the entries in that order,
 * and both Beschriften and Auffrischen index by it, so no other action may be put before them.
 */
#include "TLaufwahl.h"

#include <QEvent>

TLaufwahl::TLaufwahl(TSuchlauf& lauf, QWidget* parent) : QMenu(parent), FLauf(lauf)
{
    for (const TSuchart* art : Sucharten()) {
        QAction* a = addAction(QString());
        a->setCheckable(true);
        // Unlike toggled, triggered stays silent when Auffrischen calls setChecked, so a refresh
        // does not show a run.
        connect(a, &QAction::triggered, this, [this, art] { FLauf.LaufZeigen(*art); });
    }
    // A click flips an entry's check by itself; opening the menu sets the checks again from the
    // run shown.
    connect(this, &QMenu::aboutToShow, this, [this] { Auffrischen(FFrei); });
    Beschriften();
    Auffrischen(true);
}

void TLaufwahl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Beschriften();
    QMenu::changeEvent(event);
}

void TLaufwahl::Beschriften()
{
    setTitle(tr("Verlauf von"));
    const auto arten = Sucharten();
    const QList<QAction*> eintraege = actions();
    for (std::size_t i = 0; i < arten.size(); ++i)
        eintraege[qsizetype(i)]->setText(Suchtext(arten[i]->Name));
}

bool TLaufwahl::Waehlbar() const
{
    if (!FFrei || FLauf.SucheLaeuft()) return false;
    for (const TSuchart* art : Sucharten())
        if (FLauf.Laeufe().Von(*art)) return true;
    return false;
}

void TLaufwahl::Auffrischen(bool frei)
{
    FFrei = frei;
    const auto arten = Sucharten();
    const QList<QAction*> eintraege = actions();
    for (std::size_t i = 0; i < arten.size(); ++i) {
        QAction* a = eintraege[qsizetype(i)];
        a->setEnabled(Waehlbar() && FLauf.Laeufe().Von(*arten[i]));
        a->setChecked(FLauf.ZeigtLauf(*arten[i]));
    }
    menuAction()->setEnabled(Waehlbar());
}
