#include "Bilder.h"
#include "Zeichnen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <random>

namespace {

const QRgb Marke = 0xff123456; // what lay beneath before the drawing

QFont Arial()
{
    QFont f;
    f.setFamilies({"Arial", "Liberation Sans"});
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

QFont Sans()
{
    QFont f;
    f.setFamilies({"DejaVu Sans", "Liberation Sans"});
    f.setPixelSize(13);
    return f;
}

TWendelhag Zufaellig(int breite, int hoehe, std::mt19937& zufall)
{
    TWendelhag m;
    m.Breite = breite;
    m.Hoehe = hoehe;
    for (int x = 0; x <= 102; ++x)
        for (int y = 0; y <= 102; ++y)
            m.Feld[x][y] = std::uint8_t(zufall() % 5);
    return m;
}

int Hoehe(const QFont& f, int punkte)
{
    QFont g = f;
    g.setPixelSize((punkte * 96 + 36) / 72);
    return QFontMetrics(g).height();
}

} // namespace

class TestZeichnen : public QObject
{
    Q_OBJECT

  private slots:
    void zellgroesse_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("s");
        QTest::newRow("default, large box") << QSize(377, 337) << 11 << 11 << 30;
        QTest::newRow("default, small box") << QSize(241, 249) << 11 << 11 << 21;
        QTest::newRow("largest, large box") << QSize(377, 337) << 101 << 101 << 3;
        QTest::newRow("largest, small box") << QSize(241, 249) << 101 << 101 << 2;
        QTest::newRow("wide, large box") << QSize(377, 337) << 101 << 11 << 3;
        QTest::newRow("no size") << QSize(377, 337) << 0 << 11 << 0;
    }
    void zellgroesse()
    {
        QFETCH(QSize, box);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, s);
        TWendelhag m;
        m.Breite = breite;
        m.Hoehe = hoehe;
        QCOMPARE(Zellgroesse(m, box), s);
    }

    void schriftPasstInDasQuadrat_data()
    {
        QTest::addColumn<int>("s");
        for (int s : {2, 3, 4, 5, 8, 13, 21, 30, 60})
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void schriftPasstInDasQuadrat()
    {
        // The fitted size is the first, counting down from s, at which "X" is lower than s;
        // where none is, there are no letters.
        QFETCH(int, s);
        for (const QFont& f : {Arial(), Sans()}) {
            const int p = Schriftgroesse(f, s);
            if (p == 0) {
                for (int q = s; q >= 1; --q)
                    QVERIFY(Hoehe(f, q) >= s);
                continue;
            }
            QVERIFY(p <= s);
            QVERIFY(Hoehe(f, p) < s);
            for (int q = p + 1; q <= s; ++q)
                QVERIFY(Hoehe(f, q) >= s);
        }
    }

    void quadrateFarbenUndGitter()
    {
        // Every cell is a square of side s − 1 in its colour; the lines at multiples of s and
        // everything outside the grid keep what lay beneath.
        const TWendelhag m = AusBild({
            "#######",
            "#  # ##",
            "S oo  Z",
            "#######",
        });
        TLeinwand l = NeueLeinwand(QSize(377, 337), Arial(), QColor::fromRgb(Marke));
        const QRect r = Zeichnen(m, l);
        const int s = 377 / 5; // 75, against 337 / 2 = 168
        QCOMPARE(Zellgroesse(m, QSize(377, 337)), s);
        QCOMPARE(r.top(), 1);
        const QImage& b = l.Bild;
        for (int y = 1; y <= m.Hoehe; ++y)
            for (int x = 1; x <= m.Breite; ++x) {
                const QRgb farbe = Farben[m.Feld[x][y]];
                // The left four columns and the bottom row of a square never carry a letter.
                for (int i = 1; i <= 4; ++i)
                    QCOMPARE(b.pixel((x - 1) * s + i, y * s - 1), farbe);
                QCOMPARE(b.pixel(x * s - 1, y * s - 1), farbe);
                QCOMPARE(b.pixel((x - 1) * s + 1, (y - 1) * s + 1), farbe);
            }
        for (int i = 0; i < 377; ++i) {
            QCOMPARE(b.pixel(i, 0), Marke);
            QCOMPARE(b.pixel(i, s), Marke);
            QCOMPARE(b.pixel(i, 2 * s), Marke);
            QCOMPARE(b.pixel(i, 336), Marke);
        }
        for (int j = 0; j < 337; ++j)
            QCOMPARE(b.pixel(0, j), Marke);
        for (int i = 5 * s + 1; i < 377; ++i)
            QCOMPARE(b.pixel(i, s / 2), Marke);
    }

    void buchstaben()
    {
        // Walls carry a white "#", path, start and goal a black letter, open floor none; a
        // letter starts four pixels into its square, level with its top row.
        const TWendelhag m = AusBild({
            "#######",
            "##oSZ #",
            "#######",
        });
        TLeinwand l = NeueLeinwand(QSize(377, 337), Arial(), QColor::fromRgb(Marke));
        Zeichnen(m, l);
        const int s = 377 / 5;
        auto zaehle = [&](int x, QRgb farbe) {
            int n = 0;
            for (int j = 1; j < s; ++j)
                for (int i = (x - 1) * s + 1; i < x * s; ++i)
                    n += l.Bild.pixel(i, j) == farbe;
            return n;
        };
        QVERIFY(zaehle(1, 0xffffffff) > 10); // "#"
        QVERIFY(zaehle(2, 0xff000000) > 10); // "O"
        QVERIFY(zaehle(3, 0xff000000) > 10); // "S"
        QVERIFY(zaehle(4, 0xff000000) > 10); // "Z"
        QCOMPARE(zaehle(5, 0xff000000), 0);  // Frei: white, nothing else
        QCOMPARE(zaehle(5, 0xffffffff), (s - 1) * (s - 1));
        // Nothing of a letter lies in the first four columns or below the font's height.
        const int hoehe = QFontMetrics(l.Schnitte.at(s).Schrift).height();
        QVERIFY(hoehe < s);
        for (int x = 1; x <= 4; ++x)
            for (int j = 1; j < s; ++j)
                for (int i = (x - 1) * s + 1; i < x * s; ++i) {
                    const QRgb grund = Farben[m.Feld[x][1]];
                    if (i <= (x - 1) * s + 4 || j > hoehe) QCOMPARE(l.Bild.pixel(i, j), grund);
                }
    }

    void gleichDemMalenMitRechteckUndText_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("arial");
        QTest::newRow("s 30") << QSize(377, 337) << 11 << true;
        QTest::newRow("s 21") << QSize(241, 249) << 11 << false;
        QTest::newRow("s 5") << QSize(377, 337) << 67 << true;
        QTest::newRow("s 3") << QSize(377, 337) << 101 << true;
    }
    void gleichDemMalenMitRechteckUndText()
    {
        // The picture is exactly what painting cell after cell gives: a filled square of
        // side s − 1, then the letter on an opaque box of its extent, 4 pixels in, level with
        // the square's top row.
        QFETCH(QSize, box);
        QFETCH(int, breite);
        QFETCH(bool, arial);
        std::mt19937 zufall(breite);
        const TWendelhag m = Zufaellig(breite, breite, zufall);
        TLeinwand l = NeueLeinwand(box, arial ? Arial() : Sans(), QColor::fromRgb(Marke));
        Zeichnen(m, l);

        QImage bild(box, QImage::Format_RGB32);
        bild.fill(Marke);
        const int s = l.s;
        const QFont f = l.Schnitte.at(s).Schrift;
        const QFontMetrics fm(f);
        QPainter p(&bild);
        p.setFont(f);
        const char buchstabe[] = "#O SZ";
        for (int y = 1; y <= m.Hoehe; ++y)
            for (int x = 1; x <= m.Breite; ++x) {
                const int c = m.Feld[x][y];
                const QColor farbe = QColor::fromRgb(Farben[c]);
                p.fillRect((x - 1) * s + 1, (y - 1) * s + 1, s - 1, s - 1, farbe);
                if (c == Frei || l.Schnitte.at(s).Punkte == 0) continue;
                const QString text{QChar(buchstabe[c])};
                const QPoint oben((x - 1) * s + 5, (y - 1) * s + 1);
                const QRect kasten(oben, QSize(fm.horizontalAdvance(text), fm.height()));
                p.fillRect(kasten, farbe);
                p.setPen(c == Wand ? Qt::white : Qt::black);
                // A glyph that overhangs its box is cut to it, so it never leaves its row.
                p.setClipRect(kasten);
                p.drawText(oben + QPoint(0, fm.ascent()), text);
                p.setClipping(false);
            }
        p.end();
        for (int j = 0; j < bild.height(); ++j)
            for (int i = 0; i < bild.width(); ++i)
                QVERIFY2(l.Bild.pixel(i, j) == bild.pixel(i, j),
                         qPrintable(QString("pixel %1,%2: %3 against %4, cell size %5")
                                        .arg(i)
                                        .arg(j)
                                        .arg(l.Bild.pixel(i, j), 0, 16)
                                        .arg(bild.pixel(i, j), 0, 16)
                                        .arg(s)));
    }

    void kleineZellen()
    {
        // At s = 2 a square is one pixel, and no line between squares is painted.
        TWendelhag m;
        m.Breite = m.Hoehe = 101;
        for (auto& spalte : m.Feld)
            spalte.fill(Wand);
        TLeinwand l = NeueLeinwand(QSize(241, 249), Sans(), QColor::fromRgb(Marke));
        Zeichnen(m, l);
        QCOMPARE(l.s, 2);
        for (int x = 1; x <= 101; ++x) {
            QCOMPARE(l.Bild.pixel(2 * x - 1, 1), 0xff000000);
            QCOMPARE(l.Bild.pixel(2 * x, 2), Marke);
        }
        // Where the font has no size low enough, the last square's letter cannot spill.
        if (Schriftgroesse(Sans(), 2) == 0) {
            QVERIFY(l.Schnitte.at(2).Kachel[Wand].isNull());
            QCOMPARE(l.Bild.pixel(203, 1), Marke);
        }
    }

    void kleinstGroessen()
    {
        // Sizes with no cell of two pixels, or beyond the record, paint nothing.
        TLeinwand l = NeueLeinwand(QSize(241, 249), Sans(), QColor::fromRgb(Marke));
        const QImage vorher = l.Bild;
        for (auto [b, h] : {std::pair{0, 5}, {5, -1}, {150, 11}, {103, 11}}) {
            TWendelhag m;
            m.Breite = b;
            m.Hoehe = h;
            QVERIFY(Zeichnen(m, l).isEmpty());
            QCOMPARE(l.Bild, vorher);
        }
    }

    void nurGeaenderteZeilenGleichVollbild_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("s");
        QTest::newRow("s 2") << QSize(241, 249) << 101 << 101 << 2;
        QTest::newRow("s 3") << QSize(377, 337) << 101 << 101 << 3;
        QTest::newRow("s 5") << QSize(377, 337) << 67 << 67 << 5;
        QTest::newRow("s 21") << QSize(241, 249) << 11 << 11 << 21;
        QTest::newRow("s 30") << QSize(377, 337) << 11 << 11 << 30;
        QTest::newRow("s 3 wide") << QSize(377, 337) << 101 << 11 << 3;
    }
    void nurGeaenderteZeilenGleichVollbild()
    {
        // After every drawing of a changed maze, the picture equals a full repaint of the same
        // maze onto the picture as it was before that drawing.
        QFETCH(QSize, box);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, s);
        std::mt19937 zufall(s * 1000 + breite);
        for (const QFont& schrift : {Arial(), Sans()}) {
            TLeinwand l = NeueLeinwand(box, schrift, QColor::fromRgb(Marke));
            TWendelhag m = Zufaellig(breite, hoehe, zufall);
            Zeichnen(m, l);
            QCOMPARE(l.s, s);
            for (int runde = 0; runde < 60; ++runde) {
                const int aenderungen = 1 + int(zufall() % 4);
                for (int i = 0; i < aenderungen; ++i)
                    m.Feld[1 + zufall() % breite][1 + zufall() % hoehe] =
                        std::uint8_t(zufall() % 5);
                TLeinwand voll = l;
                voll.Bild = l.Bild.copy();
                voll.Gueltig = false;
                Zeichnen(m, voll);
                Zeichnen(m, l);
                QCOMPARE(l.Bild, voll.Bild);
            }
            // Drawing the same maze again leaves the same picture.
            const QImage bild = l.Bild.copy();
            QVERIFY(Zeichnen(m, l).isEmpty());
            QCOMPARE(l.Bild, bild);
        }
    }

    void fuellenErzwingtVollbild()
    {
        // After a wipe the next drawing paints every cell, even those that did not change.
        TWendelhag m = AusBild({"#####", "S   Z", "#####"});
        TLeinwand l = NeueLeinwand(QSize(377, 337), Arial(), QColor::fromRgb(Marke));
        Zeichnen(m, l);
        const QImage erst = l.Bild.copy();
        Fuellen(l, QColor::fromRgb(Marke));
        QVERIFY(l.Bild != erst);
        Zeichnen(m, l);
        QCOMPARE(l.Bild, erst);
    }

    void gezeigtIstDasZuletztGemalte()
    {
        // The picture knows the record it shows, after full and partial drawings alike, and
        // knows none once it was wiped.
        TLeinwand l = NeueLeinwand(QSize(377, 337), Arial(), QColor::fromRgb(Marke));
        QVERIFY(!Gezeigt(l));
        TWendelhag m = AusBild({"#######", "S     #", "# ### #", "#     Z", "#######"});
        Zeichnen(m, l);
        m.Feld[2][1] = Weg;
        m.Feld[3][3] = Weg;
        Zeichnen(m, l);
        const auto g = Gezeigt(l);
        QVERIFY(g);
        QCOMPARE(g->Breite, m.Breite);
        QCOMPARE(g->Hoehe, m.Hoehe);
        for (int y = 1; y <= m.Hoehe; ++y)
            for (int x = 1; x <= m.Breite; ++x)
                QCOMPARE(g->Feld[x][y], m.Feld[x][y]);
        Fuellen(l, QColor::fromRgb(Marke));
        QVERIFY(!Gezeigt(l));
    }

    void hoheAufloesung()
    {
        // At two device pixels a logical one, the picture has twice the pixels and a square
        // covers exactly the device pixels of its logical square.
        const TWendelhag m = AusBild({"#####", "S   Z", "#####"});
        TLeinwand l = NeueLeinwand(QSize(377, 337), Arial(), QColor::fromRgb(Marke), 2);
        QCOMPARE(l.Bild.size(), QSize(754, 674));
        Zeichnen(m, l);
        const int s = 377 / 3 < 337 ? 377 / 3 : 337;
        for (int x = 1; x <= 3; ++x) {
            const QRgb farbe = Farben[m.Feld[x][1]];
            for (int i = 2 * ((x - 1) * s + 1); i < 2 * ((x - 1) * s + 5); ++i)
                for (int j = 2 * 1; j < 2 * s; ++j)
                    QCOMPARE(l.Bild.pixel(i, j), farbe);
            QCOMPARE(l.Bild.pixel(2 * x * s - 1, 2 * s - 1), farbe);
            QCOMPARE(l.Bild.pixel(2 * x * s, 2 * s - 1), Marke);
            QCOMPARE(l.Bild.pixel(2 * x * s + 1, 2 * s - 1), Marke);
        }
    }
};

QTEST_MAIN(TestZeichnen)
#include "tst_zeichnen.moc"
