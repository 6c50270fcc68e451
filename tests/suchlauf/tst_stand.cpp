#include "Bilder.h"
#include "Stand.h"
#include "Suchart.h"
#include "TF_Wendelhag.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

namespace {
namespace TSuche {
const TSuchart* const Tiefe = &Tiefensuche;
const TSuchart* const Kuerzeste = &Kuerzestesuche;
const TSuchart* const Breite = &Breitensuche;
} // namespace TSuche

TStand Stand(const TSuchart* suche, bool fertig, bool gefunden, qint64 schritte, int weg, int beste,
             int bessere, bool angehalten = false, std::optional<TSchritt> letzter = {},
             qint64 abgeschnitten = 0, bool abgebrochen = false)
{
    TStand s;
    s.Suche = suche;
    s.Fertig = fertig;
    s.Gefunden = gefunden;
    s.Schritte = schritte;
    s.Weg = weg;
    s.Beste = beste;
    s.Bessere = bessere;
    s.Angehalten = angehalten;
    s.Letzter = letzter;
    s.Abgeschnitten = abgeschnitten;
    s.Abgebrochen = abgebrochen;
    return s;
}

/// The depth-first search on its way home through a way of `weg` cells, the goal included,
/// after `heimwege` returns, the goal's first.
TStand Heim(qint64 schritte, int weg, int heimwege)
{
    TStand s = Stand(TSuche::Tiefe, false, true, schritte, weg, 0, 0, false, TSchritt::Heimweg);
    s.Heimwege = heimwege;
    return s;
}

/// The breadth-first search's line: its own figures beside the steps.
TStand Breit(bool fertig, bool gefunden, qint64 schritte, int abstand, int schlange, int beste,
             std::optional<TSchritt> letzter = {}, bool angehalten = false,
             bool abgebrochen = false)
{
    TStand s = Stand(TSuche::Breite, fertig, gefunden, schritte, 0, beste, beste > 0, angehalten,
                     letzter, 0, abgebrochen);
    s.Abstand = abstand;
    s.Schlange = schlange;
    return s;
}
} // namespace

Q_DECLARE_METATYPE(TStand)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TestStand : public QObject
{
    Q_OBJECT

  private slots:
    void zeile_data()
    {
        using enum TSchritt;
        QTest::addColumn<TStand>("stand");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("before any search") << TStand{} << "";
        QTest::newRow("depth-first, before the first step")
            << Stand(TSuche::Tiefe, false, false, 0, 0, 0, 0) << "0 Schritte, Weg 0 Zellen";
        QTest::newRow("depth-first, forward")
            << Stand(TSuche::Tiefe, false, false, 1234, 17, 0, 0, false, Vor)
            << "1.234 Schritte, Weg 17 Zellen, vorwärts";
        QTest::newRow("one step, one cell")
            << Stand(TSuche::Tiefe, false, false, 1, 1, 0, 0, false, Vor)
            << "1 Schritt, Weg 1 Zelle, vorwärts";
        QTest::newRow("depth-first, dead end")
            << Stand(TSuche::Tiefe, false, false, 40, 6, 0, 0, false, Zurueck)
            << "40 Schritte, Weg 6 Zellen, Sackgasse, zurück";
        QTest::newRow("depth-first, on the way home")
            << Stand(TSuche::Tiefe, false, true, 41, 7, 0, 0, false, Heimweg)
            << "41 Schritte, Weg 7 Zellen, Ziel gefunden";
        // Each return on the way home changes nothing on the screen: the line counts down.
        QTest::newRow("depth-first, the goal reached")
            << Heim(41, 7, 1) << "41 Schritte, Weg 7 Zellen, Ziel gefunden";
        QTest::newRow("depth-first, first return")
            << Heim(42, 7, 2) << "42 Schritte, Weg 7 Zellen, zurück zum Start: noch 4 Zellen";
        QTest::newRow("depth-first, one cell left")
            << Heim(45, 7, 5) << "45 Schritte, Weg 7 Zellen, zurück zum Start: noch 1 Zelle";
        QTest::newRow("depth-first, back at the start")
            << Heim(46, 7, 6) << "46 Schritte, Weg 7 Zellen, zurück am Start";
        QTest::newRow("depth-first, found")
            << Stand(TSuche::Tiefe, true, true, 412, 61, 0, 0, false, Heimweg)
            << "Fertig: Weg gefunden, 61 Zellen, 412 Schritte";
        QTest::newRow("depth-first, none")
            << Stand(TSuche::Tiefe, true, false, 10, 0, 0, 0, false, Zurueck)
            << "Fertig: kein Weg zum Ziel, 10 Schritte";
        QTest::newRow("shortest, none yet")
            << Stand(TSuche::Kuerzeste, false, false, 12345, 17, 0, 0, false, Vor)
            << "12.345 Schritte, Weg 17 Zellen, noch kein bester Weg, 0 Wege abgeschnitten, "
               "vorwärts";
        QTest::newRow("shortest, new best")
            << Stand(TSuche::Kuerzeste, false, false, 2000000, 23, 23, 2, false, Bester, 4567)
            << "2.000.000 Schritte, Weg 23 Zellen, bester 23 Zellen, 4.567 Wege abgeschnitten, "
               "neuer bester Weg: 23 Zellen";
        QTest::newRow("shortest, one way cut off")
            << Stand(TSuche::Kuerzeste, false, false, 7, 4, 5, 1, false, Zurueck, 1)
            << "7 Schritte, Weg 4 Zellen, bester 5 Zellen, 1 Weg abgeschnitten, Sackgasse, zurück";
        QTest::newRow("shortest, done")
            << Stand(TSuche::Kuerzeste, true, false, 4211, 0, 61, 5, false, Zurueck, 99)
            << "Fertig: kürzester Weg 61 Zellen, 5-mal verbessert, 4.211 Schritte";
        QTest::newRow("shortest, done once")
            << Stand(TSuche::Kuerzeste, true, false, 3, 0, 2, 1, false, Zurueck)
            << "Fertig: kürzester Weg 2 Zellen, 1-mal verbessert, 3 Schritte";
        QTest::newRow("shortest, none")
            << Stand(TSuche::Kuerzeste, true, false, 4, 0, 0, 0, false, Zurueck)
            << "Fertig: kein Weg zum Ziel, 4 Schritte";
        // A paused run says so until it goes on; a search that has ended waits for nothing.
        QTest::newRow("depth-first, paused")
            << Stand(TSuche::Tiefe, false, false, 1234, 17, 0, 0, true, Vor)
            << "1.234 Schritte, Weg 17 Zellen, vorwärts, angehalten";
        QTest::newRow("shortest, paused")
            << Stand(TSuche::Kuerzeste, false, false, 2000000, 17, 23, 2, true, Zurueck, 12)
            << "2.000.000 Schritte, Weg 17 Zellen, bester 23 Zellen, 12 Wege abgeschnitten, "
               "Sackgasse, zurück, angehalten";
        QTest::newRow("depth-first, found after a pause")
            << Stand(TSuche::Tiefe, true, true, 48, 23, 0, 0, true, Heimweg)
            << "Fertig: Weg gefunden, 23 Zellen, 48 Schritte";
        // A search that "Reset" stopped keeps its last figures and says so, paused or not.
        QTest::newRow("depth-first, stopped")
            << Stand(TSuche::Tiefe, false, false, 99, 12, 0, 0, true, Vor, 0, true)
            << "99 Schritte, Weg 12 Zellen, vorwärts, abgebrochen";
        QTest::newRow("shortest, stopped")
            << Stand(TSuche::Kuerzeste, false, false, 5, 3, 0, 0, false, Vor, 0, true)
            << "5 Schritte, Weg 3 Zellen, noch kein bester Weg, 0 Wege abgeschnitten, vorwärts, "
               "abgebrochen";
        // The breadth-first search tells how far its wave has come and how many cells wait.
        QTest::newRow("breadth-first, before the first step")
            << Breit(false, false, 0, 0, 1, 0) << "0 Schritte, Abstand 0, 1 Zelle in der Schlange";
        QTest::newRow("breadth-first, spreading")
            << Breit(false, false, 37, 12, 7, 0, Welle)
            << "37 Schritte, Abstand 12, 7 Zellen in der Schlange";
        QTest::newRow("breadth-first, goal taken out")
            << Breit(false, true, 1300, 60, 3, 0, Heimweg)
            << "1.300 Schritte, Abstand 60, 3 Zellen in der Schlange, Ziel gefunden";
        QTest::newRow("breadth-first, way back")
            << Breit(false, true, 1301, 60, 3, 0, Rueckweg)
            << "1.301 Schritte, Abstand 60, 3 Zellen in der Schlange, Weg zurück zum Start";
        QTest::newRow("breadth-first, paused")
            << Breit(false, false, 37, 12, 0, 0, Welle, true)
            << "37 Schritte, Abstand 12, 0 Zellen in der Schlange, angehalten";
        QTest::newRow("breadth-first, stopped")
            << Breit(false, false, 37, 12, 7, 0, Welle, true, true)
            << "37 Schritte, Abstand 12, 7 Zellen in der Schlange, abgebrochen";
        QTest::newRow("breadth-first, done") << Breit(true, true, 840, 60, 3, 61, Bester)
                                             << "Fertig: kürzester Weg 61 Zellen, 840 Schritte";
        QTest::newRow("breadth-first, none") << Breit(true, false, 840, 75, 0, 0, Welle)
                                             << "Fertig: kein Weg zum Ziel, 840 Schritte";
    }
    void zeile()
    {
        // The line says, in German with German digit grouping, the steps and the lengths of
        // the way being tried, of the best way and how often it improved.
        QFETCH(TStand, stand);
        QFETCH(QString, zeile);
        QCOMPARE(StandZeile(stand), zeile);
    }

    void passtInDieZeile_data()
    {
        using enum TSchritt;
        QTest::addColumn<TStand>("stand");
        QTest::addColumn<int>("zeilen");
        // What real searches reach: 50 × 50 rooms, up to 10 001 steps depth-first; a shortest-
        // path search of tens of millions of steps and a way of a few hundred cells.
        QTest::newRow("depth-first, largest")
            << Stand(TSuche::Tiefe, true, true, 10002, 5001, 0, 0, false, Heimweg) << 1;
        QTest::newRow("depth-first, largest, paused")
            << Stand(TSuche::Tiefe, false, false, 10002, 5001, 0, 0, true, Zurueck) << 2;
        QTest::newRow("shortest, done")
            << Stand(TSuche::Kuerzeste, true, false, 32000000, 0, 400, 12) << 2;
        QTest::newRow("shortest, running") << Stand(TSuche::Kuerzeste, false, false, 32000000, 999,
                                                    999, 20, false, Bester, 12345678)
                                           << 3; // the new best way named with its length
        QTest::newRow("shortest, paused") << Stand(TSuche::Kuerzeste, false, false, 32000000, 999,
                                                   999, 20, true, Zurueck, 12345678)
                                          << 3;
        QTest::newRow("shortest, stopped") << Stand(TSuche::Kuerzeste, false, false, 32000000, 999,
                                                    999, 20, true, Zurueck, 12345678, true)
                                           << 3;
        // Breadth-first: a step for each of the 5 101 open cells of 50 × 50 rooms with loops
        // and a way back of up to 5 001.
        QTest::newRow("breadth-first, largest, paused")
            << Breit(false, true, 10102, 5000, 2500, 0, Rueckweg, true) << 2;
        QTest::newRow("breadth-first, done") << Breit(true, true, 10102, 5000, 0, 5001) << 1;
    }
    void passtInDieZeile()
    {
        // In the window's font the line is as wide as the maze: what real searches reach fits
        // the three lines the label has room for between the maze and the pace's row.
        QFETCH(TStand, stand);
        QFETCH(int, zeilen);
        const QFontMetrics fm(Fensterschrift());
        const QString text = StandZeile(stand);
        const QRect platz = fm.boundingRect(QRect(0, 0, 377, 1000), Qt::TextWordWrap, text);
        QVERIFY2(platz.height() <= 48, qPrintable(QString::number(platz.height())));
        QCOMPARE((platz.height() + fm.lineSpacing() / 2) / fm.lineSpacing(), zeilen);
    }

    void breitensucheZaehlt_data()
    {
        QTest::addColumn<std::vector<std::string>>("bild");
        QTest::addColumn<int>("schritte");
        QTest::addColumn<bool>("gefunden");
        QTest::addColumn<int>("abstand");
        QTest::addColumn<int>("schlange");
        using B = std::vector<std::string>;
        QTest::newRow("the start waits")
            << B{"#####", "#S  #", "# # #", "#  Z#", "#####"} << 0 << false << 0 << 1;
        QTest::newRow("the start taken out")
            << B{"#####", "#S~ #", "#~# #", "#  Z#", "#####"} << 1 << false << 0 << 2;
        QTest::newRow("one cell farther")
            << B{"#####", "#Sx~#", "#x# #", "#~ Z#", "#####"} << 3 << false << 1 << 2;
        QTest::newRow("the goal waits, with its Z")
            << B{"#####", "#Sxx#", "#x#x#", "#x~Z#", "#####"} << 6 << false << 3 << 2;
        QTest::newRow("the goal taken out")
            << B{"#####", "#Sxx#", "#x#x#", "#xxZ#", "#####"} << 8 << true << 4 << 0;
        QTest::newRow("the way back")
            << B{"#####", "#Sxo#", "#x#o#", "#xxZ#", "#####"} << 10 << true << 4 << 0;
    }
    void breitensucheZaehlt()
    {
        // The breadth-first search's figures come from the picture alone, so that the history
        // shows them as they were live: the queue is the wave's edge, the start before the
        // first step and the goal while it waits; the distance is that of the cell taken out
        // last, the goal's once it is found.
        QFETCH(std::vector<std::string>, bild);
        QFETCH(int, schritte);
        QFETCH(bool, gefunden);
        QFETCH(int, abstand);
        QFETCH(int, schlange);
        TStand s = Breit(false, gefunden, schritte, -1, -1, 0);
        Breitensuche.Auszaehlen(s, AusBild(bild));
        QCOMPARE(s.Abstand, abstand);
        QCOMPARE(s.Schlange, schlange);
    }
};

QTEST_MAIN(TestStand)
#include "tst_stand.moc"
