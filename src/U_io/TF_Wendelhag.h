#pragma once

#include "Aussehen.h"
#include "Hinweise.h"
#include "Sperrgrund.h"
#include "TAblage.h"
#include "TAblaufanzeige.h"
#include "TAnker.h"
#include "TBesuchtwahl.h"
#include "TBildausgabe.h"
#include "TDokument.h"
#include "TEntersperre.h"
#include "TErzeugung.h"
#include "TFarbwahl.h"
#include "THilfe.h"
#include "TKnopfbilder.h"
#include "TLaufwahl.h"
#include "TMausbearbeitung.h"
#include "TMerker.h"
#include "TPaintBox.h"
#include "TRahmen.h"
#include "TSprachmenue.h"
#include "TSuchlauf.h"
#include "TTastatur.h"
#include "TTempo.h"
#include "TTextzeile.h"
#include "TVergleich.h"
#include "TVerlaufzeile.h"
#include "TVollbild.h"
#include "TVorhersage.h"
#include "TZoom.h"
#include "TZugang.h"
#include "Wendelhag.h"
#include "Zustand.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

/// The main window: two paint boxes, eight buttons, the line that tells how a search goes
/// and the row that sets the pace of automatic run.
/// Every command is a click handler; the searches run inside theirs, and the pacing
/// buttons' handlers run nested inside the searches' waits. A maze comes from a generate
/// command, from a file, or from changing the one shown by hand.
class TF_Wendelhag : public QWidget
{
    Q_OBJECT

  public:
    /// Asks what is to become of a changed maze that is not saved.
    using TVerwerfenFrage = TDokument::TVerwerfenFrage;

    explicit TF_Wendelhag(QWidget* parent = nullptr);
    ~TF_Wendelhag() override;

    /// Replaces the input box (tests); an empty function restores it.
    void FrageSetzen(TFrage frage) { FErzeugung.FrageSetzen(std::move(frage)); }
    /// Replaces the message box (tests); an empty function restores it.
    void MeldungSetzen(TMeldung meldung);
    /// Replaces the question whether a changed maze may go (tests); an empty function
    /// restores the box.
    void VerwerfenFrageSetzen(TVerwerfenFrage frage) { Dokument.VerwerfenFrageSetzen(frage); }
    /// Whether a search is running, with its recursion beneath the current handler.
    bool SucheLaeuft() const { return Suchlauf.SucheLaeuft(); }
    /// The generation of mazes in slices: whether one runs; its clock and bound (tests).
    TErzeugenInScheiben& ErzeugenInScheiben() { return FErzeugung.Scheiben(); }
    /// Shows a maze as a generate command leaves it, ready for its search: the large picture
    /// anew, the small one and the status line empty, no history, editing off and its
    /// changes counted from here, a maze of no file titled "Wendelhag", the state after a
    /// maze with or without loops.
    void Vorlegen(const TWendelhag& m, bool kreise);
    /// Opens the maze file at pfad, as "Wendelhag öffnen …", Ctrl+O and a drop do, where
    /// opening is on. A refused file is named in a message box and changes nothing; a
    /// good one, once a changed maze that is not saved may go, is laid out as Vorlegen does,
    /// in the state its loops call for, as the maze of that file, with its comments.
    void Oeffnen(const QString& pfad);
    /// The maze as generated, opened or last changed by hand, without the marks of a search:
    /// what every search starts from, what a maze file and a worksheet get.
    const TWendelhag& Vorlage() const { return Bearbeitung.Labyrinth(); }
    /// The state the window is in.
    TZustand Zustand() const { return FZustand; }
    /// The widget of a control of the state table; none for the actions.
    QWidget* Steuer(TSteuer steuer) const { return FSteuern[std::size_t(steuer)]; }
    /// Which of the controls that the state table switches are enabled, as they stand.
    TFreigabe Freigaben() const;

    // The controls, in the order of the window's layout.
    QPushButton BB_start{this};
    QPushButton BB_Step{this};
    QPushButton BB_Dauerlauf{this};
    QPushButton BB_Ende{this};
    QPushButton BB_Zufall{this};
    QPushButton BB_Reset{this};
    TPaintBox PB_Wendelhag;
    QPushButton BB_Kreise{this};
    QPushButton BB_StartKreise{this};
    QPushButton BB_Breitensuche{this};
    TPaintBox PB_Loesung;
    TTextzeile LB_Stand{this};
    TTempo PN_Tempo{this, Tempoplatz};
    TVerlaufzeile PN_Verlauf{this, Verlaufplatz};
    /// Copying, saving and printing a box's picture: context menus and shortcuts.
    TBildausgabe Ausgabe;
    /// Changing the maze with the mouse, with undo and redo; the large box's menu offers it.
    TMausbearbeitung Bearbeitung{PB_Wendelhag, [this](const TWendelhag& m) { Bearbeitet(m); }};
    /// The maze as a document: its file, the title, the unsaved mark and the question.
    TDokument Dokument{*this, Bearbeitung, [this] { return Ausgabe.WendelhagSpeichern(); }};
    /// The search that runs or ran last, its history and the status line.
    TSuchlauf Suchlauf{{PB_Wendelhag, PB_Loesung, LB_Stand, PN_Verlauf,
                        [this]() -> const TWendelhag& { return Vorlage(); },
                        [this] { return FZustand; }, [this](TZustand z) { ZustandSetzen(z); },
                        [this] { close(); }}};
    /// What a screen reader hears of the pictures, the sliders and the status line.
    TZugang Zugang{{PB_Wendelhag, PB_Loesung, LB_Stand, PN_Tempo.TB_Tempo, PN_Verlauf, Suchlauf,
                    [this]() -> const TWendelhag& { return Vorlage(); }}};

  public slots:
    void BB_ZufallClick();
    void BB_EndeClick();
    void BB_startClick();
    void BB_DauerlaufClick();
    void BB_StepClick();
    void BB_ResetClick();
    void BB_KreiseClick();
    void BB_StartKreiseClick();
    void BB_BreitensucheClick();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    /// A generate command: the prompts, the maze built, laid out or the window closed.
    void Generieren(bool kreise);
    /// Lays out Vorlage() as a command leaves a new maze: the search's marks, way and history
    /// gone, the state after a maze with or without loops.
    void Auslegen(bool kreise);
    /// The maze was changed by hand, or a change taken back or done again.
    void Bearbeitet(const TWendelhag& m);
    /// "Bearbeiten" was switched on or off.
    void BearbeitenGeschaltet(bool an);
    void Melden(QMessageBox::Icon icon, const QString& text);
    /// After a search a new maze needs no Reset of its own: the command does it first.
    void SucheAbschliessen()
    {
        if (!Suchlauf.SucheLaeuft() && BB_Reset.isEnabled()) Suchlauf.Reset();
    }
    /// Moves the window to a state: enables what its row of the table enables, and nothing else.
    void ZustandSetzen(TZustand zustand);
    void Schalten(QWidget& steuer, bool an);
    TMeldung FMeldung;
    TZustand FZustand = TZustand::NachStart;
    bool FSchliessenVerlangt = false; ///< a generation that a close request ended is out
    /// The widgets of the state table's controls, in the order of TSteuer; the commands that
    /// take a picture out, opening and editing have none (they are actions).
    const std::array<QWidget*, SteuerAnzahl> FSteuern{&BB_Zufall,
                                                      &BB_Kreise,
                                                      &BB_start,
                                                      &BB_StartKreise,
                                                      &BB_Step,
                                                      &BB_Dauerlauf,
                                                      &BB_Reset,
                                                      &BB_Ende,
                                                      nullptr,
                                                      &PN_Tempo.TB_Tempo,
                                                      &PN_Verlauf.TB_Verlauf,
                                                      nullptr,
                                                      nullptr,
                                                      &BB_Breitensuche};
    TErzeugung FErzeugung{
        {[this] { return FZustand; }, [this](TZustand z) { ZustandSetzen(z); },
         [this] { return LB_Stand.text(); },
         [this](const QString& text) { LB_Stand.setText(text); },
         [this](QMessageBox::Icon icon, const QString& text) { Melden(icon, text); }}};

    /// Opens a maze file dropped on the window, where opening is on.
    TAblage FAblage{*this, [this](const QString& pfad) { Oeffnen(pfad); }};

    TAnker FAnker{*this};            ///< where the controls go at a zoom and when the window grows
    TKnopfbilder FKnopfbilder{this}; ///< the buttons' pictures, copied where they recur
    TRahmen FRahmen;                 ///< the outer size once a window manager has framed the window
    /// "Ende" holds the focus at start, but only Enter after the user chose it ends.
    TEntersperre FEntersperre{BB_Ende};
    /// The remote's keys and the automatic run's, whatever holds the focus, and why a key
    /// whose command is off does nothing.
    TTastatur FTastatur{
        {*this,
         Suchlauf,
         BB_Step,
         BB_Dauerlauf,
         PN_Tempo.TB_Tempo,
         PN_Verlauf,
         [this] { return FZustand; },
         [this](const QString& hinweis) { Hinweisen(*this, hinweis); },
         {{&Ausgabe.AktionOeffnen, TSteuer::Oeffnen},
          {&Bearbeitung.AktionBearbeiten, TSteuer::Bearbeiten}},
         {{&Bearbeitung.AktionRueckgaengig,
           [this] { return Umkehrgrund(true, FZustand, Bearbeitung.Modell().KannRueckgaengig()); }},
          {&Bearbeitung.AktionWiederholen, [this] {
               return Umkehrgrund(false, FZustand, Bearbeitung.Modell().KannWiederholen());
           }}}}};

  public:
    /// The zoom of everything in the window: Ctrl++, Ctrl+-, Ctrl+0, Ctrl with the wheel.
    TZoom Zoom{*this, FAnker};
    /// The help window, opened by F1.
    THilfe Hilfe;
    /// "Verlauf von": the history of another search that ran on this maze.
    TLaufwahl Laufwahl{Suchlauf, this};
    /// "Besuchte Zellen": the floor a search gave up, marked pale.
    TBesuchtwahl Besuchtwahl{Suchlauf, this};
    /// Every search of the maze side by side, opened by F3.
    TVergleich Vergleich{*this, Suchlauf.Laeufe(),
                         [this]() -> const TWendelhag& { return Vorlage(); }, Labyrinthschrift()};
    /// The class predicts each step, switched by F2.
    TVorhersage Vorhersage{Suchlauf, PB_Wendelhag};
    /// The language of the whole program and "Sprache" in the large picture's menu.
    TSprachwahl Sprachwahl;
    TSprachmenue Sprachmenue{Sprachwahl, this};
    /// The search's rule and memory beside the maze, switched by F4; the window grows for it.
    TAblaufanzeige Ablauf{Suchlauf, *this,
                          [this](QWidget* tafel) { FAnker.StreifenSetzen(tafel, Ablaufbreite); }};
    /// Full screen for a projector, switched by F11 and F5.
    TVollbild Vollbild{*this};
    /// "Farben": the scheme every picture of a maze is drawn in, the help's legend and the
    /// comparison included; made last, it tells them all of the scheme kept.
    TFarbwahl Farbwahl{[this](TFarben farben) {
                           const TFarbschema& schema = Farbschema(farben);
                           PB_Wendelhag.SchemaSetzen(schema);
                           PB_Loesung.SchemaSetzen(schema);
                           Hilfe.SchemaSetzen(schema);
                           Vergleich.SchemaSetzen(schema);
                       },
                       this};
    /// The settings that stay from one run to the next, once main has read them in; full
    /// screen comes back through the presentation mode, which lays the window out for it.
    TMerker Merker{{*this,
                    FAnker,
                    Zoom,
                    PN_Tempo.TB_Tempo,
                    Ausgabe,
                    {&Besuchtwahl},
                    [this] { return Vollbild.An(); },
                    [this] { Vollbild.Einschalten(true); }}};
};

/// Opens the first of the files named on the command line once the window's messages run,
/// so that the message box of a refused file comes up over the window; opened, the window
/// holds the focus, as after a generate command.
void DateiBeimStart(TF_Wendelhag& fenster, const QStringList& dateien);

/// The main window; the searches reach the paint boxes through it.
extern TF_Wendelhag* F_Wendelhag;
