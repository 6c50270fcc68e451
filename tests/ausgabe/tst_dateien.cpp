#include "Aussehen.h"
#include "Bilder.h"
#include "Dateien.h"
#include "Entziffern.h"
#include "Erzeugen.h"
#include "Kreise.h"
#include "Wendelhagdatei.h"
#include "Zufall.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QColor Grund(240, 240, 240);

/// A maze of 5 × 2 rooms in the middle of a search: every cell code appears.
TWendelhag Beispiel()
{
    return AusBild({
        "#############",
        "##ooooo#   ##",
        "#So###o# # ##",
        "## #  o#   Z#",
        "## ##### # ##",
        "##    o#  ###",
        "#############",
    });
}

/// A maze of 50 × 50 rooms with loops, as the generator makes it.
TWendelhag Gross()
{
    UhrStellen(20);
    TWendelhag m;
    Erzeugen(m, 101, 101);
    KreiseEinbauen(m, 50, 50);
    UhrSetzen(nullptr);
    return m;
}

TMotiv Motiv(const TWendelhag& m, int s, bool gross = true)
{
    return TMotiv{m, s, gross ? Labyrinthschrift() : Fensterschrift(), Grund, 1};
}

/// The names in a folder, so that a test sees every file a failed save may have left.
QStringList Inhalt(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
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

/// Makes writes beyond `bytes` fail with "File too large", as a full disk fails them.
class TVollePlatte
{
  public:
    explicit TVollePlatte(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FVorher);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = FVorher;
        grenze.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &grenze);
    }
    ~TVollePlatte()
    {
        setrlimit(RLIMIT_FSIZE, &FVorher);
        std::signal(SIGXFSZ, FSignal);
    }
    TVollePlatte(const TVollePlatte&) = delete;
    TVollePlatte& operator=(const TVollePlatte&) = delete;

  private:
    rlimit FVorher{};
    void (*FSignal)(int) = nullptr;
};

} // namespace

class TestDateien : public QObject
{
    Q_OBJECT

  private slots:
    void dateiart_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("art"); // -1: not offered
        QTest::newRow("png") << "/tmp/a/wendelhag-5x5.png" << int(TDateiart::Png);
        QTest::newRow("upper case") << "/tmp/a/BILD.PNG" << int(TDateiart::Png);
        QTest::newRow("svg") << "bild.svg" << int(TDateiart::Svg);
        QTest::newRow("pdf") << "bild.Pdf" << int(TDateiart::Pdf);
        QTest::newRow("maze") << "/tmp/a/wendelhag-5x5.wendelhag" << int(TDateiart::Wendelhag);
        QTest::newRow("maze, upper case") << "A.WendelHag" << int(TDateiart::Wendelhag);
        QTest::newRow("jpg") << "bild.jpg" << -1;
        QTest::newRow("no suffix") << "/tmp/bild" << -1;
        QTest::newRow("png before another suffix") << "bild.png.txt" << -1;
        QTest::newRow("png only in the folder") << "/tmp/a.png/bild" << -1;
    }
    void dateiart()
    {
        // The suffix of the file name, in any case, decides the kind; others are refused.
        QFETCH(QString, pfad);
        QFETCH(int, art);
        const std::optional<TDateiart> gefunden = DateiartVon(pfad);
        QCOMPARE(gefunden ? int(*gefunden) : -1, art);
    }

    void vorschlagUndFilter()
    {
        // The proposed names give the size in rooms; each filter stands for its own kind.
        QCOMPARE(Dateivorschlag(Beispiel()), QString("wendelhag-5x2.png"));
        QCOMPARE(Arbeitsblattvorschlag(Beispiel()), QString("arbeitsblatt-5x2.pdf"));
        const QStringList filter = Dateifilter();
        QCOMPARE(filter.size(), 4);
        QCOMPARE(filter[3], QString("Wendelhag (*.wendelhag)"));
        for (TDateiart art :
             {TDateiart::Png, TDateiart::Svg, TDateiart::Pdf, TDateiart::Wendelhag}) {
            QCOMPARE(DateiartVonFilter(filter[int(art)]), std::optional(art));
            QVERIFY(filter[int(art)].endsWith("(*." + Endung(art) + ")"));
        }
    }

    void png_data()
    {
        QTest::addColumn<int>("boxZelle");
        QTest::addColumn<int>("s");
        QTest::addColumn<bool>("zufall");
        QTest::addColumn<bool>("gross");
        QTest::newRow("large box, small cells") << 3 << 24 << false << true;
        QTest::newRow("large box, its cells larger") << 30 << 30 << false << true;
        QTest::newRow("small box") << 21 << 24 << false << false;
        QTest::newRow("random cells, 101 x 101") << 3 << 24 << true << true;
    }
    void png()
    {
        // A PNG has exactly Breite·s + 1 by Hoehe·s + 1 pixels at s = 24 or the box's larger
        // cells; its lines are the window's background, and its squares read back as the
        // record, cell by cell, with letters only on start and goal.
        QFETCH(int, boxZelle);
        QFETCH(int, s);
        QFETCH(bool, zufall);
        QFETCH(bool, gross);
        const TWendelhag m = zufall ? Zufaellig(101, 101, 5) : Beispiel();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("bild.png");
        QCOMPARE(Schreiben(pfad, TDateiart::Png, Motiv(m, boxZelle, gross), Fensterschrift()),
                 QString());
        QImage bild;
        QVERIFY(bild.load(pfad, "PNG"));
        QCOMPARE(bild.size(), QSize(m.Breite * s + 1, m.Hoehe * s + 1));
        const QFont schrift = gross ? Labyrinthschrift() : Fensterschrift();
        QVERIFY(GleicheZellen(Entziffern(bild, {0, 0}, s, m.Breite, m.Hoehe, schrift, true), m));
        for (int i = 0; i < bild.width(); ++i)
            for (int k = 0; k <= m.Hoehe; ++k)
                QCOMPARE(QColor(bild.pixel(i, k * s)), Grund);
        for (int j = 0; j < bild.height(); ++j)
            for (int k = 0; k <= m.Breite; ++k)
                QCOMPARE(QColor(bild.pixel(k * s, j)), Grund);
        QCOMPARE(Inhalt(ordner.path()), QStringList{"bild.png"});
    }

    void svg()
    {
        // An SVG holds the grid as vectors, start and goal with their letters as text and
        // nothing else as text, and renders to the same cells as the record.
        for (const TWendelhag& m : {Beispiel(), Zufaellig(31, 21, 9), Gross()}) {
            QTemporaryDir ordner;
            const QString pfad = ordner.filePath("bild.svg");
            QCOMPARE(Schreiben(pfad, TDateiart::Svg, Motiv(m, 3), Fensterschrift()), QString());
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(datei.readAll());
            QVERIFY(!text.contains("<image"));
            int buchstaben = 0;
            for (int y = 1; y <= m.Hoehe; ++y)
                for (int x = 1; x <= m.Breite; ++x)
                    buchstaben += m.Feld[x][y] == Start || m.Feld[x][y] == Ziel;
            QCOMPARE(text.count("<text"), buchstaben);
            QVERIFY(text.contains("<title>" + Titel(m) + "</title>"));

            QSvgRenderer svg(pfad);
            QVERIFY(svg.isValid());
            const QSize groesse(m.Breite * 24 + 1, m.Hoehe * 24 + 1);
            QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), groesse));
            QImage bild(groesse, QImage::Format_RGB32);
            bild.fill(Qt::magenta);
            QPainter p(&bild);
            svg.render(&p);
            p.end();
            QVERIFY(GleicheZellen(
                Entziffern(bild, {0, 0}, 24, m.Breite, m.Hoehe, Labyrinthschrift(), true), m));
            QCOMPARE(QColor(bild.pixel(24, 30)), Grund);
            // Away from the letters, whose glyphs a renderer draws its own way, the vectors give
            // the very pixels of the PNG.
            const QImage png = Dateibild(m, 24, Labyrinthschrift(), Grund);
            for (int j = 0; j < bild.height(); ++j)
                for (int i = 0; i < bild.width(); ++i) {
                    const int x = std::max(1, (i - 1) / 24 + 1), y = std::max(1, j / 24 + 1);
                    const std::uint8_t c = m.Feld[std::min(x, m.Breite)][std::min(y, m.Hoehe)];
                    if (c == Start || c == Ziel) continue;
                    if (bild.pixel(i, j) != png.pixel(i, j))
                        QFAIL(qPrintable(QString("pixel %1,%2").arg(i).arg(j)));
                }
        }
    }

    void svgEinesGrossenLabyrinths()
    {
        // A maze of 50 × 50 rooms makes an SVG of at most 300 KB: a rectangle for each run of
        // squares of one kind in a row, none for a square of open floor.
        const TWendelhag m = Gross();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("bild.svg");
        QCOMPARE(Schreiben(pfad, TDateiart::Svg, Motiv(m, 3), Fensterschrift()), QString());
        QVERIFY2(QFileInfo(pfad).size() <= 300 * 1024,
                 qPrintable(QString::number(QFileInfo(pfad).size())));
        int laeufe = 0;
        for (int y = 1; y <= m.Hoehe; ++y)
            for (int x = 1; x <= m.Breite; ++x)
                laeufe += m.Feld[x][y] != Frei && (x == 1 || m.Feld[x - 1][y] != m.Feld[x][y]);
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The runs, the grid lines, the background and the boxes of the two letters.
        QCOMPARE(QString::fromUtf8(datei.readAll()).count("<rect"),
                 laeufe + (m.Breite + 1) + (m.Hoehe + 1) + 1 + 2);
    }

    void pdf()
    {
        // A PDF is one A4 page with the maze's title over the maze, which lies centred within
        // margins of 15 mm and as large as they allow, its squares in the record's colours;
        // of the letters only start and goal are there.
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty() ||
            QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("poppler-utils is missing (scripts/install-deps.sh test installs it)");
        const TWendelhag m = Beispiel();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("bild.pdf");
        QCOMPARE(Schreiben(pfad, TDateiart::Pdf, Motiv(m, 30), Fensterschrift()), QString());

        const QString info = Werkzeug("pdfinfo", {pfad}).value_or("");
        QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(
                     "Page size: +595(\\.\\d*)? x 84[12](\\.\\d*)? pts \\(A4\\)")),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Title: +Wendelhag 5 × 2\n")), qPrintable(info));
        const QString text = Werkzeug("pdftotext", {pfad, "-"}).value_or("");
        // The title first, then the letters, which are text too.
        QCOMPARE(text.section('\n', 0, 0).trimmed(), QString("Wendelhag 5 × 2"));
        QCOMPARE(text.count('#'), 0);
        QCOMPARE(text.count('O'), 0);
        QCOMPARE(text.count('S'), 1);
        QCOMPARE(text.count('Z'), 1);

        // At 72 dpi a point is a pixel: the page is 595 × 842, the margins are 42.5 pixels.
        QVERIFY(Werkzeug("pdftoppm",
                         {"-r", "72", "-png", "-singlefile", pfad, ordner.filePath("seite")}));
        QImage seite;
        QVERIFY(seite.load(ordner.filePath("seite.png")));
        QCOMPARE(seite.size(), QSize(595, 842));
        // Title and maze are the two runs of rows that are not all white, the grey of the
        // lines included.
        auto weiss = [&](int i, int j) { return QColor(seite.pixel(i, j)).lightness() >= 250; };
        QList<QRect> bloecke;
        for (int j = 0; j < seite.height(); ++j) {
            QRect zeile;
            for (int i = 0; i < seite.width(); ++i)
                if (!weiss(i, j)) zeile |= QRect(i, j, 1, 1);
            if (zeile.isEmpty()) continue;
            if (!bloecke.isEmpty() && bloecke.back().bottom() == j - 1)
                bloecke.back() |= zeile;
            else
                bloecke << zeile;
        }
        QCOMPARE(bloecke.size(), 2);
        const QRect titel = bloecke[0], raster = bloecke[1];
        const double rand = 15 / 25.4 * 72;
        QVERIFY(raster.left() >= rand - 1 && raster.right() <= 595 - rand + 1);
        QVERIFY(std::abs(raster.left() - (595 - 1 - raster.right())) <= 2);
        // As wide as the margins allow (the maze is wider than tall).
        QVERIFY2(raster.width() >= 595 - 2 * rand - 3, qPrintable(QString::number(raster.width())));
        const double zelle = raster.width() / double(m.Breite);
        for (int y = 1; y <= m.Hoehe; ++y)
            for (int x = 1; x <= m.Breite; ++x) {
                // Near the square's bottom left, where no letter is.
                const QPoint p(raster.left() + int((x - 0.8) * zelle),
                               raster.top() + int((y - 0.2) * zelle));
                const QColor ist = seite.pixel(p);
                const QColor soll = QColor::fromRgb(Farben[m.Feld[x][y]]);
                QVERIFY2(std::abs(ist.red() - soll.red()) + std::abs(ist.green() - soll.green()) +
                                 std::abs(ist.blue() - soll.blue()) <
                             60,
                         qPrintable(QString("cell %1,%2").arg(x).arg(y)));
            }
        // The title stands centred over the maze, and title and maze are centred on the page.
        QVERIFY(std::abs(titel.center().x() - raster.center().x()) <= 3);
        QVERIFY(std::abs(titel.top() - (842 - 1 - raster.bottom())) <= 3);
    }

    void wendelhagdatei()
    {
        // Saved as a maze file, the motiv's record is the maze without the marks of a search:
        // opened again, it is the same maze with its way's cells as open floor.
        const TWendelhag m = Beispiel();
        QVERIFY(Anzahl(m, Weg) > 0);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("labyrinth.wendelhag");
        QCOMPARE(Schreiben(pfad, TDateiart::Wendelhag, Motiv(m, 30), Fensterschrift()), QString());
        const TGelesen g = WendelhagLaden(pfad);
        QVERIFY2(g.Labyrinth, qPrintable(g.Grund));
        QCOMPARE(Anzahl(*g.Labyrinth, Weg), 0);
        QCOMPARE(Anzahl(*g.Labyrinth, Frei), Anzahl(m, Frei) + Anzahl(m, Weg));
        QCOMPARE(g.Labyrinth->StartY, m.StartY);
        QCOMPARE(g.Labyrinth->ZielX, m.ZielX);
        QVERIFY(GleicheZellen(*g.Labyrinth, OhneWeg(m)));
    }

    void nichtBeschreibbar_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::newRow("a folder that is missing") << "fehlt/bild.png";
        QTest::newRow("a file where the folder should be") << "datei/bild.png";
        QTest::newRow("a folder not even root may write") << "/proc/bild.png";
    }
    void nichtBeschreibbar()
    {
        // A file that cannot be written gives a German reason and leaves no file behind.
        QFETCH(QString, wo);
        QTemporaryDir ordner;
        QFile datei(ordner.filePath("datei"));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        const QString pfad = wo.startsWith('/') ? wo : ordner.filePath(wo);
        const QString grund =
            Schreiben(pfad, TDateiart::Png, Motiv(Beispiel(), 30), Fensterschrift());
        QVERIFY(grund.startsWith("Die Datei lässt sich in diesem Ordner nicht anlegen ("));
        QVERIFY(!QFileInfo::exists(pfad));
        QCOMPARE(Inhalt(ordner.path()), QStringList{"datei"});
    }

    void vollePlatte_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("png") << int(TDateiart::Png);
        QTest::newRow("svg") << int(TDateiart::Svg);
        QTest::newRow("pdf") << int(TDateiart::Pdf);
        QTest::newRow("maze") << int(TDateiart::Wendelhag);
    }
    void vollePlatte()
    {
        // When the disk fills up while writing, the user is told, and the name still holds
        // the file it held before: nothing half-written, no scrap beside it.
        QFETCH(int, art);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("bild." + Endung(TDateiart(art)));
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("the file that was there");
        alt.close();
        QString grund;
        {
            TVollePlatte voll(2048);
            // A maze file of 101 × 101 cells takes about 10 KB.
            const TWendelhag m =
                TDateiart(art) == TDateiart::Wendelhag ? Gross() : Zufaellig(101, 101, 3);
            grund = Schreiben(pfad, TDateiart(art), Motiv(m, 3), Fensterschrift());
        }
        QVERIFY2(grund.startsWith("Beim Schreiben trat ein Fehler auf"), qPrintable(grund));
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), QByteArray("the file that was there"));
        QCOMPARE(Inhalt(ordner.path()), QStringList{QFileInfo(pfad).fileName()});
    }
};

QTEST_MAIN(TestDateien)
#include "tst_dateien.moc"
