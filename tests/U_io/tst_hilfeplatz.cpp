#include "Globale.h"
#include "Hilfeplatz.h"
#include "Treiber.h"

#include <QScreen>
#include <QTest>

// Where F1 opens the help: beside the window where the screen has room, else over the maze's
// picture, never over a button, a slider or the line under the maze. Runs on a projector's
// screen and on a small laptop's (CMakeLists.txt).

class TestHilfeplatz : public QObject
{
    Q_OBJECT

  private slots:
    void init() { FGlobale.emplace(StartTempo, Aktuell, Kopie); }
    void cleanup() { FGlobale.reset(); }

    void platz_data()
    {
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<QRect>("fenster");
        QTest::addColumn<QRect>("labyrinth");
        QTest::addColumn<QRect>("soll");
        const QRect hd(0, 0, 1920, 1040), laptop(0, 0, 1280, 770);
        // The window as it first opens, 754 × 523 with its frame, at 203, 197.
        const QRect normal(203, 197, 754, 523);
        QTest::newRow("1920, beside")
            << hd << normal << QRect(260, 230, 377, 337) << QRect(957, 197, 660, 750);
        QTest::newRow("1920, at the right edge, left of it")
            << hd << QRect(1166, 100, 754, 523) << QRect(1220, 130, 377, 337)
            << QRect(506, 100, 660, 750);
        QTest::newRow("1920, maximised: over the maze")
            << hd << hd << QRect(56, 40, 1000, 950) << QRect(396, 40, 660, 750);
        QTest::newRow("1280, no room beside: over the maze, no larger")
            << laptop << normal << QRect(260, 230, 377, 337) << QRect(260, 230, 377, 337);
        QTest::newRow("1280, high window: moved up onto the screen")
            << laptop << QRect(0, 500, 500, 270) << QRect(56, 520, 300, 200)
            << QRect(500, 20, 660, 750);
    }
    void platz()
    {
        QFETCH(QRect, frei);
        QFETCH(QRect, fenster);
        QFETCH(QRect, labyrinth);
        QFETCH(QRect, soll);
        QCOMPARE(Hilfeplatz(frei, fenster, labyrinth, QSize(660, 750)), soll);
    }

    void imFenster_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::newRow("as it opens") << false;
        QTest::newRow("maximised") << true;
    }
    void imFenster()
    {
        // F1 opens the help over no control of the window, within the screen; a window that
        // has room beside it keeps its whole maze in view too.
        QFETCH(bool, maximiert);
        TF_Wendelhag w;
        Zeigen(w);
        Vorlegen(w, Gebaut(20, 20, true, 3), true);
        if (maximiert) {
            w.showMaximized();
            QTRY_VERIFY(w.width() > 800);
        }
        QCoreApplication::processEvents();
        QTest::keyClick(&w, Qt::Key_F1);
        THilfefenster* h = w.Hilfe.Fenster();
        QVERIFY(h && h->isVisible());
        QCoreApplication::processEvents();
        const QRect hilfe = h->frameGeometry();
        const QRect frei = w.screen()->availableGeometry();
        QVERIFY2(frei.contains(hilfe), qPrintable(QString("%1,%2 %3×%4")
                                                      .arg(hilfe.x())
                                                      .arg(hilfe.y())
                                                      .arg(hilfe.width())
                                                      .arg(hilfe.height())));
        QList<QWidget*> steuern{&w.BB_Zufall,
                                &w.BB_Kreise,
                                &w.BB_start,
                                &w.BB_StartKreise,
                                &w.BB_Step,
                                &w.BB_Dauerlauf,
                                &w.BB_Reset,
                                &w.BB_Ende,
                                &w.BB_Breitensuche,
                                &w.PN_Tempo.TB_Tempo,
                                &w.PN_Verlauf.TB_Verlauf,
                                &w.LB_Stand,
                                &w.PB_Loesung};
        for (QWidget* s : steuern) {
            const QRect lage(s->mapToGlobal(QPoint(0, 0)), s->size());
            QVERIFY2(!lage.intersects(hilfe), s->metaObject()->className());
        }
        const QRect labyrinth(w.PB_Wendelhag.mapToGlobal(QPoint(0, 0)), w.PB_Wendelhag.size());
        if (!w.frameGeometry().intersects(hilfe)) return;
        // No room beside: the maze's picture is all it covers, and it is still large enough
        // to read.
        QVERIFY(labyrinth.contains(hilfe));
        QVERIFY(hilfe.width() >= 300);
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestHilfeplatz)
#include "tst_hilfeplatz.moc"
