#include "Bilder.h"
#include "Erzeugen.h"
#include "Globale.h"
#include "Kreise.h"
#include "Laufbuehne.h"
#include "Pacing.h"
#include "TSuchlauf.h"
#include "TVorhersage.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <random>

// The prediction: before every step that can go more than one way the search asks, the class
// answers by a cell, and the step that follows decides whether the answer was right. Every
// judgement is checked against the step the search really took next, as a run of its rule on
// its own shows it.

namespace {

/// The conductor's stage with the prediction switched on.
struct TBuehne : TLaufbuehne
{
    TVorhersage vorhersage{lauf, gross};

    explicit TBuehne(const TWendelhag& m) : TLaufbuehne(m)
    {
        vorhersage.AktionVorhersage.setChecked(true);
    }
};

/// Acts at every pass of the messages inside a search's waits: on a question `frage`, else
/// `sonst` (one step on by default).
class TFahrer : public QObject
{
  public:
    using TAktion = std::function<void()>;
    TFahrer(TBuehne& b, TAktion frage, TAktion sonst = {}) : FB(b)
    {
        FTakt.setInterval(0);
        connect(&FTakt, &QTimer::timeout, this, [this, frage, sonst] {
            if (!FB.lauf.SucheLaeuft() || Abbruch) return;
            if (++passe > 200000) return FB.lauf.Reset();
            if (FB.vorhersage.FrageOffen())
                frage();
            else if (sonst)
                sonst();
            else
                FB.lauf.Einzelschritt();
        });
        FTakt.start();
    }
    int passe = 0;

  private:
    TBuehne& FB;
    QTimer FTakt;
};

/// Counts the keys that reach what it watches.
class TTastenzaehler : public QObject
{
  public:
    int tasten = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        tasten += e->type() == QEvent::KeyPress;
        return QObject::eventFilter(o, e);
    }
};

void Klicken(TBuehne& b, QPoint zelle)
{
    QTest::mouseClick(&b.gross, Qt::LeftButton, {},
                      Zellquadrat(b.gross.Leinwand(), zelle).center());
}

/// Where each step of a search went, from a run of its rule alone: the cell entered or taken
/// out, the goal reached, or the cell the way went back to (none: the start given up).
std::vector<std::optional<QPoint>> Ziele(const TSuchart& art, const TWendelhag& m)
{
    std::vector<std::optional<QPoint>> ziele;
    std::vector<QPoint> weg;
    bool heim = false;
    TWendelhag a = m, k = m;
    auto zeigen = [&](TSchritt s, std::int32_t x, std::int32_t y) {
        switch (s) {
        case TSchritt::Vor:
            weg.emplace_back(x, y);
            ziele.emplace_back(QPoint(x, y));
            break;
        case TSchritt::Zurueck:
            weg.pop_back();
            ziele.push_back(weg.empty() ? std::nullopt : std::optional(weg.back()));
            break;
        case TSchritt::Heimweg:
            // The first return stands for the goal just found; the others go home.
            ziele.emplace_back(heim ? QPoint(x, y) : QPoint(m.ZielX, m.ZielY));
            heim = true;
            break;
        default:
            ziele.emplace_back(QPoint(x, y));
            break;
        }
    };
    if (&art == &Tiefensuche) {
        bool gefunden = false;
        SuchenMit(a.Feld, m.StartX, m.StartY, gefunden, zeigen);
    } else if (&art == &Kuerzestesuche) {
        std::int32_t laenge = m.Breite * m.Hoehe;
        auto ohne = [] {};
        KuerzesterWegMit(k.Feld, laenge, m.StartX, m.StartY, a.Feld, 1, zeigen, ohne);
    } else {
        BreitensucheMit(a.Feld, m.StartX, m.StartY, zeigen);
    }
    return ziele;
}

} // namespace

class TestVorhersage : public QObject
{
    Q_OBJECT

  private slots:
    void init() { FGlobale.emplace(SoSchnellWieMoeglich); }
    void cleanup() { FGlobale.reset(); }

    void jedesUrteilStimmt_data()
    {
        QTest::addColumn<int>("suche");
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<int>("saat");
        const char* namen[] = {"tief", "kürzester", "breit"};
        for (int s = 0; s < 3; ++s)
            for (const bool kreise : {false, true})
                for (const int saat : {11, 12})
                    QTest::addRow("%s %s %d", namen[s], kreise ? "Kreise" : "ohne", saat)
                        << s << kreise << saat;
    }

    void jedesUrteilStimmt()
    {
        // At every question the cell the search goes to next is among those offered, an
        // answer is judged right exactly when it names that cell, and the score counts the
        // answers. The depth-first and the breadth-first search always go to the first cell
        // offered (the first open direction, the oldest in the queue); the shortest-path
        // search too, unless its bound cuts every way forward off.
        QFETCH(int, suche);
        QFETCH(bool, kreise);
        QFETCH(int, saat);
        const TSuchart& art = *Sucharten()[std::size_t(suche)];
        const TWendelhag m = Labyrinth(kreise ? 4 : 6, 4, kreise, std::uint64_t(saat) * 104729);
        const auto ziele = Ziele(art, m);
        TBuehne b(m);
        std::mt19937 wuerfel{std::uint32_t(saat)};
        int fragen = 0, richtig = 0, ersteFalsch = 0;
        bool stimmt = true;
        QString fehler;
        TFahrer f(b, [&] {
            const std::vector<QPoint> moeglich = b.vorhersage.Moeglich();
            const std::int64_t schritt = b.lauf.Verlauf().Letztes() + 1;
            const std::optional<QPoint> ziel = ziele[std::size_t(schritt - 1)];
            if (!ziel || std::find(moeglich.begin(), moeglich.end(), *ziel) == moeglich.end()) {
                stimmt = false;
                fehler =
                    QStringLiteral("Schritt %1 geht nicht zu einer angebotenen Zelle").arg(schritt);
            }
            ersteFalsch += ziel != moeglich.front();
            const QPoint tipp = moeglich[wuerfel() % moeglich.size()];
            const int vorher = b.vorhersage.Richtig();
            b.vorhersage.Antworten(tipp);
            // The step is released; it comes with the next pass.
            QTimer::singleShot(0, [&, vorher, tipp, ziel] {
                ++fragen;
                const bool soll = tipp == ziel;
                richtig += soll;
                if (b.vorhersage.Richtig() - vorher != int(soll)) {
                    stimmt = false;
                    fehler = QStringLiteral("Urteil falsch bei Schritt %1").arg(fragen);
                }
            });
        });
        b.lauf.Starten(art);
        QVERIFY2(stimmt, qPrintable(fehler));
        QVERIFY(fragen > 5);
        QCOMPARE(b.vorhersage.Gesamt(), fragen);
        QCOMPARE(b.vorhersage.Richtig(), richtig);
        if (&art != &Kuerzestesuche) QCOMPARE(ersteFalsch, 0);
        QVERIFY(b.stand.text().endsWith(
            QStringLiteral(", Vorhersagen: %1 von %2 richtig").arg(richtig).arg(fragen)));
    }

    void eineStundeMitDerKlasse()
    {
        // A lesson on a small maze, answer by answer: a click, an arrow key, a click on a
        // wall that is asked again, Enter that skips, a wrong way back and the goal. The line
        // says what each answer earned, with the rule when it was wrong, and keeps the score
        // up to the end line; the marks show the cells offered and the last answer.
        const TWendelhag m = AusBild({
            "#######",
            "#S    #",
            "# ### #",
            "#    Z#",
            "#######",
        });
        TBuehne b(m);
        b.flaeche.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.flaeche));
        using M = std::vector<TMarke>;
        const auto moeglich = [](std::initializer_list<QPoint> zellen) {
            M m;
            for (const QPoint& z : zellen)
                m.push_back({z, TMarkenart::Moeglich});
            return m;
        };
        QStringList zeilen;
        std::vector<M> marken;
        int frage = 0;
        const auto merken = [&] {
            zeilen << b.stand.text();
            marken.push_back(b.gross.Marken());
        };
        TFahrer f(
            b,
            [&] {
                merken();
                switch (++frage) {
                case 1:
                    Klicken(b, {1, 2});
                    break;
                case 2:
                    QTest::keyClick(&b.flaeche, Qt::Key_Right);
                    break;
                case 3:
                    Klicken(b, {3, 2});
                    merken();
                    QTest::keyClick(&b.flaeche, Qt::Key_Return);
                    b.lauf.Einzelschritt();
                    break;
                case 4:
                    QTest::keyClick(&b.flaeche, Qt::Key_Left);
                    break;
                case 5:
                    QTest::keyClick(&b.flaeche, Qt::Key_Down);
                    break;
                default:
                    Klicken(b, {5, 3});
                    break;
                }
            },
            [&] {
                merken();
                b.lauf.Einzelschritt();
            });
        b.lauf.Starten(Tiefensuche);
        const QString wohin =
            "Wohin geht die Suche als Nächstes? Zelle anklicken oder Pfeiltaste.\n";
        const QString ordnung = "falsch – die Tiefensuche probiert immer zuerst rechts, dann oben, "
                                "links, unten";
        const QStringList soll{
            wohin + "Vorhersage an",
            wohin + ordnung + ", Vorhersagen: 0 von 1 richtig",
            wohin + "richtig, Vorhersagen: 1 von 2 richtig",
            "Bitte eine der markierten Zellen anklicken.\nrichtig, Vorhersagen: 1 von 2 richtig",
            wohin + "Vorhersagen: 1 von 2 richtig",
            wohin + "falsch – die Tiefensuche geht erst zurück, wenn keine Richtung mehr offen "
                    "ist, Vorhersagen: 1 von 3 richtig",
            wohin + "richtig, Vorhersagen: 2 von 4 richtig",
            "7 Schritte, Weg 7 Zellen, Ziel gefunden, richtig, Vorhersagen: 3 von 5 richtig",
            "8 Schritte, Weg 7 Zellen, zurück zum Start: noch 4 Zellen, Vorhersagen: 3 von 5 "
            "richtig",
        };
        for (int i = 0; i < soll.size(); ++i)
            QCOMPARE(zeilen.value(i), soll[i]);
        QCOMPARE(
            b.stand.text(),
            QString("Fertig: Weg gefunden, 7 Zellen, 12 Schritte, Vorhersagen: 3 von 5 richtig"));
        const std::vector<M> sollMarken{
            moeglich({{2, 1}, {1, 2}}),
            M{{{1, 2}, TMarkenart::Falsch},
              {{3, 1}, TMarkenart::Moeglich},
              {{1, 1}, TMarkenart::Moeglich}},
            M{{{3, 1}, TMarkenart::Richtig},
              {{4, 1}, TMarkenart::Moeglich},
              {{2, 1}, TMarkenart::Moeglich}},
            M{{{3, 1}, TMarkenart::Richtig},
              {{4, 1}, TMarkenart::Moeglich},
              {{2, 1}, TMarkenart::Moeglich}},
            moeglich({{5, 1}, {3, 1}}),
            M{{{3, 1}, TMarkenart::Falsch},
              {{5, 2}, TMarkenart::Moeglich},
              {{4, 1}, TMarkenart::Moeglich}},
            M{{{5, 2}, TMarkenart::Richtig},
              {{5, 3}, TMarkenart::Moeglich},
              {{5, 1}, TMarkenart::Moeglich}},
            M{{{5, 3}, TMarkenart::Richtig}},
            M{},
        };
        for (std::size_t i = 0; i < sollMarken.size(); ++i)
            QVERIFY2(marken[i] == sollMarken[i], qPrintable(QString::number(i)));
        QVERIFY(b.gross.Marken().empty());
    }

    void automatischHaeltAnDerFrage()
    {
        // A question halts an automatic run as a pause does, and its answer lets it run on;
        // switched off during a question, the search steps on as without it.
        TempoSetzen(1000);
        const TWendelhag m = AusBild({"#######", "#S    #", "# ### #", "#    Z#", "#######"});
        TBuehne b(m);
        int fragen = 0;
        bool angehalten = true;
        TFahrer f(
            b,
            [&] {
                angehalten = angehalten && !Dauerlauf;
                if (++fragen < 3) {
                    b.vorhersage.Antworten(b.vorhersage.Moeglich().front());
                    QVERIFY(Dauerlauf);
                    return;
                }
                b.vorhersage.AktionVorhersage.setChecked(false);
                QVERIFY(Dauerlauf);
                QVERIFY(b.gross.Marken().empty());
            },
            [&] { QVERIFY(Dauerlauf); });
        DauerlaufAn();
        b.lauf.Starten(Tiefensuche);
        QVERIFY(angehalten);
        QCOMPARE(fragen, 3);
        QCOMPARE(b.stand.text(), QString("Fertig: Weg gefunden, 7 Zellen, 12 Schritte"));
    }

    void ueberspringenImLaufHaeltAn()
    {
        // "Einzelschritt" on a question of an automatic run skips it and leaves the run
        // paused, as a press during any automatic run does: each press one step from then on.
        TempoSetzen(1000);
        const TWendelhag m = AusBild({"#######", "#S    #", "# ### #", "#    Z#", "#######"});
        TBuehne b(m);
        int fragen = 0;
        QString frage, nachher;
        bool lief = false;
        TFahrer f(
            b,
            [&] {
                lief = lief || Dauerlauf;
                if (++fragen == 1) return b.lauf.Einzelschritt();
                // Paused now: the mode switched off leaves the run paused as it is.
                frage = b.stand.text();
                b.vorhersage.AktionVorhersage.setChecked(false);
            },
            [&] {
                lief = lief || Dauerlauf;
                nachher = b.stand.text();
                b.lauf.Reset();
            });
        DauerlaufAn();
        b.lauf.Starten(Tiefensuche);
        QCOMPARE(frage, QString("Wohin geht die Suche als Nächstes? Zelle anklicken oder "
                                "Pfeiltaste.\nVorhersage an"));
        QCOMPARE(nachher, QString("2 Schritte, Weg 2 Zellen, vorwärts, angehalten"));
        QCOMPARE(fragen, 2);
        QVERIFY(!lief);
    }

    void zuSchnellFuerFragen_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::newRow("so schnell wie möglich") << SoSchnellWieMoeglich;
        QTest::newRow("sofort") << Sofort;
    }

    void zuSchnellFuerFragen()
    {
        // At a pace faster than a class can think the prediction switches itself off for the
        // run and says so; the next search asks again.
        QFETCH(int, tempo);
        TempoSetzen(tempo);
        const TWendelhag m = AusBild({"#######", "#S    #", "# ### #", "#    Z#", "#######"});
        TBuehne b(m);
        int fragen = 0;
        {
            TFahrer f(
                b, [&] { ++fragen, b.lauf.Einzelschritt(); }, [] {});
            DauerlaufAn();
            b.lauf.Starten(Tiefensuche);
        }
        QCOMPARE(fragen, 0);
        QCOMPARE(b.stand.text(), QString("Fertig: Weg gefunden, 7 Zellen, 12 Schritte, Vorhersage "
                                         "aus: bei diesem Tempo zu schnell"));
        DauerlaufAus();
        TFahrer f(b, [&] { ++fragen, b.lauf.Einzelschritt(); });
        b.lauf.Starten(Tiefensuche);
        QCOMPARE(fragen, 6);
    }

    void resetWaehrendDerFrage()
    {
        // Reset works at once during a question: the search ends, its marks go, and an
        // arrow key afterwards is the window's again.
        const TWendelhag m = AusBild({"#######", "#S    #", "# ### #", "#    Z#", "#######"});
        TBuehne b(m);
        TFahrer f(b, [&] { b.lauf.Reset(); });
        b.lauf.Starten(Tiefensuche);
        QCOMPARE(b.zustand, TZustand::NachReset);
        QVERIFY(!b.vorhersage.FrageOffen());
        QVERIFY(b.gross.Marken().empty());
        QCOMPARE(b.stand.text(), QString("1 Schritt, Weg 1 Zelle, vorwärts, Vorhersage an, "
                                         "abgebrochen"));
        TTastenzaehler zaehler;
        b.flaeche.installEventFilter(&zaehler);
        QTest::keyClick(&b.flaeche, Qt::Key_Right);
        QCOMPARE(zaehler.tasten, 1);
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestVorhersage)
#include "tst_vorhersage.moc"
