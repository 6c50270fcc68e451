#include "Bilder.h"
#include "Zeichnen.h"

#include <QTest>

Q_DECLARE_METATYPE(TFarben)

// The maze's picture in the schemes beside "Standard": each cell in the scheme's colours, and
// "Hoher Kontrast"'s letters as large as their squares hold, in the middle of them.

namespace {

QFont Arial()
{
    QFont f;
    f.setFamilies({"Arial", "Liberation Sans"});
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

/// One row of cells, one of every code.
TWendelhag Reihe()
{
    TWendelhag m;
    m.Breite = Zellarten;
    m.Hoehe = 1;
    for (int c = 0; c < Zellarten; ++c)
        m.Feld[c + 1][1] = std::uint8_t(c);
    return m;
}

/// The box of the pixels of `bild` within `q` that are not `grund`; empty when none.
QRect Tinte(const QImage& bild, const QRect& q, QRgb grund)
{
    QRect tinte;
    for (int y = q.top(); y <= q.bottom(); ++y)
        for (int x = q.left(); x <= q.right(); ++x)
            if (bild.pixel(x, y) != grund) tinte |= QRect(x, y, 1, 1);
    return tinte;
}

} // namespace

class TestSchemata : public QObject
{
    Q_OBJECT

  private slots:
    void farben_data()
    {
        QTest::addColumn<TFarben>("farben");
        QTest::addColumn<QList<uint>>("quadrate");
        // Wall, way, floor, start, goal, visited, wave's edge, floor given up.
        QTest::newRow("farbenblind")
            << TFarben::Farbenblind << QList<uint>{0xff000000, 0xff004880, 0xffffffff, 0xff008f70,
                                                   0xffc0360c, 0xff20ccff, 0xfff0bc38, 0xffa0a6c0};
        QTest::newRow("kontrast") << TFarben::Kontrast
                                  << QList<uint>{0xff000000, 0xff4a10c8, 0xffffffff, 0xff006e56,
                                                 0xffc87510, 0xff10bed8, 0xffffd500, 0xff989ab0};
    }

    void farben()
    {
        // Each square is painted in its scheme's colour: its bottom-left pixel, where no
        // letter reaches at 20 pixels a cell, shows it.
        QFETCH(TFarben, farben);
        QFETCH(QList<uint>, quadrate);
        TLeinwand l = NeueLeinwand(QSize(Zellarten * 20 + 1, 21), Arial(), QColor(240, 240, 240));
        SchemaSetzen(l, Farbschema(farben));
        Zeichnen(Reihe(), l);
        for (int c = 0; c < Zellarten; ++c)
            QCOMPARE(l.Bild.pixel(c * 20 + 1, 19), quadrate[c]);
    }

    void grosseBuchstaben_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("faktor");
        QTest::addColumn<int>("mindestens"); ///< the least height of the ink of "S"
        for (const int faktor : {1, 2}) {
            QTest::addRow("s 8, %d×", faktor) << 8 << faktor << 4;
            QTest::addRow("s 12, %d×", faktor) << 12 << faktor << 8;
            QTest::addRow("s 24, %d×", faktor) << 24 << faktor << 17;
            QTest::addRow("s 40, %d×", faktor) << 40 << faktor << 29;
        }
    }

    void grosseBuchstaben()
    {
        // "Hoher Kontrast"'s letters keep a pixel of their square free on every side, stand in
        // its middle across to a pixel, and are larger than "Standard"'s: the ink of "S" at
        // least as high as written, where "Standard"'s box is the font's whole height.
        QFETCH(int, s);
        QFETCH(int, faktor);
        QFETCH(int, mindestens);
        const TFarbschema& schema = Farbschema(TFarben::Kontrast);
        TLeinwand l =
            NeueLeinwand(QSize(Zellarten * s + 1, s + 1), Arial(), QColor(240, 240, 240), faktor);
        SchemaSetzen(l, schema);
        Zeichnen(Reihe(), l);
        for (int c = 0; c < Zellarten; ++c) {
            if (!Buchstaben[c]) continue;
            const QRect q((c * s + 1) * faktor, faktor, (s - 1) * faktor, (s - 1) * faktor);
            const QRect tinte = Tinte(l.Bild, q, schema.Quadrat[c]);
            QVERIFY2(!tinte.isEmpty(), qPrintable(QString(QChar(Buchstaben[c]))));
            const int links = tinte.left() - q.left(), rechts = q.right() - tinte.right();
            const int oben = tinte.top() - q.top(), unten = q.bottom() - tinte.bottom();
            QVERIFY2(std::min({links, rechts, oben, unten}) >= faktor,
                     qPrintable(QStringLiteral("%1: %2 %3 %4 %5")
                                    .arg(Buchstaben[c])
                                    .arg(links)
                                    .arg(rechts)
                                    .arg(oben)
                                    .arg(unten)));
            QVERIFY2(
                std::abs(links - rechts) <= faktor + 1,
                qPrintable(QStringLiteral("%1: %2 %3").arg(Buchstaben[c]).arg(links).arg(rechts)));
            if (Buchstaben[c] == 'S')
                QVERIFY2(tinte.height() >= mindestens * faktor,
                         qPrintable(QString::number(tinte.height())));
        }
    }
};

QTEST_MAIN(TestSchemata)
#include "tst_schemata.moc"
