#include "TBildtakt.h"

#include <QElapsedTimer>
#include <QTest>

class TestBildtakt : public QObject
{
    Q_OBJECT

  private slots:
    void hoechstensEinBildJeBild()
    {
        // A burst of changes reaches the screen as at most one frame a frame's time: the first
        // at once, all the others together with the next frame, which comes no earlier than a
        // frame after the first and surely within a few.
        std::vector<qint64> bilder;
        QElapsedTimer uhr;
        uhr.start();
        TBildtakt takt([&] { bilder.push_back(uhr.elapsed()); });
        takt.Anstossen();
        QCOMPARE(bilder.size(), std::size_t(1));
        for (int i = 0; i < 1000; ++i)
            takt.Anstossen();
        QCOMPARE(bilder.size(), std::size_t(1));
        QVERIFY(takt.Ausstehend());
        QTRY_COMPARE_WITH_TIMEOUT(bilder.size(), std::size_t(2), 2000);
        QVERIFY(bilder[1] - bilder[0] >= Bildabstand - 1); // timers round to milliseconds
        QVERIFY(!takt.Ausstehend());
        QTest::qWait(3 * Bildabstand);
        QCOMPARE(bilder.size(), std::size_t(2)); // nothing changed since: no further frame
        // Long after the last frame a change is shown at once again.
        takt.Anstossen();
        QCOMPARE(bilder.size(), std::size_t(3));
    }

    void jetztUndVerwerfen()
    {
        // Jetzt shows at once, also within a frame, and takes the place of a frame that was
        // waiting; Verwerfen forgets a waiting frame.
        int bilder = 0;
        TBildtakt takt([&] { ++bilder; });
        takt.Anstossen();
        takt.Anstossen();
        QVERIFY(takt.Ausstehend());
        takt.Jetzt();
        QCOMPARE(bilder, 2);
        QVERIFY(!takt.Ausstehend());
        takt.Anstossen(); // within a frame of Jetzt: waits
        QCOMPARE(bilder, 2);
        takt.Verwerfen();
        QTest::qWait(3 * Bildabstand);
        QCOMPARE(bilder, 2);
    }
};

QTEST_GUILESS_MAIN(TestBildtakt)
#include "tst_bildtakt.moc"
