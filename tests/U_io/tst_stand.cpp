#include "Stand.h"
#include "TF_Wendelhag.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

namespace {
using TSuche = TStand::TSuche;

TStand Stand(TSuche suche, bool fertig, bool gefunden, qint64 schritte, int weg, int beste,
             int bessere, bool angehalten = false)
{
    return {suche, fertig, gefunden, schritte, weg, beste, bessere, angehalten};
}
} // namespace

Q_DECLARE_METATYPE(TStand)

class TestStand : public QObject
{
    Q_OBJECT

  private slots:
    void zeile_data()
    {
        QTest::addColumn<TStand>("stand");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("before any search") << TStand{} << "";
        QTest::newRow("depth-first, running") << Stand(TSuche::Tiefe, false, false, 1234, 17, 0, 0)
                                              << "1.234 Schritte, Weg 17 Zellen";
        QTest::newRow("one step, one cell")
            << Stand(TSuche::Tiefe, false, false, 1, 1, 0, 0) << "1 Schritt, Weg 1 Zelle";
        QTest::newRow("depth-first, found") << Stand(TSuche::Tiefe, true, true, 48, 23, 0, 0)
                                            << "48 Schritte, Weg gefunden: 23 Zellen";
        QTest::newRow("depth-first, none")
            << Stand(TSuche::Tiefe, true, false, 10, 0, 0, 0) << "10 Schritte, kein Weg gefunden";
        QTest::newRow("shortest, none yet")
            << Stand(TSuche::Kuerzeste, false, false, 12345, 17, 0, 0)
            << "12.345 Schritte, Weg 17, bester noch keiner";
        QTest::newRow("shortest, running")
            << Stand(TSuche::Kuerzeste, false, false, 2000000, 17, 23, 2)
            << "2.000.000 Schritte, Weg 17, bester 23 Zellen";
        QTest::newRow("shortest, done") << Stand(TSuche::Kuerzeste, true, false, 1234567, 0, 31, 7)
                                        << "1.234.567 Schritte, kürzester Weg 31 Zellen, 7 bessere";
        QTest::newRow("shortest, done once") << Stand(TSuche::Kuerzeste, true, false, 3, 0, 2, 1)
                                             << "3 Schritte, kürzester Weg 2 Zellen, 1 besserer";
        QTest::newRow("shortest, none")
            << Stand(TSuche::Kuerzeste, true, false, 4, 0, 0, 0) << "4 Schritte, kein Weg gefunden";
        // A paused run says so until it goes on; a search that has ended waits for nothing.
        QTest::newRow("depth-first, paused")
            << Stand(TSuche::Tiefe, false, false, 1234, 17, 0, 0, true)
            << "1.234 Schritte, Weg 17 Zellen, angehalten";
        QTest::newRow("shortest, paused, none yet")
            << Stand(TSuche::Kuerzeste, false, false, 12, 5, 0, 0, true)
            << "12 Schritte, Weg 5, bester noch keiner, angehalten";
        QTest::newRow("shortest, paused")
            << Stand(TSuche::Kuerzeste, false, false, 2000000, 17, 23, 2, true)
            << "2.000.000 Schritte, Weg 17, bester 23 Zellen, angehalten";
        QTest::newRow("depth-first, found after a pause")
            << Stand(TSuche::Tiefe, true, true, 48, 23, 0, 0, true)
            << "48 Schritte, Weg gefunden: 23 Zellen";
        QTest::newRow("shortest, done after a pause")
            << Stand(TSuche::Kuerzeste, true, false, 3, 0, 2, 1, true)
            << "3 Schritte, kürzester Weg 2 Zellen, 1 besserer";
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
        QTest::addColumn<TStand>("stand");
        QTest::addColumn<int>("zeilen");
        // What real searches reach: 50 × 50 rooms, up to 10 001 steps depth-first; a shortest-
        // path search of millions of steps and a way of a few hundred cells.
        QTest::newRow("depth-first, largest")
            << Stand(TSuche::Tiefe, true, true, 10002, 5001, 0, 0) << 1;
        QTest::newRow("shortest, running")
            << Stand(TSuche::Kuerzeste, false, false, 12345678, 999, 999, 20) << 1;
        QTest::newRow("shortest, done")
            << Stand(TSuche::Kuerzeste, true, false, 2000000, 0, 400, 12) << 1;
        QTest::newRow("depth-first, largest, paused")
            << Stand(TSuche::Tiefe, false, false, 10002, 5001, 0, 0, true) << 1;
        QTest::newRow("shortest, paused")
            << Stand(TSuche::Kuerzeste, false, false, 12345, 99, 99, 2, true) << 1;
        // Beyond that it wraps, but it is never cut.
        QTest::newRow("shortest, millions, paused")
            << Stand(TSuche::Kuerzeste, false, false, 12345678, 999, 999, 20, true) << 2;
        QTest::newRow("shortest, billions")
            << Stand(TSuche::Kuerzeste, true, false, 9876543210, 0, 5001, 99) << 2;
    }
    void passtInDieZeile()
    {
        // In the window's font the line is as wide as the maze: what real searches reach fits
        // on one line; more wraps into the second line the label has room for.
        QFETCH(TStand, stand);
        QFETCH(int, zeilen);
        const QFontMetrics fm(Fensterschrift());
        const QString text = StandZeile(stand);
        const int breite = fm.horizontalAdvance(text);
        QVERIFY2((breite <= 377) == (zeilen == 1), qPrintable(QString::number(breite)));
        const QRect platz = fm.boundingRect(QRect(0, 0, 377, 1000), Qt::TextWordWrap, text);
        QVERIFY(platz.height() <= 36);
    }
};

QTEST_MAIN(TestStand)
#include "tst_stand.moc"
