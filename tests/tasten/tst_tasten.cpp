#include "Globale.h"
#include "Treiber.h"

#include <QApplication>
#include <QTest>

#include <map>

// The keys of a lesson in every state of the window, with a slider holding the focus as a drag
// leaves it: each key does what its command does, or says on the line why its command is off
// and does nothing else. Tab follows the layout in every state.

namespace {

/// The states a class meets, in the columns of the table below.
const TZustand Zustaende[] = {TZustand::NachStart,           TZustand::OhneKreise,
                              TZustand::MitKreisen,          TZustand::SucheLaeuft,
                              TZustand::NachSuche,           TZustand::NachReset,
                              TZustand::RueckblickNachSuche, TZustand::RueckblickNachReset};

// What a key does: "frage" a generate command asks for the width; "öffnen" the file dialog
// opens; "Bearbeiten" editing is on; "<button>" that button is
// pressed; "zurück" the pictures show an earlier frame; "marke" the history stands at a mark
// of a better way; anything else is the sentence the line begins with.
const QString Neu = "frage";
const QString Zurueck = "zurück";
const QString Marke = "marke";
const QString Oeffnen = "öffnen";
const char* const Leer = "Verlauf: Es gibt noch keine Suche zum Ansehen.";
const char* const Danach = "Verlauf: Danach fand die Suche keinen besseren Weg.";
const char* const Davor = "Verlauf: Davor fand die Suche keinen besseren Weg.";

QString SucheAus(const QString& name, int spalte)
{
    switch (spalte) {
    case 0:
        return name + " ist erst nach einem neuen Wendelhag möglich.";
    case 3:
        return name + ": Es läuft schon eine Suche, Reset beendet sie.";
    default:
        return name + ": Erst Reset, dann lässt sich derselbe Wendelhag noch einmal durchsuchen.";
    }
}

QString SchrittAus(const QString& name, int spalte)
{
    return spalte == 4 ? name + ": Die Suche ist zu Ende, Bild↑ blickt zurück."
                       : name + ": Es läuft keine Suche, Start beginnt eine.";
}

} // namespace

class TestTasten : public QObject
{
    Q_OBJECT

  private slots:
    void init() { FGlobale.emplace(StartTempo, Aktuell, Kopie); }
    void cleanup() { FGlobale.reset(); }

    void jedeTaste_data()
    {
        QTest::addColumn<QKeyCombination>("taste");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("soll");
        auto zeile = [](const char* name, QKeyCombination k, const std::array<QString, 8>& soll) {
            for (int i = 0; i < 8; ++i)
                QTest::newRow(qPrintable(
                    QString("%1, %2").arg(name, QString::fromUtf8(Zustandsname(Zustaende[i])))))
                    << k << i << soll[std::size_t(i)];
        };
        const QString zAus = "Zufalls-Wendelhag: Erst beendet Reset die laufende Suche.";
        const QString kAus = "„... mit Kreisen“: Erst beendet Reset die laufende Suche.";
        zeile("Alt+Z", Qt::ALT | Qt::Key_Z, {Neu, Neu, Neu, zAus, Neu, Neu, Neu, Neu});
        zeile("Alt+K", Qt::ALT | Qt::Key_K, {Neu, Neu, Neu, kAus, Neu, Neu, Neu, Neu});
        for (const auto& [name, k, knopf] :
             {std::tuple{"Alt+S", Qt::Key_S, "Start (Tiefensuche)"},
              std::tuple{"Alt+W", Qt::Key_W, "Start (kürzester Weg)"},
              std::tuple{"Alt+B", Qt::Key_B, "Breitensuche"}}) {
            const QString n = QString::fromUtf8(knopf);
            zeile(name, Qt::ALT | k,
                  {SucheAus(n, 0), n, n, SucheAus(n, 3), SucheAus(n, 4), n, SucheAus(n, 6), n});
        }
        const QString e = "Einzelschritt", a = "automatisch";
        for (const auto& [name, k] : {std::pair{"Enter", QKeyCombination(Qt::Key_Return)},
                                      std::pair{"Bild↓", QKeyCombination(Qt::Key_PageDown)},
                                      std::pair{"→", QKeyCombination(Qt::Key_Right)}})
            zeile(name, k,
                  {SchrittAus(e, 0), SchrittAus(e, 1), SchrittAus(e, 2), e, SchrittAus(e, 4),
                   SchrittAus(e, 5), e, e});
        for (const auto& [name, k] :
             {std::pair{"Alt+A", Qt::ALT | Qt::Key_A}, std::pair{"B", QKeyCombination(Qt::Key_B)},
              std::pair{".", QKeyCombination(Qt::Key_Period)}})
            zeile(name, k,
                  {SchrittAus(a, 0), SchrittAus(a, 1), SchrittAus(a, 2), a, SchrittAus(a, 4),
                   SchrittAus(a, 5), a, a});
        const QString rAus = "Reset: Es läuft keine Suche.";
        zeile("Alt+R", Qt::ALT | Qt::Key_R,
              {rAus, rAus, rAus, "Reset", "Reset", rAus, "Reset", rAus});
        for (const auto& [name, k] : {std::pair{"Bild↑", QKeyCombination(Qt::Key_PageUp)},
                                      std::pair{"←", QKeyCombination(Qt::Key_Left)}})
            zeile(name, k, {Leer, Leer, Leer, Zurueck, Zurueck, Zurueck, Zurueck, Zurueck});
        // The searches run here find their first better way after the first frames and their
        // last one before the end.
        const QString oAus = "Wendelhag öffnen: Erst beendet Reset die laufende Suche.";
        zeile("Strg+O", Qt::CTRL | Qt::Key_O,
              {Oeffnen, Oeffnen, Oeffnen, oAus, Oeffnen, Oeffnen, Oeffnen, Oeffnen});
        const QString b = "Bearbeiten";
        const QString bNachSuche = b + ": Erst Reset, dann lässt sich der Wendelhag ändern.";
        zeile("Strg+E", Qt::CTRL | Qt::Key_E,
              {b + " ist erst nach einem neuen Wendelhag möglich.", b, b,
               b + ": Es läuft eine Suche, Reset beendet sie.", bNachSuche, b, bNachSuche, b});
        // Nothing was edited in any of these states: undo and redo have nothing to act on.
        for (const auto& [name, k, befehl, nichts] :
             {std::tuple{"Strg+Z", Qt::Key_Z, "Rückgängig",
                         "Rückgängig: Es gibt keine Änderung zum Zurücknehmen."},
              std::tuple{"Strg+Y", Qt::Key_Y, "Wiederholen",
                         "Wiederholen: Es gibt keine zurückgenommene Änderung."}}) {
            const QString u = QString::fromUtf8(befehl), leer = QString::fromUtf8(nichts);
            const QString uNachSuche = u + ": Erst Reset, dann lässt sich der Wendelhag ändern.";
            zeile(name, Qt::CTRL | k,
                  {u + " ist erst nach einem neuen Wendelhag möglich.", leer, leer,
                   u + ": Es läuft eine Suche, Reset beendet sie.", uNachSuche, leer, uNachSuche,
                   leer});
        }
        zeile("Umschalt+Bild↓", Qt::SHIFT | Qt::Key_PageDown,
              {Leer, Leer, Leer, Danach, Danach, Danach, Marke, Marke});
        zeile("Umschalt+Bild↑", Qt::SHIFT | Qt::Key_PageUp,
              {Leer, Leer, Leer, Davor, Marke, Marke, Davor, Davor});
    }
    void jedeTaste()
    {
        QFETCH(QKeyCombination, taste);
        QFETCH(int, spalte);
        QFETCH(QString, soll);
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        d.antworten = {"<Cancel>"};
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        std::map<QPushButton*, QString> namen{{&w.BB_start, "Start (Tiefensuche)"},
                                              {&w.BB_StartKreise, "Start (kürzester Weg)"},
                                              {&w.BB_Breitensuche, "Breitensuche"},
                                              {&w.BB_Step, "Einzelschritt"},
                                              {&w.BB_Dauerlauf, "automatisch"},
                                              {&w.BB_Reset, "Reset"},
                                              {&w.BB_Zufall, "Zufall"},
                                              {&w.BB_Kreise, "Kreise"}};
        int dateiwahl = 0;
        w.Ausgabe.OeffnenwahlSetzen([&](const QString&) { return ++dateiwahl, QString(); });
        QStringList gedrueckt;
        for (auto& [knopf, name] : namen)
            connect(knopf, &QPushButton::clicked, this, [&gedrueckt, n = name] { gedrueckt << n; });

        const TZustand zustand = Zustaende[spalte];
        auto pruefen = [&] {
            QCOMPARE(w.Zustand(), zustand);
            // A drag leaves the history's slider holding the focus; without a history, the
            // pace's slider, clicked.
            QSlider& regler = w.PN_Verlauf.TB_Verlauf.isEnabled()
                                  ? static_cast<QSlider&>(w.PN_Verlauf.TB_Verlauf)
                                  : w.PN_Tempo.TB_Tempo;
            regler.setFocus(Qt::MouseFocusReason);
            const std::int64_t bild = w.Suchlauf.GezeigtesBild();
            gedrueckt.clear();
            QTest::keyClick(&regler, taste.key(), taste.keyboardModifiers());
            // A caption's key clicks a moment after it is pressed.
            QTest::qWait(250);
            const QString zeile = w.LB_Stand.text().section(u'\n', 0, 0);
            if (soll == Neu) {
                QCOMPARE(d.fragen.size(), 1);
            } else if (soll == Oeffnen) {
                QCOMPARE(dateiwahl, 1);
            } else if (soll == "Bearbeiten") {
                QVERIFY(w.Bearbeitung.An());
            } else if (soll == Zurueck) {
                QVERIFY(w.Suchlauf.GezeigtesBild() < bild);
            } else if (soll == Marke) {
                const std::vector<int>& m = w.PN_Verlauf.TB_Verlauf.Marken();
                QVERIFY(std::find(m.begin(), m.end(), w.PN_Verlauf.TB_Verlauf.value()) != m.end());
                QVERIFY(w.Suchlauf.GezeigtesBild() != bild);
            } else if (std::any_of(namen.begin(), namen.end(),
                                   [&](const auto& n) { return n.second == soll; })) {
                // A search that a key starts runs inside its click, which reports last.
                QVERIFY2(gedrueckt.contains(soll), qPrintable(gedrueckt.join(", ")));
            } else {
                // Off: the line says why, and nothing else happens.
                QCOMPARE(zeile, soll);
                QCOMPARE(gedrueckt, QStringList());
                QCOMPARE(d.fragen.size(), 0);
                QCOMPARE(dateiwahl, 0);
                QVERIFY(!w.Bearbeitung.An());
                QCOMPARE(w.Zustand(), zustand);
                QCOMPARE(w.Suchlauf.GezeigtesBild(), bild);
            }
        };

        // Every search a key starts is ended at its first wait.
        auto beenden = [](TTreiber& t) { t.fenster.BB_Reset.click(); };
        const TWendelhag m = Gebaut(8, 8, true, 3);
        if (zustand == TZustand::OhneKreise || zustand == TZustand::MitKreisen)
            Vorlegen(w, m, zustand == TZustand::MitKreisen);
        if (zustand == TZustand::SucheLaeuft) {
            Vorlegen(w, m, true);
            bool geprueft = false;
            TTreiber t(w, [&](TTreiber& t) {
                // A few steps in, so that there is a frame to go back to.
                if (t.bilder.size() < 4) return t.fenster.BB_Step.click();
                if (!geprueft) {
                    geprueft = true;
                    pruefen();
                }
                if (t.fenster.SucheLaeuft()) t.fenster.BB_Reset.click();
            });
            w.BB_StartKreise.click();
            QVERIFY(geprueft);
            return;
        }
        if (zustand != TZustand::NachStart && zustand != TZustand::OhneKreise &&
            zustand != TZustand::MitKreisen) {
            Vorlegen(w, m, true);
            TempoSetzen(Sofort);
            {
                TTreiber t(w, [](TTreiber& t) {
                    if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
                });
                w.BB_StartKreise.click();
            }
            TempoSetzen(StartTempo);
            QCOMPARE(w.Zustand(), TZustand::NachSuche);
            if (zustand == TZustand::NachReset || zustand == TZustand::RueckblickNachReset)
                w.BB_Reset.click();
            if (zustand == TZustand::RueckblickNachSuche ||
                zustand == TZustand::RueckblickNachReset)
                w.Suchlauf.BildWaehlen(w.Suchlauf.Verlauf().Erstes() + 1);
        }
        TTreiber t(w, beenden);
        pruefen();
    }

    void tabNachDemLayout_data()
    {
        QTest::addColumn<int>("spalte");
        for (int i = 0; i < 8; ++i)
            QTest::newRow(Zustandsname(Zustaende[i]).data()) << i;
    }
    void tabNachDemLayout()
    {
        // Tab goes through the controls that are on as the window reads: the rows of buttons
        // top to bottom, each left to right, then the pace's and the history's sliders; and
        // round again.
        QFETCH(int, spalte);
        TF_Wendelhag w;
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QList<QWidget*> folge{&w.BB_Zufall,
                                    &w.BB_Kreise,
                                    &w.BB_start,
                                    &w.BB_StartKreise,
                                    &w.BB_Step,
                                    &w.BB_Dauerlauf,
                                    &w.BB_Reset,
                                    &w.BB_Ende,
                                    &w.BB_Breitensuche,
                                    &w.PN_Tempo.TB_Tempo,
                                    &w.PN_Verlauf.TB_Verlauf};
        QStringList gesehen;
        auto pruefen = [&] {
            QList<QWidget*> soll;
            for (QWidget* s : folge)
                if (s->isEnabled()) soll << s;
            soll.front()->setFocus(Qt::TabFocusReason);
            QList<QWidget*> ist{QApplication::focusWidget()};
            for (qsizetype i = 0; i < soll.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                ist << QApplication::focusWidget();
            }
            QCOMPARE(ist, soll + QList<QWidget*>{soll.front()});
        };
        const TZustand zustand = Zustaende[spalte];
        const TWendelhag m = Gebaut(6, 6, true, 3);
        if (zustand != TZustand::NachStart) Vorlegen(w, m, zustand != TZustand::OhneKreise);
        if (zustand == TZustand::SucheLaeuft) {
            bool geprueft = false;
            TTreiber t(w, [&](TTreiber& t) {
                if (!geprueft) {
                    geprueft = true;
                    pruefen();
                }
                t.fenster.BB_Reset.click();
            });
            w.BB_start.click();
            QVERIFY(geprueft);
            return;
        }
        if (zustand >= TZustand::NachSuche) {
            TempoSetzen(Sofort);
            {
                TTreiber t(w, [](TTreiber& t) {
                    if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
                });
                w.BB_start.click();
            }
            TempoSetzen(StartTempo);
            if (zustand == TZustand::NachReset || zustand == TZustand::RueckblickNachReset)
                w.BB_Reset.click();
            if (zustand == TZustand::RueckblickNachSuche ||
                zustand == TZustand::RueckblickNachReset)
                w.Suchlauf.BildWaehlen(w.Suchlauf.Verlauf().Erstes() + 1);
        }
        QCOMPARE(w.Zustand(), zustand);
        pruefen();
    }

    void fernbedienungNeben_data()
    {
        QTest::addColumn<QKeyCombination>("taste");
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("F5") << QKeyCombination(Qt::Key_F5);
        QTest::newRow("Umschalt+F5") << (Qt::SHIFT | Qt::Key_F5);
    }
    void fernbedienungNeben()
    {
        // The remote's keys of full screen pass every control to the window's full screen:
        // F5 switches it on, Esc and Shift+F5 off, whatever has the focus.
        QFETCH(QKeyCombination, taste);
        const bool an = taste.key() == Qt::Key_F5 && taste.keyboardModifiers() == Qt::NoModifier;
        TF_Wendelhag w;
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Vorlegen(w, Gebaut(6, 6, true, 3), true);
        for (QWidget* s : std::initializer_list<QWidget*>{&w.BB_Zufall, &w.BB_start, &w.BB_Ende,
                                                          &w.PN_Tempo.TB_Tempo, &w}) {
            w.Vollbild.Einschalten(!an);
            QTRY_COMPARE(w.Vollbild.An(), !an);
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            s->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(s, taste.key(), taste.keyboardModifiers());
            QTRY_COMPARE(w.Vollbild.An(), an);
        }
    }

    void bStartetUndHaeltAn_data()
    {
        QTest::addColumn<int>("taste");
        QTest::newRow("B") << int(Qt::Key_B);
        QTest::newRow(".") << int(Qt::Key_Period);
    }
    void bStartetUndHaeltAn()
    {
        // The remote's "blank screen" key lets a waiting search run and pauses it again, with
        // the focus on a button that is no part of it.
        QFETCH(int, taste);
        TF_Wendelhag w;
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Vorlegen(w, Gebaut(8, 8, true, 3), true);
        QStringList gesehen;
        TTreiber t(w, [&](TTreiber& t) {
            if (gesehen.size() == 0) {
                w.BB_Ende.setFocus(Qt::MouseFocusReason);
                QTest::keyClick(&w.BB_Ende, Qt::Key(taste));
                gesehen << (Dauerlauf ? "läuft" : "wartet");
            } else if (gesehen.size() == 1 && t.bilder.size() > 5) {
                QTest::keyClick(&w.BB_Ende, Qt::Key(taste));
                gesehen << (Dauerlauf ? "läuft" : "wartet");
                gesehen << w.LB_Stand.text().section(u',', -1).trimmed();
                t.fenster.BB_Reset.click();
            }
        });
        w.BB_StartKreise.click();
        QCOMPARE(gesehen, (QStringList{"läuft", "wartet", "angehalten"}));
        QVERIFY(w.isVisible());
    }

    void tempoMitAltT()
    {
        // Chosen by Alt+T the pace's slider takes the arrows for itself; clicked, it leaves
        // them to the remote, which steps the search.
        TF_Wendelhag w;
        Zeigen(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSlider& tempo = w.PN_Tempo.TB_Tempo;
        const int vorher = tempo.value();
        QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), &tempo);
        QTest::keyClick(&tempo, Qt::Key_Right);
        QCOMPARE(tempo.value(), vorher + 1);
        QTest::keyClick(&tempo, Qt::Key_PageDown);
        QCOMPARE(tempo.value(), vorher + 1 - 3);
        tempo.clearFocus();
        tempo.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&tempo, Qt::Key_Right);
        QCOMPARE(tempo.value(), vorher + 1 - 3);
        QCOMPARE(w.LB_Stand.text(),
                 QString("Einzelschritt: Es läuft keine Suche, Start beginnt eine."));
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestTasten)
#include "tst_tasten.moc"
