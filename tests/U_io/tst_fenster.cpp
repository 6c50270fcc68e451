#include "Bilder.h"
#include "Pacing.h"
#include "Treiber.h"
#include "Zufall.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

namespace {

using TKnoepfe = std::array<bool, 8>;
// The rows of the window's button table.
constexpr TKnoepfe NachStart{true, true, false, false, false, false, false, true};
constexpr TKnoepfe OhneKreise{false, true, true, false, false, false, false, true};
constexpr TKnoepfe MitKreisen{true, false, false, true, false, false, false, true};
constexpr TKnoepfe Suche{false, false, false, false, true, true, false, true};
constexpr TKnoepfe NachSuche{false, false, false, false, false, false, true, true};

QRgb Hintergrund(const TF_Wendelhag& w)
{
    return w.palette().color(QPalette::Window).rgb();
}

} // namespace

class TestFenster : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        UhrStellen(0);
        Weiter = Dauerlauf = false;
        Aktuell = Kopie = TWendelhag{};
    }
    void cleanup() { UhrSetzen(nullptr); }

    void startZustand()
    {
        // After start-up exactly the generate buttons and "Ende" are enabled, "Ende" holds
        // the focus, and the window is laid out as designed.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.Knoepfe(), NachStart);
        QCOMPARE(QApplication::focusWidget(), &w.BB_Ende);
        QCOMPARE(w.windowTitle(), QString("Wendelhag"));
        QCOMPARE(w.PB_Wendelhag.geometry(), QRect(56, 16, 377, 337));
        QCOMPARE(w.PB_Loesung.geometry(), QRect(480, 208, 241, 249));
        QCOMPARE(w.BB_Dauerlauf.geometry(), QRect(528, 104, 137, 25));
        QCOMPARE(w.BB_Dauerlauf.text(), QString("&automatisch"));
        QVERIFY(w.rect().contains(w.PB_Loesung.geometry()));
        QVERIFY(w.LB_Stand.text().isEmpty());
        // The tab order runs as designed: left Start, Einzelschritt, &automatisch, Ende, ...
        QWidget* tab[] = {&w.BB_start,  &w.BB_Step,  &w.BB_Dauerlauf, &w.BB_Ende,
                          &w.BB_Zufall, &w.BB_Reset, &w.BB_Kreise,    &w.BB_StartKreise};
        auto naechster = [](QWidget* v) {
            do
                v = v->nextInFocusChain();
            while (!(v->focusPolicy() & Qt::TabFocus));
            return v;
        };
        for (int i = 0; i + 1 < 8; ++i)
            QCOMPARE(naechster(tab[i]), tab[i + 1]);
    }

    void groesseneingabe_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        const QString weit = "Die Breite muss zwischen 4 und 50 Räumen liegen.";
        const QString hoch = "Die Höhe muss zwischen 4 und 50 Räumen liegen.";
        QTest::newRow("accepted") << QStringList{"5", "5"} << 2 << "" << 11 << 11;
        QTest::newRow("cancelled") << QStringList{"<Cancel>", "<Cancel>"} << 2 << "" << 11 << 11;
        QTest::newRow("7 and 4") << QStringList{"7", "4"} << 2 << "" << 15 << 9;
        QTest::newRow("signs and blanks") << QStringList{" +6 ", "\t7"} << 2 << "" << 13 << 15;
        QTest::newRow("bad width")
            << QStringList{"abc"} << 1 << "'abc' is not a valid integer value." << 0 << 0;
        QTest::newRow("empty width")
            << QStringList{""} << 1 << "'' is not a valid integer value." << 0 << 0;
        QTest::newRow("bad height")
            << QStringList{"6", "x1"} << 2 << "'x1' is not a valid integer value." << 0 << 0;
        QTest::newRow("too long") << QStringList{QString(40, '9')} << 1
                                  << "'" + QString(40, '9') + "' is not a valid integer value." << 0
                                  << 0;
        QTest::newRow("width 3") << QStringList{"3"} << 1 << weit << 0 << 0;
        QTest::newRow("width 51") << QStringList{"51"} << 1 << weit << 0 << 0;
        QTest::newRow("width -5") << QStringList{"-5"} << 1 << weit << 0 << 0;
        QTest::newRow("height 0") << QStringList{"5", "0"} << 2 << hoch << 0 << 0;
        QTest::newRow("long and narrow") << QStringList{"50", "4"} << 2
                                         << "Ein Wendelhag von 50 × 4 Räumen ließ sich nicht "
                                            "bauen: die Form ist zu langgestreckt. Bitte eine "
                                            "weniger langgestreckte Form wählen, mit Breite "
                                            "und Höhe näher beieinander."
                                         << 0 << 0;
    }
    void groesseneingabe()
    {
        // Both commands ask for width, then height, always with the preset "5"; a refused
        // answer is told and ends the command with maze, pictures and buttons unchanged.
        QFETCH(QStringList, antworten);
        QFETCH(int, fragen);
        QFETCH(QString, meldung);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        for (bool kreise : {false, true}) {
            TF_Wendelhag w;
            TDialoge d;
            d.Anschliessen(w);
            d.antworten = {"4", "4"};
            (kreise ? w.BB_Kreise : w.BB_Zufall).click(); // a maze that must survive a refusal
            const TWendelhag vorher = Aktuell;
            const QImage bild = w.PB_Wendelhag.Bild().copy();
            const TKnoepfe knoepfe = w.Knoepfe();
            d.fragen.clear();
            d.antworten = antworten;
            (kreise ? w.BB_Zufall : w.BB_Kreise).click();
            QCOMPARE(d.fragen.size(), fragen);
            QCOMPARE(d.fragen.value(0),
                     QString("Breite|Wie breit soll der Wendelhag sein (1-50)?|5"));
            if (fragen > 1)
                QCOMPARE(d.fragen.value(1),
                         QString("Höhe|Wie hoch soll der Wendelhag sein (1-50)?|5"));
            if (meldung.isEmpty()) {
                QVERIFY(d.meldungen.isEmpty());
                QCOMPARE(Aktuell.Breite, breite);
                QCOMPARE(Aktuell.Hoehe, hoehe);
                QCOMPARE(w.Knoepfe(), kreise ? OhneKreise : MitKreisen);
            } else {
                QCOMPARE(d.meldungen, QStringList{meldung});
                QCOMPARE(d.symbole.value(0),
                         meldung.startsWith('\'') ? QMessageBox::Critical : QMessageBox::Warning);
                QVERIFY(Aktuell.Feld == vorher.Feld);
                QCOMPARE(Aktuell.Breite, vorher.Breite);
                QCOMPARE(w.PB_Wendelhag.Bild(), bild);
                QCOMPARE(w.Knoepfe(), knoepfe);
            }
        }
    }

    void echteEingabebox()
    {
        // The real input box shows the preset selected, takes a typed answer with Enter and
        // gives the preset back on Escape; a bad answer gets the error box.
        TF_Wendelhag w;
        w.show();
        QStringList gesehen;
        auto antworte = [&](const QString& tasten) {
            QTimer::singleShot(0, [&, tasten] {
                auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                QVERIFY(box);
                auto* feld = box->findChild<QLineEdit*>();
                gesehen << box->windowTitle() + "|" + feld->selectedText();
                if (tasten == "<Esc>") {
                    QTest::keyClick(feld, Qt::Key_Escape);
                    return;
                }
                QTest::keyClicks(feld, tasten);
                QTest::keyClick(feld, Qt::Key_Return);
            });
        };
        antworte("7");
        QTimer::singleShot(0, [&] { antworte("<Esc>"); }); // posted when the first one is up
        w.BB_Zufall.click();
        QCOMPARE(gesehen, (QStringList{"Breite|5", "Höhe|5"}));
        QCOMPARE(Aktuell.Breite, 15);
        QCOMPARE(Aktuell.Hoehe, 11);

        QString fehler;
        antworte("abc");
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                fehler = box->windowTitle() + "|" + box->text();
                QCOMPARE(box->icon(), QMessageBox::Critical);
                box->accept();
            });
        });
        w.BB_Kreise.click();
        QCOMPARE(fehler, QString("Wendelhag|'abc' is not a valid integer value."));
        QCOMPARE(w.Knoepfe(), OhneKreise);
    }

    void knoepfeImAblauf()
    {
        // The buttons follow the table: generate, switch kinds, search, reset.
        TF_Wendelhag w;
        w.show();
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.click();
        QCOMPARE(w.Knoepfe(), OhneKreise);
        w.BB_Kreise.click();
        QCOMPARE(w.Knoepfe(), MitKreisen);
        w.BB_Zufall.click();
        QCOMPARE(w.Knoepfe(), OhneKreise);

        TTreiber t(w);
        w.BB_start.click();
        QVERIFY(!t.knoepfe.empty());
        for (const auto& k : t.knoepfe)
            QCOMPARE(k, Suche);
        QCOMPARE(w.Knoepfe(), NachSuche);
        QVERIFY(Dauerlauf == false);
        w.BB_Reset.click();
        QCOMPARE(w.Knoepfe(), NachStart);

        w.BB_Kreise.click();
        w.BB_StartKreise.click();
        for (const auto& k : t.knoepfe)
            QCOMPARE(k, Suche);
        QCOMPARE(w.Knoepfe(), NachSuche);
    }

    void dauerlaufBleibtBisReset()
    {
        // "&automatisch" runs the search to its end; automatic run stays on after it, and
        // "Reset" switches it off while the pictures stay.
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.click();
        TTreiber t(w, [](TTreiber& t) {
            if (t.bilder.size() == 3) t.fenster.BB_Dauerlauf.click();
        });
        w.BB_start.click();
        QVERIFY(t.bilder.size() > 3);
        QVERIFY(Dauerlauf);
        const QImage gross = w.PB_Wendelhag.Bild().copy();
        const QImage klein = w.PB_Loesung.Bild().copy();
        w.BB_Reset.click();
        QVERIFY(!Dauerlauf);
        QCOMPARE(w.PB_Wendelhag.Bild(), gross);
        QCOMPARE(w.PB_Loesung.Bild(), klein);
    }

    void kleinesNachGrossem()
    {
        // A smaller maze after a larger one leaves nothing of the larger one visible, and a
        // new maze leaves the small box alone.
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Kreise.click();
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_StartKreise.click();
        w.BB_Reset.click();
        const QImage klein = w.PB_Loesung.Bild().copy();
        d.antworten = {"50", "50", "4", "4"};
        w.BB_Zufall.click();
        w.BB_Zufall.setEnabled(true);
        w.BB_Zufall.click();
        const QImage& b = w.PB_Wendelhag.Bild();
        const int s = 337 / 9;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 9 * s + 1; x < b.width(); ++x)
                if (y >= 9 * s + 1 || x > 9 * s + 40) QCOMPARE(b.pixel(x, y), Hintergrund(w));
        QCOMPARE(w.PB_Loesung.Bild(), klein);
    }

    void tastatur()
    {
        // Enter presses the focused button; a button disabled while focused hands the focus
        // to the window, not to a neighbour; then Enter, the keypad's too, presses
        // "Einzelschritt" and Alt+A "&automatisch".
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Aktuell.Breite, 11);
        QCOMPARE(w.Knoepfe(), OhneKreise);
        QCOMPARE(QApplication::focusWidget(), &w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // nothing to step
        QCOMPARE(w.Knoepfe(), OhneKreise);

        w.BB_start.setFocus();
        int enter = 0;
        TTreiber t(w, [&](TTreiber& t) {
            if (t.bilder.size() < 4) {
                ++enter;
                if (enter == 2)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
                else
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                QTest::keyClick(&t.fenster, Qt::Key_A, Qt::AltModifier);
            }
        });
        QTest::keyClick(&w.BB_start, Qt::Key_Space);
        QCOMPARE(enter, 3);
        // Every Enter released a step: each pass met a new wait, after a new change.
        QVERIFY(t.bilder[0].Feld != t.bilder[1].Feld);
        QVERIFY(t.bilder[1].Feld != t.bilder[2].Feld);
        QVERIFY(t.bilder[2].Feld != t.bilder[3].Feld);
        QVERIFY(Dauerlauf);
        QCOMPARE(w.Knoepfe(), NachSuche);
    }

    void automatischNachDemEnde()
    {
        // Alt+A completes its press a moment later; when the search has ended in that moment,
        // "&automatisch" is off and the press does nothing: after Reset the next search
        // still waits for a step.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Vorlegen(w, AusBild({"####", "#SZ#", "####"}), false);
        TTreiber t(w, [](TTreiber& t) {
            if (t.bilder.size() == 1) QTest::keyClick(&t.fenster, Qt::Key_A, Qt::AltModifier);
            t.fenster.BB_Step.click();
        });
        w.BB_start.click();
        QCOMPARE(t.bilder.size(), std::size_t(2));
        QCOMPARE(w.Knoepfe(), NachSuche);
        QVERIFY(!Dauerlauf);
        w.BB_Reset.click();
        QTest::qWait(300); // well past the press's completion
        QVERIFY(!Dauerlauf);
        QCOMPARE(w.Knoepfe(), NachStart);
    }

    void schliessenWaehrendDerSuche_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<bool>("kreise");
        QTest::newRow("stepped, depth-first") << false << false;
        QTest::newRow("automatic, depth-first") << true << false;
        QTest::newRow("stepped, shortest") << false << true;
        QTest::newRow("automatic, shortest") << true << true;
    }
    void schliessenWaehrendDerSuche()
    {
        // Closing ends the search at once: no further repaint or wait, and the window goes.
        QFETCH(bool, automatisch);
        QFETCH(bool, kreise);
        TF_Wendelhag w;
        w.show();
        TDialoge d;
        d.Anschliessen(w);
        d.antworten = {"50", "50"};
        (kreise ? w.BB_Kreise : w.BB_Zufall).click();
        std::size_t beimSchliessen = 0;
        TTreiber t(w, [&](TTreiber& t) {
            if (t.bilder.size() == 5) {
                if (automatisch) t.fenster.BB_Dauerlauf.click();
                // Closes a few passes later, from a message of its own, as a user would.
                QTimer::singleShot(0, &t.fenster, [&] {
                    beimSchliessen = t.bilder.size();
                    t.fenster.BB_Ende.click();
                });
            } else if (!automatisch && t.bilder.size() < 5) {
                t.fenster.BB_Step.click();
            }
        });
        QElapsedTimer uhr;
        uhr.start();
        (kreise ? w.BB_StartKreise : w.BB_start).click();
        QVERIFY(uhr.elapsed() < 5000);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.SucheLaeuft());
        QVERIFY(beimSchliessen >= 5);
        QCOMPARE(t.bilder.size(), beimSchliessen);
        QVERIFY(Anzahl(Aktuell, Weg) > 0); // abandoned mid-way, nothing unwound visibly
        QVERIFY(!Abbruch);
    }
};

QTEST_MAIN(TestFenster)
#include "tst_fenster.moc"
