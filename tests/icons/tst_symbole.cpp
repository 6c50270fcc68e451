#include "Knopfbilder.h"
#include "Programmsymbol.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <vector>

Q_DECLARE_METATYPE(std::function<QIcon()>)

class TestSymbole : public QObject
{
    Q_OBJECT

  private slots:
    void knopfbildDoppelt_data()
    {
        QTest::addColumn<std::function<QIcon()>>("bild");
        QTest::addColumn<QIcon::Mode>("modus");
        const std::pair<const char*, std::function<QIcon()>> bilder[] = {
            {"Taschenrechner", Taschenrechner},
            {"Rueckpfeil", Rueckpfeil},
            {"Haken", Haken},
            {"Doppelhaken", Doppelhaken},
            {"Ausgang", Ausgang},
            {"Ignorieren", Ignorieren},
        };
        for (const auto& [name, bild] : bilder) {
            QTest::addRow("%s normal", name) << bild << QIcon::Normal;
            QTest::addRow("%s disabled", name) << bild << QIcon::Disabled;
        }
    }

    void knopfbildDoppelt()
    {
        // On a screen with two device pixels per pixel a button picture is its 16 × 16
        // picture with every pixel doubled: sharp one-pixel lines, no blended colours.
        QFETCH(std::function<QIcon()>, bild);
        QFETCH(QIcon::Mode, modus);
        const QIcon icon = bild();
        const QImage einfach =
            icon.pixmap(QSize(16, 16), 1.0, modus).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage doppelt =
            icon.pixmap(QSize(16, 16), 2.0, modus).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(einfach.size(), QSize(16, 16));
        QCOMPARE(doppelt.size(), QSize(32, 32));
        int deckend = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                QCOMPARE(doppelt.pixel(x, y), einfach.pixel(x / 2, y / 2));
                deckend += qAlpha(doppelt.pixel(x, y)) != 0;
            }
        QVERIFY(deckend > 0);
    }

    void knopfbildInJederZoomgroesse_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<double>("faktor");
        // 16 pixels at each zoom, on screens of one and two device pixels a pixel.
        for (const int seite : {16, 20, 24, 28, 32, 40, 48})
            for (const double faktor : {1.0, 2.0})
                QTest::addRow("%d px at %g", seite, faktor) << seite << faktor;
    }
    void knopfbildInJederZoomgroesse()
    {
        // At every size a zoomed button asks for, each picture comes exactly at that size in
        // device pixels, and every pixel is one of the 16 × 16 picture's own pixels, taken
        // from where it lies on the grown picture: nothing blended, nothing shifted.
        QFETCH(int, seite);
        QFETCH(double, faktor);
        for (const auto& bild :
             {Taschenrechner, Rueckpfeil, Haken, Doppelhaken, Ausgang, Ignorieren})
            for (const QIcon::Mode modus : {QIcon::Normal, QIcon::Disabled}) {
                const QIcon icon = bild();
                const QImage klein = icon.pixmap(QSize(16, 16), 1.0, modus)
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32);
                const QImage gross = icon.pixmap(QSize(seite, seite), faktor, modus)
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32);
                const int n = int(seite * faktor);
                QCOMPARE(gross.size(), QSize(n, n));
                for (int y = 0; y < n; ++y)
                    for (int x = 0; x < n; ++x) {
                        // The source pixel under the middle of the device pixel, or its
                        // neighbour where the middle lies on a boundary.
                        const int sx = (2 * x + 1) * 16 / (2 * n), sy = (2 * y + 1) * 16 / (2 * n);
                        const QRgb p = gross.pixel(x, y);
                        const bool nah = p == klein.pixel(sx, sy) ||
                                         p == klein.pixel(std::max(0, sx - 1), sy) ||
                                         p == klein.pixel(sx, std::max(0, sy - 1)) ||
                                         p == klein.pixel(std::max(0, sx - 1), std::max(0, sy - 1));
                        if (!nah)
                            QFAIL(qPrintable(QString("pixel %1,%2 of %3: %4 is not the picture's")
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(n)
                                                 .arg(p, 8, 16)));
                    }
            }
    }

    void grauBehaeltDieLinien()
    {
        // A disabled picture keeps the lines of the normal one: dark pixels turn grey, light
        // faces vanish, and each grey pixel casts a white one down and to the right.
        const char* const zeilen[16] = {
            "0000............", "0ff0............", "0ff0............", "0000............",
            "................", "................", "................", "................",
            "................", "................", "................", "................",
            "................", "................", "................", "...............0",
        };
        const QImage grau = Grau(BildAusText(zeilen));
        const QRgb g = 0xff808080, w = 0xffffffff, leer = 0;
        QCOMPARE(grau.pixel(0, 0), g);
        QCOMPARE(grau.pixel(3, 2), g);
        QCOMPARE(grau.pixel(2, 2), leer); // the white face: gone
        QCOMPARE(grau.pixel(1, 1), w);    // shadow of (0, 0), cast onto the face
        QCOMPARE(grau.pixel(4, 1), w);    // shadow of (3, 0)
        QCOMPARE(grau.pixel(4, 4), w);    // shadow of the bottom right corner
        QCOMPARE(grau.pixel(5, 5), leer);
        QCOMPARE(grau.pixel(15, 15), g); // at the edge there is no room for a shadow
    }

    void programmsymbolScharf_data()
    {
        QTest::addColumn<int>("groesse");
        for (const int n : Symbolgroessen)
            QTest::addRow("%d px", n) << n;
    }

    void programmsymbolScharf()
    {
        // At every size of the icon theme each block of the symbol is a square of the same
        // whole number of pixels, at least two, centred, in exactly its colour: nothing is
        // blended, so the walls stay sharp even at 16 pixels.
        QFETCH(int, groesse);
        const QImage bild = Programmsymbol(groesse).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(bild.size(), QSize(groesse, groesse));
        const int bloecke = SymbolBloecke(groesse);
        const int block = groesse / bloecke;
        QVERIFY(block >= 2);
        const int rand = (groesse - block * bloecke) / 2;
        const QRect gitter(rand, rand, block * bloecke, block * bloecke);
        QVERIFY(std::abs((groesse - gitter.right() - 1) - rand) <= 1);
        for (int y = 0; y < groesse; ++y)
            for (int x = 0; x < groesse; ++x) {
                const QRgb soll = gitter.contains(x, y)
                                      ? SymbolFarbe(bloecke, (x - rand) / block, (y - rand) / block)
                                      : QRgb(0);
                if (bild.pixel(x, y) != soll)
                    QFAIL(qPrintable(QString("pixel %1,%2 is %3, block colour %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(bild.pixel(x, y), 8, 16)
                                         .arg(soll, 8, 16)));
            }
    }

    void programmsymbolIstLabyrinth_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::newRow("small maze (16 px)") << 16;
        QTest::newRow("large maze (256 px)") << 256;
    }

    void programmsymbolIstLabyrinth()
    {
        // The symbol is a maze as the window generates them: walls round the edge, posts
        // (both coordinates even) always wall, every room open, one way and only one between
        // any two rooms; the way colour runs from the start, unbroken, to the one red goal.
        QFETCH(int, groesse);
        const int n = SymbolBloecke(groesse);
        const QRgb wand = 0xff000000, boden = 0xffffffff, weg = 0xff00ff00, ziel = 0xffff0000;
        auto farbe = [&](QPoint p) { return SymbolFarbe(n, p.x(), p.y()); };
        int ziele = 0, offeneZellen = 0, durchgaenge = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const QRgb f = farbe({x, y});
                QVERIFY(f == wand || f == boden || f == weg || f == ziel);
                const bool rand = x == 0 || y == 0 || x == n - 1 || y == n - 1;
                if (rand || (x % 2 == 0 && y % 2 == 0)) QCOMPARE(f, wand);
                if (x % 2 == 1 && y % 2 == 1) QVERIFY(f != wand);
                ziele += f == ziel;
                offeneZellen += f != wand;
                // A passage joins two rooms; counted once, from its left or upper room.
                if (x % 2 == 1 && y % 2 == 1) {
                    durchgaenge += x + 2 < n && farbe({x + 1, y}) != wand;
                    durchgaenge += y + 2 < n && farbe({x, y + 1}) != wand;
                }
            }
        QCOMPARE(ziele, 1);
        const int raeume = (n / 2) * (n / 2);
        QCOMPARE(durchgaenge, raeume - 1);
        QCOMPARE(offeneZellen, raeume + durchgaenge);

        // Connected with rooms − 1 passages: a tree, so no loops. Flood the open cells, and
        // separately the way from its first cell.
        auto fluten = [&](QPoint start, auto gehoert) {
            std::vector<QPoint> offen{start};
            std::vector<bool> gesehen(n * n);
            gesehen[start.y() * n + start.x()] = true;
            std::vector<QPoint> erreicht;
            while (!offen.empty()) {
                const QPoint p = offen.back();
                offen.pop_back();
                erreicht.push_back(p);
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (gehoert(farbe(q)) && !gesehen[q.y() * n + q.x()]) {
                        gesehen[q.y() * n + q.x()] = true;
                        offen.push_back(q);
                    }
                }
            }
            return erreicht;
        };
        QCOMPARE(int(fluten({1, 1}, [&](QRgb f) { return f != wand; }).size()), offeneZellen);
        QCOMPARE(farbe({1, 1}), weg);
        const auto wegZellen = fluten({1, 1}, [&](QRgb f) { return f == weg || f == ziel; });
        QVERIFY(std::any_of(wegZellen.begin(), wegZellen.end(),
                            [&](QPoint p) { return farbe(p) == ziel; }));
    }

    void svgZeigtDasSymbol()
    {
        // The scalable symbol is well-formed SVG and paints every block in the colour the
        // large pictures give it, so the theme shows the same symbol when it scales.
        QXmlStreamReader svg(ProgrammsymbolSvg());
        const int n = SymbolBloecke(256);
        std::vector<std::vector<QRgb>> gemalt(n, std::vector<QRgb>(n));
        bool wurzel = false;
        const QRegularExpression quadrat(R"(M(\d+) (\d+)h1v1h-1z)");
        while (!svg.atEnd()) {
            if (svg.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = svg.attributes();
            const QRgb farbe = QColor(a.value("fill").toString()).rgb();
            if (svg.name() == u"svg") {
                wurzel = true;
                QCOMPARE(a.value("viewBox").toString(), QString("0 0 %1 %1").arg(n));
            } else if (svg.name() == u"rect") {
                QCOMPARE(a.value("width").toInt(), n);
                QCOMPARE(a.value("height").toInt(), n);
                for (auto& zeile : gemalt)
                    std::fill(zeile.begin(), zeile.end(), farbe);
            } else if (svg.name() == u"path") {
                const QString d = a.value("d").toString();
                QCOMPARE(QString(d).remove(quadrat), QString());
                for (const auto& m : quadrat.globalMatch(d))
                    gemalt[m.captured(2).toInt()][m.captured(1).toInt()] = farbe;
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(wurzel);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                QCOMPARE(gemalt[y][x], SymbolFarbe(n, x, y));
    }
};

QTEST_MAIN(TestSymbole)
#include "tst_symbole.moc"
