#include "TF_Wendelhag.h"

#include "Befehle.h"
#include "Hinweise.h"
#include "Kreistest.h"
#include "Pacing.h"
#include "Tabfolge.h"
#include "Tasten.h"
#include "Wendelhagdatei.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

TF_Wendelhag* F_Wendelhag = nullptr;

TF_Wendelhag::TF_Wendelhag(QWidget* parent)
    : QWidget(parent), PB_Wendelhag(this, Labyrinthplatz, Labyrinthschrift()),
      PB_Loesung(this, Loesungsplatz, Fensterschrift()),
      Ausgabe(*this, PB_Wendelhag, PB_Loesung,
              [this](QMessageBox::Icon icon, const QString& text) { Melden(icon, text); }),
      // Framed, the window gets its designed outer size; that client area is then the one
      // the layout grows from.
      FRahmen(*this, AussenGroesse, Innen, [this](QSize innen) { FAnker.BasisSetzen(innen); }),
      Hilfe(*this, Fensterschrift(), Labyrinthschrift(), PB_Wendelhag)
{
    F_Wendelhag = this;
    setFont(Fensterschrift());
    setPalette(Fensterpalette());
    setAutoFillBackground(true);
    move(203, 197);
    resize(Innen);

    for (const TBefehl& b : Befehle()) {
        auto* knopf = qobject_cast<QPushButton*>(FSteuern[std::size_t(b.Steuer)]);
        if (!knopf) continue;
        knopf->setGeometry(Knopfplatz(b.Steuer));
        if (const auto schrift = Knopfschrift(b.Steuer)) knopf->setFont(*schrift);
        knopf->setIcon(b.Bild());
        knopf->setIconSize(QSize(16, 16));
        // Enter presses the button that holds the focus.
        knopf->setAutoDefault(true);
        FAnker.Setzen(*knopf, TAnker::TRegel::Rechts);
        FKnopfbilder.Aufnehmen(*knopf);
    }
    // Tab reads the window as a page: the rows of buttons top to bottom, each left to right,
    // then the rows under the maze.
    Tabfolge({&BB_Zufall, &BB_Kreise, &BB_start, &BB_StartKreise, &BB_Step, &BB_Dauerlauf,
              &BB_Reset, &BB_Ende, &BB_Breitensuche, &PN_Tempo.TB_Tempo, &PN_Verlauf.TB_Verlauf});

    // One line as wide as the maze; figures beyond what real searches reach wrap into a
    // second line instead of being cut.
    LB_Stand.setGeometry(Standplatz);
    LB_Stand.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LB_Stand.setWordWrap(true);
    LB_Stand.setFocusPolicy(Qt::NoFocus);

    // A larger window gives its room to the maze: the large box grows, what lies right of it
    // moves right (the small box also grows in height), what lies under it moves down.
    FAnker.Setzen(PB_Wendelhag, TAnker::TRegel::Wachsen);
    FAnker.Setzen(PB_Loesung, TAnker::TRegel::RechtsHoeher);
    FAnker.Setzen(LB_Stand, TAnker::TRegel::Unten);
    FAnker.Setzen(PN_Tempo, TAnker::TRegel::Unten);
    FAnker.Setzen(PN_Verlauf, TAnker::TRegel::Unten, &PN_Verlauf.TB_Verlauf);

    // A mnemonic (Alt+A) completes its click a tenth of a second after the key, and Qt
    // delivers that click even when the button was disabled in between, e.g. by the end of
    // the search. A handler must only run for a button that is enabled as it runs.
    auto verbinden = [this](QPushButton& knopf, void (TF_Wendelhag::*handler)()) {
        connect(&knopf, &QPushButton::clicked, this, [this, &knopf, handler] {
            if (knopf.isEnabled()) (this->*handler)();
        });
    };
    verbinden(BB_Zufall, &TF_Wendelhag::BB_ZufallClick);
    verbinden(BB_Ende, &TF_Wendelhag::BB_EndeClick);
    verbinden(BB_start, &TF_Wendelhag::BB_startClick);
    verbinden(BB_Dauerlauf, &TF_Wendelhag::BB_DauerlaufClick);
    verbinden(BB_Step, &TF_Wendelhag::BB_StepClick);
    verbinden(BB_Reset, &TF_Wendelhag::BB_ResetClick);
    verbinden(BB_Kreise, &TF_Wendelhag::BB_KreiseClick);
    verbinden(BB_StartKreise, &TF_Wendelhag::BB_StartKreiseClick);
    verbinden(BB_Breitensuche, &TF_Wendelhag::BB_BreitensucheClick);

    // The maze files and the worksheets get the maze itself, not the picture of a search.
    Ausgabe.LabyrinthquelleSetzen([this]() -> std::optional<TWendelhag> {
        if (Vorlage().Breite == 0) return std::nullopt;
        return Vorlage();
    });
    Ausgabe.ArbeitsblattquelleSetzen([this]() -> std::optional<TArbeitsblatt> {
        if (Vorlage().Breite == 0) return std::nullopt;
        return TArbeitsblatt{Vorlage(), Suchlauf.Loesung()};
    });
    Ausgabe.OeffnenSetzen([this](const QString& pfad) { Oeffnen(pfad); });
    Ausgabe.DateiquelleSetzen([this] { return Dokument.Datei(); });
    Ausgabe.GesichertSetzen(
        [this](const QString& pfad, const TWendelhag&) { Dokument.Gesichert(pfad); });
    // Editing, undo and redo act on the whole window, as the other commands' shortcuts do.
    const QList<QAction*> bearbeiten{&Bearbeitung.AktionBearbeiten, &Bearbeitung.AktionRueckgaengig,
                                     &Bearbeitung.AktionWiederholen};
    addActions(bearbeiten);
    addAction(&Vorhersage.AktionVorhersage);
    addAction(&Ablauf.AktionAblauf);
    Ausgabe.ZusatzSetzen(QList<QAction*>(bearbeiten)
                         << &Vorhersage.AktionVorhersage << &Besuchtwahl << &Ablauf.AktionAblauf
                         << &Vergleich.AktionVergleich << Laufwahl.menuAction()
                         << Farbwahl.menuAction() << Sprachmenue.menuAction()
                         << &Merker.AktionZuruecksetzen);
    connect(&Bearbeitung.AktionBearbeiten, &QAction::toggled, this,
            &TF_Wendelhag::BearbeitenGeschaltet);
    // A stroke that ends may leave a change to take back, or, turned back, none.
    connect(&Bearbeitung, &TMausbearbeitung::StrichBeendet, this, [this] {
        Dokument.Geaendert();
        ZustandSetzen(FZustand);
    });

    ZustandSetzen(TZustand::NachStart);
    HinweiseSetzen(*this);
    connect(&Zoom, &TZoom::Geaendert, &Hilfe, &THilfe::ZoomSetzen);
    connect(&Zoom, &TZoom::Geaendert, &Vergleich, &TVergleich::ZoomSetzen);
    // The comparison is saved where the window's files go.
    Vergleich.OrdnerSetzen([this] { return Ausgabe.Ordner(); },
                           [this](const QString& pfad) { Ausgabe.OrdnerMerken(pfad); });
    // What a reset did comes on the line as the zoom's limit does.
    connect(&Merker, &TMerker::Hinweis, &Zoom, &TZoom::Hinweis);
    connect(&Merker, &TMerker::Zurueckgesetzt, this,
            [this] { Farbwahl.Setzen(TFarben::Standard, false); });
    // Until the next status, the line says first why a zoom went no further; what it says of
    // the search stays, and while editing the line is the editing's.
    connect(&Zoom, &TZoom::Hinweis, this, [this](const QString& h) { Hinweisen(*this, h); });

    BB_Ende.setFocus();
}

void TF_Wendelhag::changeEvent(QEvent* event)
{
    // The line is made anew from the search as it stands, in the new language.
    if (event->type() == QEvent::LanguageChange) {
        HinweiseSetzen(*this);
        if (Bearbeitung.An()) Suchlauf.HinweisSetzen(Bearbeitungshinweis());
        Suchlauf.StandNeu();
    }
    QWidget::changeEvent(event);
}

TF_Wendelhag::~TF_Wendelhag()
{
    if (F_Wendelhag == this) F_Wendelhag = nullptr;
}

void TF_Wendelhag::MeldungSetzen(TMeldung meldung)
{
    FMeldung = std::move(meldung);
}

TFreigabe TF_Wendelhag::Freigaben() const
{
    TFreigabe an{};
    for (std::size_t i = 0; i < SteuerAnzahl; ++i)
        if (const QWidget* s = FSteuern[i]) an[i] = s->isEnabled();
    an[std::size_t(TSteuer::Ausgabe)] = Ausgabe.Frei();
    an[std::size_t(TSteuer::Oeffnen)] = Ausgabe.AktionOeffnen.isEnabled();
    an[std::size_t(TSteuer::Bearbeiten)] = Bearbeitung.AktionBearbeiten.isEnabled();
    return an;
}

void TF_Wendelhag::ZustandSetzen(TZustand zustand)
{
    FZustand = zustand;
    const TFreigabe& an = Freigabe(zustand);
    for (std::size_t i = 0; i < SteuerAnzahl; ++i)
        if (FSteuern[i]) Schalten(*FSteuern[i], an[i]);
    // "Ende" holds the focus of an empty window only: once there is a maze, a focus that the
    // program put there goes to the window, where Enter steps a search, as after a generate
    // command by the mouse.
    if (zustand != TZustand::NachStart && focusWidget() == &BB_Ende && !FEntersperre.Gewaehlt())
        setFocus(Qt::OtherFocusReason);
    Ausgabe.Freigeben(an[std::size_t(TSteuer::Ausgabe)]);
    // The menu entry, Ctrl+O and drops: one switch.
    const bool oeffnen = an[std::size_t(TSteuer::Oeffnen)];
    Ausgabe.AktionOeffnen.setEnabled(oeffnen);
    FAblage.Einschalten(oeffnen);
    // Editing ends where the state does not allow it: a search starts, a maze is generated.
    const bool bearbeiten = an[std::size_t(TSteuer::Bearbeiten)];
    if (!bearbeiten) Bearbeitung.Einschalten(false);
    Bearbeitung.AktionBearbeiten.setEnabled(bearbeiten);
    const TBearbeitung& modell = Bearbeitung.Modell();
    Bearbeitung.AktionRueckgaengig.setEnabled(Umkehrbar(zustand, modell.KannRueckgaengig()));
    Bearbeitung.AktionWiederholen.setEnabled(Umkehrbar(zustand, modell.KannWiederholen()));
    // Searches are compared on a maze, whatever runs in this window meanwhile.
    Vergleich.AktionVergleich.setEnabled(Vorlage().Breite > 0);
    Laufwahl.Auffrischen(zustand != TZustand::SucheLaeuft && zustand != TZustand::Generieren);
}

void TF_Wendelhag::Schalten(QWidget& steuer, bool an)
{
    // A disabled control gives up the focus to the window itself, not to its neighbour, so
    // that the next Enter does not press a button the user never chose. Right after a
    // prompt has closed the window is not active yet and no widget has the focus: what
    // counts is the widget that will get it back.
    if (!an && focusWidget() == &steuer) setFocus(Qt::OtherFocusReason);
    steuer.setEnabled(an);
}

void TF_Wendelhag::Melden(QMessageBox::Icon icon, const QString& text)
{
    if (FMeldung)
        FMeldung(icon, text);
    else
        StandardMeldung(icon, text, this);
}

void TF_Wendelhag::Generieren(bool kreise)
{
    // A history played forward would go on moving the window's state under the generation.
    Suchlauf.AbspielenAnhalten();
    if (!Dokument.VerwerfenErlaubt()) return;
    SucheAbschliessen();
    switch (FErzeugung.Erzeugen(Aktuell, kreise)) {
    case TErzeugung::TAusgang::Gebaut:
        Vorlegen(Aktuell, kreise);
        break;
    case TErzeugung::TAusgang::Geschlossen:
        // The close request that ended the generation, now that nothing runs beneath it. A
        // changed maze was let go before the generation began: no second question.
        FSchliessenVerlangt = true;
        close();
        break;
    case TErzeugung::TAusgang::Nichts:
        break;
    }
}

void TF_Wendelhag::Vorlegen(const TWendelhag& m, bool kreise)
{
    // A new maze: editing ends, and the changes to take back count from here.
    Dokument.Neu(m);
    Suchlauf.Auslegen(true);
    ZustandSetzen(kreise ? TZustand::MitKreisen : TZustand::OhneKreise);
}

void TF_Wendelhag::Auslegen(bool kreise)
{
    Suchlauf.Auslegen(false);
    ZustandSetzen(kreise ? TZustand::MitKreisen : TZustand::OhneKreise);
}

void TF_Wendelhag::Oeffnen(const QString& pfad)
{
    // A drop is opened after it has ended, and the state may have moved on meanwhile.
    if (!Ausgabe.AktionOeffnen.isEnabled()) return;
    const TGelesen gelesen = WendelhagLaden(pfad);
    if (!gelesen.Labyrinth) {
        Melden(QMessageBox::Warning, Ablehnung(pfad, gelesen.Grund));
        return;
    }
    // Asked only now: a file that is refused would have replaced nothing.
    if (!Dokument.VerwerfenErlaubt()) return;
    SucheAbschliessen();
    const TWendelhag& m = *gelesen.Labyrinth;
    Vorlegen(m, HatKreis(m));
    Dokument.Geoeffnet(pfad, gelesen.Bemerkungen);
}

void TF_Wendelhag::Bearbeitet(const TWendelhag& m)
{
    // The changed maze is a new maze to search, in the state its loops call for; the
    // history of a search in the old one has nothing more to show.
    Dokument.Geaendert();
    Auslegen(HatKreis(m));
}

void TF_Wendelhag::BearbeitenGeschaltet(bool an)
{
    if (an) {
        // What is changed is the maze itself: the marks, way and history of an earlier
        // search go, as with any change.
        Suchlauf.HinweisSetzen(Bearbeitungshinweis());
        Auslegen(HatKreis(Vorlage()));
        return;
    }
    // Off, also from ZustandSetzen: a stroke it ended may have changed what can be undone.
    Dokument.Geaendert();
    Suchlauf.HinweisSetzen({});
    ZustandSetzen(FZustand);
}

void TF_Wendelhag::BB_ZufallClick()
{
    Generieren(false);
}

void TF_Wendelhag::BB_KreiseClick()
{
    Generieren(true);
}

void TF_Wendelhag::BB_EndeClick()
{
    close();
}

void TF_Wendelhag::BB_StepClick()
{
    Suchlauf.Einzelschritt();
}

void TF_Wendelhag::BB_DauerlaufClick()
{
    Suchlauf.Automatisch();
}

void TF_Wendelhag::BB_ResetClick()
{
    Suchlauf.Reset();
}

void TF_Wendelhag::BB_startClick()
{
    Suchlauf.Starten(Tiefensuche);
}

void TF_Wendelhag::BB_StartKreiseClick()
{
    Suchlauf.Starten(Kuerzestesuche);
}

void TF_Wendelhag::BB_BreitensucheClick()
{
    Suchlauf.Starten(Breitensuche);
}

void TF_Wendelhag::closeEvent(QCloseEvent* event)
{
    // The generation comes first: its command has asked already, and no dialog may open
    // inside it. While the question is up, it is answered first.
    const bool gefragt = FSchliessenVerlangt || Suchlauf.SchliessenVerlangt();
    if (!FErzeugung.Scheiben().Laeuft() && !gefragt && !Dokument.SchliessenErlaubt()) {
        event->ignore();
        return;
    }
    if (!Suchlauf.SchliessenErlaubt()) {
        event->ignore();
        return;
    }
    if (FErzeugung.Scheiben().Laeuft()) {
        // Likewise the generation: it ends after this pass of the messages, without a maze,
        // and its command closes the window.
        FErzeugung.Scheiben().Abbrechen();
        event->ignore();
        return;
    }
    event->accept();
}

void TF_Wendelhag::keyPressEvent(QKeyEvent* event)
{
    if (Suchtaste(*event, Suchlauf, BB_Step))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void DateiBeimStart(TF_Wendelhag& fenster, const QStringList& dateien)
{
    if (dateien.isEmpty()) return;
    QTimer::singleShot(0, &fenster, [&fenster, pfad = dateien.first()] { fenster.Oeffnen(pfad); });
}
