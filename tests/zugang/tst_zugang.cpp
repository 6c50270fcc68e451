#include "Bilder.h"
#include "Pacing.h"
#include "TAnsage.h"
#include "TF_Wendelhag.h"
#include "Treiber.h"
#include "Zugangstexte.h"

#include <QAccessible>
#include <QtTest>

#include <optional>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

/// The picture of a maze as its file draws it, walls of its border included, inside the
/// record's frame of walls that a picture of tests/Bilder.h draws around it.
std::vector<std::string> Gerahmt(std::vector<std::string> zeilen)
{
    for (std::string& z : zeilen)
        z = '#' + z + '#';
    const std::string rand(zeilen.front().size(), '#');
    zeilen.insert(zeilen.begin(), rand);
    zeilen.push_back(rand);
    return zeilen;
}

// A maze of 5 × 3 rooms with a loop: two ways of 17 cells each lead from S to Z. Of its 30
// open cells the breadth-first search takes out every one, the goal last, and then walks 16
// steps of its way back: 46 steps.
const std::vector<std::string> Kreise = Gerahmt({"###########", //
                                                 "#S  #     #", //
                                                 "# # # ### #", //
                                                 "# #   #   #", //
                                                 "# ##### # #", //
                                                 "#       #Z#", //
                                                 "###########"});

/// What a screen reader reads of a widget, through the interface Qt gives it.
QString Lesen(QWidget& w, QAccessible::Text text)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w);
    return i ? i->text(text) : QStringLiteral("(keine Schnittstelle)");
}

QAccessible::Role Rolle(QWidget& w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w);
    return i ? i->role() : QAccessible::NoRole;
}

QString ErsteZeile(const QString& text)
{
    return text.section(u'\n', 0, 0);
}

/// A clock moved by hand, and the announcements with the time they were said at.
struct TProbe
{
    TZeit jetzt = 0;
    std::optional<TZeit> geweckt;
    std::vector<std::pair<TZeit, QString>> gesagt;
    TAnsage ansage{[this] { return jetzt; },
                   [this](const QString& t) { gesagt.emplace_back(jetzt, t); },
                   [this](TZeit wann) { geweckt = wann; }};

    /// Moves the clock to `bis`, waking the announcer whenever it asked to be.
    void Bis(TZeit bis)
    {
        while (geweckt && *geweckt <= bis) {
            jetzt = std::max(jetzt, *std::exchange(geweckt, std::nullopt));
            ansage.Wecker();
        }
        jetzt = bis;
    }
};

constexpr TZeit ms = Sekunde / 1000;

} // namespace

class TstZugang : public QObject
{
    Q_OBJECT

  private slots:
    void lage_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("soll");
        // 31 × 21 cells: thirds end at 10 and 20 across, 7 and 14 down.
        QTest::newRow("generated start") << 1 << 10 << "links";
        QTest::newRow("right border, low") << 31 << 20 << "rechts unten";
        QTest::newRow("top middle") << 16 << 1 << "oben";
        QTest::newRow("middle") << 16 << 10 << "in der Mitte";
        QTest::newRow("last of the left third") << 10 << 7 << "links oben";
        QTest::newRow("first of the middle third") << 11 << 8 << "in der Mitte";
    }
    void lage()
    {
        // Where a cell lies is said by the third of either side it lies in.
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, soll);
        QCOMPARE(Lage(x, y, 31, 21), soll);
    }

    void labyrinthName_data()
    {
        QTest::addColumn<std::vector<std::string>>("bild");
        QTest::addColumn<QString>("soll");
        QTest::newRow("loop, file maze") << Kreise
                                         << "Labyrinth 5 × 3 mit Kreisen, Start links oben, "
                                            "Ziel rechts unten";
        QTest::newRow("no loop") << Gerahmt({"#######", //
                                             "#   # #", //
                                             "# # # #", //
                                             "S #   Z", //
                                             "#######"})
                                 << "Labyrinth 3 × 2 ohne Kreise, Start links unten, Ziel rechts "
                                    "unten";
        QTest::newRow("even side: cells") << Gerahmt({"######", //
                                                      "#S  Z#", //
                                                      "######"})
                                          << "Labyrinth 6 × 3 Zellen ohne Kreise, Start links, "
                                             "Ziel rechts";
    }
    void labyrinthName()
    {
        // The large picture is named by the maze's size, its loops and where S and Z lie.
        QFETCH(std::vector<std::string>, bild);
        QFETCH(QString, soll);
        QCOMPARE(LabyrinthName(AusBild(bild)), soll);
        QCOMPARE(LabyrinthName(TWendelhag{}), QStringLiteral("Noch kein Labyrinth"));
    }

    void wegName_data()
    {
        QTest::addColumn<int>("zellen");
        QTest::addColumn<bool>("breitensuche");
        QTest::addColumn<bool>("ohneWegFertig");
        QTest::addColumn<QString>("soll");
        QTest::newRow("best way") << 61 << false << false << "Bester Weg, 61 Zellen";
        QTest::newRow("breadth-first") << 61 << true << false << "Kürzester Weg, 61 Zellen";
        QTest::newRow("long way") << 1234 << false << false << "Bester Weg, 1.234 Zellen";
        QTest::newRow("none yet") << 0 << false << false << "Bester Weg: noch keiner";
        QTest::newRow("none yet, breadth-first")
            << 0 << true << false << "Kürzester Weg: noch keiner";
        QTest::newRow("none found") << 0 << true << true << "Kein Weg zum Ziel";
    }
    void wegName()
    {
        // The small picture is named by the way it shows and by the search that found it.
        QFETCH(int, zellen);
        QFETCH(bool, breitensuche);
        QFETCH(bool, ohneWegFertig);
        QFETCH(QString, soll);
        QCOMPARE(WegName(zellen, breitensuche, ohneWegFertig), soll);
    }

    void tempoWorte_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QString>("soll");
        QTest::newRow("1") << 1 << "1 Schritt in der Sekunde";
        QTest::newRow("50") << 50 << "50 Schritte in der Sekunde";
        QTest::newRow("1000") << 1000 << "1.000 Schritte in der Sekunde";
        QTest::newRow("fastest") << SoSchnellWieMoeglich << "so schnell wie möglich";
        QTest::newRow("sofort") << Sofort << "sofort";
    }
    void tempoWorte()
    {
        // The pace is said in words, never as a slider position.
        QFETCH(int, tempo);
        QFETCH(QString, soll);
        QCOMPARE(TempoWorte(tempo), soll);
    }

    void automatischEineZeileInDerSekunde()
    {
        // Lines of an automatic run at 50 steps a second are said once a second, each time
        // the line of that moment; the last one, kept back, follows when its second is up.
        // (The wake at a full second comes before the step due at the same moment.)
        TProbe p;
        for (int i = 0; i <= 75; ++i) {
            p.Bis(i * 20 * ms);
            p.ansage.Melden(QStringLiteral("Schritt %1").arg(i), false);
        }
        p.Bis(5 * Sekunde);
        const std::vector<std::pair<TZeit, QString>> soll{
            {0, "Schritt 0"}, {1000 * ms, "Schritt 49"}, {2000 * ms, "Schritt 75"}};
        QCOMPARE(p.gesagt, soll);
        QCOMPARE(p.ansage.Gesagt(), QStringLiteral("Schritt 75"));
    }

    void endzeileImmer()
    {
        // The end line is said at once, however short after the last line, and the line kept
        // back for the end of the second is dropped: it is older than the end.
        TProbe p;
        for (int i = 0; i <= 10; ++i) {
            p.Bis(i * 20 * ms);
            p.ansage.Melden(QStringLiteral("Schritt %1").arg(i), false);
        }
        p.Bis(210 * ms);
        p.ansage.Melden(QStringLiteral("Fertig: kürzester Weg 17 Zellen, 46 Schritte"), true);
        p.Bis(5 * Sekunde);
        const std::vector<std::pair<TZeit, QString>> soll{
            {0, "Schritt 0"}, {210 * ms, "Fertig: kürzester Weg 17 Zellen, 46 Schritte"}};
        QCOMPARE(p.gesagt, soll);
    }

    void einzelschritteJeder()
    {
        // A search stepped by hand has every step said, however quickly the keys come; the
        // same line twice is said once.
        TProbe p;
        for (int i = 0; i < 5; ++i) {
            p.Bis(i * 100 * ms);
            p.ansage.Melden(QStringLiteral("Schritt %1").arg(i), true);
        }
        p.ansage.Melden(QStringLiteral("Schritt 4"), true);
        p.Bis(5 * Sekunde);
        const std::vector<std::pair<TZeit, QString>> soll{{0, "Schritt 0"},
                                                          {100 * ms, "Schritt 1"},
                                                          {200 * ms, "Schritt 2"},
                                                          {300 * ms, "Schritt 3"},
                                                          {400 * ms, "Schritt 4"}};
        QCOMPARE(p.gesagt, soll);
    }

    void bilderUndReglerImFenster()
    {
        // In the window the pictures are images named by what they show, before and after a
        // search, the status line a status bar and the sliders' descriptions begin with
        // their values in words.
        TF_Wendelhag w;
        QCOMPARE(Rolle(w.PB_Wendelhag), QAccessible::Graphic);
        QCOMPARE(Rolle(w.PB_Loesung), QAccessible::Graphic);
        QCOMPARE(Rolle(w.LB_Stand), QAccessible::StatusBar);
        QCOMPARE(Lesen(w.PB_Wendelhag, QAccessible::Name), QStringLiteral("Noch kein Labyrinth"));
        QCOMPARE(ErsteZeile(Lesen(w.PN_Tempo.TB_Tempo, QAccessible::Description)),
                 QStringLiteral("50 Schritte in der Sekunde"));
        QCOMPARE(Lesen(w.PN_Tempo.TB_Tempo, QAccessible::Name), QStringLiteral("Tempo:"));

        Vorlegen(w, AusBild(Kreise), true);
        QCOMPARE(
            Lesen(w.PB_Wendelhag, QAccessible::Name),
            QStringLiteral("Labyrinth 5 × 3 mit Kreisen, Start links oben, Ziel rechts unten"));
        QCOMPARE(ErsteZeile(Lesen(w.PB_Wendelhag, QAccessible::Description)),
                 QStringLiteral("Noch nicht durchsucht"));
        QCOMPARE(Lesen(w.PB_Loesung, QAccessible::Name), QStringLiteral("Bester Weg: noch keiner"));
        QCOMPARE(ErsteZeile(Lesen(w.PN_Verlauf.TB_Verlauf, QAccessible::Description)),
                 QStringLiteral("Noch kein Verlauf"));

        TempoSetzen(Sofort);
        {
            TTreiber t(w, [](TTreiber& t) {
                if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
            });
            w.BB_Breitensuche.click();
        }
        QCOMPARE(
            Lesen(w.PB_Wendelhag, QAccessible::Name),
            QStringLiteral("Labyrinth 5 × 3 mit Kreisen, Start links oben, Ziel rechts unten"));
        QCOMPARE(ErsteZeile(Lesen(w.PB_Wendelhag, QAccessible::Description)),
                 QStringLiteral("Breitensuche: Fertig: kürzester Weg 17 Zellen, 46 Schritte"));
        QCOMPARE(Lesen(w.PB_Loesung, QAccessible::Name),
                 QStringLiteral("Kürzester Weg, 17 Zellen"));
        QCOMPARE(ErsteZeile(Lesen(w.PN_Verlauf.TB_Verlauf, QAccessible::Description)),
                 QStringLiteral("Schritt 46 von 46"));
        // The pace set in words, as the slider's text shows it.
        w.PN_Tempo.TB_Tempo.setValue(0);
        QCOMPARE(ErsteZeile(Lesen(w.PN_Tempo.TB_Tempo, QAccessible::Description)),
                 QStringLiteral("1 Schritt in der Sekunde"));
    }

    void keinWegGefunden()
    {
        // A search that finds no way leaves the small picture named so.
        TF_Wendelhag w;
        Vorlegen(w,
                 AusBild(Gerahmt({"#######", //
                                  "#S # Z#", //
                                  "#######"})),
                 false);
        TempoSetzen(Sofort);
        {
            TTreiber t(w, [](TTreiber& t) {
                if (!Dauerlauf) t.fenster.BB_Dauerlauf.click();
            });
            w.BB_StartKreise.click();
        }
        QCOMPARE(Lesen(w.PB_Loesung, QAccessible::Name), QStringLiteral("Kein Weg zum Ziel"));
    }
};

QTEST_MAIN(TstZugang)
#include "tst_zugang.moc"
