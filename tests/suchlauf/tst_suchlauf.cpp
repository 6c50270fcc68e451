#include "Bilder.h"
#include "Erzeugen.h"
#include "Globale.h"
#include "Kreise.h"
#include "Laufbuehne.h"
#include "Mitdenker.h"
#include "Pacing.h"
#include "TBesuchtwahl.h"
#include "TSuchlauf.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

// The search conductor on its own: two pictures, a line and a history row of its own, no
// window. What it shows at the end of a search, live or looked back at, depends on nothing but
// the maze and the search, never on what ran before.

namespace {

using TBuehne = TLaufbuehne;

/// Acts at every pass of the messages inside a search's waits, by default one step on.
class TFahrer : public QObject
{
  public:
    using TAktion = std::function<void(int pass)>;
    TFahrer(TSuchlauf& lauf, TAktion aktion = {}) : FLauf(lauf), FAktion(std::move(aktion))
    {
        FTakt.setInterval(0);
        connect(&FTakt, &QTimer::timeout, this, [this] {
            if (!FLauf.SucheLaeuft() || Abbruch) return;
            if (++passe > 100000) return FLauf.Reset();
            if (FAktion)
                FAktion(passe);
            else
                FLauf.Einzelschritt();
        });
        FTakt.start();
    }
    int passe = 0;

  private:
    TSuchlauf& FLauf;
    TAktion FAktion;
    QTimer FTakt;
};

/// A corridor of eight open cells from S; the goal lies behind a wall.
const std::vector<std::string> Eingemauert{
    "#############",
    "#S        #Z#",
    "#############",
};

/// Hears every step the conductor shows, as a class that predicts would.
class TZeuge : public TMitdenker
{
  public:
    std::function<void()> Schritt;
    void Beginnen(const TSuchart&) override {}
    void Gezeigt(TSchritt, std::int32_t, std::int32_t) override { Schritt(); }
    void Beenden(bool) override {}
    void Rueckblick(bool) override {}
    QString Frage() const override { return {}; }
    QString Zusatz() const override { return {}; }
};

/// What the rule itself holds in mind at each of its frames, run on m alone.
struct TMerkstand
{
    std::vector<TEbene> Stapel;
    std::int32_t Schranke = 0;
};
std::vector<TMerkstand> RegelGedaechtnis(const TWendelhag& m, bool kuerzeste)
{
    TWendelhag a = m, k = m;
    TGedaechtnis g;
    std::vector<TMerkstand> staende;
    auto zeigen = [&](TSchritt, std::int32_t, std::int32_t) {
        staende.push_back({g.Stapel, g.Schranke});
    };
    auto nichts = [] {};
    if (kuerzeste) {
        std::int32_t beste = m.Breite * m.Hoehe;
        g.SchrankeSetzen(beste);
        KuerzesterWegMit(k.Feld, beste, m.StartX, m.StartY, a.Feld, 1, zeigen, nichts, g);
    } else {
        bool gefunden = false;
        SuchenMit(a.Feld, m.StartX, m.StartY, gefunden, zeigen, g);
    }
    return staende;
}

} // namespace

class TestSuchlauf : public QObject
{
    Q_OBJECT

  private slots:
    void init() { FGlobale.emplace(SoSchnellWieMoeglich); }
    void cleanup() { FGlobale.reset(); }

    void gedaechtnisWannImmerGefragt_data()
    {
        QTest::addColumn<bool>("kuerzeste");
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<int>("saat");
        QTest::addColumn<int>("jedes"); // asked at about every n-th step; 1: at every one
        QTest::addColumn<int>("ab");    // and not before this share of the steps, in percent
        for (const int saat : {1, 2, 3})
            for (const bool kreise : {false, true})
                for (const bool kuerzeste : {false, true}) {
                    const QString n = QStringLiteral("%1, saat %2%3")
                                          .arg(kuerzeste ? "shortest" : "depth-first")
                                          .arg(saat)
                                          .arg(kreise ? ", loops" : "");
                    QTest::newRow(qPrintable(n + ", every step"))
                        << kuerzeste << kreise << saat << 1 << 0;
                    QTest::newRow(qPrintable(n + ", now and then"))
                        << kuerzeste << kreise << saat << 5 << 0;
                    QTest::newRow(qPrintable(n + ", from the middle on"))
                        << kuerzeste << kreise << saat << 1 << 50;
                    QTest::newRow(qPrintable(n + ", now and then from near the end"))
                        << kuerzeste << kreise << saat << 2 << 75;
                }
    }
    void gedaechtnisWannImmerGefragt()
    {
        // Whenever the conductor is asked what the search holds in mind, at every step, now
        // and then, or first in the middle of the search as when the prediction or the panel
        // is switched on then, it is what the rule itself holds at that step: its stack, what
        // each level has tried, and the bound; after the end the stack is empty.
        QFETCH(bool, kuerzeste);
        QFETCH(bool, kreise);
        QFETCH(int, saat);
        QFETCH(int, jedes);
        QFETCH(int, ab);
        const TWendelhag m = Labyrinth(kuerzeste && kreise ? 5 : 9, kuerzeste && kreise ? 4 : 7,
                                       kreise, std::uint64_t(saat));
        const std::vector<TMerkstand> soll = RegelGedaechtnis(m, kuerzeste);
        QVERIFY(soll.size() > 50);
        const std::size_t erster = soll.size() * std::size_t(ab) / 100;
        TBuehne b(m);
        TZeuge zeuge;
        std::mt19937 zufall(std::uint32_t(saat * 100 + jedes + ab));
        std::size_t schritt = 0;
        int gefragt = 0;
        QString fehler;
        zeuge.Schritt = [&] {
            const std::size_t i = schritt++;
            if (i < erster || zufall() % std::uint32_t(jedes) != 0 || !fehler.isEmpty()) return;
            ++gefragt;
            const TGedaechtnis& g = b.lauf.Gedaechtnis();
            if (i >= soll.size())
                fehler = QStringLiteral("more steps than the rule's");
            else if (g.Stapel != soll[i].Stapel)
                fehler = QStringLiteral("the stack at step %1").arg(i + 1);
            else if (kuerzeste && g.Schranke != soll[i].Schranke)
                fehler = QStringLiteral("the bound at step %1: %2 instead of %3")
                             .arg(i + 1)
                             .arg(g.Schranke)
                             .arg(soll[i].Schranke);
        };
        b.lauf.MitdenkerSetzen(&zeuge);
        {
            TFahrer f(b.lauf);
            b.lauf.Starten(kuerzeste ? Kuerzestesuche : Tiefensuche);
        }
        b.lauf.MitdenkerSetzen(nullptr);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QCOMPARE(schritt, soll.size());
        QVERIFY(gefragt > 3);
        QVERIFY(b.lauf.Gedaechtnis().Stapel.empty());
    }

    void keineSpurDerAbgebrochenenSuche()
    {
        // A shortest-path search that finds no way ends on the maze as it was before any
        // search: nothing of a search stopped by Reset before it remains in the picture.
        const TWendelhag m = AusBild(Eingemauert);
        TBuehne b(m);
        {
            TFahrer f(b.lauf, [&](int pass) {
                if (pass <= 12)
                    b.lauf.Einzelschritt();
                else
                    b.lauf.Reset();
            });
            b.lauf.Starten(Tiefensuche);
        }
        QCOMPARE(b.zustand, TZustand::NachReset);
        QCOMPARE(Anzahl(*b.gross.Labyrinth(), Weg), 5);
        TFahrer f(b.lauf);
        b.lauf.Starten(Kuerzestesuche);
        QCOMPARE(b.zustand, TZustand::NachSuche);
        QCOMPARE(b.stand.text(), QString("Fertig: kein Weg zum Ziel, 18 Schritte"));
        QCOMPARE(AlsBild(*b.gross.Labyrinth()), Eingemauert);
        QVERIFY(!b.lauf.Loesung());
    }

    void abspielenGibtKeinenLaufWeiter()
    {
        // A history played forward belongs to the search it recorded: a new search that
        // starts meanwhile waits for its steps, and no automatic run is handed on to it.
        const TWendelhag m = AusBild({"#########", "#S     Z#", "#########"});
        TBuehne b(m);
        {
            TFahrer f(b.lauf);
            b.lauf.Starten(Tiefensuche);
        }
        b.lauf.Reset();
        QCOMPARE(b.zustand, TZustand::NachReset);
        for (int i = 0; i < 5; ++i)
            b.lauf.Zurueckblicken();
        QCOMPARE(b.zustand, TZustand::RueckblickNachReset);
        b.lauf.Automatisch();
        QVERIFY(b.lauf.SpieltAb());
        bool vonSelbst = false;
        TFahrer f(b.lauf, [&](int) {
            vonSelbst |= Dauerlauf;
            b.lauf.Einzelschritt();
        });
        b.lauf.Starten(Tiefensuche);
        QVERIFY(!vonSelbst);
        QVERIFY(!b.lauf.SpieltAb());
        QCOMPARE(b.stand.text(), QString("Fertig: Weg gefunden, 7 Zellen, 12 Schritte"));
    }

    void heimwegZaehltRueckwaerts()
    {
        // The depth-first search's way home changes nothing on the screen, so each of its
        // waits says how many cells are left to the start, live and looked back at alike.
        // In the corridor the way is S and the three cells before the goal: the goal found,
        // then three returns.
        const TWendelhag m = AusBild({"#######", "#S   Z#", "#######"});
        TBuehne b(m);
        QStringList live;
        std::vector<std::vector<TMarke>> ringe;
        const auto ring = [&] { return b.gross.Marken(TMarkenebene::Suche); };
        {
            TFahrer f(b.lauf, [&](int) {
                live << b.lauf.StandText();
                ringe.push_back(ring());
                b.lauf.Einzelschritt();
            });
            b.lauf.Starten(Tiefensuche);
        }
        // And a ring marks the cell each return goes through, from the end of the way to S.
        using M = std::vector<TMarke>;
        const auto heim = [](int x) { return M{{QPoint(x, 1), TMarkenart::Heimweg}}; };
        const std::vector<M> sollRinge{M{}, M{}, M{}, M{}, heim(4), heim(3), heim(2), heim(1)};
        QVERIFY(ringe == sollRinge);
        QVERIFY(ring().empty());
        const QStringList soll{"1 Schritt, Weg 1 Zelle, vorwärts",
                               "2 Schritte, Weg 2 Zellen, vorwärts",
                               "3 Schritte, Weg 3 Zellen, vorwärts",
                               "4 Schritte, Weg 4 Zellen, vorwärts",
                               "5 Schritte, Weg 5 Zellen, Ziel gefunden",
                               "6 Schritte, Weg 5 Zellen, zurück zum Start: noch 2 Zellen",
                               "7 Schritte, Weg 5 Zellen, zurück zum Start: noch 1 Zelle",
                               "8 Schritte, Weg 5 Zellen, zurück am Start"};
        QCOMPARE(live.join(" | "), soll.join(" | "));
        for (int bild = 1; bild <= int(soll.size()); ++bild) {
            b.lauf.BildWaehlen(bild);
            QCOMPARE(b.lauf.StandText(), soll[bild - 1] + ", Rückblick");
            QVERIFY(ring() == sollRinge[std::size_t(bild - 1)]);
        }
        b.lauf.BildWaehlen(b.lauf.Verlauf().Letztes());
        QVERIFY(ring().empty());
    }

    void heimwegRingImRueckblick()
    {
        // On a winding maze with loops the ring of the way home is, at every frame looked
        // back at in any order, the one that was live there.
        UhrStellen(7);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 2 * 9 + 1, 2 * 7 + 1));
        KreiseEinbauen(m, 9, 7);
        TBuehne b(m);
        std::vector<std::vector<TMarke>> live;
        {
            TFahrer f(b.lauf, [&](int) {
                live.push_back(b.gross.Marken(TMarkenebene::Suche));
                b.lauf.Einzelschritt();
            });
            b.lauf.Starten(Tiefensuche);
        }
        const auto ringe =
            std::count_if(live.begin(), live.end(), [](const auto& r) { return !r.empty(); });
        QCOMPARE(ringe, std::ptrdiff_t(b.lauf.Verlauf().Letztes() - b.lauf.Verlauf().ZielBild()));
        std::vector<int> bilder(live.size());
        std::iota(bilder.begin(), bilder.end(), 1);
        std::shuffle(bilder.begin(), bilder.end(), std::mt19937{5});
        for (const int bild : bilder) {
            b.lauf.BildWaehlen(bild);
            QVERIFY2(b.gross.Marken(TMarkenebene::Suche) == live[std::size_t(bild - 1)],
                     qPrintable(QString::number(bild)));
        }
    }

    void besuchteZellen()
    {
        // With "Besuchte Zellen" the large picture marks the floor that the way entered and
        // gave up, as far as the frame shown, live and looked back alike; the maze the search
        // leaves stays open floor there, and without the option the picture shows it so.
        const TWendelhag m = AusBild({
            "#######",
            "#S   ##",
            "# ### #",
            "#   Z #",
            "#######",
        });
        TBuehne b(m);
        b.lauf.BesuchteZeigen(true);
        std::vector<std::vector<std::string>> live;
        {
            TFahrer f(b.lauf, [&](int) {
                live.push_back(AlsBild(*b.gross.Labyrinth()));
                b.lauf.Einzelschritt();
            });
            b.lauf.Starten(Tiefensuche);
        }
        // Right to the dead end first: three cells given up by the seventh step, the way
        // back at S; then down to the goal.
        QCOMPARE(live[5], (std::vector<std::string>{
                              "#######",
                              "#oo..##",
                              "# ### #",
                              "#   Z #",
                              "#######",
                          }));
        QCOMPARE(live[6], (std::vector<std::string>{
                              "#######",
                              "#o...##",
                              "# ### #",
                              "#   Z #",
                              "#######",
                          }));
        const std::vector<std::string> ende{
            "#######", "#S...##", "#o### #", "#oooZ #", "#######",
        };
        QCOMPARE(AlsBild(*b.gross.Labyrinth()), ende);
        QCOMPARE(Anzahl(Aktuell, Verlassen), 0);
        for (int bild = 1; bild <= int(live.size()); ++bild) {
            b.lauf.BildWaehlen(bild);
            QCOMPARE(AlsBild(*b.gross.Labyrinth()), live[std::size_t(bild - 1)]);
        }
        b.lauf.BildWaehlen(b.lauf.Verlauf().Letztes());
        b.lauf.BesuchteZeigen(false);
        QCOMPARE(AlsBild(*b.gross.Labyrinth()), (std::vector<std::string>{
                                                    "#######",
                                                    "#S   ##",
                                                    "#o### #",
                                                    "#oooZ #",
                                                    "#######",
                                                }));
        // A run shown again after another search finds where it went from its history.
        b.lauf.BesuchteZeigen(true);
        {
            TFahrer f(b.lauf);
            b.lauf.Starten(Breitensuche);
        }
        b.lauf.LaufZeigen(Tiefensuche);
        QCOMPARE(AlsBild(*b.gross.Labyrinth()), ende);
        b.lauf.BildWaehlen(7);
        QCOMPARE(AlsBild(*b.gross.Labyrinth()), live[6]);
    }

    void besuchteZellenBleibenEingestellt()
    {
        // "Besuchte Zellen" is off at first and kept once chosen, for the next window. The
        // settings are this test's own: the test runner gives it a place of its own.
        QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME").contains("einstellungen"));
        QSettings(QStringLiteral("Wendelhag"), QStringLiteral("Wendelhag")).clear();
        {
            TBuehne b(AusBild(Eingemauert));
            TBesuchtwahl wahl(b.lauf);
            QVERIFY(!wahl.isChecked());
            QVERIFY(!b.lauf.BesuchteGezeigt());
            wahl.setChecked(true);
            QVERIFY(b.lauf.BesuchteGezeigt());
        }
        TBuehne b(AusBild(Eingemauert));
        TBesuchtwahl wahl(b.lauf);
        QVERIFY(wahl.isChecked());
        QVERIFY(b.lauf.BesuchteGezeigt());
        wahl.setChecked(false);
    }

    void endzeileLiveWieImVerlauf_data()
    {
        QTest::addColumn<QStringList>("bild");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("corridor") << QStringList{"#######", "#S   Z#", "#######"}
                                  << "Fertig: Weg gefunden, 5 Zellen, 8 Schritte";
        QTest::newRow("goal beside the start") << QStringList{"#####", "#SZ #", "#####"}
                                               << "Fertig: Weg gefunden, 2 Zellen, 2 Schritte";
        QTest::newRow("dead end first")
            << QStringList{"#######", "#S   ##", "# ### #", "#   Z #", "#######"}
            << "Fertig: Weg gefunden, 6 Zellen, 16 Schritte";
    }
    void endzeileLiveWieImVerlauf()
    {
        // The depth-first search's end line counts its way once, start and goal included,
        // and reads the same live and when its last frame is shown again from the history.
        QFETCH(QStringList, bild);
        QFETCH(QString, zeile);
        std::vector<std::string> zeilen;
        for (const QString& z : bild)
            zeilen.push_back(z.toStdString());
        TBuehne b(AusBild(zeilen));
        TFahrer f(b.lauf);
        b.lauf.Starten(Tiefensuche);
        QCOMPARE(b.stand.text(), zeile);
        b.lauf.Zurueckblicken();
        QVERIFY(b.lauf.ImRueckblick());
        QVERIFY(b.stand.text().endsWith(", Rückblick"));
        b.lauf.BildWaehlen(b.lauf.Verlauf().Letztes());
        QCOMPARE(b.stand.text(), zeile);
        QCOMPARE(b.zustand, TZustand::NachSuche);
    }

    void breitensucheLiveWieImRueckblick_data()
    {
        QTest::addColumn<int>("saat");
        QTest::addColumn<bool>("eingemauert");
        QTest::newRow("loops, seed 3") << 3 << false;
        QTest::newRow("loops, seed 11") << 11 << false;
        QTest::newRow("the goal walled in: the queue runs empty") << 0 << true;
    }
    void breitensucheLiveWieImRueckblick()
    {
        // The breadth-first search's live line takes its distance and queue from what the
        // search holds in mind, the line looked back at counts them in the frame's picture:
        // at every step, the goal waiting, taken out and on the way back, both read alike.
        QFETCH(int, saat);
        QFETCH(bool, eingemauert);
        const TWendelhag m =
            eingemauert ? AusBild(Eingemauert) : Labyrinth(7, 6, true, std::uint64_t(saat));
        TBuehne b(m);
        QStringList live;
        {
            TFahrer f(b.lauf, [&](int) {
                live << b.lauf.StandText();
                b.lauf.Einzelschritt();
            });
            b.lauf.Starten(Breitensuche);
        }
        QVERIFY(live.size() > (eingemauert ? 5 : 30));
        QVERIFY(live.filter(", Abstand ").size() == live.size());
        for (int bild = 1; bild <= int(live.size()); ++bild) {
            b.lauf.BildWaehlen(bild);
            QCOMPARE(b.lauf.StandText(), live[bild - 1] + ", Rückblick");
        }
        if (eingemauert) {
            // S and the eight open cells after it, each taken out once: the last is eight
            // steps from the start, and nothing waits after it.
            QCOMPARE(live[0], QString("1 Schritt, Abstand 0, 1 Zelle in der Schlange"));
            QCOMPARE(live[8], QString("9 Schritte, Abstand 8, 0 Zellen in der Schlange"));
        }
    }

    void sofortSpieltInEinemSprung()
    {
        // At "sofort" a history played forward jumps to the live frame at once, as the
        // search itself does: the history's row moves once, not frame by frame.
        TBuehne b(AusBild({"#########", "#S     Z#", "#########"}));
        {
            TFahrer f(b.lauf);
            b.lauf.Starten(Tiefensuche);
        }
        for (int i = 0; i < 6; ++i)
            b.lauf.Zurueckblicken();
        QCOMPARE(b.lauf.GezeigtesBild(), 7);
        TempoSetzen(Sofort);
        QSignalSpy bewegt(&b.verlauf.TB_Verlauf, &QAbstractSlider::valueChanged);
        b.lauf.Automatisch();
        QTRY_VERIFY(!b.lauf.SpieltAb());
        QCOMPARE(b.lauf.GezeigtesBild(), 13);
        QCOMPARE(bewegt.size(), 1);
        QCOMPARE(b.zustand, TZustand::NachSuche);
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestSuchlauf)
#include "tst_suchlauf.moc"
