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
            m.Feld[x][y] = std::uint8_t(zufall() % Zellarten);
    return m;
}

int Hoehe(const QFont& f, int punkte)
{
    QFont g = f;
    g.setPixelSize((punkte * 96 + 36) / 72);
    return QFontMetrics(g).height();
}

/// The letter of code c on its opaque box, as a text call paints it, at one pixel a pixel.
QImage Kasten(const QFont& f, int c)
{
    const QFontMetrics fm(f);
    const QString text{QChar(Buchstaben[c])};
    QImage kasten(fm.horizontalAdvance(text), fm.height(), QImage::Format_RGB32);
    kasten.fill(Farben[c]);
    QPainter p(&kasten);
    p.setFont(f);
    p.setPen(QColor::fromRgb(Buchstabenfarben[c]));
    p.drawText(0, fm.ascent(), text);
    return kasten;
}

/// The first and last column of the box that carry ink; {0, -1} when none does.
std::pair<int, int> Tinte(const QImage& kasten, QRgb grund)
{
    int links = kasten.width(), rechts = -1;
    for (int j = 0; j < kasten.height(); ++j)
        for (int i = 0; i < kasten.width(); ++i)
            if (kasten.pixel(i, j) != grund) {
                links = std::min(links, i);
                rechts = std::max(rechts, i);
            }
    return {rechts < 0 ? 0 : links, rechts};
}

/// Where a plain painter puts each letter's box in the square of cells of size s: offset
/// from the square's left edge, or -1 for none. `heute`: 4 pixels in, whatever the ink.
std::array<int, Zellarten> Einzuege(const QFont& f, int s, bool heute)
{
    std::array<int, Zellarten> einzug;
    einzug.fill(-1);
    const int punkte = Schriftgroesse(f, s);
    if (punkte == 0) return einzug;
    QFont g = f;
    g.setPixelSize((punkte * 96 + 36) / 72);
    for (int c : {Wand, Weg, Start, Ziel, Besucht, Rand, Verlassen}) {
        if (heute) {
            einzug[c] = 4;
            continue;
        }
        // A font one pixel high draws a dot, not a letter.
        if (QFontMetrics(g).height() < 2) continue;
        const int rechts = Tinte(Kasten(g, c), Farben[c]).second;
        if (rechts < 0) continue;
        // As far in as 4 pixels, as far left as the ink needs to end inside the square.
        const int e = std::min(4, s - 2 - rechts);
        if (e >= 0) einzug[c] = e;
    }
    return einzug;
}

/// Paints m as a wipe followed by a square and a text call per cell leaves it, with the
/// letters' boxes where `einzug` puts them, cut at the grid area's edge unless `heute`.
QImage Malen(const TWendelhag& m, QSize box, const QFont& f,
             const std::array<int, Zellarten>& einzug, bool heute)
{
    QImage bild(box, QImage::Format_RGB32);
    bild.fill(Marke);
    const int s = Zellgroesse(m, box);
    const int punkte = Schriftgroesse(f, s);
    QFont g = f;
    g.setPixelSize((punkte * 96 + 36) / 72);
    const QFontMetrics fm(g);
    const QRect gitter(0, 0, m.Breite * s + 1, m.Hoehe * s + 1);
    QPainter p(&bild);
    p.setFont(g);
    for (int y = 1; y <= m.Hoehe; ++y)
        for (int x = 1; x <= m.Breite; ++x) {
            const int c = m.Feld[x][y];
            const QColor farbe = QColor::fromRgb(Farben[c]);
            p.fillRect((x - 1) * s + 1, (y - 1) * s + 1, s - 1, s - 1, farbe);
            if (c == Frei || punkte == 0 || einzug[c] < 0) continue;
            const QString text{QChar(Buchstaben[c])};
            const QPoint oben((x - 1) * s + 1 + einzug[c], (y - 1) * s + 1);
            const QRect kasten(oben, QSize(fm.horizontalAdvance(text), fm.height()));
            // A glyph that overhangs its box is cut to it, so it never leaves its row.
            p.setClipRect(heute ? kasten : kasten & gitter);
            p.fillRect(kasten, farbe);
            p.setPen(QColor::fromRgb(Buchstabenfarben[c]));
            p.drawText(oben + QPoint(0, fm.ascent()), text);
            p.setClipping(false);
        }
    return bild;
}

/// Why two pictures differ, or empty when they do not.
QString Unterschied(const QImage& ist, const QImage& soll, int s)
{
    if (ist.size() != soll.size()) return QStringLiteral("sizes differ");
    for (int j = 0; j < ist.height(); ++j)
        for (int i = 0; i < ist.width(); ++i)
            if (ist.pixel(i, j) != soll.pixel(i, j))
                return QString("pixel %1,%2: %3 against %4, cell size %5")
                    .arg(i)
                    .arg(j)
                    .arg(ist.pixel(i, j), 0, 16)
                    .arg(soll.pixel(i, j), 0, 16)
                    .arg(s);
    return {};
}

/// Why a picture after an incremental drawing is not `voll` inside the grid area and
/// `vorher` outside it, or changed outside the rectangle `r` that the drawing gave.
QString Abweichung(const QImage& ist, const QImage& voll, const QImage& vorher, const QRect& gitter,
                   const QRect& r)
{
    for (int j = 0; j < ist.height(); ++j) {
        const auto* a = reinterpret_cast<const QRgb*>(ist.constScanLine(j));
        const auto* v = reinterpret_cast<const QRgb*>(voll.constScanLine(j));
        const auto* b = reinterpret_cast<const QRgb*>(vorher.constScanLine(j));
        for (int i = 0; i < ist.width(); ++i) {
            const QRgb soll = gitter.contains(i, j) ? v[i] : b[i];
            if (a[i] != soll)
                return QString("pixel %1,%2: %3 against %4")
                    .arg(i)
                    .arg(j)
                    .arg(a[i], 0, 16)
                    .arg(soll, 0, 16);
            if (a[i] != b[i] && !r.contains(i, j))
                return QString("pixel %1,%2 changed outside the rectangle given").arg(i).arg(j);
        }
    }
    return {};
}

/// Every code in every row, each letter beside open floor and walls.
TWendelhag AlleCodes(int breite, int hoehe)
{
    TWendelhag m;
    m.Breite = breite;
    m.Hoehe = hoehe;
    const std::uint8_t folge[] = {Wand, Frei, Weg, Frei, Start, Wand, Ziel, Frei, Weg, Weg, Wand};
    for (int x = 1; x <= breite; ++x)
        for (int y = 1; y <= hoehe; ++y)
            m.Feld[x][y] = folge[(x + 3 * y) % 11];
    return m;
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
        // Every cell is a square of side s − 1 in its colour; the lines at multiples of s are
        // the background, and everything outside the grid keeps what lay beneath.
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
        QCOMPARE(r, QRect(0, 0, 5 * s + 1, 2 * s + 1));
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
        QTest::newRow("s 16") << QSize(377, 337) << 21 << true;
        QTest::newRow("s 11") << QSize(241, 249) << 21 << false;
        QTest::newRow("s 8") << QSize(377, 337) << 41 << true;
        QTest::newRow("s 5") << QSize(377, 337) << 67 << true;
        QTest::newRow("s 3") << QSize(377, 337) << 101 << true;
        QTest::newRow("s 2") << QSize(241, 249) << 101 << false;
    }
    void gleichDemMalenMitRechteckUndText()
    {
        // The picture is exactly what a wipe and then painting cell after cell gives: a
        // filled square of side s − 1, then the letter on an opaque box of its extent, level
        // with the square's top row, as far in as the rule puts it, cut at the grid's edge.
        QFETCH(QSize, box);
        QFETCH(int, breite);
        QFETCH(bool, arial);
        std::mt19937 zufall(breite);
        const TWendelhag m = Zufaellig(breite, breite, zufall);
        const QFont f = arial ? Arial() : Sans();
        TLeinwand l = NeueLeinwand(box, f, QColor::fromRgb(Marke));
        Zeichnen(m, l);
        const QString fehler =
            Unterschied(l.Bild, Malen(m, box, f, Einzuege(f, l.s, false), false), l.s);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    void buchstabenInIhremQuadrat_data()
    {
        QTest::addColumn<bool>("arial");
        QTest::newRow("large box") << true;
        QTest::newRow("small box") << false;
    }
    void buchstabenInIhremQuadrat()
    {
        // At every cell size each letter's ink lies inside its own square: 4 pixels in where
        // it fits there, moved left just enough where not, left out where it does not fit
        // even from the square's left edge. Where every letter fitted 4 pixels in, the
        // picture is the one the plain painting at that offset always gave.
        QFETCH(bool, arial);
        const QFont f = arial ? Arial() : Sans();
        for (int s = 2; s <= 40; ++s) {
            const TWendelhag m = AlleCodes(11, 3);
            // One pixel beyond the grid area on the right, and more below it.
            const QSize box(11 * s + 2, 3 * s + s - 1);
            TLeinwand l = NeueLeinwand(box, f, QColor::fromRgb(Marke));
            Zeichnen(m, l);
            QCOMPARE(l.s, s);

            // The rule, against the tiles it placed.
            const TSchnitt& sch = l.Schnitte.at(s);
            const std::array<int, Zellarten> einzug = Einzuege(f, s, false);
            for (int c : {Wand, Weg, Start, Ziel}) {
                QCOMPARE(sch.Einzug[c], einzug[c]);
                if (einzug[c] < 0) continue;
                const auto [links, rechts] = Tinte(sch.Kachel[c], Farben[c]);
                QVERIFY(einzug[c] >= 0 && einzug[c] <= 4);
                QVERIFY2(einzug[c] + rechts <= s - 2, qPrintable(QString("s %1").arg(s)));
                QVERIFY(einzug[c] + links >= 0);
                QVERIFY(sch.Kachel[c].height() <= s - 1);
            }

            // The picture: no pixel of a letter outside its square. Every grid line pixel is
            // the background or the colour of the box of the square to its left.
            for (int y = 0; y <= 3 * s && y < box.height(); ++y)
                for (int i = 0; i < box.width(); ++i) {
                    const int x = i / s; // the square left of column i, when i is a line
                    const bool linie = i % s == 0 || y % s == 0;
                    if (!linie) continue;
                    const QRgb p = l.Bild.pixel(i, y);
                    const int c = x >= 1 && x <= 11 ? int(m.Feld[x][y / s + 1]) : int(Frei);
                    const bool erlaubt =
                        p == Marke || (y % s != 0 && Buchstaben[c] && p == Farben[c]);
                    QVERIFY2(
                        erlaubt,
                        qPrintable(
                            QString("s %1, pixel %2,%3: %4").arg(s).arg(i).arg(y).arg(p, 0, 16)));
                }

            const QString fehler = Unterschied(l.Bild, Malen(m, box, f, einzug, false), s);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
            if (einzug == Einzuege(f, s, true)) {
                const QString bisher = Unterschied(l.Bild, Malen(m, box, f, einzug, true), s);
                QVERIFY2(bisher.isEmpty(), qPrintable(bisher));
            }
        }
    }

    void fuenfUndZehnWieBisher_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("arial");
        QTest::newRow("5 x 5, large box") << QSize(377, 337) << 11 << true;
        QTest::newRow("5 x 5, small box") << QSize(241, 249) << 11 << false;
        QTest::newRow("10 x 10, large box") << QSize(377, 337) << 21 << true;
    }
    void fuenfUndZehnWieBisher()
    {
        // Where every letter fits 4 pixels into its square, nothing moves: the picture of a
        // whole maze is the plain painting at that offset, box and all.
        QFETCH(QSize, box);
        QFETCH(int, breite);
        QFETCH(bool, arial);
        std::mt19937 zufall(breite * 7);
        const TWendelhag m = Zufaellig(breite, breite, zufall);
        const QFont f = arial ? Arial() : Sans();
        TLeinwand l = NeueLeinwand(box, f, QColor::fromRgb(Marke));
        Zeichnen(m, l);
        QCOMPARE(l.Schnitte.at(l.s).Einzug, (std::array<int, Zellarten>{4, 4, -1, 4, 4, 4, 4, 4}));
        const QString fehler =
            Unterschied(l.Bild, Malen(m, box, f, Einzuege(f, l.s, true), true), l.s);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    void einzug_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("faktor");
        QTest::addColumn<int>("tinte");
        QTest::addColumn<int>("einzug");
        QTest::newRow("fits 4 in") << 29 << 1 << 12 << 4;
        QTest::newRow("ends on the last column") << 10 << 1 << 5 << 4;
        QTest::newRow("one too wide") << 10 << 1 << 6 << 3;
        QTest::newRow("from the left edge") << 7 << 1 << 6 << 0;
        QTest::newRow("wider than the square") << 7 << 1 << 7 << -1;
        QTest::newRow("two device pixels") << 20 << 2 << 11 << 8;
        QTest::newRow("two device pixels, moved by whole pixels") << 20 << 2 << 14 << 4;
        QTest::newRow("two device pixels, at the edge") << 20 << 2 << 18 << 0;
        QTest::newRow("two device pixels, too wide") << 20 << 2 << 20 << -1;
    }
    void einzug()
    {
        // A letter's box goes 4 pixels in, or as many whole pixels further left as its ink
        // needs to end inside the square, and nowhere when it does not fit from the left edge.
        QFETCH(int, seite);
        QFETCH(int, faktor);
        QFETCH(int, tinte);
        QFETCH(int, einzug);
        QCOMPARE(BuchstabenEinzug(seite, faktor, tinte).value_or(-1), einzug);
    }

    void kleineZellen()
    {
        // At s = 2 a square is one pixel, no line between squares is painted over, and the
        // font of one pixel that fits gives no letters: a dot would only dim the square.
        TWendelhag m;
        m.Breite = m.Hoehe = 101;
        for (auto& spalte : m.Feld)
            spalte.fill(Wand);
        TLeinwand l = NeueLeinwand(QSize(241, 249), Sans(), QColor::fromRgb(Marke));
        Zeichnen(m, l);
        QCOMPARE(l.s, 2);
        for (int x = 1; x <= 101; ++x) {
            QCOMPARE(l.Bild.pixel(2 * x - 1, 1), 0xff000000);
            QCOMPARE(l.Bild.pixel(2 * x, 1), Marke);
            QCOMPARE(l.Bild.pixel(2 * x, 2), Marke);
        }
        QVERIFY(l.Schnitte.at(2).Kachel[Wand].isNull());
        QCOMPARE(l.Bild.pixel(203, 1), Marke);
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
        QTest::addColumn<int>("s");
        for (int s : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 30})
            QTest::newRow(qPrintable(QString("s %1").arg(s))) << s;
    }
    void nurGeaenderteZeilenGleichVollbild()
    {
        // After every drawing of a changed maze, the grid area is what a wipe followed by one
        // full drawing of the same maze gives, and everything outside it is as it was: no
        // letter leaves anything behind when its cell changes.
        QFETCH(int, s);
        std::mt19937 zufall(s * 1000 + 7);
        for (const QFont& schrift : {Arial(), Sans()}) {
            for (int runde = 0; runde < 3; ++runde) {
                const int breite = 3 + int(zufall() % std::min(98, 400 / s));
                const int hoehe = 3 + int(zufall() % std::min(98, 300 / s));
                // The box as wide as the grid (its last line falls off the edge) or wider.
                const QSize box(breite * s + int(zufall() % std::min(s, breite)),
                                hoehe * s + int(zufall() % std::min(s, hoehe)));
                TLeinwand l = NeueLeinwand(box, schrift, QColor::fromRgb(Marke));
                // Something else than the background where the maze goes, as after another
                // picture.
                l.Bild.fill(0xff654321);
                TWendelhag m = Zufaellig(breite, hoehe, zufall);
                Zeichnen(m, l);
                QCOMPARE(l.s, s);
                const QRect gitter(0, 0, breite * s + 1, hoehe * s + 1);
                for (int schritt = 0; schritt < 40; ++schritt) {
                    const int aenderungen = 1 + int(zufall() % 4);
                    for (int i = 0; i < aenderungen; ++i)
                        m.Feld[1 + zufall() % breite][1 + zufall() % hoehe] =
                            std::uint8_t(zufall() % Zellarten);
                    const QImage vorher = l.Bild.copy();
                    const QRect r = Zeichnen(m, l);
                    TLeinwand voll = NeueLeinwand(box, schrift, QColor::fromRgb(Marke));
                    Zeichnen(m, voll);
                    const QString fehler = Abweichung(l.Bild, voll.Bild, vorher, gitter, r);
                    QVERIFY2(fehler.isEmpty(),
                             qPrintable(QString("step %1: %2").arg(schritt).arg(fehler)));
                }
                // Drawing the same maze again leaves the same picture.
                const QImage bild = l.Bild.copy();
                QVERIFY(Zeichnen(m, l).isEmpty());
                QCOMPARE(l.Bild, bild);
            }
        }
    }

    void rasterversatz_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QSize>("ruhe");
        QTest::addColumn<QPoint>("versatz");
        QTest::newRow("no rest size: the corner") << QSize(900, 700) << QSize() << QPoint();
        QTest::newRow("at the rest size") << QSize(377, 337) << QSize(377, 337) << QPoint();
        QTest::newRow("smaller than at rest") << QSize(350, 300) << QSize(377, 337) << QPoint();
        QTest::newRow("grown a little: by the growth")
            << QSize(387, 357) << QSize(377, 337) << QPoint(10, 20);
        QTest::newRow("grown much: in the middle")
            << QSize(901, 701) << QSize(377, 337) << QPoint(300, 300);
        QTest::newRow("no room left: the corner") << QSize(301, 101) << QSize(100, 50) << QPoint();
        QTest::newRow("grid larger than the picture")
            << QSize(200, 80) << QSize(100, 50) << QPoint();
    }
    void rasterversatz()
    {
        // The grid moves towards the middle of the room it leaves, but never further from the
        // corner than the picture has grown beyond its rest size: at that size and below it
        // keeps to the corner, where it always was.
        QFETCH(QSize, groesse);
        QFETCH(QSize, ruhe);
        QFETCH(QPoint, versatz);
        QCOMPARE(Rasterversatz(groesse, QSize(301, 101), ruhe), versatz);
    }

    void versetztWieVerschoben_data()
    {
        QTest::addColumn<int>("faktor");
        QTest::newRow("1 device pixel a pixel") << 1;
        QTest::newRow("2 device pixels a pixel") << 2;
    }
    void versetztWieVerschoben()
    {
        // A grid drawn away from the corner is the grid drawn at the corner, moved: every
        // pixel of it, letters and lines included, and only background around it. Changed
        // cells drawn afterwards give the picture a full drawing gives. The copy of the grid
        // as a file sees it does not depend on where the box puts it.
        QFETCH(int, faktor);
        std::mt19937 zufall(17);
        TWendelhag m = Zufaellig(15, 11, zufall);
        const QSize box(700, 500);
        TLeinwand l = NeueLeinwand(box, Arial(), QColor::fromRgb(Marke), faktor);
        l.Ruhe = QSize(377, 337);
        Zeichnen(m, l);
        const int s = l.s;
        QCOMPARE(s, 45);
        const QSize raster(15 * s + 1, 11 * s + 1);
        const QPoint versatz = Rasterversatz(box, raster, l.Ruhe);
        QCOMPARE(versatz, QPoint((700 - raster.width()) / 2, (500 - raster.height()) / 2));
        QCOMPARE(l.Versatz, versatz);
        for (int schritt = 0; schritt < 20; ++schritt) {
            TLeinwand ecke = NeueLeinwand(raster, Arial(), QColor::fromRgb(Marke), faktor);
            Zeichnen(m, ecke);
            QImage erwartet(box * faktor, QImage::Format_RGB32);
            erwartet.fill(Marke);
            erwartet.setDevicePixelRatio(faktor);
            QPainter p(&erwartet);
            p.drawImage(versatz, ecke.Bild);
            p.end();
            QCOMPARE(l.Bild, erwartet);
            m.Feld[1 + zufall() % 15][1 + zufall() % 11] = std::uint8_t(zufall() % Zellarten);
            const QRect r = Zeichnen(m, l);
            QVERIFY(r.isEmpty() || QRect(versatz, raster).contains(r));
        }
    }

    void versatzWechselWischt()
    {
        // When the grid moves, nothing of it stays where it was.
        std::mt19937 zufall(3);
        const TWendelhag m = Zufaellig(9, 9, zufall);
        TLeinwand l = NeueLeinwand(QSize(600, 400), Arial(), QColor::fromRgb(Marke));
        Zeichnen(m, l);
        QCOMPARE(l.Versatz, QPoint());
        l.Ruhe = QSize(377, 337);
        QCOMPARE(Zeichnen(m, l), QRect(0, 0, 600, 400));
        TLeinwand neu = NeueLeinwand(QSize(600, 400), Arial(), QColor::fromRgb(Marke));
        neu.Ruhe = l.Ruhe;
        Zeichnen(m, neu);
        QVERIFY(l.Versatz != QPoint());
        QCOMPARE(l.Bild, neu.Bild);
    }

    void zelleUnterDemPunkt_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("ruhe");
        QTest::newRow("at the corner") << QSize(377, 337) << QSize();
        QTest::newRow("moved to the middle") << QSize(1200, 900) << QSize(377, 337);
    }
    void zelleUnterDemPunkt()
    {
        // Every pixel of a cell's square and of the grid lines left of and above it names that
        // cell; the square is where the cell was painted; nothing outside the grid names a
        // cell, nor anything while the picture shows no maze.
        QFETCH(QSize, box);
        QFETCH(QSize, ruhe);
        const TWendelhag m =
            AusBild({"#########", "S   #   #", "# # # # #", "#   #   Z", "#########"});
        TLeinwand l = NeueLeinwand(box, Arial(), QColor::fromRgb(Marke));
        l.Ruhe = ruhe;
        QVERIFY(!ZelleAn(l, QPoint(10, 10)));
        Zeichnen(m, l);
        const int s = l.s;
        for (int y = 1; y <= m.Hoehe; ++y)
            for (int x = 1; x <= m.Breite; ++x) {
                const QRect q = Zellquadrat(l, QPoint(x, y));
                QCOMPARE(q.size(), QSize(s - 1, s - 1));
                QCOMPARE(QColor(l.Bild.pixel(q.bottomRight())),
                         QColor::fromRgb(Farben[m.Feld[x][y]]));
                for (const QPoint p : {q.topLeft(), q.bottomRight(), q.topLeft() - QPoint(1, 1),
                                       QPoint(q.right(), q.top() - 1)})
                    QCOMPARE(ZelleAn(l, p), std::optional<QPoint>(QPoint(x, y)));
            }
        const QRect gitter(l.Versatz, QSize(m.Breite * s, m.Hoehe * s));
        for (const QPoint aussen :
             {gitter.topLeft() - QPoint(1, 0), gitter.topLeft() - QPoint(0, 1),
              gitter.bottomRight() + QPoint(1, 0), gitter.bottomRight() + QPoint(0, 1)})
            QVERIFY2(!ZelleAn(l, aussen),
                     qPrintable(QString("%1,%2").arg(aussen.x()).arg(aussen.y())));
        Fuellen(l, QColor::fromRgb(Marke));
        QVERIFY(!ZelleAn(l, gitter.center()));
        QVERIFY(Zellquadrat(l, QPoint(1, 1)).isEmpty());
    }

    void gebrochenesRaster_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("gebrochen");
        QTest::addColumn<int>("faktor");
        QTest::addColumn<QList<int>>("spalten"); // the grid lines across, from the grid's left
        QTest::addColumn<QList<int>>("zeilen");  // and down
        // 5 × 3 cells. 37 × 20: the height limits the span to 19 rows and 19 · 5 / 3 = 31
        // columns, cells of 6 and 7 pixels; at the whole pitch 6 every cell has 6.
        QTest::newRow("37 x 20") << QSize(37, 20) << true << 1 << QList<int>{0, 6, 12, 18, 24, 31}
                                 << QList<int>{0, 6, 12, 19};
        QTest::newRow("37 x 20, two device pixels a pixel")
            << QSize(37, 20) << true << 2 << QList<int>{0, 6, 12, 18, 24, 31}
            << QList<int>{0, 6, 12, 19};
        QTest::newRow("37 x 20, whole pitch")
            << QSize(37, 20) << false << 1 << QList<int>{0, 6, 12, 18, 24, 30}
            << QList<int>{0, 6, 12, 18};
        // 50 × 23: 22 rows, 36 columns; pitch 7.2 across and 7.33 down.
        QTest::newRow("50 x 23") << QSize(50, 23) << true << 1 << QList<int>{0, 7, 14, 21, 28, 36}
                                 << QList<int>{0, 7, 14, 22};
        // 30 × 40: the width limits it, 29 columns and 29 · 3 / 5 = 17 rows.
        QTest::newRow("30 x 40") << QSize(30, 40) << true << 1 << QList<int>{0, 5, 11, 17, 23, 29}
                                 << QList<int>{0, 5, 11, 17};
    }
    void gebrochenesRaster()
    {
        // A grid of two pitches has its grid lines at i · span / n: every square lies between
        // them in its cell's colour, the lines in the background, with no gap and no overlap;
        // a point at each square's corners and on the lines left of and above it names that
        // cell; a changed cell repaints the rows of its square only, and leaves the picture a
        // full painting would give.
        QFETCH(QSize, box);
        QFETCH(bool, gebrochen);
        QFETCH(int, faktor);
        QFETCH(QList<int>, spalten);
        QFETCH(QList<int>, zeilen);
        TWendelhag m = AusBild({"#######", "#S  x #", "#~# #.#", "# o  Z#", "#######"});
        QCOMPARE(m.Breite, 5);
        QCOMPARE(m.Hoehe, 3);
        const QRgb grund = 0xfff0f0f0;
        TLeinwand l = NeueLeinwand(box, Arial(), QColor::fromRgb(grund), faktor);
        l.Gebrochen = gebrochen;
        Zeichnen(m, l);
        QCOMPARE(l.Spanne, QSize(spalten.back(), zeilen.back()));
        QCOMPARE(l.s, std::min(spalten[1], zeilen[1]));
        const QPoint v = l.Versatz;
        auto pixel = [&](int x, int y) { // a logical pixel's last device pixel
            return QColor(l.Bild.pixel(x * faktor + faktor - 1, y * faktor + faktor - 1));
        };
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 5; ++x) {
                const QRect q = Zellquadrat(l, QPoint(x, y));
                QCOMPARE(q, QRect(v + QPoint(spalten[x - 1] + 1, zeilen[y - 1] + 1),
                                  QPoint(v.x() + spalten[x] - 1, v.y() + zeilen[y] - 1)));
                QCOMPARE(pixel(q.right(), q.bottom()), QColor::fromRgb(Farben[m.Feld[x][y]]));
                QCOMPARE(pixel(q.left(), q.bottom()), QColor::fromRgb(Farben[m.Feld[x][y]]));
                // Below the letters the line right of the square is the background.
                QCOMPARE(pixel(q.right() + 1, q.bottom()), QColor::fromRgb(grund));
                for (const QPoint p : {q.topLeft(), q.topRight(), q.bottomLeft(), q.bottomRight(),
                                       q.topLeft() - QPoint(1, 1)})
                    QCOMPARE(ZelleAn(l, p), std::optional<QPoint>(QPoint(x, y)));
            }
        for (const int zeile : zeilen)
            for (int x = 0; x <= spalten.back(); ++x)
                QCOMPARE(pixel(v.x() + x, v.y() + zeile), QColor::fromRgb(grund));
        QVERIFY(!ZelleAn(l, v + QPoint(spalten.back(), 0)));
        QVERIFY(!ZelleAn(l, v + QPoint(0, zeilen.back())));
        QVERIFY(!ZelleAn(l, v - QPoint(1, 0)));

        m.Feld[3][3] = Besucht;
        const QRect geaendert = Zeichnen(m, l);
        QCOMPARE(geaendert, QRect(v.x(), v.y() + zeilen[2] + 1, spalten.back() + 1,
                                  zeilen[3] - zeilen[2] - 1));
        TLeinwand neu = NeueLeinwand(box, Arial(), QColor::fromRgb(grund), faktor);
        neu.Gebrochen = gebrochen;
        Zeichnen(m, neu);
        QCOMPARE(l.Bild, neu.Bild);
    }

    void buchstabeGehtLinieBleibtNicht()
    {
        // A letter whose box covers the grid line to its right leaves nothing there when its
        // cell becomes open floor: the line is the background again.
        const QFont f = Sans();
        const int s = 12; // DejaVu Sans: the box of "#" reaches the line, its ink does not
        TWendelhag m = AusBild({"#####", "##  #", "#####"});
        TLeinwand l = NeueLeinwand(QSize(3 * s, 1 * s), f, QColor::fromRgb(Marke));
        Zeichnen(m, l);
        QCOMPARE(l.s, s);
        int gedeckt = 0;
        for (int j = 1; j < s; ++j)
            gedeckt += l.Bild.pixel(s, j) == Farben[Wand];
        QVERIFY(gedeckt > 0);
        m.Feld[1][1] = Frei;
        Zeichnen(m, l);
        for (int j = 0; j < s; ++j)
            QCOMPARE(l.Bild.pixel(s, j), Marke);
    }

    void neueGroesseZeichnetNeu()
    {
        // A picture given a new size shows the record it showed, drawn anew at the cell size
        // of the new size, on the background; one that showed nothing stays empty.
        std::mt19937 zufall(5);
        TWendelhag m = Zufaellig(21, 15, zufall);
        TLeinwand l = NeueLeinwand(QSize(377, 337), Arial(), QColor::fromRgb(Marke));
        Zeichnen(m, l);
        m.Feld[3][3] = Weg;
        Zeichnen(m, l);
        for (const QSize groesse : {QSize(1500, 900), QSize(400, 300), QSize(377, 337)}) {
            GroesseSetzen(l, groesse);
            TLeinwand neu = NeueLeinwand(groesse, Arial(), QColor::fromRgb(Marke));
            Zeichnen(m, neu);
            QCOMPARE(l.s, Zellgroesse(m, groesse));
            QCOMPARE(l.Bild, neu.Bild);
            QVERIFY(Gezeigt(l));
        }
        Fuellen(l, QColor::fromRgb(Marke));
        GroesseSetzen(l, QSize(500, 400));
        QImage leer(QSize(500, 400), QImage::Format_RGB32);
        leer.fill(Marke);
        QCOMPARE(l.Bild, leer);
        QVERIFY(!Gezeigt(l));
    }

    void zurueckZurAltenGroesse()
    {
        // A size that comes back shows the record drawn last, as a fresh picture of that size
        // would, not what was painted there before; and a copy of the picture taken before a
        // change of size stays as it was, whatever is painted afterwards.
        TWendelhag m = AusBild({"#######", "S     #", "# ### #", "#     Z", "#######"});
        TLeinwand l = NeueLeinwand(QSize(377, 337), Arial(), QColor::fromRgb(Marke));
        Zeichnen(m, l);
        const QImage frueher = l.Bild;
        const QImage frueherKopie = l.Bild.copy();
        GroesseSetzen(l, QSize(700, 500));
        m.Feld[2][1] = Weg;
        m.Feld[3][3] = Weg;
        Zeichnen(m, l);
        GroesseSetzen(l, QSize(377, 337));
        TLeinwand neu = NeueLeinwand(QSize(377, 337), Arial(), QColor::fromRgb(Marke));
        Zeichnen(m, neu);
        QCOMPARE(l.Bild, neu.Bild);
        QCOMPARE(frueher, frueherKopie);
        QVERIFY(l.Bild != frueher);
        // Wiped in another colour at one size, the picture is that colour at the other too.
        Fuellen(l, QColor(Qt::white));
        GroesseSetzen(l, QSize(700, 500));
        QImage weiss(QSize(700, 500), QImage::Format_RGB32);
        weiss.fill(Qt::white);
        QCOMPARE(l.Bild, weiss);
        GroesseSetzen(l, QSize(377, 337));
        QCOMPARE(l.Bild.pixel(376, 336), QColor(Qt::white).rgb());
        QCOMPARE(l.Bild.pixel(0, 0), QColor(Qt::white).rgb());
    }

    void zurueckOhneNeuesMalen_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<int>("faktor");
        QTest::addColumn<bool>("unberuehrt");
        QTest::newRow("nichts") << "nichts" << 1 << true;
        QTest::newRow("nichts, 2 Bildpunkte") << "nichts" << 2 << true;
        QTest::newRow("nichts, zwei Teilungen") << "gebrochen" << 1 << true;
        QTest::newRow("eine Zelle") << "zelle" << 1 << false;
        QTest::newRow("Schema") << "schema" << 1 << false;
        QTest::newRow("Schrift") << "schrift" << 1 << false;
        QTest::newRow("Hintergrund") << "hintergrund" << 1 << false;
        QTest::newRow("leer") << "leer" << 1 << false;
    }

    void zurueckOhneNeuesMalen()
    {
        // A size that comes back takes back its picture as it was put aside: the same maze on
        // the same background, in the same scheme and letters, writes not a byte of it, and
        // whatever changed meanwhile leaves it as a fresh picture of that size would show.
        QFETCH(QString, was);
        QFETCH(int, faktor);
        QFETCH(bool, unberuehrt);
        std::mt19937 zufall(11);
        TWendelhag m = Zufaellig(21, 15, zufall);
        const QSize klein(377, 337), gross(700, 500);
        TLeinwand l = NeueLeinwand(klein, Arial(), QColor::fromRgb(Marke), faktor);
        l.Gebrochen = was == "gebrochen";
        Zeichnen(m, l);
        GroesseSetzen(l, gross);
        QFont schrift = Arial();
        TFarbschema schema;
        QColor grund = QColor::fromRgb(Marke);
        if (was == "zelle") {
            m.Feld[4][7] = m.Feld[4][7] == Weg ? Wand : Weg;
            Zeichnen(m, l);
        } else if (was == "schema") {
            schema.Gross = true;
            schema.Quadrat[Wand] = 0xff202020;
            SchemaSetzen(l, schema);
            Zeichnen(m, l);
        } else if (was == "schrift") {
            schrift = Sans();
            SchriftSetzen(l, schrift);
            Zeichnen(m, l);
        } else if (was == "hintergrund") {
            grund = Qt::white;
            Fuellen(l, grund);
            Zeichnen(m, l);
        } else if (was == "leer") {
            Fuellen(l, grund);
        }
        const QImage beiseite = l.Vorrat.Bild;
        GroesseSetzen(l, klein);
        TLeinwand neu = NeueLeinwand(klein, schrift, grund, faktor);
        neu.Gebrochen = l.Gebrochen;
        SchemaSetzen(neu, schema);
        if (was != "leer") Zeichnen(m, neu);
        QCOMPARE(l.Bild, neu.Bild);
        QCOMPARE(bool(Gezeigt(l)), was != "leer");
        QCOMPARE(l.Bild.constBits() == beiseite.constBits(), unberuehrt);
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
