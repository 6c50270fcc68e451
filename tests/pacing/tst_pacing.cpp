#include "Globale.h"
#include "Pacing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

constexpr TZeit ms = Sekunde / 1000;

// A scripted pump on a clock of its own: each pass runs the next action of the script and
// notes how it was asked to block. A blocking pass with a time limit sleeps until then, as
// the timer's message would wake it, unless the action let the clock run elsewhere; one
// without a limit lets a millisecond pass, as a message would.
struct TDurchlauf
{
    bool blockieren;
    TZeit bis;
    bool operator==(const TDurchlauf&) const = default;
};
std::vector<std::function<void()>> drehbuch;
std::vector<TDurchlauf> durchlaeufe;
TZeit jetzt = 0;
int uhrGelesen = 0;
bool frueh = false; ///< every other limited pass wakes halfway, by some other message
int gemalt = 0;     ///< calls of the Bildgeber
std::vector<std::size_t> gemaltVor; ///< the passes of the pump each painting came before

void Malen()
{
    ++gemalt;
    gemaltVor.push_back(durchlaeufe.size());
}

/// Runs automatic-run waits at "sofort", each after `rechnen` of search, until `ende` says
/// stop (after the wait) or `hoechstens` waits; gives the number of waits that returned.
std::int64_t SofortLaufen(TZeit rechnen, std::int64_t hoechstens,
                          const std::function<bool()>& ende = {})
{
    std::int64_t n = 0;
    while (n < hoechstens) {
        jetzt += rechnen;
        Warten();
        ++n;
        if (ende && ende()) break;
    }
    return n;
}

TZeit Uhr()
{
    ++uhrGelesen;
    return jetzt;
}

void Skript(bool blockieren, TZeit bis)
{
    const std::size_t i = durchlaeufe.size();
    durchlaeufe.push_back({blockieren, bis});
    const TZeit vorher = jetzt;
    if (i < drehbuch.size() && drehbuch[i]) drehbuch[i]();
    if (blockieren && jetzt == vorher) {
        if (bis == Nie)
            jetzt += ms;
        else if (frueh && i % 2)
            jetzt += (bis - jetzt) / 2;
        else
            jetzt = std::max(jetzt, bis);
    }
    if (i > 10000) Schritt(); // a test that went wrong ends instead of hanging
}

/// Runs n waits, each after `zeichnen` of drawing, and gives the clock at the end of each.
std::vector<TZeit> Schritte(int n, TZeit zeichnen = 0)
{
    std::vector<TZeit> enden;
    for (int i = 0; i < n; ++i) {
        jetzt += zeichnen;
        Warten();
        enden.push_back(jetzt);
    }
    return enden;
}

/// The due times t0 + k/N for k = von .. bis.
std::vector<TZeit> Plan(TZeit t0, int tempo, int von, int bis)
{
    std::vector<TZeit> plan;
    for (int k = von; k <= bis; ++k)
        plan.push_back(t0 + k * Sekunde / tempo);
    return plan;
}

} // namespace

class TestPacing : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // At program start, before anything has touched them, neither a step is released
        // nor automatic run on, nor a search to be given up, and the pace is 50 steps a
        // second.
        QCOMPARE(Weiter, false);
        QCOMPARE(Dauerlauf, false);
        QCOMPARE(Abbruch, false);
        QCOMPARE(Tempo(), 50);
    }

    void init()
    {
        FGlobale.emplace();
        drehbuch.clear();
        durchlaeufe.clear();
        jetzt = 1000 * Sekunde;
        uhrGelesen = 0;
        frueh = false;
        gemalt = 0;
        gemaltVor.clear();
        PumpeSetzen(Skript);
        TaktuhrSetzen(Uhr);
        BildgeberSetzen(Malen);
    }
    void cleanup() { FGlobale.reset(); }

    void wartetBisZumSchritt()
    {
        // The first pass never blocks; later ones sleep until a message comes, and the wait
        // ends with the pass in which a handler released a step, using the step up.
        drehbuch = {nullptr, nullptr, nullptr, [] { Schritt(); }};
        Warten();
        QCOMPARE(durchlaeufe,
                 (std::vector<TDurchlauf>{{false, Nie}, {true, Nie}, {true, Nie}, {true, Nie}}));
        QCOMPARE(Weiter, false);
        QCOMPARE(Dauerlauf, false);
    }

    void zweiSchritteEinDurchlauf()
    {
        // Releases in the same pass release one step: the next wait waits again.
        drehbuch = {[] {
                        Schritt();
                        Schritt();
                    },
                    nullptr, nullptr, [] { Schritt(); }};
        Warten();
        QCOMPARE(durchlaeufe.size(), std::size_t(1));
        Warten();
        QCOMPARE(durchlaeufe.size(), std::size_t(4));
    }

    void schrittSchonVorDemWarten()
    {
        // A step released before the wait still costs one pass of the pump.
        Schritt();
        Warten();
        QCOMPARE(durchlaeufe, (std::vector<TDurchlauf>{{false, Nie}}));
        QCOMPARE(Weiter, false);
    }

    void dauerlauf()
    {
        // "so schnell wie möglich": automatic run ends the current wait and every later one
        // after a single pass that does not block, without looking at the clock, and stays
        // on; switching it off brings the waiting back.
        TempoSetzen(SoSchnellWieMoeglich);
        uhrGelesen = 0;
        drehbuch = {nullptr, [] { DauerlaufAn(); }};
        Warten();
        QCOMPARE(durchlaeufe.size(), std::size_t(2));
        for (int i = 0; i < 5; ++i)
            Warten();
        QCOMPARE(durchlaeufe.size(), std::size_t(7));
        for (std::size_t i = 2; i < 7; ++i)
            QCOMPARE(durchlaeufe[i], (TDurchlauf{false, Nie}));
        QCOMPARE(Dauerlauf, true);
        QCOMPARE(uhrGelesen, 1); // the schedule noted when the run began, nothing more

        DauerlaufAus();
        drehbuch.resize(12);
        drehbuch[9] = [] { Schritt(); };
        Warten();
        QCOMPARE(durchlaeufe.size(), std::size_t(10));
    }

    void faelligkeiten_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<qint64>("zeichnen");
        QTest::addColumn<bool>("fruehGeweckt");
        QTest::newRow("1 step/s") << 1 << qint64(3 * ms) << false;
        QTest::newRow("2 steps/s, woken early") << 2 << qint64(ms) << true;
        QTest::newRow("50 steps/s") << 50 << qint64(5 * ms) << false;
        QTest::newRow("50 steps/s, woken early") << 50 << qint64(5 * ms) << true;
        QTest::newRow("200 steps/s") << 200 << qint64(ms) << false;
        QTest::newRow("1000 steps/s, drawing takes most of it")
            << 1000 << qint64(ms * 9 / 10) << false;
        QTest::newRow("1000 steps/s, no drawing") << 1000 << qint64(0) << true;
    }
    void faelligkeiten()
    {
        // At N steps a second the k-th step of an automatic run ends its wait at exactly
        // t0 + k/N, t0 being when the run began, whatever the drawing took and however often
        // other messages woke the pump; a limited pass is asked to sleep just until the step
        // is due, never past it.
        QFETCH(int, tempo);
        QFETCH(qint64, zeichnen);
        QFETCH(bool, fruehGeweckt);
        TempoSetzen(tempo);
        frueh = fruehGeweckt;
        jetzt += 7 * ms;
        const TZeit t0 = jetzt;
        DauerlaufAn();
        QCOMPARE(Schritte(12, zeichnen), Plan(t0, tempo, 1, 12));
        for (const TDurchlauf& d : durchlaeufe) {
            if (!d.blockieren) continue;
            QVERIFY(d.bis != Nie);
            QVERIFY((d.bis - t0) * tempo % Sekunde == 0);
        }
        QVERIFY(Dauerlauf);
    }

    void tempoWechsel()
    {
        // A new pace holds from the next step on: that step is due 1/N after the change, the
        // following ones k/N after it; the steps before kept the old pace.
        TempoSetzen(10);
        const TZeit t0 = jetzt;
        DauerlaufAn();
        QCOMPARE(Schritte(3), Plan(t0, 10, 1, 3));
        // The slider is moved in the middle of the fourth wait.
        const TZeit wechsel = t0 + 350 * ms;
        drehbuch.resize(durchlaeufe.size() + 2);
        drehbuch.back() = [wechsel] {
            jetzt = wechsel;
            TempoSetzen(2);
        };
        QCOMPARE(Schritte(3), Plan(wechsel, 2, 1, 3));
        // Faster again, between two waits.
        jetzt += 100 * ms;
        const TZeit schneller = jetzt;
        TempoSetzen(1000);
        QCOMPARE(Schritte(4), Plan(schneller, 1000, 1, 4));
        // The same pace again is no change.
        TempoSetzen(1000);
        QCOMPARE(Schritte(1), Plan(schneller, 1000, 5, 5));
    }

    void verspaetet_data()
    {
        QTest::addColumn<qint64>("verspaetung");
        QTest::addColumn<bool>("neuerPlan");
        QTest::newRow("half a second late") << qint64(500 * ms) << true;
        QTest::newRow("just over a tenth late") << qint64(100 * ms + 1) << true;
        QTest::newRow("a tenth late: catches up") << qint64(100 * ms) << false;
        QTest::newRow("a step late: catches up") << qint64(20 * ms) << false;
    }
    void verspaetet()
    {
        // A step that comes due while the drawing is late ends its wait at once; when the
        // schedule has fallen behind by more than a tenth of a second it starts again from
        // then, so the steps missed do not follow in a burst; less behind, it catches up.
        QFETCH(qint64, verspaetung);
        QFETCH(bool, neuerPlan);
        TempoSetzen(50);
        const TZeit t0 = jetzt;
        DauerlaufAn();
        QCOMPARE(Schritte(2), Plan(t0, 50, 1, 2));
        // The third step is due at t0 + 60 ms; the drawing before it ends `verspaetung` later.
        jetzt = t0 + 60 * ms + verspaetung;
        const TZeit spaet = jetzt;
        const std::size_t vorher = durchlaeufe.size();
        QCOMPARE(Schritte(1), std::vector<TZeit>{spaet});
        QCOMPARE(durchlaeufe.size(), vorher + 1); // no sleep for a step overdue
        if (neuerPlan) {
            QCOMPARE(Schritte(3), Plan(spaet, 50, 1, 3));
        } else {
            // The steps due meanwhile end at once, then the old schedule goes on.
            const std::vector<TZeit> rest = Schritte(8);
            const std::vector<TZeit> plan = Plan(t0, 50, 4, 11);
            for (std::size_t i = 0; i < rest.size(); ++i)
                QCOMPARE(rest[i], std::max(plan[i], spaet));
        }
    }

    void pauseUndWeiter()
    {
        // A pause switches automatic run off during a wait: that wait no longer ends at its
        // time but waits for a released step, as does every later one; automatic run
        // switched on again starts its schedule from that moment.
        TempoSetzen(10);
        const TZeit t0 = jetzt;
        DauerlaufAn();
        QCOMPARE(Schritte(2), Plan(t0, 10, 1, 2));
        const std::size_t pause = durchlaeufe.size() + 1;
        drehbuch.resize(pause + 6);
        drehbuch[pause] = [] { DauerlaufAus(); };
        drehbuch[pause + 5] = [] { Schritt(); };
        Warten();
        QCOMPARE(durchlaeufe.size(), pause + 6);
        for (std::size_t i = pause + 1; i < pause + 6; ++i)
            QCOMPARE(durchlaeufe[i], (TDurchlauf{true, Nie}));
        // Paused, every wait takes a step, however long it lasts.
        drehbuch.resize(durchlaeufe.size() + 4);
        drehbuch.back() = [] {
            jetzt += 10 * Sekunde;
            Schritt();
        };
        Warten();
        QVERIFY(!Dauerlauf);
        // Going on: the first step is due a tenth of a second after "&automatisch".
        jetzt += 3 * Sekunde;
        drehbuch.resize(durchlaeufe.size() + 2);
        drehbuch.back() = [] { DauerlaufAn(); };
        QCOMPARE(Schritte(3), Plan(jetzt, 10, 1, 3));
    }

    void sofort()
    {
        // "sofort": in automatic run a wait costs a count. The clock is read once every
        // SofortUhrAlle waits, and only when a frame's time has passed do the pictures get
        // painted and the messages handled, once, in a pass that does not block: one frame
        // a frame's time, whatever a step costs.
        TempoSetzen(Sofort);
        DauerlaufAn();
        uhrGelesen = 0;
        const TZeit beginn = jetzt;
        constexpr TZeit rechnen = 8; // nanoseconds of search a step
        const std::int64_t n = SofortLaufen(rechnen, 11 * Bild / rechnen / 2);
        QCOMPARE(durchlaeufe.size(), std::size_t(5));
        for (const TDurchlauf& d : durchlaeufe)
            QCOMPARE(d, (TDurchlauf{false, Nie}));
        QCOMPARE(gemaltVor, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
        QVERIFY(uhrGelesen <= n / SofortUhrAlle + 1);
        QVERIFY(jetzt - beginn >= 5 * Bild);
        QVERIFY(!Weiter && Dauerlauf && OhneBild());

        // Single steps at "sofort" are single steps: each wait takes a press.
        DauerlaufAus();
        QVERIFY(!OhneBild());
        durchlaeufe.clear();
        drehbuch = {nullptr, nullptr, [] { Schritt(); }};
        Warten();
        QCOMPARE(durchlaeufe.size(), std::size_t(3));
    }

    void sofortNimmtDieBedienungMitDemBild_data()
    {
        QTest::addColumn<QString>("was");
        QTest::newRow("pause") << "pause";
        QTest::newRow("stop") << "stop";
        QTest::newRow("other pace") << "tempo";
    }
    void sofortNimmtDieBedienungMitDemBild()
    {
        // What the user does at "sofort" is handled in the frame's pass of the messages and
        // holds from that very wait on: a pause waits for a step, from a picture of every
        // step so far; a stop gives the search up; another pace keeps its schedule.
        QFETCH(QString, was);
        TempoSetzen(Sofort);
        DauerlaufAn();
        static TZeit geaendert;
        drehbuch.resize(3);
        drehbuch[2] = [was] {
            geaendert = jetzt;
            if (was == "pause") DauerlaufAus();
            if (was == "stop") Abbrechen();
            if (was == "tempo") TempoSetzen(10);
        };
        constexpr TZeit rechnen = 20;
        std::int64_t n = 0;
        if (was == "stop") {
            QVERIFY_THROWS_EXCEPTION(TAbbruch, n = SofortLaufen(rechnen, 10 * Bild / rechnen));
            QCOMPARE(durchlaeufe.size(), std::size_t(3));
            QVERIFY(jetzt - (1000 * Sekunde) < 4 * Bild);
            return;
        }
        drehbuch.resize(8);
        drehbuch[7] = [] { Schritt(); }; // the paused run's next step
        n = SofortLaufen(rechnen, 10 * Bild / rechnen, [] { return durchlaeufe.size() >= 3; });
        QVERIFY(geaendert - (1000 * Sekunde) < 4 * Bild);
        if (was == "pause") {
            // The wait of that frame paints again and then sleeps until the step.
            QCOMPARE(durchlaeufe.size(), std::size_t(8));
            for (std::size_t i = 3; i < 8; ++i)
                QCOMPARE(durchlaeufe[i], (TDurchlauf{true, Nie}));
            QCOMPARE(gemaltVor.back(), std::size_t(3));
            QVERIFY(!Dauerlauf && !OhneBild());
        } else {
            // At 10 steps a second, that wait ends a tenth of a second after the change.
            QCOMPARE(durchlaeufe.size(), std::size_t(4));
            QCOMPARE(durchlaeufe.back(), (TDurchlauf{true, geaendert + Sekunde / 10}));
            QCOMPARE(jetzt, geaendert + Sekunde / 10);
            QCOMPARE(gemaltVor.back(), std::size_t(3));
        }
        QVERIFY(n > 2 * Bild / rechnen);
    }

    void flaggenUnabhaengig()
    {
        // Each operation changes its own flag only.
        Schritt();
        DauerlaufAus();
        QCOMPARE(Weiter, true);
        DauerlaufAn();
        QCOMPARE(Weiter, true);
        Weiter = false;
        Schritt();
        QCOMPARE(Dauerlauf, true);
        DauerlaufAus();
        QCOMPARE(Weiter, true);
        TempoSetzen(7);
        QCOMPARE(Weiter, true);
        QCOMPARE(Dauerlauf, false);
        QCOMPARE(Abbruch, false);
    }

    void abbruch()
    {
        // A request to give up ends the wait with TAbbruch, once, even in automatic run.
        drehbuch = {nullptr, [] { Abbrechen(); }};
        QVERIFY_THROWS_EXCEPTION(TAbbruch, Warten());
        QCOMPARE(Abbruch, false);
        DauerlaufAn();
        Abbrechen();
        QVERIFY_THROWS_EXCEPTION(TAbbruch, Warten());
        Warten();
    }

    void echtePumpeSchlaeft_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::newRow("waiting for a step") << false;
        QTest::newRow("automatic run at 4 steps/s") << true;
    }
    void echtePumpeSchlaeft()
    {
        // With the application's pump and clock, waiting costs no processor time: the pump
        // sleeps until the timer's message arrives, and a step is never early.
        QFETCH(bool, automatisch);
        PumpeSetzen(nullptr);
        TaktuhrSetzen(nullptr);
        QElapsedTimer uhr;
        uhr.start();
        if (automatisch) {
            TempoSetzen(4);
            DauerlaufAn();
        } else {
            QTimer::singleShot(300, [] { Schritt(); });
        }
        const std::clock_t cpu = std::clock();
        Warten();
        if (automatisch) Warten();
        QVERIFY(uhr.elapsed() >= (automatisch ? 500 : 290));
        QVERIFY(double(std::clock() - cpu) / CLOCKS_PER_SEC < 0.1);
        QCOMPARE(Weiter, false);
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_GUILESS_MAIN(TestPacing)
#include "tst_pacing.moc"
