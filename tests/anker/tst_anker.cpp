#include "TAnker.h"
#include "TRahmen.h"

#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(TAnker::TRegel)

class TestAnker : public QObject
{
    Q_OBJECT

  private slots:
    void verschoben_data()
    {
        QTest::addColumn<TAnker::TRegel>("regel");
        QTest::addColumn<QSize>("mehr");
        QTest::addColumn<QRect>("lage");
        const QRect a(56, 16, 377, 337);
        QTest::newRow("grow") << TAnker::TRegel::Wachsen << QSize(100, 40)
                              << QRect(56, 16, 477, 377);
        QTest::newRow("right") << TAnker::TRegel::Rechts << QSize(100, 40)
                               << QRect(156, 16, 377, 337);
        QTest::newRow("down") << TAnker::TRegel::Unten << QSize(100, 40) << QRect(56, 56, 377, 337);
        QTest::newRow("right, taller")
            << TAnker::TRegel::RechtsHoeher << QSize(100, 40) << QRect(156, 16, 377, 377);
        QTest::newRow("no growth") << TAnker::TRegel::RechtsHoeher << QSize(0, 0) << a;
    }
    void verschoben()
    {
        // Each rule moves or grows a control by exactly the growth of the client area.
        QFETCH(TAnker::TRegel, regel);
        QFETCH(QSize, mehr);
        QFETCH(QRect, lage);
        QCOMPARE(Verschoben(QRect(56, 16, 377, 337), regel, mehr), lage);
    }

    void folgtDemFenster()
    {
        // The size at the first show is the base and the smallest size; the controls follow
        // every larger size and are back where they were at the base size.
        QWidget fenster;
        fenster.resize(300, 200);
        QWidget gross(&fenster), rechts(&fenster), unten(&fenster);
        gross.setGeometry(10, 10, 100, 80);
        rechts.setGeometry(150, 10, 40, 20);
        unten.setGeometry(10, 120, 100, 20);
        TAnker anker(fenster);
        anker.Setzen(gross, TAnker::TRegel::Wachsen);
        anker.Setzen(rechts, TAnker::TRegel::Rechts);
        anker.Setzen(unten, TAnker::TRegel::Unten);
        QVERIFY(!anker.Basis().isValid());
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QSize basis = anker.Basis();
        QCOMPARE(basis, fenster.size());
        QCOMPARE(fenster.minimumSize(), basis);
        fenster.resize(basis + QSize(70, 30));
        QCOMPARE(gross.geometry(), QRect(10, 10, 170, 110));
        QCOMPARE(rechts.geometry(), QRect(220, 10, 40, 20));
        QCOMPARE(unten.geometry(), QRect(10, 150, 100, 20));
        fenster.resize(basis);
        QCOMPARE(gross.geometry(), QRect(10, 10, 100, 80));
        QCOMPARE(rechts.geometry(), QRect(150, 10, 40, 20));
        QCOMPARE(unten.geometry(), QRect(10, 120, 100, 20));
    }

    void neueBasis()
    {
        // A base size set later is where the controls are as registered, and the smallest
        // size from then on.
        QWidget fenster;
        fenster.resize(300, 200);
        QWidget rechts(&fenster);
        rechts.setGeometry(150, 10, 40, 20);
        TAnker anker(fenster);
        anker.Setzen(rechts, TAnker::TRegel::Rechts);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        anker.BasisSetzen(fenster.size() + QSize(20, 10));
        fenster.resize(fenster.minimumSize());
        QCOMPARE(fenster.minimumSize(), anker.Basis());
        QCOMPARE(rechts.geometry(), QRect(150, 10, 40, 20));
    }

    void rahmen_data()
    {
        QTest::addColumn<QSize>("mindestens");
        QTest::addColumn<QSize>("innen");
        // The offscreen platform frames every window with 2 pixels on each side.
        QTest::newRow("designed size") << QSize(700, 450) << QSize(750, 519);
        QTest::newRow("never below what the controls need") << QSize(752, 500) << QSize(752, 519);
    }
    void rahmen()
    {
        // Once the window is framed, it is given the designed outer size, frame included,
        // once: the client area what is left inside the frame, never less than the controls
        // need. Whoever lays out the window hears the new client area first.
        QFETCH(QSize, mindestens);
        QFETCH(QSize, innen);
        QWidget fenster;
        fenster.resize(738, 484);
        QSize gehoert;
        TRahmen rahmen(fenster, QSize(754, 523), mindestens, [&](QSize i) { gehoert = i; });
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTRY_VERIFY(rahmen.Angepasst());
        QCOMPARE(fenster.windowHandle()->frameMargins(), QMargins(2, 2, 2, 2));
        QCOMPARE(gehoert, innen);
        QCOMPARE(fenster.size(), innen);
        if (innen == QSize(750, 519)) QCOMPARE(fenster.frameGeometry().size(), QSize(754, 523));
        // Later changes are the user's.
        fenster.resize(900, 700);
        QTest::qWait(20);
        QCOMPARE(fenster.size(), QSize(900, 700));
    }
};

QTEST_MAIN(TestAnker)
#include "tst_anker.moc"
