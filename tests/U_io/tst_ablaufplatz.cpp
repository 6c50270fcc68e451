#include "Globale.h"
#include "Treiber.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

// The panel "Ablauf" beside the maze: F4 shows it where the window has room for it, growing
// within the screen, and hides it again; the maze keeps its room, no control leaves the
// window or lies under the panel. Runs on screens of its own (CMakeLists.txt).

class TestAblaufplatz : public QObject
{
    Q_OBJECT

  private slots:
    void init() { FGlobale.emplace(SoSchnellWieMoeglich, Aktuell, Kopie); }
    void cleanup() { FGlobale.reset(); }

    void nebenDemWendelhag_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("175 %") << 175;
    }
    void nebenDemWendelhag()
    {
        // Shown, the panel takes no room from the maze and covers no button; where the screen
        // has room the window grows by it, and hidden everything is where it was before.
        QFETCH(int, prozent);
        TF_Wendelhag w;
        Zeigen(w);
        w.Zoom.Setzen(prozent);
        const int zoom = w.Zoom.Prozent();
        Vorlegen(w, Gebaut(10, 8, true, 3), true);
        QCoreApplication::processEvents();
        const QSize vorher = w.size();
        std::vector<QRect> lagen;
        for (const TSoll& s : Layout(w))
            lagen.push_back(s.steuer->geometry());

        QTest::keyClick(&w, Qt::Key_F4);
        QVERIFY(w.Ablauf.AktionAblauf.isChecked());
        QVERIFY(w.Ablauf.Tafel.isVisible());
        QCoreApplication::processEvents();
        const QRect tafel = w.Ablauf.Tafel.geometry();
        const QRect frei = w.screen()->availableGeometry();
        QVERIFY2(frei.contains(w.frameGeometry()), "the window stays on the screen");
        QVERIFY(w.rect().contains(tafel));
        const QMargins r = w.windowHandle()->frameMargins();
        const int platz = frei.width() - r.left() - r.right();
        const int breite = Skaliert(340, zoom);
        if (Skaliert(750, zoom) + breite <= platz) {
            // Room enough: the window grows by the strip, and the rest is laid out as before.
            QCOMPARE(w.size(), vorher + QSize(breite, 0));
            QVERIFY(tafel.left() >= w.PB_Loesung.geometry().right());
            std::size_t i = 0;
            for (const TSoll& s : Layout(w))
                QCOMPARE(s.steuer->geometry(), lagen[i++]);
        } else {
            // No room: the panel takes the small picture's box, and nothing else moves.
            QCOMPARE(w.size(), vorher);
            QCOMPARE(tafel, w.PB_Loesung.geometry());
            QVERIFY(w.PB_Wendelhag.geometry().size() == lagen[0].size());
        }
        for (const TSoll& s : Layout(w)) {
            QVERIFY(w.rect().contains(s.steuer->geometry()));
            if (s.steuer == &w.PB_Loesung) continue;
            // A row is only room for its children, and may reach beside the small picture.
            QList<QWidget*> sichtbar{s.steuer};
            if (s.regel == TAnker::TRegel::Unten)
                sichtbar = s.steuer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* teil : sichtbar) {
                const QRect lage(teil->mapTo(&w, QPoint()), teil->size());
                QVERIFY2(!lage.intersects(tafel),
                         qPrintable(QStringLiteral("%1 at %2,%3 lies under the panel")
                                        .arg(teil->metaObject()->className())
                                        .arg(lage.x())
                                        .arg(lage.y())));
            }
        }
        // The rule can be read: its longest line fits the panel at the window's text size or
        // a little under it.
        QVERIFY(w.Ablauf.Tafel.width() >= Skaliert(200, zoom));

        QTest::keyClick(&w, Qt::Key_F4);
        QVERIFY(!w.Ablauf.Tafel.isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), vorher);
        std::size_t i = 0;
        for (const TSoll& s : Layout(w))
            QCOMPARE(s.steuer->geometry(), lagen[i++]);
    }

    void amEndeFertig_data()
    {
        QTest::addColumn<int>("suche");
        QTest::newRow("Tiefensuche") << 0;
        QTest::newRow("kürzester Weg") << 1;
        QTest::newRow("Breitensuche") << 2;
    }
    void amEndeFertig()
    {
        // Once a search has ended, in an automatic run at "sofort" as stepped, the panel
        // shows its end, not its last step once more.
        QFETCH(int, suche);
        TF_Wendelhag w;
        Zeigen(w);
        w.Ablauf.AktionAblauf.setChecked(true);
        Vorlegen(w, Gebaut(8, 6, true, 3), true);
        QPushButton* knoepfe[] = {&w.BB_start, &w.BB_StartKreise, &w.BB_Breitensuche};
        TempoSetzen(Sofort);
        {
            TTreiber t(w, [](TTreiber& t) {
                if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
            });
            knoepfe[suche]->click();
        }
        QCOMPARE(w.Zustand(), TZustand::NachSuche);
        QCOMPARE(w.Ablauf.Gedaechtnis(), QStringList{"Fertig: Weg gefunden."});
        QCOMPARE(w.Ablauf.Markiert(), -1);
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestAblaufplatz)
#include "tst_ablaufplatz.moc"
