/*
 * Puts a maze shown in a paint box onto the clipboard, into a picture, maze or worksheet file, or
 * onto paper, and asks which file to open. Window shortcuts act on the large box, while a context
 * menu built afresh for each request acts on the box it was opened over. A command first takes a
 * TMotiv or a worksheet as a snapshot, then asks for a path or shows a preview, and finally hands
 * the snapshot to the writing or painting functions. Functions set from outside replace the
 * dialogs and supply records and file data. Saving and opening share one remembered folder.
 */
#include "TBildausgabe.h"

#include "Arbeitsblattfrage.h"
#include "Dateien.h"
#include "Wendelhagdatei.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QStandardPaths>

// Empty when the box shows no maze, which is how Kopieren, Speichern and Drucken know to do
// nothing. The result is a value, so it stays as it is while a dialog runs.
std::optional<TMotiv> MotivVon(TPaintBox& pb)
{
    const std::optional<TWendelhag> m = pb.Labyrinth();
    if (!m) return std::nullopt;
    const TLeinwand& l = pb.Leinwand();
    return TMotiv{*m, l.s, l.Schrift, pb.palette().color(QPalette::Window), l.Faktor, l.Schema};
}

namespace {

/// The maze a box shows, without the marks of a search. The picture keeps only the cells,
/// so start and goal are found where their codes are.
TWendelhag Gezeigtes(const TWendelhag& bild)
{
    TWendelhag m = OhneWeg(bild);
    // Cells count from 1, and the cap at MaxZellen holds the index in range even if the record
    // names a larger size. Should a code occur twice, the later hit wins: with starts at (3,9) and
    // (5,1) it is (5,1), since x is the outer loop.
    for (std::int32_t x = 1; x <= std::min(m.Breite, MaxZellen); ++x)
        for (std::int32_t y = 1; y <= std::min(m.Hoehe, MaxZellen); ++y) {
            // The cast keeps eight bits, so coordinates survive only while MaxZellen is at most
            // 255.
            if (m.Feld[x][y] == Start) m.StartX = std::uint8_t(x), m.StartY = std::uint8_t(y);
            if (m.Feld[x][y] == Ziel) m.ZielX = std::uint8_t(x), m.ZielY = std::uint8_t(y);
        }
    return m;
}

} // namespace

QString Bilderordner()
{
    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The platform may name a pictures folder that was never created, so it must also exist as a
    // directory; otherwise the home directory serves.
    if (!bilder.isEmpty() && QFileInfo(bilder).isDir()) return bilder;
    return QDir::homePath();
}

// The window becomes the QObject parent and so deletes this object with itself. The small box is
// not kept: it only gets its context menu connected here, and the shortcuts go to the large one.
TBildausgabe::TBildausgabe(QWidget& fenster, TPaintBox& gross, TPaintBox& klein, TMeldung meldung)
    : QObject(&fenster), FFenster(fenster), FGross(gross), FMeldung(std::move(meldung)),
      FBeschriftung([this] {
          AktionKopieren.setText(tr("Bild kopieren"));
          AktionSpeichern.setText(tr("Bild speichern …"));
          AktionDrucken.setText(tr("Drucken …"));
          AktionOeffnen.setText(tr("Wendelhag öffnen …"));
          AktionArbeitsblattDrucken.setText(tr("Arbeitsblatt drucken …"));
          AktionArbeitsblattSpeichern.setText(tr("Arbeitsblatt speichern …"));
      })
{
    // The three picture commands share one signature, so a member pointer per row lets a single
    // loop wire them all.
    struct TEintrag
    {
        QAction& aktion;
        QKeySequence::StandardKey taste;
        void (TBildausgabe::*befehl)(TPaintBox&);
    };
    const TEintrag eintraege[] = {
        {AktionKopieren, QKeySequence::Copy, &TBildausgabe::Kopieren},
        {AktionSpeichern, QKeySequence::Save, &TBildausgabe::Speichern},
        {AktionDrucken, QKeySequence::Print, &TBildausgabe::Drucken},
    };
    for (const TEintrag& e : eintraege) {
        e.aktion.setShortcut(e.taste);
        e.aktion.setShortcutContext(Qt::WindowShortcut);
        // The table ends with the constructor, so the lambda copies the member pointer instead of
        // referring to the row.
        connect(&e.aktion, &QAction::triggered, this,
                [this, befehl = e.befehl] { (this->*befehl)(FGross); });
        // A shortcut works only for an action that belongs to a widget; adding it to the window
        // makes the keys act without any visible menu.
        fenster.addAction(&e.aktion);
    }
    // The keys are prepared here but stay without effect until OeffnenSetzen adds the action to
    // the window.
    AktionOeffnen.setShortcut(QKeySequence::Open);
    AktionOeffnen.setShortcutContext(Qt::WindowShortcut);
    connect(&AktionOeffnen, &QAction::triggered, this, &TBildausgabe::Oeffnen);
    connect(&AktionArbeitsblattDrucken, &QAction::triggered, this,
            &TBildausgabe::ArbeitsblattDrucken);
    connect(&AktionArbeitsblattSpeichern, &QAction::triggered, this,
            &TBildausgabe::ArbeitsblattSpeichern);
    for (TPaintBox* pb : {&gross, &klein}) {
        // This policy makes the box emit customContextMenuRequested. The signal gives the position
        // in the box's own coordinates, while the menu needs global ones.
        pb->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pb, &QWidget::customContextMenuRequested, this,
                [this, pb](QPoint wo) { MenueZeigen(*pb, pb->mapToGlobal(wo)); });
    }
}

// The function stands in for the save dialog for pictures, mazes and worksheets alike. It receives
// the proposed path, and an empty answer counts as cancelling.
void TBildausgabe::DateiwahlSetzen(TDateiwahl wahl)
{
    FDateiwahl = std::move(wahl);
}

void TBildausgabe::OeffnenwahlSetzen(TDateiwahl wahl)
{
    FOeffnenwahl = std::move(wahl);
}

// The painting function passed to it refers to local variables of the printing command, so it must
// be called before the preview function returns and not be kept.
void TBildausgabe::VorschauSetzen(TVorschau vorschau)
{
    FVorschau = std::move(vorschau);
}

// Opening keeps its own enabled state, so its shortcut is not affected; the context menus,
// however, vanish altogether while this is off.
void TBildausgabe::Freigeben(bool an)
{
    FFrei = an;
    for (QAction* a : {&AktionKopieren, &AktionSpeichern, &AktionDrucken,
                       &AktionArbeitsblattSpeichern, &AktionArbeitsblattDrucken})
        a->setEnabled(an);
}

// Handed on to each file writer; printing does without it.
void TBildausgabe::AbschlussSetzen(TAbschluss abschluss)
{
    FAbschluss = std::move(abschluss);
}

// Without a source SpeichernAls derives the maze from the picture. A source that answers with
// nothing is not replaced that way: writing a maze file then ends in a message.
void TBildausgabe::LabyrinthquelleSetzen(TLabyrinthquelle quelle)
{
    FLabyrinthquelle = std::move(quelle);
}

void TBildausgabe::OeffnenSetzen(TOeffnen oeffnen)
{
    FOeffnen = std::move(oeffnen);
    // The shortcut reaches the window only while opening is offered.
    if (FOeffnen)
        FFenster.addAction(&AktionOeffnen);
    else
        FFenster.removeAction(&AktionOeffnen);
}

// Without this source the menu leaves out both worksheet entries, and Blatt gives no sheet.
void TBildausgabe::ArbeitsblattquelleSetzen(TArbeitsblattquelle quelle)
{
    FArbeitsblattquelle = std::move(quelle);
}

// Called after a maze file has been written, with its path and record, but not after a picture or
// a worksheet.
void TBildausgabe::GesichertSetzen(TGesichert gesichert)
{
    FGesichert = std::move(gesichert);
}

void TBildausgabe::DateiquelleSetzen(TDateiquelle quelle)
{
    FDateiquelle = std::move(quelle);
}

void TBildausgabe::BlattfrageSetzen(TBlattfrage frage)
{
    FBlattfrage = std::move(frage);
}

// The menu does not take ownership of these actions, so they must live as long as they are listed
// here.
void TBildausgabe::ZusatzSetzen(QList<QAction*> aktionen)
{
    FZusatz = std::move(aktionen);
}

// The entries made here have no slot of their own: exec blocks until the choice, and the chosen
// pointer then selects the command. Actions from FZusatz match no branch and act through their own
// triggered signal.
void TBildausgabe::MenueZeigen(TPaintBox& pb, QPoint wo)
{
    if (!FFrei) return;
    const bool gross = &pb == &FGross;
    QMenu menue(&FFenster);
    // Copies of the window's actions, so that the shortcuts are named only where they act,
    // each enabled while its action is and, for a picture, while the box shows a maze.
    auto eintrag = [&menue, gross](QAction& aktion, bool an) {
        QAction* e = menue.addAction(aktion.text());
        e->setEnabled(an && aktion.isEnabled());
        if (gross) {
            e->setShortcuts(aktion.shortcuts());
            // The narrow context keeps the copy from competing with the window's action for the
            // same keys, which Qt would treat as ambiguous.
            e->setShortcutContext(Qt::WidgetShortcut);
        }
        return e;
    };
    const bool zeigt = pb.Labyrinth().has_value();
    QAction* kopieren = eintrag(AktionKopieren, zeigt);
    QAction* speichern = eintrag(AktionSpeichern, zeigt);
    QAction* drucken = eintrag(AktionDrucken, zeigt);
    QAction* blattSpeichern = nullptr;
    QAction* blattDrucken = nullptr;
    if (gross && FArbeitsblattquelle) {
        menue.addSeparator();
        blattSpeichern = eintrag(AktionArbeitsblattSpeichern, zeigt);
        blattDrucken = eintrag(AktionArbeitsblattDrucken, zeigt);
    }
    QAction* oeffnen = nullptr;
    if (FOeffnen) {
        menue.addSeparator();
        oeffnen = eintrag(AktionOeffnen, true);
        // Opening acts on the window, not on a box: both menus name its shortcut.
        oeffnen->setShortcut(AktionOeffnen.shortcut());
        oeffnen->setShortcutContext(Qt::WidgetShortcut);
    }
    if (gross && !FZusatz.isEmpty()) {
        // The extra actions join the group of the opening entry; only when that is absent do they
        // need a separator of their own.
        if (!FOeffnen) menue.addSeparator();
        menue.addActions(FZusatz);
    }

    QAction* gewaehlt = menue.exec(wo);
    // This must come before the comparisons: entries that were not offered are null, and a
    // dismissed menu returns null too, so it would otherwise match blattSpeichern.
    if (!gewaehlt) return;
    if (gewaehlt == kopieren)
        Kopieren(pb);
    else if (gewaehlt == speichern)
        Speichern(pb);
    else if (gewaehlt == drucken)
        Drucken(pb);
    else if (gewaehlt == blattSpeichern)
        ArbeitsblattSpeichern();
    else if (gewaehlt == blattDrucken)
        ArbeitsblattDrucken();
    else if (gewaehlt == oeffnen)
        Oeffnen();
}

// Uses the box's own cell size and device pixel factor, so the copy has the resolution of the
// screen, not the size meant for files.
void TBildausgabe::Kopieren(TPaintBox& pb)
{
    const std::optional<TMotiv> motiv = MotivVon(pb);
    if (!motiv) return;
    QGuiApplication::clipboard()->setImage(Rasterbild(motiv->Labyrinth, motiv->s, motiv->Schrift,
                                                      motiv->Grund, motiv->Faktor, motiv->Schema));
}

void TBildausgabe::Speichern(TPaintBox& pb)
{
    // The picture is taken as the command is chosen: a search beneath waits meanwhile.
    const std::optional<TMotiv> motiv = MotivVon(pb);
    // The small box shows a search's way, never the maze of the file.
    if (motiv) SpeichernAls(*motiv, tr("Bild speichern"), TDateiart::Png, &pb == &FGross);
}

// False if the box shows no maze, the choice is cancelled or writing fails. True means a file was
// written, in whichever type its suffix names.
bool TBildausgabe::WendelhagSpeichern()
{
    const std::optional<TMotiv> motiv = MotivVon(FGross);
    return motiv && SpeichernAls(*motiv, tr("Wendelhag speichern"), TDateiart::Wendelhag, true);
}

// Everything to be written is gathered before the path is asked for, because events go on being
// handled while the dialog is open. After that the suffix of the path alone picks the writer, and
// each failure is reported here, so callers need only the result.
bool TBildausgabe::SpeichernAls(const TMotiv& motiv, const QString& titel, TDateiart vorwahl,
                                bool datei)
{
    // The maze, too, is taken as the command is chosen, and the file it belongs to.
    const std::optional<TWendelhag> labyrinth =
        FLabyrinthquelle ? FLabyrinthquelle() : std::optional(Gezeigtes(motiv.Labyrinth));
    // Its comments go into every maze file, whichever picture's command wrote it.
    const TWendelhagdatei eigene = FDateiquelle ? FDateiquelle() : TWendelhagdatei{};
    // With datei set and a Pfad of "/a/b.wendelhag", that very path is proposed, and the
    // preselected type turns to Wendelhag even if the caller asked for Png.
    QString vorschlag = datei ? eigene.Pfad : QString();
    if (vorschlag.isEmpty()) {
        const QString name = QFileInfo(Dateivorschlag(motiv.Labyrinth)).completeBaseName();
        vorschlag = QDir(Ordner()).filePath(name + '.' + Endung(vorwahl));
    } else {
        // A maze of a file of its own is saved there again, in its own type.
        vorwahl = TDateiart::Wendelhag;
    }
    const TSpeicherart art{titel, Dateifilter(), vorwahl};
    const QString pfad = FDateiwahl ? FDateiwahl(vorschlag) : Dateiwaehlen(art, vorschlag);
    if (pfad.isEmpty()) return false;

    const QString name = QDir::toNativeSeparators(pfad);
    const std::optional<TDateiart> dateiart = DateiartVon(pfad);
    if (!dateiart) {
        const QString endung = QFileInfo(pfad).suffix();
        const QString grund = endung.isEmpty()
                                  ? tr("Der Name hat keine Endung, die den Dateityp nennt.")
                                  : tr("Der Dateityp „.%1“ wird nicht angeboten.").arg(endung);
        FMeldung(QMessageBox::Warning,
                 tr("Das Bild wurde nicht als „%1“ gespeichert. %2 Möglich sind PNG "
                    "(.png), SVG (.svg), PDF (.pdf) und Wendelhag (.wendelhag).")
                     .arg(name, grund));
        return false;
    }
    if (*dateiart == TDateiart::Wendelhag) {
        // This text stands only if there is no maze. A missing maze thus always leaves through the
        // error branch, and the dereference for FGesichert below is reached only with a value.
        QString fehler = tr("Es ist kein Wendelhag da.");
        if (labyrinth)
            fehler = WendelhagSchreiben(pfad, *labyrinth, FAbschluss, eigene.Bemerkungen);
        if (!fehler.isEmpty()) {
            FMeldung(
                QMessageBox::Critical,
                tr("Der Wendelhag konnte nicht als „%1“ gespeichert werden. %2").arg(name, fehler));
            return false;
        }
        // The folder is remembered only after success, so a failed attempt does not change the
        // next proposal.
        OrdnerMerken(pfad);
        if (FGesichert) FGesichert(pfad, *labyrinth);
        return true;
    }
    const QString fehler = Schreiben(pfad, *dateiart, motiv, FFenster.font(), FAbschluss);
    if (!fehler.isEmpty()) {
        FMeldung(QMessageBox::Critical,
                 tr("Das Bild konnte nicht als „%1“ gespeichert werden. %2").arg(name, fehler));
        return false;
    }
    OrdnerMerken(pfad);
    return true;
}

void TBildausgabe::Drucken(TPaintBox& pb)
{
    const std::optional<TMotiv> motiv = MotivVon(pb);
    if (!motiv) return;
    QPrinter drucker(QPrinter::HighResolution);
    SeiteEinrichten(drucker);
    // Also the name that printing into a file proposes.
    drucker.setDocName(QFileInfo(Dateivorschlag(motiv->Labyrinth)).completeBaseName());
    const QFont titelschrift = FFenster.font();
    // The preview may call this several times, for instance after a change of paper, so each call
    // opens a painter of its own while the motiv stays the one taken at the start.
    auto malen = [this, &motiv, &titelschrift](QPrinter& d) {
        QPainter p;
        if (!p.begin(&d)) return Druckfehler();
        SeiteMalen(p, d, *motiv, titelschrift);
        // The page leaves for the printer, or the file, only now, and may be refused here.
        if (!p.end())
            FMeldung(QMessageBox::Critical,
                     tr("Das Drucken ließ sich nicht abschließen. Ist der Drucker "
                        "bereit, und hat der Datenträger der Datei noch Platz?"));
    };
    if (FVorschau)
        FVorschau(drucker, malen);
    else
        Vorschauen(drucker, malen);
}

void TBildausgabe::Oeffnen()
{
    // The enabled state is checked here too, since the command can be called without going through
    // the action.
    if (!FOeffnen || !AktionOeffnen.isEnabled()) return;
    const QString ordner = Ordner();
    const QString pfad = FOeffnenwahl ? FOeffnenwahl(ordner) : Oeffnenwaehlen(ordner);
    if (pfad.isEmpty()) return;
    // Remembered before the handler runs, so the folder is kept whatever becomes of the opening.
    OrdnerMerken(pfad);
    FOeffnen(pfad);
}

// Fetches the sheet, removes the way from its first maze, and lets the user confirm title and
// task. Nothing comes back if there is no source, no sheet or no answer, and both worksheet
// commands then stop silently.
std::optional<TArbeitsblatt> TBildausgabe::Blatt()
{
    if (!FArbeitsblattquelle) return std::nullopt;
    std::optional<TArbeitsblatt> blatt = FArbeitsblattquelle();
    if (!blatt) return std::nullopt;
    // The sheet the class gets shows no way, whatever it was given.
    blatt->Labyrinth = OhneWeg(blatt->Labyrinth);
    // Defaults fill the question, not the answer: a task the user clears stays empty and is then
    // left off the sheet.
    const QString titel = blatt->Titel.isEmpty() ? Titel(blatt->Labyrinth) : blatt->Titel;
    const QString aufgabe = blatt->Aufgabe.isEmpty() ? Standardaufgabe() : blatt->Aufgabe;
    const auto antwort =
        FBlattfrage ? FBlattfrage(titel, aufgabe) : ArbeitsblattFragen(&FFenster, titel, aufgabe);
    if (!antwort) return std::nullopt;
    blatt->Titel = antwort->first;
    blatt->Aufgabe = antwort->second;
    return blatt;
}

namespace {

/// The letters and colours of the large box, for a worksheet of m.
TMotiv Blattmotiv(TPaintBox& gross, const TWendelhag& m)
{
    // Unlike MotivVon this does not ask whether the box shows a maze; the record comes from the
    // sheet, the box lends only its look.
    const TLeinwand& l = gross.Leinwand();
    return TMotiv{m, l.s, l.Schrift, gross.palette().color(QPalette::Window), l.Faktor, l.Schema};
}

} // namespace

void TBildausgabe::ArbeitsblattSpeichern()
{
    const std::optional<TArbeitsblatt> blatt = Blatt();
    if (!blatt) return;
    const TMotiv motiv = Blattmotiv(FGross, blatt->Labyrinth);
    const QString vorschlag = QDir(Ordner()).filePath(Arbeitsblattvorschlag(blatt->Labyrinth));
    // The enum value serves as index into the filter list, so the order of Dateifilter must follow
    // that of TDateiart.
    const TSpeicherart art{
        tr("Arbeitsblatt speichern"), {Dateifilter().at(int(TDateiart::Pdf))}, TDateiart::Pdf};
    const QString pfad = FDateiwahl ? FDateiwahl(vorschlag) : Dateiwaehlen(art, vorschlag);
    if (pfad.isEmpty()) return;
    const QString name = QDir::toNativeSeparators(pfad);
    QString fehler;
    // A path without a known suffix yields an empty optional, which also compares unequal and is
    // refused.
    if (DateiartVon(pfad) != TDateiart::Pdf)
        fehler = tr("Ein Arbeitsblatt ist ein PDF-Dokument (.pdf).");
    else
        fehler = ArbeitsblattSchreiben(pfad, *blatt, motiv, FFenster.font(), FAbschluss);
    if (!fehler.isEmpty()) {
        FMeldung(
            QMessageBox::Critical,
            tr("Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden. %2").arg(name, fehler));
        return;
    }
    OrdnerMerken(pfad);
}

void TBildausgabe::ArbeitsblattDrucken()
{
    const std::optional<TArbeitsblatt> blatt = Blatt();
    if (!blatt) return;
    const TMotiv motiv = Blattmotiv(FGross, blatt->Labyrinth);
    QPrinter drucker(QPrinter::HighResolution);
    SeiteEinrichten(drucker);
    drucker.setDocName(QFileInfo(Arbeitsblattvorschlag(blatt->Labyrinth)).completeBaseName());
    const QFont titelschrift = FFenster.font();
    // Title and task were settled before the preview, so repainting does not ask again. The
    // references hold because the preview ends before this method does.
    auto malen = [this, &blatt, &motiv, &titelschrift](QPrinter& d) {
        QPainter p;
        if (!p.begin(&d)) return Druckfehler();
        ArbeitsblattMalen(p, d, *blatt, motiv, titelschrift);
    };
    if (FVorschau)
        FVorschau(drucker, malen);
    else
        Vorschauen(drucker, malen);
}

void TBildausgabe::Druckfehler()
{
    FMeldung(QMessageBox::Critical, tr("Das Drucken ließ sich nicht beginnen. Ist der Drucker "
                                       "bereit, oder der Ordner der Datei beschreibbar?"));
}

QString TBildausgabe::Ordner() const
{
    return FOrdner.isEmpty() ? Bilderordner() : FOrdner;
}

// Does not call FOrdnerwechsel, unlike OrdnerMerken, so a folder set from outside is not reported
// back.
void TBildausgabe::OrdnerSetzen(const QString& ordner)
{
    FOrdner = ordner;
}

void TBildausgabe::OrdnerMerken(const QString& pfad)
{
    // For "/a/b/c.png" this keeps "/a/b".
    FOrdner = QFileInfo(pfad).absolutePath();
    if (FOrdnerwechsel) FOrdnerwechsel(FOrdner);
}

QString TBildausgabe::Dateiwaehlen(const TSpeicherart& art, const QString& vorschlag)
{
    // Qt's own dialog, with its German texts, looks the same on every desktop and under
    // any platform; it asks before it replaces a file.
    QFileDialog dialog(&FFenster, art.Titel);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(art.Filter);
    const QString vorwahl = Dateifilter().at(int(art.Vorwahl));
    // A worksheet offers a single filter, so the preselection is made only if the list really
    // holds it.
    if (art.Filter.contains(vorwahl)) dialog.selectNameFilter(vorwahl);
    // Completes a name typed without a suffix, which SpeichernAls would otherwise refuse.
    dialog.setDefaultSuffix(Endung(art.Vorwahl));
    const QFileInfo info(vorschlag);
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
    // Choosing another type gives the name its suffix, so that name and type agree.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const std::optional<TDateiart> art = DateiartVonFilter(filter);
        if (!art) return;
        dialog.setDefaultSuffix(Endung(*art));
        const QStringList gewaehlt = dialog.selectedFiles();
        if (gewaehlt.isEmpty()) return;
        const QFileInfo datei(gewaehlt.first());
        // Only a suffix that names an offered type is exchanged: "a.png" becomes "a.svg" on
        // choosing SVG. Other names stay as typed.
        if (datei.fileName().isEmpty() || !DateiartVon(datei.fileName())) return;
        dialog.selectFile(datei.completeBaseName() + '.' + Endung(*art));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

// All files can be chosen as well, so the path returned need not end in the maze suffix. Empty
// when cancelled.
QString TBildausgabe::Oeffnenwaehlen(const QString& ordner)
{
    QFileDialog dialog(&FFenster, tr("Wendelhag öffnen"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({WendelhagFilter(), tr("Alle Dateien (*)")});
    dialog.setDirectory(ordner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void TBildausgabe::Vorschauen(QPrinter& drucker, const std::function<void(QPrinter&)>& malen)
{
    QPrintPreviewDialog vorschau(&drucker, &FFenster);
    // The signal comes whenever the preview needs its pages anew. Capturing malen by reference is
    // enough, as exec returns only after the dialog has closed.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
            [&malen](QPrinter* d) { malen(*d); });
    vorschau.exec();
}
