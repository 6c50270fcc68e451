#include "Bilder.h"
#include "TPaintBox.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <optional>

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
        // moves: a white halo and a blue line, round, a quarter of the square in from its
        // edges, over the picture, and nothing else changed.
        QFETCH(QSize, groesse);
        QWidget fenster;
        TPaintBox pb(&fenster, QRect(QPoint(0, 0), groesse), QApplication::font());
        Zeichnen(Vorher(), pb);
        const QImage ohne = pb.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QPoint zelle : {QPoint(2, 1), QPoint(4, 1), QPoint(2, 1), QPoint(1, 2)}) {
            pb.MarkenSetzen({{zelle, TMarkenart::Heimweg}}, TMarkenebene::Suche);
            const QImage mit = pb.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage soll = ohne;
            {
                QPainter p(&soll);
                p.setRenderHint(QPainter::Antialiasing);
                const QRectF q = Zellquadrat(pb.Leinwand(), zelle);
                const qreal s = q.width(), dick = std::max<qreal>(1.5, s / 8);
                const QRectF r = q.adjusted(s / 4, s / 4, -s / 4, -s / 4);
                p.setPen(QPen(Qt::white, dick + 2, Qt::SolidLine, Qt::RoundCap));
                p.drawEllipse(r);
                p.setPen(QPen(QColor(0, 50, 200), dick, Qt::SolidLine, Qt::RoundCap));
                p.drawEllipse(r);
            }
            QVERIFY(mit != ohne);
            QCOMPARE(mit, soll);
        }
    }
};

QTEST_MAIN(TestPaintBox)
#include "tst_paintbox.moc"
