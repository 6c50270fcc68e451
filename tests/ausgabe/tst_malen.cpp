#include "Aussehen.h"
#include "Bilder.h"
#include "Malen.h"
#include "Zeichnen.h"

#include <QTest>

namespace {

const QColor Grund(240, 240, 240);

} // namespace

class TestMalen : public QObject
{
    Q_OBJECT

  private slots:
    void gleichDemBildschirm_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("faktor");
        // Every square maze the prompts allow, on both boxes, gives every cell size the
        // screen shows; a few other shapes and the doubled pixels of a high-density screen.
        for (bool gross : {true, false}) {
            const char* box = gross ? "large" : "small";
            for (int n = 4; n <= 50; ++n)
                QTest::addRow("%s, %d x %d", box, n, n) << gross << 2 * n + 1 << 2 * n + 1 << 1;
            QTest::addRow("%s, 50 x 4", box) << gross << 101 << 9 << 1;
            QTest::addRow("%s, 4 x 30", box) << gross << 9 << 61 << 1;
            for (int n : {4, 5, 10, 16, 25, 50})
                QTest::addRow("%s, %d x %d, twice the pixels", box, n, n)
                    << gross << 2 * n + 1 << 2 * n + 1 << 2;
        }
    }
    void gleichDemBildschirm()
    {
        // The drawing onto any painter gives, on an image, exactly the pixels of the screen's
        // fast drawing on a freshly wiped box, over the whole grid: squares, letters and the
        // lines between them.
        QFETCH(bool, gross);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, faktor);
        const QSize box = gross ? QSize(377, 337) : QSize(241, 249);
        const QFont schrift = gross ? Labyrinthschrift() : Fensterschrift();
        const TWendelhag m = Zufaellig(breite, hoehe, std::uint32_t(breite * 1000 + hoehe));
        TLeinwand l = NeueLeinwand(box, schrift, Grund, faktor);
        Zeichnen(m, l);
        const int s = l.s;
        QVERIFY(s >= 2);

        const QImage bild = Rasterbild(m, s, schrift, Grund, faktor);
        // Breite · s + 1 by Hoehe · s + 1: the squares and the grid line after the last.
        QCOMPARE(bild.size(), QSize(breite * s + 1, hoehe * s + 1) * faktor);
        QCOMPARE(bild.devicePixelRatio(), qreal(faktor));
        for (int j = 0; j < bild.height(); ++j)
            for (int i = 0; i < bild.width(); ++i)
                if (bild.pixel(i, j) != l.Bild.pixel(i, j))
                    QFAIL(
                        qPrintable(QString("pixel %1,%2: %3 against the screen's %4, cell size %5")
                                       .arg(i)
                                       .arg(j)
                                       .arg(bild.pixel(i, j), 0, 16)
                                       .arg(l.Bild.pixel(i, j), 0, 16)
                                       .arg(s)));
    }

    void malenVomUrsprungDesMalers()
    {
        // The drawing starts at the painter's origin and covers exactly the grid: what lies
        // around it stays as it was.
        const TWendelhag m = Zufaellig(11, 9, 7);
        const QRgb marke = 0xff123456;
        QImage bild(400, 300, QImage::Format_RGB32);
        bild.fill(marke);
        QPainter p(&bild);
        p.translate(30, 20);
        Malen(p, m, 24, Labyrinthschrift(), Grund);
        p.end();
        const QRect raster(30, 20, 11 * 24 + 1, 9 * 24 + 1);
        QCOMPARE(Rastergroesse(m, 24), QSize(265, 217));
        for (int j = 0; j < bild.height(); ++j)
            for (int i = 0; i < bild.width(); ++i)
                QCOMPARE(bild.pixel(i, j) == marke, !raster.contains(i, j));
        QCOMPARE(bild.copy(raster), Rasterbild(m, 24, Labyrinthschrift(), Grund));
    }

    void papierOhneZeichen_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("s");
        QTest::newRow("11 x 11 at 30") << 11 << 11 << 30;
        QTest::newRow("21 x 13 at 24") << 21 << 13 << 24;
        QTest::newRow("101 x 101 at 24") << 101 << 101 << 24;
        QTest::newRow("9 x 61 at 5") << 9 << 61 << 5;
        QTest::newRow("31 x 31 at 3") << 31 << 31 << 3;
    }
    void papierOhneZeichen()
    {
        // Files and paper show the screen's picture without the letters of walls and of the
        // way: such a square is its colour alone and the grid line right of it the lines'
        // colour; every other pixel, start and goal with their letters included, is the
        // screen's.
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, s);
        const TWendelhag m = Zufaellig(breite, hoehe, std::uint32_t(breite * 7 + hoehe));
        const QFont schrift = Labyrinthschrift();
        const QImage schirm = Rasterbild(m, s, schrift, Grund);
        const QImage papier = Dateibild(m, s, schrift, Grund);
        QCOMPARE(papier.size(), schirm.size());
        int ohneZeichen = 0;
        for (int j = 0; j < papier.height(); ++j)
            for (int i = 0; i < papier.width(); ++i) {
                // The cell whose square holds the pixel, or left of whose right grid line it lies.
                const int x = (i - 1) / s + 1, y = j / s + 1;
                const bool quadrat = i % s && j % s;
                const bool stumm = x >= 1 && x <= breite && y >= 1 && y <= hoehe &&
                                   (m.Feld[x][y] == Wand || m.Feld[x][y] == Weg);
                QRgb soll = schirm.pixel(i, j);
                if (stumm && quadrat) soll = Farben[m.Feld[x][y]];
                if (stumm && !quadrat && j % s && i % s == 0) soll = QColor(Grund).rgb();
                ohneZeichen += soll != schirm.pixel(i, j);
                if (papier.pixel(i, j) != soll)
                    QFAIL(qPrintable(QString("pixel %1,%2: %3 against %4")
                                         .arg(i)
                                         .arg(j)
                                         .arg(papier.pixel(i, j), 0, 16)
                                         .arg(soll, 0, 16)));
            }
        // The screen's letters were there to leave out, where a cell is large enough for one.
        QCOMPARE(ohneZeichen > 0, !Buchstabenkaesten(schrift, s, 1)[Wand].isEmpty());
    }

    void papierVomUrsprungDesMalers()
    {
        // Like the screen's drawing, the paper's starts at the painter's origin and covers
        // exactly the grid.
        const TWendelhag m = Zufaellig(11, 9, 7);
        const QRgb marke = 0xff123456;
        QImage bild(400, 300, QImage::Format_RGB32);
        bild.fill(marke);
        QPainter p(&bild);
        p.translate(30, 20);
        DateiMalen(p, m, 24, Labyrinthschrift(), Grund);
        p.end();
        const QRect raster(QPoint(30, 20), Rastergroesse(m, 24));
        for (int j = 0; j < bild.height(); ++j)
            for (int i = 0; i < bild.width(); ++i)
                QCOMPARE(bild.pixel(i, j) == marke, !raster.contains(i, j));
        QCOMPARE(bild.copy(raster), Dateibild(m, 24, Labyrinthschrift(), Grund));
    }

    void titel()
    {
        // The title names the maze in rooms, as the prompts asked for it.
        TWendelhag m;
        m.Breite = 15;
        m.Hoehe = 101;
        QCOMPARE(Titel(m), QString("Wendelhag 7 × 50"));
        QCOMPARE(Dateizelle(3), 24);
        QCOMPARE(Dateizelle(30), 30);
    }
};

QTEST_MAIN(TestMalen)
#include "tst_malen.moc"
