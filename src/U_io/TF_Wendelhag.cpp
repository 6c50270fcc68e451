#include "TF_Wendelhag.h"

#include "Eingabe.h"
#include "Hinweise.h"
#include "Knopfbilder.h"
#include "Kreise.h"
#include "Pacing.h"
#include "Suche.h"
#include "Umwandlung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>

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
        bool an;
        QIcon bild;
    };
    const TKnopf knoepfe[] = {
        {BB_Zufall, "Zufalls-Wendelhag", 456, 8, true, Taschenrechner()},
        {BB_Kreise, "... mit Kreisen", 600, 8, true, Taschenrechner()},
        {BB_start, "Start", 456, 40, false, Ignorieren()},
        {BB_StartKreise, "Start", 600, 40, false, Ignorieren()},
        {BB_Step, "Einzelschritt", 528, 72, false, Haken()},
        {BB_Dauerlauf, "&automatisch", 528, 104, false, Doppelhaken()},
        {BB_Reset, "Reset", 528, 136, false, Rueckpfeil()},
        {BB_Ende, "Ende", 528, 168, true, Ausgang()},
    };
    for (const TKnopf& k : knoepfe) {
        k.knopf.setText(QString::fromUtf8(k.text));
        k.knopf.setGeometry(k.links, k.oben, 137, 25);
        k.knopf.setIcon(k.bild);
        k.knopf.setIconSize(QSize(16, 16));
        k.knopf.setEnabled(k.an);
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

    // One line as wide as the maze; figures beyond what real searches reach wrap into a
    // second line instead of being cut.
    LB_Stand.setGeometry(56, 361, 377, 36);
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

    FStandTakt.setSingleShot(true);
    connect(&FStandTakt, &QTimer::timeout, this, [this] { StandZeigen(true); });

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

std::array<bool, 8> TF_Wendelhag::Knoepfe() const
{
    return {BB_Zufall.isEnabled(),      BB_Kreise.isEnabled(), BB_start.isEnabled(),
            BB_StartKreise.isEnabled(), BB_Step.isEnabled(),   BB_Dauerlauf.isEnabled(),
            BB_Reset.isEnabled(),       BB_Ende.isEnabled()};
}

void TF_Wendelhag::Schalten(QPushButton& knopf, bool an)
{
    // A disabled button gives up the focus to the window itself, not to its neighbour, so
    // that the next Enter does not press a button the user never chose. Right after a
    // prompt has closed the window is not active yet and no widget has the focus: what
    // counts is the widget that will get it back.
    if (!an && focusWidget() == &knopf) setFocus(Qt::OtherFocusReason);
    knopf.setEnabled(an);
}

void TF_Wendelhag::KnoepfeSetzen(const std::array<bool, 8>& an)
{
    QPushButton* const knoepfe[] = {&BB_Zufall, &BB_Kreise,    &BB_start, &BB_StartKreise,
                                    &BB_Step,   &BB_Dauerlauf, &BB_Reset, &BB_Ende};
    for (std::size_t i = 0; i < an.size(); ++i)
        Schalten(*knoepfe[i], an[i]);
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

bool TF_Wendelhag::Generieren(std::int32_t w, std::int32_t h, bool kreise)
{
    TGenerierung::TErgebnis ergebnis;
    {
        // The window handles its messages between the slices of attempts; with every button
        // but "Ende" off, all they can do is close it.
        const std::array<bool, 8> vorher = Knoepfe();
        KnoepfeSetzen({false, false, false, false, false, false, false, true});
        TWartecursor warten;
        ergebnis = FGenerierung.Ausfuehren(Aktuell, 2 * w + 1, 2 * h + 1);
        KnoepfeSetzen(vorher);
    }
    if (ergebnis == TGenerierung::TErgebnis::Abgebrochen) {
        // The close request that ended the generation, now that nothing runs beneath it.
        close();
        return false;
    }
    if (ergebnis == TGenerierung::TErgebnis::Unbaubar) {
        const QString text =
            QStringLiteral("Ein Wendelhag von %1 × %2 Räumen ließ sich nicht bauen: die Form ist "
                           "zu langgestreckt. Bitte eine weniger langgestreckte Form wählen, mit "
                           "Breite und Höhe näher beieinander.")
                .arg(w)
                .arg(h);
        Melden(QMessageBox::Warning, text);
        return false;
    }
    if (kreise) KreiseEinbauen(Aktuell, w, h);
    PB_Wendelhag.Refresh();
    Zeichnen(Aktuell, PB_Wendelhag);
    FStand = {};
    LB_Stand.clear();
    return true;
}

void TF_Wendelhag::BB_ZufallClick()
{
    const auto groesse = GroesseErfragen();
    if (!groesse || !Generieren(groesse->first, groesse->second, false)) return;
    Schalten(BB_Zufall, false);
    Schalten(BB_Kreise, true);
    Schalten(BB_start, true);
    Schalten(BB_StartKreise, false);
}

void TF_Wendelhag::BB_KreiseClick()
{
    const auto groesse = GroesseErfragen();
    if (!groesse || !Generieren(groesse->first, groesse->second, true)) return;
    Schalten(BB_Kreise, false);
    Schalten(BB_Zufall, true);
    Schalten(BB_StartKreise, true);
    Schalten(BB_start, false);
}

void TF_Wendelhag::BB_EndeClick()
{
    close();
}

void TF_Wendelhag::BB_StepClick()
{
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
    DauerlaufAn();
    if (std::exchange(FStand.Angehalten, false)) StandZeigen(true);
}

void TF_Wendelhag::BB_ResetClick()
{
    DauerlaufAus();
    Schalten(BB_Reset, false);
    Schalten(BB_Zufall, true);
    Schalten(BB_Kreise, true);
}

template <class TLauf> bool TF_Wendelhag::SucheFuehren(TStand::TSuche art, TLauf&& lauf)
{
    FStand = {};
    FStand.Suche = art;
    StandZeigen(true);
    FSucheLaeuft = true;
    try {
        lauf();
    } catch (const TAbbruch&) {
        // The window is closing: the recursion has unwound without painting anything more.
        FSucheLaeuft = false;
        close();
        return false;
    }
    FSucheLaeuft = false;
    FStand.Fertig = true;
    StandZeigen(true);
    return true;
}

void TF_Wendelhag::BB_startClick()
{
    Schalten(BB_start, false);
    Schalten(BB_StartKreise, false);
    Schalten(BB_Kreise, false);
    Schalten(BB_Step, true);
    Schalten(BB_Dauerlauf, true);
    bool found = false;
    if (!SucheFuehren(TStand::TSuche::Tiefe, [&] {
            Suchen(Aktuell.Feld, Aktuell.StartX, Aktuell.StartY, found);
            FStand.Gefunden = found;
        }))
        return;
    Zeichnen(Aktuell, PB_Wendelhag);
    Schalten(BB_Step, false);
    Schalten(BB_Dauerlauf, false);
    Schalten(BB_Reset, true);
}

void TF_Wendelhag::BB_StartKreiseClick()
{
    Schalten(BB_start, false);
    Schalten(BB_StartKreise, false);
    Schalten(BB_Zufall, false);
    Schalten(BB_Step, true);
    Schalten(BB_Dauerlauf, true);
    Kopie = Aktuell;
    std::int32_t bestLength = Aktuell.Breite * Aktuell.Hoehe;
    if (!SucheFuehren(TStand::TSuche::Kuerzeste, [&] {
            KuerzesterWeg(Kopie.Feld, bestLength, Aktuell.StartX, Aktuell.StartY, Aktuell.Feld, 1);
        }))
        return;
    Zeichnen(Kopie, PB_Wendelhag);
    Schalten(BB_Step, false);
    Schalten(BB_Dauerlauf, false);
    Schalten(BB_Reset, true);
}

void TF_Wendelhag::SchrittZeigen(const TWendelhag& m, TPaintBox& pb)
{
    Zeichnen(m, pb);
    StandZeigen(false);
    Warten();
    // A step is counted when it is released, so the count equals the presses of
    // "Einzelschritt" in single-step mode.
    ++FStand.Schritte;
}

void TF_Wendelhag::BestenZeigen()
{
    FStand.Beste = WegZellen(Aktuell) + 1;
    // The first best way of a search goes onto a wiped box, so that nothing of the last
    // search's picture mixes into it; until then the box shows the last search's best way.
    if (FStand.Bessere++ == 0) PB_Loesung.Refresh();
    SchrittZeigen(Kopie, PB_Loesung);
}

void TF_Wendelhag::StandZeigen(bool sofort)
{
    // The text follows the screen's pace: at most one new text a frame, the last one
    // always shown within a frame.
    constexpr int Frame = 16;
    if (!sofort) {
        if (FStandTakt.isActive()) return;
        if (FStandZuletzt.isValid() && FStandZuletzt.elapsed() < Frame) {
            FStandTakt.start(Frame);
            return;
        }
    }
    FStandTakt.stop();
    FStandZuletzt.restart();
    // The way is counted only when the text is made, at most once a frame: the goal is part
    // of the depth-first search's way once it is found.
    FStand.Weg = WegZellen(Aktuell) + (FStand.Suche == TStand::TSuche::Tiefe && FStand.Gefunden);
    LB_Stand.setText(StandZeile(FStand));
}

void TF_Wendelhag::closeEvent(QCloseEvent* event)
{
    if (FSucheLaeuft) {
        // The search's recursion lies beneath this handler: let it unwind first; its start
        // handler closes the window once it is out.
        Abbrechen();
        event->ignore();
        return;
    }
    if (FGenerierung.Laeuft()) {
        // Likewise the generation: it ends after this pass of the messages, without a maze,
        // and its command closes the window.
        FGenerierung.Abbrechen();
        event->ignore();
        return;
    }
    event->accept();
}

void TF_Wendelhag::keyPressEvent(QKeyEvent* event)
{
    // With no button holding the focus, Enter presses "Einzelschritt", the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (BB_Step.isEnabled()) BB_Step.click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
