#include "TFarbwahl.h"

#include "Einstellungen.h"

namespace {

const QString Schluessel = QStringLiteral("Bild/Farben");

} // namespace

TFarbwahl::TFarbwahl(TAnwenden anwenden, QWidget* parent)
    : QMenu(QStringLiteral("Farben"), parent), FAnwenden(std::move(anwenden))
{
    setToolTipsVisible(true);
    for (int i = 0; i < FarbenAnzahl; ++i) {
        QAction* a = addAction(Farbname(TFarben(i)));
        a->setCheckable(true);
        FGruppe.addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { Setzen(TFarben(i), true); });
    }
    // A kept word that names no scheme, or none at all, is the default.
    const QString wort = Einstellung(Schluessel, Farbwoerter(), Farbwort(TFarben::Standard));
    Setzen(FarbenAusWort(wort).value_or(TFarben::Standard), false);
}

void TFarbwahl::Setzen(TFarben farben, bool merken)
{
    if (merken) EinstellungSetzen(Schluessel, Farbwort(farben));
    FGruppe.actions().at(int(farben))->setChecked(true);
    // The same scheme again changes no picture: nothing is drawn anew.
    const bool neu = farben != FFarben || !FAngewandt;
    FFarben = farben;
    FAngewandt = true;
    if (neu && FAnwenden) FAnwenden(farben);
}
