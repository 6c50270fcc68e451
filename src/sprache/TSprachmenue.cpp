/*
 * Builds a checkable entry per language and hands a choice to the shared TSprachwahl, which
 * outlives no call here by itself: the menu keeps just a reference. The marks are set from the
 * language FWahl reports.
 */
#include "TSprachmenue.h"

#include "Einstellungen.h"

#include <QEvent>

namespace {

const QString Schluessel = QStringLiteral("Fenster/Sprache");

} // namespace

TSprachmenue::TSprachmenue(TSprachwahl& wahl, QWidget* parent) : QMenu(parent), FWahl(wahl)
{
    setTitle(tr("Sprache"));
    for (const auto& [sprache, name] : {std::pair{TSprache::Deutsch, QStringLiteral("Deutsch")},
                                        std::pair{TSprache::Englisch, QStringLiteral("English")}}) {
        QAction* a = addAction(name);
        a->setCheckable(true);
        a->setChecked(sprache == FWahl.Sprache());
        a->setData(Sprachkuerzel(sprache));
        FGruppe.addAction(a);
        // triggered comes from a user's choice, not from setChecked, so the marks set in Setzen
        // write no setting.
        connect(a, &QAction::triggered, this, [this, sprache] {
            Setzen(sprache);
            EinstellungSetzen(Schluessel, Sprachkuerzel(sprache));
        });
    }
}

void TSprachmenue::Setzen(TSprache sprache)
{
    FWahl.Setzen(sprache);
    // Asks FWahl instead of using the argument: if English could not be loaded, "de" is checked.
    for (QAction* a : actions())
        a->setChecked(a->data().toString() == Sprachkuerzel(FWahl.Sprache()));
}

void TSprachmenue::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) setTitle(tr("Sprache"));
    QMenu::changeEvent(event);
}

std::optional<TSprache> GespeicherteSprache()
{
    const QString wert =
        Einstellung(Schluessel, {QStringLiteral("de"), QStringLiteral("en")}, QString());
    return SpracheAusText(wert);
}
