/*
 * Fills a menu with one checkable entry per scheme; clicks and the kept setting both go through
 * Setzen. An entry's position in FGruppe is its scheme's number, so entries must be added in that
 * order.
 */
#include "TFarbwahl.h"

#include "Einstellungen.h"

#include <QEvent>

namespace {

const QString Schluessel = QStringLiteral("Bild/Farben");

} // namespace

TFarbwahl::TFarbwahl(TAnwenden anwenden, QWidget* parent)
    : QMenu(parent), FAnwenden(std::move(anwenden))
{
    setToolTipsVisible(true);
    for (int i = 0; i < FarbenAnzahl; ++i) {
        QAction* a = addAction(Farbname(TFarben(i)));
        a->setCheckable(true);
        FGruppe.addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { Setzen(TFarben(i), true); });
    }
    Beschriften();
    // A kept word that names no scheme, or none at all, is the default.
    const QString wort = Einstellung(Schluessel, Farbwoerter(), Farbwort(TFarben::Standard));
    // Nothing is written back here. FAngewandt is still false, so even Standard, which FFarben
    // already holds, reaches the callback.
    Setzen(FarbenAusWort(wort).value_or(TFarben::Standard), false);
}

void TFarbwahl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Beschriften();
    QMenu::changeEvent(event);
}

void TFarbwahl::Beschriften()
{
    setTitle(tr("Farben"));
    for (int i = 0; i < FarbenAnzahl; ++i)
        FGruppe.actions().at(i)->setText(Farbname(TFarben(i)));
}

void TFarbwahl::Setzen(TFarben farben, bool merken)
{
    if (merken) EinstellungSetzen(Schluessel, Farbwort(farben));
    // setChecked emits toggled, not triggered, so Setzen is not entered again.
    FGruppe.actions().at(int(farben))->setChecked(true);
    // The same scheme again changes no picture: nothing is drawn anew.
    const bool neu = farben != FFarben || !FAngewandt;
    // Stored before the call, so a callback reading Farben() gets the new scheme.
    FFarben = farben;
    FAngewandt = true;
    if (neu && FAnwenden) FAnwenden(farben);
}
