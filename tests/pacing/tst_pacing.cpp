#include "Pacing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// A scripted pump: each pass runs the next action of the script and notes whether it
// was asked to block.
std::vector<std::function<void()>> drehbuch;
std::vector<bool> durchlaeufe;

void Skript(bool blockieren)
{
    const std::size_t i = durchlaeufe.size();
    durchlaeufe.push_back(blockieren);
    if (i < drehbuch.size() && drehbuch[i]) drehbuch[i]();
    if (i > 100) DauerlaufAn(); // a test that went wrong ends instead of hanging
}

} // namespace

class TestPacing : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        Weiter = Dauerlauf = Abbruch = false;
        drehbuch.clear();
        durchlaeufe.clear();
        PumpeSetzen(Skript);
    }
    void cleanup() { PumpeSetzen(nullptr); }

    void startOhneFlaggen()
    {
        // At program start neither a step is released nor automatic run on.
        PumpeSetzen(nullptr);
        QCOMPARE(Weiter, false);
        QCOMPARE(Dauerlauf, false);
    }

    void wartetBisZumSchritt()
    {
        // The first pass never blocks; later ones sleep until a message comes, and the wait
        // ends with the pass in which a handler released a step, using the step up.
        drehbuch = {nullptr, nullptr, nullptr, [] { Schritt(); }};
        Warten();
        QCOMPARE(durchlaeufe, (std::vector<bool>{false, true, true, true}));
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
        QCOMPARE(durchlaeufe, (std::vector<bool>{false}));
        QCOMPARE(Weiter, false);
    }

    void dauerlauf()
    {
        // Automatic run ends the current wait and every later one after a single pass,
        // and stays on; switching it off brings the waiting back.
        drehbuch = {nullptr, [] { DauerlaufAn(); }};
        Warten();
        QCOMPARE(durchlaeufe.size(), std::size_t(2));
        for (int i = 0; i < 5; ++i)
            Warten();
        QCOMPARE(durchlaeufe.size(), std::size_t(7));
        QCOMPARE(Dauerlauf, true);

        DauerlaufAus();
        drehbuch.resize(12);
        drehbuch[9] = [] { Schritt(); };
        Warten();
        QCOMPARE(durchlaeufe.size(), std::size_t(10));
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

    void echtePumpeSchlaeft()
    {
        // With the application's pump, waiting for a step costs no processor time: the
        // pump sleeps until the timer's message arrives.
        PumpeSetzen(nullptr);
        QTimer::singleShot(300, [] { Schritt(); });
        QElapsedTimer uhr;
        uhr.start();
        const std::clock_t cpu = std::clock();
        Warten();
        QVERIFY(uhr.elapsed() >= 290);
        QVERIFY(double(std::clock() - cpu) / CLOCKS_PER_SEC < 0.1);
        QCOMPARE(Weiter, false);
    }
};

QTEST_GUILESS_MAIN(TestPacing)
#include "tst_pacing.moc"
