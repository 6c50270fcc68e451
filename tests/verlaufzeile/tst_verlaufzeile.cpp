#include "Bilder.h"
#include "Rueckblick.h"
#include "TTextzeile.h"
#include "TVerlaufzeile.h"
#include "Verlauf.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <map>

// The history row: what its text says, and that a frame played repaints only what changed in
// it, with the same pixels as a row painted whole.

namespace {

/// The regions painted since the last look, widget by widget.
class TMaler : public QObject
{
  public:
    std::map<QObject*, QRegion> Gemalt;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            Gemalt[objekt] += static_cast<QPaintEvent*>(ereignis)->region();
        return false;
    }
};

/// What the screen shows of w: the window's own pixels as last painted, not w painted anew.
QImage AufDemSchirm(QWidget& w)
{
    QWidget* fenster = w.window();
    const QRect lage(w.mapTo(fenster, QPoint(0, 0)), w.size());
    return fenster->screen()
        ->grabWindow(fenster->winId(), lage.x(), lage.y(), lage.width(), lage.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

/// w painted whole as it stands now.
QImage Ganz(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// A 5 × 2 maze whose first room right of the start a search enters and leaves again.
TWendelhag Gang()
{
    return AusBild({
        "#############",
        "##     #   ##",
        "#S ### # # ##",
        "## #   #   Z#",
        "## ##### # ##",
        "##     #  ###",
        "#############",
    });
}

} // namespace

class TestVerlaufzeile : public QObject
{
    Q_OBJECT

  private slots:
    void text_data()
    {
        QTest::addColumn<qint64>("ab");
        QTest::addColumn<qint64>("bis");
        QTest::addColumn<qint64>("gezeigt");
        QTest::addColumn<bool>("mitEnde");
        QTest::addColumn<QString>("text");
        QTest::newRow("ganzer Verlauf") << 0LL << 9336LL << 5LL << false << "Schritt 5 von 9.336";
        QTest::newRow("Endbild zählt nicht")
            << 0LL << 9337LL << 9337LL << true << "Schritt 9.336 von 9.336";
        QTest::newRow("ältestes Bild") << 32768LL << 50000LL << 32768LL << false
                                       << "Schritt 32.768 von 50.000, ab Schritt 32.768";
        QTest::newRow("eins danach") << 32768LL << 50000LL << 32769LL << false
                                     << "Schritt 32.769 von 50.000, ab Schritt 32.768";
        QTest::newRow("Ende, gekürzt") << 65536LL << 13734521LL << 13734521LL << true
                                       << "Schritt 13.734.520 von 13.734.520, ab Schritt 65.536";
    }
    void text()
    {
        // The row names the step shown, of how many, and from which step on the history
        // reaches when its oldest frames were dropped: frame n is the picture after step n.
        QFETCH(qint64, ab);
        QFETCH(qint64, bis);
        QFETCH(qint64, gezeigt);
        QFETCH(bool, mitEnde);
        QFETCH(QString, text);
        QWidget fenster;
        TVerlaufzeile zeile(&fenster, QPoint(0, 0));
        zeile.Zeigen(ab, bis, gezeigt, {}, mitEnde);
        QCOMPARE(zeile.LB_Schritt.text(), text);
        QCOMPARE(zeile.TB_Verlauf.value(), int(gezeigt - ab));
    }

    void abSchrittWieDieZeile()
    {
        // A history that dropped its oldest frames: at the slider's first position the row says
        // "from step n" for the very step it shows there, the step the status line counts at
        // that frame.
        const TWendelhag m = Gang();
        TVerlauf v(1, 64); // a ceiling so low that only the newest stretch stays
        v.Beginnen(m);
        for (int i = 0; i < 1000; ++i)
            v.Zelle(3, 2, i % 2 == 0 ? Weg : Frei);
        QCOMPARE(v.Letztes(), 1000);
        QVERIFY(v.Erstes() > 0);
        TRueckblick r(v);
        r.Gehe(v.Erstes());
        const QString schritt = QLocale(QLocale::German).toString(r.Zahlen().Schritte);
        QWidget fenster;
        TVerlaufzeile zeile(&fenster, QPoint(0, 0));
        zeile.Zeigen(v.Erstes(), v.Letztes(), v.Erstes(), v.Marken());
        QCOMPARE(zeile.TB_Verlauf.value(), 0);
        QCOMPARE(zeile.LB_Schritt.text(),
                 "Schritt " + schritt + " von 1.000, ab Schritt " + schritt);
    }

    void leerMaltNichts()
    {
        // A search without a history tells the row at every step that there is none; a row
        // that shows none already paints nothing for it.
        QWidget fenster;
        fenster.resize(700, 40);
        TVerlaufzeile zeile(&fenster, QPoint(0, 0));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        zeile.Zeigen(0, 20, 7, {});
        zeile.Leeren();
        QTRY_VERIFY(zeile.LB_Schritt.text().isEmpty());
        QCoreApplication::processEvents();
        TMaler maler;
        qApp->installEventFilter(&maler);
        for (int i = 0; i < 3; ++i) {
            zeile.Leeren();
            QCoreApplication::processEvents();
        }
        qApp->removeEventFilter(&maler);
        QVERIFY2(maler.Gemalt.empty(), "an empty row painted again");
    }

    void reglerMaltNurDenGriff()
    {
        // Played frame by frame, the slider repaints only when its handle moves to another
        // pixel, and then only the strip it moved across; the screen shows what a slider
        // painted whole shows.
        QWidget fenster;
        fenster.resize(700, 40);
        TVerlaufzeile zeile(&fenster, QPoint(0, 0));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        zeile.Zeigen(0, 9336, 0, {1000, 5000});
        QTest::qWait(50);
        TVerlaufsregler& regler = zeile.TB_Verlauf;
        TMaler maler;
        regler.installEventFilter(&maler);
        // 9,336 frames over some 180 pixels: the next frame keeps the handle's pixel.
        zeile.Zeigen(0, 9336, 1, {1000, 5000});
        QCoreApplication::processEvents();
        QVERIFY2(maler.Gemalt.empty(), "a handle that stayed was painted again");
        QCOMPARE(AufDemSchirm(regler), Ganz(regler));

        for (const qint64 bild : {2000, 2100, 9336, 0, 4000}) {
            maler.Gemalt.clear();
            zeile.Zeigen(0, 9336, bild, {1000, 5000});
            QCoreApplication::processEvents();
            QVERIFY(maler.Gemalt.count(&regler));
            const QRect gemalt = maler.Gemalt[&regler].boundingRect();
            if (bild == 2100) QVERIFY2(gemalt.width() < regler.width() / 4, "the whole slider");
            QCOMPARE(AufDemSchirm(regler), Ganz(regler));
        }
    }

    void textMaltNurDasGeaenderte_data()
    {
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<int>("schmal"); ///< the change of the last text repaints so little
        QTest::newRow("eine Ziffer")
            << QStringList{"Schritt 1.234 von 9.336", "Schritt 1.235 von 9.336"} << 1;
        QTest::newRow("mitten") << QStringList{"1.234 Schritte, Weg 12 Zellen, vorwärts",
                                               "1.235 Schritte, Weg 12 Zellen, vorwärts"}
                                << 1;
        QTest::newRow("breiter") << QStringList{"Schritt 999 von 9.336", "Schritt 1.000 von 9.336"}
                                 << 0;
        QTest::newRow("kürzer") << QStringList{"Schritt 1.000 von 9.336, ab Schritt 5",
                                               "Schritt 1.001 von 9.336"}
                                << 0;
        QTest::newRow("leer und wieder")
            << QStringList{"Schritt 3 von 4", "", "Schritt 4 von 4", "Schritt 4 von 4"} << 0;
        QTest::newRow("anderes Wort") << QStringList{"7 Schritte, Weg 3 Zellen, vorwärts",
                                                     "8 Schritte, Weg 4 Zellen, Sackgasse, zurück"}
                                      << 0;
    }
    void textMaltNurDasGeaenderte()
    {
        // A new text repaints the part of the line where it differs from the one before, a
        // changed digit no more than a few letters wide; whatever was repainted, the screen
        // shows what the line painted whole shows.
        QFETCH(QStringList, texte);
        QFETCH(int, schmal);
        QWidget fenster;
        fenster.resize(460, 40);
        TTextzeile zeile(&fenster);
        zeile.setGeometry(4, 5, 418, 20);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        TMaler maler;
        QRect gemalt;
        for (const QString& text : texte) {
            zeile.installEventFilter(&maler);
            maler.Gemalt.clear();
            zeile.setText(text);
            QCOMPARE(zeile.text(), text);
            QCoreApplication::processEvents();
            gemalt = maler.Gemalt[&zeile].boundingRect();
            // Painting it whole to compare is no part of what the change repainted.
            zeile.removeEventFilter(&maler);
            QCOMPARE(AufDemSchirm(zeile), Ganz(zeile));
        }
        if (schmal) {
            QVERIFY2(!gemalt.isEmpty(), "nothing painted");
            QVERIFY2(gemalt.width() <= 4 * zeile.fontMetrics().horizontalAdvance(u'0'),
                     qPrintable(QString("painted %1 pixels wide").arg(gemalt.width())));
        }
    }

    void textWieEinLabel()
    {
        // The line shows its text where a label with the same text, font and alignment shows
        // it, on one line and wrapped.
        QWidget fenster;
        fenster.resize(460, 120);
        TTextzeile zeile(&fenster);
        zeile.setGeometry(0, 0, 418, 20);
        QLabel label(&fenster);
        label.setGeometry(0, 40, 418, 20);
        label.setTextFormat(Qt::PlainText);
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        zeile.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        for (const QString text : {"Schritt 1.234 von 5.678", "0 Schritte, Weg 0 Zellen"}) {
            zeile.setText(text);
            label.setText(text);
            QCOMPARE(Ganz(zeile), Ganz(label));
        }
        zeile.setGeometry(0, 0, 120, 48);
        label.setGeometry(0, 60, 120, 48);
        zeile.setWordWrap(true);
        label.setWordWrap(true);
        zeile.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QString lang = "13.734.520 Schritte, Weg 55, bester 99 Zellen";
        zeile.setText(lang);
        label.setText(lang);
        QCOMPARE(Ganz(zeile), Ganz(label));
        // A line break in the text breaks the line there, as in a label.
        const QString zwei = "3 Schritte\nWohin?";
        zeile.setText(zwei);
        label.setText(zwei);
        QCOMPARE(Ganz(zeile), Ganz(label));
    }
    void wiederkehrenderTextWieEinLabel()
    {
        // A text that returns is shown from its layout of before, but only as the line
        // stands now: after the font, the alignment or the size changed, it looks as a label
        // with that text looks.
        QWidget fenster;
        fenster.resize(680, 120);
        TTextzeile zeile(&fenster);
        zeile.setGeometry(0, 0, 640, 40);
        zeile.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QLabel label(&fenster);
        label.setGeometry(0, 60, 640, 40);
        label.setTextFormat(Qt::PlainText);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QString anfang = "0 Schritte, Abstand 0, 1 Zelle in der Schlange";
        const QString ende = "Fertig: kürzester Weg 225 Zellen, 4.215 Schritte";
        const auto gleich = [&](const QString& text) {
            zeile.setText(text);
            label.setText(text);
            return Ganz(zeile) == Ganz(label);
        };
        QVERIFY(gleich(anfang));
        QVERIFY(gleich(ende));
        QVERIFY(gleich(anfang));
        QFont gross = zeile.font();
        gross.setPixelSize(QFontInfo(gross).pixelSize() + 4);
        zeile.setFont(gross);
        label.setFont(gross);
        QVERIFY(gleich(ende));
        QVERIFY(gleich(anfang));
        zeile.setAlignment(Qt::AlignRight | Qt::AlignTop);
        label.setAlignment(Qt::AlignRight | Qt::AlignTop);
        QVERIFY(gleich(ende));
        QVERIFY(gleich(anfang));
        zeile.setGeometry(0, 0, 600, 40);
        label.setGeometry(0, 60, 600, 40);
        QVERIFY(gleich(ende));
        QVERIFY(gleich(anfang));
    }

    void markenBreit_data()
    {
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("breite");
        QTest::newRow("100 %") << 25 << 3;
        QTest::newRow("200 %") << 50 << 6;
    }
    void markenBreit()
    {
        // A mark of a better way is at least 3 pixels wide, wider on a taller row, dark on the
        // window's face above and below the groove, where the handle's centre stands at it.
        QFETCH(int, hoehe);
        QFETCH(int, breite);
        QWidget fenster;
        fenster.resize(700, 80);
        TVerlaufzeile zeile(&fenster, QPoint(0, 0));
        TVerlaufsregler& regler = zeile.TB_Verlauf;
        regler.setGeometry(56, 0, 200, hoehe);
        zeile.Zeigen(0, 100, 0, {50});
        const QImage bild = Ganz(regler);
        // The top row of pixels lies above groove and handle.
        int links = -1, rechts = -1;
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, 1)) < 80) {
                if (links < 0) links = x;
                rechts = x;
            }
        QVERIFY(links >= 0);
        QCOMPARE(rechts - links + 1, breite);
        QVERIFY2(std::abs((links + rechts) / 2 - 100) <= 2, qPrintable(QString::number(links)));
        int dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            dunkel += qGray(bild.pixel(links, y)) < 80;
        QVERIFY2(dunkel * 3 >= bild.height(), qPrintable(QString::number(dunkel)));
    }

    void klickSpringt_data()
    {
        QTest::addColumn<double>("wo"); // along the slider, 0 its left end, 1 its right
        QTest::addColumn<int>("bild");
        QTest::newRow("links") << 0.0 << 0;
        QTest::newRow("Mitte") << 0.5 << 100;
        QTest::newRow("drei Viertel") << 0.75 << 154;
        QTest::newRow("rechts") << 1.0 << 200;
    }
    void klickSpringt()
    {
        // A click on the groove goes to the frame under the click, not a tenth of the history
        // towards it, and the row reports that frame, counted from the oldest one kept.
        QFETCH(double, wo);
        QFETCH(int, bild);
        QWidget fenster;
        fenster.resize(700, 40);
        TVerlaufzeile zeile(&fenster, QPoint(0, 0));
        std::int64_t gewaehlt = -1;
        zeile.GewaehltSetzen([&](std::int64_t b) { gewaehlt = b; });
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        TVerlaufsregler& regler = zeile.TB_Verlauf;
        // The handle stands at the far end from the click.
        const int start = wo < 0.5 ? 200 : 0;
        zeile.Zeigen(1000, 1200, 1000 + start, {});
        const int x = std::clamp(int(wo * regler.width()), 1, regler.width() - 2);
        QTest::mouseClick(&regler, Qt::LeftButton, {}, QPoint(x, regler.height() / 2));
        QVERIFY2(std::abs(regler.value() - bild) <= 6, qPrintable(QString::number(regler.value())));
        QCOMPARE(gewaehlt, 1000 + regler.value());
    }

    void zurMarke()
    {
        // The keys for the next and the previous better way go from mark to mark, counted
        // from the oldest frame kept, and say when there is none further.
        QWidget fenster;
        TVerlaufzeile zeile(&fenster, QPoint(0, 0));
        std::vector<std::int64_t> gewaehlt;
        zeile.GewaehltSetzen([&](std::int64_t b) { gewaehlt.push_back(b); });
        zeile.Zeigen(5, 105, 5, {15, 45, 75});
        QVERIFY(!zeile.ZurMarke(false));
        QVERIFY(zeile.ZurMarke(true));
        QVERIFY(zeile.ZurMarke(true));
        QVERIFY(zeile.ZurMarke(true));
        QVERIFY(!zeile.ZurMarke(true));
        QVERIFY(zeile.ZurMarke(false));
        zeile.Zeigen(5, 105, 60, {15, 45, 75});
        QVERIFY(zeile.ZurMarke(false));
        QCOMPARE(gewaehlt, (std::vector<std::int64_t>{15, 45, 75, 45, 45}));
    }
};

QTEST_MAIN(TestVerlaufzeile)
#include "tst_verlaufzeile.moc"
