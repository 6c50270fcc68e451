#include "TF_Wendelhag.h"

#include "Eingabe.h"
#include "Hinweise.h"
#include "Knopfbilder.h"
#include "Kreise.h"
#include "Kreistest.h"
#include "Pacing.h"
#include "Umwandlung.h"
#include "Wendelhagdatei.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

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
      PB_Loesung(this, QRect(480, 240, 241, 217), Fensterschrift()),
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
        // The only room for a third search in the column: the small box gives up its top.
        {BB_Breitensuche, "&Breitensuche", 528, 200, Ignorieren()},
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
    setTabOrder(&BB_StartKreise, &BB_Breitensuche);
    setTabOrder(&BB_Breitensuche, &PN_Tempo.TB_Tempo);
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

    BB_Ende.setFocus();
}

TF_Wendelhag::~TF_Wendelhag()
{
    if (F_Wendelhag == this) F_Wendelhag = nullptr;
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
        // A shape that is hard to build may take seconds before it is built or refused; a
        // refused one leaves the line as it was.
        const QString zeile = LB_Stand.text();
        LB_Stand.setText(QStringLiteral("Der Wendelhag wird gebaut …"));
        ergebnis = FErzeugenInScheiben.Ausfuehren(Aktuell, 2 * w + 1, 2 * h + 1);
        LB_Stand.setText(zeile);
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
    Suchlauf.Auslegen(true);
    ZustandSetzen(kreise ? TZustand::MitKreisen : TZustand::OhneKreise);
    setWindowTitle(QStringLiteral("Wendelhag"));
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
        Suchlauf.HinweisSetzen(
            QStringLiteral("Bearbeiten: Klicken ändert eine Zelle, S und Z lassen sich ziehen"));
        Auslegen(HatKreis(Vorlage()));
        return;
    }
    // Off, also from ZustandSetzen: a stroke it ended may have changed what can be undone.
    Suchlauf.HinweisSetzen({});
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
    // A history played forward would go on moving the window's state under the generation.
    Suchlauf.AbspielenAnhalten();
    if (!VerwerfenErlaubt()) return;
    const auto groesse = GroesseErfragen();
    if (groesse) Generieren(groesse->first, groesse->second, false);
}

void TF_Wendelhag::BB_KreiseClick()
{
    // A history played forward would go on moving the window's state under the generation.
    Suchlauf.AbspielenAnhalten();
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
    if (!FErzeugenInScheiben.Laeuft() && !gefragt && (FFragt || !VerwerfenErlaubt())) {
        event->ignore();
        return;
    }
    if (!Suchlauf.SchliessenErlaubt()) {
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
            Suchlauf.Zurueckblicken();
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
