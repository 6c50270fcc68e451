/*
 * Checks HatKreis, which tells whether the open cells of a maze close a cycle, against small drawn
 * pictures with known answers and against generated mazes. The pictures travel as string lists
 * through Bild into a maze record, and HatKreis is asked about that record. A generated maze is
 * asked about twice, before and after KreiseEinbauen opens further walls in it. One more test
 * floods everything outside the used area to show that only the maze proper counts. Generation
 * depends on a clock that the test sets, so each run sees the same mazes.
 */
#include "Bilder.h"
#include "Erzeugen.h"
#include "Kreise.h"
#include "Kreistest.h"
#include "Zufall.h"

#include <QTest>

namespace {

// Bridges the two picture types: a test table column holds a QStringList, while AusBild is given
// standard strings. Row and character order are kept, so the first line and the first character of
// each line are frame.
TWendelhag Bild(const QStringList& zeilen)
{
    std::vector<std::string> bild;
    for (const QString& z : zeilen)
        bild.push_back(z.toStdString());
    return AusBild(bild);
}

} // namespace

class TestKreistest : public QObject
{
    Q_OBJECT

  private slots:
    // Runs after every test and every data row, even one that failed halfway, so a clock set by
    // erzeugteLabyrinthe never leaks into the next test.
    void cleanup() { UhrSetzen(nullptr); }

    void kleineBilder_data()
    {
        // The pictures include their frame: '#' wall, ' ' floor, 'o' way, S start, Z goal.
        QTest::addColumn<QStringList>("bild");
        QTest::addColumn<bool>("kreis");
        // Seven open cells with six joins between them: a tree, though it bends back on itself.
        QTest::newRow("one corridor") << QStringList{"#####", //
                                                     "#S  #", //
                                                     "### #", //
                                                     "#Z  #", //
                                                     "#####"}
                                      << false;
        QTest::newRow("a 2 x 2 block of floor") << QStringList{"#####", //
                                                               "#S###", //
                                                               "#  ##", //
                                                               "#  Z#", //
                                                               "#####"}
                                                << true;
        // All four cells of the block are of different kinds. Counting only floor as open would
        // miss this cycle.
        QTest::newRow("a 2 x 2 block of start, way, goal and floor") << QStringList{"####", //
                                                                                    "#So#", //
                                                                                    "# Z#", //
                                                                                    "####"}
                                                                     << true;
        // Eight cells and eight joins without any 2 x 2 block, so looking for blocks alone is not
        // enough.
        QTest::newRow("a ring around a post") << QStringList{"#####", //
                                                             "#S  #", //
                                                             "# # #", //
                                                             "#  Z#", //
                                                             "#####"}
                                              << true;
        QTest::newRow("a ring around a block of walls") << QStringList{"#######", //
                                                                       "#S    #", //
                                                                       "# ### #", //
                                                                       "# ### #", //
                                                                       "#    Z#", //
                                                                       "#######"}
                                                        << true;
        // Ten open cells and eight joins in two separate pieces. A graph that is not connected may
        // still be free of cycles.
        QTest::newRow("two trees apart, no way to the goal") << QStringList{"#######", //
                                                                            "#S # Z#", //
                                                                            "# ### #", //
                                                                            "#   # #", //
                                                                            "#######"}
                                                             << false;
        // Again ten open cells and eight joins, as in the row before, but here with a cycle:
        // totals over the whole picture cannot decide. A search from the start or the goal alone
        // would not find the ring either, since both are walled in.
        QTest::newRow("a ring far from start and goal") << QStringList{"#######", //
                                                                       "#S#####", //
                                                                       "###   #", //
                                                                       "### # #", //
                                                                       "###   #", //
                                                                       "#Z#####", //
                                                                       "#######"}
                                                        << true;
        QTest::newRow("a comb: branches, no ring") << QStringList{"#######", //
                                                                  "#S#Z# #", //
                                                                  "#     #", //
                                                                  "# # # #", //
                                                                  "#######"}
                                                   << false;
        // If corners joined cells, the start, the floor to its right and the floor below that
        // would close a triangle.
        QTest::newRow("touching only at a corner") << QStringList{"#####", //
                                                                  "#S ##", //
                                                                  "## Z#", //
                                                                  "# # #", //
                                                                  "#####"}
                                                   << false;
        QTest::newRow("walls only, but start and goal") << QStringList{"#####", //
                                                                       "#S###", //
                                                                       "#####", //
                                                                       "###Z#", //
                                                                       "#####"}
                                                        << false;
    }
    void kleineBilder()
    {
        // Open are all cells but walls, joined by their sides; any closed round of them is a
        // cycle, the smallest a 2 × 2 block.
        QFETCH(QStringList, bild);
        QFETCH(bool, kreis);
        QCOMPARE(HatKreis(Bild(bild)), kreis);
    }

    void nurDasEigentlicheLabyrinth()
    {
        // The frame and what lies beyond the used area belong to no maze: floor there closes
        // no cycle with the border cells.
        TWendelhag m = Bild({"#####", //
                             "#S  #", //
                             "#####", //
                             "#Z  #", //
                             "#####"});
        // Two corridors with a full wall row between them. This must hold before the flooding, or
        // the second check would prove nothing.
        QVERIFY(!HatKreis(m));
        // The picture is 5 cells wide with its frame, so the maze proper spans 1 to 3 and the
        // frame lies at 0 and 4. The loop runs over the whole record, 0 to 102, and leaves large
        // areas of floor outside, so a search that steps over the border finds a cycle at once.
        for (int x = 0; x <= 102; ++x)
            for (int y = 0; y <= 102; ++y)
                if (x == 0 || y == 0 || x > m.Breite || y > m.Hoehe) m.Feld[x][y] = Frei;
        QVERIFY(!HatKreis(m));
        // Together with (2,1) and (3,1) from the upper corridor these two cells form the block. It
        // shows that HatKreis still finds a cycle inside while the outside is flooded.
        m.Feld[2][2] = m.Feld[3][2] = Frei; // now a 2 x 2 block inside
        QVERIFY(HatKreis(m));
    }

    void erzeugteLabyrinthe()
    {
        // A generated maze is a tree; with its extra openings it has loops.
        for (const auto& [w, h] : {std::pair{4, 4}, {5, 5}, {12, 7}, {50, 50}})
            for (std::uint64_t saat : {1u, 2u, 3u}) {
                // Set anew before each generation, because the clock reading decides the maze: the
                // three seeds give readings 7919, 15838 and 23757.
                UhrStellen(saat * 7919);
                TWendelhag m;
                // Sizes in rooms become sizes in cells: 5 rooms give 11 cells, 50 give 101.
                QVERIFY(Erzeugen(m, 2 * w + 1, 2 * h + 1));
                // Has to come before KreiseEinbauen, which changes the same record.
                QVERIFY(!HatKreis(m));
                KreiseEinbauen(m, w, h);
                QVERIFY(HatKreis(m));
            }
    }
};

QTEST_MAIN(TestKreistest)
#include "tst_kreistest.moc"
