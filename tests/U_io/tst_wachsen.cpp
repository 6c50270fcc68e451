#include "Erzeugen.h"
#include "Kreise.h"
#include "Treiber.h"
#include "Zufall.h"

#include <QTest>

// The window as it grows: the layout at its first size, how the controls follow a larger
// client area, and the pictures drawn again at their new sizes, also during a search.

namespace {

/// The controls in the order of the tables below.
std::vector<QWidget*> Steuer(TF_Wendelhag& w)
{
    return {&w.PB_Wendelhag,   &w.BB_Zufall,  &w.BB_Kreise,    &w.BB_start,
            &w.BB_StartKreise, &w.BB_Step,    &w.BB_Dauerlauf, &w.BB_Reset,
            &w.BB_Ende,        &w.PB_Loesung, &w.LB_Stand,     &w.PN_Tempo};
}

/// Their places at the first size.
const QList<QRect> Basislayout{
    QRect(56, 16, 377, 337),   // the large box
    QRect(456, 8, 137, 25),    // Zufalls-Wendelhag
    QRect(600, 8, 137, 25),    // ... mit Kreisen
    QRect(456, 40, 137, 25),   // left Start
    QRect(600, 40, 137, 25),   // right Start
    QRect(528, 72, 137, 25),   // Einzelschritt
    QRect(528, 104, 137, 25),  // &automatisch
    QRect(528, 136, 137, 25),  // Reset
    QRect(528, 168, 137, 25),  // Ende
    QRect(480, 208, 241, 249), // the small box
    QRect(56, 361, 377, 48),   // the status line
    QRect(56, 420, 420, 25),   // the pace's row
};

/// Where the controls are.
QList<QRect> Lagen(TF_Wendelhag& w)
{
    QList<QRect> lagen;
    for (QWidget* s : Steuer(w))
        lagen << s->geometry();
    return lagen;
}

/// Shows the window and waits until the window system has framed it.
void Zeigen(TF_Wendelhag& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The offscreen platform frames its windows like a window manager.
    QTRY_COMPARE(w.frameGeometry().size(), QSize(754, 523));
}

/// What a freshly wiped paint box of this size shows after drawing its record once.
QImage Frisch(TPaintBox& pb, const QFont& schrift)
{
    const TLeinwand& l = pb.Leinwand();
    TLeinwand neu = NeueLeinwand(pb.size(), schrift, QColor::fromRgb(l.Hintergrund), l.Faktor);
    if (const auto m = pb.Labyrinth()) Zeichnen(*m, neu);
    return neu.Bild;
}

TWendelhag Labyrinth(int w, int h, bool kreise, std::uint64_t saat)
{
    UhrStellen(saat);
    TWendelhag m;
    if (!Erzeugen(m, 2 * w + 1, 2 * h + 1)) return m;
    if (kreise) KreiseEinbauen(m, w, h);
    return m;
}

} // namespace

class TestWachsen : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        UhrStellen(0);
        Weiter = Dauerlauf = false;
        Aktuell = Kopie = TWendelhag{};
        // Automatic runs here go as fast as they can; the pace has tests of its own.
        TempoSetzen(SoSchnellWieMoeglich);
    }
    void cleanup()
    {
        UhrSetzen(nullptr);
        TempoSetzen(StartTempo);
    }

    void ersteGroesseIstDieKleinste()
    {
        // When first shown, framed to its outer size, the window shows the designed layout,
        // and that is its smallest size.
        TF_Wendelhag w;
        Zeigen(w);
        QCOMPARE(w.minimumSize(), w.size());
        QCOMPARE(Lagen(w), Basislayout);
        w.resize(400, 300);
        QCOMPARE(w.size(), w.minimumSize());
    }

    void wachsenUndZurueck_data()
    {
        QTest::addColumn<QSize>("mehr");
        QTest::addColumn<QList<QRect>>("lagen"); // in the order of Basislayout
        // The large box grows by the growth; the buttons move right by its width; the small
        // box moves right and grows by its height; the status line and the pace's row move
        // down.
        QTest::newRow("one pixel")
            << QSize(1, 1) << QList<QRect>{QRect(56, 16, 378, 338),  QRect(457, 8, 137, 25),
                                           QRect(601, 8, 137, 25),   QRect(457, 40, 137, 25),
                                           QRect(601, 40, 137, 25),  QRect(529, 72, 137, 25),
                                           QRect(529, 104, 137, 25), QRect(529, 136, 137, 25),
                                           QRect(529, 168, 137, 25), QRect(481, 208, 241, 250),
                                           QRect(56, 362, 377, 48),  QRect(56, 421, 420, 25)};
        QTest::newRow("wider") << QSize(400, 0)
                               << QList<QRect>{QRect(56, 16, 777, 337),  QRect(856, 8, 137, 25),
                                               QRect(1000, 8, 137, 25),  QRect(856, 40, 137, 25),
                                               QRect(1000, 40, 137, 25), QRect(928, 72, 137, 25),
                                               QRect(928, 104, 137, 25), QRect(928, 136, 137, 25),
                                               QRect(928, 168, 137, 25), QRect(880, 208, 241, 249),
                                               QRect(56, 361, 377, 48),  QRect(56, 420, 420, 25)};
        QTest::newRow("taller") << QSize(0, 300)
                                << QList<QRect>{QRect(56, 16, 377, 637),  QRect(456, 8, 137, 25),
                                                QRect(600, 8, 137, 25),   QRect(456, 40, 137, 25),
                                                QRect(600, 40, 137, 25),  QRect(528, 72, 137, 25),
                                                QRect(528, 104, 137, 25), QRect(528, 136, 137, 25),
                                                QRect(528, 168, 137, 25), QRect(480, 208, 241, 549),
                                                QRect(56, 661, 377, 48),  QRect(56, 720, 420, 25)};
        QTest::newRow("full HD") << QSize(1920 - 754, 1080 - 523)
                                 << QList<QRect>{
                                        QRect(56, 16, 1543, 894),  QRect(1622, 8, 137, 25),
                                        QRect(1766, 8, 137, 25),   QRect(1622, 40, 137, 25),
                                        QRect(1766, 40, 137, 25),  QRect(1694, 72, 137, 25),
                                        QRect(1694, 104, 137, 25), QRect(1694, 136, 137, 25),
                                        QRect(1694, 168, 137, 25), QRect(1646, 208, 241, 806),
                                        QRect(56, 918, 377, 48),   QRect(56, 977, 420, 25)};
    }
    void wachsenUndZurueck()
    {
        // At a larger size the large box grows, what is right of it moves right (the small
        // box also grows in height), what is under it moves down; both boxes show their
        // records drawn anew at the new size. Back at the first size, every pixel of the
        // window is what it was.
        QFETCH(QSize, mehr);
        QFETCH(QList<QRect>, lagen);
        TF_Wendelhag w;
        Zeigen(w);
        Vorlegen(w, Labyrinth(5, 4, true, 11), true);
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_StartKreise.click();
        QVERIFY(w.PB_Loesung.Labyrinth());
        const QSize basis = w.size();
        // The screen has caught up with the last pictures.
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend() && !w.PB_Loesung.ZeigenAusstehend());
        const QImage vorher = w.grab().toImage();

        w.resize(basis + mehr);
        QCOMPARE(w.size(), basis + mehr);
        QCOMPARE(Lagen(w), lagen);
        QCOMPARE(w.PB_Wendelhag.Bild().deviceIndependentSize().toSize(), w.PB_Wendelhag.size());
        QCOMPARE(w.PB_Wendelhag.Bild(), Frisch(w.PB_Wendelhag, Labyrinthschrift()));
        QCOMPARE(w.PB_Loesung.Bild(), Frisch(w.PB_Loesung, Fensterschrift()));
        QVERIFY(w.PB_Wendelhag.Labyrinth()->Feld == Kopie.Feld);

        w.resize(basis);
        QCOMPARE(Lagen(w), Basislayout);
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend() && !w.PB_Loesung.ZeigenAusstehend());
        QCOMPARE(w.grab().toImage(), vorher);
    }

    void maximiert()
    {
        // Maximised, the window fills the screen and the maze grows with it.
        TF_Wendelhag w;
        Zeigen(w);
        const QSize basis = w.size();
        Vorlegen(w, Labyrinth(30, 30, false, 3), false);
        const int vorher = w.PB_Wendelhag.Leinwand().s;
        w.showMaximized();
        QTRY_VERIFY(w.size().width() > basis.width() || w.size().height() > basis.height());
        const QSize mehr = w.size() - basis;
        QCOMPARE(w.PB_Wendelhag.size(), QSize(377, 337) + mehr);
        QCOMPARE(w.BB_Ende.pos(), QPoint(528 + mehr.width(), 168));
        QVERIFY(w.PB_Wendelhag.Leinwand().s >= vorher);
        QCOMPARE(w.PB_Wendelhag.Bild(), Frisch(w.PB_Wendelhag, Labyrinthschrift()));
    }

    void suchenWaehrendDesWachsens_data()
    {
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<bool>("automatisch");
        QTest::newRow("depth-first, stepped") << false << false;
        QTest::newRow("depth-first, automatic") << false << true;
        QTest::newRow("shortest, stepped") << true << false;
        QTest::newRow("shortest, automatic") << true << true;
    }
    void suchenWaehrendDesWachsens()
    {
        // A resize during a search draws both boxes anew at once and does not disturb the
        // search: no step is released by it, and the steps, the ways found and the pictures
        // at the end are those of the same search in a window that never changed size.
        QFETCH(bool, kreise);
        QFETCH(bool, automatisch);
        const TWendelhag m = Labyrinth(7, 6, kreise, 29);
        QVERIFY(m.Breite == 15);
        auto treiben = [&](TTreiber& t, const std::function<void(int)>& nebenbei) {
            const int n = int(t.bilder.size());
            if (nebenbei) nebenbei(n);
            if (automatisch) {
                if (n == 1) t.fenster.BB_Dauerlauf.click();
            } else {
                t.fenster.BB_Step.click();
            }
        };

        TF_Wendelhag ohne;
        Vorlegen(ohne, m, kreise);
        {
            TTreiber t(ohne, [&](TTreiber& t) { treiben(t, {}); });
            (kreise ? ohne.BB_StartKreise : ohne.BB_start).click();
        }
        const QString text = ohne.LB_Stand.text();
        const TWendelhag aktuell = Aktuell, kopie = Kopie;
        const QImage gross = ohne.PB_Wendelhag.Bild().copy();
        const QImage klein = ohne.PB_Loesung.Bild().copy();

        Weiter = Dauerlauf = false;
        TF_Wendelhag w;
        Zeigen(w);
        const QSize basis = w.size();
        Vorlegen(w, m, kreise);
        const QSize groessen[] = {basis + QSize(500, 200), basis + QSize(90, 400), basis};
        int geaendert = 0;
        TTreiber t(w, [&](TTreiber& t) {
            treiben(t, [&](int n) {
                if (n % 7 != 3 || geaendert == 3) return;
                const TWendelhag vorher = Aktuell;
                const bool weiter = Weiter;
                w.resize(groessen[geaendert++]);
                QVERIFY(Aktuell.Feld == vorher.Feld);
                QCOMPARE(Weiter, weiter);
                QCOMPARE(w.PB_Wendelhag.Bild(), Frisch(w.PB_Wendelhag, Labyrinthschrift()));
                QCOMPARE(w.PB_Loesung.Bild(), Frisch(w.PB_Loesung, Fensterschrift()));
            });
        });
        (kreise ? w.BB_StartKreise : w.BB_start).click();
        QCOMPARE(geaendert, 3);
        QCOMPARE(w.LB_Stand.text(), text);
        QVERIFY(Aktuell.Feld == aktuell.Feld);
        QVERIFY(Kopie.Feld == kopie.Feld);
        QCOMPARE(w.PB_Wendelhag.Bild(), gross);
        QCOMPARE(w.PB_Loesung.Bild(), klein);
    }
};

QTEST_MAIN(TestWachsen)
#include "tst_wachsen.moc"
