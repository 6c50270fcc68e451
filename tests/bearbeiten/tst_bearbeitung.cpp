#include "Bearbeitung.h"
#include "Bilder.h"

#include <QTest>

namespace {

// The pictures include the frame: '#' wall, ' ' floor, 'o' way, S start, Z goal.
const std::vector<std::string> Vorlage{
    "#######", //
    "#S    #", //
    "# ### #", //
    "# #   #", //
    "#   #Z#", //
    "#######", //
};

QStringList Bild(const TBearbeitung& b)
{
    QStringList bild;
    for (const std::string& z : AlsBild(b.Labyrinth()))
        bild << QString::fromStdString(z);
    return bild;
}

QStringList Bild(const std::vector<std::string>& zeilen)
{
    QStringList bild;
    for (const std::string& z : zeilen)
        bild << QString::fromStdString(z);
    return bild;
}

using TZug = QList<QPoint>; ///< a stroke: pressed at the first cell, dragged through the rest

/// Presses at the first cell, drags through the others, releases.
void Strich(TBearbeitung& b, const TZug& zug)
{
    b.Druecken(zug.front().x(), zug.front().y());
    for (qsizetype i = 1; i < zug.size(); ++i)
        b.Ziehen(zug[i].x(), zug[i].y());
    b.Loslassen();
}

} // namespace

class TestBearbeitung : public QObject
{
    Q_OBJECT

  private slots:
    void striche_data()
    {
        QTest::addColumn<TZug>("zug");
        QTest::addColumn<QStringList>("nachher");
        QTest::newRow("a click on a wall opens it") << TZug{{3, 2}}
                                                    << QStringList{"#######", //
                                                                   "#S    #", //
                                                                   "# # # #", //
                                                                   "# #   #", //
                                                                   "#   #Z#", //
                                                                   "#######"};
        QTest::newRow("a click on floor closes it") << TZug{{2, 1}}
                                                    << QStringList{"#######", //
                                                                   "#S#   #", //
                                                                   "# ### #", //
                                                                   "# #   #", //
                                                                   "#   #Z#", //
                                                                   "#######"};
        QTest::newRow("a click on a border cell turns it too") << TZug{{4, 4}}
                                                               << QStringList{"#######", //
                                                                              "#S    #", //
                                                                              "# ### #", //
                                                                              "# #   #", //
                                                                              "#    Z#", //
                                                                              "#######"};
        QTest::newRow("begun on floor, a drag paints walls over floor only")
            << TZug{{1, 2}, {1, 4}, {3, 4}}
            << QStringList{"#######", //
                           "#S    #", //
                           "##### #", //
                           "###   #", //
                           "#####Z#", //
                           "#######"};
        QTest::newRow("begun on a wall, a drag opens walls and leaves floor")
            << TZug{{2, 2}, {4, 2}, {4, 3}}
            << QStringList{"#######", //
                           "#S    #", //
                           "#     #", //
                           "# #   #", //
                           "#   #Z#", //
                           "#######"};
        QTest::newRow("a drag goes round start and goal")
            << TZug{{2, 1}, {1, 1}, {1, 2}, {5, 2}, {5, 4}}
            << QStringList{"#######", //
                           "#S#   #", //
                           "#######", //
                           "# #  ##", //
                           "#   #Z#", //
                           "#######"};
        QTest::newRow("a jump across the maze paints an unbroken line") << TZug{{2, 1}, {5, 3}}
                                                                        << QStringList{"#######", //
                                                                                       "#S##  #", //
                                                                                       "# ### #", //
                                                                                       "# # ###", //
                                                                                       "#   #Z#", //
                                                                                       "#######"};
        QTest::newRow("the start goes to an open cell") << TZug{{1, 1}, {2, 3}, {3, 3}}
                                                        << QStringList{"#######", //
                                                                       "#     #", //
                                                                       "# ### #", //
                                                                       "# #S  #", //
                                                                       "#   #Z#", //
                                                                       "#######"};
        QTest::newRow("over walls and the goal the start stays on the last open cell")
            << TZug{{1, 1}, {2, 2}, {1, 4}, {5, 4}, {4, 4}}
            << QStringList{"#######", //
                           "#     #", //
                           "# ### #", //
                           "# #   #", //
                           "#S  #Z#", //
                           "#######"};
        QTest::newRow("the goal goes too") << TZug{{5, 4}, {5, 3}, {5, 1}}
                                           << QStringList{"#######", //
                                                          "#S   Z#", //
                                                          "# ### #", //
                                                          "# #   #", //
                                                          "#   # #", //
                                                          "#######"};
        QTest::newRow("the frame takes no stroke") << TZug{{0, 2}, {1, 2}, {2, 2}} << Bild(Vorlage);
        QTest::newRow("leaving the maze proper, a drag waits for the pointer to come back")
            << TZug{{1, 2}, {0, 2}, {-3, 9}, {6, 2}, {1, 4}}
            << QStringList{"#######", //
                           "#S    #", //
                           "##### #", //
                           "###   #", //
                           "##  #Z#", //
                           "#######"};
    }
    void striche()
    {
        // A stroke changes the maze proper as its first cell says, and is one change: undone,
        // the maze is as before, start and goal included; redone, as after.
        QFETCH(TZug, zug);
        QFETCH(QStringList, nachher);
        TBearbeitung b(AusBild(Vorlage));
        const TWendelhag vorher = b.Labyrinth();
        Strich(b, zug);
        QCOMPARE(Bild(b), nachher);
        const TWendelhag m = b.Labyrinth();
        QCOMPARE(m.Feld[m.StartX][m.StartY], Start);
        QCOMPARE(m.Feld[m.ZielX][m.ZielY], Ziel);
        const bool geaendert = nachher != Bild(Vorlage);
        QCOMPARE(b.KannRueckgaengig(), geaendert);
        QCOMPARE(b.Rueckgaengig(), geaendert);
        QCOMPARE(Bild(b), Bild(Vorlage));
        QCOMPARE(b.Labyrinth().StartX, vorher.StartX);
        QCOMPARE(b.Labyrinth().StartY, vorher.StartY);
        QCOMPARE(b.Labyrinth().ZielX, vorher.ZielX);
        QCOMPARE(b.Labyrinth().ZielY, vorher.ZielY);
        QCOMPARE(b.KannRueckgaengig(), false);
        QCOMPARE(b.Wiederholen(), geaendert);
        QCOMPARE(Bild(b), nachher);
        QCOMPARE(b.Labyrinth().StartX, m.StartX);
        QCOMPARE(b.Labyrinth().ZielY, m.ZielY);
    }

    void druckenSagtObEsSichAendert()
    {
        // A press turns its cell at once, a press on start or goal changes nothing yet; the
        // maze shows each cell of a drag as the drag reaches it.
        TBearbeitung b(AusBild(Vorlage));
        QVERIFY(!b.Zieht());
        QVERIFY(b.Druecken(2, 2));
        QVERIFY(b.Zieht());
        QCOMPARE(b.Labyrinth().Feld[2][2], Frei);
        QVERIFY(b.Ziehen(3, 2));
        QCOMPARE(b.Labyrinth().Feld[3][2], Frei);
        QVERIFY(!b.Ziehen(3, 2)); // already open
        QVERIFY(!b.Ziehen(3, 1)); // floor stays floor
        b.Loslassen();
        QVERIFY(!b.Zieht());
        QVERIFY(!b.Ziehen(4, 2)); // no stroke
        QVERIFY(!b.Druecken(1, 1));
        QVERIFY(b.Zieht());
        QVERIFY(!b.Druecken(7, 1)); // outside: no stroke
        QVERIFY(!b.Zieht());
    }

    void zurueckBisZumAnfang()
    {
        // Every change since the maze was generated or opened can be undone, a stroke at a
        // time back to that very maze, and redone; a new change after undoing ends the redo.
        TBearbeitung b(AusBild(Vorlage));
        const QList<TZug> zuege{{{3, 2}}, {{1, 1}, {1, 3}}, {{2, 1}, {5, 1}}, {{5, 4}, {5, 2}}};
        QList<QStringList> stand{Bild(b)};
        for (const TZug& z : zuege) {
            Strich(b, z);
            stand << Bild(b);
        }
        QCOMPARE(stand.size(), 5);
        for (int i = 3; i >= 0; --i) {
            QVERIFY(b.Rueckgaengig());
            QCOMPARE(Bild(b), stand[i]);
        }
        QVERIFY(!b.Rueckgaengig());
        QCOMPARE(b.Labyrinth().Feld, AusBild(Vorlage).Feld);
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(b.Wiederholen());
            QCOMPARE(Bild(b), stand[i]);
        }
        QVERIFY(!b.KannWiederholen());
        QVERIFY(!b.Wiederholen());
        b.Rueckgaengig();
        b.Rueckgaengig();
        QVERIFY(b.KannWiederholen());
        Strich(b, {{4, 4}});
        QVERIFY(!b.KannWiederholen());
        QVERIFY(b.Rueckgaengig());
        QCOMPARE(Bild(b), stand[2]);
    }

    void keinSchrittOhneAenderung()
    {
        // A stroke whose cells end as they began, a start carried off and back or a press on
        // the goal, is no change: nothing to undo.
        TBearbeitung b(AusBild(Vorlage));
        Strich(b, {{1, 1}, {2, 1}, {1, 1}});
        Strich(b, {{5, 4}});
        QVERIFY(!b.KannRueckgaengig());
        QVERIFY(!b.Ungesichert());
        QCOMPARE(Bild(b), Bild(Vorlage));
    }

    void rueckgaengigImStrich()
    {
        // Undo in the middle of a drag ends the drag and takes all of it back.
        TBearbeitung b(AusBild(Vorlage));
        b.Druecken(2, 2);
        b.Ziehen(4, 2);
        QVERIFY(b.KannRueckgaengig());
        QVERIFY(b.Rueckgaengig());
        QVERIFY(!b.Zieht());
        QCOMPARE(Bild(b), Bild(Vorlage));
        QVERIFY(!b.Ziehen(4, 3));
        QCOMPARE(Bild(b), Bild(Vorlage));
    }

    void neuVergisstUndNimmtDenWegWeg()
    {
        // A new maze starts a new history; a way's marks are taken as open floor.
        TBearbeitung b(AusBild(Vorlage));
        Strich(b, {{3, 2}});
        b.Neu(AusBild({"#####", //
                       "#Soo#", //
                       "## o#", //
                       "#Zoo#", //
                       "#####"}));
        QVERIFY(!b.KannRueckgaengig());
        QVERIFY(!b.Ungesichert());
        QCOMPARE(Bild(b), QStringList({"#####", //
                                       "#S  #", //
                                       "##  #", //
                                       "#Z  #", //
                                       "#####"}));
    }

    void ungesichert()
    {
        // Unsaved means: a change away from the maze last saved, or from the one generated or
        // opened when none was saved; undoing back to it is saved again, until a new change
        // has cut it off from the history.
        TBearbeitung b(AusBild(Vorlage));
        QVERIFY(!b.Ungesichert());
        b.Druecken(3, 2);
        QVERIFY(b.Ungesichert()); // while the stroke goes on, too
        b.Loslassen();
        QVERIFY(b.Ungesichert());
        b.GesichertMerken();
        QVERIFY(!b.Ungesichert());
        b.Rueckgaengig();
        QVERIFY(b.Ungesichert());
        b.Wiederholen();
        QVERIFY(!b.Ungesichert());
        b.Rueckgaengig();
        Strich(b, {{2, 1}});
        b.Rueckgaengig();
        QVERIFY(b.Ungesichert()); // as opened, but the saved maze is gone
    }

    void neueAenderungErsetztDieGesicherte_data()
    {
        QTest::addColumn<int>("zurueck"); // changes taken back after the save
        QTest::addColumn<int>("neu");     // new changes made then
        QTest::newRow("one back, one new: as many changes as when saved") << 1 << 1;
        QTest::newRow("two back, two new") << 2 << 2;
        QTest::newRow("two back, one new") << 2 << 1;
        QTest::newRow("one back, two new") << 1 << 2;
    }
    void neueAenderungErsetztDieGesicherte()
    {
        // A new change after changes taken back from the saved maze replaces that maze in the
        // history: whatever the count of changes, the maze is unsaved from then on, also once
        // undo and redo have gone where the saved maze stood.
        QFETCH(int, zurueck);
        QFETCH(int, neu);
        TBearbeitung b(AusBild(Vorlage));
        Strich(b, {{3, 2}});
        Strich(b, {{3, 3}});
        b.GesichertMerken();
        for (int i = 0; i < zurueck; ++i)
            QVERIFY(b.Rueckgaengig());
        const QList<TZug> neue{{{2, 1}}, {{4, 1}}};
        for (int i = 0; i < neu; ++i) {
            Strich(b, neue[i]);
            QVERIFY(b.Ungesichert());
        }
        QVERIFY(!b.KannWiederholen());
        while (b.Rueckgaengig())
            QVERIFY(b.Ungesichert());
        while (b.Wiederholen())
            QVERIFY(b.Ungesichert());
    }
};

QTEST_MAIN(TestBearbeitung)
#include "tst_bearbeitung.moc"
