#include "Bilder.h"
#include "Erzeugen.h"
#include "Kreise.h"
#include "Suche.h"

#include <QTest>

#include <cstdlib>
#include <deque>
#include <vector>

// What a search holds in mind is what it does: the stack of the depth-first and the
// shortest-path search is the way they walk, its top's tried directions those it went, the
// bound the best way's length; the breadth-first search's queue holds the wave's edge, the
// oldest first, and its distance is that of the cell it took out. The expectations are kept
// by the test from the frames alone.

namespace {

/// The direction from one cell to its neighbour: right, up, left, down.
int Richtung(int x, int y, int nx, int ny)
{
    if (nx == x + 1) return 0;
    if (ny == y - 1) return 1;
    if (nx == x - 1) return 2;
    return 3;
}

} // namespace

class TestGedaechtnis : public QObject
{
    Q_OBJECT

  private slots:
    void stapel_data()
    {
        QTest::addColumn<bool>("kuerzest");
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("saat");
        for (const bool kuerzest : {false, true})
            for (const auto& [kreise, w, h, saat] :
                 {std::tuple{false, 8, 6, 1}, {true, 6, 5, 2}, {true, 4, 4, 3}, {false, 12, 4, 4}})
                QTest::addRow("%s %s %dx%d", kuerzest ? "kürzester" : "tief",
                              kreise ? "Kreise" : "ohne", w, h)
                    << kuerzest << kreise << w << h << saat;
    }

    void stapel()
    {
        QFETCH(bool, kuerzest);
        QFETCH(bool, kreise);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, saat);
        const TWendelhag m = Labyrinth(w, h, kreise, std::uint64_t(saat) * 7919);
        TWendelhag a = m, k = m;
        TGedaechtnis g;
        std::vector<std::pair<int, int>> weg; // the way, kept by the test from the frames
        std::int32_t beste = m.Breite * m.Hoehe;
        bool heimweg = false;
        std::int64_t schritte = 0;
        auto zeigen = [&](TSchritt art, std::int32_t x, std::int32_t y) {
            ++schritte;
            int probiert = 0;
            switch (art) {
            case TSchritt::Vor:
                weg.emplace_back(x, y);
                break;
            case TSchritt::Zurueck:
                QCOMPARE(weg.back(), std::pair(int(x), int(y)));
                weg.pop_back();
                if (!weg.empty())
                    probiert = Richtung(weg.back().first, weg.back().second, x, y) + 1;
                break;
            case TSchritt::Bester:
                beste = std::int32_t(weg.size()) + 1;
                probiert = Richtung(weg.back().first, weg.back().second, x, y) + 1;
                break;
            case TSchritt::Heimweg:
                // The first return is at the cell before the goal, which it has just tried.
                if (!heimweg) probiert = Richtung(x, y, m.ZielX, m.ZielY) + 1;
                QCOMPARE(weg.back(), std::pair(int(x), int(y)));
                heimweg = true;
                break;
            default:
                QFAIL("a stack search made a breadth-first step");
            }
            QCOMPARE(g.Stapel.size(), weg.size());
            for (std::size_t i = 0; i < weg.size(); ++i)
                QCOMPARE(std::pair(int(g.Stapel[i].X), int(g.Stapel[i].Y)), weg[i]);
            if (!g.Stapel.empty() && (art != TSchritt::Heimweg || probiert))
                QCOMPARE(int(g.Stapel.back().Probiert), probiert);
            if (kuerzest) QCOMPARE(g.Schranke, beste);
            if (art == TSchritt::Heimweg) weg.pop_back();
        };
        auto ohne = [] {};
        if (kuerzest) {
            std::int32_t laenge = m.Breite * m.Hoehe;
            g.SchrankeSetzen(laenge);
            KuerzesterWegMit(k.Feld, laenge, m.StartX, m.StartY, a.Feld, 1, zeigen, ohne, g);
            QCOMPARE(laenge, KuerzesteLaenge(m));
        } else {
            bool gefunden = false;
            SuchenMit(a.Feld, m.StartX, m.StartY, gefunden, zeigen, g);
            QVERIFY(gefunden);
        }
        QVERIFY(schritte > 10);
        QVERIFY(g.Stapel.empty());
    }

    void schlange_data()
    {
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("ohne Kreise") << false << 9 << 7;
        QTest::newRow("mit Kreisen") << true << 8 << 8;
    }

    void schlange()
    {
        QFETCH(bool, kreise);
        QFETCH(int, w);
        QFETCH(int, h);
        const TWendelhag m = Labyrinth(w, h, kreise, 4242);
        const auto e = Entfernungen(m);
        TWendelhag a = m;
        TGedaechtnis g;
        bool rueckweg = false;
        std::int64_t wellen = 0;
        auto zeigen = [&](TSchritt art, std::int32_t x, std::int32_t y) {
            if (art == TSchritt::Welle || art == TSchritt::Heimweg) {
                ++wellen;
                // The cell just taken out is the one before the queue's oldest.
                QVERIFY(g.Vorn >= 1);
                QCOMPARE(int(g.Schlange[g.Vorn - 1]), Zellnummer(x, y));
                QCOMPARE(g.Abstand, e[x][y]);
            }
            if (art == TSchritt::Heimweg) rueckweg = true;
            QCOMPARE(g.Rueckweg, rueckweg);
            if (rueckweg) return;
            // Waiting are exactly the wave's edge, and the goal once a neighbour reached it,
            // in the order of their distance.
            std::vector<int> wartend;
            int zuletzt = 0;
            for (std::size_t i = g.Vorn; i < g.Hinten; ++i) {
                const int c = g.Schlange[i];
                const int cx = c / 103, cy = c % 103;
                QVERIFY(a.Feld[cx][cy] == Rand || (cx == m.ZielX && cy == m.ZielY));
                QVERIFY(e[cx][cy] >= zuletzt && e[cx][cy] <= g.Abstand + 1);
                zuletzt = e[cx][cy];
                wartend.push_back(c);
            }
            QCOMPARE(int(std::count_if(wartend.begin(), wartend.end(),
                                       [&](int c) { return a.Feld[c / 103][c % 103] == Rand; })),
                     Anzahl(a, Rand));
        };
        QVERIFY(BreitensucheMit(a.Feld, m.StartX, m.StartY, zeigen, g));
        QVERIFY(rueckweg);
        QVERIFY(wellen > 20);
    }
};

QTEST_APPLESS_MAIN(TestGedaechtnis)
#include "tst_gedaechtnis.moc"
