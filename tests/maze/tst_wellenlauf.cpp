#include "Bilder.h"
#include "Suche.h"
#include "Welle.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <vector>

// The breadth-first search's queue, worked out afterwards at any frame, is the queue its rule
// holds at that frame: the same cells waiting in the same order, the same distance, the goal
// out from the same frame on; asked in any order, frame by frame or jumping back.

namespace {

/// The queue as a class reads it at a frame.
struct TWarten
{
    std::vector<int> Zellen; ///< waiting, the oldest first
    int Heraus = -1;         ///< the cell taken out last; -1 before the first step
    std::int32_t Abstand = 0;
    bool Rueckweg = false;
    bool Da = false; ///< a queue was told at all

    bool operator==(const TWarten&) const = default;
};

TWarten Lesen(const TGedaechtnis& g)
{
    TWarten w;
    w.Da = g.Schlange != nullptr;
    if (w.Da) {
        w.Zellen.assign(g.Schlange + g.Vorn, g.Schlange + g.Hinten);
        if (g.Vorn > 0) w.Heraus = g.Schlange[g.Vorn - 1];
    }
    w.Abstand = g.Abstand;
    w.Rueckweg = g.Rueckweg;
    return w;
}

TWarten Gelaufen(TWellenlauf& lauf, std::int64_t bild)
{
    TGedaechtnis g;
    lauf.Bis(bild, g);
    return Lesen(g);
}

/// The queue the rule itself tells at each of its frames 1, 2, …
std::vector<TWarten> VonDerRegel(const TWendelhag& m)
{
    TWendelhag a = m;
    TGedaechtnis g;
    std::vector<TWarten> wellen;
    auto zeigen = [&](TSchritt, std::int32_t, std::int32_t) { wellen.push_back(Lesen(g)); };
    BreitensucheMit(a.Feld, m.StartX, m.StartY, zeigen, g);
    return wellen;
}

int Z(int x, int y)
{
    return Zellnummer(x, y);
}

} // namespace

class TestWellenlauf : public QObject
{
    Q_OBJECT

  private slots:
    void kleinesBild()
    {
        // Two ways round a wall, the lower one to the goal: the wave reaches the goal from
        // above and from the left at the same distance.
        const TWendelhag m = AusBild({
            "#######",
            "#S    #",
            "# ### #",
            "#    Z#",
            "#######",
        });
        TWellenlauf lauf;
        lauf.Beginnen(m);
        QCOMPARE(Gelaufen(lauf, 0), TWarten{});
        QCOMPARE(Gelaufen(lauf, 1), (TWarten{{Z(2, 1), Z(1, 2)}, Z(1, 1), 0, false, true}));
        QCOMPARE(Gelaufen(lauf, 2), (TWarten{{Z(1, 2), Z(3, 1)}, Z(2, 1), 1, false, true}));
        QCOMPARE(Gelaufen(lauf, 10), (TWarten{{Z(4, 3), Z(5, 3)}, Z(5, 2), 5, false, true}));
        QCOMPARE(Gelaufen(lauf, 11), (TWarten{{Z(5, 3)}, Z(4, 3), 5, false, true}));
        // The goal is out: the frames of the way back keep the queue as it was then.
        const TWarten heraus{{}, Z(5, 3), 6, true, true};
        QCOMPARE(Gelaufen(lauf, 12), heraus);
        QCOMPARE(Gelaufen(lauf, 16), heraus);
        // Back to an earlier frame: the rule is walked from the start again.
        QCOMPARE(Gelaufen(lauf, 3), (TWarten{{Z(3, 1), Z(1, 3)}, Z(1, 2), 1, false, true}));
    }

    void wieDieRegel_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<bool>("versperrt");
        for (const auto& [w, h, kreise, versperrt] : {std::tuple{4, 4, false, false},
                                                      {9, 7, false, false},
                                                      {8, 8, true, false},
                                                      {50, 50, true, false},
                                                      {12, 5, true, true},
                                                      {6, 9, false, true}})
            QTest::addRow("%dx%d %s%s", w, h, kreise ? "mit Kreisen" : "ohne Kreise",
                          versperrt ? ", Ziel versperrt" : "")
                << w << h << kreise << versperrt;
    }

    void wieDieRegel()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, kreise);
        QFETCH(bool, versperrt);
        for (std::uint64_t saat = 1; saat <= 20; ++saat) {
            TWendelhag m = Labyrinth(w, h, kreise, saat * 7919 + std::uint64_t(w * h));
            if (versperrt) {
                // Walls round the goal: the wave fills all it reaches and ends empty.
                for (const auto& [dx, dy] : {std::pair{1, 0}, {0, -1}, {-1, 0}, {0, 1}})
                    if (m.Feld[m.ZielX + dx][m.ZielY + dy] != Start)
                        m.Feld[m.ZielX + dx][m.ZielY + dy] = Wand;
            }
            const std::vector<TWarten> regel = VonDerRegel(m);
            QVERIFY(regel.size() > 4);
            QCOMPARE(regel.back().Rueckweg, !versperrt);
            const auto n = std::int64_t(regel.size());
            TWellenlauf vorwaerts;
            vorwaerts.Beginnen(m);
            for (std::int64_t bild = 1; bild <= n; ++bild)
                QCOMPARE(Gelaufen(vorwaerts, bild), regel[std::size_t(bild - 1)]);
            // Past the last frame nothing changes any more.
            QCOMPARE(Gelaufen(vorwaerts, n + 3), regel.back());
            // Back from there over the way back and the last cells taken out.
            for (std::int64_t bild = n; bild >= std::max<std::int64_t>(1, n - 40); --bild)
                QCOMPARE(Gelaufen(vorwaerts, bild), regel[std::size_t(bild - 1)]);
            // Jumping about, as a look at any frame may ask.
            std::vector<std::int64_t> bilder;
            for (std::int64_t bild = 1; bild <= n; bild += 1 + n / 17)
                bilder.push_back(bild);
            std::shuffle(bilder.begin(), bilder.end(), std::mt19937(unsigned(saat)));
            TWellenlauf springend;
            springend.Beginnen(m);
            for (const std::int64_t bild : bilder)
                QCOMPARE(Gelaufen(springend, bild), regel[std::size_t(bild - 1)]);
            QCOMPARE(Gelaufen(springend, 0), TWarten{});
        }
    }
};

QTEST_APPLESS_MAIN(TestWellenlauf)
#include "tst_wellenlauf.moc"
