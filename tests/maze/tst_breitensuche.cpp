#include "Bilder.h"
#include "Erzeugen.h"
#include "Kreise.h"
#include "Suche.h"
#include "Zufall.h"

#include <QTest>

#include <cstdlib>
#include <deque>
#include <vector>

// The breadth-first search's rule, without a window: it spreads from the start in the order
// of the distance, finds a shortest way, marks it from the goal back to the start, and takes
// one step for every cell it reaches.

namespace {

struct TFrame
{
    TSchritt Art;
    std::int32_t X, Y;
    std::vector<std::string> Bild;
};

} // namespace

class TestBreitensuche : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup() { UhrSetzen(nullptr); }

    void ersteBilder()
    {
        // Frame by frame on a tiny maze with two ways of equal length: the oldest cell leaves
        // the queue ("x"), its open neighbours join it ("~") right, up, left, down; the goal
        // keeps its "Z" while it waits; once it is taken out the way back appears cell by cell
        // from the goal to the start, along the cells that reached it first.
        TWendelhag m = AusBild({
            "#####",
            "#S  #",
            "# # #",
            "#  Z#",
            "#####",
        });
        std::vector<TFrame> frames;
        auto zeigen = [&](TSchritt art, std::int32_t x, std::int32_t y) {
            frames.push_back({art, x, y, AlsBild(m)});
        };
        QVERIFY(BreitensucheMit(m.Feld, m.StartX, m.StartY, zeigen));
        using B = std::vector<std::string>;
        const std::vector<TFrame> soll = {
            {TSchritt::Welle, 1, 1, B{"#####", "#S~ #", "#~# #", "#  Z#", "#####"}},
            {TSchritt::Welle, 2, 1, B{"#####", "#Sx~#", "#~# #", "#  Z#", "#####"}},
            {TSchritt::Welle, 1, 2, B{"#####", "#Sx~#", "#x# #", "#~ Z#", "#####"}},
            {TSchritt::Welle, 3, 1, B{"#####", "#Sxx#", "#x#~#", "#~ Z#", "#####"}},
            {TSchritt::Welle, 1, 3, B{"#####", "#Sxx#", "#x#~#", "#x~Z#", "#####"}},
            {TSchritt::Welle, 3, 2, B{"#####", "#Sxx#", "#x#x#", "#x~Z#", "#####"}},
            {TSchritt::Welle, 2, 3, B{"#####", "#Sxx#", "#x#x#", "#xxZ#", "#####"}},
            {TSchritt::Heimweg, 3, 3, B{"#####", "#Sxx#", "#x#x#", "#xxZ#", "#####"}},
            {TSchritt::Rueckweg, 3, 2, B{"#####", "#Sxx#", "#x#o#", "#xxZ#", "#####"}},
            {TSchritt::Rueckweg, 3, 1, B{"#####", "#Sxo#", "#x#o#", "#xxZ#", "#####"}},
            {TSchritt::Rueckweg, 2, 1, B{"#####", "#Soo#", "#x#o#", "#xxZ#", "#####"}},
            {TSchritt::Bester, 1, 1, B{"#####", "#Soo#", "#x#o#", "#xxZ#", "#####"}},
        };
        QCOMPARE(frames.size(), soll.size());
        for (std::size_t i = 0; i < soll.size(); ++i) {
            QCOMPARE(int(frames[i].Art), int(soll[i].Art));
            QCOMPARE(frames[i].X, soll[i].X);
            QCOMPARE(frames[i].Y, soll[i].Y);
            QCOMPARE(frames[i].Bild, soll[i].Bild);
        }
    }

    void kuerzesterWegAufVielenLabyrinthen_data()
    {
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<bool>("zugemauert"); // the goal walled in: no way to it
        QTest::newRow("without loops") << false << false;
        QTest::newRow("with loops") << true << false;
        QTest::newRow("without loops, goal walled in") << false << true;
        QTest::newRow("with loops, goal walled in") << true << true;
    }
    void kuerzesterWegAufVielenLabyrinthen()
    {
        // On a thousand random mazes of each kind: the way marked is as long as the shortest
        // way counted on the board, runs unbroken from the goal to the start, and the search
        // takes one step for each cell it reaches, in the order of their distance. Without a
        // way, it reaches every cell the start leads to.
        QFETCH(bool, kreise);
        QFETCH(bool, zugemauert);
        for (std::uint64_t saat = 1; saat <= 1000; ++saat) {
            const int w = 4 + int(saat % 9), h = 4 + int(saat / 9 % 7);
            UhrStellen(saat * 7919);
            TWendelhag m;
            QVERIFY(Erzeugen(m, 2 * w + 1, 2 * h + 1));
            if (kreise) KreiseEinbauen(m, w, h);
            if (zugemauert)
                for (const auto& [x, y] : {std::pair{m.ZielX + 1, int(m.ZielY)},
                                           {m.ZielX - 1, int(m.ZielY)},
                                           {int(m.ZielX), m.ZielY + 1},
                                           {int(m.ZielX), m.ZielY - 1}})
                    m.Feld[x][y] = Wand;
            const auto e = Entfernungen(m);
            const int laenge = KuerzesteLaenge(m);
            QCOMPARE(laenge == 0, zugemauert);

            TWendelhag a = m;
            std::int64_t wellen = 0, rueck = 0, bester = 0;
            int zuletzt = 0;
            bool geordnet = true, zusammen = true;
            std::pair<int, int> vorige{m.ZielX, m.ZielY};
            auto zeigen = [&](TSchritt art, std::int32_t x, std::int32_t y) {
                switch (art) {
                case TSchritt::Welle:
                    ++wellen;
                    geordnet = geordnet && e[x][y] >= zuletzt;
                    zuletzt = e[x][y];
                    break;
                case TSchritt::Rueckweg:
                case TSchritt::Bester:
                    // Each cell of the way back is a neighbour of the one before, one closer
                    // to the start.
                    zusammen = zusammen &&
                               std::abs(x - vorige.first) + std::abs(y - vorige.second) == 1 &&
                               e[x][y] == e[vorige.first][vorige.second] - 1;
                    vorige = {x, y};
                    (art == TSchritt::Bester ? bester : rueck) += 1;
                    break;
                default:
                    break;
                }
            };
            const bool gefunden = BreitensucheMit(a.Feld, m.StartX, m.StartY, zeigen);
            QCOMPARE(gefunden, !zugemauert);
            QVERIFY(geordnet);
            QVERIFY(zusammen);
            // Every cell taken out but the start is marked visited or, on the way, Weg.
            const int genommen = Anzahl(a, Besucht) + Anzahl(a, Weg) + 1;
            if (zugemauert) {
                QCOMPARE(wellen, std::int64_t(Erreichbar(m)));
                QCOMPARE(genommen, Erreichbar(m));
                QCOMPARE(Anzahl(a, Rand), 0);
                QCOMPARE(rueck + bester, std::int64_t(0));
            } else {
                QCOMPARE(wellen, std::int64_t(genommen));
                QCOMPARE(Anzahl(a, Weg) + 2, laenge);
                QCOMPARE(rueck, std::int64_t(laenge - 2));
                QCOMPARE(bester, std::int64_t(1));
                QCOMPARE(vorige, std::pair(int(m.StartX), int(m.StartY)));
            }
            // Start and goal keep their letters.
            QCOMPARE(int(a.Feld[m.StartX][m.StartY]), int(Start));
            QCOMPARE(int(a.Feld[m.ZielX][m.ZielY]), int(Ziel));
        }
    }
};

QTEST_APPLESS_MAIN(TestBreitensuche)
#include "tst_breitensuche.moc"
