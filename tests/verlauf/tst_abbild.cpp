#include "Abbild.h"
#include "Bilder.h"
#include "Erzeugen.h"
#include "Kreise.h"
#include "Zufall.h"

#include <QTest>

#include <array>
#include <cstring>
#include <utility>

namespace {

bool Gleich(const TWendelhag& a, const TWendelhag& b)
{
    return a.Breite == b.Breite && a.Hoehe == b.Hoehe && a.StartX == b.StartX &&
           a.StartY == b.StartY && a.ZielX == b.ZielX && a.ZielY == b.ZielY &&
           std::memcmp(&a.Feld, &b.Feld, sizeof(TFeld)) == 0;
}

} // namespace

class TestAbbild : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup() { UhrSetzen(nullptr); }

    void zurueckWieVorher_data()
    {
        QTest::addColumn<int>("saat");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }
    void zurueckWieVorher()
    {
        // Unpacking gives back every field and every cell of the array, the cells beyond the
        // used area included, whatever codes they hold; the target's old cells leave no trace.
        QFETCH(int, saat);
        TWendelhag m = Zufaellig(11, 7, std::uint32_t(saat));
        m.StartX = 1;
        m.StartY = 4;
        m.ZielX = 12;
        m.ZielY = 6;
        TWendelhag zurueck = Zufaellig(101, 101, std::uint32_t(saat) + 100);
        Auspacken(Packen(m), zurueck);
        QVERIFY(Gleich(zurueck, m));
        int weg = 0;
        for (const auto& spalte : m.Feld)
            for (const auto zelle : spalte)
                weg += zelle == Weg;
        QVERIFY(weg > 0);
        QCOMPARE(WegZellen(Packen(m)), weg);
    }

    void maskeLaesstObereBitsFort()
    {
        // The history keeps more in a cell's upper bits than its code; packed with a mask
        // only the code remains.
        const TWendelhag m = AusBild({"#####", "#So #", "#  Z#", "#####"});
        TWendelhag markiert = m;
        markiert.Feld[2][1] = Weg | 3 << 3;
        TWendelhag zurueck;
        Auspacken(Packen(markiert, 7), zurueck);
        QVERIFY(Gleich(zurueck, m));
        QCOMPARE(WegZellen(Packen(markiert, 7)), 1);
        // Every code under upper bits, in the array's first cell, its last and between: a
        // wall or floor with upper bits is still a wall or floor, not a cell of its own.
        TWendelhag alle = m, codes = m;
        const std::array<std::pair<int, int>, 8> wo{
            {{0, 0}, {0, 7}, {3, 40}, {50, 50}, {77, 101}, {101, 13}, {102, 101}, {102, 102}}};
        for (std::uint8_t code = 0; code < 8; ++code) {
            const auto [x, y] = wo[code];
            alle.Feld[x][y] = std::uint8_t(code | (7 - code) << 3 | 0x80);
            codes.Feld[x][y] = code;
        }
        const TAbbild a = Packen(alle, 7);
        QCOMPARE(a.Sonst.size(), std::size_t(6 + 3)); // codes 1, 3 to 7, and the maze's S, o, Z
        Auspacken(a, zurueck);
        QVERIFY(Gleich(zurueck, codes));
        QCOMPARE(WegZellen(a), 2);
    }

    void labyrinthIstKlein()
    {
        // A 50 × 50 maze with loops packs into the open cells' bits and its two special
        // cells: a small fraction of the record.
        UhrStellen(42);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 101, 101));
        KreiseEinbauen(m, 50, 50);
        const TAbbild a = Packen(m);
        QCOMPARE(a.Sonst.size(), std::size_t(2));
        QVERIFY(Bytes(a) < sizeof(TWendelhag) / 7);
        TWendelhag zurueck;
        Auspacken(a, zurueck);
        QVERIFY(Gleich(zurueck, m));
    }
};

QTEST_APPLESS_MAIN(TestAbbild)
#include "tst_abbild.moc"
