#include "TDokument.h"

#include <QFileInfo>

TDokument::TDokument(QWidget& fenster, TMausbearbeitung& bearbeitung, TSpeichern speichern)
    : FFenster(fenster), FBearbeitung(bearbeitung), FSpeichern(std::move(speichern))
{
    TitelSetzen();
}

void TDokument::Neu(const TWendelhag& m)
{
    FBearbeitung.Neu(m);
    FDatei = {};
    TitelSetzen();
}

void TDokument::Geoeffnet(const QString& pfad, std::vector<TBemerkung> bemerkungen)
{
    FDatei = {pfad, std::move(bemerkungen)};
    TitelSetzen();
}

void TDokument::Gesichert(const QString& pfad)
{
    // The file holds the maze shown now, changes and all; its comments went along.
    FBearbeitung.Modell().GesichertMerken();
    FDatei.Pfad = pfad;
    TitelSetzen();
}

void TDokument::Geaendert()
{
    // Every cell a stroke passes comes here: the title is set again only when the mark turns.
    const bool ungesichert = Ungesichert();
    if (FFenster.isWindowModified() != ungesichert) FFenster.setWindowModified(ungesichert);
}

bool TDokument::Ungesichert() const
{
    return FBearbeitung.Modell().Ungesichert();
}

void TDokument::TitelSetzen()
{
    // Qt puts the "*" where "[*]" stands, right after the name it belongs to, and leaves the
    // brackets out while the maze is saved; a "[*]" of the file's own name is doubled to stay.
    const QString programm = QStringLiteral("Wendelhag");
    const QString platz = QStringLiteral("[*]");
    QString datei = QFileInfo(FDatei.Pfad).fileName();
    datei.replace(platz, platz + platz);
    FFenster.setWindowTitle(FDatei.Pfad.isEmpty()
                                ? programm + platz
                                : datei + platz + QStringLiteral(" – ") + programm);
    FFenster.setWindowModified(Ungesichert());
}

bool TDokument::VerwerfenErlaubt()
{
    if (!Ungesichert()) return true;
    FFragt = true;
    const TVerwerfen antwort = FFrage ? FFrage() : VerwerfenFragen(&FFenster);
    bool weiter = antwort == TVerwerfen::Verwerfen;
    // Saved through the save dialog with the maze's type chosen; cancelled or failed, the
    // command does not take place.
    if (antwort == TVerwerfen::Speichern) weiter = FSpeichern && FSpeichern();
    FFragt = false;
    return weiter;
}

bool TDokument::SchliessenErlaubt()
{
    return !FFragt && VerwerfenErlaubt();
}

void TDokument::VerwerfenFrageSetzen(TVerwerfenFrage frage)
{
    FFrage = std::move(frage);
}
