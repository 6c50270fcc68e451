#include "Anordnung.h"
#include "Programm.h"
#include "Zeichnen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

namespace {

/// A line of xwininfo's report on the window, as a number.
int Wert(const QString& id, const QString& name)
{
    QProcess p;
    p.start("xwininfo", {"-id", id});
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAllStandardOutput())
        .section(name, 1)
        .section('\n', 0, 0)
        .trimmed()
        .toInt();
}

/// Where the window's client area lies on the screen. (xdotool's own geometry counts a
/// window manager's frame twice; xwininfo reports the absolute corner.)
QPoint Lage(const QString& id)
{
    return QPoint(Wert(id, "Absolute upper-left X:"), Wert(id, "Absolute upper-left Y:"));
}

/// The size of the window's client area.
QSize Innen(const QString& id)
{
    return QSize(Wert(id, "Width:"), Wert(id, "Height:"));
}

/// The size of the window with the frame the window manager put round it (its
/// _NET_FRAME_EXTENTS: left, right, top, bottom).
QSize Aussen(const QString& id)
{
    QProcess p;
    p.start("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    p.waitForFinished(20000);
    const QStringList rand =
        QString::fromLocal8Bit(p.readAllStandardOutput()).section('=', 1).split(',');
    if (rand.size() != 4) return {};
    return Innen(id) + QSize(rand[0].trimmed().toInt() + rand[1].trimmed().toInt(),
                             rand[2].trimmed().toInt() + rand[3].trimmed().toInt());
}

/// Counts the squares of a maze of b × h cells at pitch s from the screen, each by the
/// bottom-right pixel of its square, which its letter never covers: black, white, lime, red.
std::array<int, 4> Quadrate(const QImage& schirm, QPoint box, int b, int h, int s)
{
    std::array<int, 4> n{};
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= b; ++x) {
            const QRgb c = schirm.pixel(box + QPoint(x * s - 1, y * s - 1)) & 0xffffff;
            n[0] += c == 0x000000;
            n[1] += c == 0xffffff;
            n[2] += c == 0x00ff00;
            n[3] += c == 0xff0000;
        }
    return n;
}

/// The maze a picture on the screen shows, found inside `bereich`: its top-left square is a
/// wall, black, as every maze's corner is; the cell size is that square's side and the grid
/// line's width. One character per cell, row by row: '#' black, ' ' white, 'O' lime, 'Z' red,
/// '?' anything else, each by the bottom-right pixel of its square, which no letter covers.
struct TRaster
{
    QPoint ecke; ///< the top-left grid line's corner on the screen
    int s = 0;
    QStringList zeilen;
};
TRaster Lesen(const QImage& schirm, const QRect& bereich, int b, int h)
{
    TRaster r;
    auto schwarz = [&](QPoint p) { return (schirm.pixel(p) & 0xffffff) == 0; };
    QPoint erst(-1, -1);
    for (int y = bereich.top(); y <= bereich.bottom() && erst.x() < 0; ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (schwarz(QPoint(x, y))) {
                erst = QPoint(x, y);
                break;
            }
    if (erst.x() < 0) return r;
    int seite = 0;
    while (schwarz(erst + QPoint(0, seite)))
        ++seite;
    r.s = seite + 1;
    r.ecke = erst - QPoint(1, 1);
    for (int y = 1; y <= h; ++y) {
        QString zeile;
        for (int x = 1; x <= b; ++x) {
            const QRgb c = schirm.pixel(r.ecke + QPoint(x * r.s - 1, y * r.s - 1)) & 0xffffff;
            zeile += c == 0          ? u'#'
                     : c == 0xffffff ? u' '
                     : c == 0x00ff00 ? u'O'
                     : c == 0xff0000 ? u'Z'
                                     : u'?';
        }
        r.zeilen << zeile;
    }
    return r;
}

/// The cells of a maze of b × h cells at pitch s as the screen shows them, row by row, each
/// by the bottom-right pixel of its square: '#' black, '.' white, 'S' lime (no search has
/// run), 'Z' red, '?' anything else.
QStringList Zellen(const QImage& schirm, QPoint box, int b, int h, int s)
{
    QStringList zeilen;
    for (int y = 1; y <= h; ++y) {
        QString zeile;
        for (int x = 1; x <= b; ++x) {
            switch (schirm.pixel(box + QPoint(x * s - 1, y * s - 1)) & 0xffffff) {
            case 0x000000:
                zeile += '#';
                break;
            case 0xffffff:
                zeile += '.';
                break;
            case 0x00ff00:
                zeile += 'S';
                break;
            case 0xff0000:
                zeile += 'Z';
                break;
            default:
                zeile += '?';
            }
        }
        zeilen << zeile;
    }
    return zeilen;
}

void Klicken(const QString& id, QPoint p)
{
    Xdotool({"mousemove", "--window", id, QString::number(p.x()), QString::number(p.y())});
    Xdotool({"click", "1"});
}

/// Types an answer into the input box with this title and confirms it with Enter.
void Antworten(const QString& titel, const QString& tasten)
{
    const QString id = Fenster(titel);
    QVERIFY(!id.isEmpty());
    Xdotool({"windowfocus", "--sync", id});
    if (!tasten.isEmpty()) Xdotool({"type", "--delay", "20", tasten});
    Xdotool({"key", "Return"});
}

QImage Bildschirm()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

/// Whether a top-level window with exactly this title is on the screen now.
bool Offen(const QString& titel)
{
    return !Suchen(titel, false).isEmpty();
}

/// Waits up to three seconds for the window manager to make this window the active one.
bool Aktiv(const QString& id)
{
    for (int i = 0; i < 60; ++i) {
        if (Xdotool({"getactivewindow"}) == id) return true;
        QTest::qWait(50);
    }
    return false;
}

/// The large paint box as the screen shows it.
QImage Labyrinth(QPoint lage)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, lage.x() + 56, lage.y() + 16, 377, 337)
        .toImage();
}

// Button centres in the window's client area.
const QPoint Zufall(456 + 68, 8 + 12), Kreise(600 + 68, 8 + 12), StartLinks(456 + 68, 40 + 12),
    StartRechts(600 + 68, 40 + 12), Step(528 + 68, 72 + 12), Auto(528 + 68, 104 + 12),
    Reset(528 + 68, 136 + 12), Ende(528 + 68, 168 + 12);

} // namespace

class TestEchtesFenster : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FEinstellungen;

  private slots:
    void init()
    {
        // Every test starts the program as on its first run, with a settings folder of its
        // own that the programs it starts inherit: what one test kept is not another's start.
        FEinstellungen = std::make_unique<QTemporaryDir>();
        QVERIFY(FEinstellungen->isValid());
        qputenv("XDG_CONFIG_HOME", FEinstellungen->path().toLocal8Bit());
    }

    void einstellungenBleiben()
    {
        // A teacher zooms to 150 %, moves the window and quits; the next start comes at the
        // same zoom, size and place. Started with --zuruecksetzen, it comes as designed again.
        QSize gezoomt;
        QPoint ort;
        {
            TProgramm programm;
            QVERIFY(programm.Starten());
            const QString id = programm.id;
            QTRY_COMPARE_WITH_TIMEOUT(Aussen(id), QSize(754, 523), 5000);
            const QSize basis = Innen(id);
            Xdotool({"windowfocus", "--sync", id});
            Xdotool({"key", "ctrl+plus"});
            Xdotool({"key", "ctrl+plus"});
            gezoomt = QSize((basis.width() * 3 + 1) / 2, (basis.height() * 3 + 1) / 2);
            QTRY_COMPARE_WITH_TIMEOUT(Innen(id), gezoomt, 5000);
            Xdotool({"windowmove", "--sync", id, "420", "180"});
            QTest::qWait(500);
            ort = Lage(id);
            QVERIFY2(ort.x() >= 420 && ort.x() < 440 && ort.y() >= 180 && ort.y() < 230,
                     qPrintable(QString("at %1,%2").arg(ort.x()).arg(ort.y())));
            Xdotool({"windowactivate", "--sync", id});
            Xdotool({"key", "alt+F4"});
            QVERIFY(programm.Beendet());
        }
        {
            TProgramm programm;
            QVERIFY(programm.Starten());
            const QString id = programm.id;
            QTRY_COMPARE_WITH_TIMEOUT(Innen(id), gezoomt, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(Lage(id), ort, 5000);
            QTest::qWait(700);
            QCOMPARE(Innen(id), gezoomt);
            QCOMPARE(Lage(id), ort);
            QDir().mkpath(WENDELHAG_BILDER);
            QVERIFY(Bildschirm().save(WENDELHAG_BILDER "/wieder-gestartet.png"));
            Xdotool({"windowactivate", "--sync", id});
            Xdotool({"key", "alt+F4"});
            QVERIFY(programm.Beendet());
        }
        TProgramm programm;
        QVERIFY(programm.Starten({"--zuruecksetzen"}));
        const QString id = programm.id;
        QTRY_COMPARE_WITH_TIMEOUT(Aussen(id), QSize(754, 523), 5000);
        QTest::qWait(500);
        QCOMPARE(Aussen(id), QSize(754, 523));
        QVERIFY(Lage(id) != ort);
        Xdotool({"windowactivate", "--sync", id});
        Xdotool({"key", "alt+F4"});
        QVERIFY(programm.Beendet());
    }

    void vollbildWiederGestartet()
    {
        // Closed in full screen, the program starts in full screen again and stays so, as
        // the window manager has it; Escape gives back the window's designed size.
        {
            TProgramm programm;
            QVERIFY(programm.Starten());
            const QString id = programm.id;
            QTRY_COMPARE_WITH_TIMEOUT(Aussen(id), QSize(754, 523), 5000);
            Xdotool({"windowactivate", "--sync", id});
            Xdotool({"key", "F11"});
            QTRY_COMPARE_WITH_TIMEOUT(Innen(id), QSize(1920, 1080), 5000);
            Xdotool({"key", "alt+F4"});
            QVERIFY(programm.Beendet());
        }
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTRY_COMPARE_WITH_TIMEOUT(Innen(id), QSize(1920, 1080), 5000);
        QTest::qWait(1500);
        QCOMPARE(Innen(id), QSize(1920, 1080));
        Xdotool({"windowactivate", "--sync", id});
        Xdotool({"key", "Escape"});
        QTRY_COMPARE_WITH_TIMEOUT(Aussen(id), QSize(754, 523), 5000);
        Xdotool({"key", "alt+F4"});
        QVERIFY(programm.Beendet());
    }

    void maximiertWiederGestartet()
    {
        // A window made larger, then maximised and closed, opens maximised at the next
        // start; made normal again it has the larger size it had, not the one a maximised
        // window's frame would make of the design.
        auto doppelklick = [](const QString& id) {
            const QPoint titel = Lage(id) + QPoint(300, -10);
            Xdotool({"mousemove", QString::number(titel.x()), QString::number(titel.y())});
            Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
        };
        {
            TProgramm programm;
            QVERIFY(programm.Starten());
            const QString id = programm.id;
            QTRY_COMPARE_WITH_TIMEOUT(Aussen(id), QSize(754, 523), 5000);
            Xdotool({"windowsize", "--sync", id, "1000", "700"});
            QTRY_COMPARE_WITH_TIMEOUT(Innen(id), QSize(1000, 700), 5000);
            doppelklick(id);
            QTRY_VERIFY_WITH_TIMEOUT(Innen(id).width() > 1800, 5000);
            Xdotool({"windowactivate", "--sync", id});
            Xdotool({"key", "alt+F4"});
            QVERIFY(programm.Beendet());
        }
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTRY_VERIFY_WITH_TIMEOUT(Innen(id).width() > 1800, 5000);
        QTest::qWait(500);
        doppelklick(id);
        QTRY_COMPARE_WITH_TIMEOUT(Innen(id), QSize(1000, 700), 5000);
        QTest::qWait(500);
        QCOMPARE(Innen(id), QSize(1000, 700));
        Xdotool({"windowactivate", "--sync", id});
        Xdotool({"key", "alt+F4"});
        QVERIFY(programm.Beendet());
    }

    void vollbildUndZurueck()
    {
        // Under a window manager F11 makes the window cover the whole screen, frame and all,
        // and F11 again gives it back its frame, its size and its place.
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QVERIFY(Aktiv(id));
        QTest::qWait(300);
        const QPoint lage = Lage(id);
        const QSize aussen = Aussen(id);
        QVERIFY(aussen.isValid());

        Xdotool({"key", "--window", id, "F11"});
        QTRY_COMPARE_WITH_TIMEOUT(Innen(id), QSize(1920, 1080), 5000);
        QCOMPARE(Lage(id), QPoint(0, 0));
        QCOMPARE(Aussen(id), QSize(1920, 1080));

        Xdotool({"key", "--window", id, "F11"});
        QTRY_COMPARE_WITH_TIMEOUT(Aussen(id), aussen, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Lage(id), lage, 5000);
        Klicken(id, Ende);
        QVERIFY(programm.Beendet());
    }

    void labyrinthZeigenSuchenBeenden()
    {
        // A user starts the program, asks for a maze of 7 × 5 rooms by keyboard, watches the
        // search step, sets the fastest pace by keyboard and lets it run, and ends the
        // program, which exits normally.
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTest::qWait(500);
        const QPoint lage = Lage(id);

        Klicken(id, Zufall);
        Antworten("Breite", "7");
        Antworten("Höhe", "");
        QTest::qWait(500);

        // Breite 15, Hoehe 11: squares of 25 pixels.
        const QImage schirm = Bildschirm();
        const QPoint box = lage + QPoint(56, 16);
        const std::array<int, 4> quadrate{15 * 11 - 2 * 7 * 5 - 1, 2 * 7 * 5 - 1, 1, 1};
        QCOMPARE(Quadrate(schirm, box, 15, 11, 25), quadrate);
        const QColor start = schirm.pixel(box + QPoint(24, 4 * 25 - 1));
        QCOMPARE(start, QColor(0, 255, 0));

        Klicken(id, StartLinks);
        for (int i = 0; i < 6; ++i) {
            Klicken(id, Step);
            QTest::qWait(50);
        }
        QTest::qWait(300);
        QDir().mkpath(WENDELHAG_BILDER);
        const QSize innen = Innen(id);
        QGuiApplication::primaryScreen()
            ->grabWindow(0, lage.x(), lage.y(), innen.width(), innen.height())
            .save(WENDELHAG_BILDER "/wendelhag.png");
        // The pace by keyboard: Alt+T, End and Left give "so schnell wie möglich", the one
        // before "sofort", a text that reaches much further right than the start-up pace's
        // "50 Schritte/s".
        auto textBreite = [&] {
            const QImage b = Bildschirm();
            int breite = 0;
            for (int y = 420; y < 445; ++y)
                for (int x = 320; x < 480; ++x)
                    if (qGray(b.pixel(lage + QPoint(x, y))) < 128)
                        breite = std::max(breite, x - 319);
            return breite;
        };
        const int vorher = textBreite();
        Xdotool({"key", "alt+t", "End", "Left"});
        QTest::qWait(300);
        const int nachher = textBreite();
        QVERIFY2(vorher > 50 && vorher < 110 && nachher > 130,
                 qPrintable(QString("%1 -> %2").arg(vorher).arg(nachher)));
        Klicken(id, Auto);
        QTest::qWait(1500);
        // The way found is marked: many lime squares now.
        const QImage danach = Bildschirm();
        int weg = 0;
        for (int y = 1; y <= 11; ++y)
            for (int x = 1; x <= 15; ++x)
                weg += (danach.pixel(box + QPoint(x * 25 - 1, y * 25 - 1)) & 0xffffff) == 0x00ff00;
        QVERIFY(weg >= 3 * 7 + 2);

        Klicken(id, Reset);
        Klicken(id, Ende);
        QVERIFY(programm.Beendet());
    }

    void zurueckblickenUndNochEinmalSuchen()
    {
        // A class looks back during a paused search: Backspace shows, on the screen, exactly
        // the frames that were live a step and two steps before; Reset stops the search, and
        // the same maze is searched again with the other search, which finds its way.
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTest::qWait(500);
        const QPoint lage = Lage(id);
        Klicken(id, Kreise);
        Antworten("Breite", "7");
        Antworten("Höhe", "5");
        QTest::qWait(500);
        const QPoint box = lage + QPoint(56, 16);
        const std::array<int, 4> erzeugt = Quadrate(Bildschirm(), box, 15, 11, 25);

        // The shortest-path search runs by itself for a moment and is paused.
        Klicken(id, StartRechts);
        Xdotool({"key", "alt+a"});
        QTest::qWait(300);
        Klicken(id, Step);
        QTest::qWait(300);
        // Three steps by hand, each frame as the screen shows it.
        QList<QImage> live{Labyrinth(lage)};
        for (int i = 0; i < 3; ++i) {
            Klicken(id, Step);
            QTest::qWait(300);
            live << Labyrinth(lage);
        }
        QVERIFY(live[3] != live[0]);
        // Back, one frame at a time, and forward again with a presentation remote's key.
        for (int i = 2; i >= 0; --i) {
            Xdotool({"key", "BackSpace"});
            QTest::qWait(300);
            QVERIFY2(Labyrinth(lage) == live[i], qPrintable(QString("frame %1").arg(i)));
        }
        Xdotool({"key", "Next", "Next", "Next"});
        QTest::qWait(400);
        QVERIFY(Labyrinth(lage) == live[3]);

        // Reset stops the search; the depth-first search then walks the same maze.
        Klicken(id, Reset);
        QTest::qWait(300);
        Klicken(id, StartLinks);
        Xdotool({"key", "alt+a"});
        QTest::qWait(2500);
        const std::array<int, 4> gefunden = Quadrate(Bildschirm(), box, 15, 11, 25);
        QCOMPARE(gefunden[0], erzeugt[0]);                                    // the same walls
        QVERIFY2(gefunden[2] >= 3, qPrintable(QString::number(gefunden[2]))); // a way, lime
        QCOMPARE(gefunden[3], 1);                                             // the goal

        Klicken(id, Ende);
        QVERIFY(programm.Beendet());
    }

    void bildSpeichern()
    {
        // A user saves the maze with Ctrl+S, types a path into the save dialog and confirms it
        // with Enter: the PNG that appears shows the same cells as the screen.
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath("labyrinth.png");
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTest::qWait(500);
        const QPoint box = Lage(id) + QPoint(56, 16);
        Klicken(id, Zufall);
        Antworten("Breite", "7");
        Antworten("Höhe", "");
        QTest::qWait(500);
        const QImage schirm = Bildschirm();

        Xdotool({"windowfocus", "--sync", id});
        Xdotool({"key", "ctrl+s"});
        Antworten("Bild speichern", pfad);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pfad).size() > 0, 10000);
        QImage bild;
        QVERIFY(bild.load(pfad, "PNG"));
        // Squares of 25 pixels as on the screen (above the 24 that files have at least).
        QCOMPARE(bild.size(), QSize(15 * 25 + 1, 11 * 25 + 1));
        for (int y = 1; y <= 11; ++y)
            for (int x = 1; x <= 15; ++x) {
                const QPoint ecke(x * 25 - 1, y * 25 - 1);
                QCOMPARE(bild.pixel(ecke) & 0xffffff, schirm.pixel(box + ecke) & 0xffffff);
            }
        QCOMPARE(bild.pixel(0, 0) & 0xffffff, 0xf0f0f0u); // the lines: the window's grey

        Klicken(id, Ende);
        QVERIFY(programm.Beendet());
    }

    void wendelhagSpeichernUndBeimStartOeffnen()
    {
        // A user saves the maze as a .wendelhag file through the save dialog and ends the
        // program; started again with the file as its argument, as a file manager starts it,
        // the program shows the same maze, with the file's name in the title.
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath("labyrinth.wendelhag");
        QStringList vorher;
        {
            TProgramm programm;
            QVERIFY(programm.Starten());
            const QString id = programm.id;
            QTest::qWait(500);
            Klicken(id, Zufall);
            Antworten("Breite", "7");
            Antworten("Höhe", "");
            QTest::qWait(500);
            vorher = Zellen(Bildschirm(), Lage(id) + QPoint(56, 16), 15, 11, 25);
            QCOMPARE(vorher.join("").count('S'), 1);
            QCOMPARE(vorher.join("").count('Z'), 1);
            QVERIFY(!vorher.join("").contains('?'));

            Xdotool({"windowfocus", "--sync", id});
            Xdotool({"key", "ctrl+s"});
            Antworten("Bild speichern", pfad);
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pfad).size() > 0, 10000);
            Klicken(id, Ende);
            QVERIFY(programm.Beendet());
        }
        // The file holds those cells, line by line after its first.
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList zeilen = QString::fromUtf8(datei.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.value(0), QString("Wendelhag 1"));
        zeilen.removeIf([](const QString& z) { return z.startsWith(';'); });
        QCOMPARE(zeilen.mid(1), vorher);

        TProgramm programm;
        QVERIFY(programm.Starten({pfad}, "labyrinth.wendelhag – Wendelhag"));
        const QString id = programm.id;
        QTest::qWait(500);
        QCOMPARE(Zellen(Bildschirm(), Lage(id) + QPoint(56, 16), 15, 11, 25), vorher);
        Klicken(id, Ende);
        QVERIFY(programm.Beendet());
    }

    void rahmenUndGroessererWendelhag()
    {
        // Framed by the window manager, the window is 754 × 523 pixels from the outer edge
        // of its frame to the other. Made larger by the user, it gives the room to the maze:
        // the large box shows the same maze at larger cells where the layout puts it, and the
        // buttons moved right beside it.
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTRY_COMPARE_WITH_TIMEOUT(Aussen(id), QSize(754, 523), 5000);
        const QSize basis = Innen(id);
        QVERIFY(basis.width() >= 738 && basis.height() >= 484);

        Klicken(id, Zufall);
        Antworten("Breite", "7");
        Antworten("Höhe", "");
        QTest::qWait(300);

        const QSize mehr(300, 200);
        Xdotool({"windowsize", id, QString::number(basis.width() + mehr.width()),
                 QString::number(basis.height() + mehr.height())});
        QTRY_COMPARE_WITH_TIMEOUT(Innen(id), basis + mehr, 5000);
        QTest::qWait(300);
        // The window's own layout says where the box and the buttons are now.
        TEntwurf e;
        e.Basis = basis;
        e.Gross = QRect(56, 16, 377, 337);
        e.Klein = QRect(480, 208, 241, 249);
        e.Spalte = 456;
        e.ZeilenOben = 361;
        e.ZeilenRechts = 476;
        const TAufteilung a = Aufteilen(e, basis + mehr, QSize(15, 11));
        const int s = std::min(a.Gross.width() / 15, a.Gross.height() / 11);
        QVERIFY(s > 25);
        const QPoint versatz =
            Rasterversatz(a.Gross.size(), QSize(15 * s + 1, 11 * s + 1), e.Gross.size());
        const std::array<int, 4> quadrate{15 * 11 - 2 * 7 * 5 - 1, 2 * 7 * 5 - 1, 1, 1};
        QCOMPARE(Quadrate(Bildschirm(), Lage(id) + a.Gross.topLeft() + versatz, 15, 11, s),
                 quadrate);
        QVERIFY(a.KnoepfeRechts > 0);

        Klicken(id, Ende + QPoint(a.KnoepfeRechts, 0));
        QVERIFY(programm.Beendet());
    }

    void schliessenWaehrendDerSuche()
    {
        // Closing during an automatic shortest-path search on a large maze with loops ends
        // the program at once and normally.
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTest::qWait(300);
        const QPoint lage = Lage(id);
        Klicken(id, Kreise);
        Antworten("Breite", "50");
        Antworten("Höhe", "50");
        QTest::qWait(300);
        Klicken(id, StartRechts);
        Klicken(id, Step);
        Klicken(id, Auto);
        QTest::qWait(500);
        QCOMPARE(programm.prozess.state(), QProcess::Running);
        // The search runs as the window closes: the maze on the screen goes on changing.
        const QImage vorher = Labyrinth(lage);
        QTRY_VERIFY_WITH_TIMEOUT(Labyrinth(lage) != vorher, 5000);
        Klicken(id, Ende);
        QVERIFY(programm.Beendet());
    }

    void tastenNachDemErzeugen()
    {
        // A user generates once by keyboard and once by mouse and confirms both prompts with
        // Enter; the next Enter and Space, in the window again active, press nothing: no
        // prompt, the same maze, the program still running. Escape on the width prompt and
        // the close box of the height prompt end the command with the maze as it was.
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTest::qWait(500);
        const QPoint lage = Lage(id);
        auto nichtsGedrueckt = [&](const QImage& labyrinth) {
            QVERIFY(Aktiv(id));
            Xdotool({"key", "Return"});
            Xdotool({"key", "space"});
            QTest::qWait(500);
            QVERIFY(!Offen("Breite"));
            QCOMPARE(programm.prozess.state(), QProcess::Running);
            QCOMPARE(Labyrinth(lage), labyrinth);
        };

        // "Ende" holds the focus at start; Tab leads on by the layout to the pace's slider (the
        // history's is off), and on round to "Zufalls-Wendelhag".
        QVERIFY(Aktiv(id));
        const QImage leer = Labyrinth(lage);
        Xdotool({"key", "Tab"});
        Xdotool({"key", "Tab"});
        Xdotool({"key", "Return"});
        Antworten("Breite", "");
        Antworten("Höhe", "");
        QTest::qWait(500);
        const QImage ohneKreise = Labyrinth(lage);
        QVERIFY(ohneKreise != leer);
        nichtsGedrueckt(ohneKreise);
        if (QTest::currentTestFailed()) return;

        Klicken(id, Kreise);
        Antworten("Breite", "");
        Antworten("Höhe", "");
        QTest::qWait(500);
        const QImage mitKreisen = Labyrinth(lage);
        QVERIFY(mitKreisen != ohneKreise);
        nichtsGedrueckt(mitKreisen);
        if (QTest::currentTestFailed()) return;

        Klicken(id, Zufall);
        const QString breite = Fenster("Breite");
        QVERIFY(!breite.isEmpty());
        Xdotool({"windowfocus", "--sync", breite});
        Xdotool({"key", "Escape"});
        QTest::qWait(500);
        QVERIFY(!Offen("Höhe"));
        QCOMPARE(Labyrinth(lage), mitKreisen);

        Klicken(id, Zufall);
        Antworten("Breite", "");
        const QString hoehe = Fenster("Höhe");
        QVERIFY(!hoehe.isEmpty());
        Xdotool({"windowactivate", "--sync", hoehe});
        Xdotool({"key", "alt+F4"}); // openbox closes the active window, as its close box does
        QTest::qWait(500);
        QVERIFY(!Offen("Höhe"));
        QVERIFY(!Offen("Breite"));
        QCOMPARE(Labyrinth(lage), mitKreisen);
        QCOMPARE(programm.prozess.state(), QProcess::Running);

        Klicken(id, Ende);
        QVERIFY(programm.Beendet());
    }

    void zoomUndMaximiert()
    {
        // A user asks for a maze and zooms to 175 % by pressing Ctrl++ three times: the
        // window grows to the zoomed design's size and shows the same maze at larger cells;
        // Ctrl+0 brings it back. A search under way and paused, the user maximises the window
        // by a double click on its title bar: the maze and the search grow with it. The
        // picture taken then is the README's.
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTRY_COMPARE_WITH_TIMEOUT(Aussen(id), QSize(754, 523), 5000);
        const QSize basis = Innen(id);
        Klicken(id, Kreise);
        Antworten("Breite", "15");
        Antworten("Höhe", "10");
        QTest::qWait(500);
        const QPoint lage = Lage(id);
        // 31 × 21 cells in the box of 377 × 337 pixels: cells of 12.
        const TRaster vorher =
            Lesen(Bildschirm(), QRect(lage + QPoint(56, 16), QSize(377, 337)), 31, 21);
        QCOMPARE(vorher.s, 12);
        QCOMPARE(vorher.ecke, lage + QPoint(56, 16));
        QVERIFY(!vorher.zeilen.join("").contains('?'));

        Xdotool({"windowfocus", "--sync", id});
        for (int i = 0; i < 3; ++i)
            Xdotool({"key", "ctrl+plus"});
        const QSize gross((basis.width() * 175 + 50) / 100, (basis.height() * 175 + 50) / 100);
        QTRY_COMPARE_WITH_TIMEOUT(Innen(id), gross, 5000);
        QTest::qWait(500);
        // The large box is at (98, 28) and 660 × 590 now: cells of 21.
        const QPoint neu = Lage(id);
        const TRaster gezoomt =
            Lesen(Bildschirm(), QRect(neu + QPoint(98, 28), QSize(660, 590)), 31, 21);
        QCOMPARE(gezoomt.s, 21);
        QCOMPARE(gezoomt.ecke, neu + QPoint(98, 28));
        QCOMPARE(gezoomt.zeilen, vorher.zeilen);
        Xdotool({"key", "ctrl+0"});
        QTRY_COMPARE_WITH_TIMEOUT(Innen(id), basis, 5000);
        QTest::qWait(300);

        // The shortest-path search, at 200 steps a second, paused after a while.
        const QPoint hier = Lage(id);
        Klicken(id, StartRechts);
        Xdotool({"key", "alt+t", "Right", "Right"});
        Klicken(id, Auto);
        QTest::qWait(2500);
        Klicken(id, Step);
        QTest::qWait(300);
        const TRaster unterwegs =
            Lesen(Bildschirm(), QRect(hier + QPoint(56, 16), QSize(377, 337)), 31, 21);
        QCOMPARE(unterwegs.s, 12);
        QVERIFY(unterwegs.zeilen.join("").count('O') > 3);

        // A double click on the title bar maximises the window under openbox.
        const QPoint titel = hier + QPoint(300, -10);
        Xdotool({"mousemove", QString::number(titel.x()), QString::number(titel.y())});
        Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(Innen(id).width() > 1800, 5000);
        QTest::qWait(700);
        const QImage schirm = Bildschirm();
        const QPoint voll = Lage(id);
        const TRaster maximiert =
            Lesen(schirm, QRect(voll + QPoint(56, 16), QSize(300, 300)), 31, 21);
        QVERIFY2(maximiert.s >= 2 * vorher.s, qPrintable(QString::number(maximiert.s)));
        QCOMPARE(maximiert.zeilen, unterwegs.zeilen);
        QDir().mkpath(WENDELHAG_BILDER);
        QVERIFY(schirm.copy(QRect(voll, Innen(id))).save(WENDELHAG_BILDER "/maximiert.png"));

        // Closed during the paused search, the program ends normally.
        Xdotool({"windowactivate", "--sync", id});
        Xdotool({"key", "alt+F4"});
        QVERIFY(programm.Beendet());
    }

    void zoomAufDerBefehlszeile()
    {
        // Started with --zoom 150, the window opens framed at 150 % of its designed client
        // area, and "Ende" where 150 % of the design puts it ends the program.
        TProgramm programm;
        QVERIFY(programm.Starten({"--zoom", "150"}));
        const QString id = programm.id;
        QTRY_VERIFY_WITH_TIMEOUT(Innen(id).width() > 1000, 5000);
        QTest::qWait(500);
        const QSize rahmen = Aussen(id) - Innen(id);
        const QSize basis = (QSize(754, 523) - rahmen).expandedTo(QSize(738, 484));
        QCOMPARE(Innen(id), QSize((basis.width() * 3 + 1) / 2, (basis.height() * 3 + 1) / 2));
        // "Ende" at (528, 168), 137 × 25, at 150 %: (792, 252), 206 × 38.
        Klicken(id, QPoint(792 + 103, 252 + 19));
        QVERIFY(programm.Beendet());
    }

    void gezoomtGanzAufDemSchirm()
    {
        // Started with --zoom 175 on a screen of 1920 x 1080, the window opens at 175 % of its
        // first-shown client area, and with its frame wholly on the screen.
        QProcess programm;
        programm.start(WENDELHAG_PROGRAMM, {"--zoom", "175"});
        QVERIFY(programm.waitForStarted());
        const QString id = Fenster("Wendelhag");
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(Innen(id).width() > 1200, 5000);
        QTest::qWait(500);
        QProcess p;
        p.start("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
        p.waitForFinished(20000);
        const QStringList rand =
            QString::fromLocal8Bit(p.readAllStandardOutput()).section('=', 1).split(',');
        QCOMPARE(rand.size(), 4);
        const QMargins r(rand[0].trimmed().toInt(), rand[2].trimmed().toInt(),
                         rand[1].trimmed().toInt(), rand[3].trimmed().toInt());
        const QRect aussen = QRect(Lage(id), Innen(id)).marginsAdded(r);
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(aussen),
                 qPrintable(QString("frame at %1,%2 %3x%4")
                                .arg(aussen.x())
                                .arg(aussen.y())
                                .arg(aussen.width())
                                .arg(aussen.height())));
        Xdotool({"windowactivate", "--sync", id});
        Xdotool({"key", "alt+F4"});
        QVERIFY(programm.waitForFinished(10000));
        QCOMPARE(programm.exitCode(), 0);
    }

    void falscherZoom()
    {
        // A zoom that is not a step is refused with a German message and a failing exit;
        // --help names the option.
        QProcess programm;
        programm.start(WENDELHAG_PROGRAMM, {"--zoom", "180"});
        QVERIFY(programm.waitForFinished(10000));
        QCOMPARE(programm.exitCode(), 1);
        const QString fehler = QString::fromLocal8Bit(programm.readAllStandardError());
        QVERIFY2(fehler.contains(QStringLiteral("Den Zoom „180“ gibt es nicht")),
                 qPrintable(fehler));
        QVERIFY(fehler.contains("100, 125, 150, 175, 200, 250 und 300"));
        QVERIFY(!Offen("Wendelhag"));
        programm.start(WENDELHAG_PROGRAMM, {"--help"});
        QVERIFY(programm.waitForFinished(10000));
        QCOMPARE(programm.exitCode(), 0);
        const QString hilfe = QString::fromLocal8Bit(programm.readAllStandardOutput());
        QVERIFY(hilfe.contains("--zoom <Prozent>"));
        QVERIFY(hilfe.contains("--zuruecksetzen"));
    }

    void falscheFarben()
    {
        // Colours that name no scheme are refused with a German message and a failing exit,
        // before any window opens; --help names the option.
        QProcess programm;
        programm.start(WENDELHAG_PROGRAMM, {"--farben", "rotgruen"});
        QVERIFY(programm.waitForFinished(10000));
        QCOMPARE(programm.exitCode(), 1);
        const QString fehler = QString::fromLocal8Bit(programm.readAllStandardError());
        QVERIFY2(fehler.contains(QStringLiteral("Die Farben „rotgruen“ gibt es nicht")),
                 qPrintable(fehler));
        QVERIFY(fehler.contains("standard, farbenblind und kontrast"));
        QVERIFY(!Offen("Wendelhag"));
        programm.start(WENDELHAG_PROGRAMM, {"--help"});
        QVERIFY(programm.waitForFinished(10000));
        QCOMPARE(programm.exitCode(), 0);
        QVERIFY(
            QString::fromLocal8Bit(programm.readAllStandardOutput()).contains("--farben <Farben>"));
    }

    void endeWaehrendDerGenerierung()
    {
        // A user asks for a shape too elongated to be built. While the program tries, its
        // window stays alive: a click on "Ende" ends the program at once, normally. Were the
        // click lost until the attempts gave up, the refusal's message box would come up
        // and keep the program from ending.
        TProgramm programm;
        QVERIFY(programm.Starten());
        const QString id = programm.id;
        QTest::qWait(300);
        Klicken(id, Zufall);
        Antworten("Breite", "50");
        Antworten("Höhe", "4");
        QTest::qWait(700);
        QCOMPARE(programm.prozess.state(), QProcess::Running);
        Klicken(id, Ende);
        QVERIFY(programm.Beendet());
    }
};

QTEST_MAIN(TestEchtesFenster)
#include "tst_echtesfenster.moc"
