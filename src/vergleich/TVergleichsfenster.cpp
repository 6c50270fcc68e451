/*
 * Runs the searches of one maze as a race, side by side, with a table and a bar chart of their
 * figures. Neu takes the runs FLaeufe already has and gives the rest to FRechnung; a timer lets
 * Nachsehen collect them, and Fertigmachen builds the views and the slider's range. From then on
 * the buttons, the slider and FAbspieler move the race through SchrittWaehlen, which sets FSchritt
 * and redraws pictures and labels. FStill marks slider changes made by the code, so that they
 * don't count as the user's.
 */
#include "TVergleichsfenster.h"

#include "Sichern.h"
#include "Stand.h"
#include "TBildausgabe.h"
#include "TTempo.h"
#include "Zeichnen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

namespace {

/// While the searches take longer than this, a progress bar shows them.
constexpr qint64 Geduld = 500;

/// The end frame of a history adds no step: the line counts the steps, as the main
/// window's history row does.
QString Standtext(std::int64_t schritt, std::int64_t schritte)
{
    // With 2500 steps, the end frame 2501 still reads as step 2500 of 2500.
    return TVergleichsfenster::tr("Schritt %1 von %2")
        .arg(Zahl(std::min(schritt, schritte)), Zahl(schritte));
}

} // namespace

TVergleichsfenster::TVergleichsfenster(QWidget& eltern, TLaeufe& laeufe,
                                       std::function<const TWendelhag&()> vorlage,
                                       const QFont& labyrinthschrift)
    : QWidget(&eltern, Qt::Window), FLaeufe(laeufe), FVorlage(std::move(vorlage)), FTempo(Tempo()),
      FAbspieler(
          [this](bool bisZumEnde) {
              SchrittWaehlen(bisZumEnde ? FLetzter : FSchritt + 1);
              // False once the last frame is shown: nothing is left to play.
              return FSchritt < FLetzter;
          },
          [this] { SteuerungSetzen(); }, [this] { return FTempo; })
{
    // The unscaled font. ZoomSetzen starts from it each time, so that zooms don't multiply: 150
    // and then 100 percent gives the first size again.
    FSchrift = font();
    // Closing only hides the window. Its owner holds it by value in an optional, so Qt must not
    // delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    const int spalten = int(Sucharten().size());
    for ([[maybe_unused]] const TSuchart* art : Sucharten()) {
        auto spalte = std::make_unique<TSpalte>(this, labyrinthschrift);
        spalte->LB_Name.setAlignment(Qt::AlignCenter);
        QFont fett = spalte->LB_Name.font();
        fett.setBold(true);
        spalte->LB_Name.setFont(fett);
        spalte->LB_Fertig.setAlignment(Qt::AlignCenter);
        // Each maze stands in the middle of its share of the width.
        spalte->PB_Bild.Leinwand().Ruhe = QSize(0, 0);
        spalte->PB_Bild.setMinimumSize(96, 96);
        spalte->PB_Bild.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Taken before the push_back below, so it is the new column's own index, from 0.
        const int k = int(Spalten.size());
        FRaster.addWidget(&spalte->LB_Name, 0, k);
        FRaster.addWidget(&spalte->PB_Bild, 1, k);
        FRaster.addWidget(&spalte->LB_Fertig, 2, k);
        FRaster.setColumnStretch(k, 1);
        Spalten.push_back(std::move(spalte));
    }
    FRaster.setRowStretch(1, 1);
    // The pace has a row of its own: beside the step's slider it would squeeze both sliders
    // to nothing at a large zoom.
    FRaster.addWidget(&Steuerzeile, 3, 0, 1, spalten);
    FRaster.addWidget(&Tempozeile, 4, 0, 1, spalten);
    FRaster.addWidget(&Fortschrittzeile, 5, 0, 1, spalten);
    FRaster.addWidget(&Untenzeile, 6, 0, 1, spalten);

    FSteuer.setContentsMargins(0, 0, 0, 0);
    FSteuer.addWidget(&BB_Step);
    FSteuer.addWidget(&BB_Dauerlauf);
    FSteuer.addSpacing(12);
    LB_Schritt.setBuddy(&TB_Schritt);
    // Page Down and Down go forward in the race, as a presentation remote's "next" does;
    // left and right stay as they look.
    TB_Schritt.setInvertedControls(true);
    FSteuer.addWidget(&LB_Schritt);
    FSteuer.addWidget(&TB_Schritt, 3);
    // Room for eight-digit figures from the start, so that the slider beside it doesn't change its
    // length while the count grows.
    LB_Stand.setMinimumWidth(
        QFontMetrics(font()).horizontalAdvance(Standtext(10'000'000, 10'000'000)));
    FSteuer.addWidget(&LB_Stand);
    TB_Schritt.setMinimumWidth(160);
    FTempozeile.setContentsMargins(0, 0, 0, 0);
    LB_Tempo.setBuddy(&TB_Tempo);
    FTempozeile.addWidget(&LB_Tempo);
    TB_Tempo.setRange(0, int(Tempi.size()) - 1);
    TB_Tempo.setPageStep(1);
    // A pace that isn't among Tempi falls back to the slowest, in FTempo and on the slider alike.
    // The slider isn't connected yet, so its text is set by hand below.
    const auto it = std::find(Tempi.begin(), Tempi.end(), FTempo);
    if (it == Tempi.end()) FTempo = Tempi.front();
    TB_Tempo.setValue(it == Tempi.end() ? 0 : int(it - Tempi.begin()));
    TB_Tempo.setMinimumWidth(160);
    TB_Tempo.setMaximumWidth(400);
    FTempozeile.addWidget(&TB_Tempo, 1);
    LB_TempoWert.setText(TempoText(FTempo));
    LB_TempoWert.setMinimumWidth(
        QFontMetrics(font()).horizontalAdvance(TempoText(SoSchnellWieMoeglich)));
    FTempozeile.addWidget(&LB_TempoWert);
    FTempozeile.addStretch(2);

    FFortschritt.setContentsMargins(0, 0, 0, 0);
    PB_Fortschritt.setRange(0, 0); // no search knows its steps beforehand
    PB_Fortschritt.setTextVisible(false);
    FFortschritt.addWidget(&PB_Fortschritt, 1);
    FFortschritt.addWidget(&LB_Fortschritt, 2);
    Fortschrittzeile.hide();

    FUnten.setContentsMargins(0, 0, 0, 0);
    Tabelle.setColumnCount(int(Tabellenkopf().size()));
    Tabelle.setRowCount(spalten);
    TW_Tabelle.setModel(&Tabelle);
    TW_Tabelle.verticalHeader()->hide();
    TW_Tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    TW_Tabelle.setSelectionMode(QAbstractItemView::NoSelection);
    TW_Tabelle.setFocusPolicy(Qt::NoFocus);
    TW_Tabelle.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TW_Tabelle.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TW_Tabelle.setContextMenuPolicy(Qt::NoContextMenu);
    FUnten.addWidget(&TW_Tabelle, 3);
    FUnten.addWidget(&Balken, 2);
    Beschriften();

    connect(&BB_Step, &QPushButton::clicked, this, [this] { Einzelschritt(); });
    connect(&BB_Dauerlauf, &QPushButton::clicked, this, [this] { Automatisch(); });
    // Only a move by the user gets past FStill. It stops the playing first, else the next frame
    // would go on from the place just chosen.
    connect(&TB_Schritt, &QSlider::valueChanged, this, [this](int wert) {
        if (FStill) return;
        FAbspieler.Anhalten();
        SchrittWaehlen(wert);
        SteuerungSetzen();
    });
    // The choice stays in FTempo, which the player asks through its third function; the pace of
    // the main window's run is not touched.
    connect(&TB_Tempo, &QSlider::valueChanged, this, [this](int stelle) {
        FTempo = Tempi[std::size_t(std::clamp(stelle, 0, int(Tempi.size()) - 1))];
        LB_TempoWert.setText(TempoText(FTempo));
    });
    connect(&FKopieren, &QShortcut::activated, this, [this] { Kopieren(); });
    // The computation sends no signal when it ends, so the window asks 20 times a second.
    FNachsehen.setInterval(50);
    connect(&FNachsehen, &QTimer::timeout, this, [this] { Nachsehen(); });

    // The three mazes share the width: the window takes most of the screen's, and as much
    // of its height as the rows under the pictures leave.
    const QRect frei =
        eltern.screen() ? eltern.screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // On a free area of 1920 × 1040 the width is 1728, cut to 1600, and the height the smaller of
    // 936 and 1600 / 3 + 360 = 893.
    const int breite = std::min(frei.width() * 9 / 10, 1600);
    const int hoehe = std::min(frei.height() * 9 / 10, breite / 3 + 360);
    resize(breite, hoehe);
    move(frei.left() + (frei.width() - breite) / 2, frei.top() + (frei.height() - hoehe) / 2);
    SteuerungSetzen();
}

TVergleichsfenster::~TVergleichsfenster()
{
    // The thread writes into histories of this window's: it stops before they go.
    FRechnung.reset();
}

bool TVergleichsfenster::Aktuell() const
{
    // FLaeufe.Runde() tells one set of runs from the next: another number than the one noted in
    // Neu means that the pictures are of forgotten runs.
    if (!FGenommen || FRunde != FLaeufe.Runde() || Rechnet()) return false;
    // One stopped search is enough to make the comparison out of date, so showing it again
    // computes what is missing. An empty list counts as current: without a maze there is nothing
    // to compute until the round changes.
    return std::all_of(FTeilnehmer.begin(), FTeilnehmer.end(),
                       [](const TTeilnehmer& t) { return t.Lauf.Verlauf != nullptr; });
}

void TVergleichsfenster::Neu()
{
    // The player and the old computation stop before the lists they work with are emptied.
    // Dropping FRechnung waits for its threads, which end at their next check for a stop.
    FAbspieler.Anhalten();
    FRechnung.reset();
    FNachsehen.stop();
    FGenommen = true;
    // Noted before the searches start; Nachsehen compares it again, so that results of an old
    // round don't get among the new runs.
    FRunde = FLaeufe.Runde();
    FTeilnehmer.clear();
    FOffen.clear();
    std::vector<const TSuchart*> offen;
    for (const TSuchart* art : Sucharten()) {
        const TGelaufen* gelaufen = FLaeufe.Von(*art);
        FTeilnehmer.push_back({art, gelaufen ? *gelaufen : TGelaufen{}});
        if (!gelaufen) {
            // FOffen and offen grow together: entry n of FOffen is the participant that the n-th
            // computed search belongs to. If only the second of three runs is known, FOffen is {0,
            // 2}, and result 1 goes to participant 2.
            FOffen.push_back(FTeilnehmer.size() - 1);
            offen.push_back(art);
        }
    }
    for (auto& spalte : Spalten) {
        // Without a view SchrittWaehlen passes the column over, until Fertigmachen gives it a new
        // one.
        spalte->Blick.reset();
        spalte->PB_Bild.Refresh();
        spalte->LB_Fertig.clear();
    }
    // A maze 61 wide gets at least 123 pixels; one 41 wide would need 83 and keeps the lower limit
    // of 96.
    const TWendelhag& vorlage = FVorlage();
    // Every cell at least two pixels: the pictures never get too small to show the maze.
    for (auto& spalte : Spalten)
        spalte->PB_Bild.setMinimumSize(std::max(96, 2 * vorlage.Breite + 1),
                                       std::max(96, 2 * vorlage.Hoehe + 1));
    if (vorlage.Breite == 0) {
        // Nothing to compare before there is a maze.
        FOffen.clear();
        // With no participants Fertigmachen takes away the views, empties the table and the chart,
        // and leaves the controls off.
        FTeilnehmer.clear();
        LB_Fortschritt.setText(tr("Noch kein Wendelhag: erst einen erzeugen oder öffnen."));
        PB_Fortschritt.hide();
        Fortschrittzeile.show();
        Fertigmachen();
        return;
    }
    Fortschrittzeile.hide();
    PB_Fortschritt.show();
    // Only a hidden window is fitted to the maze; one on the screen keeps the size the user gave
    // it.
    if (!isVisible()) HoeheAnpassen(vorlage);
    // Runs that are all known need no thread, and the race is ready at once.
    if (offen.empty()) {
        Fertigmachen();
        return;
    }
    FRechenuhr.start();
    // Must come before SteuerungSetzen, which switches the controls off because of it, and before
    // the timer, whose Nachsehen does nothing without it.
    FRechnung.emplace(vorlage, std::move(offen));
    SteuerungSetzen();
    FNachsehen.start();
}

void TVergleichsfenster::HoeheAnpassen(const TWendelhag& m)
{
    // The pictures as high as a maze of this shape needs at their width, within the screen.
    const QRect frei = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // At a width of 1600 with three columns, each gets 1560 / 3 = 520 pixels; a maze 61 wide and
    // 41 high then needs 520 * 41 / 61 = 349. The two lower limits of 1 keep the divisions from
    // dividing by zero.
    const int spalte = (width() - 40) / std::max<int>(1, int(Spalten.size()));
    const int bild = std::max(150, spalte * m.Hoehe / std::max<int>(1, m.Breite));
    const int rest = Spalten.front()->LB_Name.sizeHint().height() * 2 +
                     Steuerzeile.sizeHint().height() + Tempozeile.sizeHint().height() +
                     Untenzeile.sizeHint().height() + 80;
    const int hoehe = std::min(frei.height() - 40, bild + rest);
    resize(width(), hoehe);
    // Only the height changed, so the window is centred vertically and keeps its place from left
    // to right.
    move(x(), frei.top() + (frei.height() - hoehe) / 2);
}

void TVergleichsfenster::Nachsehen()
{
    // Called by the timer and, after a stop, by RechnungAnhalten. As long as searches run it only
    // updates the progress line, and that not before Geduld is over, so that short computations
    // show no bar at all.
    if (!FRechnung) return;
    if (!FRechnung->Fertig()) {
        if (FRechenuhr.elapsed() >= Geduld) {
            LB_Fortschritt.setText(tr("Die Suchen werden berechnet: %1 (Esc bricht ab)")
                                       .arg(Schritte(FRechnung->Schritte())));
            Fortschrittzeile.show();
        }
        return;
    }
    FNachsehen.stop();
    // The runs that ended are kept for the main window too, while the maze is the same.
    const std::vector<TGelaufen>& ergebnisse = FRechnung->Ergebnisse();
    // The results come in the order of the searches handed over, which FOffen turns back into
    // places in FTeilnehmer.
    for (std::size_t i = 0; i < FOffen.size(); ++i) {
        TTeilnehmer& t = FTeilnehmer[FOffen[i]];
        t.Lauf = ergebnisse[i];
        // A stopped search has no history. It stays a participant, shown as stopped, but isn't
        // kept as a run.
        if (t.Lauf.Verlauf && FRunde == FLaeufe.Runde()) FLaeufe.Ablegen(*t.Art, t.Lauf);
    }
    // Only now, as ergebnisse refers into it; the participants have their own copies. It must be
    // gone before Fertigmachen, else SteuerungSetzen would leave the controls off.
    FRechnung.reset();
    FOffen.clear();
    Fortschrittzeile.hide();
    Fertigmachen();
}

void TVergleichsfenster::RechnungAnhalten()
{
    if (!FRechnung) return;
    // Returns once the threads have ended, and Fertig is true from then on. Nachsehen therefore
    // goes straight to collecting: searches that were done keep their results, the others are
    // shown as stopped.
    FRechnung->Anhalten();
    Nachsehen();
}

void TVergleichsfenster::Fertigmachen()
{
    // The longest history sets the length of the race. With last frames 900 and 2501 the slider
    // goes to 2501, and the shorter search waits at its end from 900 on.
    FLetzter = 0;
    for (std::size_t i = 0; i < Spalten.size(); ++i) {
        TSpalte& spalte = *Spalten[i];
        if (i >= FTeilnehmer.size() || !FTeilnehmer[i].Lauf.Verlauf) {
            spalte.Blick.reset();
            continue;
        }
        const TVerlauf& verlauf = *FTeilnehmer[i].Lauf.Verlauf;
        spalte.Blick.emplace(verlauf);
        FLetzter = std::max(FLetzter, verlauf.Letztes());
    }
    // Before SchrittWaehlen: it marks the stopped searches under their pictures, and
    // SchrittWaehlen leaves those columns alone.
    TabelleFuellen();
    // A new range can move the slider's value and so send valueChanged, which would choose a step
    // in the middle of the rebuilding.
    FStill = true;
    TB_Schritt.setRange(0, int(std::min<std::int64_t>(FLetzter, std::numeric_limits<int>::max())));
    // A page is a tenth of the race: 250 frames of 2501, and at least 1 for a race of fewer than
    // ten.
    TB_Schritt.setPageStep(std::max(1, int(FLetzter / 10)));
    FStill = false;
    FSchritt = -1;
    SchrittWaehlen(0);
    SteuerungSetzen();
}

// Sets the texts that don't depend on the runs, at the start and after a change of language. Those
// that do come from TabelleFuellen and SchrittWaehlen.
void TVergleichsfenster::Beschriften()
{
    setWindowTitle(tr("Wendelhag – Vergleich"));
    const auto arten = Sucharten();
    for (std::size_t i = 0; i < Spalten.size() && i < arten.size(); ++i) {
        Spalten[i]->LB_Name.setText(Suchtext(arten[i]->Name));
        Spalten[i]->PB_Bild.setAccessibleName(Suchtext(arten[i]->Name));
    }
    BB_Step.setText(tr("Einzelschritt"));
    BB_Dauerlauf.setText(tr("&automatisch"));
    LB_Schritt.setText(tr("&Schritt:"));
    LB_Tempo.setText(tr("T&empo:"));
    LB_TempoWert.setText(TempoText(FTempo));
    Tabelle.setHorizontalHeaderLabels(Tabellenkopf());
    TW_Tabelle.setAccessibleName(tr("Vergleichstabelle"));
    Balken.setAccessibleName(tr("Schritte als Balken, logarithmisch"));
}

void TVergleichsfenster::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Beschriften();
        // The table, the chart and the lines under the pictures in the new language, at the
        // step shown; the race goes on where it was.
        if (!Rechnet() && !FTeilnehmer.empty()) {
            const std::int64_t schritt = FSchritt;
            // First the table, which also rewrites the mark of a stopped search; SchrittWaehlen
            // then does the lines of the columns that have a view.
            TabelleFuellen();
            SchrittWaehlen(schritt);
        }
        // Measures the reserved widths again, as the longest pace text differs from language to
        // language.
        ZoomSetzen(FProzent);
    }
    QWidget::changeEvent(event);
}

void TVergleichsfenster::TabelleFuellen()
{
    std::vector<TSchrittbalken::TBalken> balken;
    for (std::size_t i = 0; i < Spalten.size() && i < FTeilnehmer.size(); ++i) {
        const TTeilnehmer& t = FTeilnehmer[i];
        const QStringList zeile = Tabellenzeile(t);
        for (int k = 0; k < zeile.size(); ++k) {
            const QModelIndex zelle = Tabelle.index(int(i), k);
            Tabelle.setData(zelle, zeile[k]);
            // Names and words to the left, figures to the right, as a table of numbers has them.
            Tabelle.setData(zelle,
                            QVariant::fromValue(k < 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                                      : Qt::AlignRight | Qt::AlignVCenter),
                            Qt::TextAlignmentRole);
        }
        // The last value says whether the search ran to its end; without a history the chart
        // writes a word in place of a bar.
        balken.push_back(
            {Suchtext(t.Art->Name), t.Lauf.Ergebnis.Schritte, t.Lauf.Verlauf != nullptr});
        if (!t.Lauf.Verlauf) Spalten[i]->LB_Fertig.setText(tr("abgebrochen"));
    }
    // The rows stay when there are no participants, so the cells must be emptied or they would
    // show the maze before.
    if (FTeilnehmer.empty())
        for (int r = 0; r < Tabelle.rowCount(); ++r)
            for (int k = 0; k < Tabelle.columnCount(); ++k)
                Tabelle.setData(Tabelle.index(r, k), QVariant());
    // After the filling, since the column widths are taken from the contents.
    TabelleEinpassen();
    Balken.Setzen(std::move(balken));
}

void TVergleichsfenster::TabelleEinpassen()
{
    // The sums below read the widths and heights that these two calls set.
    TW_Tabelle.resizeColumnsToContents();
    TW_Tabelle.resizeRowsToContents();
    // The whole table is seen at once, the chart beside it where the screen is wide enough,
    // else under it; a table wider than the screen allows scrolls.
    int breite = 2 * TW_Tabelle.frameWidth() + 2;
    for (int k = 0; k < Tabelle.columnCount(); ++k)
        breite += TW_Tabelle.columnWidth(k);
    const QRect frei = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // On a screen 1280 wide with margins of 10 this is 1152 - 20 = 1132. A table of 700 and a
    // chart of 400 need 1112 with the gap and stand side by side; with a chart of 430 it would be
    // 1142, and the chart goes under the table.
    const int platz = frei.width() * 9 / 10 - 2 * FRaster.contentsMargins().left();
    const bool nebeneinander = breite + Balken.minimumSizeHint().width() + 12 <= platz;
    FUnten.setDirection(nebeneinander ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const bool zuBreit = breite > platz;
    TW_Tabelle.setMinimumWidth(std::min(breite, platz));
    TW_Tabelle.setHorizontalScrollBarPolicy(zuBreit ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    int hoehe =
        TW_Tabelle.horizontalHeader()->sizeHint().height() + 2 * TW_Tabelle.frameWidth() + 2;
    for (int r = 0; r < Tabelle.rowCount(); ++r)
        hoehe += TW_Tabelle.rowHeight(r);
    // The scroll bar lies inside the fixed height. Without this it would cover the last row, which
    // can't be scrolled to, as the vertical bar is off.
    if (zuBreit) hoehe += TW_Tabelle.horizontalScrollBar()->sizeHint().height();
    TW_Tabelle.setFixedHeight(hoehe);
}

void TVergleichsfenster::SchemaSetzen(const TFarbschema& schema)
{
    for (auto& spalte : Spalten)
        spalte->PB_Bild.SchemaSetzen(schema);
}

void TVergleichsfenster::ZoomSetzen(int prozent)
{
    FProzent = prozent;
    // As the main window's controls grow: a projector's class reads the names, the figures
    // and the chart from afar.
    QFont f = FSchrift;
    // A font has its size either in pixels or in points; pixelSize() is -1 for one set in points.
    // 13 pixels at 150 percent become 19, as the division drops the rest, and the size never falls
    // below 1.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, f.pixelSize() * prozent / 100));
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * prozent / 100.0);
    setFont(f);
    TW_Tabelle.horizontalHeader()->setFont(f);
    for (auto& spalte : Spalten) {
        // Made from the scaled font, so that the names grow with the rest and stay bold.
        QFont fett = f;
        fett.setBold(true);
        spalte->LB_Name.setFont(fett);
    }
    LB_Stand.setMinimumWidth(QFontMetrics(f).horizontalAdvance(Standtext(10'000'000, 10'000'000)));
    LB_TempoWert.setMinimumWidth(
        QFontMetrics(f).horizontalAdvance(TempoText(SoSchnellWieMoeglich)));
    // The larger text changes the columns and rows, and with them whether the chart still fits
    // beside the table.
    TabelleEinpassen();
    // The chart's smallest size is counted in lines of its font, so the layout has to ask for it
    // again.
    Balken.updateGeometry();
}

// Shows frame `schritt` of each history and brings the slider and the labels along. It doesn't
// stop the player, as the player itself moves through here; whoever wants it stopped does so
// first.
void TVergleichsfenster::SchrittWaehlen(std::int64_t schritt)
{
    // Lets callers pass FSchritt + 1 without a check: past the end, the last frame is shown again.
    schritt = std::clamp<std::int64_t>(schritt, 0, FLetzter);
    FSchritt = schritt;
    for (std::size_t i = 0; i < Spalten.size() && i < FTeilnehmer.size(); ++i) {
        TSpalte& spalte = *Spalten[i];
        if (!spalte.Blick) continue;
        const TVerlauf& verlauf = *FTeilnehmer[i].Lauf.Verlauf;
        // A search shorter than the chosen step stays on its end frame while the others go on.
        spalte.Blick->Gehe(std::min(schritt, verlauf.Letztes()));
        Zeichnen(spalte.Blick->Gross(), spalte.PB_Bild);
        // The end frame adds no step: a search has ended once its end frame is shown.
        spalte.LB_Fertig.setText(schritt >= verlauf.Letztes()
                                     ? FertigText(FTeilnehmer[i].Lauf.Ergebnis.Schritte)
                                     : QString());
    }
    // Otherwise the slider's handler would take this for the user's hand and stop the player at
    // its first step.
    FStill = true;
    TB_Schritt.setValue(int(std::min<std::int64_t>(schritt, std::numeric_limits<int>::max())));
    FStill = false;
    // Counted from the results, not from FLetzter, which includes the end frame.
    std::int64_t schritte = 0;
    for (const TTeilnehmer& t : FTeilnehmer)
        schritte = std::max(schritte, t.Lauf.Ergebnis.Schritte);
    LB_Stand.setText(Standtext(schritt, schritte));
}

void TVergleichsfenster::SteuerungSetzen()
{
    // A race whose last frame is 0 has nothing to step through or play.
    const bool spielbar = !Rechnet() && FLetzter > 0;
    BB_Step.setEnabled(spielbar);
    // Only the automatic button goes off during the playing; the single step stays on, because it
    // is what pauses.
    BB_Dauerlauf.setEnabled(spielbar && !FAbspieler.Laeuft());
    TB_Schritt.setEnabled(spielbar);
}

void TVergleichsfenster::Einzelschritt()
{
    // A press during the playing pauses it; after that each press is one step.
    if (FAbspieler.Laeuft()) {
        FAbspieler.Anhalten();
    } else {
        SchrittWaehlen(FSchritt + 1);
    }
    SteuerungSetzen();
}

void TVergleichsfenster::Automatisch()
{
    // At the end, the race starts again from the beginning.
    if (FSchritt >= FLetzter) SchrittWaehlen(0);
    // After the jump back: started at the last frame, the player would be told after one step that
    // nothing is left.
    FAbspieler.Starten();
    SteuerungSetzen();
}

void TVergleichsfenster::Kopieren()
{
    // Without participants the clipboard keeps what it had.
    if (FTeilnehmer.empty()) return;
    QApplication::clipboard()->setText(Tabellentext(FTeilnehmer));
}

// Writes the comparison to `pfad` and gives back an empty text, or the sentence that says why it
// failed.
QString TVergleichsfenster::Speichern(const QString& pfad)
{
    // The ending alone chooses the format, in capitals or not: "Klasse.PNG" becomes a PNG picture.
    const QString endung = QFileInfo(pfad).suffix().toLower();
    // The whole window as it shows the comparison: the pictures, the table and the chart.
    const QPixmap bild = grab();
    // The file is put together in memory, and Sichern gets it whole. An unknown ending returns
    // before anything is written to the path.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (endung == QLatin1String("pdf")) {
        QPdfWriter pdf(&puffer);
        pdf.setTitle(windowTitle());
        pdf.setCreator(QStringLiteral("Wendelhag"));
        pdf.setPageOrientation(bild.width() >= bild.height() ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
        pdf.setResolution(150);
        QPainter maler(&pdf);
        const QRect seite = maler.viewport();
        // As large as the page allows without distortion: a picture of 1600 × 900 on a page of
        // 1200 × 1000 becomes 1200 × 675, at the top left.
        const QSize groesse = bild.size().scaled(seite.size(), Qt::KeepAspectRatio);
        maler.drawPixmap(QRect(seite.topLeft(), groesse), bild);
        // The end of the PDF is written only here, so it has to come before the buffer is closed.
        maler.end();
    } else if (endung == QLatin1String("png")) {
        bild.save(&puffer, "PNG");
    } else {
        return tr("Der Vergleich lässt sich nur als PNG oder PDF speichern.");
    }
    puffer.close();
    return Sichern(pfad, daten);
}

void TVergleichsfenster::SpeichernFragen()
{
    // Half the stored size: a maze stored as 41 × 31 suggests vergleich-20x15.png.
    const QString vorschlag =
        tr("vergleich-%1x%2.png").arg(FVorlage().Breite / 2).arg(FVorlage().Hoehe / 2);
    QString pfad;
    // A set FDateiwahl takes the dialog's place; as with a cancelled dialog, an empty path means
    // that nothing is saved.
    if (FDateiwahl) {
        pfad = FDateiwahl(vorschlag);
    } else {
        QFileDialog dialog(this, tr("Vergleich speichern"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({tr("PNG-Bild (*.png)"), tr("PDF-Dokument (*.pdf)")});
        dialog.setDefaultSuffix(QStringLiteral("png"));
        dialog.setDirectory(FOrdner ? FOrdner() : Bilderordner());
        dialog.selectFile(vorschlag);
        // A name typed without an ending gets that of the chosen filter. The filter is known by
        // the "pdf" in its pattern, so a translation has to keep it in small letters.
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            dialog.setDefaultSuffix(filter.contains(QLatin1String("pdf")) ? QStringLiteral("pdf")
                                                                          : QStringLiteral("png"));
        });
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            pfad = dialog.selectedFiles().first();
    }
    if (pfad.isEmpty()) return;
    const QString fehler = Speichern(pfad);
    if (!fehler.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Wendelhag"), fehler);
    else if (FGespeichert)
        FGespeichert(pfad);
}

void TVergleichsfenster::closeEvent(QCloseEvent* event)
{
    // A computation is of no use to a closed window: it stops at once.
    FAbspieler.Anhalten();
    if (FRechnung) {
        FRechnung.reset();
        FNachsehen.stop();
        // Makes Aktuell false, so the next showing computes what was broken off. A finished race
        // skips this and is there again as it was.
        FGenommen = false;
    }
    QWidget::closeEvent(event);
}

void TVergleichsfenster::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menue(this);
    QAction* kopieren = menue.addAction(tr("Tabelle kopieren"));
    kopieren->setShortcut(QKeySequence::Copy);
    kopieren->setEnabled(!FTeilnehmer.empty());
    QAction* speichern = menue.addAction(tr("Vergleich speichern …"));
    // During a computation the pictures are still empty, so there is nothing to save yet.
    speichern->setEnabled(!FTeilnehmer.empty() && !Rechnet());
    // Null when the menu is closed without a choice; neither comparison below holds then.
    QAction* gewaehlt = menue.exec(event->globalPos());
    if (gewaehlt == kopieren)
        Kopieren();
    else if (gewaehlt == speichern)
        SpeichernFragen();
}

void TVergleichsfenster::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            // Escape stops a computation; else it closes the window, as the help's does.
            if (Rechnet())
                RechnungAnhalten();
            else
                close();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return steps the race wherever the focus is, except on the automatic button. With
            // the step button off, the key goes on to QWidget.
            if (BB_Step.isEnabled() && !BB_Dauerlauf.hasFocus()) {
                BB_Step.click();
                return;
            }
            break;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}
