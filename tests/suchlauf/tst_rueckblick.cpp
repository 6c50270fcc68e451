#include "Bilder.h"
#include "Erzeugen.h"
#include "Globale.h"
#include "Kreise.h"
#include "Mitschrift.h"
#include "Pacing.h"
#include "Treiber.h"
#include "Zufall.h"

#include <QApplication>
#include <QTest>

#include <random>

// Looking back through a search in the window: every frame shows again exactly what was live
// then, in both pictures and the status line, by whatever moves it is reached; the live search
// goes on as if nobody had looked back; the buttons follow the state table throughout.

namespace {

/// What the window showed at one frame.
struct TBildstand
{
    QImage Gross, Klein;
    QString Zeile;
    TFeld Zellen{}; ///< what copying, saving and printing the large picture take
};

TBildstand Aufnahme(TF_Wendelhag& w)
{
    return {w.PB_Wendelhag.Bild().copy(), w.PB_Loesung.Bild().copy(), w.Suchlauf.StandText(),
            MotivVon(w.PB_Wendelhag)->Labyrinth.Feld};
}

/// The searches by their buttons' order: depth-first, shortest way, breadth-first.
enum TSuche { Tief, Kuerzest, Breit };

QPushButton& Knopf(TF_Wendelhag& w, int suche)
{
    return suche == Tief ? w.BB_start : suche == Kuerzest ? w.BB_StartKreise : w.BB_Breitensuche;
}

/// Frame 0, the maze before the first step, is never waited at: it is what the window shows
/// for a maze just put before it, with the line of a search that has not stepped yet.
TBildstand Anfang(TF_Wendelhag& w, int suche)
{
    const char* zeile[] = {"0 Schritte, Weg 0 Zellen",
                           "0 Schritte, Weg 0 Zellen, noch kein bester Weg, 0 Wege abgeschnitten",
                           "0 Schritte, Abstand 0, 1 Zelle in der Schlange"};
    return {w.PB_Wendelhag.Bild().copy(), w.PB_Loesung.Bild().copy(), zeile[suche], Aktuell.Feld};
}

/// A live line as the look back shows it: what it said, without a pause, and that it is a look
/// back.
QString Damals(QString zeile)
{
    zeile.remove(QStringLiteral(", angehalten"));
    return zeile + QStringLiteral(", Rückblick");
}

bool ImZustand(const TF_Wendelhag& w, TZustand z)
{
    return w.Zustand() == z && w.Freigaben() == Freigabe(z);
}

/// How the window stands at the end of a search, to compare with a search nobody looked back in.
struct TErgebnis
{
    TWendelhag aktuell, kopie;
    QString zeile;
    QImage gross, klein;
    std::int64_t letztes;
    bool operator==(const TErgebnis& e) const
    {
        return aktuell.Feld == e.aktuell.Feld && kopie.Feld == e.kopie.Feld && zeile == e.zeile &&
               gross == e.gross && klein == e.klein && letztes == e.letztes;
    }
};

TErgebnis Ergebnis(TF_Wendelhag& w)
{
    return {Aktuell,
            Kopie,
            w.LB_Stand.text(),
            w.PB_Wendelhag.Bild().copy(),
            w.PB_Loesung.Bild().copy(),
            w.Suchlauf.Verlauf().Letztes()};
}

} // namespace

class TestRueckblick : public QObject
{
    Q_OBJECT

  private slots:
    void init() { FGlobale.emplace(SoSchnellWieMoeglich); }
    void cleanup() { FGlobale.reset(); }

    void zurueckUndVorWaehrendDerSuche_data()
    {
        QTest::addColumn<int>("suche");
        QTest::addColumn<bool>("pause"); // paused automatic run, or single steps throughout
        QTest::newRow("depth-first, stepped") << int(Tief) << false;
        QTest::newRow("depth-first, paused") << int(Tief) << true;
        QTest::newRow("shortest, stepped") << int(Kuerzest) << false;
        QTest::newRow("shortest, paused") << int(Kuerzest) << true;
        QTest::newRow("breadth-first, stepped") << int(Breit) << false;
        QTest::newRow("breadth-first, paused") << int(Breit) << true;
    }
    void zurueckUndVorWaehrendDerSuche()
    {
        // Halfway through a search the class looks back: Backspace, Left and Page Up one frame
        // back, the slider's jumps, Einzelschritt, Right and Page Down one on. Every frame shows
        // what was live then, the line followed by ", Rückblick", while the buttons stay those
        // of a running search; back at the live frame the search goes on and ends exactly as
        // one that nobody looked back in.
        QFETCH(int, suche);
        QFETCH(bool, pause);
        const bool kreise = suche != Tief;
        const TWendelhag m = Labyrinth(6, 5, kreise, 17);

        auto laufen = [&](bool zuruecksehen) {
            TF_Wendelhag w;
            w.show();
            if (!QTest::qWaitForWindowActive(&w)) return TErgebnis{};
            Vorlegen(w, m, kreise);
            std::vector<TBildstand> live{Anfang(w, suche)};
            QStringList fehler;
            bool gesehen = false;
            TTreiber t(w, [&](TTreiber& t) {
                TF_Wendelhag& f = t.fenster;
                if (f.Suchlauf.ImRueckblick()) return fehler << "a pass while looking back", void();
                live.resize(std::size_t(f.Suchlauf.Verlauf().Letztes()) + 1);
                live.back() = Aufnahme(f);
                const std::size_t n = live.size() - 1;
                if (pause && n == 2) return f.BB_Dauerlauf.click();
                if (pause && n == 12) return f.BB_Step.click(); // the pause
                if (pause && n > 2 && n < 12) return;           // runs on by itself
                if (zuruecksehen && n == 30 && !gesehen) {
                    gesehen = true;
                    Zuruecksehen(f, live, fehler);
                }
                f.BB_Step.click();
            });
            Knopf(w, suche).click();
            for (const QString& f : fehler)
                qWarning("%s", qPrintable(f));
            if (!fehler.isEmpty() || (zuruecksehen && !gesehen)) return TErgebnis{};
            return Ergebnis(w);
        };
        const TErgebnis ohne = laufen(false);
        const TErgebnis mit = laufen(true);
        QVERIFY(mit.letztes > 30);
        QVERIFY(mit == ohne);
    }

    void nachDerSuche_data()
    {
        QTest::addColumn<int>("suche");
        QTest::newRow("depth-first") << int(Tief);
        QTest::newRow("shortest") << int(Kuerzest);
        QTest::newRow("breadth-first") << int(Breit);
    }
    void nachDerSuche()
    {
        // After the search every frame can be looked at, in any order; while an earlier frame
        // is shown Einzelschritt and &automatisch act on the history, at the last frame the
        // buttons are those after a search again, and Reset first returns to the last frame.
        // Copy, save and print take the frame shown. The marks stand where better ways came.
        QFETCH(int, suche);
        const bool kreise = suche != Tief;
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Vorlegen(w, Labyrinth(5, 4, kreise, 23), kreise);
        QVERIFY(ImZustand(w, kreise ? TZustand::MitKreisen : TZustand::OhneKreise));
        QVERIFY(!w.PN_Verlauf.TB_Verlauf.isEnabled());
        std::vector<TBildstand> live{Anfang(w, suche)};
        std::vector<std::int64_t> besser;
        TTreiber t(w, [&](TTreiber& t) {
            TF_Wendelhag& f = t.fenster;
            live.resize(std::size_t(f.Suchlauf.Verlauf().Letztes()) + 1);
            live.back() = Aufnahme(f);
            if (f.Suchlauf.StandText().contains("neuer bester Weg"))
                besser.push_back(live.size() - 1);
            f.BB_Step.click();
        });
        Knopf(w, suche).click();
        QVERIFY(ImZustand(w, TZustand::NachSuche));
        const std::int64_t letztes = w.Suchlauf.Verlauf().Letztes();
        QCOMPARE(std::size_t(letztes), live.size()); // and the finished picture after them
        live.push_back(Aufnahme(w));
        QCOMPARE(w.PN_Verlauf.TB_Verlauf.maximum(), int(letztes));
        QCOMPARE(w.PN_Verlauf.LB_Schritt.text(),
                 QString("Schritt %1 von %1").arg(QLocale(QLocale::German).toString(letztes - 1)));
        std::vector<int> marken(besser.begin(), besser.end());
        QCOMPARE(w.PN_Verlauf.TB_Verlauf.Marken(), marken);
        // The breadth-first search marks the one way it finds, when its way back is complete.
        if (suche == Breit) QCOMPARE(marken.size(), std::size_t(1));
        QCOMPARE(marken.empty(), suche == Tief);

        std::mt19937 zufall(5);
        for (int i = 0; i < 40; ++i) {
            const int bild = int(zufall() % std::uint32_t(letztes));
            QVERIFY(Schieben(w.PN_Verlauf.TB_Verlauf, bild));
            QCOMPARE(w.Suchlauf.GezeigtesBild(), bild);
            QVERIFY(ImZustand(w, TZustand::RueckblickNachSuche));
            QCOMPARE(w.PB_Wendelhag.Bild(), live[std::size_t(bild)].Gross);
            QCOMPARE(w.PB_Loesung.Bild(), live[std::size_t(bild)].Klein);
            QCOMPARE(w.LB_Stand.text(), Damals(live[std::size_t(bild)].Zeile));
            QVERIFY(MotivVon(w.PB_Wendelhag)->Labyrinth.Feld == live[std::size_t(bild)].Zellen);
        }
        // Einzelschritt up to the last frame, which is the finished picture.
        QVERIFY(Schieben(w.PN_Verlauf.TB_Verlauf, int(letztes) - 3));
        for (int i = 0; i < 3; ++i)
            w.BB_Step.click();
        QVERIFY(ImZustand(w, TZustand::NachSuche));
        QCOMPARE(w.PB_Wendelhag.Bild(), live.back().Gross);
        QCOMPARE(w.LB_Stand.text(), live.back().Zeile);

        // &automatisch plays the rest forward; Reset returns to the last frame first.
        QVERIFY(Schieben(w.PN_Verlauf.TB_Verlauf, 1));
        w.BB_Dauerlauf.click();
        QTRY_VERIFY(ImZustand(w, TZustand::NachSuche));
        QCOMPARE(w.PB_Wendelhag.Bild(), live.back().Gross);
        QVERIFY(Schieben(w.PN_Verlauf.TB_Verlauf, 4));
        w.BB_Reset.click();
        QVERIFY(ImZustand(w, TZustand::NachReset));
        QCOMPARE(w.Suchlauf.GezeigtesBild(), letztes);
        QCOMPARE(w.PB_Wendelhag.Bild(), live.back().Gross);
        QCOMPARE(w.LB_Stand.text(), live.back().Zeile);

        // After Reset the history is kept; looking back leaves the commands for a new search on.
        QTest::keyClick(&w, Qt::Key_Backspace);
        QVERIFY(ImZustand(w, TZustand::RueckblickNachReset));
        QCOMPARE(w.PB_Wendelhag.Bild(), live[std::size_t(letztes) - 1].Gross);
        // A new maze discards it.
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.click();
        QVERIFY(ImZustand(w, TZustand::OhneKreise));
        QVERIFY(!w.Suchlauf.Verlauf().Da());
        QVERIFY(w.PN_Verlauf.LB_Schritt.text().isEmpty());
    }

    void abspielenBisInDieSuche()
    {
        // &automatisch on an earlier frame of a paused search plays the history forward; from
        // the live frame on the search runs on by itself to its end.
        TF_Wendelhag w;
        Vorlegen(w, Labyrinth(6, 6, false, 31), false);
        int gespielt = 0;
        TTreiber t(w, [&](TTreiber& t) {
            TF_Wendelhag& f = t.fenster;
            if (f.Suchlauf.SpieltAb()) return void(++gespielt);
            if (Dauerlauf || gespielt) return;
            if (f.Suchlauf.Verlauf().Letztes() < 20) return f.BB_Step.click();
            f.Suchlauf.BildWaehlen(5);
            f.BB_Dauerlauf.click();
        });
        w.BB_start.click();
        QVERIFY(gespielt > 0);
        QVERIFY(ImZustand(w, TZustand::NachSuche));
        QVERIFY(w.LB_Stand.text().startsWith("Fertig: Weg gefunden"));
    }

    void zurueckHaeltDenAutomatischenLaufAn()
    {
        // A step back during an automatic run pauses it first: the line says so once the
        // live frame is shown again, and each Einzelschritt then releases one step.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Vorlegen(w, Labyrinth(6, 6, false, 37), false);
        std::int64_t bei = -1;
        TTreiber t(w, [&](TTreiber& t) {
            TF_Wendelhag& f = t.fenster;
            if (f.Suchlauf.Verlauf().Letztes() == 1) return f.BB_Dauerlauf.click();
            if (f.Suchlauf.Verlauf().Letztes() >= 15 && bei < 0) {
                bei = f.Suchlauf.Verlauf().Letztes();
                QTest::keyClick(&f, Qt::Key_Backspace);
                return;
            }
            if (bei >= 0 && f.Suchlauf.ImRueckblick())
                return f.BB_Step.click(); // back to the live frame
            if (bei >= 0 && !Dauerlauf && f.Suchlauf.Verlauf().Letztes() == bei) {
                if (!f.LB_Stand.text().endsWith(", angehalten")) bei = -2;
                f.BB_Dauerlauf.click();
            }
        });
        w.BB_start.click();
        QVERIFY(bei >= 15);
        QVERIFY(ImZustand(w, TZustand::NachSuche));
    }

    void sofortWieSchrittFuerSchritt_data()
    {
        QTest::addColumn<int>("suche");
        QTest::newRow("depth-first") << int(Tief);
        QTest::newRow("shortest") << int(Kuerzest);
        QTest::newRow("breadth-first") << int(Breit);
    }
    void sofortWieSchrittFuerSchritt()
    {
        // A search run at "sofort", which shows only a frame now and then, keeps every step:
        // its history, frame by frame, is what the same search showed stepped by hand.
        QFETCH(int, suche);
        const bool kreise = suche != Tief;
        const TWendelhag m = Labyrinth(5, 4, kreise, 41);
        std::vector<TBildstand> live;
        {
            TF_Wendelhag w;
            Vorlegen(w, m, kreise);
            live.push_back(Anfang(w, suche));
            TTreiber t(w, [&](TTreiber& t) {
                live.push_back(Aufnahme(t.fenster));
                t.fenster.BB_Step.click();
            });
            Knopf(w, suche).click();
            live.push_back(Aufnahme(w));
        }
        TF_Wendelhag w;
        Vorlegen(w, m, kreise);
        TempoSetzen(Sofort);
        TTreiber t(w, [](TTreiber& t) {
            if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
        });
        Knopf(w, suche).click();
        QCOMPARE(std::size_t(w.Suchlauf.Verlauf().Letztes()) + 1, live.size());
        for (std::size_t i = 0; i < live.size(); ++i) {
            w.Suchlauf.BildWaehlen(std::int64_t(i));
            QCOMPARE(w.PB_Wendelhag.Bild(), live[i].Gross);
            QCOMPARE(w.PB_Loesung.Bild(), live[i].Klein);
            QCOMPARE(w.LB_Stand.text(),
                     i + 1 < live.size() ? Damals(live[i].Zeile) : live[i].Zeile);
        }
    }

    void sofortWieMitschrift_data()
    {
        QTest::addColumn<int>("suche");
        QTest::newRow("depth-first") << int(Tief);
        QTest::newRow("shortest") << int(Kuerzest);
    }
    void sofortWieMitschrift()
    {
        // A long search at "sofort", whose steps forward and back mostly go by without the
        // window, records the history and the figures of the recording that is told every
        // step, frame by frame; the floor given up is marked as a walk through that history
        // marks it; and the wait still looks at the clock after every SofortUhrAlle steps.
        QFETCH(int, suche);
        const TSuchart& art = suche == Tief ? Tiefensuche : Kuerzestesuche;
        const TWendelhag m = Labyrinth(12, 12, true, 3);
        TVerlauf erwartet;
        const std::optional<TSuchergebnis> e = Mitschreiben(art, m, erwartet);
        QVERIFY(e);
        QVERIFY2(e->Schritte > 20 * SofortUhrAlle, qPrintable(QString::number(e->Schritte)));
        // Every look at the clock finds a frame due: the window catches up each time.
        TaktuhrSetzen([] {
            static TZeit jetzt = 0;
            return jetzt += Bild;
        });
        TF_Wendelhag w;
        Vorlegen(w, m, true);
        w.Suchlauf.BesuchteZeigen(true);
        TempoSetzen(Sofort);
        TTreiber t(w, [](TTreiber& t) {
            if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
        });
        Knopf(w, suche).click();
        TaktuhrSetzen(nullptr);
        const TGelaufen* g = w.Suchlauf.Laeufe().Von(art);
        QVERIFY(g);
        QVERIFY(g->Ergebnis == *e);
        const std::int64_t schritte = e->Schritte;
        const double blicke = double(schritte) / SofortUhrAlle;
        QVERIFY2(double(t.bilder.size()) > blicke - 3 && double(t.bilder.size()) < blicke + 3,
                 qPrintable(QString("%1 passes, %2 steps").arg(t.bilder.size()).arg(schritte)));
        QCOMPARE(g->Verlauf->Letztes(), erwartet.Letztes());
        TRueckblick a(erwartet), b(*g->Verlauf);
        a.Gehe(0);
        b.Gehe(0);
        for (;;) {
            QVERIFY(a.Gross().Feld == b.Gross().Feld);
            QCOMPARE(a.Zahlen(), b.Zahlen());
            QCOMPARE(!a.Klein(), !b.Klein());
            if (a.Klein()) QVERIFY(a.Klein()->Feld == b.Klein()->Feld);
            if (a.Bild() == erwartet.Letztes()) break;
            a.Vor();
            b.Vor();
        }
        // The pale floor as the live run knew it, against a walk through the history kept.
        std::vector<std::int64_t> proben;
        for (int i = 0; i <= 8; ++i)
            proben.push_back(schritte * i / 8);
        std::vector<QImage> live;
        for (const std::int64_t bild : proben) {
            w.Suchlauf.BildWaehlen(bild);
            live.push_back(w.PB_Wendelhag.Bild().copy());
        }
        w.Suchlauf.LaufZeigen(art);
        for (std::size_t i = 0; i < proben.size(); ++i) {
            w.Suchlauf.BildWaehlen(proben[i]);
            QCOMPARE(w.PB_Wendelhag.Bild(), live[i]);
        }
    }

    void abgelehnteGenerierungWaehrendDesAbspielens()
    {
        // A generation stops a history played forward first: after a shape that cannot be
        // built, the window is in the state its table names for the frame it shows, and
        // "Einzelschritt" leaves no step behind for the next search.
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        Vorlegen(w, Labyrinth(6, 6, false, 31), false);
        TempoSetzen(Sofort);
        {
            TTreiber t(w, [](TTreiber& t) {
                if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
            });
            w.BB_start.click();
        }
        w.BB_Reset.click();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&w, Qt::Key_Backspace);
        QVERIFY(ImZustand(w, TZustand::RueckblickNachReset));
        w.BB_Dauerlauf.click();
        QVERIFY(w.Suchlauf.SpieltAb());

        static std::chrono::steady_clock::time_point uhr;
        w.ErzeugenInScheiben().ZeitgeberSetzen([] { return uhr += std::chrono::milliseconds(5); });
        TGrenze grenze;
        grenze.Versuche = 3 * 4096;
        grenze.Dauer = std::chrono::hours(1000);
        w.ErzeugenInScheiben().GrenzeSetzen(grenze);
        d.antworten = {"50", "4"};
        w.BB_Zufall.click();
        QCOMPARE(d.meldungen.size(), 1);
        QVERIFY(d.meldungen[0].contains("50 × 4"));
        QVERIFY(!w.Suchlauf.SpieltAb());
        const TZustand z =
            w.Suchlauf.ImRueckblick() ? TZustand::RueckblickNachReset : TZustand::NachReset;
        QVERIFY(ImZustand(w, z));
        if (w.BB_Step.isEnabled()) w.BB_Step.click();
        QVERIFY(!Weiter);
    }

  private:
    /// Looks back from the live frame by every kind of move and checks each frame against
    /// what was live then; ends back at the live frame.
    static void Zuruecksehen(TF_Wendelhag& w, const std::vector<TBildstand>& live,
                             QStringList& fehler)
    {
        const std::int64_t letztes = std::int64_t(live.size()) - 1;
        auto pruefen = [&](const QString& wie) {
            const std::int64_t bild = w.Suchlauf.GezeigtesBild();
            const TBildstand& damals = live[std::size_t(bild)];
            const bool zurueck = bild < letztes;
            if (w.PB_Wendelhag.Bild() != damals.Gross) fehler << wie + ": large picture";
            if (w.PB_Loesung.Bild() != damals.Klein) fehler << wie + ": small picture";
            const QString zeile = zurueck ? Damals(damals.Zeile) : damals.Zeile;
            if (w.LB_Stand.text() != zeile && !(damals.Zeile.endsWith(", angehalten") && !zurueck))
                fehler << wie + ": " + w.LB_Stand.text() + " / " + zeile;
            if (w.Zustand() != TZustand::SucheLaeuft ||
                w.Freigaben() != Freigabe(TZustand::SucheLaeuft))
                fehler << wie + ": buttons";
            if (w.PN_Verlauf.TB_Verlauf.value() != int(bild)) fehler << wie + ": slider";
        };
        const Qt::Key zurueckTasten[] = {Qt::Key_Backspace, Qt::Key_Left, Qt::Key_PageUp};
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(&w, zurueckTasten[i % 3]);
            if (w.Suchlauf.GezeigtesBild() != letztes - 1 - i) fehler << "one back";
            pruefen(QString("back %1").arg(i));
        }
        for (int bild : {0, 17, 3, 29, 1}) {
            QVERIFY(Schieben(w.PN_Verlauf.TB_Verlauf, bild));
            pruefen(QString("jump %1").arg(bild));
        }
        w.PN_Verlauf.TB_Verlauf.setFocus();
        QTest::keyClick(&w.PN_Verlauf.TB_Verlauf, Qt::Key_Home);
        pruefen("Home");
        QTest::keyClick(&w.PN_Verlauf.TB_Verlauf, Qt::Key_Right);
        pruefen("Right on the slider");
        w.setFocus();
        const Qt::Key vorTasten[] = {Qt::Key_PageDown, Qt::Key_Right};
        for (int i = 0; w.Suchlauf.GezeigtesBild() < letztes && i < 100; ++i) {
            if (i % 3 == 2)
                w.BB_Step.click();
            else
                QTest::keyClick(&w, vorTasten[i % 3]);
            pruefen(QString("forward %1").arg(i));
        }
        if (w.Suchlauf.ImRueckblick()) fehler << "did not reach the live frame";
    }

    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestRueckblick)
#include "tst_rueckblick.moc"
