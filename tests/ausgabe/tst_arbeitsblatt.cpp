#include "Bilder.h"
#include "Dateien.h"
#include "Zeichnen.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor Grund(240, 240, 240);

/// A maze of 5 × 2 rooms with the way a search found.
TWendelhag Geloest()
{
    return AusBild({
        "#############",
        "##ooooo#   ##",
        "#So###o# # ##",
        "## #  o#ooZ##",
        "## ####ooo ##",
        "##      #  ##",
        "#############",
    });
}

TMotiv Motiv()
{
    QFont schrift;
    schrift.setPixelSize(13);
    schrift.setBold(true);
    return TMotiv{{}, 30, schrift, Grund, 1};
}

/// What a tool printed; nothing when it failed.
std::optional<QString> Werkzeug(const QString& name, const QStringList& argumente)
{
    QProcess p;
    p.start(name, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// The runs of rows of a page that are not all white, each as the rectangle it covers.
QList<QRect> Bloecke(const QImage& seite)
{
    QList<QRect> bloecke;
    for (int j = 0; j < seite.height(); ++j) {
        QRect zeile;
        for (int i = 0; i < seite.width(); ++i)
            if (QColor(seite.pixel(i, j)).lightness() < 250) zeile |= QRect(i, j, 1, 1);
        if (zeile.isEmpty()) continue;
        if (!bloecke.isEmpty() && bloecke.back().bottom() == j - 1)
            bloecke.back() |= zeile;
        else
            bloecke << zeile;
    }
    return bloecke;
}

/// The code whose colour is nearest to the pixel's; walls, floor, the way's lime and red.
std::uint8_t Code(QColor farbe)
{
    std::uint8_t beste = Wand;
    int kleinste = 1 << 30;
    for (std::uint8_t c :
         {std::uint8_t(Wand), std::uint8_t(Weg), std::uint8_t(Frei), std::uint8_t(Ziel)}) {
        const QColor soll = QColor::fromRgb(Farben[c]);
        const int abstand = std::abs(farbe.red() - soll.red()) +
                            std::abs(farbe.green() - soll.green()) +
                            std::abs(farbe.blue() - soll.blue());
        if (abstand < kleinste) kleinste = abstand, beste = c;
    }
    return beste;
}

} // namespace

class TestArbeitsblatt : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        for (const char* werkzeug : {"pdfinfo", "pdftotext", "pdftoppm"})
            if (QStandardPaths::findExecutable(werkzeug).isEmpty())
                QSKIP("poppler-utils is missing (scripts/install-deps.sh test installs it)");
    }

    void zweiSeiten()
    {
        // A worksheet is A4: page 1 the title, "Name:" and "Datum:" each before a line to
        // write on, and the maze without a way; page 2 "Lösung" over the same maze, just where
        // page 1 has it, with the way. Only start and goal carry letters.
        const TWendelhag loesung = Geloest();
        const TArbeitsblatt blatt{OhneWeg(loesung), loesung};
        QCOMPARE(Seitenzahl(blatt), 2);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("blatt.pdf");
        QCOMPARE(ArbeitsblattSchreiben(pfad, blatt, Motiv(), QFont()), QString());

        const QString info = Werkzeug("pdfinfo", {pfad}).value_or("");
        QVERIFY2(info.contains(QRegularExpression("Pages: +2\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(
                     "Page size: +595(\\.\\d*)? x 84[12](\\.\\d*)? pts \\(A4\\)")),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Title: +Arbeitsblatt Wendelhag 5 × 2\n")),
                 qPrintable(info));
        const QString eins = Werkzeug("pdftotext", {"-f", "1", "-l", "1", pfad, "-"}).value_or("");
        const QString zwei = Werkzeug("pdftotext", {"-f", "2", "-l", "2", pfad, "-"}).value_or("");
        QCOMPARE(eins.section('\n', 0, 0).trimmed(), QString("Wendelhag 5 × 2"));
        QVERIFY2(eins.contains(QRegularExpression("\\bName:")), qPrintable(eins));
        QVERIFY2(eins.contains(QRegularExpression("\\bDatum:")), qPrintable(eins));
        QVERIFY(!eins.contains("Lösung"));
        QCOMPARE(zwei.section('\n', 0, 0).trimmed(), QString("Lösung – Wendelhag 5 × 2"));
        QVERIFY(!zwei.contains("Name:"));
        for (const QString& text : {eins, zwei}) {
            QCOMPARE(text.count('S'), 1);
            QCOMPARE(text.count('Z'), 1);
            QVERIFY(!text.contains('#') && !text.contains('O'));
        }

        // At 72 dpi a point is a pixel.
        QVERIFY(Werkzeug("pdftoppm", {"-r", "72", "-png", pfad, ordner.filePath("seite")}));
        QImage seiten[2];
        QVERIFY(seiten[0].load(ordner.filePath("seite-1.png")));
        QVERIFY(seiten[1].load(ordner.filePath("seite-2.png")));
        const QList<QRect> bloecke[2] = {Bloecke(seiten[0]), Bloecke(seiten[1])};
        // Title, the words and the lines to write on, the maze; on page 2 the heading and the
        // maze.
        QVERIFY(bloecke[0].size() >= 3);
        QCOMPARE(bloecke[1].size(), 2);
        const QRect raster = bloecke[0].back();
        const QList<QRect> mitte = bloecke[0].mid(1, bloecke[0].size() - 2);
        QVERIFY(std::any_of(mitte.begin(), mitte.end(), [](const QRect& r) {
            return r.width() > 595 * 0.7 && r.height() <= 3;
        }));
        QVERIFY(std::abs(bloecke[1][1].left() - raster.left()) <= 1);
        QVERIFY(std::abs(bloecke[1][1].top() - raster.top()) <= 1);
        const double rand = 15 / 25.4 * 72;
        QVERIFY2(raster.width() >= 595 - 2 * rand - 3, qPrintable(QString::number(raster.width())));

        const double zelle = raster.width() / double(loesung.Breite);
        for (int s = 0; s < 2; ++s) {
            const TWendelhag& soll = s == 0 ? blatt.Labyrinth : loesung;
            for (int y = 1; y <= soll.Hoehe; ++y)
                for (int x = 1; x <= soll.Breite; ++x) {
                    // Near the square's bottom left, where no letter is.
                    const QPoint p(raster.left() + int((x - 0.8) * zelle),
                                   raster.top() + int((y - 0.2) * zelle));
                    const std::uint8_t c =
                        soll.Feld[x][y] == Start ? std::uint8_t(Weg) : soll.Feld[x][y];
                    QVERIFY2(Code(seiten[s].pixel(p)) == c,
                             qPrintable(QString("page %1, cell %2,%3").arg(s + 1).arg(x).arg(y)));
                }
        }
    }

    void ueberschriftUndAufgabe()
    {
        // A worksheet prints the heading and the task it was given: the heading on both pages,
        // the task on the first only, under the lines to write on; the maze stays just where
        // page 1 has it also on page 2, below the task.
        const TWendelhag loesung = Geloest();
        TArbeitsblatt blatt{OhneWeg(loesung), loesung, "Labyrinth der Woche",
                            "Finde den Weg von S nach Z."};
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("blatt.pdf");
        QCOMPARE(ArbeitsblattSchreiben(pfad, blatt, Motiv(), QFont()), QString());
        const QString info = Werkzeug("pdfinfo", {pfad}).value_or("");
        QVERIFY2(info.contains(QRegularExpression("Title: +Arbeitsblatt Labyrinth der Woche\n")),
                 qPrintable(info));
        const QString eins = Werkzeug("pdftotext", {"-f", "1", "-l", "1", pfad, "-"}).value_or("");
        const QString zwei = Werkzeug("pdftotext", {"-f", "2", "-l", "2", pfad, "-"}).value_or("");
        QCOMPARE(eins.section('\n', 0, 0).trimmed(), QString("Labyrinth der Woche"));
        QCOMPARE(eins.count("Finde den Weg von S nach Z."), 1);
        QVERIFY(eins.indexOf("Datum:") < eins.indexOf("Finde den Weg"));
        QCOMPARE(zwei.section('\n', 0, 0).trimmed(), QString("Lösung – Labyrinth der Woche"));
        QVERIFY(!zwei.contains("Finde den Weg"));

        QVERIFY(Werkzeug("pdftoppm", {"-r", "72", "-png", pfad, ordner.filePath("seite")}));
        QImage seiten[2];
        QVERIFY(seiten[0].load(ordner.filePath("seite-1.png")));
        QVERIFY(seiten[1].load(ordner.filePath("seite-2.png")));
        const QList<QRect> bloecke[2] = {Bloecke(seiten[0]), Bloecke(seiten[1])};
        // Title, the words and the lines to write on, the task, the maze; on page 2 the
        // heading and the maze, where it is on page 1.
        QVERIFY(bloecke[0].size() >= 4);
        QCOMPARE(bloecke[1].size(), 2);
        const QRect raster = bloecke[0].back();
        QVERIFY(bloecke[0][bloecke[0].size() - 2].bottom() < raster.top());
        QVERIFY(std::abs(bloecke[1][1].left() - raster.left()) <= 1);
        QVERIFY(std::abs(bloecke[1][1].top() - raster.top()) <= 1);

        // Without a task, the maze moves up to where a sheet without one has it.
        blatt.Aufgabe.clear();
        QCOMPARE(ArbeitsblattSchreiben(pfad, blatt, Motiv(), QFont()), QString());
        QVERIFY(Werkzeug(
            "pdftoppm", {"-r", "72", "-png", "-f", "1", "-l", "1", pfad, ordner.filePath("ohne")}));
        QImage ohne;
        QVERIFY(ohne.load(ordner.filePath("ohne-1.png")));
        QVERIFY(Bloecke(ohne).back().top() < raster.top());
    }

    void ohneWegEineSeite()
    {
        // Without a search's way the worksheet has the first page only.
        const TArbeitsblatt blatt{OhneWeg(Geloest()), std::nullopt};
        QCOMPARE(Seitenzahl(blatt), 1);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("blatt.pdf");
        QCOMPARE(ArbeitsblattSchreiben(pfad, blatt, Motiv(), QFont()), QString());
        const QString info = Werkzeug("pdfinfo", {pfad}).value_or("");
        QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
        QVERIFY(Werkzeug("pdftotext", {pfad, "-"}).value_or("").contains("Name:"));
    }
};

QTEST_MAIN(TestArbeitsblatt)
#include "tst_arbeitsblatt.moc"
