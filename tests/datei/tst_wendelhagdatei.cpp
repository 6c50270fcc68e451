/*
 * Exercises the maze file format from both ends: bytes are parsed into a maze record or refused
 * with a worded reason, and records are turned back into text, saved and loaded. The expected side
 * comes from small helpers that lay out rows and records without calling the parser, so a parsing
 * mistake cannot hide in both operands of a comparison. Round trips then run generated, random and
 * hand-drawn mazes through writer and reader and compare what returns. The last tests leave the
 * text itself and look at failures on disk and at files dragged onto a window.
 */
#include "Bilder.h"
#include "Erzeugen.h"
#include "Kreise.h"
#include "Sichern.h"
#include "TAblage.h"
#include "Wendelhagdatei.h"
#include "Zufall.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <random>
#include <sys/stat.h>

namespace {

/// The rows of a maze file for m: '#', '.', 'S', 'Z'; a way's cells are floor.
QStringList Reihen(const TWendelhag& m)
{
    // Cells are stored column first and counted from 1, as Feld[x][y]. The outer loop therefore
    // runs over y, so that each string is one line of the file; the frame at 0 and at size + 1 is
    // left out.
    QStringList reihen;
    for (std::int32_t y = 1; y <= m.Hoehe; ++y) {
        QString reihe;
        // The cell's code is the index into the five signs: 0 gives '#', 1 and 2 both give '.', 3
        // gives 'S' and 4 gives 'Z'. A new code, or a new order of the codes, has to be followed
        // here, since at() needs an index inside the string.
        for (std::int32_t x = 1; x <= m.Breite; ++x)
            reihe += QStringLiteral("#..SZ").at(m.Feld[x][y]);
        reihen << reihe;
    }
    return reihen;
}

/// Whether a and b are the same maze: size, start, goal and every cell of the used area,
/// a way's cells of `a` taken as floor.
bool GleichesLabyrinth(const TWendelhag& a, const TWendelhag& b)
{
    // The sizes must agree before the loops below start, because these take their bounds from `a`
    // and read `b` with them.
    if (a.Breite != b.Breite || a.Hoehe != b.Hoehe || a.StartX != b.StartX ||
        a.StartY != b.StartY || a.ZielX != b.ZielX || a.ZielY != b.ZielY)
        return false;
    // From 0 to size + 1, so that the frame of walls around the maze is compared too.
    for (std::int32_t x = 0; x <= a.Breite + 1; ++x)
        for (std::int32_t y = 0; y <= a.Hoehe + 1; ++y) {
            // Only `a` is treated this way: a way's cell in `b` makes the two unequal. The
            // arguments are not interchangeable, so the source goes first and the maze read from a
            // file second.
            const std::uint8_t c = a.Feld[x][y] == Weg ? std::uint8_t(Frei) : a.Feld[x][y];
            if (c != b.Feld[x][y]) return false;
        }
    return true;
}

/// The record that a file with these rows must give: the rows inside a frame of walls, and
/// walls beyond it, with start and goal where their letters are.
TWendelhag Erwartet(const QStringList& reihen)
{
    // Only the cells from 1 to the size are written below. The frame and all beyond it keep what a
    // default-constructed record holds, and `gut` compares that part as well.
    TWendelhag m;
    m.Hoehe = std::int32_t(reihen.size());
    // The first row gives the width for all, so the list must not be empty and its rows must be
    // equally long.
    m.Breite = std::int32_t(reihen.front().size());
    for (std::int32_t y = 1; y <= m.Hoehe; ++y)
        for (std::int32_t x = 1; x <= m.Breite; ++x) {
            // Strings are indexed row first from 0, the field column first from 1. An 'S' at
            // reihen[0][1] thus becomes Feld[2][1], with StartX 2 and StartY 1.
            const QChar c = reihen[y - 1][x - 1];
            m.Feld[x][y] = c == '#' ? Wand : c == 'S' ? Start : c == 'Z' ? Ziel : Frei;
            // The comma joins both assignments into one statement, so the `if` governs the two of
            // them.
            if (c == 'S') m.StartX = std::uint8_t(x), m.StartY = std::uint8_t(y);
            if (c == 'Z') m.ZielX = std::uint8_t(x), m.ZielY = std::uint8_t(y);
        }
    return m;
}

// Joins the lines as UTF-8 and puts `ende` after each one, the last included. Tests that need a
// file without a final line end, or with mixed ones, spell out the bytes instead.
QByteArray Datei(const QStringList& zeilen, const QByteArray& ende = "\n")
{
    QByteArray text;
    for (const QString& z : zeilen)
        text += z.toUtf8() + ende;
    return text;
}

/// A random maze of the given size: walls and floor by chance, start and goal anywhere.
TWendelhag Zufallslabyrinth(int breite, int hoehe, std::uint32_t saat)
{
    // The same seed gives the same numbers on every run, so a maze that fails can be made again.
    std::mt19937 zufall(saat);
    TWendelhag m;
    m.Breite = breite;
    m.Hoehe = hoehe;
    Leeren(m);
    // One number in three becomes a wall on average; nothing ensures a way from start to goal, and
    // the format does not ask for one.
    for (int x = 1; x <= breite; ++x)
        for (int y = 1; y <= hoehe; ++y)
            m.Feld[x][y] = zufall() % 3 ? Frei : Wand;
    // Draws a place and puts `code` there, on floor or wall alike. `x` and `y` refer to the
    // record's own fields, so the place noted and the cell marked cannot differ.
    auto setzen = [&](std::uint8_t code, std::uint8_t& x, std::uint8_t& y) {
        // Only a cell that holds the start is drawn again. The first call finds none and takes its
        // first draw; the second cannot cover the start. A maze of a single cell would never let
        // the second call finish.
        do {
            x = std::uint8_t(1 + zufall() % breite);
            y = std::uint8_t(1 + zufall() % hoehe);
        } while (m.Feld[x][y] == Start);
        m.Feld[x][y] = code;
    };
    // The start has to come first: the loop above avoids the start but not the goal, so in the
    // other order the start could overwrite the goal.
    setzen(Start, m.StartX, m.StartY);
    setzen(Ziel, m.ZielX, m.ZielY);
    return m;
}

// The part that the messages about size have in common; each test row adds its own ending, such as
// " je Reihe." or " je Richtung.".
const QString Bereich = "ein Wendelhag hat 3 bis 101";

} // namespace

// Qt Test pairs each slot with the one of the same name plus "_data": that one declares the
// columns and fills the rows, and the slot then runs once per row. QFETCH finds a column by its
// name and type, so both must match the declaration.
class TestWendelhagdatei : public QObject
{
    Q_OBJECT

  private slots:
    // Qt runs this after each test and each data row, also when a failed check left the test
    // early, so what one test did to the clock is reset before the next.
    void cleanup() { UhrSetzen(nullptr); }

    void gut_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("reihen");
        // The rows that many of the files below must give, however their bytes differ in mark,
        // line ends or comments.
        const QStringList drei{"#S#", "#.#", "#Z#"};
        QTest::newRow("3 x 3") << Datei({"Wendelhag 1", "#S#", "#.#", "#Z#"}) << drei;
        QTest::newRow("byte-order mark")
            << "\xEF\xBB\xBF" + Datei({"Wendelhag 1", "#S#", "#.#", "#Z#"}) << drei;
        // CR and LF together must count as one line end. Taken as two, they would leave an empty
        // line after each row, which `schlecht` expects to be refused.
        QTest::newRow("CRLF") << Datei({"Wendelhag 1", "#S#", "#.#", "#Z#"}, "\r\n") << drei;
        QTest::newRow("CR") << Datei({"Wendelhag 1", "#S#", "#.#", "#Z#"}, "\r") << drei;
        QTest::newRow("line ends of all three kinds")
            << QByteArray("Wendelhag 1\r\n#S#\r#.#\n#Z#\r\n") << drei;
        QTest::newRow("no last line end") << QByteArray("Wendelhag 1\n#S#\n#.#\n#Z#") << drei;
        // The first row ends in a space, so trimming lines would make it 3 wide instead of 4.
        QTest::newRow("a space for open floor") << Datei({"Wendelhag 1", "#S# ", "#  .", "#Z##"})
                                                << QStringList{"#S#.", "#...", "#Z##"};
        // The first comment holds '#', 'S' and 'Z' on purpose: read as cells, they would bring a
        // second start and goal.
        QTest::newRow("comments before, between and after the rows")
            << Datei({"Wendelhag 1", "; Übung für die 5a: #S.Z „x“", "#S#", ";", "#.#",
                      ";; noch einer", "#Z#", "; Ende"})
            << drei;
        QTest::newRow("start and goal inside, at odd places")
            << Datei({"Wendelhag 1", "#####", "#.S.#", "#.#Z#", "#####"})
            << QStringList{"#####", "#.S.#", "#.#Z#", "#####"};
        QTest::newRow("start beside the goal, all else walls")
            << Datei({"Wendelhag 1", "####", "#SZ#", "####"})
            << QStringList{"####", "#SZ#", "####"};
        // The generated mazes in these tests have odd sizes, 2 * w + 1, so an even size has to be
        // covered by hand.
        QTest::newRow("an even size, 4 x 6")
            << Datei({"Wendelhag 1", "S..#", "#..#", "#..#", "#..#", "#..#", "#..Z"})
            << QStringList{"S..#", "#..#", "#..#", "#..#", "#..#", "#..Z"};

        // The largest size both ways. Rows of walls and floor alternate; the start lands at x 1, y
        // 51 and the goal at x 101, y 50. The file has 12 + 101 * 102 = 10314 bytes, so the limit
        // of 64 KB does not come into play.
        QStringList gross;
        for (int y = 0; y < 101; ++y)
            gross << QString(101, y % 2 ? '.' : '#');
        gross[50][0] = 'S';
        gross[49][100] = 'Z';
        QTest::newRow("101 x 101") << Datei(QStringList{"Wendelhag 1"} + gross) << gross;

        // Exactly 64 KB is still read: a long comment fills it up.
        QByteArray voll = Datei({"Wendelhag 1", "#S#", "#.#", "#Z#"});
        // The maze takes 24 bytes and the semicolon one, which leaves 65511 letters to reach
        // 65536.
        voll += ';' + QByteArray(64 * 1024 - voll.size() - 1, 'x');
        QTest::newRow("exactly 64 KB") << voll << drei;
    }
    void gut()
    {
        // A file that keeps the rules gives exactly its rows, in a frame of walls with walls
        // beyond it, the start and the goal where their letters stand.
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, reihen);
        const TGelesen g = WendelhagLesen(datei);
        // A failed check returns from the test here and shows the reason; the lines below
        // dereference the maze and rely on that.
        QVERIFY2(g.Labyrinth, qPrintable(g.Grund));
        QCOMPARE(g.Grund, QString());
        // Compared as rows first, because a difference between strings is easier to read in the
        // test's output than a differing record.
        QCOMPARE(Reihen(*g.Labyrinth), reihen);
        const TWendelhag soll = Erwartet(reihen);
        QVERIFY(GleichesLabyrinth(soll, *g.Labyrinth));
        // Compares the whole array, also the cells beyond the frame, which GleichesLabyrinth does
        // not look at.
        QCOMPARE(g.Labyrinth->Feld, soll.Feld);
    }

    void schlecht_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("grund");
        QTest::newRow("empty") << QByteArray() << "Die Datei ist leer.";
        QTest::newRow("only a byte-order mark")
            << QByteArray("\xEF\xBB\xBF") << "Die Datei ist leer.";
        // The length is given because the literal holds zero bytes; without it the array would end
        // at the first of them.
        QTest::newRow("binary: a PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                       << "Die Datei ist keine Textdatei: sie enthält Nullbytes.";
        // These bytes contain zeros as well, so the row also fixes an order: the UTF-16 mark has
        // to be recognised before the search for zero bytes.
        QTest::newRow("UTF-16")
            << QByteArray("\xFF\xFEW\0e\0", 6)
            << "Die Datei ist als UTF-16 gespeichert; eine Wendelhag-Datei ist UTF-8.";
        QTest::newRow("a zero byte late in a row")
            << QByteArray("Wendelhag 1\n#S#\n#.#\n#Z\0\n", 24)
            << "Die Datei ist keine Textdatei: sie enthält Nullbytes.";
        QByteArray gross = Datei({"Wendelhag 1", "#S#", "#.#", "#Z#"});
        // Here the semicolon is not subtracted: 24 + 1 + 65512 = 65537, one byte over the limit.
        gross += ';' + QByteArray(64 * 1024 - gross.size(), 'x');
        QTest::newRow("64 KB and a byte")
            << gross << "Die Datei ist größer als 64 KB; so groß ist kein Wendelhag.";

        QTest::newRow("another first line")
            << Datei({"Labyrinth", "#S#", "#.#", "#Z#"})
            << "Zeile 1: Eine Wendelhag-Datei beginnt mit „Wendelhag 1“, diese mit „Labyrinth“.";
        QTest::newRow("another version") << Datei({"Wendelhag 2", "#S#", "#.#", "#Z#"})
                                         << "Zeile 1: Die Fassung „2“ des Formats ist "
                                            "unbekannt; gelesen wird „Wendelhag 1“.";
        QTest::newRow("first line empty")
            << Datei({"", "Wendelhag 1", "#S#", "#.#", "#Z#"})
            << "Zeile 1: Eine Wendelhag-Datei beginnt mit „Wendelhag 1“, diese mit einer "
               "leeren Zeile.";
        QTest::newRow("a comment before the first line")
            << Datei({"; mein Labyrinth", "Wendelhag 1", "#S#", "#.#", "#Z#"})
            << "Zeile 1: Eine Wendelhag-Datei beginnt mit „Wendelhag 1“, diese mit „; mein "
               "Labyrinth“.";
        // Of the 40 letters the message quotes 30 and then an ellipsis, so a file with one huge
        // line cannot swell the message.
        QTest::newRow("a long first line is cut")
            << Datei({QString(40, 'x'), "#S#", "#.#", "#Z#"})
            << "Zeile 1: Eine Wendelhag-Datei beginnt mit „Wendelhag 1“, diese mit „" +
                   QString(30, 'x') + "…“.";

        // Line 7, counting the first line and the comments.
        QTest::newRow("unknown character")
            << Datei({"Wendelhag 1", "; eins", "#S#########", "#.........#", "; zwei",
                      "#.........#", "#.........x", "#########Z#"})
            << "Zeile 7, Spalte 11: unbekanntes Zeichen „x“.";
        QTest::newRow("small s") << Datei({"Wendelhag 1", "#s#", "#.#", "#Z#"})
                                 << "Zeile 2, Spalte 2: unbekanntes Zeichen „s“.";
        // A sign that would not show in the message is named by its code point; printable ones are
        // quoted.
        QTest::newRow("a tab") << Datei({"Wendelhag 1", "#S#", "#\t#", "#Z#"})
                               << "Zeile 3, Spalte 2: unbekanntes Zeichen U+0009.";
        QTest::newRow("columns count characters, not bytes")
            << Datei({"Wendelhag 1", "#S#", "#.é", "#Z#"})
            << "Zeile 3, Spalte 3: unbekanntes Zeichen „é“.";
        // The mark is skipped only at the very start of a file. Elsewhere it is a character like
        // others and, being invisible, is named by number.
        QTest::newRow("a byte-order mark inside a row")
            << QByteArray("Wendelhag 1\n#S#\n#\xEF\xBB\xBF.#\n#Z#\n")
            << "Zeile 3, Spalte 2: unbekanntes Zeichen U+FEFF.";
        // A semicolon opens a comment only as the first character of a line.
        QTest::newRow("a semicolon inside a row") << Datei({"Wendelhag 1", "#S;", "#.#", "#Z#"})
                                                  << "Zeile 2, Spalte 3: unbekanntes Zeichen „;“.";
        QTest::newRow("Latin-1 in a row") << QByteArray("Wendelhag 1\n#S#\n#.\xe4\n#Z#\n")
                                          << "Zeile 3, Spalte 3: kein gültiges UTF-8.";
        // The umlaut takes two bytes, so the bad byte is the tenth of its line but stands in
        // column 9. The literal is split because "b" is a hex digit and would otherwise be drawn
        // into the escape before it. Comments, too, must be valid UTF-8.
        QTest::newRow("Latin-1 in a comment, after an umlaut")
            << QByteArray("Wendelhag 1\n; \xc3\x9c"
                          "bung \xfc\n#S#\n#.#\n#Z#\n")
            << "Zeile 2, Spalte 9: kein gültiges UTF-8.";
        // The two bytes are a longer spelling of '.', which UTF-8 forbids; a lenient decoder would
        // read a floor cell here.
        QTest::newRow("an overlong form") << QByteArray("Wendelhag 1\n#S#\n#\xc0\xae#\n#Z#\n")
                                          << "Zeile 3, Spalte 2: kein gültiges UTF-8.";
        // The first two bytes of a three-byte character, with the file ending before the third.
        QTest::newRow("a character cut off at the end")
            << QByteArray("Wendelhag 1\n#S#\n#.#\n#Z#\xe2\x82")
            << "Zeile 4, Spalte 4: kein "
               "gültiges UTF-8.";

        QStringList breit(9, QString(43, '#'));
        breit[0][1] = 'S';
        breit[6][1] = 'Z';
        breit[7].chop(2);
        QTest::newRow("a shorter row") << Datei(QStringList{"Wendelhag 1"} + breit)
                                       << "Zeile 9 hat 41 Zeichen, Zeile 2 hat 43.";
        QTest::newRow("a longer row, after comments")
            << Datei({"Wendelhag 1", "; a", "#S#", "; b", "#..#", "#Z#"})
            << "Zeile 5 hat 4 Zeichen, Zeile 3 hat 3.";
        QTest::newRow("an empty line between rows")
            << Datei({"Wendelhag 1", "#S#", "", "#.#", "#Z#"})
            << "Zeile 3 hat 0 Zeichen, Zeile 2 hat 3.";
        // Datei ends the empty string with a line end too, so the file closes with two in a row.
        // One final line end adds no row; the second does.
        QTest::newRow("an empty line at the end") << Datei({"Wendelhag 1", "#S#", "#.#", "#Z#", ""})
                                                  << "Zeile 5 hat 0 Zeichen, Zeile 2 hat 3.";
        QTest::newRow("rows of 2") << Datei({"Wendelhag 1", "SZ", "..", ".."})
                                   << "Zeile 2 hat 2 Zeichen; " + Bereich + " je Reihe.";
        QStringList lang(3, QString(102, '.'));
        lang[0][0] = 'S';
        lang[2][0] = 'Z';
        QTest::newRow("rows of 102") << Datei(QStringList{"Wendelhag 1", ";"} + lang)
                                     << "Zeile 3 hat 102 Zeichen; " + Bereich + " je Reihe.";
        // The first line and 102 rows make 103 lines, so the message points to the first row that
        // is too many.
        QStringList hoch(102, "...");
        hoch[0] = "S..";
        hoch[1] = "Z..";
        QTest::newRow("102 rows") << Datei(QStringList{"Wendelhag 1"} + hoch)
                                  << "Zeile 103: mehr als 101 Reihen von Zellen; " + Bereich + ".";
        QTest::newRow("2 rows") << Datei({"Wendelhag 1", "S..", "..Z"})
                                << "Die Datei hat nur 2 Reihen von Zellen; " + Bereich + ".";
        // One row needs the singular "Reihe", and none, in the next case, a wording of its own.
        QTest::newRow("1 row") << Datei({"Wendelhag 1", "S.Z"})
                               << "Die Datei hat nur 1 Reihe von Zellen; " + Bereich + ".";
        QTest::newRow("only the first line and comments")
            << Datei({"Wendelhag 1", "; leer"})
            << "Die Datei hat keine Reihe von Zellen; " + Bereich + ".";
        QTest::newRow("no start") << Datei({"Wendelhag 1", "###", "#.#", "#Z#"})
                                  << "Der Wendelhag hat keinen Start „S“.";
        QTest::newRow("no goal") << Datei({"Wendelhag 1", "#S#", "#.#", "###"})
                                 << "Der Wendelhag hat kein Ziel „Z“.";
        QTest::newRow("two starts") << Datei({"Wendelhag 1", "#S#", ";", "S.#", "#Z#"})
                                    << "Zeile 4, Spalte 1: ein zweiter Start „S“; der erste "
                                       "steht in Zeile 2, Spalte 2.";
        QTest::newRow("two goals") << Datei({"Wendelhag 1", "#S#", "#Z#", "#.Z"})
                                   << "Zeile 4, Spalte 3: ein zweites Ziel „Z“; das erste "
                                      "steht in Zeile 3, Spalte 2.";
    }
    void schlecht()
    {
        // A file that breaks a rule is refused with the first fault, named by the file's own
        // line and the column in characters.
        QFETCH(QByteArray, datei);
        QFETCH(QString, grund);
        const TGelesen g = WendelhagLesen(datei);
        // A refused file gives no maze at all, not one read up to the fault.
        QVERIFY(!g.Labyrinth);
        QCOMPARE(g.Grund, grund);
    }

    void rundreiseErzeugter_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("kreise");
        // These are the numbers handed to KreiseEinbauen; the maze itself has 2 * w + 1 by 2 * h +
        // 1 cells. So 4 gives 9, and 50 gives 101, the largest size a file may have.
        for (const auto& [w, h] : {std::pair{4, 4}, {5, 5}, {12, 7}, {20, 10}, {50, 50}})
            for (bool kreise : {false, true})
                QTest::addRow("%d x %d%s", w, h, kreise ? " with loops" : "") << w << h << kreise;
    }
    void rundreiseErzeugter()
    {
        // A generated maze, written and read again, is exactly the same maze: size, start,
        // goal and every cell, its frame included.
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, kreise);
        for (std::uint64_t saat : {3u, 5u}) {
            UhrStellen(saat * 104729);
            TWendelhag m;
            QVERIFY(Erzeugen(m, 2 * w + 1, 2 * h + 1));
            if (kreise) KreiseEinbauen(m, w, h);
            // Checked before writing, so that a generated maze which breaks a rule is not mistaken
            // for a fault of the writer or the reader.
            QCOMPARE(Regelverstoss(m), std::nullopt);
            const TGelesen g = WendelhagLesen(WendelhagText(m));
            QVERIFY2(g.Labyrinth, qPrintable(g.Grund));
            // The generated maze goes first, as the argument whose way cells may count as floor.
            QVERIFY(GleichesLabyrinth(m, *g.Labyrinth));
        }
    }

    void rundreiseVonHand()
    {
        // Any size from 3 to 101 either way, start and goal anywhere, even on walls' places:
        // the text gives the same maze back, and the text of that maze is the same text.
        std::mt19937 zufall(11);
        // The extremes are named outright, including the narrow shapes 3 x 101 and 101 x 3. The
        // loop adds 40 more; a remainder of 0 to 98 plus 3 stays within 3 to 101.
        std::vector<std::pair<int, int>> groessen{{3, 3}, {101, 101}, {3, 101}, {101, 3}, {4, 6}};
        for (int i = 0; i < 40; ++i)
            groessen.emplace_back(3 + zufall() % 99, 3 + zufall() % 99);
        for (std::size_t i = 0; i < groessen.size(); ++i) {
            const auto [b, h] = groessen[i];
            // The index serves as the seed, so each size gets a different maze that stays the same
            // from run to run.
            const TWendelhag m = Zufallslabyrinth(b, h, std::uint32_t(i));
            const QByteArray text = WendelhagText(m);
            const TGelesen g = WendelhagLesen(text);
            QVERIFY2(g.Labyrinth, qPrintable(g.Grund));
            QVERIFY2(GleichesLabyrinth(m, *g.Labyrinth),
                     qPrintable(QString("%1 x %2").arg(b).arg(h)));
            // Comparing texts as well shows that reading and writing settle at once: a second trip
            // changes nothing.
            QCOMPARE(WendelhagText(*g.Labyrinth), text);
        }
    }

    void text()
    {
        // The file is the first line, a comment that tells the signs, and the rows; a way's
        // cells are written as floor, for the file holds the maze, not a search in it.
        TWendelhag m = AusBild({"#####", //
                                "#S  #", //
                                "#oo##", //
                                "# oZ#", //
                                "#####"});
        // The picture's outer ring is the frame and is not written, so 5 x 5 signs give 3 x 3
        // cells. Its second row, "oo#", comes out as "..#".
        QCOMPARE(WendelhagText(m), QByteArray("Wendelhag 1\n"
                                              "; # Wand, . frei, S Start, Z Ziel\n"
                                              "S..\n"
                                              "..#\n"
                                              "..Z\n"));
    }

    void bemerkungenBleiben()
    {
        // A file's comments are read with the rows of cells before them, and the maze's text
        // has them again where they stood, as they were, without the legend it would
        // otherwise get; a space for floor and CRLF come back as the format writes them.
        const QByteArray datei("Wendelhag 1\r\n"
                               "; Klasse 5a, Übung „Sackgassen“\r\n"
                               "S.#\r\n"
                               ";\r\n"
                               ";; zweite Reihe: \r\n"
                               ". #\r\n"
                               "..Z\r\n"
                               "; Ende\r\n");
        // The file mixes what must survive with what must not: comment texts down to a trailing
        // space stay, while CRLF and the space used for floor are normalised.
        const TGelesen g = WendelhagLesen(datei);
        QVERIFY2(g.Labyrinth, qPrintable(g.Grund));
        QStringList gelesen;
        for (const TBemerkung& b : g.Bemerkungen)
            gelesen << QString::number(b.Reihe) + "|" + b.Zeile;
        // The number is the count of rows read before the comment: 0 for one above the maze, 3 for
        // one after its last row. Two comments may share a number, as both with 1 do, and then
        // their order in the list is their order in the file.
        QCOMPARE(gelesen, QStringList({"0|; Klasse 5a, Übung „Sackgassen“", "1|;",
                                       "1|;; zweite Reihe: ", "3|; Ende"}));
        QCOMPARE(WendelhagText(*g.Labyrinth, g.Bemerkungen),
                 QByteArray("Wendelhag 1\n"
                            "; Klasse 5a, Übung „Sackgassen“\n"
                            "S.#\n"
                            ";\n"
                            ";; zweite Reihe: \n"
                            "..#\n"
                            "..Z\n"
                            "; Ende\n"));
        // Without comments of its own, the maze gets the legend.
        QVERIFY(WendelhagLesen("Wendelhag 1\nS.#\n..#\n..Z\n").Bemerkungen.empty());
    }

    void regelverstoss_data()
    {
        // The number picks the branch of the switch in `regelverstoss`, so rows and branches have
        // to be kept in step.
        QTest::addColumn<int>("fall");
        QTest::addColumn<QString>("grund");
        QTest::newRow("too narrow")
            << 0 << "Der Wendelhag hat 2 × 3 Zellen; " + Bereich + " je Richtung.";
        QTest::newRow("too high") << 1
                                  << "Der Wendelhag hat 3 × 102 Zellen; " + Bereich +
                                         " je Richtung.";
        QTest::newRow("two starts") << 2
                                    << "Der Wendelhag hat nicht genau einen Start, oder "
                                       "der Start steht nicht, wo er vermerkt ist.";
        QTest::newRow("the start elsewhere than noted")
            << 3
            << "Der Wendelhag hat nicht genau einen Start, oder der Start steht nicht, wo "
               "er vermerkt ist.";
        QTest::newRow("no goal") << 4
                                 << "Der Wendelhag hat nicht genau ein Ziel, oder das Ziel "
                                    "steht nicht, wo es vermerkt ist.";
        QTest::newRow("an unknown code") << 5 << "Die Zelle 2, 2 hat den unbekannten Wert 9.";
        QTest::newRow("the goal noted far outside")
            << 6
            << "Der Wendelhag hat nicht genau ein Ziel, oder das Ziel steht nicht, wo es "
               "vermerkt ist.";
    }
    void regelverstoss()
    {
        // A record that no file could hold is not written: the reason, and no file.
        QFETCH(int, fall);
        QFETCH(QString, grund);
        TWendelhag m = AusBild({"#####", //
                                "#S  #", //
                                "#   #", //
                                "#  Z#", //
                                "#####"});
        // The maze must be valid before it is spoilt, or the reason found below might not come
        // from the change.
        QCOMPARE(Regelverstoss(m), std::nullopt);
        switch (fall) {
        // With width 2 the goal at 3, 3 lies outside as well; the expected reason is the size, so
        // the size is judged before start and goal.
        case 0:
            m.Breite = 2;
            m.Hoehe = 3;
            break;
        case 1:
            m.Breite = 3;
            m.Hoehe = 102;
            break;
        // The noted start at 1, 1 is still right; only the count of start cells is wrong.
        case 2:
            m.Feld[2][2] = Start;
            break;
        case 3:
            m.StartX = 2;
            break;
        case 4:
            m.Feld[3][3] = Frei;
            break;
        case 5:
            m.Feld[2][2] = 9;
            break;
        // The field still has its one goal at 3, 3. Only the note is wrong, and it points far
        // outside the 3 x 3 cells, so it has to be refused like one inside.
        case 6:
            m.ZielX = 200;
            break;
        }
        QCOMPARE(Regelverstoss(m), std::optional(grund));
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("a.wendelhag");
        // Saving returns the reason as text, the same one Regelverstoss gives; an empty string
        // means success, as in `schreibenUndLaden`.
        QCOMPARE(WendelhagSchreiben(pfad, m), grund);
        QVERIFY(!QFileInfo::exists(pfad));
    }

    void schreibenUndLaden()
    {
        // Written to disk and loaded again, through the safe save: the same maze.
        UhrStellen(17);
        TWendelhag m;
        QVERIFY(Erzeugen(m, 21, 15));
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("labyrinth.wendelhag");
        QCOMPARE(WendelhagSchreiben(pfad, m), QString());
        const TGelesen g = WendelhagLaden(pfad);
        QVERIFY2(g.Labyrinth, qPrintable(g.Grund));
        QVERIFY(GleichesLabyrinth(m, *g.Labyrinth));
        // The saved file must be the only one in the folder. Hidden files are listed too, so that
        // a temporary file left behind under a dotted name would show.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"labyrinth.wendelhag"});
    }

    void ladenSchlaegtFehl_data()
    {
        // A value that begins with '/' is used as the path itself; any other names a file in a
        // temporary folder, which the test prepares according to the word. Nothing is prepared for
        // "fehlt".
        QTest::addColumn<QString>("was");
        QTest::addColumn<QString>("grund");
        QTest::newRow("missing") << "fehlt"
                                 << "Die Datei gibt es nicht.";
        QTest::newRow("a folder") << "ordner"
                                  << "Das ist ein Ordner, keine Datei.";
        // This device yields zero bytes without end, so the kind of file has to be settled before
        // its content is read.
        QTest::newRow("a device") << "/dev/zero"
                                  << "Das ist keine gewöhnliche Datei, sondern ein Gerät oder "
                                     "eine Verbindung.";
        // Opening a pipe for reading normally waits for a writer, and none comes here: a loader
        // that opened first and asked later would hang the test.
        QTest::newRow("a pipe") << "rohr"
                                << "Das ist keine gewöhnliche Datei, sondern ein Gerät oder "
                                   "eine Verbindung.";
        QTest::newRow("larger than 64 KB")
            << "gross"
            << "Die Datei ist größer als 64 KB; so groß ist kein Wendelhag.";
        QTest::newRow("binary") << "binaer"
                                << "Die Datei ist keine Textdatei: sie enthält Nullbytes.";
        // An expected text that ends in "(" is only a beginning: the system's own reason follows,
        // and its wording varies.
        QTest::newRow("not readable") << "gesperrt"
                                      << "Die Datei lässt sich nicht lesen (";
        // Opening succeeds here, but reading at address 0 fails, as nothing is mapped there. This
        // reaches the error path after a successful open.
        QTest::newRow("fails while read") << "/proc/self/mem"
                                          << "Die Datei lässt sich nicht lesen (";
    }
    void ladenSchlaegtFehl()
    {
        // Each way a file can fail before its text is looked at has its own message, which
        // the message box puts after the file's name.
        QFETCH(QString, was);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        QString pfad = was.startsWith('/') ? was : ordner.filePath(was + ".wendelhag");
        // The check inside returns from the lambda only, though the failure is still recorded. The
        // file is closed, and its data written out, when `f` goes out of scope.
        auto schreiben = [&](const QByteArray& daten) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(daten);
        };
        if (was == "ordner") QVERIFY(QDir().mkdir(pfad));
        if (was == "rohr") QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        if (was == "gross") schreiben(QByteArray(70000, '#'));
        // The text has 12 bytes; the length 13 takes in the zero byte after it.
        if (was == "binaer") schreiben(QByteArray("Wendelhag 1\n\0", 13));
        if (was == "gesperrt") {
            schreiben(Datei({"Wendelhag 1", "#S#", "#.#", "#Z#"}));
            QFile::setPermissions(pfad, {});
            // Root reads every file; a file of the kernel's that even root may not read
            // stands in.
            if (QFile(pfad).open(QIODevice::ReadOnly)) pfad = "/proc/sys/vm/drop_caches";
            // isFile() is asked as well, because a path that does not exist cannot be opened
            // either but would give a different message.
            if (QFile(pfad).open(QIODevice::ReadOnly) || !QFileInfo(pfad).isFile())
                QSKIP("no file here that cannot be read");
        }
        const TGelesen g = WendelhagLaden(pfad);
        QVERIFY(!g.Labyrinth);
        QVERIFY2(g.Grund.startsWith(grund), qPrintable(g.Grund));
        // A reason with the system's text must close its bracket and sentence; all others have to
        // match in full, not just at the beginning.
        QVERIFY(grund.endsWith('(') ? g.Grund.endsWith(").") : g.Grund == grund);
        QCOMPARE(Ablehnung(pfad, g.Grund), "Der Wendelhag „" + QDir::toNativeSeparators(pfad) +
                                               "“ ließ sich nicht öffnen. " + g.Grund);
    }

    void ablage_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("an");
        QTest::addColumn<bool>("genommen");
        // The space in the name shows that the path arrives decoded. The file need not exist, for
        // the test only records the path that is handed on.
        const QUrl datei = QUrl::fromLocalFile("/tmp/mein labyrinth.wendelhag");
        QTest::newRow("one maze file") << QList<QUrl>{datei} << true << true;
        QTest::newRow("its suffix in capitals")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/A.WENDELHAG")} << true << true;
        QTest::newRow("switched off") << QList<QUrl>{datei} << false << false;
        QTest::newRow("two maze files") << QList<QUrl>{datei, datei} << true << false;
        QTest::newRow("a picture")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.png")} << true << false;
        QTest::newRow("a maze file on the web")
            << QList<QUrl>{QUrl("https://example.org/a.wendelhag")} << true << false;
        // For this row the test puts a path into the drag as plain text, which must not be taken
        // for a file.
        QTest::newRow("no file at all") << QList<QUrl>{} << true << false;
    }
    void ablage()
    {
        // The window takes the drag of exactly one local maze file while dropping is on, and
        // opens it once the drop is over; any other drag it refuses.
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, an);
        QFETCH(bool, genommen);
        QWidget fenster;
        QStringList geoeffnet;
        TAblage ablage(fenster, [&](const QString& pfad) { geoeffnet << pfad; });
        // Qt delivers drag events only to widgets that accept drops, so without this a real drag
        // would never reach the window.
        QVERIFY(fenster.acceptDrops());
        ablage.Einschalten(an);
        QCOMPARE(ablage.An(), an);
        QMimeData daten;
        if (urls.isEmpty())
            daten.setText("/tmp/a.wendelhag");
        else
            daten.setUrls(urls);
        QDragEnterEvent betreten(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &daten,
                                 Qt::LeftButton, {});
        QApplication::sendEvent(&fenster, &betreten);
        QCOMPARE(betreten.isAccepted(), genommen);
        // In a real drag no drop follows a refused entry. Here it is sent regardless, so the drop
        // has to be judged on its own and not by what the entry decided.
        QDropEvent ablegen(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton,
                           {});
        QApplication::sendEvent(&fenster, &ablegen);
        QCOMPARE(ablegen.isAccepted(), genommen);
        // Nothing may be opened while the drop is still being handled; the call waits in the event
        // queue until processEvents runs it.
        QVERIFY(geoeffnet.isEmpty());
        QCoreApplication::processEvents();
        // front() is reached only for an accepted drag, which has one URL; on the empty list it
        // would not be allowed.
        QCOMPARE(geoeffnet, genommen ? QStringList{urls.front().toLocalFile()} : QStringList());
    }
};

// Supplies main() with the application object that the widget in `ablage` needs. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestWendelhagdatei)
#include "tst_wendelhagdatei.moc"
