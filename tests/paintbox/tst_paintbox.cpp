#include "Bilder.h"
#include "Farbschema.h"
#include "TPaintBox.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <optional>

Q_DECLARE_METATYPE(TFarben)

namespace {

/// A maze of 5 × 2 rooms, and the same maze one step of a search further.
TWendelhag Vorher()
{
    return AusBild({
        "#############",
        "##     #   ##",
        "#So### # # ##",
        "## #   #   Z#",
        "## ##### # ##",
        "##     #  ###",
        "#############",
    });
}
TWendelhag Nachher()
{
    return AusBild({
        "#############",
        "##ooo  #   ##",
        "#So### # # ##",
        "## #   #   Z#",
        "## ##### # ##",
        "##     #  ###",
        "#############",
    });
}

/// What a box of this size shows once m has been drawn into it: a fresh box's picture.
QImage Frisch(const TWendelhag& m, QSize groesse)
{
    QWidget fenster;
    TPaintBox pb(&fenster, QRect(QPoint(0, 0), groesse), QApplication::font());
    Zeichnen(m, pb);
    return pb.Bild().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPaintBox : public QObject
{
    Q_OBJECT

  private slots:
    void markenImSchema_data()
    {
        QTest::addColumn<TFarben>("farben");
        QTest::addColumn<uint>("linie");
        QTest::addColumn<int>("mindestens"); ///< the least pixels of the line's colour
        QTest::addColumn<int>("hoechstens"); ///< the most
        // A thick frame in a square of 27 pixels: "Standard"'s lines are 3.4 pixels wide,
        // "Hoher Kontrast"'s twice as wide and set in by as much, so about 1.3 times the pixels.
        QTest::newRow("standard") << TFarben::Standard << 0xff0032c8u << 250 << 450;
        QTest::newRow("farbenblind") << TFarben::Farbenblind << 0xff000000u << 250 << 450;
        QTest::newRow("kontrast") << TFarben::Kontrast << 0xff000000u << 450 << 700;
    }

    void markenImSchema()
    {
        // The marks over the cells take their lines from the scheme: its colour, and in
        // "Hoher Kontrast" twice the width, which a washed-out projector still shows.
        QFETCH(TFarben, farben);
        QFETCH(uint, linie);
        QFETCH(int, mindestens);
        QFETCH(int, hoechstens);
        QWidget fenster;
        fenster.resize(400, 300);
        TPaintBox pb(&fenster, QRect(0, 0, 13 * 28 + 1, 7 * 28 + 1), QApplication::font());
        pb.SchemaSetzen(Farbschema(farben));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        Zeichnen(Vorher(), pb);
        const QPoint zelle(4, 1); // open floor
        pb.MarkenSetzen({{zelle, TMarkenart::Richtig}});
        QTRY_VERIFY(!pb.ZeigenAusstehend());
        const QImage bild = pb.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect q = Zellquadrat(pb.Leinwand(), zelle);
        int n = 0;
        for (int y = q.top(); y <= q.bottom(); ++y)
            for (int x = q.left(); x <= q.right(); ++x)
                n += bild.pixel(x, y) == linie;
        QVERIFY2(n >= mindestens && n <= hoechstens, qPrintable(QString::number(n)));
    }

    void groesseMitAusstehendemBild()
    {
        // A box that changes size while a picture waits for the next frame shows that picture
        // at once at its new size, on the screen itself and not only to whoever asks for it.
        const QSize neu(300, 220);
        QWidget fenster;
        fenster.resize(400, 300);
        std::optional<TPaintBox> pb;
        // Two drawings within one frame: the second waits for the next. A machine so slow
        // that a frame passed between them gets another box.
        for (int versuch = 0; versuch < 10 && !(pb && pb->ZeigenAusstehend()); ++versuch) {
            pb.emplace(&fenster, QRect(10, 10, 200, 150), QApplication::font());
            if (versuch == 0) {
                fenster.show();
                QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            }
            pb->show();
            Zeichnen(Vorher(), *pb);
            Zeichnen(Nachher(), *pb);
        }
        QVERIFY(pb->ZeigenAusstehend());

        pb->resize(neu);
        const QImage schirm = pb->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(schirm.size(), neu);
        QVERIFY(Frisch(Nachher(), neu) != Frisch(Vorher(), neu));
        QCOMPARE(schirm, Frisch(Nachher(), neu));
    }

    void vormerkenAnZeigtDenStandZumBild()
    {
        // A record kept where it lies is painted as it is when the frame comes, after any
        // change since; a copy given later replaces it, and a change of the record after that
        // shows nowhere.
        const QSize groesse(200, 150);
        QVERIFY(Frisch(Nachher(), groesse) != Frisch(Vorher(), groesse));
        QWidget fenster;
        std::optional<TPaintBox> pb;
        TWendelhag live;
        // The first drawing takes the frame; the next waits. A machine so slow that a frame
        // passed between them gets another box.
        for (int versuch = 0; versuch < 10 && !(pb && pb->ZeigenAusstehend()); ++versuch) {
            pb.emplace(&fenster, QRect(QPoint(0, 0), groesse), QApplication::font());
            Zeichnen(Nachher(), *pb);
            live = Nachher();
            pb->VormerkenAn(live);
        }
        QVERIFY(pb->ZeigenAusstehend());
        live = Vorher();
        QCOMPARE(pb->Bild().convertToFormat(QImage::Format_RGB32), Frisch(Vorher(), groesse));
        pb->VormerkenAn(live);
        Zeichnen(Nachher(), *pb);
        Leeren(live);
        QCOMPARE(pb->Bild().convertToFormat(QImage::Format_RGB32), Frisch(Nachher(), groesse));
    }

    void heimwegringWieGemalt_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("small cells") << QSize(130, 70);
        QTest::newRow("large cells") << QSize(400, 220);
    }
    void heimwegringWieGemalt()
    {
        // The ring of the way home looks the same wherever it stands and however often it
        // moves, in every scheme: a white halo and a line in the scheme's colour and stroke,
        // round, a quarter of the square in from its edges, over the picture, and nothing
        // else changed.
        QFETCH(QSize, groesse);
        QWidget fenster;
        TPaintBox pb(&fenster, QRect(QPoint(0, 0), groesse), QApplication::font());
        Zeichnen(Vorher(), pb);
        // Each scheme in turn, back to the first: the ring follows its colour and stroke.
        for (const TFarben farben :
             {TFarben::Standard, TFarben::Kontrast, TFarben::Farbenblind, TFarben::Standard}) {
            const TFarbschema& schema = Farbschema(farben);
            pb.MarkenSetzen({}, TMarkenebene::Suche);
            pb.SchemaSetzen(schema);
            const QImage ohne = pb.grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (const QPoint zelle : {QPoint(2, 1), QPoint(4, 1), QPoint(2, 1), QPoint(1, 2)}) {
                pb.MarkenSetzen({{zelle, TMarkenart::Heimweg}}, TMarkenebene::Suche);
                const QImage mit = pb.grab().toImage().convertToFormat(QImage::Format_RGB32);
                QImage soll = ohne;
                {
                    QPainter p(&soll);
                    p.setRenderHint(QPainter::Antialiasing);
                    const QRectF q = Zellquadrat(pb.Leinwand(), zelle);
                    const qreal s = q.width();
                    const qreal dick = std::min(std::max<qreal>(1.5, s / 8) * schema.Strich,
                                                std::max<qreal>(1.5, s / 4));
                    const QRectF r = q.adjusted(s / 4, s / 4, -s / 4, -s / 4);
                    p.setPen(QPen(Qt::white, dick + 2, Qt::SolidLine, Qt::RoundCap));
                    p.drawEllipse(r);
                    p.setPen(
                        QPen(QColor::fromRgb(schema.Marke), dick, Qt::SolidLine, Qt::RoundCap));
                    p.drawEllipse(r);
                }
                QVERIFY(mit != ohne);
                // Drawn once and copied, an edge pixel may round one level of 255 the other way.
                const QRect rand = Zellquadrat(pb.Leinwand(), zelle).adjusted(-2, -2, 2, 2);
                for (int y = 0; y < mit.height(); ++y)
                    for (int x = 0; x < mit.width(); ++x) {
                        const QRgb a = mit.pixel(x, y), b = soll.pixel(x, y);
                        const int abweichung =
                            std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                        if (abweichung > (rand.contains(x, y) ? 1 : 0))
                            QFAIL(qPrintable(QStringLiteral("scheme %1, cell %2|%3: pixel %4|%5")
                                                 .arg(int(farben))
                                                 .arg(zelle.x())
                                                 .arg(zelle.y())
                                                 .arg(x)
                                                 .arg(y)));
                    }
            }
        }
    }
};

QTEST_MAIN(TestPaintBox)
#include "tst_paintbox.moc"
