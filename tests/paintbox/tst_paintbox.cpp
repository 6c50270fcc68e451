#include "Bilder.h"
#include "TPaintBox.h"

#include <QApplication>
#include <QTest>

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
};

QTEST_MAIN(TestPaintBox)
#include "tst_paintbox.moc"
