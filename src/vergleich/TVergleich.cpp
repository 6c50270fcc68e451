/*
 * Opens the comparison window on F3 and keeps it for later showings. The window is made at the
 * first Zeigen; zoom, scheme and folder set before that wait in fields and are handed over then.
 * When the runs are cleared, a visible window starts anew at once, a hidden one at its next
 * showing.
 */
#include "TVergleich.h"

TVergleich::TVergleich(QWidget& fenster, TLaeufe& laeufe,
                       std::function<const TWendelhag&()> vorlage, const QFont& labyrinthschrift)
    : QObject(&fenster), FHaupt(fenster), FLaeufe(laeufe), FVorlage(std::move(vorlage)),
      FSchrift(labyrinthschrift), FBeschriftung([this] {
          AktionVergleich.setText(tr("Vergleich …"));
          AktionVergleich.setToolTip(
              tr("Alle Suchen dieses Wendelhags nebeneinander, Schritt für Schritt (F3)"));
      })
{
    AktionVergleich.setShortcut(QKeySequence(Qt::Key_F3));
    AktionVergleich.setShortcutContext(Qt::WindowShortcut);
    connect(&AktionVergleich, &QAction::triggered, this, &TVergleich::Zeigen);
    fenster.addAction(&AktionVergleich);
    FLaeufe.Geleert = [this] { Geleert(); };
}

void TVergleich::Zeigen()
{
    if (!FFenster) {
        FFenster.emplace(FHaupt, FLaeufe, FVorlage, FSchrift);
        FFenster->ZoomSetzen(FProzent);
        FFenster->SchemaSetzen(FSchema);
        FFenster->OrdnerSetzen(FOrdner, FGespeichert);
    }
    // A computation still running is left alone: Neu would throw its steps away.
    if (!FFenster->Aktuell() && !FFenster->Rechnet()) FFenster->Neu();
    FFenster->show();
    FFenster->raise();
    FFenster->activateWindow();
}

void TVergleich::Geleert()
{
    if (FFenster && FFenster->isVisible()) FFenster->Neu();
}

void TVergleich::ZoomSetzen(int prozent)
{
    FProzent = prozent;
    if (FFenster) FFenster->ZoomSetzen(prozent);
}

void TVergleich::SchemaSetzen(const TFarbschema& schema)
{
    FSchema = schema;
    if (FFenster) FFenster->SchemaSetzen(schema);
}
