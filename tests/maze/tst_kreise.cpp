#include "Bilder.h"
#include "Erzeugen.h"
#include "Kreise.h"
#include "Zufall.h"

#include <QTest>

namespace {

bool Verbunden(const TWendelhag& m)
{
    return Erreichbar(m) == Anzahl(m, Frei) + Anzahl(m, Start) + Anzahl(m, Ziel);
}

bool Kandidat(int x, int y, int w, int h)
{
    // Right of a room (2i+1, 2j) or below it (2i, 2j+1), with i < w and j < h.
    if (x % 2 == 1 && y % 2 == 0) return x >= 3 && x <= 2 * w - 1 && y >= 2 && y <= 2 * h - 2;
    if (x % 2 == 0 && y % 2 == 1) return x >= 2 && x <= 2 * w - 2 && y >= 3 && y <= 2 * h - 1;
    return false;
}

} // namespace

class TestKreise : public QObject
{
    Q_OBJECT

  private slots:
    void init() { UhrStellen(0); }
    void cleanup() { UhrSetzen(nullptr); }

    void oeffnetGenauWKandidaten_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("saaten");
        QTest::newRow("5x5") << 5 << 5 << 40;
        QTest::newRow("4x4") << 4 << 4 << 20;
        QTest::newRow("12x7") << 12 << 7 << 10;
        QTest::newRow("50x50") << 50 << 50 << 3;
    }
    void oeffnetGenauWKandidaten()
    {
        // Exactly w walls become Frei, all of them candidates, each closing a loop; nothing
        // else in the used area changes.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, saaten);
        for (int saat = 0; saat < saaten; ++saat) {
            UhrStellen(7919 * saat);
            TWendelhag m;
            QVERIFY(Erzeugen(m, 2 * w + 1, 2 * h + 1));
            const TWendelhag vorher = m;
            KreiseEinbauen(m, w, h);
            QCOMPARE(m.Breite, vorher.Breite);
            QCOMPARE(m.StartY, vorher.StartY);
            QCOMPARE(m.ZielX, vorher.ZielX);
            std::vector<std::pair<int, int>> neu;
            for (int x = 0; x <= 102; ++x)
                for (int y = 0; y <= 102; ++y) {
                    if (m.Feld[x][y] == vorher.Feld[x][y]) continue;
                    QCOMPARE(vorher.Feld[x][y], Wand);
                    QCOMPARE(m.Feld[x][y], Frei);
                    QVERIFY2(Kandidat(x, y, w, h), qPrintable(QString("%1,%2").arg(x).arg(y)));
                    neu.emplace_back(x, y);
                }
            QCOMPARE(int(neu.size()), w);
            for (auto [x, y] : neu) {
                TWendelhag ohne = m;
                ohne.Feld[x][y] = Wand;
                QVERIFY(Verbunden(ohne));
            }
        }
    }

    void fuenfMalFuenf()
    {
        // A 5 × 5 maze with loops has 56 open cells in its used area instead of 51.
        TWendelhag m;
        QVERIFY(Erzeugen(m, 11, 11));
        QCOMPARE(Anzahl(m, Frei) + 2, 51);
        KreiseEinbauen(m, 5, 5);
        QCOMPARE(Anzahl(m, Frei) + 2, 56);
    }

    void setztDenZufallFort()
    {
        // The insertion draws on from where generation left the source and reads no clock:
        // with the clock moved on in between it opens the same passages, and from another
        // state of the source other ones.
        TWendelhag a, b;
        UhrStellen(11);
        QVERIFY(Erzeugen(a, 15, 15));
        const TWendelhag baum = a;
        KreiseEinbauen(a, 7, 7);
        UhrStellen(11);
        QVERIFY(Erzeugen(b, 15, 15));
        QVERIFY(b.Feld == baum.Feld);
        UhrStellen(500); // a reseed from the clock would now start elsewhere
        KreiseEinbauen(b, 7, 7);
        QVERIFY(a.Feld == b.Feld);

        TWendelhag c = baum;
        RandSeed(12345);
        KreiseEinbauen(c, 7, 7);
        QVERIFY(c.Feld != a.Feld);
    }

    void nichtsOhneBreite_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("w 0") << 0 << 5;
        QTest::newRow("w negative") << -3 << 5;
        QTest::newRow("h 0") << 5 << 0;
        QTest::newRow("h negative") << 5 << -7;
        QTest::newRow("w 1") << 1 << 5;
        QTest::newRow("w 51") << 51 << 5;
        QTest::newRow("h huge") << 5 << 1000000;
    }
    void nichtsOhneBreite()
    {
        // Sizes that no maze has change nothing and draw no number.
        QFETCH(int, w);
        QFETCH(int, h);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 11, 11));
        const TWendelhag vorher = m;
        RandSeed(99);
        KreiseEinbauen(m, w, h);
        QVERIFY(m.Feld == vorher.Feld);
        const int naechste = Random(1 << 30);
        RandSeed(99);
        QCOMPARE(Random(1 << 30), naechste);
    }

    void zuWenigeKandidatenEndet()
    {
        // With fewer closed candidates than w, every one is opened and the insertion ends.
        TWendelhag m;
        QVERIFY(Erzeugen(m, 11, 11));
        for (int x = 1; x <= 11; ++x)
            for (int y = 1; y <= 11; ++y)
                if (Kandidat(x, y, 5, 5)) m.Feld[x][y] = Frei;
        m.Feld[3][2] = Wand;
        m.Feld[4][5] = Wand;
        KreiseEinbauen(m, 5, 5);
        QCOMPARE(m.Feld[3][2], Frei);
        QCOMPARE(m.Feld[4][5], Frei);
    }
};

QTEST_APPLESS_MAIN(TestKreise)
#include "tst_kreise.moc"
