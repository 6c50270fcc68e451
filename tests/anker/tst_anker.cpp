#include "Anordnung.h"
#include "TAnker.h"
#include "TRahmen.h"
#include "Zeichnen.h"

#include <QScreen>
#include <QTest>

#include <memory>

namespace {

/// The window's design at 100 %, in the client area it has on the offscreen platform.
TEntwurf Entwurf(int prozent = 100, QSize basis = QSize(750, 519))
{
    TEntwurf e;
    e.Basis = Skaliert(basis, prozent);
    e.Gross = Skaliert(QRect(56, 16, 377, 337), prozent);
    e.Klein = Skaliert(QRect(480, 208, 241, 249), prozent);
    e.Spalte = Skaliert(456, prozent);
    e.ZeilenOben = Skaliert(361, prozent);
    e.ZeilenRechts = Skaliert(476, prozent);
    return e;
}

int Zelle(QSize zellen, QSize box)
{
    return std::min(box.width() / zellen.width(), box.height() / zellen.height());
}

/// The rectangle a picture of the given cells takes in its box, moved as the large box
/// moves it.
QRect Bild(const QRect& box, QSize zellen, QSize ruhe)
{
    const int s = Zelle(zellen, box.size());
    const QSize raster(zellen.width() * s + 1, zellen.height() * s + 1);
    return QRect(box.topLeft() + Rasterversatz(box.size(), raster, ruhe), raster);
}

} // namespace

class TestAnker : public QObject
{
    Q_OBJECT

  private slots:
    void skaliert_data()
    {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("100 %") << 377 << 100 << 377;
        QTest::newRow("125 %, down") << 13 << 125 << 16;
        QTest::newRow("150 %, a half up") << 13 << 150 << 20;
        QTest::newRow("175 %") << 337 << 175 << 590;
        QTest::newRow("negative, a half away from 0") << -13 << 150 << -20;
    }
    void skaliert()
    {
        // Lengths scale to the nearest whole pixel, halves away from zero.
        QFETCH(int, laenge);
        QFETCH(int, prozent);
        QFETCH(int, ergebnis);
        QCOMPARE(Skaliert(laenge, prozent), ergebnis);
    }

    void rechteckeBehaltenIhreNachbarn()
    {
        // Scaled by their edges, two buttons side by side still leave the gap between them,
        // and a rectangle ends where its scaled right edge is.
        for (const int p : {125, 150, 175, 200, 250, 300}) {
            const QRect a = Skaliert(QRect(456, 8, 137, 25), p);
            const QRect b = Skaliert(QRect(600, 8, 137, 25), p);
            QCOMPARE(b.x() - (a.x() + a.width()), Skaliert(600, p) - Skaliert(593, p));
            QCOMPARE(a.x() + a.width(), Skaliert(593, p));
            QCOMPARE(a.height(), Skaliert(33, p) - Skaliert(8, p));
        }
    }

    void entwurfBeiDerBasis_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<QSize>("zellen");
        for (const int p : {100, 125, 175, 300})
            for (const QSize z : {QSize(), QSize(11, 11), QSize(101, 101), QSize(101, 11),
                                  QSize(21, 101), QSize(9, 9)})
                QTest::addRow("%d %%, %dx%d", p, z.width(), z.height()) << p << z;
    }
    void entwurfBeiDerBasis()
    {
        // At the first-shown size every control is where the design puts it, whatever the
        // maze: nothing moves, nothing grows.
        QFETCH(int, prozent);
        QFETCH(QSize, zellen);
        const TEntwurf e = Entwurf(prozent);
        const TAufteilung a = Aufteilen(e, e.Basis, zellen);
        QCOMPARE(a.Gross, e.Gross);
        QCOMPARE(a.Klein, e.Klein);
        QCOMPARE(a.KnoepfeRechts, 0);
        QCOMPARE(a.ZeilenUnten, 0);
        QCOMPARE(a.ZeilenBreiter, 0);
        QVERIFY(!a.ZeilenUnterDerSpalte);
    }

    void wenigGewachsenWenigBewegt()
    {
        // The layout leaves the design gradually: grown by a few pixels, no box edge and no
        // control has moved by more than the area has grown.
        const TEntwurf e = Entwurf();
        for (const QSize z : {QSize(11, 11), QSize(101, 101), QSize(101, 11), QSize(21, 101)})
            for (const QSize mehr : {QSize(1, 0), QSize(0, 1), QSize(3, 2), QSize(7, 0)}) {
                const TAufteilung a = Aufteilen(e, e.Basis + mehr, z);
                const int g = mehr.width() + mehr.height();
                auto nah = [g](const QRect& ist, const QRect& soll) {
                    return std::abs(ist.left() - soll.left()) <= g &&
                           std::abs(ist.right() - soll.right()) <= g &&
                           std::abs(ist.top() - soll.top()) <= g &&
                           std::abs(ist.bottom() - soll.bottom()) <= g;
                };
                const QString fall = QString("%1x%2 cells, %3 and %4 more: %5,%6 %7x%8")
                                         .arg(z.width())
                                         .arg(z.height())
                                         .arg(mehr.width())
                                         .arg(mehr.height())
                                         .arg(a.Gross.x())
                                         .arg(a.Gross.y())
                                         .arg(a.Gross.width())
                                         .arg(a.Gross.height());
                QVERIFY2(nah(a.Gross, e.Gross), qPrintable(fall));
                QVERIFY2(nah(a.Klein, e.Klein), qPrintable(fall));
                QVERIFY(std::abs(a.KnoepfeRechts) <= g);
                QVERIFY(std::abs(a.ZeilenUnten) <= g);
                QVERIFY(std::abs(a.ZeilenBreiter) <= g);
            }
    }

    void ziele_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<QSize>("zellen");
        // Client areas of maximised windows on the offscreen platform's screens.
        const std::tuple<const char*, int, QSize> schirme[] = {
            {"1920x1080", 100, QSize(1916, 1076)},
            {"1920x1080", 175, QSize(1916, 1076)},
            {"1280x1024", 100, QSize(1276, 1020)}};
        const std::pair<const char*, QSize> mazes[] = {
            {"50x50", QSize(101, 101)}, {"5x5", QSize(11, 11)},    {"50x20", QSize(101, 41)},
            {"50x5", QSize(101, 11)},   {"20x50", QSize(41, 101)}, {"10x50", QSize(21, 101)},
            {"none", QSize()}};
        for (const auto& [schirm, p, flaeche] : schirme)
            for (const auto& [maze, zellen] : mazes)
                QTest::addRow("%s, %d %%, %s", schirm, p, maze) << p << flaeche << zellen;
    }
    void ziele()
    {
        // On a projector's screen the pictures take the room: the large picture of a square
        // 50 x 50 maze is at least 90 % as high as the room between the top margin and the
        // rows under it; no empty band wider than 5 % of the width lies between the large
        // picture and the right column; the small picture's cells are at least 40 % of the
        // large one's. Every control stays inside the window, and none overlaps another.
        QFETCH(int, prozent);
        QFETCH(QSize, flaeche);
        QFETCH(QSize, zellen);
        const TEntwurf e = Entwurf(prozent);
        const TAufteilung a = Aufteilen(e, flaeche, zellen);
        const QSize z = zellen.isEmpty() ? QSize(11, 11) : zellen;
        const QRect gross = Bild(a.Gross, z, e.Gross.size());
        const QRect klein = Bild(a.Klein, z, QSize());
        const QRect fenster(QPoint(0, 0), flaeche);
        // A grid as wide as its box leaves its last line off the box's edge.
        QVERIFY(a.Gross.contains(gross.adjusted(0, 0, -1, -1)));
        QVERIFY(a.Klein.contains(klein.adjusted(0, 0, -1, -1)));

        const int zeilenOben = e.ZeilenOben + a.ZeilenUnten;
        const int zeilenUnten = Skaliert(478, prozent) + a.ZeilenUnten;
        const QRect zeilen(e.Gross.x(), zeilenOben, e.ZeilenRechts - e.Gross.x() + a.ZeilenBreiter,
                           zeilenUnten - zeilenOben);
        const QRect knoepfe =
            QRect(Skaliert(QRect(456, 8, 281, 185), prozent)).translated(a.KnoepfeRechts, 0);
        for (const QRect& r : {a.Gross, a.Klein, zeilen, knoepfe})
            QVERIFY(fenster.contains(r));
        QVERIFY(!a.Gross.intersects(a.Klein) && !a.Gross.intersects(zeilen) &&
                !a.Gross.intersects(knoepfe));
        QVERIFY(!a.Klein.intersects(zeilen) && !a.Klein.intersects(knoepfe));
        QVERIFY(!zeilen.intersects(knoepfe));

        if (z == QSize(101, 101)) {
            const int raum = zeilenOben - e.Gross.y();
            QVERIFY2(gross.height() * 10 >= raum * 9,
                     qPrintable(QString("%1 of %2").arg(gross.height()).arg(raum)));
        }
        const int spalte = std::min(klein.left(), knoepfe.left());
        const int band = spalte - (gross.right() + 1);
        QVERIFY2(band * 20 <= flaeche.width(), qPrintable(QString("band %1").arg(band)));
        const int sGross = Zelle(z, a.Gross.size()), sKlein = Zelle(z, a.Klein.size());
        QVERIFY2(sKlein * 5 >= sGross * 2,
                 qPrintable(QString("cells %1 and %2").arg(sGross).arg(sKlein)));
        // The picture has grown, far beyond the first-shown size's.
        QVERIFY(sGross >= Zelle(z, e.Gross.size()) + 1);
    }

    void zuKleineFlaeche()
    {
        // A zoom the screen cannot hold takes the lack from the two boxes: the buttons and
        // the rows keep their size and stay inside the area.
        const TEntwurf e = Entwurf(300);
        const QSize flaeche(1916, 1076);
        const TAufteilung a = Aufteilen(e, flaeche, QSize(101, 101));
        QCOMPARE(a.Gross.size(), e.Gross.size() + (flaeche - e.Basis));
        QCOMPARE(a.Klein.width(), e.Klein.width());
        QCOMPARE(a.ZeilenUnten, flaeche.height() - e.Basis.height());
        QVERIFY(Skaliert(478, 300) + a.ZeilenUnten <= flaeche.height());
        QVERIFY(Skaliert(737, 300) + a.KnoepfeRechts <= flaeche.width());
        QVERIFY(Zelle(QSize(101, 101), a.Gross.size()) >= 5);
    }

    void folgtDemFensterUndDemZoom()
    {
        // The controls of a window laid out as designed follow every larger size as
        // Aufteilen shares it and are back where they were at the first-shown size; a zoom
        // scales them, and the children of a row with them, the last one widening with the
        // row. The window is never smaller than its zoomed first-shown size.
        QWidget fenster;
        fenster.resize(750, 519);
        QWidget gross(&fenster), klein(&fenster), knopf(&fenster), zeile(&fenster);
        QWidget etikett(&zeile), text(&zeile);
        gross.setGeometry(56, 16, 377, 337);
        klein.setGeometry(480, 208, 241, 249);
        knopf.setGeometry(528, 168, 137, 25);
        zeile.setGeometry(56, 420, 420, 25);
        etikett.setGeometry(0, 0, 52, 25);
        text.setGeometry(264, 0, 156, 25);
        TAnker anker(fenster);
        anker.Setzen(gross, TAnker::TRegel::Wachsen);
        anker.Setzen(klein, TAnker::TRegel::RechtsHoeher);
        anker.Setzen(knopf, TAnker::TRegel::Rechts);
        anker.Setzen(zeile, TAnker::TRegel::Unten);
        QVERIFY(!anker.Basis().isValid());
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QSize basis = anker.Basis();
        QCOMPARE(basis, QSize(750, 519));
        QCOMPARE(fenster.minimumSize(), basis);

        const QSize mehr(300, 200);
        fenster.resize(basis + mehr);
        const TAufteilung a = Aufteilen(Entwurf(), basis + mehr, QSize());
        QCOMPARE(gross.geometry(), a.Gross);
        QCOMPARE(klein.geometry(), a.Klein);
        QCOMPARE(knopf.geometry(), QRect(528 + a.KnoepfeRechts, 168, 137, 25));
        QCOMPARE(zeile.geometry(), QRect(56, 420 + a.ZeilenUnten, 420 + a.ZeilenBreiter, 25));
        QCOMPARE(text.geometry(), QRect(264, 0, 156 + a.ZeilenBreiter, 25));
        QVERIFY(a.Gross != QRect(56, 16, 377, 337));

        // A new maze in the large box is laid out for.
        anker.RasterSetzen(QSize(21, 101));
        QCOMPARE(gross.geometry(), Aufteilen(Entwurf(), basis + mehr, QSize(21, 101)).Gross);

        fenster.resize(basis);
        QCOMPARE(gross.geometry(), QRect(56, 16, 377, 337));
        QCOMPARE(knopf.geometry(), QRect(528, 168, 137, 25));
        QCOMPARE(zeile.geometry(), QRect(56, 420, 420, 25));
        QCOMPARE(text.geometry(), QRect(264, 0, 156, 25));

        // At the first-shown size the window follows the zoom; the screen is large enough
        // for 125 % (see CMakeLists.txt).
        anker.ZoomSetzen(125);
        QCOMPARE(fenster.size(), Skaliert(basis, 125));
        QCOMPARE(fenster.minimumSize(), Skaliert(basis, 125));
        QCOMPARE(gross.geometry(), Skaliert(QRect(56, 16, 377, 337), 125));
        QCOMPARE(knopf.geometry(), Skaliert(QRect(528, 168, 137, 25), 125));
        QCOMPARE(etikett.geometry(), Skaliert(QRect(0, 0, 52, 25), 125));
        QCOMPARE(text.geometry(), Skaliert(QRect(264, 0, 156, 25), 125));
        anker.ZoomSetzen(100);
        QCOMPARE(fenster.size(), basis);
        QCOMPARE(gross.geometry(), QRect(56, 16, 377, 337));
        QCOMPARE(text.geometry(), QRect(264, 0, 156, 25));

        // A larger window keeps its size as long as the zoomed design fits into it.
        fenster.resize(1200, 800);
        anker.ZoomSetzen(125);
        QCOMPARE(fenster.size(), QSize(1200, 800));
        anker.ZoomSetzen(100);
        QCOMPARE(fenster.size(), QSize(1200, 800));
    }

    void nieGroesserAlsDerSchirm()
    {
        // A zoom whose design the screen cannot hold makes the window as large as the
        // screen's free area allows, frame included, and puts it onto the screen.
        QWidget fenster;
        fenster.resize(750, 519);
        fenster.move(203, 197);
        TAnker anker(fenster);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QRect frei = fenster.screen()->availableGeometry();
        anker.ZoomSetzen(300);
        QCOMPARE(fenster.size(), Skaliert(QSize(750, 519), 300).boundedTo(anker.Platz()));
        QVERIFY(fenster.size().width() < 2250 || fenster.size().height() < 1557);
        QTRY_VERIFY(frei.contains(fenster.frameGeometry()));
        anker.ZoomSetzen(100);
        QCOMPARE(fenster.size(), QSize(750, 519));
    }

    void maximiertBleibtMaximiert()
    {
        // A maximised window stays so at every zoom.
        QWidget fenster;
        fenster.resize(750, 519);
        TAnker anker(fenster);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.showMaximized();
        QTRY_VERIFY(fenster.isMaximized() && fenster.size().width() > 1000);
        const QSize gross = fenster.size();
        for (const int p : {125, 300, 100}) {
            anker.ZoomSetzen(p);
            QVERIFY(fenster.isMaximized());
            QCOMPARE(fenster.size(), gross);
        }
    }

    void rahmen_data()
    {
        QTest::addColumn<QSize>("mindestens");
        QTest::addColumn<QSize>("innen");
        // The offscreen platform frames every window with 2 pixels on each side.
        QTest::newRow("designed size") << QSize(700, 450) << QSize(750, 519);
        QTest::newRow("never below what the controls need") << QSize(752, 500) << QSize(752, 519);
    }
    void rahmen()
    {
        // Once the window is framed, it is given the designed outer size, frame included,
        // once: the client area what is left inside the frame, never less than the controls
        // need. Whoever lays out the window hears the new client area and sizes the window;
        // without anyone, the window gets that client area.
        QFETCH(QSize, mindestens);
        QFETCH(QSize, innen);
        for (const bool hoerer : {false, true}) {
            QWidget fenster;
            fenster.resize(738, 484);
            QSize gehoert;
            std::function<void(QSize)> gerahmt;
            if (hoerer)
                gerahmt = [&](QSize i) {
                    gehoert = i;
                    fenster.resize(i + QSize(10, 10));
                };
            TRahmen rahmen(fenster, QSize(754, 523), mindestens, gerahmt);
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            QTRY_VERIFY(rahmen.Angepasst());
            QCOMPARE(fenster.windowHandle()->frameMargins(), QMargins(2, 2, 2, 2));
            if (hoerer) {
                QCOMPARE(gehoert, innen);
                QCOMPARE(fenster.size(), innen + QSize(10, 10));
            } else {
                QCOMPARE(fenster.size(), innen);
                if (innen == QSize(750, 519))
                    QCOMPARE(fenster.frameGeometry().size(), QSize(754, 523));
            }
            // Later changes are the user's.
            fenster.resize(900, 700);
            QTest::qWait(20);
            QCOMPARE(fenster.size(), QSize(900, 700));
        }
    }
};

QTEST_MAIN(TestAnker)
#include "tst_anker.moc"
