/*
 * Ties a checkable action to a stored setting and passes its state on to TSuchlauf.
 */
#include "TBesuchtwahl.h"

#include "Einstellungen.h"

namespace {

const QString Schluessel = QStringLiteral("Bild/BesuchteZellen");

} // namespace

TBesuchtwahl::TBesuchtwahl(TSuchlauf& lauf, QObject* parent)
    : QAction(parent), FBeschriftung([this] {
          setText(tr("Besuchte Zellen"));
          setToolTip(tr("Besuchte Zellen: Zellen, die die Suche betreten und wieder aufgegeben "
                        "hat, bleiben blass markiert (\".\")."));
      })
{
    setCheckable(true);
    setChecked(Einstellung(Schluessel, false));
    // The toggled connection does not exist yet, so the restored choice is handed over directly;
    // lauf must outlive this action.
    lauf.BesuchteZeigen(isChecked());
    connect(this, &QAction::toggled, this, [&lauf](bool an) {
        EinstellungSetzen(Schluessel, an);
        lauf.BesuchteZeigen(an);
    });
}
