#include "Bilder.h"
#include "Erzeugen.h"
#include "Kreise.h"
#include "Rueckblick.h"
#include "Suche.h"
#include "Verlauf.h"
#include "Zufall.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>

namespace {

/// The cells of the used area of m, column by column, the frame included.
std::string Flaeche(const TWendelhag& m)
{
    std::string s;
    for (int x = 0; x <= std::min(m.Breite + 1, 102); ++x)
        for (int y = 0; y <= std::min(m.Hoehe + 1, 102); ++y)
            s += char(m.Feld[x][y]);
    return s;
}

/// The cells of the whole array that hold Weg.
int WegIn(const TWendelhag& m)
{
    int n = 0;
    for (const auto& spalte : m.Feld)
        for (const auto zelle : spalte)
            n += zelle == Weg;
    return n;
}

bool Gleich(const TWendelhag& a, const TWendelhag& b)
{
    return a.Breite == b.Breite && a.Hoehe == b.Hoehe && a.StartX == b.StartX &&
           a.StartY == b.StartY && a.ZielX == b.ZielX && a.ZielY == b.ZielY && a.Feld == b.Feld;
}

/// What was live at one frame: the large picture's used area (the rest of the record is
/// that of the maze, or of the end picture at the end frame), which small picture, and the
/// figures.
struct TLive
{
    std::string Gross;
    int Klein = -1; ///< index into TMitschnitt::Kleine; -1: empty
    TZahlen Zahlen;
};

/// A search as it was live, frame by frame.
struct TMitschnitt
{
    TWendelhag Anfang;
    TWendelhag Schluss; ///< the large picture after the last step
    TWendelhag Endbild;
    bool Beendet = false;
    std::vector<TLive> Bilder;
    std::vector<TWendelhag> Kleine;
    std::vector<std::int64_t> Marken;
};

/// What differs between the view's frame and the one that was live then; empty when nothing.
std::string Abweichung(const TRueckblick& r, const TMitschnitt& live)
{
    const std::int64_t i = r.Bild();
    if (i < 0 || i >= std::int64_t(live.Bilder.size())) return "no such frame " + std::to_string(i);
    const TLive& l = live.Bilder[std::size_t(i)];
    const std::string bei = " at frame " + std::to_string(i);
    TWendelhag erwartet =
        live.Beendet && i + 1 == std::int64_t(live.Bilder.size()) ? live.Endbild : live.Anfang;
    if (Flaeche(erwartet) != l.Gross) {
        // The large picture of the frame: the maze's record with the used area as live.
        std::size_t k = 0;
        for (int x = 0; x <= std::min(erwartet.Breite + 1, 102); ++x)
            for (int y = 0; y <= std::min(erwartet.Hoehe + 1, 102); ++y)
                erwartet.Feld[x][y] = std::uint8_t(l.Gross[k++]);
    }
    if (!Gleich(r.Gross(), erwartet)) return "large picture" + bei;
    if ((l.Klein < 0) != (r.Klein() == nullptr)) return "small picture shown or not" + bei;
    if (l.Klein >= 0 && !Gleich(*r.Klein(), live.Kleine[std::size_t(l.Klein)]))
        return "small picture" + bei;
    const TZahlen z = r.Zahlen();
    if (!(z == l.Zahlen))
        return "figures" + bei + ": steps " + std::to_string(z.Schritte) + "/" +
               std::to_string(l.Zahlen.Schritte) + ", way " + std::to_string(z.Weg) + "/" +
               std::to_string(l.Zahlen.Weg) + ", best " + std::to_string(z.Beste) + "/" +
               std::to_string(l.Zahlen.Beste) + ", better " + std::to_string(z.Bessere) + "/" +
               std::to_string(l.Zahlen.Bessere) + ", found " + std::to_string(z.Gefunden) + "/" +
               std::to_string(l.Zahlen.Gefunden) + ", kind " + std::to_string(int(z.Art)) + "/" +
               std::to_string(int(l.Zahlen.Art)) + ", cut " + std::to_string(z.Abgeschnitten) +
               "/" + std::to_string(l.Zahlen.Abgeschnitten);
    return {};
}

#define PRUEFEN(r, live)                                                                           \
    do {                                                                                           \
        const std::string abweichung = Abweichung(r, live);                                        \
        QVERIFY2(abweichung.empty(), abweichung.c_str());                                          \
    } while (false)

/// Runs a search on m the way the window does and records it into v: every wait of the
/// search is a frame, told what changed; the change is found here by comparing the whole
/// record with the last frame, independently of how the history keeps it. Each frame's cut
/// branches are drawn from `zufall`. After every frame `nachJedem` may look back.
TMitschnitt Aufnehmen(TVerlauf& v, const TWendelhag& m, bool kuerzeste, bool ende,
                      std::mt19937& zufall, const TWendelhag* klein = nullptr,
                      const std::function<void(const TMitschnitt&)>& nachJedem = {})
{
    TMitschnitt live;
    live.Anfang = m;
    TWendelhag aktuell = m, kopie = m, vorher = m;
    if (klein) live.Kleine.push_back(*klein);
    TZahlen z;
    z.Weg = WegIn(m);
    v.Beginnen(m, klein);
    live.Bilder.push_back({Flaeche(aktuell), klein ? 0 : -1, z});
    if (nachJedem) nachJedem(live);
    bool gefunden = false;
    auto schnitte = [&] { return std::uint32_t(zufall() % 5); };
    auto bild = [&](TArt art, std::uint32_t s) {
        ++z.Schritte;
        z.Art = art;
        z.Abgeschnitten += s;
        z.Weg = WegIn(aktuell);
        const int klein = live.Bilder.back().Klein;
        live.Bilder.push_back({Flaeche(aktuell), klein, z});
        vorher = aktuell;
        if (nachJedem) nachJedem(live);
    };
    auto zeigen = [&] {
        const std::uint32_t s = schnitte();
        for (int x = 0; x < 103; ++x)
            for (int y = 0; y < 103; ++y)
                if (aktuell.Feld[x][y] != vorher.Feld[x][y]) {
                    v.Zelle(x, y, aktuell.Feld[x][y], s);
                    return bild(aktuell.Feld[x][y] == Weg ? TArt::Vorwaerts : TArt::Zurueck, s);
                }
        // Only the depth-first search waits without a change: on its way back from the goal.
        const TArt art = z.Gefunden ? TArt::Leer : TArt::Ziel;
        z.Gefunden = gefunden;
        v.Unveraendert(art, s);
        bild(art, s);
    };
    std::int32_t beste = m.Breite * m.Hoehe;
    auto zeigenBest = [&] {
        const std::uint32_t s = schnitte();
        v.Besser(kopie, beste, s);
        live.Kleine.push_back(kopie);
        live.Marken.push_back(z.Schritte + 1);
        z.Beste = beste;
        ++z.Bessere;
        bild(TArt::Besser, s);
        live.Bilder.back().Klein = int(live.Kleine.size()) - 1;
    };
    // What the search says of a step is not used: the change is found by comparing.
    auto jederSchritt = [&](TSchritt art, std::int32_t, std::int32_t) {
        if (art == TSchritt::Bester)
            zeigenBest();
        else
            zeigen();
    };
    auto ohne = [] {};
    if (kuerzeste)
        KuerzesterWegMit(kopie.Feld, beste, m.StartX, m.StartY, aktuell.Feld, 1, jederSchritt,
                         ohne);
    else
        SuchenMit(aktuell.Feld, m.StartX, m.StartY, gefunden, jederSchritt);
    live.Schluss = aktuell;
    if (ende) {
        // The start commands paint the result once more: the shortest-path search's best way.
        live.Endbild = kuerzeste ? kopie : aktuell;
        live.Beendet = true;
        v.Beenden(live.Endbild);
        z.Art = TArt::Ende;
        z.Weg = WegIn(live.Endbild);
        live.Bilder.push_back({Flaeche(live.Endbild), live.Bilder.back().Klein, z});
    }
    return live;
}

/// The mazes of the tables: a picture, or else a generated maze of w × h rooms.
TWendelhag Labyrinth(const QStringList& bild, int w, int h, bool kreise, int uhr)
{
    if (!bild.isEmpty()) {
        std::vector<std::string> zeilen;
        for (const QString& z : bild)
            zeilen.push_back(z.toStdString());
        return AusBild(zeilen);
    }
    UhrStellen(std::uint64_t(uhr));
    TWendelhag m;
    Erzeugen(m, 2 * w + 1, 2 * h + 1);
    if (kreise) KreiseEinbauen(m, w, h);
    return m;
}

/// A maze with loops around three blocks: several ways to the goal, of different lengths,
/// found longest first.
const QStringList Schleifen = {
    "###########", //
    "#S        #", //
    "# ### ### #", //
    "# #     # #", //
    "# # ### # #", //
    "#   #Z    #", //
    "###########",
};

/// A tree of dead ends before the goal.
const QStringList Sackgassen = {
    "#########", //
    "#S  #   #", //
    "### # # #", //
    "#     # #", //
    "# ### # #", //
    "#   #  Z#", //
    "#########",
};

/// The goal cannot be reached: both searches give up every cell, the start included.
const QStringList Unerreichbar = {
    "#######", //
    "#S   ##", //
    "# ## #Z", //
    "#    ##", //
    "#######",
};

const QStringList ZielNebenan = {"#####", "#SZ #", "#####"};

} // namespace

class TestVerlauf : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup() { UhrSetzen(nullptr); }

    void jedesBild_data()
    {
        QTest::addColumn<QStringList>("bild");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<int>("uhr");
        QTest::addColumn<bool>("kuerzeste");
        QTest::addColumn<int>("abstand");
        for (const bool kuerzeste : {false, true}) {
            const char* suche = kuerzeste ? "shortest" : "depth-first";
            auto zeile = [&](const std::string& name) {
                return &QTest::newRow((name + ", " + suche).c_str());
            };
            *zeile("loops") << Schleifen << 0 << 0 << false << 0 << kuerzeste << 8;
            *zeile("dead ends") << Sackgassen << 0 << 0 << false << 0 << kuerzeste << 4;
            *zeile("unreachable") << Unerreichbar << 0 << 0 << false << 0 << kuerzeste << 2;
            *zeile("goal beside the start")
                << ZielNebenan << 0 << 0 << false << 0 << kuerzeste << 1;
            *zeile("5x5 tree") << QStringList() << 5 << 5 << false << 3 << kuerzeste << 16;
            *zeile("6x4 loops") << QStringList() << 6 << 4 << true << 11 << kuerzeste << 32;
            *zeile("4x6 loops, default spacing")
                << QStringList() << 4 << 6 << true << 5 << kuerzeste << TVerlauf::Abstand;
        }
    }
    void jedesBild()
    {
        // Every frame, reached by a jump in any order, by stepping forward from the first
        // and back from the last, shows both pictures and the figures exactly as they were
        // live at that frame.
        QFETCH(QStringList, bild);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, kreise);
        QFETCH(int, uhr);
        QFETCH(bool, kuerzeste);
        QFETCH(int, abstand);
        std::mt19937 zufall(7);
        TVerlauf v(TVerlauf::Obergrenze, abstand);
        const TMitschnitt live =
            Aufnehmen(v, Labyrinth(bild, w, h, kreise, uhr), kuerzeste, true, zufall);
        QCOMPARE(v.Letztes() + 1, std::int64_t(live.Bilder.size()));
        QCOMPARE(v.Erstes(), std::int64_t(0));
        TRueckblick r(v);
        std::vector<std::int64_t> reihe(live.Bilder.size());
        std::iota(reihe.begin(), reihe.end(), 0);
        std::shuffle(reihe.begin(), reihe.end(), zufall);
        for (const std::int64_t i : reihe) {
            r.Gehe(i);
            QCOMPARE(r.Bild(), i);
            PRUEFEN(r, live);
        }
        r.Gehe(0);
        for (std::int64_t i = 1; i <= v.Letztes(); ++i) {
            r.Vor();
            QCOMPARE(r.Bild(), i);
            PRUEFEN(r, live);
        }
        r.Vor();
        QCOMPARE(r.Bild(), v.Letztes());
        for (std::int64_t i = v.Letztes() - 1; i >= 0; --i) {
            r.Zurueck();
            QCOMPARE(r.Bild(), i);
            PRUEFEN(r, live);
        }
        r.Zurueck();
        QCOMPARE(r.Bild(), std::int64_t(0));
    }

    void beliebigeZuege_data() { jedesBild_data(); }
    void beliebigeZuege()
    {
        // Any path of moves, one back, one forward, jumps anywhere and to either end, and
        // playing forward for a while, lands on a frame that shows what was live then.
        QFETCH(QStringList, bild);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, kreise);
        QFETCH(int, uhr);
        QFETCH(bool, kuerzeste);
        QFETCH(int, abstand);
        std::mt19937 zufall(11);
        TVerlauf v(TVerlauf::Obergrenze, abstand);
        const TMitschnitt live =
            Aufnehmen(v, Labyrinth(bild, w, h, kreise, uhr), kuerzeste, true, zufall);
        TRueckblick r(v);
        const std::int64_t letztes = v.Letztes();
        std::int64_t erwartet = -1;
        for (int zug = 0; zug < 1500; ++zug) {
            switch (zufall() % 6) {
            case 0:
                r.Vor();
                erwartet = std::min(erwartet + 1, letztes);
                break;
            case 1:
                r.Zurueck();
                erwartet = erwartet < 0 ? 0 : std::max<std::int64_t>(erwartet - 1, 0);
                break;
            case 2:
                erwartet = std::int64_t(zufall() % std::uint32_t(letztes + 1));
                r.Gehe(erwartet);
                break;
            case 3:
                erwartet = zufall() % 2 ? 0 : letztes;
                r.Gehe(erwartet);
                break;
            case 4: {
                // Playback: forward frame by frame, each one looked at.
                const int n = int(zufall() % 40);
                for (int i = 0; i < n && r.Bild() < letztes; ++i) {
                    r.Vor();
                    PRUEFEN(r, live);
                }
                erwartet = r.Bild();
                break;
            }
            default:
                // A jump beyond either end stops at it.
                erwartet = zufall() % 2 ? 0 : letztes;
                r.Gehe(erwartet == 0 ? -5 : letztes + 5);
                break;
            }
            QCOMPARE(r.Bild(), erwartet);
            PRUEFEN(r, live);
        }
    }

    void zurueckblickenWaehrendDerSuche_data()
    {
        QTest::addColumn<bool>("kuerzeste");
        QTest::newRow("depth-first") << false;
        QTest::newRow("shortest") << true;
    }
    void zurueckblickenWaehrendDerSuche()
    {
        // The window looks back while the search waits, then lets it go on: the view of the
        // frames so far is right at every moment, and stays right as the history grows.
        QFETCH(bool, kuerzeste);
        std::mt19937 zufall(3);
        std::mt19937 zuege(5);
        TVerlauf v(TVerlauf::Obergrenze, 8);
        TRueckblick r(v);
        int angesehen = 0;
        auto zuruecksehen = [&](const TMitschnitt& live) {
            if (zuege() % 7 != 0) return;
            const auto letztes = std::int64_t(live.Bilder.size()) - 1;
            QCOMPARE(v.Letztes(), letztes);
            for (int i = 0; i < 6; ++i) {
                switch (zuege() % 3) {
                case 0:
                    r.Zurueck();
                    break;
                case 1:
                    r.Vor();
                    break;
                default:
                    r.Gehe(std::int64_t(zuege() % std::uint32_t(letztes + 1)));
                    break;
                }
                PRUEFEN(r, live);
                ++angesehen;
            }
        };
        const TMitschnitt live =
            Aufnehmen(v, Labyrinth(kuerzeste ? Schleifen : Sackgassen, 0, 0, false, 0), kuerzeste,
                      true, zufall, nullptr, zuruecksehen);
        QVERIFY(angesehen > 20);
        for (std::int64_t i = v.Letztes(); i >= 0; i -= 3) {
            r.Gehe(i);
            PRUEFEN(r, live);
        }
    }

    void kleinesBildAmAnfang_data()
    {
        QTest::addColumn<bool>("gegeben");
        QTest::newRow("empty") << false;
        QTest::newRow("the last search's best way") << true;
    }
    void kleinesBildAmAnfang()
    {
        // Until the first better way the small picture shows what the caller gave for frame
        // 0, or nothing; from the first better way on, that way.
        QFETCH(bool, gegeben);
        std::mt19937 zufall(1);
        TVerlauf v(TVerlauf::Obergrenze, 4);
        const TWendelhag vorige = AusBild({"#####", "#Soo#", "###Z#", "#####"});
        const TMitschnitt live = Aufnehmen(v, Labyrinth(Schleifen, 0, 0, false, 0), true, true,
                                           zufall, gegeben ? &vorige : nullptr);
        TRueckblick r(v);
        r.Gehe(0);
        QCOMPARE(r.Klein() != nullptr, gegeben);
        if (gegeben) QVERIFY(Gleich(*r.Klein(), vorige));
        const std::int64_t erste = live.Marken.front();
        r.Gehe(erste - 1);
        QCOMPARE(r.Klein() != nullptr, gegeben);
        PRUEFEN(r, live);
        r.Vor();
        QVERIFY(r.Klein() != nullptr);
        QVERIFY(Gleich(*r.Klein(), live.Kleine[gegeben ? 1 : 0]));
        PRUEFEN(r, live);
        r.Zurueck();
        PRUEFEN(r, live);
    }

    void marken_data()
    {
        QTest::addColumn<QStringList>("bild");
        QTest::addColumn<int>("besser");
        QTest::newRow("loops") << Schleifen << 2;
        QTest::newRow("goal beside the start") << ZielNebenan << 1;
        QTest::newRow("unreachable") << Unerreichbar << 0;
    }
    void marken()
    {
        // The marks are the frames at which a better way was found, in order; each shows
        // that way in the small picture, and the figures count it with its length.
        QFETCH(QStringList, bild);
        QFETCH(int, besser);
        std::mt19937 zufall(2);
        TVerlauf v(TVerlauf::Obergrenze, 4);
        const TMitschnitt live = Aufnehmen(v, Labyrinth(bild, 0, 0, false, 0), true, true, zufall);
        QCOMPARE(int(live.Marken.size()), besser);
        QCOMPARE(v.Marken(), live.Marken);
        TRueckblick r(v);
        std::int32_t laenge = std::numeric_limits<std::int32_t>::max();
        for (std::size_t i = 0; i < live.Marken.size(); ++i) {
            r.Gehe(live.Marken[i]);
            QCOMPARE(r.Zahlen().Art, TArt::Besser);
            QCOMPARE(r.Zahlen().Bessere, int(i) + 1);
            QVERIFY(r.Zahlen().Beste < laenge);
            laenge = r.Zahlen().Beste;
            QCOMPARE(WegIn(*r.Klein()), laenge - 1);
            PRUEFEN(r, live);
        }
    }

    void endbild_data()
    {
        QTest::addColumn<bool>("kuerzeste");
        QTest::newRow("depth-first") << false;
        QTest::newRow("shortest") << true;
    }
    void endbild()
    {
        // The end frame shows the picture the start command painted, one frame after the
        // last step's picture, with the steps of the last step; nothing is recorded after it.
        QFETCH(bool, kuerzeste);
        std::mt19937 zufall(4);
        TVerlauf v(TVerlauf::Obergrenze, 16);
        const TWendelhag m = Labyrinth(Schleifen, 0, 0, false, 0);
        const TMitschnitt ohneEnde = Aufnehmen(v, m, kuerzeste, false, zufall);
        const std::size_t vorher = v.Bytes();
        v.Beenden(kuerzeste ? ohneEnde.Kleine.back() : ohneEnde.Schluss);
        // Either end picture is one the history holds already: it takes no picture more.
        QVERIFY(v.Bytes() < vorher + sizeof(TAbbild));
        const TMitschnitt live = Aufnehmen(v, m, kuerzeste, true, zufall);
        QVERIFY(v.Beendet());
        const std::int64_t letztes = v.Letztes();
        TRueckblick r(v);
        r.Gehe(letztes);
        QVERIFY(Gleich(r.Gross(), live.Endbild));
        QCOMPARE(r.Zahlen().Art, TArt::Ende);
        QCOMPARE(r.Zahlen().Weg, WegIn(live.Endbild));
        const std::int64_t schritte = r.Zahlen().Schritte;
        r.Zurueck();
        QCOMPARE(r.Zahlen().Schritte, schritte);
        QCOMPARE(r.Zahlen().Schritte, letztes - 1);
        QCOMPARE(r.Gross().Feld == live.Endbild.Feld, !kuerzeste);
        PRUEFEN(r, live);
        r.Vor();
        PRUEFEN(r, live);
        v.Zelle(m.StartX, m.StartY, Weg);
        v.Unveraendert();
        v.Besser(m, 1);
        v.Beenden(m);
        QCOMPARE(v.Letztes(), letztes);
        r.Gehe(letztes);
        QVERIFY(Gleich(r.Gross(), live.Endbild));
    }

    void grenze_data()
    {
        QTest::addColumn<int>("kilobytes");
        QTest::addColumn<int>("abstand");
        QTest::newRow("40 KB, every 16") << 40 << 16;
        QTest::newRow("32 KB, every 64") << 32 << 64;
        QTest::newRow("36 KB, every 256") << 36 << 256;
    }
    void grenze()
    {
        // A history that would grow past its ceiling drops its oldest frames and keeps the
        // last ones: it says from which frame on it reaches back, every frame from there on
        // is as it was live, a jump before it lands on it, and the marks start there.
        QFETCH(int, kilobytes);
        QFETCH(int, abstand);
        std::mt19937 zufall(8);
        TVerlauf v(std::size_t(kilobytes) * 1024, abstand);
        const TMitschnitt live = Aufnehmen(v, Labyrinth({}, 7, 7, true, 45), true, true, zufall);
        const std::int64_t erstes = v.Erstes();
        QVERIFY2(erstes > 0, "nothing was dropped");
        QCOMPARE(erstes % abstand, std::int64_t(0));
        QVERIFY(v.Bytes() <= v.Grenze());
        QCOMPARE(v.Letztes() + 1, std::int64_t(live.Bilder.size()));
        // The fixture drops a better way: the one in force at the first kept frame remains.
        QVERIFY(live.Marken.front() < erstes);
        std::vector<std::int64_t> marken;
        std::copy_if(live.Marken.begin(), live.Marken.end(), std::back_inserter(marken),
                     [&](std::int64_t b) { return b >= erstes; });
        QCOMPARE(v.Marken(), marken);
        TRueckblick r(v);
        r.Gehe(0);
        QCOMPARE(r.Bild(), erstes);
        QVERIFY(r.Klein() != nullptr);
        PRUEFEN(r, live);
        r.Zurueck();
        QCOMPARE(r.Bild(), erstes);
        for (std::int64_t i = v.Letztes(); i >= erstes; --i) {
            r.Gehe(i);
            PRUEFEN(r, live);
        }
        for (int i = 0; i < 300; ++i) {
            r.Gehe(erstes + std::int64_t(zufall() % std::uint32_t(v.Letztes() - erstes + 1)));
            PRUEFEN(r, live);
        }
    }

    void grenzeWaehrendDesRueckblicks()
    {
        // The history drops the frame a view stands on: the view's next move starts from
        // what is kept.
        std::mt19937 zufall(9);
        TVerlauf v(24 * 1024, 16);
        TRueckblick r(v);
        bool gesehen = false;
        auto zuruecksehen = [&](const TMitschnitt& live) {
            if (!gesehen && live.Bilder.size() == 20) {
                r.Gehe(3);
                PRUEFEN(r, live);
                gesehen = true;
            }
        };
        const TMitschnitt live =
            Aufnehmen(v, Labyrinth({}, 6, 6, true, 40), true, false, zufall, nullptr, zuruecksehen);
        QVERIFY(gesehen);
        QVERIFY(v.Erstes() > 3);
        r.Zurueck();
        QCOMPARE(r.Bild(), v.Erstes());
        PRUEFEN(r, live);
        r.Vor();
        QCOMPARE(r.Bild(), v.Erstes() + 1);
        PRUEFEN(r, live);
    }

    void beliebigeAenderungen_data()
    {
        QTest::addColumn<int>("abstand");
        QTest::newRow("every 8") << 8;
        QTest::newRow("default spacing") << TVerlauf::Abstand;
    }
    void beliebigeAenderungen()
    {
        // Changes no search makes, any cell of the array to any code, waits of every kind
        // and many branches cut off at once, are kept as exactly as a search's steps.
        QFETCH(int, abstand);
        std::mt19937 zufall(12);
        TVerlauf v(TVerlauf::Obergrenze, abstand);
        TMitschnitt live;
        live.Anfang = Zufaellig(101, 101, 5);
        TWendelhag m = live.Anfang;
        TZahlen z;
        z.Weg = WegIn(m);
        v.Beginnen(m);
        live.Bilder.push_back({Flaeche(m), -1, z});
        int px = 51, py = 51;
        for (int i = 0; i < 3000; ++i) {
            const std::uint32_t s = zufall() % 4 == 0 ? zufall() % 20 : zufall() % 5;
            const std::uint32_t wahl = zufall() % 20;
            ++z.Schritte;
            z.Abgeschnitten += s;
            if (wahl < 15) {
                // Mostly a walk of neighbours, forward and back, now and then anywhere.
                const int r = int(zufall() % 6);
                if (r < 4) {
                    px = std::clamp(px + (r == 0) - (r == 2), 0, 102);
                    py = std::clamp(py + (r == 3) - (r == 1), 0, 102);
                } else if (r == 4) {
                    px = int(zufall() % 103);
                    py = int(zufall() % 103);
                }
                const int x = px, y = py;
                const std::uint32_t umgekehrt = m.Feld[x][y] == Weg ? Frei : Weg;
                const auto code = std::uint8_t(zufall() % 3 ? umgekehrt : zufall() % 5);
                m.Feld[x][y] = code;
                v.Zelle(x, y, code, s);
                z.Art = code == Weg ? TArt::Vorwaerts : TArt::Zurueck;
            } else if (wahl < 18) {
                z.Art = wahl == 17 ? TArt::Ziel : TArt::Leer;
                if (z.Art == TArt::Ziel) z.Gefunden = true;
                v.Unveraendert(z.Art, s);
            } else {
                const TWendelhag kopie = Zufaellig(101, 101, zufall());
                z.Beste = int(zufall() % 1000);
                ++z.Bessere;
                z.Art = TArt::Besser;
                v.Besser(kopie, z.Beste, s);
                live.Kleine.push_back(kopie);
                live.Marken.push_back(z.Schritte);
            }
            z.Weg = WegIn(m);
            live.Bilder.push_back({Flaeche(m), int(live.Kleine.size()) - 1, z});
        }
        QCOMPARE(v.Marken(), live.Marken);
        TRueckblick r(v);
        for (int i = 0; i < 2000; ++i) {
            switch (zufall() % 3) {
            case 0:
                r.Gehe(std::int64_t(zufall() % 3001));
                break;
            case 1:
                r.Vor();
                break;
            default:
                r.Zurueck();
                break;
            }
            PRUEFEN(r, live);
        }
    }

    void wegeAusSchrittenZuNachbarn()
    {
        // A walk that steps from the end of the way to a neighbour and back, as both
        // searches do, is told by a direction; far from the way a cell is given in full.
        // Both come back exactly, the start cell's code included.
        std::mt19937 zufall(6);
        TVerlauf v(TVerlauf::Obergrenze, 4);
        const TWendelhag m = AusBild({"#######", "#     #", "#S    #", "#    Z#", "#######"});
        TMitschnitt live;
        live.Anfang = m;
        TWendelhag a = m;
        TZahlen z;
        v.Beginnen(m);
        live.Bilder.push_back({Flaeche(a), -1, z});
        auto schritt = [&](int x, int y, std::uint8_t code) {
            a.Feld[x][y] = code;
            v.Zelle(x, y, code);
            ++z.Schritte;
            z.Art = code == Weg ? TArt::Vorwaerts : TArt::Zurueck;
            z.Weg = WegIn(a);
            live.Bilder.push_back({Flaeche(a), -1, z});
        };
        schritt(1, 2, Weg); // off the start
        schritt(2, 2, Weg);
        schritt(2, 1, Weg);
        schritt(3, 1, Weg);
        schritt(3, 1, Frei);
        schritt(2, 1, Frei);
        schritt(2, 3, Weg);
        schritt(5, 1, Weg); // not next to the way
        schritt(2, 3, Frei);
        schritt(2, 2, Frei);
        schritt(1, 2, Frei); // the start given up
        TRueckblick r(v);
        for (int i = 0; i < 200; ++i) {
            r.Gehe(std::int64_t(zufall() % std::uint32_t(live.Bilder.size())));
            PRUEFEN(r, live);
            r.Zurueck();
            PRUEFEN(r, live);
        }
        r.Gehe(0);
        QCOMPARE(r.Gross().Feld[1][2], Start);
    }

    void neueSuche()
    {
        // A new search begins a new history: a view of the old one shows the new one from
        // its next move on, its small picture too, though it stood at as many better ways.
        // A discarded history has no frames and no marks.
        std::mt19937 zufall(10);
        TVerlauf v(TVerlauf::Obergrenze, 8);
        const TMitschnitt alt =
            Aufnehmen(v, Labyrinth(Schleifen, 0, 0, false, 0), true, true, zufall);
        TRueckblick r(v);
        r.Gehe(alt.Marken[1]);
        QCOMPARE(r.Zahlen().Bessere, 2);
        const TMitschnitt neu = Aufnehmen(v, Labyrinth({}, 7, 7, true, 40), true, true, zufall);
        r.Gehe(neu.Marken[1] + 1);
        QCOMPARE(r.Zahlen().Bessere, 2);
        PRUEFEN(r, neu);
        r.Gehe(5);
        r.Vor();
        PRUEFEN(r, neu);
        v.Verwerfen();
        QVERIFY(!v.Da());
        QVERIFY(v.Marken().empty());
        QCOMPARE(v.Letztes(), std::int64_t(0));
        v.Zelle(1, 1, Weg);
        v.Unveraendert();
        QCOMPARE(v.Letztes(), std::int64_t(0));
        r.Gehe(3);
        QCOMPARE(r.Bild(), std::int64_t(6));
    }

    void verworfenGibtAllesZurueck()
    {
        // A discarded history takes no more memory than one that never recorded: the ceiling
        // of the next one counts no leftovers of the searches before.
        std::mt19937 zufall(11);
        const TVerlauf neu;
        for (const bool kuerzeste : {false, true}) {
            TVerlauf v(TVerlauf::Obergrenze, 8);
            Aufnehmen(v, Labyrinth({}, 9, 9, true, 41), kuerzeste, true, zufall);
            QVERIFY(v.Bytes() > neu.Bytes());
            v.Verwerfen();
            QCOMPARE(v.Bytes(), neu.Bytes());
        }
    }

    void einByteJeSchritt()
    {
        // The steps of a search to a neighbour and back take one byte each: the history
        // grows by little more than a byte a frame.
        std::mt19937 zufall(13);
        TVerlauf v;
        const TWendelhag m = Labyrinth({}, 20, 20, true, 42);
        v.Beginnen(m);
        const std::size_t leer = v.Bytes();
        TWendelhag a = m, k = m;
        std::int32_t beste = m.Breite * m.Hoehe;
        // Both searches change the cell at the end of their way or one of its neighbours:
        // the one that differs from the last frame is the step's cell.
        std::int64_t schritte = 0;
        bool verloren = false;
        std::vector<std::pair<int, int>> weg;
        TWendelhag vorher = m;
        auto melden = [&](int x, int y) {
            vorher.Feld[x][y] = a.Feld[x][y];
            v.Zelle(x, y, a.Feld[x][y], zufall() % 5);
        };
        auto finden = [&] {
            ++schritte;
            if (weg.empty()) {
                weg.push_back({m.StartX, m.StartY});
                return melden(m.StartX, m.StartY);
            }
            const auto [kx, ky] = weg.back();
            if (a.Feld[kx][ky] != vorher.Feld[kx][ky]) {
                weg.pop_back();
                return melden(kx, ky);
            }
            const int dx[] = {1, 0, -1, 0}, dy[] = {0, -1, 0, 1};
            for (int i = 0; i < 4; ++i) {
                const int x = kx + dx[i], y = ky + dy[i];
                if (a.Feld[x][y] != vorher.Feld[x][y]) {
                    weg.push_back({x, y});
                    return melden(x, y);
                }
            }
            verloren = true;
        };
        auto zeigenBest = [&] {
            ++schritte;
            v.Unveraendert();
        };
        auto jederSchritt = [&](TSchritt art, std::int32_t, std::int32_t) {
            if (art == TSchritt::Bester)
                zeigenBest();
            else
                finden();
        };
        auto ohne = [] {};
        KuerzesterWegMit(k.Feld, beste, m.StartX, m.StartY, a.Feld, 1, jederSchritt, ohne);
        QVERIFY(!verloren);
        QVERIFY2(schritte > 100000, std::to_string(schritte).c_str());
        QCOMPARE(v.Letztes(), schritte);
        const double jeSchritt = double(v.Bytes() - leer) / double(schritte);
        QVERIFY2(jeSchritt < 1.1, std::to_string(jeSchritt).c_str());
    }

    void breitensuche_data()
    {
        QTest::addColumn<QStringList>("bild");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("uhr");
        QTest::addColumn<int>("abstand");
        QTest::addColumn<int>("grenze"); // KB; 0: the default ceiling
        QTest::newRow("loops, every frame packed") << Schleifen << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("dead ends, every 4") << Sackgassen << 0 << 0 << 0 << 4 << 0;
        QTest::newRow("unreachable, every 2") << Unerreichbar << 0 << 0 << 0 << 2 << 0;
        QTest::newRow("goal beside the start") << ZielNebenan << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("8x6 loops, every 16") << QStringList() << 8 << 6 << 13 << 16 << 0;
        QTest::newRow("12x12 loops, default spacing")
            << QStringList() << 12 << 12 << 17 << TVerlauf::Abstand << 0;
        QTest::newRow("20x20 loops, 40 KB, every 64")
            << QStringList() << 20 << 20 << 19 << 64 << 40;
    }
    void breitensuche()
    {
        // The breadth-first search changes several cells a frame: every frame, reached by a
        // jump in any order, by stepping forward from the earliest and back from the last,
        // shows the large picture, the small one and the figures as they were live, also
        // once a ceiling has dropped the oldest frames. A frame costs a byte and a cell.
        QFETCH(QStringList, bild);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, uhr);
        QFETCH(int, abstand);
        QFETCH(int, grenze);
        const TWendelhag m = Labyrinth(bild, w, h, true, uhr);
        TVerlauf v(grenze ? std::size_t(grenze) << 10 : TVerlauf::Obergrenze, abstand);
        TWendelhag a = m, kopie = m;
        std::vector<TFeld> gross{a.Feld};
        std::vector<TArt> arten{TArt::Anfang};
        std::vector<int> bessere{0};
        v.Beginnen(a);
        int laenge = 0;
        auto zeigen = [&](TSchritt art, std::int32_t x, std::int32_t y) {
            switch (art) {
            case TSchritt::Welle:
            case TSchritt::Rueckweg:
                v.Welle(x, y, a);
                arten.push_back(art == TSchritt::Welle ? TArt::Welle : TArt::Rueckweg);
                break;
            case TSchritt::Heimweg:
                v.Unveraendert(TArt::Ziel);
                arten.push_back(TArt::Ziel);
                break;
            default:
                kopie = a;
                laenge = WegIn(a) + 2;
                v.Besser(kopie, laenge);
                arten.push_back(TArt::Besser);
                break;
            }
            gross.push_back(a.Feld);
            bessere.push_back(bessere.back() + (art == TSchritt::Bester));
        };
        const bool gefunden = BreitensucheMit(a.Feld, m.StartX, m.StartY, zeigen);
        QCOMPARE(gefunden, KuerzesteLaenge(m) > 0);
        QCOMPARE(laenge, KuerzesteLaenge(m));
        v.Beenden(a);
        gross.push_back(a.Feld);
        arten.push_back(TArt::Ende);
        bessere.push_back(bessere.back());
        QCOMPARE(v.Letztes() + 1, std::int64_t(gross.size()));
        if (grenze) {
            QVERIFY(v.Erstes() > 0);
            QVERIFY(v.Bytes() <= v.Grenze());
        } else {
            QCOMPARE(v.Erstes(), std::int64_t(0));
        }
        auto pruefen = [&](const TRueckblick& r, std::int64_t i) {
            const auto k = std::size_t(i);
            QCOMPARE(r.Bild(), i);
            QVERIFY(r.Gross().Feld == gross[k]);
            const TZahlen z = r.Zahlen();
            QCOMPARE(int(z.Art), int(arten[k]));
            QCOMPARE(z.Weg, int(std::count_if(&gross[k][0][0], &gross[k][0][0] + 103 * 103,
                                              [](std::uint8_t c) { return c == Weg; })));
            QCOMPARE(z.Bessere, bessere[k]);
            QCOMPARE(z.Abgeschnitten, std::int64_t(0));
            QCOMPARE(r.Klein() != nullptr, bessere[k] > 0);
            if (r.Klein()) QVERIFY(r.Klein()->Feld == kopie.Feld);
        };
        std::mt19937 zufall(3);
        TRueckblick r(v);
        std::vector<std::int64_t> reihe(std::size_t(v.Letztes() - v.Erstes() + 1));
        std::iota(reihe.begin(), reihe.end(), v.Erstes());
        std::shuffle(reihe.begin(), reihe.end(), zufall);
        for (const std::int64_t i : reihe) {
            r.Gehe(i);
            pruefen(r, i);
            if (QTest::currentTestFailed()) return;
        }
        r.Gehe(v.Erstes());
        for (std::int64_t i = v.Erstes() + 1; i <= v.Letztes(); ++i) {
            r.Vor();
            pruefen(r, i);
            if (QTest::currentTestFailed()) return;
        }
        for (std::int64_t i = v.Letztes() - 1; i >= v.Erstes(); --i) {
            r.Zurueck();
            pruefen(r, i);
            if (QTest::currentTestFailed()) return;
        }
        // One byte for the frame and two for its cell; a packed picture now and then.
        if (abstand == TVerlauf::Abstand)
            QVERIFY2(v.Bytes() - sizeof(TVerlauf) <= 3 * std::size_t(v.Letztes()) + 8192,
                     qPrintable(QString::number(v.Bytes())));
    }

    void welleAusserDerReihe_data()
    {
        QTest::addColumn<int>("abstand");
        QTest::addColumn<unsigned>("saat");
        QTest::newRow("every frame packed") << 1 << 1u;
        QTest::newRow("every 8") << 8 << 2u;
        QTest::newRow("default spacing") << int(TVerlauf::Abstand) << 3u;
    }
    void welleAusserDerReihe()
    {
        // A history told of breadth-first frames in no search's order, cells taken out of
        // turn, a way back that jumps, a start taken out twice, shows every frame as it was
        // live all the same: what the queue's order cannot tell is kept in full.
        QFETCH(int, abstand);
        QFETCH(unsigned, saat);
        const TWendelhag m = Labyrinth(Schleifen, 0, 0, false, 0);
        TVerlauf v(TVerlauf::Obergrenze, abstand);
        TWendelhag a = m;
        std::vector<TFeld> gross{a.Feld};
        v.Beginnen(a);
        std::mt19937 zufall(saat);
        std::vector<std::pair<int, int>> offen;
        for (int x = 1; x <= m.Breite; ++x)
            for (int y = 1; y <= m.Hoehe; ++y)
                if (m.Feld[x][y] != Wand) offen.emplace_back(x, y);
        const std::array<int, 4> dx{1, 0, -1, 0}, dy{0, -1, 0, 1};
        for (int i = 0; i < 200; ++i) {
            const auto [x, y] = offen[zufall() % offen.size()];
            std::uint8_t& z = a.Feld[x][y];
            if (z == Weg) continue; // no frame makes a cell of the way back again
            if (z == Besucht && zufall() % 2) {
                z = Weg;
            } else {
                if (z == Rand) z = Besucht;
                for (int d = 0; d < 4; ++d)
                    if (a.Feld[x + dx[d]][y + dy[d]] == Frei && zufall() % 2)
                        a.Feld[x + dx[d]][y + dy[d]] = Rand;
            }
            v.Welle(x, y, a);
            gross.push_back(a.Feld);
        }
        v.Beenden(a);
        gross.push_back(a.Feld);
        QCOMPARE(v.Letztes() + 1, std::int64_t(gross.size()));
        TRueckblick r(v);
        std::vector<std::int64_t> reihe(gross.size());
        std::iota(reihe.begin(), reihe.end(), 0);
        std::shuffle(reihe.begin(), reihe.end(), zufall);
        for (const std::int64_t i : reihe) {
            r.Gehe(i);
            QVERIFY2(r.Gross().Feld == gross[std::size_t(i)], qPrintable(QString::number(i)));
        }
        r.Gehe(0);
        for (std::size_t i = 1; i < gross.size(); ++i) {
            r.Vor();
            QVERIFY2(r.Gross().Feld == gross[i], qPrintable(QString::number(i)));
        }
        for (std::size_t i = gross.size() - 1; i-- > 0;) {
            r.Zurueck();
            QVERIFY2(r.Gross().Feld == gross[i], qPrintable(QString::number(i)));
        }
    }
};

QTEST_APPLESS_MAIN(TestVerlauf)
#include "tst_verlauf.moc"
