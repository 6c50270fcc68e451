#include "TF_Wendelhag.h"

#include "Eingabe.h"
#include "Hinweise.h"
#include "Knopfbilder.h"
#include "Kreise.h"
#include "Kreistest.h"
#include "Pacing.h"
#include "Suche.h"
#include "Umwandlung.h"
#include "Wendelhagdatei.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

TWendelhag Aktuell;
TWendelhag Kopie;
TF_Wendelhag* F_Wendelhag = nullptr;

namespace {

constexpr QSize AussenGroesse(754, 523);
constexpr QSize Innen(738, 484); // the client area under a common frame; holds every control

std::optional<QString> StandardFrage(const QString& titel, const QString& frage,
                                     const QString& vorgabe)
{
    // No parent: the box is centred on the screen.
    QInputDialog box;
    box.setWindowTitle(titel);
    box.setLabelText(frage);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(vorgabe);
    if (auto* feld = box.findChild<QLineEdit*>()) {
        feld->setMaxLength(255);
        feld->selectAll();
    }
    // Cancel, Escape and the close box all reject the box.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

void StandardMeldung(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QStringLiteral("Wendelhag"), text, QMessageBox::Ok, F_Wendelhag);
    box.exec();
}

/// Shows the wait cursor while it lives.
struct TWartecursor
{
    TWartecursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWartecursor() { QApplication::restoreOverrideCursor(); }
    TWartecursor(const TWartecursor&) = delete;
    TWartecursor& operator=(const TWartecursor&) = delete;
};

/// What a step of the history did, in the words of the live line.
std::optional<TSchritt> SchrittVon(TArt art)
{
    switch (art) {
    case TArt::Vorwaerts:
        return TSchritt::Vor;
    case TArt::Zurueck:
        return TSchritt::Zurueck;
    case TArt::Ziel:
    case TArt::Leer:
        return TSchritt::Heimweg;
    case TArt::Besser:
        return TSchritt::Bester;
    case TArt::Anfang:
    case TArt::Ende:
        break;
    }
    return std::nullopt;
}

std::int32_t WegZellen(const TWendelhag& m)
{
    std::int32_t n = 0;
    for (std::int32_t x = 1; x <= m.Breite; ++x)
        for (std::int32_t y = 1; y <= m.Hoehe; ++y)
            n += m.Feld[x][y] == Weg;
    return n;
}

} // namespace

QFont Fensterschrift()
{
    // "System" has no counterpart here; a plain sans at the same height serves.
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(13);
    return f;
}

QPalette Fensterpalette()
{
    // Fusion's light palette written out, with clBtnFace as the window's background, so that
    // nothing of a dark desktop palette reaches the window.
    const QColor flaeche(239, 239, 239);
    const QColor dunkel = flaeche.darker(150), mittel = flaeche.darker(130);
    QPalette p(Qt::black, flaeche, flaeche.lighter(150), dunkel, mittel, Qt::black, Qt::white);
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    p.setColor(QPalette::Midlight, mittel.lighter(110));
    p.setColor(QPalette::Shadow, dunkel.darker(135));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    const QColor grau(190, 190, 190);
    for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, grau);
    p.setColor(QPalette::Disabled, QPalette::Base, flaeche);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, dunkel.darker(135).lighter(150));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}

QFont Labyrinthschrift()
{
    // Liberation Sans has Arial's metrics where Arial itself is not installed.
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

TF_Wendelhag::TF_Wendelhag(QWidget* parent)
    : QWidget(parent), PB_Wendelhag(this, QRect(56, 16, 377, 337), Labyrinthschrift()),
      PB_Loesung(this, QRect(480, 208, 241, 249), Fensterschrift()),
      Ausgabe(*this, PB_Wendelhag, PB_Loesung,
              [this](QMessageBox::Icon icon, const QString& text) { Melden(icon, text); }),
      // Framed, the window gets its designed outer size; that client area is then the one
      // the layout grows from.
      FRahmen(*this, AussenGroesse, Innen, [this](QSize innen) { FAnker.BasisSetzen(innen); }),
      Hilfe(*this, Fensterschrift(), Labyrinthschrift())
{
    F_Wendelhag = this;
    setWindowTitle(QStringLiteral("Wendelhag"));
    setFont(Fensterschrift());
    setPalette(Fensterpalette());
    setAutoFillBackground(true);
    move(203, 197);
    resize(Innen);

    struct TKnopf
    {
        QPushButton& knopf;
        const char* text;
        int links, oben;
        QIcon bild;
    };
    const TKnopf knoepfe[] = {
        {BB_Zufall, "Zufalls-Wendelhag", 456, 8, Taschenrechner()},
        {BB_Kreise, "... mit Kreisen", 600, 8, Taschenrechner()},
        {BB_start, "Start", 456, 40, Ignorieren()},
        {BB_StartKreise, "Start", 600, 40, Ignorieren()},
        {BB_Step, "Einzelschritt", 528, 72, Haken()},
        {BB_Dauerlauf, "&automatisch", 528, 104, Doppelhaken()},
        {BB_Reset, "Reset", 528, 136, Rueckpfeil()},
        {BB_Ende, "Ende", 528, 168, Ausgang()},
    };
    for (const TKnopf& k : knoepfe) {
        k.knopf.setText(QString::fromUtf8(k.text));
        k.knopf.setGeometry(k.links, k.oben, 137, 25);
        k.knopf.setIcon(k.bild);
        k.knopf.setIconSize(QSize(16, 16));
        // Enter presses the button that holds the focus.
        k.knopf.setAutoDefault(true);
        FAnker.Setzen(k.knopf, TAnker::TRegel::Rechts);
    }
    // Picture, gap and caption of "Zufalls-Wendelhag" are wider than its button; half a pixel
    // less between the letters keeps all of them clear of the button's edges.
    QFont enger = Fensterschrift();
    enger.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    BB_Zufall.setFont(enger);
    setTabOrder(&BB_start, &BB_Step);
    setTabOrder(&BB_Step, &BB_Dauerlauf);
    setTabOrder(&BB_Dauerlauf, &BB_Ende);
    setTabOrder(&BB_Ende, &BB_Zufall);
    setTabOrder(&BB_Zufall, &BB_Reset);
    setTabOrder(&BB_Reset, &BB_Kreise);
    setTabOrder(&BB_Kreise, &BB_StartKreise);
    setTabOrder(&BB_StartKreise, &PN_Tempo.TB_Tempo);
    setTabOrder(&PN_Tempo.TB_Tempo, &PN_Verlauf.TB_Verlauf);

    // One line as wide as the maze; figures beyond what real searches reach wrap into a
    // second line instead of being cut.
    LB_Stand.setGeometry(56, 361, 377, 48);
    LB_Stand.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LB_Stand.setWordWrap(true);
    LB_Stand.setFocusPolicy(Qt::NoFocus);
    LB_Stand.setTextFormat(Qt::PlainText);
    LB_Stand.setToolTip(StandLegende());

    // A larger window gives its room to the maze: the large box grows, what lies right of it
    // moves right (the small box also grows in height), what lies under it moves down.
    FAnker.Setzen(PB_Wendelhag, TAnker::TRegel::Wachsen);
    FAnker.Setzen(PB_Loesung, TAnker::TRegel::RechtsHoeher);
    FAnker.Setzen(LB_Stand, TAnker::TRegel::Unten);
    FAnker.Setzen(PN_Tempo, TAnker::TRegel::Unten);
    FAnker.Setzen(PN_Verlauf, TAnker::TRegel::Unten);
    PN_Verlauf.GewaehltSetzen([this](std::int64_t bild) {
        FAbspieler.Anhalten();
        BildWaehlen(bild);
    });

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

    // The maze files and the worksheets get the maze itself, not the picture of a search.
    Ausgabe.LabyrinthquelleSetzen([this]() -> std::optional<TWendelhag> {
        if (Vorlage().Breite == 0) return std::nullopt;
        return Vorlage();
    });
    Ausgabe.ArbeitsblattquelleSetzen([this]() -> std::optional<TArbeitsblatt> {
        if (Vorlage().Breite == 0) return std::nullopt;
        return TArbeitsblatt{Vorlage(), FLoesung};
    });
    Ausgabe.OeffnenSetzen([this](const QString& pfad) { Oeffnen(pfad); });
    Ausgabe.GesichertSetzen([this](const QString& pfad, const TWendelhag&) {
        // The file holds the maze shown now, changes and all.
        Bearbeitung.Modell().GesichertMerken();
        setWindowTitle(Fenstertitel(pfad));
    });
    // Editing, undo and redo act on the whole window, as the other commands' shortcuts do.
    const QList<QAction*> bearbeiten{&Bearbeitung.AktionBearbeiten, &Bearbeitung.AktionRueckgaengig,
                                     &Bearbeitung.AktionWiederholen};
    addActions(bearbeiten);
    Ausgabe.ZusatzSetzen(bearbeiten);
    connect(&Bearbeitung.AktionBearbeiten, &QAction::toggled, this,
            &TF_Wendelhag::BearbeitenGeschaltet);
    // A stroke that ends may leave a change to take back, or, turned back, none.
    connect(&Bearbeitung, &TMausbearbeitung::StrichBeendet, this,
            [this] { ZustandSetzen(FZustand); });

    ZustandSetzen(TZustand::NachStart);
    HinweiseSetzen(*this);
    connect(&Zoom, &TZoom::Geaendert, &Hilfe, &THilfe::ZoomSetzen);
    // Until the next status, the line says first why a zoom went no further; what it says of
    // the search stays, and while editing the line is the editing's.
    connect(&Zoom, &TZoom::Hinweis, this, [this](const QString& hinweis) {
        if (Bearbeitung.An()) return;
        LB_Stand.setText(StandText().isEmpty() ? hinweis : hinweis + u'\n' + StandText());
    });

    BB_Ende.setFocus();
    BildgeberSetzen([] {
        if (F_Wendelhag) F_Wendelhag->BildZeigen();
    });
}

TF_Wendelhag::~TF_Wendelhag()
{
    if (F_Wendelhag == this) {
        F_Wendelhag = nullptr;
        BildgeberSetzen(nullptr);
    }
}

void TF_Wendelhag::FrageSetzen(TFrage frage)
{
    FFrage = std::move(frage);
}

void TF_Wendelhag::MeldungSetzen(TMeldung meldung)
{
    FMeldung = std::move(meldung);
}

void TF_Wendelhag::VerwerfenFrageSetzen(TVerwerfenFrage frage)
{
    FVerwerfenFrage = std::move(frage);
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
        StandardMeldung(icon, text);
}

std::optional<std::int32_t> TF_Wendelhag::ZahlErfragen(const QString& titel, const QString& frage,
                                                       const QString& seite)
{
    const QString vorgabe = QStringLiteral("5");
    const std::optional<QString> antwort =
        FFrage ? FFrage(titel, frage, vorgabe) : StandardFrage(titel, frage, vorgabe);
    // A cancelled prompt ends the command quietly.
    if (!antwort) return std::nullopt;
    const std::optional<std::int32_t> zahl = StrToInt(antwort->toStdString());
    if (!zahl) {
        Melden(QMessageBox::Critical, Umwandlungsfehler(*antwort));
        return std::nullopt;
    }
    if (!GroesseGueltig(*zahl)) {
        Melden(QMessageBox::Warning, QStringLiteral("Die %1 muss zwischen %2 und %3 Räumen liegen.")
                                         .arg(seite)
                                         .arg(MinRaeume)
                                         .arg(MaxRaeume));
        return std::nullopt;
    }
    return zahl;
}

std::optional<std::pair<std::int32_t, std::int32_t>> TF_Wendelhag::GroesseErfragen()
{
    // The prompts name the sizes that can be built.
    const QString bereich = QStringLiteral("(%1-%2)?").arg(MinRaeume).arg(MaxRaeume);
    const auto w = ZahlErfragen(QStringLiteral("Breite"),
                                QStringLiteral("Wie breit soll der Wendelhag sein ") + bereich,
                                QStringLiteral("Breite"));
    if (!w) return std::nullopt;
    const auto h = ZahlErfragen(QStringLiteral("Höhe"),
                                QStringLiteral("Wie hoch soll der Wendelhag sein ") + bereich,
                                QStringLiteral("Höhe"));
    if (!h) return std::nullopt;
    return std::make_pair(*w, *h);
}

void TF_Wendelhag::Generieren(std::int32_t w, std::int32_t h, bool kreise)
{
    TErzeugenInScheiben::TErgebnis ergebnis;
    {
        // The window handles its messages between the slices of attempts; all they can do
        // is close it. A shape that cannot be built leaves the window as it was.
        const TZustand vorher = FZustand;
        ZustandSetzen(TZustand::Generieren);
        TWartecursor warten;
        ergebnis = FErzeugenInScheiben.Ausfuehren(Aktuell, 2 * w + 1, 2 * h + 1);
        ZustandSetzen(vorher);
    }
    if (ergebnis == TErzeugenInScheiben::TErgebnis::Abgebrochen) {
        // The close request that ended the generation, now that nothing runs beneath it. A
        // changed maze was let go before the generation began: no second question.
        FSchliessenVerlangt = true;
        close();
        return;
    }
    if (ergebnis == TErzeugenInScheiben::TErgebnis::Unbaubar) {
        const QString text =
            QStringLiteral("Ein Wendelhag von %1 × %2 Räumen ließ sich nicht bauen: die Form ist "
                           "zu langgestreckt. Bitte eine weniger langgestreckte Form wählen, mit "
                           "Breite und Höhe näher beieinander.")
                .arg(w)
                .arg(h);
        Melden(QMessageBox::Warning, text);
        return;
    }
    if (kreise) KreiseEinbauen(Aktuell, w, h);
    Vorlegen(Aktuell, kreise);
}

void TF_Wendelhag::Vorlegen(const TWendelhag& m, bool kreise)
{
    // A new maze: editing ends, and the changes to take back count from here.
    Bearbeitung.Neu(m);
    // Nothing of a larger maze before may survive beside a smaller one.
    PB_Wendelhag.Refresh();
    Auslegen(kreise);
    setWindowTitle(QStringLiteral("Wendelhag"));
}

void TF_Wendelhag::Auslegen(bool kreise)
{
    FDurchsucht = false;
    FLoesung.reset();
    // The history belongs to the search of the maze it showed.
    FAbspieler.Anhalten();
    FVerlauf.Verwerfen();
    FGezeigt = -1;
    PN_Verlauf.Leeren();
    Aktuell = Vorlage();
    Zeichnen(Aktuell, PB_Wendelhag);
    // The small box never shows a way of the last maze beside the new one.
    if (PB_Loesung.ZeigtLabyrinth()) PB_Loesung.Refresh();
    FStand = {};
    StandZeigen(true);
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
    if (!VerwerfenErlaubt()) return;
    const TWendelhag& m = *gelesen.Labyrinth;
    Vorlegen(m, HatKreis(m));
    setWindowTitle(Fenstertitel(pfad));
}

void TF_Wendelhag::Bearbeitet(const TWendelhag& m)
{
    // The changed maze is a new maze to search, in the state its loops call for; the
    // history of a search in the old one has nothing more to show.
    Auslegen(HatKreis(m));
}

void TF_Wendelhag::BearbeitenGeschaltet(bool an)
{
    if (an) {
        // What is changed is the maze itself: the marks, way and history of an earlier
        // search go, as with any change.
        Auslegen(HatKreis(Vorlage()));
        return;
    }
    // Off, also from ZustandSetzen: a stroke it ended may have changed what can be undone.
    StandZeigen(true);
    ZustandSetzen(FZustand);
}

bool TF_Wendelhag::VerwerfenErlaubt()
{
    if (!Bearbeitung.Modell().Ungesichert()) return true;
    FFragt = true;
    const TVerwerfen antwort = FVerwerfenFrage ? FVerwerfenFrage() : VerwerfenFragen(this);
    bool weiter = antwort == TVerwerfen::Verwerfen;
    // Saved through the save dialog with the maze's type chosen; cancelled or failed, the
    // command does not take place.
    if (antwort == TVerwerfen::Speichern) weiter = Ausgabe.WendelhagSpeichern();
    FFragt = false;
    return weiter;
}

void TF_Wendelhag::BB_ZufallClick()
{
    if (!VerwerfenErlaubt()) return;
    const auto groesse = GroesseErfragen();
    if (groesse) Generieren(groesse->first, groesse->second, false);
}

void TF_Wendelhag::BB_KreiseClick()
{
    if (!VerwerfenErlaubt()) return;
    const auto groesse = GroesseErfragen();
    if (groesse) Generieren(groesse->first, groesse->second, true);
}

void TF_Wendelhag::BB_EndeClick()
{
    close();
}

void TF_Wendelhag::BB_StepClick()
{
    // Looking back, the press moves one frame on; during a playing forward it pauses that.
    if (FAbspieler.Laeuft()) {
        FAbspieler.Anhalten();
        return;
    }
    if (ImRueckblick()) {
        BildWaehlen(FGezeigt + 1);
        return;
    }
    // During automatic run the press is a pause: the search halts at its wait, and from
    // then on each press releases one step.
    if (Dauerlauf) {
        DauerlaufAus();
        FStand.Angehalten = true;
        StandZeigen(true);
        return;
    }
    Schritt();
}

void TF_Wendelhag::BB_DauerlaufClick()
{
    // Looking back, the history plays forward at the pace; from the live frame on the search
    // runs on by itself.
    if (ImRueckblick()) {
        if (!FAbspieler.Laeuft()) FAbspieler.Starten();
        return;
    }
    DauerlaufAn();
    if (std::exchange(FStand.Angehalten, false)) StandZeigen(true);
}

void TF_Wendelhag::BB_ResetClick()
{
    // Looking back, Reset first returns to the last frame.
    FAbspieler.Anhalten();
    if (ImRueckblick()) BildWaehlen(FVerlauf.Letztes());
    if (FSucheLaeuft) {
        // The search's recursion lies beneath this handler: it unwinds at the end of this
        // pass of the messages, and its start handler then does the rest of the Reset.
        FResetVerlangt = true;
        Abbrechen();
        return;
    }
    DauerlaufAus();
    ZustandSetzen(TZustand::NachReset);
}

template <class TLauf> bool TF_Wendelhag::SucheFuehren(TStand::TSuche art, TLauf&& lauf)
{
    // The way of an earlier search is no worksheet's solution once another search starts.
    FLoesung.reset();
    // A maze that was searched before is searched as it was before its first search.
    if (std::exchange(FDurchsucht, true)) {
        Aktuell = Vorlage();
        PB_Wendelhag.Refresh();
        Zeichnen(Aktuell, PB_Wendelhag);
        PB_Loesung.Refresh();
    }
    ZustandSetzen(TZustand::SucheLaeuft);
    FStand = {};
    FStand.Suche = art;
    FAufzeichnung.Beginnen(Aktuell);
    FGezeigt = -1;
    StandZeigen(true);
    FSucheLaeuft = true;
    try {
        lauf();
    } catch (const TAbbruch&) {
        // The recursion has unwound without painting anything more: the pictures keep the
        // last frame.
        FSucheLaeuft = false;
        if (std::exchange(FResetVerlangt, false) && !FSchliessenVerlangt) {
            FStand.Abgebrochen = true;
            StandZeigen(true);
            DauerlaufAus();
            ZustandSetzen(TZustand::NachReset);
        } else {
            close();
        }
        return false;
    }
    FSucheLaeuft = false;
    // At "sofort" the last steps may not have reached the pictures yet.
    BildZeigen();
    FStand.Fertig = true;
    StandZeigen(true);
    return true;
}

void TF_Wendelhag::BB_startClick()
{
    bool found = false;
    if (!SucheFuehren(TStand::TSuche::Tiefe, [&] {
            Suchen(Aktuell.Feld, Aktuell.StartX, Aktuell.StartY, found);
            FStand.Gefunden = found;
        }))
        return;
    // The way found runs from the start, which shows "S" again at the end.
    Aktuell.Feld[Aktuell.StartX][Aktuell.StartY] = Start;
    Zeichnen(Aktuell, PB_Wendelhag);
    if (found) FLoesung = Aktuell;
    FAufzeichnung.Beenden(Aktuell);
    VerlaufZeigen();
    ZustandSetzen(TZustand::NachSuche);
}

void TF_Wendelhag::BB_StartKreiseClick()
{
    Kopie = Aktuell;
    std::int32_t bestLength = Aktuell.Breite * Aktuell.Hoehe;
    if (!SucheFuehren(TStand::TSuche::Kuerzeste, [&] {
            KuerzesterWeg(Kopie.Feld, bestLength, Aktuell.StartX, Aktuell.StartY, Aktuell.Feld, 1);
        }))
        return;
    // Without any way, Kopie is the maze as the search found it, start included.
    Kopie.Feld[Aktuell.StartX][Aktuell.StartY] = Start;
    Zeichnen(Kopie, PB_Wendelhag);
    if (FStand.Beste > 0) FLoesung = Kopie;
    FAufzeichnung.Beenden(Kopie);
    VerlaufZeigen();
    ZustandSetzen(TZustand::NachSuche);
}

void TF_Wendelhag::SchrittZeigen(TSchritt art, std::int32_t x, std::int32_t y)
{
    FStand.Letzter = art;
    if (art == TSchritt::Bester) {
        FStand.Beste = WegZellen(Aktuell) + 1;
        // The first best way of a search goes onto a wiped box, so that nothing of an earlier
        // picture mixes into it.
        if (FStand.Bessere++ == 0) PB_Loesung.Refresh();
        FBesterOffen = true;
    } else if (art == TSchritt::Heimweg) {
        // The goal is part of the depth-first search's way from the moment it is found.
        FStand.Gefunden = true;
    }
    // The line counts the steps shown, as the history's row counts its frames.
    ++FStand.Schritte;
    FAufzeichnung.Schritt(art, x, y, Aktuell, Kopie, FStand.Beste);
    // At "sofort" the pictures follow once a frame, from the wait.
    if (!OhneBild()) BildZeigen();
    Warten();
}

void TF_Wendelhag::Abgeschnitten()
{
    ++FStand.Abgeschnitten;
    FAufzeichnung.Abgeschnitten();
}

void TF_Wendelhag::BildZeigen()
{
    Zeichnen(Aktuell, PB_Wendelhag);
    if (std::exchange(FBesterOffen, false)) Zeichnen(Kopie, PB_Loesung);
    StandZeigen(false);
}

void TF_Wendelhag::StandZeigen(bool sofort)
{
    // The text follows the screen's pace: at most one new text a frame, the last one
    // always shown within a frame.
    if (sofort)
        FStandTakt.Jetzt();
    else
        FStandTakt.Anstossen();
}

void TF_Wendelhag::StandAusgeben()
{
    VerlaufZeigen();
    LB_Stand.setText(StandText());
}

QString TF_Wendelhag::StandText() const
{
    if (Bearbeitung.An())
        return QStringLiteral("Bearbeiten: Klicken ändert eine Zelle, S und Z lassen sich ziehen");
    if (ImRueckblick()) {
        // The line as it read at that frame.
        const TZahlen z = FRueckblick.Zahlen();
        TStand damals;
        damals.Suche = FStand.Suche;
        damals.Schritte = z.Schritte;
        damals.Gefunden = z.Gefunden;
        damals.Weg = z.Weg + (damals.Suche == TStand::TSuche::Tiefe && z.Gefunden);
        damals.Beste = z.Beste;
        damals.Bessere = z.Bessere;
        damals.Abgeschnitten = z.Abgeschnitten;
        damals.Letzter = SchrittVon(z.Art);
        return StandZeile(damals) + QStringLiteral(", Rückblick");
    }
    // The way is counted only when the text is made, at most once a frame: the goal is part
    // of the depth-first search's way once it is found.
    TStand jetzt = FStand;
    jetzt.Weg = WegZellen(Aktuell) + (jetzt.Suche == TStand::TSuche::Tiefe && jetzt.Gefunden);
    return StandZeile(jetzt);
}

void TF_Wendelhag::VerlaufZeigen()
{
    if (!FVerlauf.Da()) {
        PN_Verlauf.Leeren();
        return;
    }
    PN_Verlauf.Zeigen(FVerlauf.Erstes(), FVerlauf.Letztes(), GezeigtesBild(), FVerlauf.Marken(),
                      FVerlauf.Beendet());
}

std::int64_t TF_Wendelhag::GezeigtesBild() const
{
    return FGezeigt >= 0 ? FGezeigt : FVerlauf.Letztes();
}

bool TF_Wendelhag::ImRueckblick() const
{
    return FGezeigt >= 0 && FVerlauf.Da() && FGezeigt < FVerlauf.Letztes();
}

void TF_Wendelhag::BildWaehlen(std::int64_t bild)
{
    if (!FVerlauf.Da()) return;
    bild = std::clamp(bild, FVerlauf.Erstes(), FVerlauf.Letztes());
    // A look back halts an automatic run first: the search waits where it stands.
    if (FSucheLaeuft && Dauerlauf && bild < FVerlauf.Letztes()) {
        DauerlaufAus();
        FStand.Angehalten = true;
    }
    FRueckblick.Gehe(bild);
    FGezeigt = bild < FVerlauf.Letztes() ? bild : -1;
    Zeichnen(FRueckblick.Gross(), PB_Wendelhag);
    // A frame without a best way wipes the small box once, not at every frame played.
    if (const TWendelhag* klein = FRueckblick.Klein())
        Zeichnen(*klein, PB_Loesung);
    else if (PB_Loesung.ZeigtLabyrinth())
        PB_Loesung.Refresh();
    StandZeigen(true);
    RueckblickZustand();
}

void TF_Wendelhag::Zurueckblicken()
{
    if (!PN_Verlauf.TB_Verlauf.isEnabled()) return;
    FAbspieler.Anhalten();
    const std::int64_t bild = GezeigtesBild();
    if (bild > FVerlauf.Erstes()) BildWaehlen(bild - 1);
}

void TF_Wendelhag::RueckblickZustand()
{
    if (FSucheLaeuft) return;
    const bool zurueck = ImRueckblick();
    TZustand neu = FZustand;
    switch (FZustand) {
    case TZustand::NachSuche:
    case TZustand::RueckblickNachSuche:
        neu = zurueck ? TZustand::RueckblickNachSuche : TZustand::NachSuche;
        break;
    case TZustand::NachReset:
    case TZustand::RueckblickNachReset:
        neu = zurueck ? TZustand::RueckblickNachReset : TZustand::NachReset;
        break;
    default:
        break;
    }
    // Every frame played moves here; only a move across the last frame changes the state.
    if (neu != FZustand) ZustandSetzen(neu);
}

bool TF_Wendelhag::Abspielen(bool bisZumEnde)
{
    if (!ImRueckblick()) return false;
    BildWaehlen(bisZumEnde ? FVerlauf.Letztes() : FGezeigt + 1);
    return ImRueckblick();
}

void TF_Wendelhag::AbspielenAmEnde()
{
    if (!FSucheLaeuft) return;
    DauerlaufAn();
    FStand.Angehalten = false;
    StandZeigen(true);
}

void TF_Wendelhag::closeEvent(QCloseEvent* event)
{
    // The generation comes first: its command has asked already, and no dialog may open
    // inside it. While the question is up, it is answered first.
    if (!FErzeugenInScheiben.Laeuft() && !FSchliessenVerlangt && (FFragt || !VerwerfenErlaubt())) {
        event->ignore();
        return;
    }
    if (FSucheLaeuft) {
        // The search's recursion lies beneath this handler: let it unwind first; its start
        // handler closes the window once it is out.
        FSchliessenVerlangt = true;
        Abbrechen();
        event->ignore();
        return;
    }
    if (FErzeugenInScheiben.Laeuft()) {
        // Likewise the generation: it ends after this pass of the messages, without a maze,
        // and its command closes the window.
        FErzeugenInScheiben.Abbrechen();
        event->ignore();
        return;
    }
    event->accept();
}

void TF_Wendelhag::keyPressEvent(QKeyEvent* event)
{
    // Backspace steps back through the history. A presentation remote sends Page Down and Page
    // Up, some also Right and Left; they reach the window only when no slider holds the focus,
    // and step forward and back as "Einzelschritt" and Backspace do.
    if (event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_PageUp:
        case Qt::Key_Left:
            Zurueckblicken();
            event->accept();
            return;
        case Qt::Key_PageDown:
        case Qt::Key_Right:
            if (BB_Step.isEnabled()) BB_Step.click();
            event->accept();
            return;
        default:
            break;
        }
    }
    // With no button holding the focus, Enter presses "Einzelschritt", the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (BB_Step.isEnabled()) BB_Step.click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DateiBeimStart(TF_Wendelhag& fenster, const QStringList& dateien)
{
    if (dateien.isEmpty()) return;
    QTimer::singleShot(0, &fenster, [&fenster, pfad = dateien.first()] { fenster.Oeffnen(pfad); });
}
