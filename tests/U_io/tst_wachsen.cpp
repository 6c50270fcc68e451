#include "Erzeugen.h"
#include "Globale.h"
#include "Kreise.h"
#include "Stoerung.h"
#include "TAnker.h"
#include "Treiber.h"
#include "Zufall.h"

#include <QTest>

// The window as it grows: the layout at its first size, how the controls follow a larger
// client area, and the pictures drawn again at their new sizes, also during a search.

class TestWachsen : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // Automatic runs here go as fast as they can; the pace has tests of its own.
        FGlobale.emplace(SoSchnellWieMoeglich, Aktuell, Kopie);
        UhrStellen(0);
    }
    void cleanup() { FGlobale.reset(); }

    void ersteGroesseIstDieKleinste()
    {
        // When first shown, framed to its outer size, the window shows the designed layout,
        // and that is its smallest size.
        TF_Wendelhag w;
        Zeigen(w);
        QCOMPARE(w.minimumSize(), w.size());
        for (const TSoll& s : Layout(w))
            QCOMPARE(s.steuer->geometry(), s.lage);
        w.resize(400, 300);
        QCOMPARE(w.size(), w.minimumSize());
    }

    void wachsenUndZurueck_data()
    {
        QTest::addColumn<QSize>("mehr");
        QTest::addColumn<QList<QRect>>("lagen"); // in the order of Layout
        // A maze of 5 × 4 rooms, 11 × 9 cells, with loops, searched. The large box fits its
        // picture and the rows under it follow its lower edge; the right column follows its
        // right edge, the small box takes what width is left over. The buttons stand centred
        // over the small box's picture: 24-pixel cells in its 217 rows make "wider" 16 pixels
        // narrower than the 27-pixel cells of the box before "&Breitensuche" took its top.
        QTest::newRow("one pixel")
            << QSize(1, 1) << QList<QRect>{QRect(56, 16, 377, 335),  QRect(480, 240, 242, 218),
                                           QRect(456, 8, 137, 25),   QRect(600, 8, 137, 25),
                                           QRect(456, 40, 137, 25),  QRect(600, 40, 137, 25),
                                           QRect(528, 72, 137, 25),  QRect(528, 104, 137, 25),
                                           QRect(528, 136, 137, 25), QRect(528, 168, 137, 25),
                                           QRect(528, 200, 137, 25), QRect(56, 359, 377, 48),
                                           QRect(56, 418, 420, 25),  QRect(56, 451, 682, 28)};
        QTest::newRow("wider") << QSize(400, 0)
                               << QList<QRect>{QRect(56, 16, 408, 334),  QRect(511, 240, 610, 217),
                                               QRect(499, 8, 137, 25),   QRect(643, 8, 137, 25),
                                               QRect(499, 40, 137, 25),  QRect(643, 40, 137, 25),
                                               QRect(571, 72, 137, 25),  QRect(571, 104, 137, 25),
                                               QRect(571, 136, 137, 25), QRect(571, 168, 137, 25),
                                               QRect(571, 200, 137, 25), QRect(56, 358, 408, 48),
                                               QRect(56, 417, 451, 25),  QRect(56, 450, 713, 28)};
        QTest::newRow("taller") << QSize(0, 300)
                                << QList<QRect>{QRect(56, 16, 377, 307),  QRect(480, 240, 241, 517),
                                                QRect(456, 8, 137, 25),   QRect(600, 8, 137, 25),
                                                QRect(456, 40, 137, 25),  QRect(600, 40, 137, 25),
                                                QRect(528, 72, 137, 25),  QRect(528, 104, 137, 25),
                                                QRect(528, 136, 137, 25), QRect(528, 168, 137, 25),
                                                QRect(528, 200, 137, 25), QRect(56, 331, 377, 48),
                                                QRect(56, 390, 420, 25),  QRect(56, 423, 682, 28)};
        QTest::newRow("full HD") << QSize(1920 - 754, 1080 - 523)
                                 << QList<QRect>{
                                        QRect(56, 16, 1090, 892),  QRect(1193, 240, 694, 774),
                                        QRect(1395, 8, 137, 25),   QRect(1539, 8, 137, 25),
                                        QRect(1395, 40, 137, 25),  QRect(1539, 40, 137, 25),
                                        QRect(1467, 72, 137, 25),  QRect(1467, 104, 137, 25),
                                        QRect(1467, 136, 137, 25), QRect(1467, 168, 137, 25),
                                        QRect(1467, 200, 137, 25), QRect(56, 916, 1090, 48),
                                        QRect(56, 975, 1133, 25),  QRect(56, 1008, 1395, 28)};
    }
    void wachsenUndZurueck()
    {
        // At a larger size the large box grows to fit its maze's picture, the right column
        // follows it, the rows under it move with its lower edge; both boxes show their
        // records drawn anew at the new size. Back at the first size, every pixel of the
        // window is what it was.
        QFETCH(QSize, mehr);
        QFETCH(QList<QRect>, lagen);
        TF_Wendelhag w;
        Zeigen(w);
        Vorlegen(w, Gebaut(5, 4, true, 11), true);
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_StartKreise.click();
        QVERIFY(w.PB_Loesung.Labyrinth());
        const QSize basis = w.size();
        // The screen has caught up with the last pictures.
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend() && !w.PB_Loesung.ZeigenAusstehend());
        const QImage vorher = w.grab().toImage();

        w.resize(basis + mehr);
        QCOMPARE(w.size(), basis + mehr);
        QList<QRect> jetzt;
        for (const TSoll& s : Layout(w))
            jetzt << s.steuer->geometry();
        QCOMPARE(jetzt, lagen);
        QCOMPARE(w.PB_Wendelhag.Leinwand().Ruhe, QSize(377, 337));
        QCOMPARE(w.PB_Wendelhag.Bild().deviceIndependentSize().toSize(), w.PB_Wendelhag.size());
        QCOMPARE(w.PB_Wendelhag.Bild(), Frisch(w.PB_Wendelhag, Labyrinthschrift()));
        QCOMPARE(w.PB_Loesung.Bild(), Frisch(w.PB_Loesung, Fensterschrift()));
        QVERIFY(w.PB_Wendelhag.Labyrinth()->Feld == Kopie.Feld);

        w.resize(basis);
        for (const TSoll& s : Layout(w))
            QCOMPARE(s.steuer->geometry(), s.lage);
        QTRY_VERIFY(!w.PB_Wendelhag.ZeigenAusstehend() && !w.PB_Loesung.ZeigenAusstehend());
        QCOMPARE(w.grab().toImage(), vorher);
    }

    void maximiert()
    {
        // Maximised, the window fills the screen, the controls share it and the maze grows
        // with its box.
        TF_Wendelhag w;
        Zeigen(w);
        const QSize basis = w.size();
        Vorlegen(w, Gebaut(30, 30, false, 3), false);
        const int vorher = w.PB_Wendelhag.Leinwand().s;
        w.showMaximized();
        QTRY_VERIFY(w.size().width() > basis.width() || w.size().height() > basis.height());
        // The offscreen screen is 800 × 800 pixels: a maze of 61 cells either way gets cells
        // of 6 pixels, and the width left over goes to the small box.
        QCOMPARE(w.size(), QSize(796, 796));
        const QList<QRect> lagen{
            QRect(56, 16, 377, 367),  QRect(480, 240, 287, 494), QRect(458, 8, 137, 25),
            QRect(602, 8, 137, 25),   QRect(458, 40, 137, 25),   QRect(602, 40, 137, 25),
            QRect(530, 72, 137, 25),  QRect(530, 104, 137, 25),  QRect(530, 136, 137, 25),
            QRect(530, 168, 137, 25), QRect(530, 200, 137, 25),  QRect(56, 391, 377, 48),
            QRect(56, 450, 420, 25),  QRect(56, 483, 682, 28)};
        QList<QRect> jetzt;
        for (const TSoll& s : Layout(w))
            jetzt << s.steuer->geometry();
        QCOMPARE(jetzt, lagen);
        QVERIFY(w.PB_Wendelhag.Leinwand().s > vorher);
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
        const TWendelhag m = Gebaut(7, 6, kreise, 29);
        QVERIFY(m.Breite == 15);

        TF_Wendelhag ohne;
        const TSuchausgang ungestoert = Durchlaufen(ohne, m, kreise, automatisch);
        const QImage gross = ohne.PB_Wendelhag.Bild().copy();
        const QImage klein = ohne.PB_Loesung.Bild().copy();

        TF_Wendelhag w;
        Zeigen(w);
        const QSize basis = w.size();
        const QSize groessen[] = {basis + QSize(500, 200), basis + QSize(90, 400), basis};
        int geaendert = 0;
        Durchlaufen(w, m, kreise, automatisch, [&](int n) {
            if (n % 7 != 3 || geaendert == 3) return;
            const TWendelhag vorher = Aktuell;
            const bool weiter = Weiter;
            w.resize(groessen[geaendert++]);
            QVERIFY(Aktuell.Feld == vorher.Feld);
            QCOMPARE(Weiter, weiter);
            QCOMPARE(w.PB_Wendelhag.Bild(), Frisch(w.PB_Wendelhag, Labyrinthschrift()));
            QCOMPARE(w.PB_Loesung.Bild(), Frisch(w.PB_Loesung, Fensterschrift()));
        });
        QCOMPARE(geaendert, 3);
        QCOMPARE(w.LB_Stand.text(), ungestoert.text);
        QVERIFY(Aktuell.Feld == ungestoert.aktuell.Feld);
        QVERIFY(Kopie.Feld == ungestoert.kopie.Feld);
        QCOMPARE(w.PB_Wendelhag.Bild(), gross);
        QCOMPARE(w.PB_Loesung.Bild(), klein);
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestWachsen)
#include "tst_wachsen.moc"
