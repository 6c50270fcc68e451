#include "Bilder.h"
#include "Erzeugen.h"
#include "Globale.h"
#include "Kreise.h"
#include "Laufbuehne.h"
#include "Pacing.h"
#include "TAblaufanzeige.h"
#include "TSuchlauf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <tuple>
#include <vector>

// The panel "Ablauf" says what the search does: at every step the line it marks is the one
// the step carried out and the memory it shows is the one the search holds, taken from the
// search through the conductor; a look back at a frame shows what was live there. The
// expectations are written out here, from the search's own memory and steps.

namespace {

/// The conductor's stage with the panel beside it.
struct TBuehne : TLaufbuehne
{
    int platz = 0; ///< how often the panel asked for room
    TAblaufanzeige ablauf{lauf, flaeche, [this](QWidget*) { ++platz; }};

    explicit TBuehne(const TWendelhag& m) : TLaufbuehne(m) {}
};

/// Releases every step of a search, one a pass of the messages.
class TFahrer : public QObject
{
  public:
    explicit TFahrer(TSuchlauf& lauf) : FLauf(lauf)
    {
        FTakt.setInterval(0);
        connect(&FTakt, &QTimer::timeout, this, [this] {
            if (FLauf.SucheLaeuft()) FLauf.Einzelschritt();
        });
        FTakt.start();
    }

  private:
    TSuchlauf& FLauf;
    QTimer FTakt;
};

/// Hears every step the conductor shows, as a class that predicts would.
class TZeuge : public TMitdenker
{
  public:
    std::function<void(TSchritt, std::int32_t, std::int32_t)> Schritt;
    void Beginnen(const TSuchart&) override {}
    void Gezeigt(TSchritt art, std::int32_t x, std::int32_t y) override { Schritt(art, x, y); }
    void Beenden(bool) override {}
    void Rueckblick(bool) override {}
    QString Frage() const override { return {}; }
    QString Zusatz() const override { return {}; }
};

QString Zellen(qint64 n)
{
    if (n >= 1000) qFatal("mazes of this test are small");
    return n == 1 ? QStringLiteral("1 Zelle") : QStringLiteral("%1 Zellen").arg(n);
}

QString Zelle(int x, int y)
{
    return QStringLiteral("(%1|%2)").arg(x).arg(y);
}

/// The first n of the directions in the order the searches try them.
QString Versucht(int n)
{
    const QStringList alle{"rechts", "oben", "links", "unten"};
    return alle.mid(0, n).join(", ");
}

/// The line of the rule each step carries out, as the panel must name it.
const std::map<std::pair<const TSuchart*, TSchritt>, QString>& Zeilen()
{
    static const std::map<std::pair<const TSuchart*, TSchritt>, QString> z{
        {{&Tiefensuche, TSchritt::Vor}, "  Zelle auf den Weg, auf den Stapel"},
        {{&Tiefensuche, TSchritt::Zurueck}, "  sonst: Zelle frei, vom Stapel, zurück"},
        {{&Tiefensuche, TSchritt::Heimweg}, "  gefunden: zurück zum Start, Weg bleibt"},
        {{&Kuerzestesuche, TSchritt::Vor}, "  Zelle auf den Weg, auf den Stapel"},
        {{&Kuerzestesuche, TSchritt::Zurueck}, "  Zelle frei, vom Stapel, zurück"},
        {{&Kuerzestesuche, TSchritt::Bester}, "  Ziel? neuer bester Weg, zurück"},
        {{&Breitensuche, TSchritt::Welle}, "  nimm die älteste Zelle heraus"},
        {{&Breitensuche, TSchritt::Heimweg}, "  Ziel? Weg zurück zum Start markieren"},
        {{&Breitensuche, TSchritt::Rueckweg}, "  Ziel? Weg zurück zum Start markieren"},
        {{&Breitensuche, TSchritt::Bester}, "  Ziel? Weg zurück zum Start markieren"},
    };
    return z;
}

/// The memory the panel must show after a step, from what the search holds in mind.
QStringList Erwartet(const TSuchart& art, const TGedaechtnis& g, const TWendelhag& bild)
{
    QStringList z;
    if (art.Schlange) {
        const auto n = qint64(g.Hinten - g.Vorn);
        z << "Schlange: " + (n > 0 ? Zellen(n) : QStringLiteral("leer"));
        if (n > 0) {
            const int c = g.Schlange[g.Vorn];
            z << "die älteste: " + Zelle(c / 103, c % 103);
        }
        z << QStringLiteral("Abstand vom Start: %1").arg(g.Abstand);
        if (g.Rueckweg) z << "Ziel heraus: der Weg zurück wird markiert";
        return z;
    }
    if (g.Stapel.empty()) {
        z << "Stapel: leer";
    } else {
        const TEbene& oben = g.Stapel.back();
        z << "Stapel (der Weg): " + Zellen(qint64(g.Stapel.size()));
        z << "oben " + Zelle(oben.X, oben.Y) + ": " +
                 (oben.Probiert ? "probiert " + Versucht(oben.Probiert)
                                : QStringLiteral("noch nichts probiert"));
    }
    if (!art.Schranke) return z;
    const int grenze = bild.Breite * bild.Hoehe;
    const bool bester = g.Schranke < grenze;
    if (bester)
        z << "bester Weg: " + Zellen(g.Schranke);
    else
        z << "bester Weg: noch keiner"
          << "Schranke: " + Zellen(grenze);
    if (g.Stapel.empty()) return z;
    if (g.Stapel.back().Probiert == 4) return z << "alle Richtungen probiert: zurück";
    // The search's next test: one cell more than the stack against its bound.
    const int laenge = int(g.Stapel.size()) + 1;
    z << "nächster Vergleich:";
    z << QStringLiteral("  Länge %1 %2 %3 %4: %5")
             .arg(laenge)
             .arg(laenge < g.Schranke ? "<" : "≥")
             .arg(bester ? "bester" : "Schranke")
             .arg(g.Schranke)
             .arg(laenge < g.Schranke ? "weiter" : "abschneiden");
    return z;
}

/// What the panel shows, in one text.
QString Anzeige(const TAblaufanzeige& a)
{
    const QStringList regel = a.Regel();
    const int m = a.Markiert();
    return (m >= 0 && m < regel.size() ? regel[m] : QStringLiteral("-")) + " | " +
           a.Gedaechtnis().join(" / ");
}

const TSuchart* SucheNamens(const QString& name)
{
    for (const TSuchart* s : Sucharten())
        if (QString::fromUtf8(s->Name) == name) return s;
    return nullptr;
}

} // namespace

class TestAblauf : public QObject
{
    Q_OBJECT

  private:
    std::optional<TGlobale> FGlobale;

  private slots:
    void init() { FGlobale.emplace(SoSchnellWieMoeglich); }
    void cleanup() { FGlobale.reset(); }

    void jederSchrittWieDieSuche_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<bool>("kreise");
        QTest::addColumn<int>("saat");
        for (const TSuchart* s : Sucharten())
            for (const bool kreise : {false, true})
                for (const int saat : {11, 29, 47}) {
                    const QString name = QString::fromUtf8(s->Name);
                    QTest::addRow("%s %s %d", qPrintable(name), kreise ? "mit Kreisen" : "ohne",
                                  saat)
                        << name << kreise << saat;
                }
    }
    void jederSchrittWieDieSuche()
    {
        // At every step of a search, on mazes with and without loops, the panel marks the
        // line the step carried out and shows the memory the search holds after it; looked
        // back at afterwards, every frame shows the same again.
        QFETCH(QString, suche);
        QFETCH(bool, kreise);
        QFETCH(int, saat);
        const TSuchart& art = *SucheNamens(suche);
        // The exhaustive search tries every way of a maze with loops: a small one will do.
        const bool klein = kreise && art.Schranke;
        const TWendelhag m = Labyrinth(klein ? 5 : 8, klein ? 4 : 6, kreise, std::uint64_t(saat));
        TBuehne b(m);
        b.ablauf.AktionAblauf.setChecked(true);
        QCOMPARE(b.platz, 1);
        std::map<std::int64_t, QString> live;
        TZeuge zeuge;
        QString fehler;
        zeuge.Schritt = [&](TSchritt schritt, std::int32_t x, std::int32_t y) {
            b.ablauf.Aktualisieren();
            const TGedaechtnis& g = b.lauf.Gedaechtnis();
            // The memory belongs to this very step: the cell a stack search entered is on
            // top, the cell the queue's step took out is the one before the oldest.
            if (schritt == TSchritt::Vor &&
                !(g.Stapel.back() == TEbene{std::uint8_t(x), std::uint8_t(y), 0}))
                fehler = "the stack's top is not the cell entered";
            if (schritt == TSchritt::Welle && g.Schlange[g.Vorn - 1] != Zellnummer(x, y))
                fehler = "the queue's step took out another cell";
            const auto zeile = Zeilen().find({&art, schritt});
            const QString soll = (zeile != Zeilen().end() ? zeile->second : QStringLiteral("?")) +
                                 " | " + Erwartet(art, g, b.lauf.Live()).join(" / ");
            const QString ist = Anzeige(b.ablauf);
            if (fehler.isEmpty() && ist != soll)
                fehler = QStringLiteral("frame %1: %2 instead of %3")
                             .arg(b.lauf.Verlauf().Letztes())
                             .arg(ist, soll);
            live[b.lauf.Verlauf().Letztes()] = ist;
        };
        b.lauf.MitdenkerSetzen(&zeuge);
        {
            TFahrer f(b.lauf);
            b.lauf.Starten(art);
        }
        b.lauf.MitdenkerSetzen(nullptr);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QCOMPARE(b.zustand, TZustand::NachSuche);
        const std::int64_t letztes = b.lauf.Verlauf().Letztes();
        QCOMPARE(std::int64_t(live.size()), letztes - 1);
        // The end frame: the rule is done, as the panel shows once the search has ended,
        // without being asked again.
        QCOMPARE(b.ablauf.Gedaechtnis(), QStringList{"Fertig: Weg gefunden."});
        QCOMPARE(b.ablauf.Markiert(), -1);
        b.ablauf.Aktualisieren();
        QCOMPARE(b.ablauf.Gedaechtnis(), QStringList{"Fertig: Weg gefunden."});
        QCOMPARE(b.ablauf.Markiert(), -1);
        // Backwards, as Backspace goes, and then forwards by jumps.
        for (std::int64_t bild = letztes - 1; bild >= 1; --bild) {
            b.lauf.BildWaehlen(bild);
            b.ablauf.Aktualisieren();
            QCOMPARE(Anzeige(b.ablauf), live[bild]);
        }
        for (std::int64_t bild = 1; bild < letztes; bild += 7) {
            b.lauf.BildWaehlen(bild);
            b.ablauf.Aktualisieren();
            QCOMPARE(Anzeige(b.ablauf), live[bild]);
        }
    }

    void richtungenWieDieSuche_data()
    {
        QTest::addColumn<QString>("suche");
        for (const TSuchart* s : Sucharten())
            QTest::newRow(s->Name) << QString::fromUtf8(s->Name);
    }
    void richtungenWieDieSuche()
    {
        // The rule names the directions in the order the search tries them, and the tried
        // directions of the stack's top are listed in that order: from a start open to all
        // four sides, the order in which the search reaches its neighbours.
        QFETCH(QString, suche);
        const TSuchart& art = *SucheNamens(suche);
        // Each neighbour of S a dead end, the goal walled in: every search tries all four.
        const TWendelhag m = AusBild({
            "#######",
            "### #Z#",
            "## S ##",
            "### ###",
            "#######",
        });
        TBuehne b(m);
        b.ablauf.AktionAblauf.setChecked(true);
        QStringList reihe;
        auto richtung = [&](int c) {
            const int x = c / 103, y = c % 103;
            if (x == m.StartX + 1 && y == m.StartY) return QStringLiteral("rechts");
            if (x == m.StartX && y == m.StartY - 1) return QStringLiteral("oben");
            if (x == m.StartX - 1 && y == m.StartY) return QStringLiteral("links");
            if (x == m.StartX && y == m.StartY + 1) return QStringLiteral("unten");
            return QString();
        };
        TZeuge zeuge;
        zeuge.Schritt = [&](TSchritt schritt, std::int32_t x, std::int32_t y) {
            const TGedaechtnis& g = b.lauf.Gedaechtnis();
            if (art.Schlange && reihe.isEmpty() && schritt == TSchritt::Welle)
                for (std::size_t i = g.Vorn; i < g.Hinten; ++i)
                    reihe << richtung(g.Schlange[i]);
            if (!art.Schlange && schritt == TSchritt::Vor) {
                const QString r = richtung(Zellnummer(x, y));
                if (!r.isEmpty() && !reihe.contains(r)) reihe << r;
            }
        };
        b.lauf.MitdenkerSetzen(&zeuge);
        {
            TFahrer f(b.lauf);
            b.lauf.Starten(art);
        }
        b.lauf.MitdenkerSetzen(nullptr);
        QCOMPARE(reihe.size(), 4);
        const QString folge = reihe.join(", ");
        QCOMPARE(folge, QStringLiteral("rechts, oben, links, unten"));
        QVERIFY2(b.ablauf.Regel().join("\n").contains(folge),
                 qPrintable(b.ablauf.Regel().join("\n")));
        QCOMPARE(Richtungen(4), folge);
    }

    void amEndeMitUndOhneWeg_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<bool>("eingemauert");
        QTest::addColumn<int>("schritte"); ///< released before Reset; -1: to its end
        QTest::addColumn<QStringList>("ende");
        QTest::addColumn<int>("markiert");
        const QStringList ohne{"Fertig: kein Weg zum Ziel."}, mit{"Fertig: Weg gefunden."};
        QTest::newRow("Tiefensuche, Ziel eingemauert") << "Tiefensuche" << true << -1 << ohne << -1;
        QTest::newRow("kürzester Weg, Ziel eingemauert")
            << "Kürzester Weg" << true << -1 << ohne << -1;
        QTest::newRow("Breitensuche, Ziel eingemauert")
            << "Breitensuche" << true << -1 << ohne << 6;
        QTest::newRow("Tiefensuche, bis zum Ziel") << "Tiefensuche" << false << -1 << mit << -1;
        // Stopped by Reset, a search has no end frame: the panel stays at its last step.
        QTest::newRow("Tiefensuche, Reset vor dem Ziel")
            << "Tiefensuche" << false << 3
            << QStringList{"Stapel (der Weg): 4 Zellen", "oben (4|1): noch nichts probiert"} << 3;
        QTest::newRow("kürzester Weg, Reset nach dem ersten Weg")
            << "Kürzester Weg" << false << 60
            << QStringList{"Stapel (der Weg): 6 Zellen", "oben (3|4): noch nichts probiert",
                           "bester Weg: 9 Zellen",
                           "nächster Vergleich:", "  Länge 7 < bester 9: weiter"}
            << 4;
    }
    void amEndeMitUndOhneWeg()
    {
        // At the end frame the panel says whether the search found a way, and marks the
        // rule's line for none where the rule has one: the same when it comes back to the end
        // after a look at the frame before.
        QFETCH(QString, suche);
        QFETCH(bool, eingemauert);
        QFETCH(int, schritte);
        QFETCH(QStringList, ende);
        QFETCH(int, markiert);
        const TWendelhag m = AusBild(eingemauert ? std::vector<std::string>{
                                                       "#############",
                                                       "#S        #Z#",
                                                       "#############",
                                                   }
                                                 : std::vector<std::string>{
                                                       "#######",
                                                       "#S    #",
                                                       "# ### #",
                                                       "#     #",
                                                       "# # # #",
                                                       "#    Z#",
                                                       "#######",
                                                   });
        TBuehne b(m);
        b.ablauf.AktionAblauf.setChecked(true);
        int freigegeben = 0;
        QTimer takt;
        takt.setInterval(0);
        connect(&takt, &QTimer::timeout, &takt, [&] {
            if (!b.lauf.SucheLaeuft()) return;
            if (schritte >= 0 && freigegeben == schritte) {
                b.lauf.Reset();
            } else {
                ++freigegeben;
                b.lauf.Einzelschritt();
            }
        });
        takt.start();
        b.lauf.Starten(*SucheNamens(suche));
        takt.stop();
        QCOMPARE(b.zustand, schritte < 0 ? TZustand::NachSuche : TZustand::NachReset);
        QCOMPARE(b.ablauf.Gedaechtnis(), ende);
        QCOMPARE(b.ablauf.Markiert(), markiert);
        const std::int64_t letztes = b.lauf.Verlauf().Letztes();
        b.lauf.BildWaehlen(letztes - 1);
        b.ablauf.Aktualisieren();
        QVERIFY(b.ablauf.Gedaechtnis() != ende);
        b.lauf.BildWaehlen(letztes);
        b.ablauf.Aktualisieren();
        QCOMPARE(b.ablauf.Gedaechtnis(), ende);
        QCOMPARE(b.ablauf.Markiert(), markiert);
    }

    void hoechstensEinBildJeBildabstand()
    {
        // Shown during an automatic run at full speed, the panel paints at most once a frame
        // of the screen, however many steps the search takes meanwhile, and at least once.
        const TWendelhag m = Labyrinth(12, 10, true, 8);
        TBuehne b(m);
        b.flaeche.resize(800, 500);
        b.flaeche.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.flaeche));
        b.ablauf.AktionAblauf.setChecked(true);
        b.ablauf.Tafel.setGeometry(440, 16, 340, 460);
        QCoreApplication::processEvents();
        const int vorher = b.ablauf.Tafel.Malungen();
        QElapsedTimer uhr;
        uhr.start();
        DauerlaufAn();
        b.lauf.Starten(Tiefensuche);
        const qint64 dauer = uhr.elapsed();
        QCoreApplication::processEvents();
        const int malungen = b.ablauf.Tafel.Malungen() - vorher;
        QVERIFY2(b.lauf.Verlauf().Letztes() > 4 * (dauer / Bildabstand + 2),
                 "the search takes many steps a frame");
        QVERIFY(malungen >= 1);
        QVERIFY2(malungen <= dauer / Bildabstand + 2,
                 qPrintable(QStringLiteral("%1 paints in %2 ms").arg(malungen).arg(dauer)));
    }

    void zeilenWieGeschrieben()
    {
        // The panel keeps its lines laid out from paint to paint; whatever it showed before,
        // and in whichever font, each line looks as the same text written into its room in
        // the panel's font, centred in the line's height. A panel wide enough for its font
        // keeps the font it was given.
        const QStringList regel{"solange die Schlange nicht leer ist:",
                                "  nimm die älteste Zelle heraus", "  Ziel? Weg markieren"};
        const QStringList gedaechtnis{"Schlange: 3 Zellen", "die älteste: (4|7)"};
        TAblauftafel t(nullptr);
        t.setGeometry(0, 0, 700, 460);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        // Before: the same texts marked, bold, in a larger font.
        const QFont schrift = t.font();
        QFont gross = schrift;
        gross.setPixelSize(QFontInfo(schrift).pixelSize() + 5);
        t.setFont(gross);
        t.Setzen("    Ziel? Weg markieren", regel, 2, {"  nimm die älteste Zelle heraus"});
        t.grab();
        t.setFont(schrift);
        t.Setzen("    Ziel? Weg markieren", regel, 2, {"  nimm die älteste Zelle heraus"});
        t.grab();
        t.Setzen("Ablauf: Breitensuche", regel, 0, gedaechtnis);
        const QImage bild = t.grab().toImage().convertToFormat(QImage::Format_RGB32);

        // Line 0 the title, 1–3 the rule (1 marked), 4 empty, 5 "Gedächtnis", 6 and 7 the memory.
        const QRect innen = t.contentsRect().adjusted(6, 4, -6, -4);
        QFont fett = schrift;
        fett.setBold(true);
        const int hoch = QFontMetrics(fett).lineSpacing();
        const std::vector<std::tuple<int, QString, bool>> zeilen{
            {0, "Ablauf: Breitensuche", true},
            {1, "▶ solange die Schlange nicht leer ist:", true},
            {2, "    nimm die älteste Zelle heraus", false},
            {3, "    Ziel? Weg markieren", false},
            {5, "Gedächtnis", true},
            {6, "  Schlange: 3 Zellen", false},
            {7, "  die älteste: (4|7)", false},
        };
        for (const auto& [zeile, text, istFett] : zeilen) {
            const QRect raum(innen.left(), innen.top() + zeile * hoch, innen.width(), hoch);
            QImage erwartet(raum.size(), QImage::Format_RGB32);
            erwartet.fill(t.palette().color(QPalette::Base));
            QPainter p(&erwartet);
            // The marked line's band, as the panel lays it under the line.
            QColor band = t.palette().color(QPalette::Highlight);
            band.setAlpha(60);
            if (zeile == 1) p.fillRect(erwartet.rect(), band);
            p.setPen(t.palette().color(QPalette::Text));
            p.setFont(istFett ? fett : schrift);
            p.drawText(QRect(QPoint(0, 0), raum.size()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            p.end();
            QVERIFY2(bild.copy(raum) == erwartet, qPrintable(text));
        }
    }

    void langeZeileGanz()
    {
        // The panel's font is chosen so that its longest line fits whole: where a letter's
        // width is a fraction of a pixel, a line of them is not taken for as many whole pixels
        // and then cut off at the inner edge.
        const QString lang = QString(47, u'M');
        const QString zeile = "  " + lang; // as the panel writes a line of the memory
        TAblauftafel t(nullptr);
        QFont schrift = t.font();
        schrift.setPixelSize(14);
        t.setFont(schrift);
        QFont fett = schrift;
        fett.setBold(true);
        const qreal genau = QFontMetricsF(fett).horizontalAdvance(zeile);
        const int gerundet = QFontMetrics(fett).horizontalAdvance(u'M') * int(zeile.size());
        if (genau - gerundet < 4) QSKIP("this font's letters are whole pixels wide");
        // Room for the line as whole pixels would make it, but not for the line itself.
        t.setGeometry(0, 0, 500, 460);
        const int rand = t.width() - t.contentsRect().adjusted(6, 4, -6, -4).width();
        t.setGeometry(0, 0, rand + (gerundet + int(genau)) / 2, 460);
        t.Setzen("T", {}, -1, {lang});
        const QImage bild = t.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect innen = t.contentsRect().adjusted(6, 4, -6, -4);
        const QRgb grund = t.palette().color(QPalette::Base).rgb();
        int rechts = -1;
        for (int y = innen.top(); y <= innen.bottom(); ++y)
            for (int x = innen.left(); x <= innen.right(); ++x)
                if (bild.pixel(x, y) != grund) rechts = std::max(rechts, x);
        QVERIFY2(rechts >= 0, "nothing written");
        QVERIFY2(rechts < innen.right(),
                 qPrintable(QStringLiteral("ink up to %1, the inner edge at %2")
                                .arg(rechts)
                                .arg(innen.right())));
    }

    void versteckKostetNichts()
    {
        // Hidden, the panel hears nothing of the steps and paints nothing; shown again, it
        // shows the frame the search stands at.
        const TWendelhag m = Labyrinth(6, 5, false, 5);
        TBuehne b(m);
        b.flaeche.show();
        b.ablauf.AktionAblauf.setChecked(true);
        b.ablauf.AktionAblauf.setChecked(false);
        QCOMPARE(b.platz, 2);
        QVERIFY(!b.ablauf.Tafel.isVisible());
        const TAblaufstand vorher = b.ablauf.Stand();
        const int malungen = b.ablauf.Tafel.Malungen();
        {
            TFahrer f(b.lauf);
            b.lauf.Starten(Tiefensuche);
        }
        QCoreApplication::processEvents();
        QCOMPARE(b.ablauf.Stand(), vorher);
        QCOMPARE(b.ablauf.Tafel.Malungen(), malungen);
        b.ablauf.AktionAblauf.setChecked(true);
        QVERIFY(b.ablauf.Tafel.isVisible());
        QCOMPARE(b.ablauf.Gedaechtnis(), QStringList{"Fertig: Weg gefunden."});
    }
};

QTEST_MAIN(TestAblauf)
#include "tst_ablauf.moc"
