#include "Globale.h"
#include "Treiber.h"
#include "Zeichnen.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// Runs with QT_SCALE_FACTOR=2 (see CMakeLists.txt): two device pixels per logical pixel.

namespace {

/// Why a device rectangle of the picture is not all of one colour, or empty when it is.
QString Abweichung(const QImage& bild, const QRect& r, QRgb farbe)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (bild.pixel(x, y) != farbe)
                return QString("device pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(bild.pixel(x, y), 8, 16)
                    .arg(farbe, 8, 16);
    return {};
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

  private slots:
    void init() { FGlobale.emplace(StartTempo, Aktuell, Kopie); }
    void cleanup() { FGlobale.reset(); }

    void labyrinthInGeraetepixeln_data()
    {
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("hoehe");
        QTest::newRow("4 x 4 rooms, large cells with letters") << "4"
                                                               << "4";
        QTest::newRow("17 x 11 rooms") << "17"
                                       << "11";
        QTest::newRow("50 x 50 rooms, cells of 3 pixels") << "50"
                                                          << "50";
    }

    void labyrinthInGeraetepixeln()
    {
        // At scale 2 the maze is painted at device resolution: the picture has twice the
        // paint box's logical size, every cell's square covers exactly the device pixels of
        // its logical square (its edges and the grid lines round it are whole device pixel
        // pairs), and the screen shows the picture pixel for pixel.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QFETCH(QString, breite);
        QFETCH(QString, hoehe);
        TF_Wendelhag w;
        TDialoge dialoge;
        dialoge.antworten = {breite, hoehe};
        dialoge.Anschliessen(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.devicePixelRatio(), 2);
        w.BB_Zufall.click();
        QVERIFY(dialoge.meldungen.isEmpty());
        QCOMPARE(Aktuell.Breite, 2 * breite.toInt() + 1);

        const TPaintBox& pb = w.PB_Wendelhag;
        const QImage& bild = pb.Bild();
        QCOMPARE(bild.size(), pb.size() * 2);
        QCOMPARE(bild.devicePixelRatio(), 2.0);

        const QRgb hintergrund = pb.palette().color(QPalette::Window).rgb();
        const int s = Zellgroesse(Aktuell, pb.size());
        QVERIFY(s >= 2);
        for (std::int32_t y = 1; y <= Aktuell.Hoehe; ++y)
            for (std::int32_t x = 1; x <= Aktuell.Breite; ++x) {
                const std::uint8_t code = std::min<std::uint8_t>(Aktuell.Feld[x][y], Ziel);
                const QRect logisch((x - 1) * s + 1, (y - 1) * s + 1, s - 1, s - 1);
                const QRect d(logisch.topLeft() * 2, logisch.size() * 2);
                // A letter starts 4 logical pixels into its square; left of it, and in a
                // square without a letter everywhere, the square is its colour alone.
                const QRect ohneBuchstabe =
                    code == Frei ? d
                                 : QRect(d.topLeft(), QSize(std::min(8, d.width()), d.height()));
                const QString fehler[] = {
                    Abweichung(bild, ohneBuchstabe, Farben[code]),
                    // A letter may run over the grid line to its right.
                    x == 1 || Aktuell.Feld[x - 1][y] == Frei
                        ? Abweichung(bild, QRect(d.left() - 2, d.top(), 2, d.height()), hintergrund)
                        : QString(),
                    Abweichung(bild,
                               QRect(ohneBuchstabe.left(), d.top() - 2, ohneBuchstabe.width(), 2),
                               hintergrund),
                    Abweichung(
                        bild, QRect(ohneBuchstabe.left(), d.bottom() + 1, ohneBuchstabe.width(), 2),
                        hintergrund),
                    code == Frei ? Abweichung(bild, QRect(d.right() + 1, d.top(), 2, d.height()),
                                              hintergrund)
                                 : QString(),
                };
                for (const QString& f : fehler)
                    if (!f.isEmpty())
                        QFAIL(qPrintable(QString("cell %1,%2: %3").arg(x).arg(y).arg(f)));
            }

        const QImage schirm = w.PB_Wendelhag.grab().toImage().convertToFormat(bild.format());
        QCOMPARE(schirm.size(), bild.size());
        QVERIFY(schirm == bild);
    }

    void beschriftungenFrei()
    {
        // At scale 2 too, every button keeps its picture and caption at least 3 logical
        // pixels from its left and right edge, "Zufalls-Wendelhag" included.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (QPushButton* knopf : w.findChildren<QPushButton*>()) {
            QCOMPARE(knopf->size(), QSize(137, 25));
            QCOMPARE(knopf->grab().devicePixelRatio(), 2.0);
            const auto [links, rechts] = Randabstand(*knopf);
            QVERIFY2(links >= 3 && rechts >= 3, qPrintable(QString("%1: %2 px left, %3 px right")
                                                               .arg(knopf->text())
                                                               .arg(links)
                                                               .arg(rechts)));
        }
    }

    void knopfbilderScharf()
    {
        // At scale 2 every button shows its 16 × 16 picture with each pixel doubled:
        // every 2 × 2 block of device pixels is one colour, none is blended.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto knoepfe = w.findChildren<QPushButton*>();
        QCOMPARE(knoepfe.size(), 9);
        for (const QPushButton* knopf : knoepfe)
            for (const QIcon::Mode modus : {QIcon::Normal, QIcon::Disabled}) {
                const QImage bild =
                    knopf->icon()
                        .pixmap(knopf->iconSize(), knopf->devicePixelRatioF(), modus)
                        .toImage()
                        .convertToFormat(QImage::Format_ARGB32);
                QCOMPARE(bild.size(), knopf->iconSize() * 2);
                for (int y = 0; y < bild.height(); ++y)
                    for (int x = 0; x < bild.width(); ++x)
                        if (bild.pixel(x, y) != bild.pixel(x & ~1, y & ~1))
                            QFAIL(qPrintable(QString("%1: device pixel %2,%3 is blended")
                                                 .arg(knopf->text())
                                                 .arg(x)
                                                 .arg(y)));
            }
    }

    void kopieInGeraetepixeln()
    {
        // A copy of the maze has the screen's device pixels: twice its logical size, and the
        // box's own picture over the whole grid.
        TF_Wendelhag w;
        TDialoge dialoge;
        dialoge.Anschliessen(w);
        dialoge.antworten = {"7", "5"};
        w.BB_Zufall.click();
        w.Ausgabe.Kopieren(w.PB_Wendelhag);
        const QImage kopie = QApplication::clipboard()->image();
        const int s = w.PB_Wendelhag.Leinwand().s;
        QCOMPARE(s, 25);
        QCOMPARE(kopie.size(), QSize(15 * 25 + 1, 11 * 25 + 1) * 2);
        const QImage bild = w.PB_Wendelhag.Bild();
        for (int y = 0; y < kopie.height(); ++y)
            for (int x = 0; x < kopie.width(); ++x)
                QCOMPARE(kopie.pixel(x, y), bild.pixel(x, y));
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
