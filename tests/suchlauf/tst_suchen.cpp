#include "Bilder.h"
#include "Erzeugen.h"
#include "Globale.h"
#include "Kreise.h"
#include "Pacing.h"
#include "Suche.h"
#include "Treiber.h"
#include "Zufall.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTest>

#include <set>

namespace {

using TBild = std::vector<std::string>;

/// The row of a picture, for fixtures of one corridor.
std::vector<TBild> Bilder(const std::vector<TWendelhag>& ms)
{
    std::vector<TBild> b;
    for (const auto& m : ms)
        b.push_back(AlsBild(m));
    return b;
}

/// Whether the Weg cells of m form one simple way from (sx, sy) to a neighbour of the goal.
bool WegBisVorsZiel(const TWendelhag& m, int sx, int sy)
{
    std::set<std::pair<int, int>> besucht;
    int x = sx, y = sy, px = -1, py = -1;
    const int dx[] = {1, 0, -1, 0}, dy[] = {0, -1, 0, 1};
    while (true) {
        if (m.Feld[x][y] != Weg || !besucht.insert({x, y}).second) return false;
        int weiter = 0, nx = 0, ny = 0;
        bool ziel = false;
        for (int i = 0; i < 4; ++i) {
            const int qx = x + dx[i], qy = y + dy[i];
            if (qx == px && qy == py) continue;
            if (m.Feld[qx][qy] == Ziel) ziel = true;
            if (m.Feld[qx][qy] == Weg) ++weiter, nx = qx, ny = qy;
        }
        if (weiter == 0) return ziel && int(besucht.size()) == Anzahl(m, Weg);
        if (weiter > 1) return false;
        px = x, py = y, x = nx, y = ny;
    }
}

} // namespace

class TestSuchen : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // Automatic runs here go as fast as they can; the pace has tests of its own.
        FGlobale.emplace(SoSchnellWieMoeglich);
        UhrStellen(0);
    }
    void cleanup() { FGlobale.reset(); }

    // --- depth-first search ---

    void zielRechtsVomStart()
    {
        // The start is marked (one step), the goal beside it costs no step, and the return
        // through the start is the second and last. At the end the start shows "S" again.
        TF_Wendelhag w;
        Vorlegen(w, AusBild({"####", "#SZ#", "####"}), false);
        TTreiber t(w);
        w.BB_start.click();
        QCOMPARE(Bilder(t.bilder), (std::vector<TBild>{
                                       {"####", "#oZ#", "####"},
                                       {"####", "#oZ#", "####"},
                                   }));
        QCOMPARE(AlsBild(Aktuell), (TBild{"####", "#SZ#", "####"}));
    }

    void sackgasseRueckwaerts()
    {
        // A dead end is marked one cell a step and given up one cell a step in reverse order;
        // then the search tries the next direction of the cell where the branch began.
        TF_Wendelhag w;
        Vorlegen(w, AusBild({"######", "#S   #", "##Z###", "######"}), false);
        TTreiber t(w);
        w.BB_start.click();
        std::vector<std::string> zeilen;
        for (const auto& b : Bilder(t.bilder))
            zeilen.push_back(b[1]);
        QCOMPARE(zeilen, (std::vector<std::string>{"#o   #", "#oo  #", "#ooo #", "#oooo#", "#ooo #",
                                                   "#oo  #", "#oo  #", "#oo  #"}));
        QCOMPARE(AlsBild(Aktuell), (TBild{"######", "#So  #", "##Z###", "######"}));
        // The line under the maze counts the steps taken and the way's cells, goal included.
        QCOMPARE(w.LB_Stand.text(), QString("Fertig: Weg gefunden, 3 Zellen, 8 Schritte"));
    }

    void nachbarnReihenfolgeUndKeinZiel()
    {
        // Neighbours go right, up, left, down; with no goal every cell is given up again,
        // the start included, which the search leaves as Frei and its end shows as "S".
        TF_Wendelhag w;
        Vorlegen(w, AusBild({"#####", "## ##", "# S #", "## ##", "#####"}), false);
        TTreiber t(w);
        w.BB_start.click();
        const std::vector<TBild> erwartet = {
            {"#####", "## ##", "# o #", "## ##", "#####"},
            {"#####", "## ##", "# oo#", "## ##", "#####"},
            {"#####", "## ##", "# o #", "## ##", "#####"},
            {"#####", "##o##", "# o #", "## ##", "#####"},
            {"#####", "## ##", "# o #", "## ##", "#####"},
            {"#####", "## ##", "#oo #", "## ##", "#####"},
            {"#####", "## ##", "# o #", "## ##", "#####"},
            {"#####", "## ##", "# o #", "##o##", "#####"},
            {"#####", "## ##", "# o #", "## ##", "#####"},
            {"#####", "## ##", "#   #", "## ##", "#####"},
        };
        QCOMPARE(Bilder(t.bilder), erwartet);
        QCOMPARE(Anzahl(Aktuell, Weg), 0);
        QCOMPARE(Aktuell.Feld[2][2], Start);
        QCOMPARE(w.LB_Stand.text(), QString("Fertig: kein Weg zum Ziel, 10 Schritte"));
    }

    void gefundenBrichtAb()
    {
        // Once the goal is found no pending level tries another neighbour, and the found
        // flag comes back true.
        TWendelhag m = AusBild({"#####", "## ##", "# SZ#", "## ##", "#####"});
        int schritte = 0;
        auto zeigen = [&](TSchritt, std::int32_t, std::int32_t) { ++schritte; };
        bool gefunden = false;
        SuchenMit(m.Feld, 2, 2, gefunden, zeigen);
        QVERIFY(gefunden);
        QCOMPARE(schritte, 2);
        QCOMPARE(AlsBild(m), (TBild{"#####", "## ##", "# oZ#", "## ##", "#####"}));

        TWendelhag zu = AusBild({"#####", "#S#Z#", "#####"});
        bool falsch = false;
        SuchenMit(zu.Feld, 1, 1, falsch, zeigen);
        QVERIFY(!falsch);
    }

    void erzeugteLabyrinthe_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("5x5") << 5 << 5;
        QTest::newRow("8x6") << 8 << 6;
        QTest::newRow("12x12") << 12 << 12;
    }
    void erzeugteLabyrinthe()
    {
        // On a maze without loops every step is one of two per entered cell, and the way
        // left marked runs from the start to the cell before the goal.
        QFETCH(int, w);
        QFETCH(int, h);
        for (int saat = 1; saat <= 4; ++saat) {
            UhrStellen(31 * saat);
            TF_Wendelhag f;
            TWendelhag m;
            QVERIFY(Erzeugen(m, 2 * w + 1, 2 * h + 1));
            Vorlegen(f, m, false);
            TTreiber t(f);
            f.BB_start.click();
            std::set<std::pair<int, int>> betreten;
            for (const auto& b : t.bilder)
                for (int x = 1; x <= b.Breite; ++x)
                    for (int y = 1; y <= b.Hoehe; ++y)
                        if (b.Feld[x][y] == Weg) betreten.insert({x, y});
            QCOMPARE(int(t.bilder.size()), 2 * int(betreten.size()));
            QCOMPARE(Aktuell.Feld[m.StartX][m.StartY], Start);
            TWendelhag weg = Aktuell;
            weg.Feld[m.StartX][m.StartY] = Weg;
            QVERIFY(WegBisVorsZiel(weg, m.StartX, m.StartY));
            QCOMPARE(Anzahl(weg, Weg) + 1, KuerzesteLaenge(m));
            QCOMPARE(Aktuell.Feld[m.ZielX][m.ZielY], Ziel);
            // The last picture in the large box is the final maze.
            TLeinwand neu = f.PB_Wendelhag.Leinwand();
            neu.Gueltig = false;
            Zeichnen(Aktuell, neu);
            QCOMPARE(f.PB_Wendelhag.Bild(), neu.Bild);
        }
    }

    void keineResteNachDerTiefensuche()
    {
        // After a depth-first search on a 30 × 30 maze, whose cells are 5 pixels, no open
        // square and no grid line round it shows anything lime: the letters of the cells the
        // search entered and left are gone with them.
        UhrStellen(3030);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 61, 61));
        TF_Wendelhag w;
        Vorlegen(w, m, false);
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_start.click();
        const QImage& b = w.PB_Wendelhag.Bild();
        const int s = w.PB_Wendelhag.Leinwand().s;
        QCOMPARE(s, 5);
        int offen = 0, betreten = 0;
        for (const TWendelhag& bild : t.bilder)
            for (int x = 1; x <= m.Breite; ++x)
                for (int y = 1; y <= m.Hoehe; ++y)
                    betreten += bild.Feld[x][y] == Weg && Aktuell.Feld[x][y] == Frei;
        for (int x = 1; x <= m.Breite; ++x)
            for (int y = 1; y <= m.Hoehe; ++y) {
                if (Aktuell.Feld[x][y] != Frei) continue;
                ++offen;
                for (int j = (y - 1) * s; j <= y * s; ++j)
                    for (int i = (x - 1) * s; i <= x * s; ++i)
                        if ((b.pixel(i, j) & 0xffffff) == 0x00ff00)
                            QFAIL(qPrintable(
                                QString("cell %1,%2: lime at %3,%4").arg(x).arg(y).arg(i).arg(j)));
            }
        QVERIFY(offen > 1000);
        QVERIFY(betreten > 0); // the search left cells it had entered
    }

    // --- shortest-path search ---

    void kuerzesterGegenBreitensuche()
    {
        // On generated mazes with loops the length found is the shortest, and Kopie holds a
        // way of that length from the start to the goal.
        for (int saat = 1; saat <= 12; ++saat) {
            UhrStellen(977 * saat);
            const int w = 4 + saat % 4, h = 4 + saat % 3;
            TWendelhag m;
            QVERIFY(Erzeugen(m, 2 * w + 1, 2 * h + 1));
            KreiseEinbauen(m, w, h);
            TWendelhag kopie = m, aktuell = m;
            std::int32_t beste = m.Breite * m.Hoehe;
            auto nichts = [](TSchritt, std::int32_t, std::int32_t) {};
            auto ohne = [] {};
            KuerzesterWegMit(kopie.Feld, beste, m.StartX, m.StartY, aktuell.Feld, 1, nichts, ohne);
            QCOMPARE(beste, KuerzesteLaenge(m));
            QVERIFY(WegBisVorsZiel(kopie, m.StartX, m.StartY));
            QCOMPARE(Anzahl(kopie, Weg) + 1, beste);
            QCOMPARE(Anzahl(aktuell, Weg), 0);
            QCOMPARE(Anzahl(aktuell, Start), 0);
        }
    }

    void gleichLangeWegeBehaeltDenErsten()
    {
        // Of two equally short ways the one found first, right before down, stays.
        const TWendelhag m = AusBild({
            "#####",
            "#S  #",
            "# # #",
            "#  Z#",
            "#####",
        });
        TWendelhag kopie = m, aktuell = m;
        std::int32_t beste = 100;
        int besser = 0;
        auto neu = [&](TSchritt art, std::int32_t, std::int32_t) {
            besser += art == TSchritt::Bester;
        };
        auto ohne = [] {};
        KuerzesterWegMit(kopie.Feld, beste, 1, 1, aktuell.Feld, 1, neu, ohne);
        QCOMPARE(beste, 5);
        QCOMPARE(besser, 1);
        QCOMPARE(AlsBild(kopie), (TBild{"#####", "#ooo#", "# #o#", "#  Z#", "#####"}));
    }

    void kuerzererWegErsetzt()
    {
        // A later, strictly shorter way replaces the best one: its cells only are Weg in
        // Kopie, and the small box is drawn again for it.
        TF_Wendelhag w;
        Vorlegen(w,
                 AusBild({
                     "#######",
                     "#S    #",
                     "# ### #",
                     "#Z    #",
                     "#######",
                 }),
                 true);
        TTreiber t(w);
        w.BB_StartKreise.click();
        QCOMPARE(AlsBild(Kopie), (TBild{"#######", "#S    #", "#o### #", "#Z    #", "#######"}));
        // First the long way round to the right, then the one straight down.
        QCOMPARE(int(t.loesungen.size()), 3);
        QCOMPARE(w.LB_Stand.text(),
                 QString("Fertig: kürzester Weg 3 Zellen, 2-mal verbessert, %1 Schritte")
                     .arg(t.bilder.size()));
        QCOMPARE(Anzahl(Aktuell, Weg), 0);
        QCOMPARE(Anzahl(Aktuell, Start), 0);
        // The large box ends showing Kopie.
        TLeinwand neu = w.PB_Wendelhag.Leinwand();
        neu.Gueltig = false;
        Zeichnen(Kopie, neu);
        QCOMPARE(w.PB_Wendelhag.Bild(), neu.Bild);
    }

    void zielRechtsKuerzester()
    {
        // Goal beside the start: best length 2 and three waits in all. (The bound starts at
        // Breite × Hoehe, so the maze needs one cell more than the way.)
        TF_Wendelhag w;
        Vorlegen(w, AusBild({"#####", "#SZ##", "#####"}), true);
        TTreiber t(w);
        w.BB_StartKreise.click();
        QCOMPARE(int(t.bilder.size()), 3);
        QCOMPARE(AlsBild(Kopie), (TBild{"#####", "#SZ##", "#####"}));
        QCOMPARE(AlsBild(Aktuell), (TBild{"#####", "# Z##", "#####"}));
    }

    void unerreichbarKuerzester()
    {
        // With no way to the goal the best length stays, Kopie is the copy with its "S",
        // and the small box is not drawn.
        TF_Wendelhag w;
        const TWendelhag m = AusBild({"######", "#S #Z#", "######"});
        Vorlegen(w, m, true);
        const QImage loesung = w.PB_Loesung.Bild().copy();
        TTreiber t(w);
        w.BB_StartKreise.click();
        QCOMPARE(AlsBild(Kopie), AlsBild(m));
        QCOMPARE(w.PB_Loesung.Bild(), loesung);
        QCOMPARE(int(t.bilder.size()), 4);
        QCOMPARE(w.LB_Stand.text(), QString("Fertig: kein Weg zum Ziel, 4 Schritte"));

        TWendelhag kopie = m, aktuell = m;
        std::int32_t beste = 30;
        auto nichts = [](TSchritt, std::int32_t, std::int32_t) {};
        auto ohne = [] {};
        KuerzesterWegMit(kopie.Feld, beste, 1, 1, aktuell.Feld, 1, nichts, ohne);
        QCOMPARE(beste, 30);
    }

    void kleineBoxOhneDasLetzteBild()
    {
        // A new maze wipes the small box, so it never shows a way of the last maze beside the
        // new one, and the next search's first best way is drawn on a wiped box: nothing of a
        // larger earlier maze mixes into it.
        TF_Wendelhag w;
        UhrStellen(1010);
        TWendelhag zehn;
        QVERIFY(Erzeugen(zehn, 21, 21));
        KreiseEinbauen(zehn, 10, 10);
        Vorlegen(w, zehn, true);
        {
            TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
            w.BB_StartKreise.click();
        }
        w.BB_Reset.click();
        QImage leer = w.PB_Loesung.Bild().copy();
        leer.fill(w.palette().color(QPalette::Window));
        QVERIFY(w.PB_Loesung.Bild() != leer);

        UhrStellen(3030);
        TWendelhag dreissig;
        QVERIFY(Erzeugen(dreissig, 61, 61));
        Vorlegen(w, dreissig, true);
        QCOMPARE(w.PB_Loesung.Bild(), leer);
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_StartKreise.click();
        QVERIFY(t.loesungen.size() >= 2);
        QCOMPARE(t.loesungen.front(), leer);
        const TLeinwand& l = w.PB_Loesung.Leinwand();
        TLeinwand neu =
            NeueLeinwand(w.PB_Loesung.size(), Fensterschrift(), QColor::fromRgb(l.Hintergrund));
        Zeichnen(Kopie, neu);
        QCOMPARE(w.PB_Loesung.Bild(), neu.Bild);
    }

    void automatischBisZumLetztenBild()
    {
        // In automatic run the screen is updated at most once a frame, yet it shows the final
        // maze within a frame of the search's end, and so does the line under it, with the
        // step count in German digit grouping and the breadth-first shortest length.
        UhrStellen(4242);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 25, 25));
        KreiseEinbauen(m, 12, 12);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Vorlegen(w, m, true);
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_StartKreise.click();
        QTest::qWait(40);
        const QImage schirm =
            QGuiApplication::primaryScreen()->grabWindow(w.winId(), 56, 16, 377, 337).toImage();
        TLeinwand neu = w.PB_Wendelhag.Leinwand();
        neu.Gueltig = false;
        Zeichnen(Kopie, neu);
        QCOMPARE(schirm.convertToFormat(QImage::Format_RGB32), neu.Bild);

        TWendelhag kopie = m, aktuell = m;
        std::int32_t beste = m.Breite * m.Hoehe;
        std::int64_t schritte = 0;
        auto zaehle = [&](TSchritt, std::int32_t, std::int32_t) { ++schritte; };
        auto ohne = [] {};
        KuerzesterWegMit(kopie.Feld, beste, m.StartX, m.StartY, aktuell.Feld, 1, zaehle, ohne);
        QVERIFY(schritte >= 1000);
        QCOMPARE(beste, KuerzesteLaenge(m));
        const QString text = w.LB_Stand.text();
        QVERIFY2(text.startsWith(QString("Fertig: kürzester Weg %2 Zellen, ").arg(beste)) &&
                     text.endsWith(QString(" %1 Schritte")
                                       .arg(QLocale(QLocale::German).toString(qint64(schritte)))),
                 qPrintable(text));
    }

    void zeileBisZumNaechstenLabyrinth()
    {
        // The line survives "Reset" and is emptied by the next maze.
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.click();
        QVERIFY(w.LB_Stand.text().isEmpty());
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_start.click();
        const QString nachher = w.LB_Stand.text();
        QVERIFY(nachher.startsWith("Fertig: Weg gefunden, "));
        w.BB_Reset.click();
        QCOMPARE(w.LB_Stand.text(), nachher);
        w.BB_Kreise.click();
        QVERIFY(w.LB_Stand.text().isEmpty());
    }

    // --- stop, and search again ---

    void resetHaeltDieSucheAn_data()
    {
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<QString>("lauf"); // how the search goes until "Reset"
        for (bool kreise : {false, true})
            for (const char* lauf : {"stepped", "paused", "automatic"})
                QTest::addRow("%s, %s", kreise ? "shortest" : "depth-first", lauf)
                    << kreise << QString(lauf);
    }
    void resetHaeltDieSucheAn()
    {
        // "Reset" ends a running search at once, whether it waits for a step, is paused or
        // runs on by itself; the program goes on, the pictures keep the last frame, the line
        // adds ", abgebrochen", and the window is as after Reset.
        QFETCH(bool, kreise);
        QFETCH(QString, lauf);
        UhrStellen(4242);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 21, 21));
        if (kreise) KreiseEinbauen(m, 10, 10);
        TF_Wendelhag w;
        w.show();
        Vorlegen(w, m, kreise);
        TTreiber t(w, [&lauf](TTreiber& t) {
            const std::size_t n = t.bilder.size();
            TF_Wendelhag& f = t.fenster;
            if (n == 30) return f.BB_Reset.click();
            if (lauf == "automatic" && n == 1) return f.BB_Dauerlauf.click();
            if (lauf == "paused" && n == 3) return f.BB_Dauerlauf.click();
            if (lauf == "paused" && n == 10) return f.BB_Step.click(); // the pause
            if (lauf == "paused" && n > 10) return;                    // waits, paused, until Reset
            if (lauf != "automatic") f.BB_Step.click();
        });
        (kreise ? w.BB_StartKreise : w.BB_start).click();
        QCOMPARE(int(t.bilder.size()), 30);
        QVERIFY(!w.SucheLaeuft());
        QVERIFY(w.isVisible());
        QCOMPARE(w.Zustand(), TZustand::NachReset);
        QCOMPARE(w.Freigaben(), Freigabe(TZustand::NachReset));
        QVERIFY(!Dauerlauf && !Weiter && !Abbruch);
        // The search stopped where it stood: nothing of it was undone or painted after.
        QVERIFY(Aktuell.Feld == t.bilder.back().Feld);
        QVERIFY(Anzahl(Aktuell, Weg) > 0);
        TLeinwand neu = w.PB_Wendelhag.Leinwand();
        neu.Gueltig = false;
        Zeichnen(Aktuell, neu);
        QCOMPARE(w.PB_Wendelhag.Bild(), neu.Bild);
        const QString zeile = w.LB_Stand.text();
        QVERIFY2(zeile.endsWith(", abgebrochen") && !zeile.startsWith("Fertig") &&
                     !zeile.contains("angehalten"),
                 qPrintable(zeile));
        // A further Reset does what Reset does after a search; the window goes on working.
        w.BB_Reset.click();
        QCOMPARE(w.Zustand(), TZustand::NachReset);
        QCOMPARE(w.LB_Stand.text(), zeile);
    }

    void beideSuchenAufDemselbenLabyrinth_data()
    {
        QTest::addColumn<bool>("kreise");
        QTest::newRow("without loops") << false;
        QTest::newRow("with loops") << true;
    }
    void beideSuchenAufDemselbenLabyrinth()
    {
        // Every maze can be searched by both searches, one after the other and again: each
        // search begins on the maze as it was generated and gives what it gives on a fresh
        // copy of it. The depth-first search finds a way, which on a maze with loops need not
        // be the shortest; the shortest-path search finds a shortest one.
        QFETCH(bool, kreise);
        UhrStellen(777);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 17, 15));
        if (kreise) KreiseEinbauen(m, 8, 7);
        const int kuerzeste = KuerzesteLaenge(m);

        TWendelhag tiefe = m; // what the depth-first search makes of a fresh copy
        bool gefunden = false;
        auto nichts = [](TSchritt, std::int32_t, std::int32_t) {};
        SuchenMit(tiefe.Feld, m.StartX, m.StartY, gefunden, nichts);
        QVERIFY(gefunden);
        tiefe.Feld[m.StartX][m.StartY] = Start;

        TF_Wendelhag w;
        Vorlegen(w, m, kreise);
        auto suchen = [&w, &m](QPushButton& start) {
            TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
            start.click();
            // The first frame is the generated maze with the start entered, nothing else.
            TWendelhag erstes = m;
            erstes.Feld[m.StartX][m.StartY] = Weg;
            const bool vonVorn = !t.bilder.empty() && t.bilder.front().Feld == erstes.Feld;
            w.BB_Reset.click();
            return vonVorn;
        };
        for (int runde = 0; runde < 2; ++runde) {
            QVERIFY(suchen(w.BB_start));
            QVERIFY(Aktuell.Feld == tiefe.Feld);
            QVERIFY(Anzahl(Aktuell, Weg) + 2 >= kuerzeste);
            QVERIFY(suchen(w.BB_StartKreise));
            QCOMPARE(Anzahl(Kopie, Weg) + 2, kuerzeste); // the start shows "S", the goal "Z"
            QCOMPARE(Kopie.Feld[m.StartX][m.StartY], Start);
            QVERIFY(w.LB_Stand.text().startsWith(
                QString("Fertig: kürzester Weg %1 Zellen").arg(kuerzeste)));
        }
        // Without loops there is one way, and both searches find it.
        if (!kreise) QCOMPARE(Anzahl(Kopie, Weg), Anzahl(tiefe, Weg));
    }

    void sofortWieSoSchnellWieMoeglich_data()
    {
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<int>("raeume");
        QTest::newRow("depth-first, 30 x 30") << false << 30;
        QTest::newRow("shortest, 10 x 10") << true << 10;
    }
    void sofortWieSoSchnellWieMoeglich()
    {
        // At "sofort" a search runs without the window at every step, yet ends exactly as at
        // "so schnell wie möglich": the same maze, best way, step count, line and pictures.
        QFETCH(bool, kreise);
        QFETCH(int, raeume);
        UhrStellen(99);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 2 * raeume + 1, 2 * raeume + 1));
        if (kreise) KreiseEinbauen(m, raeume, raeume);
        struct TEnde
        {
            TWendelhag aktuell, kopie;
            QString zeile;
            QImage gross, klein;
            std::size_t paesse;
        };
        auto laufen = [&](int tempo) {
            TF_Wendelhag w;
            Vorlegen(w, m, kreise);
            TempoSetzen(tempo);
            TTreiber t(w, [](TTreiber& t) {
                if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
            });
            (kreise ? w.BB_StartKreise : w.BB_start).click();
            return TEnde{Aktuell,
                         Kopie,
                         w.LB_Stand.text(),
                         w.PB_Wendelhag.Bild().copy(),
                         w.PB_Loesung.Bild().copy(),
                         t.bilder.size()};
        };
        const TEnde schnell = laufen(SoSchnellWieMoeglich);
        const TEnde sofort = laufen(Sofort);
        QVERIFY(sofort.aktuell.Feld == schnell.aktuell.Feld);
        QVERIFY(sofort.kopie.Feld == schnell.kopie.Feld);
        QCOMPARE(sofort.zeile, schnell.zeile);
        QCOMPARE(sofort.gross, schnell.gross);
        QCOMPARE(sofort.klein, schnell.klein);
        // One pass of the messages a step at full speed, one a frame at "sofort".
        QVERIFY2(sofort.paesse * 100 < schnell.paesse,
                 qPrintable(QString("%1 / %2").arg(sofort.paesse).arg(schnell.paesse)));
    }

    void ohneKreiseGleichWieTiefensuche()
    {
        // On a maze without loops both searches find the same way; the exhaustive one takes
        // more steps.
        for (int saat = 1; saat <= 5; ++saat) {
            UhrStellen(313 * saat);
            TWendelhag m;
            QVERIFY(Erzeugen(m, 13, 11));
            TWendelhag tiefe = m, kopie = m, aktuell = m;
            int schritteTiefe = 0, schritteKurz = 0;
            auto zaehleTiefe = [&](TSchritt, std::int32_t, std::int32_t) { ++schritteTiefe; };
            auto zaehleKurz = [&](TSchritt, std::int32_t, std::int32_t) { ++schritteKurz; };
            auto ohne = [] {};
            bool gefunden = false;
            SuchenMit(tiefe.Feld, m.StartX, m.StartY, gefunden, zaehleTiefe);
            std::int32_t beste = m.Breite * m.Hoehe;
            KuerzesterWegMit(kopie.Feld, beste, m.StartX, m.StartY, aktuell.Feld, 1, zaehleKurz,
                             ohne);
            QVERIFY(gefunden);
            QVERIFY(tiefe.Feld == kopie.Feld);
            QVERIFY(schritteKurz > schritteTiefe);
        }
    }

  private:
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestSuchen)
#include "tst_suchen.moc"
