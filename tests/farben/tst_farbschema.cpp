#include "Farbmass.h"
#include "Farbschema.h"

#include <QTest>

using namespace farbmass;

Q_DECLARE_METATYPE(TFarben)
Q_DECLARE_METATYPE(TSicht)
Q_DECLARE_METATYPE(TLab)

// The schemes' colours against eyes without red, green or blue cones, and the measures the
// test takes them with.

namespace {

/// The cell codes that one picture shows together: a depth-first or shortest-path search
/// (with the floor it gave up), and a breadth-first search (its wave, and the way back).
const std::vector<std::vector<int>> Bilder = {
    {Wand, Weg, Frei, Start, Ziel, Verlassen},
    {Wand, Weg, Frei, Start, Ziel, Besucht, Rand},
};

const char* const Namen[Zellarten] = {"Wand", "Weg",     "Frei", "Start",
                                      "Ziel", "Besucht", "Rand", "Verlassen"};

/// The least CIEDE2000 difference two squares of one picture must keep, for every eye.
constexpr double Mindestabstand = 20;
/// The least contrast of a letter on its square (WCAG 2's level AA for text), for every eye.
constexpr double Mindestkontrast = 4.5;

} // namespace

class TestFarbschema : public QObject
{
    Q_OBJECT

  private slots:
    void lab_data()
    {
        QTest::addColumn<uint>("rgb");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        // sRGB under D65, as colour calculators give them to four places.
        QTest::newRow("weiß") << 0xffffffu << 100.0 << 0.0 << 0.0;
        QTest::newRow("rot") << 0xff0000u << 53.2408 << 80.0925 << 67.2032;
        QTest::newRow("grün") << 0x00ff00u << 87.7347 << -86.1827 << 83.1793;
        QTest::newRow("blau") << 0x0000ffu << 32.2970 << 79.1875 << -107.8602;
        QTest::newRow("grau") << 0x808080u << 53.5850 << 0.0 << 0.0;
    }

    void lab()
    {
        // sRGB to CIELAB is the one of the standard: every reference colour to 1e-3.
        QFETCH(uint, rgb);
        QFETCH(double, L);
        QFETCH(double, a);
        QFETCH(double, b);
        const TLab lab = Lab(LinearRgb(rgb));
        QVERIFY2(std::abs(lab.L - L) < 1e-3, qPrintable(QString::number(lab.L)));
        QVERIFY2(std::abs(lab.a - a) < 1e-3, qPrintable(QString::number(lab.a)));
        QVERIFY2(std::abs(lab.b - b) < 1e-3, qPrintable(QString::number(lab.b)));
    }

    void ciede2000_data()
    {
        QTest::addColumn<TLab>("x");
        QTest::addColumn<TLab>("y");
        QTest::addColumn<double>("soll");
        // The 34 pairs of Sharma, Wu and Dalal's supplementary test data, Table 1.
        const struct
        {
            TLab x, y;
            double d;
        } paare[] = {
            {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
            {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
            {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
            {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
            {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
            {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
            {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
            {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
            {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
            {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
            {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
            {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
            {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
            {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
            {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
            {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
            {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
            {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
            {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
            {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
            {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
            {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
            {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
            {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
            {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
            {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
            {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
            {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
            {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
        };
        int i = 0;
        for (const auto& p : paare)
            QTest::addRow("Paar %d", ++i) << p.x << p.y << p.d;
    }

    void ciede2000()
    {
        // The colour difference is the published one for every test pair, to its four places,
        // and the same either way round.
        QFETCH(TLab, x);
        QFETCH(TLab, y);
        QFETCH(double, soll);
        QVERIFY2(std::abs(Ciede2000(x, y) - soll) < 1e-4,
                 qPrintable(QString::number(Ciede2000(x, y))));
        QVERIFY(std::abs(Ciede2000(y, x) - soll) < 1e-4);
    }

    void simulationVerwechselt()
    {
        // The simulation takes away what the missing cones see: "Standard"'s lime way and red
        // goal, far apart for a normal eye, come close without green or red cones.
        const std::uint32_t limone = 0x00ff00, rot = 0xff0000;
        QVERIFY(Abstand(limone, rot, TSicht::Normal) > 50);
        QVERIFY(Abstand(limone, rot, TSicht::Deuteranopie) < 20);
        QVERIFY(Abstand(limone, rot, TSicht::Normal) - Abstand(limone, rot, TSicht::Protanopie) >
                30);
        // Without blue cones, the light blue and the lime of "Standard" come close.
        QVERIFY(Abstand(0xa8d0ff, 0x00ff00, TSicht::Tritanopie) < 20);
        QVERIFY(Abstand(0xa8d0ff, 0x00ff00, TSicht::Normal) > 40);
    }

    void unterscheidbar_data()
    {
        QTest::addColumn<TFarben>("farben");
        QTest::addColumn<TSicht>("sicht");
        const std::pair<const char*, TSicht> sichten[] = {{"normal", TSicht::Normal},
                                                          {"Protanopie", TSicht::Protanopie},
                                                          {"Deuteranopie", TSicht::Deuteranopie},
                                                          {"Tritanopie", TSicht::Tritanopie}};
        for (const TFarben f : {TFarben::Farbenblind, TFarben::Kontrast})
            for (const auto& [name, sicht] : sichten)
                QTest::addRow("%s, %s", qPrintable(Farbwort(f)), name) << f << sicht;
    }

    void unterscheidbar()
    {
        // In the two schemes beside "Standard", every two squares that one picture shows
        // together keep a CIEDE2000 difference of at least 20, and every letter a contrast
        // of at least 4.5 on its square, for a normal eye and for each dichromacy.
        QFETCH(TFarben, farben);
        QFETCH(TSicht, sicht);
        const TFarbschema& schema = Farbschema(farben);
        QStringList fehler;
        for (const std::vector<int>& bild : Bilder)
            for (std::size_t i = 0; i < bild.size(); ++i)
                for (std::size_t j = i + 1; j < bild.size(); ++j) {
                    const int a = bild[i], b = bild[j];
                    const double d =
                        Abstand(schema.Quadrat[a] & 0xffffff, schema.Quadrat[b] & 0xffffff, sicht);
                    if (d < Mindestabstand)
                        fehler << QStringLiteral("%1/%2: %3").arg(Namen[a], Namen[b]).arg(d);
                }
        for (int c = 0; c < Zellarten; ++c) {
            if (c == Frei) continue;
            const double k =
                Kontrast(schema.Quadrat[c] & 0xffffff, schema.Buchstabe[c] & 0xffffff, sicht);
            if (k < Mindestkontrast)
                fehler << QStringLiteral("Buchstabe auf %1: %2").arg(Namen[c]).arg(k);
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u", ")));
    }

    void standardBleibt()
    {
        // "Standard" is the program's colours as they always were.
        const TFarbschema& s = Farbschema(TFarben::Standard);
        QCOMPARE(s.Quadrat,
                 (std::array<QRgb, Zellarten>{0xff000000, 0xff00ff00, 0xffffffff, 0xff00ff00,
                                              0xffff0000, 0xffa8d0ff, 0xffffe040, 0xffe2e6ea}));
        QCOMPARE(s.Buchstabe,
                 (std::array<QRgb, Zellarten>{0xffffffff, 0xff000000, 0, 0xff000000, 0xff000000,
                                              0xff000000, 0xff000000, 0xff606060}));
        QVERIFY(!s.Gross);
        QCOMPARE(s.Strich, 1.0);
    }

    void woerter_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<int>("farben"); ///< -1: none
        QTest::addColumn<QString>("name");
        QTest::newRow("standard") << "standard" << int(TFarben::Standard) << "Standard";
        QTest::newRow("farbenblind")
            << "farbenblind" << int(TFarben::Farbenblind) << "Für Farbenblinde";
        QTest::newRow("kontrast") << "kontrast" << int(TFarben::Kontrast) << "Hoher Kontrast";
        QTest::newRow("groß") << "Kontrast" << -1 << "";
        QTest::newRow("leer") << "" << -1 << "";
        QTest::newRow("Name") << "Hoher Kontrast" << -1 << "";
    }

    void woerter()
    {
        // The command line and the settings name a scheme by its word exactly; the menu by
        // its German name.
        QFETCH(QString, wort);
        QFETCH(int, farben);
        QFETCH(QString, name);
        const std::optional<TFarben> f = FarbenAusWort(wort);
        QCOMPARE(f.has_value(), farben >= 0);
        if (!f) return;
        QCOMPARE(int(*f), farben);
        QCOMPARE(Farbname(*f), name);
        QCOMPARE(Farbwort(*f), wort);
    }
};

QTEST_GUILESS_MAIN(TestFarbschema)
#include "tst_farbschema.moc"
