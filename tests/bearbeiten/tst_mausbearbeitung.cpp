#include "Bilder.h"
#include "TMausbearbeitung.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// 5 × 5 cells; on a box of 377 × 337 pixels the cell size is 67.
const std::vector<std::string> Vorlage{
    "#######", //
    "#S    #", //
    "# ### #", //
    "# #   #", //
    "#   #Z#", //
    "# ### #", //
    "#######", //
};

/// The middle of cell (x, y) at cell size s.
QPoint Mitte(int x, int y, int s)
{
    return QPoint((x - 1) * s + s / 2, (y - 1) * s + s / 2);
}

void Maus(QWidget& w, QEvent::Type art, QPoint wo, Qt::MouseButton knopf, Qt::MouseButtons knoepfe)
{
    QMouseEvent e(art, wo, w.mapToGlobal(wo), knopf, knoepfe, {});
    QApplication::sendEvent(&w, &e);
}

/// A window with the large box, a maze drawn in it, and editing that draws every change.
struct TFenster
{
    QWidget fenster;
    TPaintBox pb{&fenster, QRect(0, 0, 377, 337), QFont()};
    QList<TWendelhag> gemeldet;
    TMausbearbeitung bearbeitung{pb, [this](const TWendelhag& m) {
                                     gemeldet << m;
                                     Zeichnen(m, pb);
                                 }};

    TFenster()
    {
        const TWendelhag m = AusBild(Vorlage);
        Zeichnen(m, pb);
        bearbeitung.Neu(m);
        fenster.addActions({&bearbeitung.AktionBearbeiten, &bearbeitung.AktionRueckgaengig,
                            &bearbeitung.AktionWiederholen});
        fenster.resize(400, 360);
    }
    int s() { return pb.Leinwand().s; }
    void Druecken(int x, int y)
    {
        Maus(pb, QEvent::MouseButtonPress, Mitte(x, y, s()), Qt::LeftButton, Qt::LeftButton);
    }
    void Ziehen(int x, int y)
    {
        Maus(pb, QEvent::MouseMove, Mitte(x, y, s()), Qt::NoButton, Qt::LeftButton);
    }
    void Loslassen(int x, int y)
    {
        Maus(pb, QEvent::MouseButtonRelease, Mitte(x, y, s()), Qt::LeftButton, Qt::NoButton);
    }
    /// What the box shows, as a picture with its frame.
    std::vector<std::string> Bild() { return AlsBild(*pb.Labyrinth()); }
};

} // namespace

class TestMausbearbeitung : public QObject
{
    Q_OBJECT

  private slots:
    void klickAufDenGezeigtenZellen()
    {
        // A click goes to the cell the box shows under the mouse, also where the picture
        // sits in the middle of a grown box, as the window's layout may put it.
        TFenster f;
        f.fenster.resize(1000, 600);
        f.fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
        f.pb.LageSetzen(QRect(0, 0, 1000, 600), QSize(377, 337));
        const TLeinwand& l = f.pb.Leinwand();
        QVERIFY(l.Versatz != QPoint(0, 0));
        f.bearbeitung.Einschalten(true);
        const QPoint wo = Zellquadrat(l, QPoint(3, 1)).center();
        Maus(f.pb, QEvent::MouseButtonPress, wo, Qt::LeftButton, Qt::LeftButton);
        Maus(f.pb, QEvent::MouseButtonRelease, wo, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(f.gemeldet.size(), 1);
        QCOMPARE(f.gemeldet.back().Feld[3][1], Wand);
        // Outside the grid, in the box's margin, there is no cell to change.
        const QPoint rand = l.Versatz - QPoint(2, 2);
        Maus(f.pb, QEvent::MouseButtonPress, rand, Qt::LeftButton, Qt::LeftButton);
        Maus(f.pb, QEvent::MouseButtonRelease, rand, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(f.gemeldet.size(), 1);
    }

    void ausgeschaltetNichts()
    {
        // Switched off, the mouse changes nothing and the cursor stays the box's own.
        TFenster f;
        QVERIFY(!f.bearbeitung.An());
        f.Druecken(3, 2);
        f.Loslassen(3, 2);
        QVERIFY(f.gemeldet.isEmpty());
        QCOMPARE(f.Bild(), Vorlage);
        QVERIFY(!f.pb.testAttribute(Qt::WA_SetCursor));
    }

    void klickenUndZiehen()
    {
        // Switched on, a click turns a cell over and a drag paints the first cell's new kind
        // along its way; every change is drawn at once, a drag as one change to undo.
        TFenster f;
        f.fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
        f.bearbeitung.Einschalten(true);
        QVERIFY(f.bearbeitung.AktionBearbeiten.isChecked());
        QCOMPARE(f.s(), 67);

        QTest::mouseClick(&f.pb, Qt::LeftButton, {}, Mitte(3, 2, f.s()));
        QCOMPARE(f.gemeldet.size(), 1);
        QCOMPARE(f.Bild()[2], std::string("# # # #"));

        f.Druecken(1, 2);
        QCOMPARE(f.Bild()[2], std::string("### # #"));
        f.Ziehen(1, 4);
        QCOMPARE(f.Bild()[3], std::string("###   #"));
        QCOMPARE(f.Bild()[4], std::string("##  #Z#"));
        f.Ziehen(3, 4);
        f.Loslassen(3, 4);
        QCOMPARE(f.Bild(), std::vector<std::string>({"#######", //
                                                     "#S    #", //
                                                     "### # #", //
                                                     "###   #", //
                                                     "#####Z#", //
                                                     "# ### #", //
                                                     "#######"}));
        QCOMPARE(f.gemeldet.size(), 4);
        QVERIFY(f.bearbeitung.Rueckgaengig());
        QCOMPARE(f.Bild()[2], std::string("# # # #"));
        QCOMPARE(f.Bild()[4], std::string("#   #Z#"));
        QVERIFY(f.bearbeitung.Rueckgaengig());
        QCOMPARE(f.Bild(), Vorlage);
        QVERIFY(!f.bearbeitung.Rueckgaengig());
        QCOMPARE(f.gemeldet.size(), 6);
    }

    void startZiehen()
    {
        // Dragged, the start follows the pointer to each open cell it reaches.
        TFenster f;
        f.bearbeitung.Einschalten(true);
        f.Druecken(1, 1);
        QVERIFY(f.gemeldet.isEmpty());
        f.Ziehen(2, 2); // a wall
        f.Ziehen(2, 1);
        f.Ziehen(5, 4); // the goal
        f.Loslassen(5, 4);
        QCOMPARE(f.Bild()[1], std::string("# S   #"));
        QCOMPARE(f.bearbeitung.Labyrinth().StartX, 2);
        QCOMPARE(f.bearbeitung.Labyrinth().StartY, 1);
    }

    void strichBeendet()
    {
        // The end of a stroke is told once, at the left button's release, whether or not it
        // changed the maze; a release without a stroke, or with editing off, tells nothing.
        TFenster f;
        QSignalSpy ende(&f.bearbeitung, &TMausbearbeitung::StrichBeendet);
        f.Druecken(3, 2);
        f.Loslassen(3, 2);
        QCOMPARE(ende.size(), 0);
        f.bearbeitung.Einschalten(true);
        f.Druecken(3, 2);
        f.Ziehen(3, 3);
        QCOMPARE(ende.size(), 0);
        f.Loslassen(3, 3);
        QCOMPARE(ende.size(), 1);
        QVERIFY(f.bearbeitung.Modell().KannRueckgaengig());
        f.Druecken(1, 1); // the start, carried off and back: no change, still an end
        f.Ziehen(2, 1);
        f.Ziehen(1, 1);
        f.Loslassen(1, 1);
        QCOMPARE(ende.size(), 2);
        Maus(f.pb, QEvent::MouseButtonRelease, Mitte(1, 1, f.s()), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(ende.size(), 2);
        QCOMPARE(f.gemeldet.size(), 3); // the wall opened, the start there and back
    }

    void doppelklick()
    {
        // The second press of a double click turns the cell back, as a second click does.
        TFenster f;
        f.bearbeitung.Einschalten(true);
        const QPoint p = Mitte(3, 2, f.s());
        Maus(f.pb, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Maus(f.pb, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        Maus(f.pb, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        Maus(f.pb, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(f.gemeldet.size(), 2);
        QCOMPARE(f.Bild(), Vorlage);
    }

    void zeiger()
    {
        // While editing is on, the cursor over the maze is a cross, beside it the box's own.
        TFenster f;
        f.bearbeitung.Einschalten(true);
        QVERIFY(f.pb.hasMouseTracking());
        Maus(f.pb, QEvent::MouseMove, Mitte(5, 5, f.s()), Qt::NoButton, Qt::NoButton);
        QVERIFY(f.pb.testAttribute(Qt::WA_SetCursor));
        QCOMPARE(f.pb.cursor().shape(), Qt::CrossCursor);
        Maus(f.pb, QEvent::MouseMove, QPoint(5 * 67 + 10, 10), Qt::NoButton, Qt::NoButton);
        QVERIFY(!f.pb.testAttribute(Qt::WA_SetCursor));
        Maus(f.pb, QEvent::MouseMove, Mitte(1, 1, f.s()), Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.pb.cursor().shape(), Qt::CrossCursor);
        f.bearbeitung.Einschalten(false);
        QVERIFY(!f.pb.testAttribute(Qt::WA_SetCursor));
        QVERIFY(!f.pb.hasMouseTracking());
    }

    void tasten()
    {
        // Ctrl+E switches editing; Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, also with
        // editing off again.
        TFenster f;
        f.fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.fenster));
        QTest::keyClick(&f.fenster, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(f.bearbeitung.An());
        f.Druecken(3, 2);
        f.Loslassen(3, 2);
        f.Druecken(2, 1);
        f.Loslassen(2, 1);
        const std::vector<std::string> beide = f.Bild();
        QTest::keyClick(&f.fenster, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!f.bearbeitung.An());
        QTest::keyClick(&f.fenster, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&f.fenster, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Bild(), Vorlage);
        QTest::keyClick(&f.fenster, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.Bild()[2], std::string("# # # #"));
        QTest::keyClick(&f.fenster, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.Bild(), beide);
        // A disabled action does nothing.
        f.bearbeitung.AktionRueckgaengig.setEnabled(false);
        QTest::keyClick(&f.fenster, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Bild(), beide);
    }

    void rechtsklickBleibtDemMenue()
    {
        // The right button still opens the box's context menu while editing is on, and
        // changes nothing.
        TFenster f;
        f.fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
        f.pb.setContextMenuPolicy(Qt::CustomContextMenu);
        QSignalSpy menue(&f.pb, &QWidget::customContextMenuRequested);
        f.bearbeitung.Einschalten(true);
        QTest::mouseClick(f.fenster.windowHandle(), Qt::RightButton, {}, Mitte(3, 2, f.s()));
        QTRY_COMPARE(menue.size(), 1);
        QVERIFY(f.gemeldet.isEmpty());
    }

    void neuBeendetUndVergisst()
    {
        // A new maze ends editing and a stroke under way, and starts a new history.
        TFenster f;
        f.bearbeitung.Einschalten(true);
        f.Druecken(3, 2);
        f.Ziehen(4, 2);
        f.bearbeitung.Neu(AusBild(Vorlage));
        QVERIFY(!f.bearbeitung.An());
        QVERIFY(!f.bearbeitung.Modell().Zieht());
        QVERIFY(!f.bearbeitung.Modell().KannRueckgaengig());
        QVERIFY(!f.bearbeitung.Rueckgaengig());
    }

    void andererLabyrinthImBild()
    {
        // While the box shows a maze of another size, the pointer finds no cell there.
        TFenster f;
        f.bearbeitung.Einschalten(true);
        TWendelhag anderes = AusBild(Vorlage);
        anderes.Breite = 4;
        Zeichnen(anderes, f.pb);
        f.Druecken(3, 2);
        f.Loslassen(3, 2);
        QVERIFY(f.gemeldet.isEmpty());
    }
};

QTEST_MAIN(TestMausbearbeitung)
#include "tst_mausbearbeitung.moc"
