#include "Bilder.h"
#include "Erzeugen.h"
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
        UhrStellen(0);
        Weiter = Dauerlauf = false;
        // Automatic runs here go as fast as they can; the pace has tests of its own.
        TempoSetzen(SoSchnellWieMoeglich);
    }
    void cleanup()
    {
        UhrSetzen(nullptr);
        TempoSetzen(StartTempo);
    }

    // --- depth-first search ---

    void zielRechtsVomStart()
    {
        // The start is marked (one step), the goal beside it costs no step, and the return
        // through the start is the second and last.
        TF_Wendelhag w;
        Vorlegen(w, AusBild({"####", "#SZ#", "####"}), false);
        TTreiber t(w);
        w.BB_start.click();
        QCOMPARE(Bilder(t.bilder), (std::vector<TBild>{
                                       {"####", "#oZ#", "####"},
                                       {"####", "#oZ#", "####"},
                                   }));
        QCOMPARE(AlsBild(Aktuell), (TBild{"####", "#oZ#", "####"}));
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
        QCOMPARE(AlsBild(Aktuell), (TBild{"######", "#oo  #", "##Z###", "######"}));
        // The line under the maze counts the steps taken and the way's cells, goal included.
        QCOMPARE(w.LB_Stand.text(), QString("8 Schritte, Weg gefunden: 3 Zellen"));
    }

    void nachbarnReihenfolgeUndKeinZiel()
    {
        // Neighbours go right, up, left, down; with no goal every cell is given up again,
        // the start included, which ends as Frei.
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
        QCOMPARE(Aktuell.Feld[2][2], Frei);
        QCOMPARE(w.LB_Stand.text(), QString("10 Schritte, kein Weg gefunden"));
    }

    void gefundenBrichtAb()
    {
        // Once the goal is found no pending level tries another neighbour, and the found
        // flag comes back true.
        TWendelhag m = AusBild({"#####", "## ##", "# SZ#", "## ##", "#####"});
        int schritte = 0;
        auto zeigen = [&] { ++schritte; };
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
            QVERIFY(WegBisVorsZiel(Aktuell, m.StartX, m.StartY));
            QCOMPARE(Anzahl(Aktuell, Weg) + 1, KuerzesteLaenge(m));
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
            auto nichts = [] {};
            KuerzesterWegMit(kopie.Feld, beste, m.StartX, m.StartY, aktuell.Feld, 1, nichts,
                             nichts);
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
        auto nichts = [] {};
        auto neu = [&] { ++besser; };
        KuerzesterWegMit(kopie.Feld, beste, 1, 1, aktuell.Feld, 1, nichts, neu);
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
        QCOMPARE(AlsBild(Kopie), (TBild{"#######", "#o    #", "#o### #", "#Z    #", "#######"}));
        // First the long way round to the right, then the one straight down.
        QCOMPARE(int(t.loesungen.size()), 3);
        QCOMPARE(w.LB_Stand.text(),
                 QString("%1 Schritte, kürzester Weg 3 Zellen, 2 bessere").arg(t.bilder.size()));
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
        QCOMPARE(AlsBild(Kopie), (TBild{"#####", "#oZ##", "#####"}));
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
        QCOMPARE(w.LB_Stand.text(), QString("4 Schritte, kein Weg gefunden"));

        TWendelhag kopie = m, aktuell = m;
        std::int32_t beste = 30;
        auto nichts = [] {};
        KuerzesterWegMit(kopie.Feld, beste, 1, 1, aktuell.Feld, 1, nichts, nichts);
        QCOMPARE(beste, 30);
    }

    void kleineBoxOhneDasLetzteBild()
    {
        // Until its first best way, a shortest-path search leaves the small box with the last
        // search's best way; that first way is drawn on a wiped box, so nothing of a larger
        // earlier maze mixes into it.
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
        const QImage erste = w.PB_Loesung.Bild().copy();

        UhrStellen(3030);
        TWendelhag dreissig;
        QVERIFY(Erzeugen(dreissig, 61, 61));
        Vorlegen(w, dreissig, true);
        TTreiber t(w, [](TTreiber& t) { t.fenster.BB_Dauerlauf.click(); });
        w.BB_StartKreise.click();
        QVERIFY(t.loesungen.size() >= 2);
        QCOMPARE(t.loesungen.front(), erste);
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
        auto zaehle = [&] { ++schritte; };
        KuerzesterWegMit(kopie.Feld, beste, m.StartX, m.StartY, aktuell.Feld, 1, zaehle, zaehle);
        QVERIFY(schritte >= 1000);
        QCOMPARE(beste, KuerzesteLaenge(m));
        const QString text = w.LB_Stand.text();
        QVERIFY2(text.startsWith(QString("%1 Schritte, kürzester Weg %2 Zellen, ")
                                     .arg(QLocale(QLocale::German).toString(qint64(schritte)))
                                     .arg(beste)),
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
        QVERIFY(nachher.contains(", Weg gefunden: "));
        w.BB_Reset.click();
        QCOMPARE(w.LB_Stand.text(), nachher);
        w.BB_Kreise.click();
        QVERIFY(w.LB_Stand.text().isEmpty());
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
            auto zaehleTiefe = [&] { ++schritteTiefe; };
            auto zaehleKurz = [&] { ++schritteKurz; };
            bool gefunden = false;
            SuchenMit(tiefe.Feld, m.StartX, m.StartY, gefunden, zaehleTiefe);
            std::int32_t beste = m.Breite * m.Hoehe;
            KuerzesterWegMit(kopie.Feld, beste, m.StartX, m.StartY, aktuell.Feld, 1, zaehleKurz,
                             zaehleKurz);
            QVERIFY(gefunden);
            QVERIFY(tiefe.Feld == kopie.Feld);
            QVERIFY(schritteKurz > schritteTiefe);
        }
    }
};

QTEST_MAIN(TestSuchen)
#include "tst_suchen.moc"
