#include "Bilder.h"
#include "Erzeugen.h"
#include "Hauptweg.h"
#include "Kreise.h"
#include "Zufall.h"

#include <QTest>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

int NichtWand(const TWendelhag& m)
{
    return Anzahl(m, Frei) + Anzahl(m, Weg) + Anzahl(m, Start) + Anzahl(m, Ziel);
}

/// The rooms on the way from the start to the goal: in a tree the only way is the shortest,
/// and it runs start, room, passage, ..., room, goal.
int RaeumeAufHauptweg(const TWendelhag& m)
{
    return (KuerzesteLaenge(m) - 1) / 2;
}

/// One main-path attempt as the rule has it: clear the used area, walk the record itself.
/// True when it stands, with its length in `laenge`.
bool VersuchAufDemRecord(TWendelhag& m, std::int32_t& laenge)
{
    constexpr int dx[5] = {0, 2, 0, -2, 0}, dy[5] = {0, 0, -2, 0, 2};
    auto& f = m.Feld;
    Leeren(m);
    int y = 2 * (m.Hoehe / 4), x = 2, d = 1;
    f[0][y] = Wand;
    f[1][y] = Start;
    f[2][y] = Weg;
    m.StartX = 1;
    m.StartY = static_cast<std::uint8_t>(y);
    laenge = 0;
    while (x > 1 && x < m.Breite && y > 1 && y < m.Hoehe) {
        if (f[x + 2][y] != Wand && f[x - 2][y] != Wand && f[x][y - 2] != Wand &&
            f[x][y + 2] != Wand)
            return false;
        do {
            const int r = Random(6) + 1;
            if (r <= 4) d = r;
        } while (f[x + dx[d]][y + dy[d]] != Wand);
        f[x + dx[d] / 2][y + dy[d] / 2] = Weg;
        f[x + dx[d]][y + dy[d]] = Weg;
        x += dx[d];
        y += dy[d];
        laenge += 2;
    }
    f[x - dx[d] / 2][y - dy[d] / 2] = Ziel;
    m.ZielX = static_cast<std::uint8_t>(x - dx[d] / 2);
    m.ZielY = static_cast<std::uint8_t>(y - dy[d] / 2);
    f[x][y] = Wand;
    return laenge >= 3 * m.Breite && laenge >= 3 * m.Hoehe;
}

/// A picture as a column of a test table holds it.
QStringList Zeilen(std::initializer_list<const char*> zeilen)
{
    QStringList bild;
    for (const char* zeile : zeilen)
        bild << QString::fromLatin1(zeile);
    return bild;
}

} // namespace

class TestLabyrinth : public QObject
{
    Q_OBJECT

  private slots:
    void init() { UhrStellen(0); }
    void cleanup() { UhrSetzen(nullptr); }

    void leerenRaeumtNurDieBenutzteFlaeche()
    {
        // Leeren walls in the maze proper and its frame, and nothing beyond it.
        TWendelhag m;
        for (auto& spalte : m.Feld)
            spalte.fill(Frei);
        m.Breite = 11;
        m.Hoehe = 11;
        m.StartX = 1, m.StartY = 4, m.ZielX = 11, m.ZielY = 6;
        Leeren(m);
        for (int x = 0; x <= 102; ++x)
            for (int y = 0; y <= 102; ++y)
                QCOMPARE(m.Feld[x][y], (x <= 12 && y <= 12) ? Wand : Frei);
        QCOMPARE(m.Breite, 11);
        QCOMPARE(m.Hoehe, 11);
        QCOMPARE(m.StartY, 4);
        QCOMPARE(m.ZielX, 11);

        m.Breite = m.Hoehe = 101;
        Leeren(m);
        QCOMPARE(Anzahl(m, Wand), 103 * 103);

        // An empty range clears nothing.
        for (auto& spalte : m.Feld)
            spalte.fill(Frei);
        m.Breite = -5;
        Leeren(m);
        QCOMPARE(m.Feld[0][0], Frei);
    }

    void markenFort_data()
    {
        QTest::addColumn<bool>("wegBleibt");
        QTest::addColumn<std::vector<std::string>>("soll");
        QTest::newRow("OhneWeg") << false
                                 << std::vector<std::string>{"#######", "#S    #", "#.    #",
                                                             "#    Z#", "#######"};
        QTest::newRow("NurWeg") << true
                                << std::vector<std::string>{"#######", "#So   #", "#.  o #",
                                                            "#   oZ#", "#######"};
    }
    void markenFort()
    {
        // A searched picture loses the marks of its search, the way too unless it is asked
        // for, and keeps walls, floor left behind, start and goal; nothing beyond the frame
        // is touched.
        QFETCH(bool, wegBleibt);
        QFETCH(std::vector<std::string>, soll);
        TWendelhag m = AusBild({"#######", "#So x~#", "#.x~o #", "#~ xoZ#", "#######"});
        m.Feld[50][50] = Rand;
        const TWendelhag n = wegBleibt ? NurWeg(m) : OhneWeg(m);
        QCOMPARE(AlsBild(n), soll);
        QCOMPARE(n.Feld[50][50], Rand);
        QCOMPARE(n.StartX, 1);
        QCOMPARE(n.ZielX, 5);
    }

    void zufallIstGleichverteiltUndStill()
    {
        // random(n) stays in 0..n−1 and hits every value; random(0) is 0.
        RandSeed(7);
        int treffer[6] = {};
        for (int i = 0; i < 60000; ++i) {
            const int r = Random(6);
            QVERIFY(r >= 0 && r < 6);
            ++treffer[r];
        }
        for (int n : treffer)
            QVERIFY(n > 9000 && n < 11000);
        QCOMPARE(Random(0), 0);
        QCOMPARE(Random(-3), 0);

        // Two reseeds from the real clock, however close, give different sequences.
        UhrSetzen(nullptr);
        Randomize();
        const int a = Random(1 << 30);
        Randomize();
        QVERIFY(Random(1 << 30) != a);
    }

    void zuruecknehmen()
    {
        // A draw taken back leaves the source exactly where it was: the same state, and the
        // same draws after it.
        for (std::uint64_t saat = 0; saat < 1000; ++saat) {
            RandSeed(saat * 0x9E3779B97F4A7C15ull);
            TZufall z = ZufallNehmen();
            for (int i = 0; i < int(saat % 7); ++i)
                z.Random(6);
            const TZufall vorher = z;
            z.Random(6);
            z.Zuruecknehmen();
            QVERIFY(std::equal(std::begin(z.s), std::end(z.s), std::begin(vorher.s)));
        }
    }

    void fertigesLabyrinth_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("saaten");
        QTest::newRow("5x5") << 5 << 5 << 60;
        QTest::newRow("4x4") << 4 << 4 << 20;
        QTest::newRow("10x10") << 10 << 10 << 30;
        QTest::newRow("7x4") << 7 << 4 << 10;
        QTest::newRow("4x8") << 4 << 8 << 3;
        QTest::newRow("6x9") << 6 << 9 << 10;
        QTest::newRow("50x50") << 50 << 50 << 5;
        QTest::newRow("50x40") << 50 << 40 << 2;
    }
    void fertigesLabyrinth()
    {
        // A finished maze is a tree over all rooms: 2·w·h + 1 open cells, all reachable, a
        // start on the left border, a goal on a border line beside a room, a long main path.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, saaten);
        const int breite = 2 * w + 1, hoehe = 2 * h + 1;
        for (int saat = 0; saat < saaten; ++saat) {
            UhrStellen(1000 * saat);
            TWendelhag m;
            for (auto& spalte : m.Feld)
                spalte.fill(Ziel); // what lies beyond must stay
            QVERIFY(Erzeugen(m, breite, hoehe));
            QCOMPARE(m.Breite, breite);
            QCOMPARE(m.Hoehe, hoehe);
            QCOMPARE(Anzahl(m, Weg), 0);
            QCOMPARE(Anzahl(m, Start), 1);
            QCOMPARE(Anzahl(m, Ziel), 1);
            QCOMPARE(NichtWand(m), 2 * w * h + 1);
            QCOMPARE(Erreichbar(m), 2 * w * h + 1); // connected with n − 1 edges: a tree

            QCOMPARE(int(m.StartX), 1);
            QCOMPARE(int(m.StartY), 2 * (hoehe / 4));
            QCOMPARE(m.Feld[m.StartX][m.StartY], Start);
            QCOMPARE(m.Feld[m.ZielX][m.ZielY], Ziel);
            const int zx = m.ZielX, zy = m.ZielY;
            const bool aufRand = zx == 1 || zx == breite || zy == 1 || zy == hoehe;
            QVERIFY(aufRand);
            QVERIFY((zx % 2 == 0) != (zy % 2 == 0)); // beside a room, never a post
            QVERIFY(!(zx == m.StartX && zy == m.StartY));
            QVERIFY(RaeumeAufHauptweg(m) >= 3 * std::max(w, h) + 2);

            for (int x = 0; x <= breite + 1; ++x)
                for (int y = 0; y <= hoehe + 1; ++y) {
                    const bool rahmen = x == 0 || y == 0 || x == breite + 1 || y == hoehe + 1;
                    const bool rand = x == 1 || y == 1 || x == breite || y == hoehe;
                    const bool pfosten = x % 2 == 1 && y % 2 == 1;
                    const bool raum = x % 2 == 0 && y % 2 == 0 && !rahmen;
                    if (rahmen || pfosten) QCOMPARE(m.Feld[x][y], Wand);
                    if (raum) QCOMPARE(m.Feld[x][y], Frei);
                    if (rand && !rahmen && !pfosten && m.Feld[x][y] != Wand)
                        QVERIFY((x == 1 && y == m.StartY) || (x == zx && y == zy));
                }
            for (int x = 0; x <= 102; ++x)
                for (int y = 0; y <= 102; ++y)
                    if (x > breite + 1 || y > hoehe + 1) QCOMPARE(m.Feld[x][y], Ziel);
        }
    }

    void ohneKreise()
    {
        // Closing any one open passage splits the maze in two: there are no loops.
        UhrStellen(42);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 13, 11));
        const int alle = NichtWand(m);
        for (int x = 2; x < m.Breite; ++x)
            for (int y = 2; y < m.Hoehe; ++y)
                if ((x + y) % 2 == 1 && m.Feld[x][y] == Frei) {
                    TWendelhag n = m;
                    n.Feld[x][y] = Wand;
                    QVERIFY(Erreichbar(n) < alle - 1);
                }
    }

    void startzeileNachHoehe_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("startY");
        QTest::newRow("4") << 6 << 4 << 4;
        QTest::newRow("5") << 6 << 5 << 4;
        QTest::newRow("6") << 6 << 6 << 6;
        QTest::newRow("50") << 50 << 50 << 50;
    }
    void startzeileNachHoehe()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, startY);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 2 * w + 1, 2 * h + 1));
        QCOMPARE(int(m.StartY), startY);
    }

    void gleicheUhrGleichesLabyrinth()
    {
        // The same clock reading gives the same maze: the draws depend on nothing else.
        TWendelhag a, b;
        UhrStellen(5);
        QVERIFY(Erzeugen(a, 11, 11));
        UhrStellen(5);
        QVERIFY(Erzeugen(b, 11, 11));
        QVERIFY(AlsBild(a) == AlsBild(b));
        UhrStellen(6);
        QVERIFY(Erzeugen(b, 11, 11));
        QVERIFY(AlsBild(a) != AlsBild(b));
    }

    void goldeneLabyrinthe_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<qulonglong>("uhr");
        QTest::addColumn<qint64>("versuche"); // the attempts it takes exactly; 0: not pinned
        QTest::addColumn<QStringList>("bild");
        // The first attempt runs up, right, down and back out through the left border line,
        // too short; the second one stands, over cells the first one had taken.
        const QStringList verworfen = Zeilen({
            "#############",
            "#############",
            "##         ##",
            "########## ##",
            "#S         ##",
            "########## ##",
            "#Z       # ##",
            "## ##### # ##",
            "## #     # ##",
            "## # ##### ##",
            "## #       ##",
            "#############",
            "#############",
        });
        QTest::newRow("5x5, one attempt discarded")
            << 5 << 5 << false << 611ull << qint64(2) << verworfen;
        const QStringList viele = Zeilen({
            "#############",
            "#############",
            "##         Z#",
            "###### ######",
            "#S   #     ##",
            "#### ##### ##",
            "##   #     ##",
            "## ##### ####",
            "## #     # ##",
            "## # ##### ##",
            "##         ##",
            "#############",
            "#############",
        });
        QTest::newRow("5x5, many attempts") << 5 << 5 << false << 0ull << qint64(0) << viele;
        const QStringList breit = Zeilen({
            "###################",
            "###################",
            "##   #       #   ##",
            "#### # # # # # ####",
            "#S # # # # #     Z#",
            "## # ### # ########",
            "##     # #   #   ##",
            "## # # # # # # # ##",
            "##   #           ##",
            "## # # ### ### # ##",
            "## #             ##",
            "###################",
            "###################",
        });
        QTest::newRow("8x5 with loops") << 8 << 5 << true << 0ull << qint64(0) << breit;
        const QStringList hoch = Zeilen({
            "###########",
            "######Z####",
            "##   #   ##",
            "## # # # ##",
            "## #     ##",
            "######## ##",
            "#S       ##",
            "## ### # ##",
            "##   # # ##",
            "## # # # ##",
            "## # #   ##",
            "## # # # ##",
            "## #   # ##",
            "## ##### ##",
            "##       ##",
            "###########",
            "###########",
        });
        QTest::newRow("4x7 with loops") << 4 << 7 << true << 20ull << qint64(0) << hoch;
    }
    void goldeneLabyrinthe()
    {
        // A clock reading fixes every draw of the generation and of the loop insertion, and
        // their order: these mazes were made by the generator as it stands, and any change to
        // a draw, to the order of the draws or to what a discarded attempt leaves behind gives
        // a different picture.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, kreise);
        QFETCH(qulonglong, uhr);
        QFETCH(qint64, versuche);
        QFETCH(QStringList, bild);
        TWendelhag m;
        TAblauf ablauf;
        if (versuche) {
            ablauf.Grenze.Versuche = versuche - 1;
            UhrStellen(uhr);
            QVERIFY(!Erzeugen(m, 2 * w + 1, 2 * h + 1, ablauf));
            ablauf.Grenze.Versuche = versuche;
        }
        UhrStellen(uhr);
        QVERIFY(Erzeugen(m, 2 * w + 1, 2 * h + 1, ablauf));
        if (kreise) KreiseEinbauen(m, w, h);
        QStringList ist;
        for (const std::string& zeile : AlsBild(m))
            ist << QString::fromStdString(zeile);
        QCOMPARE(ist, bild);
    }

    void versucheWieAufDemRecord_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<qint64>("versuche");
        QTest::addColumn<quint64>("saat");
        QTest::addColumn<bool>("steht");
        QTest::newRow("5x5") << 5 << 5 << qint64(100000) << quint64(1) << true;
        QTest::newRow("4x8") << 4 << 8 << qint64(1000000) << quint64(2) << true;
        QTest::newRow("15x4") << 15 << 4 << qint64(20000) << quint64(3) << false;
        QTest::newRow("10x50") << 10 << 50 << qint64(20000) << quint64(4) << false;
        QTest::newRow("50x50") << 50 << 50 << qint64(100000) << quint64(5) << true;
        // Past the number of attempts after which the walk's grid starts its marks anew.
        QTest::newRow("50x4, 1.1 million attempts")
            << 50 << 4 << qint64(1100000) << quint64(6) << false;
    }
    void versucheWieAufDemRecord()
    {
        // The main-path attempts in their own grid draw and decide exactly as attempts that
        // clear the used area and walk the record: the same attempt stands, with the same
        // path, after the same number of attempts, and the source stands at the same place.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(qint64, versuche);
        QFETCH(quint64, saat);
        QFETCH(bool, steht);
        TWendelhag erwartet;
        erwartet.Breite = 2 * w + 1;
        erwartet.Hoehe = 2 * h + 1;
        RandSeed(saat);
        std::int32_t laenge = 0;
        qint64 gebraucht = 0;
        bool gelungen = false;
        while (!gelungen && gebraucht < versuche) {
            gelungen = VersuchAufDemRecord(erwartet, laenge);
            ++gebraucht;
        }
        QCOMPARE(gelungen, steht);
        const std::int32_t danach = Random(1 << 30);

        TWendelhag m;
        RandSeed(saat);
        THauptweg hauptweg(2 * w + 1, 2 * h + 1);
        // In uneven batches, as a caller that looks at the clock in between makes them.
        bool gestanden = false;
        for (qint64 schub = 1; !gestanden && hauptweg.Versuche() < versuche; schub = schub * 3 + 1)
            gestanden = hauptweg.Versuchen(m, std::min(schub, versuche - hauptweg.Versuche()));
        QCOMPARE(gestanden, steht);
        QCOMPARE(hauptweg.Versuche(), gebraucht);
        QCOMPARE(Random(1 << 30), danach);
        if (steht) {
            QCOMPARE(hauptweg.Laenge(), laenge);
            QVERIFY(AlsBild(m) == AlsBild(erwartet));
            QCOMPARE(m.ZielX, erwartet.ZielX);
            QCOMPARE(m.ZielY, erwartet.ZielY);
            QCOMPARE(m.StartY, erwartet.StartY);
        }
    }

    void kleinesNachGrossemLaesstDenRest()
    {
        // A 5 × 5 maze after a 50 × 50 one leaves every cell beyond x, y = 12 as it was.
        TWendelhag m;
        QVERIFY(Erzeugen(m, 101, 101));
        const TWendelhag gross = m;
        QVERIFY(Erzeugen(m, 11, 11));
        for (int x = 0; x <= 102; ++x)
            for (int y = 0; y <= 102; ++y)
                if (x > 12 || y > 12) QCOMPARE(m.Feld[x][y], gross.Feld[x][y]);
    }

    void unbaubareFormenAendernNichts_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<qint64>("versuche"); // 0: no bound but time
        QTest::newRow("3 rooms wide") << 7 << 11 << qint64(0);
        QTest::newRow("1 room high") << 11 << 3 << qint64(0);
        QTest::newRow("0 rooms") << 1 << 11 << qint64(0);
        QTest::newRow("negative") << -9 << 11 << qint64(0);
        QTest::newRow("51 rooms") << 103 << 11 << qint64(0);
        QTest::newRow("bound runs out") << 9 << 41 << qint64(50);
    }
    void unbaubareFormenAendernNichts()
    {
        // A shape that cannot be built is reported and leaves the record untouched.
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(qint64, versuche);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 11, 11));
        const TWendelhag vorher = m;
        TAblauf ablauf;
        if (versuche) ablauf.Grenze.Versuche = versuche;
        QVERIFY(!Erzeugen(m, breite, hoehe, ablauf));
        QCOMPARE(m.Breite, vorher.Breite);
        QVERIFY(m.Feld == vorher.Feld);
        QCOMPARE(m.StartY, vorher.StartY);
        QCOMPARE(m.ZielX, vorher.ZielX);
    }

    void zeitgrenze()
    {
        // A shape that is practically never built gives up at the first reading of the clock
        // past the bound, not at one that merely reaches it, and leaves the record alone.
        TWendelhag m;
        QVERIFY(Erzeugen(m, 11, 11));
        const TWendelhag vorher = m;
        std::vector<std::chrono::milliseconds> blicke; // every reading, from the first on
        TAblauf ablauf;
        ablauf.Grenze.Dauer = std::chrono::milliseconds(200);
        ablauf.Grenze.Versuche = 2000000; // so that a missing time bound fails rather than hangs
        ablauf.Zeitgeber = [&] {
            blicke.push_back(std::chrono::milliseconds(10) * blicke.size());
            return std::chrono::steady_clock::time_point(blicke.back());
        };
        QVERIFY(!Erzeugen(m, 2 * 50 + 1, 2 * 4 + 1, ablauf));
        QCOMPARE(blicke.back(), std::chrono::milliseconds(210));
        QVERIFY(m.Feld == vorher.Feld);
        QCOMPARE(m.Breite, vorher.Breite);
    }

    void zwischendurchVorJederScheibe()
    {
        // What the caller does between slices runs before the first slice and again whenever
        // a slice has run its time on the clock; when it says stop, the generation ends
        // there without a maze and leaves the record alone.
        TWendelhag m;
        QVERIFY(Erzeugen(m, 11, 11));
        const TWendelhag vorher = m;
        std::chrono::milliseconds zeit{0};
        std::vector<std::chrono::milliseconds> zwischen; // the clock at every call
        TAblauf ablauf;
        ablauf.Grenze.Dauer = std::chrono::hours(1000);
        ablauf.Scheibe = std::chrono::milliseconds(20);
        ablauf.Zeitgeber = [&] { return std::chrono::steady_clock::time_point(zeit += 5ms); };
        ablauf.Zwischendurch = [&] {
            zwischen.push_back(zeit);
            return zwischen.size() < 4;
        };
        QVERIFY(!Erzeugen(m, 2 * 50 + 1, 2 * 4 + 1, ablauf));
        // The first reading starts the clock; each slice reads it once after the caller's work
        // and once after each batch of attempts: four batches to 20 ms.
        const std::vector<std::chrono::milliseconds> erwartet{5ms, 30ms, 55ms, 80ms};
        QCOMPARE(zwischen, erwartet);
        QCOMPARE(zeit, 80ms);
        QVERIFY(m.Feld == vorher.Feld);
        QCOMPARE(m.Breite, vorher.Breite);

        // Going on all the way builds the maze as without it.
        UhrStellen(7);
        TWendelhag ohne;
        QVERIFY(Erzeugen(ohne, 2 * 4 + 1, 2 * 8 + 1));
        UhrStellen(7);
        int scheiben = 0;
        ablauf.Zwischendurch = [&] { return ++scheiben > 0; };
        QVERIFY(Erzeugen(m, 2 * 4 + 1, 2 * 8 + 1, ablauf));
        QVERIFY(scheiben > 1);
        QVERIFY(AlsBild(m) == AlsBild(ohne));
    }

    void seitenwegeStartenInRaeumen()
    {
        // With the main path alone, the side paths open exactly the rooms left closed, two
        // cells a room, and never a border cell.
        TWendelhag m;
        m.Breite = m.Hoehe = 11;
        RandSeed(3);
        THauptweg hauptweg(11, 11);
        QVERIFY(hauptweg.Versuchen(m, 1000000));
        const std::int32_t laenge = hauptweg.Laenge();
        QVERIFY(laenge >= 33);
        QCOMPARE(Anzahl(m, Weg),
                 laenge - 1); // every step opens two cells; the last ones are goal and frame
        const int vorher = NichtWand(m);
        Seitenwege(m, 50 - laenge);
        QCOMPARE(NichtWand(m), vorher + 50 - laenge);
        for (int x = 2; x < 11; x += 2)
            for (int y = 2; y < 11; y += 2)
                QVERIFY(m.Feld[x][y] != Wand);
    }
};

QTEST_APPLESS_MAIN(TestLabyrinth)
#include "tst_labyrinth.moc"
