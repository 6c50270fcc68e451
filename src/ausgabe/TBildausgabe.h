#pragma once

#include "Dateien.h"
#include "Malen.h"
#include "TBeschriftung.h"
#include "TPaintBox.h"
#include "Wendelhagdatei.h"

#include <QAction>
#include <QMessageBox>
#include <QObject>
#include <QPrinter>

#include <functional>
#include <optional>
#include <utility>

/// What the box shows, drawn again from its record; nothing while it shows no maze.
std::optional<TMotiv> MotivVon(TPaintBox& pb);

/// The folder a save dialog opens in at first: the user's pictures, else the home folder.
QString Bilderordner();

/// Takes the pictures out of the window: a context menu on each paint box and the window's
/// shortcuts (Ctrl+C, Ctrl+S, Ctrl+P, for the large box) copy a box's maze to the clipboard,
/// save it as PNG, SVG, PDF or as the maze itself (.wendelhag), or print it. Files are
/// written only where the user chose.
/// The window adds more once it gives what they need: "Wendelhag öffnen …" (Ctrl+O) in both
/// menus with OeffnenSetzen, the two worksheet entries in the large box's menu with
/// ArbeitsblattquelleSetzen, and entries of its own at the end of that menu with
/// ZusatzSetzen. It enables and disables every command through its action: a disabled
/// action's shortcut does nothing and its menu entry is disabled; a picture's entries are
/// also disabled while their box shows no maze.
class TBildausgabe : public QObject
{
    Q_OBJECT

  public:
    /// Asks where to save, starting from a proposed path; the chosen path, empty on Cancel.
    using TDateiwahl = std::function<QString(const QString& vorschlag)>;
    /// Shows the page in a preview from which the user prints; `malen` paints it.
    using TVorschau =
        std::function<void(QPrinter& drucker, const std::function<void(QPrinter&)>& malen)>;
    /// Tells the user something in a message box with the given icon.
    using TMeldung = std::function<void(QMessageBox::Icon, const QString&)>;
    /// The maze as generated, opened or last changed, without a search's marks; nothing
    /// when there is none.
    using TLabyrinthquelle = std::function<std::optional<TWendelhag>()>;
    /// The worksheet's mazes; nothing when there is no maze.
    using TArbeitsblattquelle = std::function<std::optional<TArbeitsblatt>()>;
    /// Opens the maze file at the path, or tells why not.
    using TOeffnen = std::function<void(const QString& pfad)>;
    /// Hears that m was saved as the maze file at the path.
    using TGesichert = std::function<void(const QString& pfad, const TWendelhag& m)>;
    /// The maze file that the maze came from or was saved as, with its comments; an empty
    /// path when it has none.
    using TDateiquelle = std::function<TWendelhagdatei()>;
    /// Asks for a worksheet's title and task line, given as presets; nothing on Cancel.
    using TBlattfrage = std::function<std::optional<std::pair<QString, QString>>(
        const QString& titel, const QString& aufgabe)>;

    TBildausgabe(QWidget& fenster, TPaintBox& gross, TPaintBox& klein, TMeldung meldung);

    /// Enables or disables every command: the shortcuts, and the menus, which then do not open.
    void Freigeben(bool an);
    /// Whether the commands are enabled.
    bool Frei() const { return FFrei; }

    /// Replaces the save dialogs (tests); an empty function restores them.
    void DateiwahlSetzen(TDateiwahl wahl);
    /// Replaces the open dialog (tests), which gets the folder to start in; an empty
    /// function restores it.
    void OeffnenwahlSetzen(TDateiwahl wahl);
    /// Replaces the print preview (tests); an empty function restores it.
    void VorschauSetzen(TVorschau vorschau);
    /// Replaces the step that puts a saved file under its name (tests); an empty function
    /// restores it.
    void AbschlussSetzen(TAbschluss abschluss);
    /// Replaces the worksheet's question for title and task (tests); an empty function
    /// restores the dialog.
    void BlattfrageSetzen(TBlattfrage frage);

    /// Where a maze file's maze comes from. Without one it is the record the box shows,
    /// without the marks of a search.
    void LabyrinthquelleSetzen(TLabyrinthquelle quelle);
    /// Offers "Wendelhag öffnen …" in both menus and on Ctrl+O, which hand the chosen path
    /// on; an empty function takes them away again.
    void OeffnenSetzen(TOeffnen oeffnen);
    /// Offers the worksheets in the large box's menu; an empty function takes them away.
    void ArbeitsblattquelleSetzen(TArbeitsblattquelle quelle);
    /// Tells of every maze file saved.
    void GesichertSetzen(TGesichert gesichert);
    /// Where the maze's own file is: the large box's picture and the maze are then proposed
    /// to be saved there, as that type, and a maze file keeps its comments.
    void DateiquelleSetzen(TDateiquelle quelle);
    /// The window's own entries at the end of the large box's menu, as they are (checkable
    /// ones with their check); the menu holds them for as long as it is shown.
    void ZusatzSetzen(QList<QAction*> aktionen);
    /// The folder the file dialogs open in: where the last file went or came from, at first
    /// the user's pictures (Bilderordner).
    QString Ordner() const;
    /// Makes `ordner` the folder the next dialog opens in; empty: the pictures again.
    void OrdnerSetzen(const QString& ordner);
    /// Makes the folder of `pfad`, a file just written or read, the next dialogs' folder.
    void OrdnerMerken(const QString& pfad);
    /// Hears the folder each time a file was written there or read from there.
    void OrdnerwechselSetzen(std::function<void(const QString&)> gewechselt)
    {
        FOrdnerwechsel = std::move(gewechselt);
    }

    /// Puts the box's picture on the clipboard at its cell size and device pixels.
    void Kopieren(TPaintBox& pb);
    /// Asks for a file and writes the box's picture into it; for the large box showing a maze
    /// of a file, that file is proposed, else a PNG.
    void Speichern(TPaintBox& pb);
    /// Shows the box's picture on an A4 page in the print preview.
    void Drucken(TPaintBox& pb);
    /// Asks for the file to save the maze in, in the save dialog with the maze's type
    /// chosen, and writes it there; whether it was saved.
    bool WendelhagSpeichern();
    /// Asks for a maze file in Qt's own dialog and hands the path on (OeffnenSetzen).
    void Oeffnen();
    /// Asks for the worksheet's title and task line, then for a PDF file, and writes the
    /// worksheet into it.
    void ArbeitsblattSpeichern();
    /// Asks for the worksheet's title and task line, and shows its pages in the print preview.
    void ArbeitsblattDrucken();
    /// Shows the box's context menu at a point of the screen and does what is chosen.
    void MenueZeigen(TPaintBox& pb, QPoint wo);

    // The window's shortcuts; they act on the large box.
    QAction AktionKopieren{this};
    QAction AktionSpeichern{this};
    QAction AktionDrucken{this};
    // Commands the window enables and disables; Ctrl+O once opening is offered.
    QAction AktionOeffnen{this};
    QAction AktionArbeitsblattSpeichern{this};
    QAction AktionArbeitsblattDrucken{this};

  private:
    /// What is saved, in the dialog's words: its caption, filters and the type chosen.
    struct TSpeicherart
    {
        QString Titel;
        QStringList Filter;
        TDateiart Vorwahl = TDateiart::Png;
    };

    /// Saves as the command of the caption, proposing the maze's file when `datei` and there
    /// is one, else a new name of the type `vorwahl`.
    bool SpeichernAls(const TMotiv& motiv, const QString& titel, TDateiart vorwahl, bool datei);
    QString Dateiwaehlen(const TSpeicherart& art, const QString& vorschlag);
    QString Oeffnenwaehlen(const QString& ordner);
    /// The worksheet, with the title and task line the user gave; nothing without a maze or
    /// when the question was cancelled.
    std::optional<TArbeitsblatt> Blatt();
    void Vorschauen(QPrinter& drucker, const std::function<void(QPrinter&)>& malen);
    void Druckfehler();

    QWidget& FFenster;
    TPaintBox& FGross;
    TMeldung FMeldung;
    TDateiwahl FDateiwahl;
    TDateiwahl FOeffnenwahl;
    TVorschau FVorschau;
    TAbschluss FAbschluss;
    TLabyrinthquelle FLabyrinthquelle;
    TOeffnen FOeffnen;
    TArbeitsblattquelle FArbeitsblattquelle;
    TGesichert FGesichert;
    TDateiquelle FDateiquelle;
    TBlattfrage FBlattfrage;
    QList<QAction*> FZusatz;
    QString FOrdner; ///< where the last file went or came from; empty: none yet
    std::function<void(const QString&)> FOrdnerwechsel;
    bool FFrei = true;
    TBeschriftung FBeschriftung; ///< the actions' texts in the program's language; last
};
