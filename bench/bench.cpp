// Benchmarks of generation, drawing and whole searches; each figure is printed again at the
// end as a ratio against its baseline from the same run, since the machines are shared.
#include "Erzeugen.h"
#include "Hauptweg.h"
#include "Kreise.h"
#include "Pacing.h"
#include "Rueckblick.h"
#include "Suche.h"
#include "TF_Wendelhag.h"
#include "TRechnung.h"
#include "TTempo.h"
#include "TVergleichsfenster.h"
#include "Verlauf.h"
#include "Zeichnen.h"
#include "Zufall.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::uint64_t uhrwert = 0;
std::uint64_t festeUhr()
{
    return ++uhrwert;
}

TWendelhag Labyrinth(int w, int h, bool kreise, std::uint64_t saat)
{
    uhrwert = saat;
    TWendelhag m;
    Erzeugen(m, 2 * w + 1, 2 * h + 1);
    if (kreise) KreiseEinbauen(m, w, h);
    return m;
}

QFont Schrift(bool gross)
{
    return gross ? Labyrinthschrift() : Fensterschrift();
}

QSize Box(bool gross)
{
    return gross ? QSize(377, 337) : QSize(241, 249);
}

// --- generation ---

void Erzeugen_(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TWendelhag m;
    for (auto _ : state) {
        uhrwert = state.iterations();
        benchmark::DoNotOptimize(Erzeugen(m, 2 * w + 1, 2 * h + 1));
    }
}
BENCHMARK(Erzeugen_)
    ->Name("Erzeugen")
    ->Args({5, 5})
    ->Args({10, 10})
    ->Args({50, 50})
    ->Args({4, 8})
    ->Unit(benchmark::kMillisecond);

/// One main-path attempt as generation made it at first: clear the whole used area, then walk
/// the record itself, drawing through the source's own function. The baseline of the
/// attempts' speed.
bool VersuchGanzLeeren(TWendelhag& m)
{
    constexpr std::int32_t dx[5] = {0, 2, 0, -2, 0}, dy[5] = {0, 0, -2, 0, 2};
    auto& f = m.Feld;
    Leeren(m);
    std::int32_t y = 2 * (m.Hoehe / 4), x = 2, d = 1, laenge = 0;
    f[0][y] = Wand;
    f[1][y] = Start;
    f[2][y] = Weg;
    m.StartX = 1;
    m.StartY = static_cast<std::uint8_t>(y);
    while (x > 1 && x < m.Breite && y > 1 && y < m.Hoehe) {
        if (f[x + 2][y] != Wand && f[x - 2][y] != Wand && f[x][y - 2] != Wand &&
            f[x][y + 2] != Wand)
            return false;
        do {
            const std::int32_t r = Random(6) + 1;
            if (r <= 4) d = r;
        } while (f[x + dx[d]][y + dy[d]] != Wand);
        f[x + dx[d] / 2][y + dy[d] / 2] = Weg;
        f[x + dx[d]][y + dy[d]] = Weg;
        x += dx[d];
        y += dy[d];
        laenge += 2;
    }
    f[x - dx[d] / 2][y - dy[d] / 2] = Ziel;
    m.ZielX = static_cast<std::uint8_t>(x - dx[d] / 2);
    m.ZielY = static_cast<std::uint8_t>(y - dy[d] / 2);
    f[x][y] = Wand;
    return laenge >= 3 * m.Breite && laenge >= 3 * m.Hoehe;
}

void VersuchAlt(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TWendelhag m;
    m.Breite = 2 * w + 1;
    m.Hoehe = 2 * h + 1;
    RandSeed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(VersuchGanzLeeren(m));
}
// Both attempt figures are taken in processor time: on shared cores the real time of either
// depends on what else runs at that moment, and the ratio is to compare the work.
BENCHMARK(VersuchAlt)
    ->Name("Versuch-ganz-leeren")
    ->Args({15, 4})
    ->Args({10, 50})
    ->Args({5, 5})
    ->Args({4, 8});

void Versuch(benchmark::State& state)
{
    // Main-path attempts as generation makes them, in batches as between two looks at the
    // clock; a path that stands starts the next batch on a new maze.
    const int w = int(state.range(0)), h = int(state.range(1));
    TWendelhag m;
    RandSeed(1);
    THauptweg hauptweg(2 * w + 1, 2 * h + 1);
    std::int64_t versuche = 0;
    for (auto _ : state) {
        const std::int64_t vorher = hauptweg.Versuche();
        const bool steht = hauptweg.Versuchen(m, 1024);
        versuche += hauptweg.Versuche() - vorher;
        if (steht) hauptweg = THauptweg(2 * w + 1, 2 * h + 1);
    }
    state.SetItemsProcessed(versuche);
}
BENCHMARK(Versuch)->Name("Versuch")->Args({15, 4})->Args({10, 50})->Args({5, 5})->Args({4, 8});

/// Of 40 tries, each from a clock reading of its own, how many build a maze of w × h rooms
/// within generation's bound.
int GebautVon40(int w, int h)
{
    int gebaut = 0;
    for (int i = 0; i < 40; ++i) {
        uhrwert = 7919u * std::uint64_t(i + 1);
        TWendelhag m;
        gebaut += Erzeugen(m, 2 * w + 1, 2 * h + 1);
    }
    return gebaut;
}

void Kreise(benchmark::State& state)
{
    const int w = int(state.range(0));
    const TWendelhag vorlage = Labyrinth(w, w, false, 5);
    RandSeed(2);
    for (auto _ : state) {
        TWendelhag m = vorlage;
        KreiseEinbauen(m, w, w);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(Kreise)->Name("KreiseEinbauen")->Arg(5)->Arg(50);

// --- drawing ---

void Fuellung(benchmark::State& state)
{
    TLeinwand l = NeueLeinwand(Box(state.range(0)), Schrift(state.range(0)), Qt::gray);
    for (auto _ : state) {
        l.Bild.fill(Qt::gray);
        benchmark::DoNotOptimize(l.Bild.constBits());
    }
}
BENCHMARK(Fuellung)->Name("fill")->Arg(1)->Arg(0);

void FuellungGross(benchmark::State& state)
{
    // The baseline of a redraw after resizing: a fill of the grown image.
    TLeinwand l = NeueLeinwand(QSize(1500, 900), Labyrinthschrift(), Qt::gray);
    for (auto _ : state) {
        l.Bild.fill(Qt::gray);
        benchmark::DoNotOptimize(l.Bild.constBits());
    }
}
BENCHMARK(FuellungGross)->Name("fill-1500x900");

void NeueGroesse(benchmark::State& state)
{
    // The large box grows to 1,500 × 900 pixels and draws its 101 × 101 maze again: a new
    // image, wiped, and a whole frame at the new cell size.
    const TWendelhag m = Labyrinth(50, 50, true, 9);
    TLeinwand l = NeueLeinwand(Box(true), Labyrinthschrift(), Qt::gray);
    Zeichnen(m, l);
    GroesseSetzen(l, QSize(1500, 900)); // fits the letters for the new size once
    for (auto _ : state) {
        GroesseSetzen(l, QSize(1500, 900));
        benchmark::DoNotOptimize(l.Bild.constBits());
    }
}
BENCHMARK(NeueGroesse)->Name("Groesse-1500x900");

void Vollbild(benchmark::State& state)
{
    const bool gross = state.range(1);
    const int w = int(state.range(0));
    const TWendelhag m = Labyrinth(w, w, true, 9);
    TLeinwand l = NeueLeinwand(Box(gross), Schrift(gross), Qt::gray);
    Zeichnen(m, l);
    for (auto _ : state) {
        l.Gueltig = false; // as after a refresh, without the refresh's own fill
        benchmark::DoNotOptimize(Zeichnen(m, l));
    }
}
BENCHMARK(Vollbild)
    ->Name("Zeichnen-voll")
    ->Args({5, 1})
    ->Args({50, 1})
    ->Args({5, 0})
    ->Args({50, 0});

void EineZelle(benchmark::State& state)
{
    const bool gross = state.range(1);
    const int w = int(state.range(0));
    TWendelhag m = Labyrinth(w, w, true, 9);
    TLeinwand l = NeueLeinwand(Box(gross), Schrift(gross), Qt::gray);
    Zeichnen(m, l);
    const int x = m.StartX + 1, y = m.StartY;
    for (auto _ : state) {
        m.Feld[x][y] = m.Feld[x][y] == Weg ? Frei : Weg;
        benchmark::DoNotOptimize(Zeichnen(m, l));
    }
}
BENCHMARK(EineZelle)
    ->Name("Zeichnen-eine-Zelle")
    ->Args({5, 1})
    ->Args({50, 1})
    ->Args({5, 0})
    ->Args({50, 0});

// --- whole searches in automatic run ---

void Pumpe(benchmark::State& state)
{
    for (auto _ : state)
        QCoreApplication::processEvents();
}
BENCHMARK(Pumpe)->Name("Pumpe");

const TWendelhag& Tiefe()
{
    static const TWendelhag m = Labyrinth(50, 50, false, 77);
    return m;
}
const TWendelhag& Kurz()
{
    static const TWendelhag m = Labyrinth(30, 30, true, 3);
    return m;
}

/// The searches measured, by their number in a benchmark's name: 0 and 1 came first, so
/// that every figure keeps its name.
enum class TSuche : int { Tiefe = 0, Kuerzeste = 1, Breite = 2 };

/// The steps a search takes on m, counted with drawing and waiting replaced by nothing.
std::int64_t Schritte(const TWendelhag& m, TSuche suche)
{
    TWendelhag a = m, k = m;
    std::int64_t n = 0;
    auto zaehle = [&](TSchritt, std::int32_t, std::int32_t) { ++n; };
    auto nichts = [] {};
    switch (suche) {
    case TSuche::Kuerzeste: {
        std::int32_t beste = m.Breite * m.Hoehe;
        KuerzesterWegMit(k.Feld, beste, m.StartX, m.StartY, a.Feld, 1, zaehle, nichts);
        break;
    }
    case TSuche::Tiefe: {
        bool gefunden = false;
        SuchenMit(a.Feld, m.StartX, m.StartY, gefunden, zaehle);
        break;
    }
    case TSuche::Breite:
        BreitensucheMit(a.Feld, m.StartX, m.StartY, zaehle);
        break;
    }
    return n;
}

/// A search's rule at machine speed, with its memory kept up to date for a class to see
/// (range(1) 1) or without (0): what keeping it at every step costs.
void RegelGedaechtnis(benchmark::State& state)
{
    const auto suche = TSuche(state.range(0));
    const TWendelhag& m = suche == TSuche::Kuerzeste ? Kurz() : Tiefe();
    TGedaechtnis g;
    TOhneGedaechtnis ohne;
    std::int64_t n = 0;
    auto zaehle = [&](TSchritt, std::int32_t, std::int32_t) { ++n; };
    auto nichts = [] {};
    auto laufen = [&](auto& merken) {
        TWendelhag a = m, k = m;
        switch (suche) {
        case TSuche::Kuerzeste: {
            std::int32_t beste = m.Breite * m.Hoehe;
            KuerzesterWegMit(k.Feld, beste, m.StartX, m.StartY, a.Feld, 1, zaehle, nichts, merken);
            break;
        }
        case TSuche::Tiefe: {
            bool gefunden = false;
            SuchenMit(a.Feld, m.StartX, m.StartY, gefunden, zaehle, merken);
            break;
        }
        case TSuche::Breite:
            BreitensucheMit(a.Feld, m.StartX, m.StartY, zaehle, merken);
            break;
        }
    };
    for (auto _ : state) {
        if (state.range(1))
            laufen(g);
        else
            laufen(ohne);
        g.Stapel.clear();
    }
    benchmark::DoNotOptimize(n);
}
BENCHMARK(RegelGedaechtnis)
    ->Name("Regel-Gedaechtnis")
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

/// Processor time of this thread in nanoseconds. A search at full speed never sleeps, so
/// this is its cost, without the time other processes of a shared machine take.
double Rechenzeit()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

/// Lets the window's timers and paint requests run out, as between two searches.
void Ausruhen(int ms)
{
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

const TWendelhag& Lang();

/// The maze a search is measured on in automatic run and alone: the breadth-first search
/// on the long shortest-path search's maze, 50 × 50 with loops, the maze of a comparison.
const TWendelhag& Suchlabyrinth(TSuche suche)
{
    switch (suche) {
    case TSuche::Tiefe:
        return Tiefe();
    case TSuche::Kuerzeste:
        return Kurz();
    case TSuche::Breite:
        break;
    }
    return Lang();
}

/// The window's start button of a search.
QPushButton& Knopf(TF_Wendelhag& w, TSuche suche)
{
    switch (suche) {
    case TSuche::Tiefe:
        return w.BB_start;
    case TSuche::Kuerzeste:
        return w.BB_StartKreise;
    case TSuche::Breite:
        break;
    }
    return w.BB_Breitensuche;
}

void SucheImFensterLauf(benchmark::State& state, bool ablauf)
{
    // The real window, the real wait and the real drawing, in automatic run at full speed.
    // After each search, as many bare passes of the pump as it took steps, with the same
    // window: measured side by side, both meet the same load of the shared machine. With
    // `ablauf` the panel of the rule and the memory is shown beside the maze.
    const auto suche = TSuche(state.range(0));
    const TWendelhag& m = Suchlabyrinth(suche);
    const std::int64_t schritte = Schritte(m, suche);
    TF_Wendelhag w;
    w.show();
    w.Ablauf.AktionAblauf.setChecked(ablauf);
    TempoSetzen(SoSchnellWieMoeglich);
    double zeit = 0, pumpe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.Vorlegen(m, suche != TSuche::Tiefe);
        DauerlaufAn();
        Ausruhen(40);
        state.ResumeTiming();
        const double vorher = Rechenzeit();
        Knopf(w, suche).click();
        zeit += Rechenzeit() - vorher;
        state.PauseTiming();
        w.BB_Reset.click();
        Ausruhen(40);
        const double leer = Rechenzeit();
        for (std::int64_t i = 0; i < schritte; ++i)
            QCoreApplication::processEvents();
        pumpe += Rechenzeit() - leer;
        state.ResumeTiming();
    }
    TempoSetzen(StartTempo);
    state.counters["steps"] = double(schritte);
    state.counters["passes"] = zeit / pumpe; // a step's cost in bare passes of the pump
    state.SetItemsProcessed(state.iterations() * schritte);
}
void SucheImFenster(benchmark::State& state)
{
    SucheImFensterLauf(state, false);
}
void SucheImFensterAblauf(benchmark::State& state)
{
    SucheImFensterLauf(state, true);
}
BENCHMARK(SucheImFensterAblauf)
    ->Name("Suche-Fenster-Ablauf")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(SucheImFensterAblauf)
    ->Name("Suche-Fenster-Ablauf")
    ->Arg(int(TSuche::Breite))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
BENCHMARK(SucheImFenster)
    ->Name("Suche-Fenster")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
// The breadth-first search ends after at most one step a cell: more searches, so that as
// many steps are measured as in the depth-first search's six at least.
BENCHMARK(SucheImFenster)
    ->Name("Suche-Fenster")
    ->Arg(int(TSuche::Breite))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);

void SucheOhneAlles(benchmark::State& state)
{
    // The limit: the same search with drawing and waiting replaced by nothing.
    const auto suche = TSuche(state.range(0));
    const TWendelhag& m = Suchlabyrinth(suche);
    std::int64_t schritte = 0;
    for (auto _ : state)
        schritte = Schritte(m, suche);
    state.SetItemsProcessed(state.iterations() * schritte);
}
BENCHMARK(SucheOhneAlles)
    ->Name("Suche-leer")
    ->Arg(0)
    ->Arg(1)
    ->Arg(int(TSuche::Breite))
    ->Unit(benchmark::kMillisecond);

/// When each pass of the pump began, for the longest stretch without one.
std::vector<double> pumpZeiten;

double Sekunden();

/// When each pass of the pump during a search began and ended, in seconds.
std::vector<std::pair<double, double>> passZeiten;

void ZerlegtePumpe(bool blockieren, TZeit)
{
    const double beginn = Sekunden();
    QCoreApplication::processEvents(blockieren ? QEventLoop::WaitForMoreEvents
                                               : QEventLoop::AllEvents);
    passZeiten.push_back({beginn, Sekunden()});
}

void SucheZerlegt(benchmark::State& state)
{
    // The automatic step of a short search taken apart, in real time: its start until the
    // first pass of the pump, that first pass (the window's first paint of the search), the
    // passes after it, the work between two passes and its end after the last pass, each in
    // bare passes of the pump with the same window, measured beside it. The clock is read
    // twice a pass: each pass and each stretch between two carries about one reading.
    const auto suche = TSuche(state.range(0));
    const TWendelhag& m = Suchlabyrinth(suche);
    TF_Wendelhag w;
    w.show();
    TempoSetzen(SoSchnellWieMoeglich);
    PumpeSetzen(ZerlegtePumpe);
    double anfang = 0, erster = 0, weitere = 0, dazwischen = 0, ende = 0, leer = 0;
    std::int64_t paesse = 0;
    for (auto _ : state) {
        w.Vorlegen(m, suche != TSuche::Tiefe);
        DauerlaufAn();
        Ausruhen(40);
        passZeiten.clear();
        const double vorher = Sekunden();
        Knopf(w, suche).click();
        const double nachher = Sekunden();
        anfang += passZeiten.front().first - vorher;
        erster += passZeiten.front().second - passZeiten.front().first;
        for (std::size_t i = 1; i < passZeiten.size(); ++i) {
            weitere += passZeiten[i].second - passZeiten[i].first;
            dazwischen += passZeiten[i].first - passZeiten[i - 1].second;
        }
        ende += nachher - passZeiten.back().second;
        paesse += std::int64_t(passZeiten.size());
        w.BB_Reset.click();
        Ausruhen(40);
        const double l = Sekunden();
        for (std::size_t i = 0; i < passZeiten.size(); ++i)
            QCoreApplication::processEvents();
        leer += Sekunden() - l;
    }
    PumpeSetzen(nullptr);
    TempoSetzen(StartTempo);
    const double pass = leer / double(paesse); // a bare pass
    const double n = double(paesse);           // steps, one pass each
    state.counters["start"] = anfang / pass / n;
    state.counters["first"] = erster / pass / n;
    state.counters["pass"] = weitere / pass / (n - double(state.iterations()));
    state.counters["between"] = dazwischen / pass / (n - double(state.iterations()));
    state.counters["end"] = ende / pass / n;
}
BENCHMARK(SucheZerlegt)->Name("Suche-zerlegt")->Arg(0)->Arg(int(TSuche::Breite))->Iterations(60);

void ZeitPumpe(bool blockieren, TZeit)
{
    pumpZeiten.push_back(Sekunden());
    QCoreApplication::processEvents(blockieren ? QEventLoop::WaitForMoreEvents
                                               : QEventLoop::AllEvents);
}

/// A 50 × 50 maze with loops whose depth-first search takes 8,783,246 steps before it finds
/// a way: long enough that what a search costs at its start and end does not count.
const TWendelhag& TiefeLang()
{
    static const TWendelhag m = Labyrinth(50, 50, true, 5);
    return m;
}

/// The search of the "sofort" figures by their number, and the maze it searches: 0
/// depth-first with loops, 1 shortest path, 2 depth-first without loops, 3 breadth-first.
TSuche SofortSuche(int lauf)
{
    return lauf == 1 ? TSuche::Kuerzeste : lauf == 3 ? TSuche::Breite : TSuche::Tiefe;
}
const TWendelhag& SofortLabyrinth(int lauf)
{
    return lauf == 0 ? TiefeLang() : lauf == 2 ? Tiefe() : Lang();
}

void SucheSofort(benchmark::State& state)
{
    // The real window's search at "sofort", its history recorded: a step's processor time,
    // and the longest stretch in which the window handled no message, which is how late a
    // pause can come. 0: depth-first on a maze with loops, 1: shortest path, 2: depth-first
    // on the maze without loops, a search short enough that its start and end weigh, 3:
    // breadth-first on the shortest path's maze, at most one step a cell, so short as well.
    const int lauf = int(state.range(0));
    const TSuche suche = SofortSuche(lauf);
    const TWendelhag& m = SofortLabyrinth(lauf);
    TF_Wendelhag w;
    w.show();
    TempoSetzen(Sofort);
    PumpeSetzen(ZeitPumpe);
    double zeit = 0, luecke = 0;
    std::int64_t schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.Vorlegen(m, lauf != 2);
        DauerlaufAn();
        Ausruhen(40);
        pumpZeiten.clear();
        state.ResumeTiming();
        const double vorher = Rechenzeit();
        pumpZeiten.push_back(Sekunden());
        Knopf(w, suche).click();
        pumpZeiten.push_back(Sekunden());
        zeit += Rechenzeit() - vorher;
        state.PauseTiming();
        schritte = w.Suchlauf.Verlauf().Letztes() - 1; // the finished picture is no step
        for (std::size_t i = 1; i < pumpZeiten.size(); ++i)
            luecke = std::max(luecke, pumpZeiten[i] - pumpZeiten[i - 1]);
        w.BB_Reset.click();
        state.ResumeTiming();
    }
    PumpeSetzen(nullptr);
    TempoSetzen(StartTempo);
    state.counters["steps"] = double(schritte);
    state.counters["ns"] = zeit / double(state.iterations() * schritte);
    state.counters["gap"] = luecke / (double(Bild) / 1e9); // in frames
    state.SetItemsProcessed(state.iterations() * schritte);
}
void SucheSofortAblauf(benchmark::State& state)
{
    // "sofort" with the panel of the rule and the memory shown against hidden: the two runs
    // take turns in every iteration, so that both meet the same load of the shared machine.
    // The searches as in Suche-sofort.
    const int lauf = int(state.range(0));
    const TSuche suche = SofortSuche(lauf);
    const TWendelhag& m = SofortLabyrinth(lauf);
    TF_Wendelhag w;
    w.show();
    TempoSetzen(Sofort);
    std::array<double, 2> zeit{};
    for (auto _ : state)
        for (const bool ablauf : {false, true}) {
            state.PauseTiming();
            w.Ablauf.AktionAblauf.setChecked(ablauf);
            w.Vorlegen(m, lauf != 2);
            DauerlaufAn();
            Ausruhen(40);
            state.ResumeTiming();
            const double vorher = Rechenzeit();
            Knopf(w, suche).click();
            zeit[ablauf] += Rechenzeit() - vorher;
            state.PauseTiming();
            w.BB_Reset.click();
            state.ResumeTiming();
        }
    TempoSetzen(StartTempo);
    state.counters["ratio"] = zeit[1] / zeit[0]; // shown against hidden
}
BENCHMARK(SucheSofortAblauf)
    ->Name("Suche-sofort-Ablauf")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SucheSofortAblauf)
    ->Name("Suche-sofort-Ablauf")
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(SucheSofort)
    ->Name("Suche-sofort")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SucheSofort)->Name("Suche-sofort")->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(30);

// --- the history of a search ---

/// A 50 × 50 maze with loops whose shortest-path search takes 13,734,520 steps, 22 of them
/// better ways: a long search of the kind a class would rather look back through.
const TWendelhag& Lang()
{
    static const TWendelhag m = Labyrinth(50, 50, true, 42);
    return m;
}

/// Runs a search on m, window-free, telling v every frame when `Aufnehmen` through the
/// window's own recording, the end frame included (the start commands' last picture); gives
/// the steps. Without `Aufnehmen` it only counts them: the same search without a history.
template <bool Aufnehmen> std::int64_t Mitschreiben(const TWendelhag& m, TSuche suche, TVerlauf& v)
{
    TWendelhag a = m, k = m;
    std::int64_t schritte = 0;
    TAufzeichnung aufzeichnung(v);
    if constexpr (Aufnehmen) aufzeichnung.Beginnen(m);
    std::int32_t beste = m.Breite * m.Hoehe;
    auto zeigen = [&](TSchritt art, std::int32_t x, std::int32_t y) {
        ++schritte;
        if constexpr (Aufnehmen) aufzeichnung.Schritt(art, x, y, a, k, beste);
    };
    auto abgeschnitten = [&] {
        if constexpr (Aufnehmen) aufzeichnung.Abgeschnitten();
    };
    // The breadth-first search's way goes to the small picture as its row copies it, with
    // or without a history: only the recording differs between the two runs.
    auto welle = [&](TSchritt art, std::int32_t x, std::int32_t y) {
        if (art == TSchritt::Bester) {
            k = NurWeg(a);
            k.Feld[m.StartX][m.StartY] = Weg;
            beste = WegZellen(k) + 1;
        }
        zeigen(art, x, y);
    };
    switch (suche) {
    case TSuche::Kuerzeste:
        KuerzesterWegMit(k.Feld, beste, m.StartX, m.StartY, a.Feld, 1, zeigen, abgeschnitten);
        break;
    case TSuche::Tiefe: {
        bool gefunden = false;
        SuchenMit(a.Feld, m.StartX, m.StartY, gefunden, zeigen);
        break;
    }
    case TSuche::Breite:
        BreitensucheMit(a.Feld, m.StartX, m.StartY, welle);
        break;
    }
    // Every maze of the bench has a way to its goal.
    if constexpr (Aufnehmen) aufzeichnung.Beenden(suche == TSuche::Kuerzeste ? k : a, true);
    return schritte;
}

void Aufnahme(benchmark::State& state)
{
    // The same window-free search without and with its history, side by side in each
    // iteration, in processor time: the difference is what recording costs.
    const auto suche = TSuche(state.range(0));
    const TWendelhag& m = suche == TSuche::Tiefe ? Tiefe() : Lang();
    TVerlauf v;
    // What a history of no step takes once it has ended: itself and frame 0 packed; the live
    // picture it records into is given back at its end. A search of a few thousand steps
    // carries it over each of them.
    v.Beginnen(m);
    v.Beenden(m);
    state.counters["anfang"] = double(v.Bytes());
    v.Verwerfen();
    double ohne = 0, mit = 0;
    std::int64_t schritte = 0;
    for (auto _ : state) {
        const double t0 = Rechenzeit();
        schritte = Mitschreiben<false>(m, suche, v);
        const double t1 = Rechenzeit();
        Mitschreiben<true>(m, suche, v);
        const double t2 = Rechenzeit();
        ohne += t1 - t0;
        mit += t2 - t1;
        state.counters["bytes"] = double(v.Bytes()) / double(v.Letztes());
        // The next search discards the history; that is not part of recording this one.
        state.PauseTiming();
        v.Verwerfen();
        state.ResumeTiming();
    }
    state.counters["steps"] = double(schritte);
    state.counters["ohne"] = ohne / double(state.iterations() * schritte);
    state.counters["mit"] = mit / double(state.iterations() * schritte);
    state.SetItemsProcessed(state.iterations() * schritte);
}
BENCHMARK(Aufnahme)->Name("Verlauf-Aufnahme")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Aufnahme)->Name("Verlauf-Aufnahme")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Aufnahme)
    ->Name("Verlauf-Aufnahme")
    ->Arg(int(TSuche::Breite))
    ->Unit(benchmark::kMicrosecond);

/// The history of the long shortest-path search, ended as its start command ends it.
const TVerlauf& LangerVerlauf()
{
    static TVerlauf v;
    if (!v.Da()) Mitschreiben<true>(Lang(), TSuche::Kuerzeste, v);
    return v;
}

void Sprung(benchmark::State& state)
{
    // From the last frame to an earlier one and back, each shown in the large box as after
    // a resize, every cell painted: to frame 0, or to the frame farthest from any packed
    // picture.
    const TVerlauf& v = LangerVerlauf();
    const std::int64_t letztes = v.Letztes();
    const std::int64_t ziel =
        state.range(0) == 0
            ? 0
            : letztes / 2 / TVerlauf::Abstand * TVerlauf::Abstand + TVerlauf::Abstand / 2;
    TLeinwand l = NeueLeinwand(Box(true), Labyrinthschrift(), Qt::gray);
    TRueckblick r(v);
    r.Gehe(letztes);
    Zeichnen(r.Gross(), l);
    for (auto _ : state) {
        r.Gehe(ziel);
        l.Gueltig = false;
        Zeichnen(r.Gross(), l);
        r.Gehe(letztes);
        l.Gueltig = false;
        benchmark::DoNotOptimize(Zeichnen(r.Gross(), l));
    }
    state.counters["frames"] = double(letztes);
}
BENCHMARK(Sprung)->Name("Verlauf-Sprung")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void EinBild(benchmark::State& state)
{
    // One frame back and one forward in the middle of the long history, without drawing.
    const TVerlauf& v = LangerVerlauf();
    TRueckblick r(v);
    r.Gehe(v.Letztes() / 2);
    for (auto _ : state) {
        r.Zurueck();
        r.Vor();
        benchmark::DoNotOptimize(r.Gross().Feld[1][1]);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(EinBild)->Name("Verlauf-Bild");

void ZoomWechsel(benchmark::State& state)
{
    // The window as maximised on a screen of 1920 × 1080 (its client area 1,916 × 1,076),
    // 50 × 50 mazes in both boxes, zoomed from 100 to 125 % and back: fonts, button pictures,
    // the layout, both pictures drawn again at their new sizes, and the whole window painted
    // anew, as every font in it has changed. The letters for both cell sizes are fitted once
    // before, as after the first change. Each change against a fill of an image of the
    // window's size, what is redrawn, measured alongside.
    TF_Wendelhag w;
    w.show();
    // Once framed, the window takes its first-shown size again: the size is set after that.
    Ausruhen(40);
    w.resize(1916, 1076);
    Ausruhen(40);
    if (w.size() != QSize(1916, 1076)) {
        state.SkipWithError("the window does not keep the size of a maximised one");
        return;
    }
    const TWendelhag m = Labyrinth(50, 50, true, 9);
    Aktuell = Kopie = m;
    Zeichnen(Aktuell, w.PB_Wendelhag);
    Zeichnen(Kopie, w.PB_Loesung);
    for (const int p : {125, 100}) {
        w.Zoom.Setzen(p);
        Ausruhen(40);
    }
    double wechsel = 0, fuellen = 0;
    for (auto _ : state) {
        for (const int p : {125, 100}) {
            const double vorher = Rechenzeit();
            w.Zoom.Setzen(p);
            QCoreApplication::processEvents();
            wechsel += Rechenzeit() - vorher;
            state.PauseTiming();
            QImage bild(w.size(), QImage::Format_RGB32);
            bild.fill(Qt::gray);
            const double leer = Rechenzeit();
            for (int i = 0; i < 10; ++i) {
                bild.fill(i % 2 ? Qt::gray : Qt::white);
                benchmark::DoNotOptimize(bild.constBits());
            }
            fuellen += (Rechenzeit() - leer) / 10;
            state.ResumeTiming();
        }
    }
    state.counters["fills"] = wechsel / fuellen;
}
BENCHMARK(ZoomWechsel)->Name("Zoom-1920x1080")->Unit(benchmark::kMillisecond)->Iterations(50);

void VollbildWechsel(benchmark::State& state)
{
    // The window with a 50 × 50 maze with loops searched, so that both boxes show it, switched
    // to full screen on a screen of 1920 × 1080 and back: the layout, both pictures drawn
    // again at their new sizes and the window painted anew. Each switch against a fill of an
    // image of the screen's size, measured alongside. Only on that screen (bench.sh).
    if (QGuiApplication::primaryScreen()->size() != QSize(1920, 1080)) {
        state.SkipWithError("needs a screen of 1920 x 1080");
        return;
    }
    TF_Wendelhag w;
    w.show();
    const TWendelhag m = Labyrinth(50, 50, true, 9);
    Aktuell = Kopie = m;
    Zeichnen(Aktuell, w.PB_Wendelhag);
    Zeichnen(Kopie, w.PB_Loesung);
    for (const bool an : {true, false}) {
        w.Vollbild.Einschalten(an);
        Ausruhen(40);
    }
    double wechsel = 0, fuellen = 0;
    for (auto _ : state) {
        for (const bool an : {true, false}) {
            const double vorher = Rechenzeit();
            w.Vollbild.Einschalten(an);
            QCoreApplication::processEvents();
            wechsel += Rechenzeit() - vorher;
            state.PauseTiming();
            QImage bild(QSize(1920, 1080), QImage::Format_RGB32);
            bild.fill(Qt::gray);
            const double leer = Rechenzeit();
            for (int i = 0; i < 10; ++i) {
                bild.fill(i % 2 ? Qt::gray : Qt::white);
                benchmark::DoNotOptimize(bild.constBits());
            }
            fuellen += (Rechenzeit() - leer) / 10;
            state.ResumeTiming();
        }
    }
    state.counters["fills"] = wechsel / fuellen;
}
BENCHMARK(VollbildWechsel)
    ->Name("Vollbild-1920x1080")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

/// Keeps every run's time per iteration (or per item) for the table at the end.
// --- the comparison ---

/// Seconds on the steady clock.
double Sekunden();

void VergleichRechnen(benchmark::State& state)
{
    // Opening the comparison of the long maze with loops: all three searches computed at the
    // machine's speed with their histories, in real time, against the window's own
    // shortest-path search of the same maze at "sofort", which is most of it.
    const TWendelhag& m = Lang();
    TF_Wendelhag w;
    w.show();
    double allein = 0, alle = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        w.Vorlegen(m, true);
        TempoSetzen(Sofort);
        DauerlaufAn();
        Ausruhen(40);
        double t = Sekunden();
        w.BB_StartKreise.click();
        allein += Sekunden() - t;
        w.BB_Reset.click();
        TempoSetzen(StartTempo);
        t = Sekunden();
        TRechnung r(m, {Sucharten().begin(), Sucharten().end()});
        while (!r.Fertig())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        alle += Sekunden() - t;
        bytes = 0;
        for (const TGelaufen& g : r.Ergebnisse())
            bytes += g.Verlauf ? g.Verlauf->Bytes() : 0;
    }
    state.counters["allein"] = allein / double(state.iterations());
    state.counters["alle"] = alle / double(state.iterations());
    state.counters["bytes"] = double(bytes);
    // Each search's steps, to tell where the time goes.
    TRechnung r(m, {Sucharten().begin(), Sucharten().end()});
    while (!r.Fertig())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    for (std::size_t i = 0; i < r.Ergebnisse().size(); ++i)
        state.counters["steps" + std::to_string(i)] = double(r.Ergebnisse()[i].Ergebnis.Schritte);
}
BENCHMARK(VergleichRechnen)
    ->Name("Vergleich-rechnen")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

/// The comparison of the long maze, computed once.
TLaeufe& LangeLaeufe()
{
    static TLaeufe laeufe;
    if (!laeufe.Von(Kuerzestesuche)) {
        TRechnung r(Lang(), {Sucharten().begin(), Sucharten().end()});
        while (!r.Fertig())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (std::size_t i = 0; i < Sucharten().size(); ++i)
            laeufe.Ablegen(*Sucharten()[i], r.Ergebnisse()[i]);
    }
    return laeufe;
}

void VergleichSprung(benchmark::State& state)
{
    // The race jumps from step 0 across a million steps and back: each of the three pictures
    // goes to its frame there, painted; against a fill of one picture.
    QWidget haupt;
    TVergleichsfenster f(
        haupt, LangeLaeufe(), []() -> const TWendelhag& { return Lang(); }, Labyrinthschrift());
    f.resize(1728, 900);
    f.show();
    f.Neu();
    Ausruhen(100);
    auto malen = [&f] {
        for (const auto& s : f.Spalten)
            benchmark::DoNotOptimize(s->PB_Bild.Bild().constBits());
    };
    f.SchrittWaehlen(0);
    malen();
    for (auto _ : state) {
        f.SchrittWaehlen(1'000'000);
        malen();
        f.SchrittWaehlen(0);
        malen();
    }
    // The baseline: one fill of a picture of the same size.
    TLeinwand l = NeueLeinwand(f.Spalten[0]->PB_Bild.size(), Labyrinthschrift(), Qt::gray);
    const int fuellungen = 2000;
    const double t = Sekunden();
    for (int i = 0; i < fuellungen; ++i) {
        l.Bild.fill(i % 2 ? Qt::gray : Qt::white);
        benchmark::DoNotOptimize(l.Bild.constBits());
    }
    const double fuellung = (Sekunden() - t) / fuellungen;
    state.counters["fill"] = fuellung;
    state.counters["frames"] = double(f.Letzter());
}
BENCHMARK(VergleichSprung)->Name("Vergleich-Sprung")->Unit(benchmark::kMicrosecond)->UseRealTime();

class TSammler : public benchmark::ConsoleReporter
{
  public:
    std::map<std::string, double> zeit;        // ns per iteration
    std::map<std::string, double> cpuZeit;     // processor ns per iteration
    std::map<std::string, double> proStueck;   // ns per item
    std::map<std::string, double> durchlaeufe; // a step's cost in bare pump passes
    std::map<std::string, double> zaehler;     // "name:counter", every counter of a run

    std::map<std::string, double> fuellungen; // a cost in fills, measured alongside

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            const double ns = r.GetAdjustedRealTime() *
                              benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                              benchmark::GetTimeUnitMultiplier(r.time_unit);
            zeit[r.benchmark_name()] = ns;
            cpuZeit[r.benchmark_name()] = r.GetAdjustedCPUTime() *
                                          benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                          benchmark::GetTimeUnitMultiplier(r.time_unit);
            auto it = r.counters.find("items_per_second");
            if (it != r.counters.end() && it->second.value > 0)
                proStueck[r.benchmark_name()] = 1e9 / it->second.value;
            for (const auto& [name, wert] : r.counters)
                zaehler[r.benchmark_name() + ":" + name] = wert.value;
            auto d = r.counters.find("passes");
            if (d != r.counters.end()) durchlaeufe[r.benchmark_name()] = d->second.value;
            auto f = r.counters.find("fills");
            if (f != r.counters.end()) fuellungen[r.benchmark_name()] = f->second.value;
        }
    }
};

/// Processor time of the whole process in seconds.
double ProzessCpu()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

double Sekunden()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// What an automatic run at a pace costs and how evenly it steps.
struct TTakt
{
    std::vector<double> enden; ///< when each step's wait ended, in seconds
    double cpu = 0;            ///< processor time of the process over the run, in seconds
};

/// Runs the window's own step (drawing, status line, wait) at a pace for a while on the
/// large maze, one cell changed before each step as a search changes it.
TTakt Takt(int tempo, double dauer)
{
    TF_Wendelhag w;
    w.show();
    Aktuell = Tiefe();
    w.PB_Wendelhag.Refresh();
    Zeichnen(Aktuell, w.PB_Wendelhag);
    std::vector<std::pair<int, int>> offen;
    for (int x = 1; x <= Aktuell.Breite; ++x)
        for (int y = 1; y <= Aktuell.Hoehe; ++y)
            if (Aktuell.Feld[x][y] == Frei) offen.push_back({x, y});
    Ausruhen(100);
    TTakt t;
    TempoSetzen(tempo);
    const double cpu = ProzessCpu(), beginn = Sekunden();
    DauerlaufAn();
    for (std::size_t i = 0; Sekunden() - beginn < dauer; ++i) {
        const auto [x, y] = offen[i % offen.size()];
        const bool vor = Aktuell.Feld[x][y] != Weg;
        Aktuell.Feld[x][y] = vor ? Weg : Frei;
        w.Suchlauf.SchrittZeigen(vor ? TSchritt::Vor : TSchritt::Zurueck, x, y);
        t.enden.push_back(Sekunden());
    }
    t.cpu = ProzessCpu() - cpu;
    DauerlaufAus();
    TempoSetzen(StartTempo);
    return t;
}

/// How a history plays forward at a pace: the mean distance between its frames, and the
/// processor time of the process meanwhile.
struct TAbspielen
{
    double abstand = 0; ///< seconds
    double cpu = 0;     ///< seconds
};

TAbspielen Abspielen(int tempo, double dauer)
{
    TF_Wendelhag w;
    w.show();
    w.Vorlegen(Tiefe(), false);
    // The whole search at once, recorded; then from its first frame on at the pace.
    TempoSetzen(Sofort);
    DauerlaufAn();
    w.BB_start.click();
    DauerlaufAus();
    w.Suchlauf.BildWaehlen(0);
    Ausruhen(100);
    TempoSetzen(tempo);
    TAbspielen a;
    const double cpu = ProzessCpu(), beginn = Sekunden();
    w.BB_Dauerlauf.click();
    Ausruhen(int(dauer * 1000));
    a.cpu = ProzessCpu() - cpu;
    a.abstand = (Sekunden() - beginn) / double(w.Suchlauf.GezeigtesBild());
    w.BB_Step.click();
    TempoSetzen(StartTempo);
    return a;
}

/// The mean distance between the race's steps when it plays the long maze at `tempo` steps
/// a second for `dauer` seconds, in seconds.
double RennenAbspielen(int tempo, double dauer)
{
    QWidget haupt;
    TVergleichsfenster f(
        haupt, LangeLaeufe(), []() -> const TWendelhag& { return Lang(); }, Labyrinthschrift());
    f.show();
    f.Neu();
    f.TB_Tempo.setValue(int(std::find(Tempi.begin(), Tempi.end(), tempo) - Tempi.begin()));
    Ausruhen(100);
    const double beginn = Sekunden();
    f.BB_Dauerlauf.click();
    Ausruhen(int(dauer * 1000));
    const double abstand = (Sekunden() - beginn) / double(f.Schritt());
    f.BB_Step.click();
    return abstand;
}

double WartenCpu()
{
    // Two seconds of waiting for a step that never comes until the timer releases it.
    QTimer::singleShot(2000, [] { Schritt(); });
    rusage vorher{}, nachher{};
    getrusage(RUSAGE_SELF, &vorher);
    Warten();
    getrusage(RUSAGE_SELF, &nachher);
    auto sek = [](const rusage& r) {
        return r.ru_utime.tv_sec + r.ru_stime.tv_sec +
               (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    };
    return sek(nachher) - sek(vorher);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    UhrSetzen(festeUhr);
    benchmark::Initialize(&argc, argv);
    TSammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);

    auto z = [&](const std::string& n) { return sammler.zeit.count(n) ? sammler.zeit[n] : 0.0; };
    auto c = [&](const std::string& n) {
        return sammler.cpuZeit.count(n) ? sammler.cpuZeit[n] : 0.0;
    };
    auto p = [&](const std::string& n) {
        return sammler.proStueck.count(n) ? sammler.proStueck[n] : 0.0;
    };
    // A figure whose benchmarks were left out of this run is left out of the table.
    auto zeile = [](const char* was, double wert, const char* einheit, const char* ziel) {
        if (std::isfinite(wert) && wert > 0)
            std::printf("  %-46s %10.2f %-14s %s\n", was, wert, einheit, ziel);
    };
    auto d = [&](const std::string& n) {
        return sammler.durchlaeufe.count(n) ? sammler.durchlaeufe[n] : 0.0;
    };
    const double fillGross = z("fill/1"), fillKlein = z("fill/0"), pumpe = z("Pumpe");
    std::printf("\nRatios, all from this run, on the %s platform:\n",
                qPrintable(QGuiApplication::platformName()));
    zeile("Erzeugen 5x5, ms per maze", z("Erzeugen/5/5") / 1e6, "ms", "");
    zeile("Erzeugen 10x10, ms per maze", z("Erzeugen/10/10") / 1e6, "ms", "");
    zeile("Erzeugen 50x50, ms per maze", z("Erzeugen/50/50") / 1e6, "ms", "");
    zeile("Erzeugen 4x8, ms per maze", z("Erzeugen/4/8") / 1e6, "ms", "");
    for (const std::string g : {"15/4", "10/50", "5/5", "4/8"}) {
        // Items per second are in processor time unless a benchmark asks for real time.
        const double neu = p("Versuch/" + g), alt = c("Versuch-ganz-leeren/" + g);
        zeile(("main-path attempts per second, " + g).c_str(), neu > 0 ? 1e9 / neu : 0, "per s",
              "");
        zeile(("  against clearing the used area, " + g).c_str(), neu > 0 ? alt / neu : 0,
              "x baseline", g == "15/4" || g == "10/50" ? "goal >= 3" : "");
    }
    zeile("KreiseEinbauen 5x5, us", z("KreiseEinbauen/5") / 1e3, "us", "");
    zeile("KreiseEinbauen 50x50, us", z("KreiseEinbauen/50") / 1e3, "us", "");
    zeile("whole frame 101x101, large box", z("Zeichnen-voll/50/1") / fillGross, "fills",
          "goal <= 20");
    zeile("whole frame 11x11, large box", z("Zeichnen-voll/5/1") / fillGross, "fills", "goal <= 8");
    zeile("whole frame 101x101, small box", z("Zeichnen-voll/50/0") / fillKlein, "fills", "");
    zeile("whole frame 11x11, small box", z("Zeichnen-voll/5/0") / fillKlein, "fills", "");
    zeile("redraw after resize to 1500x900, 101x101", z("Groesse-1500x900") / z("fill-1500x900"),
          "fills", "goal <= 20");
    zeile("redraw after zoom change, 1920x1080 window",
          sammler.fuellungen.count("Zoom-1920x1080/iterations:50")
              ? sammler.fuellungen["Zoom-1920x1080/iterations:50"]
              : 0,
          "fills", "goal <= 20");
    zeile("one changed cell 101x101, large box", z("Zeichnen-eine-Zelle/50/1") / fillGross, "fills",
          "goal <= 0.5");
    zeile("one changed cell 11x11, large box", z("Zeichnen-eine-Zelle/5/1") / fillGross, "fills",
          "goal <= 0.5");
    zeile("one changed cell 101x101, small box", z("Zeichnen-eine-Zelle/50/0") / fillKlein, "fills",
          "goal <= 0.5");
    zeile("one changed cell 11x11, small box", z("Zeichnen-eine-Zelle/5/0") / fillKlein, "fills",
          "goal <= 0.5");
    // The memory a rule can keep for the prediction and the panel, against none. The window
    // runs every rule without it and works the stack or the queue out only when it is asked
    // for.
    zeile("memory kept, depth-first rule 50x50 (window: none)",
          z("Regel-Gedaechtnis/0/1") / z("Regel-Gedaechtnis/0/0"), "x without", "");
    zeile("memory kept, shortest-path rule 30x30 (window: none)",
          z("Regel-Gedaechtnis/1/1") / z("Regel-Gedaechtnis/1/0"), "x without", "");
    zeile("memory kept, breadth-first rule 50x50 (window: none)",
          z("Regel-Gedaechtnis/2/1") / z("Regel-Gedaechtnis/2/0"), "x without", "");
    zeile("depth-first step, automatic, 50x50", d("Suche-Fenster/0/iterations:6"), "pump passes",
          "goal <= 1.3");
    zeile("shortest-path step, automatic, 30x30", d("Suche-Fenster/1/iterations:6"), "pump passes",
          "goal <= 1.3");
    zeile("breadth-first step, automatic, 50x50 with loops", d("Suche-Fenster/2/iterations:24"),
          "pump passes", "goal <= 1.3");
    // Where a step of a short search goes: its start and end weigh on each of its steps.
    for (const auto& [lauf, was] :
         {std::pair{"0", "depth-first"}, std::pair{"2", "breadth-first"}}) {
        const std::string n = std::string("Suche-zerlegt/") + lauf + "/iterations:60";
        const auto teil = [&](const char* t) {
            const auto it = sammler.zaehler.find(n + ":" + t);
            return it == sammler.zaehler.end() ? 0.0 : it->second;
        };
        if (teil("pass") <= 0) continue;
        std::printf("  %s step taken apart, real time, in bare passes a step:\n", was);
        zeile("  the search's start, before its first pass", teil("start"), "pump passes", "");
        zeile("  its first pass: the window's first paint", teil("first"), "pump passes", "");
        zeile("  each further pass", teil("pass"), "pump passes", "");
        zeile("  the work between two passes", teil("between"), "pump passes", "");
        zeile("  the search's end, after its last pass", teil("end"), "pump passes", "");
    }
    // The panel "Ablauf" shown beside the maze: the same steps, against those without it.
    for (const auto& [lauf, was] :
         {std::pair{"0/iterations:6", "depth-first"}, std::pair{"1/iterations:6", "shortest-path"},
          std::pair{"2/iterations:24", "breadth-first"}}) {
        const double mit = d(std::string("Suche-Fenster-Ablauf/") + lauf);
        zeile((std::string(was) + " step, automatic, panel shown").c_str(), mit, "pump passes",
              "goal <= 1.3");
        const double ohne = d(std::string("Suche-Fenster/") + lauf);
        zeile("  against the panel hidden", ohne > 0 ? mit / ohne : 0, "x hidden", "");
    }
    for (const auto& [lauf, was, ziel] :
         {std::tuple{"1/iterations:3", "shortest-path 50x50", "goal <= 1.1"},
          std::tuple{"0/iterations:3", "depth-first 50x50 with loops", "goal <= 1.1"},
          std::tuple{"2/iterations:30", "depth-first 50x50, start and end included", ""},
          std::tuple{"3/iterations:30", "breadth-first 50x50 with loops, start and end", ""}}) {
        const std::string n = std::string("Suche-sofort-Ablauf/") + lauf + ":ratio";
        zeile((std::string("sofort, ") + was + ", panel shown").c_str(),
              sammler.zaehler.count(n) ? sammler.zaehler[n] : 0, "x hidden", ziel);
    }
    zeile("depth-first step against the limit",
          p("Suche-Fenster/0/iterations:6") / p("Suche-leer/0"), "x limit", "");
    zeile("shortest-path step against the limit",
          p("Suche-Fenster/1/iterations:6") / p("Suche-leer/1"), "x limit", "");
    zeile("breadth-first step against the limit",
          p("Suche-Fenster/2/iterations:24") / p("Suche-leer/2"), "x limit", "");
    auto zaehler = [&](const std::string& n) {
        return sammler.zaehler.count(n) ? sammler.zaehler[n] : 0.0;
    };
    for (const auto& [lauf, was] :
         {std::pair{"0", "depth-first 50x50"}, std::pair{"1/iterations:3", "shortest-path 50x50"},
          std::pair{"2", "breadth-first 50x50 with loops"}}) {
        const std::string n = std::string("Verlauf-Aufnahme/") + lauf;
        const double ohne = zaehler(n + ":ohne"), mit = zaehler(n + ":mit");
        if (mit <= 0) continue;
        std::printf("  history of the %s search, %.0f steps:\n", was, zaehler(n + ":steps"));
        zeile("  bytes a step", zaehler(n + ":bytes"), "bytes", "goal <= 3");
        // The same with what the history took before its first step left out: what the
        // steps themselves cost, which is what grows with a longer search.
        const double schritte = zaehler(n + ":steps");
        zeile("    without the history before its first step",
              zaehler(n + ":bytes") - zaehler(n + ":anfang") / schritte, "bytes", "");
        // The cost can come out below nothing on a busy machine: shown all the same.
        std::printf("  %-46s %10.4f %-14s %s\n", "  recording's own cost a step",
                    (mit - ohne) / pumpe, "pump passes", "goal <= 0.03");
        std::printf("  %-46s %10.2f %-14s %s\n", "  recording's own cost a step", mit - ohne, "ns",
                    "");
        zeile("  search with recording against without", mit / ohne, "x without", "");
    }
    zeile("history: jump last -> 0 -> last, 2 whole redraws", z("Verlauf-Sprung/0") / fillGross,
          "fills", "goal <= 300");
    zeile("history: jump to midway between pictures, back", z("Verlauf-Sprung/1") / fillGross,
          "fills", "");
    zeile("history: one frame back or forward", p("Verlauf-Bild"), "ns", "");
    {
        // The recording's own cost against a whole step of the window at full speed.
        const double fenster = p("Suche-Fenster/1/iterations:6");
        const std::string n = "Verlauf-Aufnahme/1/iterations:3";
        const double eigen = zaehler(n + ":mit") - zaehler(n + ":ohne");
        if (fenster > 0 && zaehler(n + ":mit") > 0)
            std::printf("  %-46s %10.4f %-14s %s\n", "recording's own cost, of a window step",
                        eigen / fenster, "of a step", "goal <= 0.03");
    }
    struct TSofort
    {
        const char* lauf; ///< the benchmark's name after "Suche-sofort/"
        const char* was;
        const char* leer; ///< the same search alone on the same maze; none: ""
        bool ziel;        ///< a search long enough that its start and end do not weigh
    };
    for (const TSofort& s :
         {TSofort{"1/iterations:3", "shortest-path 50x50", "1", true},
          TSofort{"0/iterations:3", "depth-first 50x50 with loops", "", true},
          TSofort{"2/iterations:3", "depth-first 50x50, start and end included", "0", false},
          TSofort{"3/iterations:30", "breadth-first 50x50 with loops, start and end included", "2",
                  false}}) {
        const std::string n = std::string("Suche-sofort/") + s.lauf;
        if (zaehler(n + ":ns") <= 0) continue;
        std::printf("  \"sofort\", history on, %s, %.0f steps:\n", s.was, zaehler(n + ":steps"));
        std::printf("  %-46s %10.4f %-14s %s\n", "  a step", zaehler(n + ":ns") / pumpe,
                    "pump passes", s.ziel ? "goal <= 0.01" : "");
        // The same against the search with drawing and waiting replaced by nothing.
        const double leer = *s.leer ? p(std::string("Suche-leer/") + s.leer) : 0;
        if (leer > 0) zeile("  against the search alone", zaehler(n + ":ns") / leer, "x limit", "");
        zeile("  longest stretch without a pass of the pump", zaehler(n + ":gap"), "frames",
              s.ziel ? "goal <= 1.5" : "");
    }
    zeile("bare pump pass", pumpe, "ns", "");
    zeile("CPU time over 2 s waiting for a step", WartenCpu() * 1e3, "ms", "goal: not measurable");
    const TTakt langsam = Takt(1, 10);
    std::printf("  %-46s %10.2f %-14s %s\n", "CPU time, 10 s automatic run at 1 step/s",
                langsam.cpu * 1e3, "ms", "goal < 10");
    const TTakt fuenfzig = Takt(50, 5);
    const double abstand =
        (fuenfzig.enden.back() - fuenfzig.enden.front()) / double(fuenfzig.enden.size() - 1);
    zeile("mean step distance over 5 s at 50 steps/s", abstand / 0.020, "x 20 ms",
          "goal 0.98 to 1.02");
    const TAbspielen spielLangsam = Abspielen(1, 10);
    std::printf("  %-46s %10.2f %-14s %s\n", "CPU time, 10 s playing a history at 1 step/s",
                spielLangsam.cpu * 1e3, "ms", "goal < 10");
    const TAbspielen spielFuenfzig = Abspielen(50, 5);
    zeile("mean frame distance, playing at 50 steps/s", spielFuenfzig.abstand / 0.020, "x 20 ms",
          "goal 0.98 to 1.02");
    if (z("Vergleich-rechnen/iterations:3/real_time") > 0) {
        const std::string n = "Vergleich-rechnen/iterations:3/real_time";
        std::printf("  the comparison of a 50x50 maze with loops:\n");
        zeile("  all three computed against the shortest alone",
              zaehler(n + ":alle") / zaehler(n + ":allein"), "x alone", "goal <= 1.2");
        zeile("  its three histories together", zaehler(n + ":bytes") / double(1 << 20), "MB",
              "goal < 256");
    }
    if (z("Vergleich-Sprung/real_time") > 0) {
        const std::string n = "Vergleich-Sprung/real_time";
        // Two jumps an iteration, three pictures each.
        zeile("  race: jump across 1 M steps, per picture", z(n) / 1e9 / 6 / zaehler(n + ":fill"),
              "fills", "goal <= 300");
        const double abstand = RennenAbspielen(50, 5);
        zeile("  race: mean step distance at 50 steps/s", abstand / 0.020, "x 20 ms",
              "goal 0.98 to 1.02");
    }
    // Minutes of work: only in a run that measures the attempts too.
    if (p("Versuch/10/50") > 0) {
        std::fflush(stdout);
        const double grenze = std::chrono::duration<double>(TGrenze{}.Dauer).count();
        for (auto [w, h] : {std::pair{15, 4}, std::pair{10, 50}}) {
            const std::string was = std::to_string(w) + "x" + std::to_string(h) + " built within " +
                                    QString::number(grenze).toStdString() + " s, of 40 tries";
            zeile(was.c_str(), GebautVon40(w, h), "tries", "goal >= 38");
            std::fflush(stdout);
        }
    }
    benchmark::Shutdown();
    return 0;
}
