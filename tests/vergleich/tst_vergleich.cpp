#include "Bilder.h"
#include "Erzeugen.h"
#include "Globale.h"
#include "Kreise.h"
#include "Mitschrift.h"
#include "Rueckblick.h"
#include "Stand.h"
#include "TF_Wendelhag.h"
#include "TSchrittbalken.h"
#include "TVergleichsfenster.h"
#include "Vergleichstabelle.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <bitset>

// The comparison of the searches: every search of a maze recorded at the machine's speed as the
// window records it, played side by side so that step i shows each search's frame i, with a
// table of figures that are each search's own counts.

namespace {

/// A search of m run by its row with a recorder of the test's own: every frame's large
/// picture, and the figures counted as a class would count them.
struct TLauf final : TMelder
{
    TWendelhag bild, kopie;
    const TSuchart& art;
    std::vector<TWendelhag> bilder; ///< frame 0, a frame a step, the end frame
    std::int64_t schritte = 0, bessere = 0, abgeschnitten = 0;
    std::bitset<103 * 103> besucht;
    bool gefunden = false;

    TLauf(const TSuchart& a, const TWendelhag& m) : bild(m), kopie(m), art(a)
    {
        bilder.push_back(m);
        const TSuchende ende = art.Suchen(bild, kopie, *this, nullptr);
        gefunden = ende.Gefunden;
        TWendelhag letztes = *ende.Bild;
        letztes.Feld[m.StartX][m.StartY] = Start;
        bilder.push_back(letztes);
        if (gefunden) besucht[std::size_t(m.ZielX * 103 + m.ZielY)] = true;
    }
    void SchrittZeigen(TSchritt s, std::int32_t x, std::int32_t y) override
    {
        ++schritte;
        bessere += s == TSchritt::Bester;
        if (s == TSchritt::Vor || s == TSchritt::Welle) besucht[std::size_t(x * 103 + y)] = true;
        bilder.push_back(bild);
    }
    void Abgeschnitten() override { ++abgeschnitten; }
};

/// The cells of the used area, frame included, as a picture: what a box shows.
std::vector<std::string> Zellen(const TWendelhag& m)
{
    return AlsBild(m);
}

TWendelhag Erzeugt(int w, int h, bool kreise, std::uint64_t saat)
{
    UhrStellen(saat);
    TWendelhag m;
    Erzeugen(m, 2 * w + 1, 2 * h + 1);
    if (kreise) KreiseEinbauen(m, w, h);
    return m;
}

const TWendelhag Schleife = AusBild({
    "#######",
    "#S    #",
    "# ### #",
    "#    Z#",
    "#######",
});

const TWendelhag Zugemauert = AusBild({
    "#######",
    "#S  #Z#",
    "# # ###",
    "#     #",
    "#######",
});

/// A comparison of m of its own, its parent a bare window: shown, its computation begun.
struct TVergleichBuehne
{
    const TWendelhag m;
    QWidget haupt;
    TLaeufe laeufe;
    TVergleichsfenster f{haupt, laeufe, [this]() -> const TWendelhag& { return m; }, QFont()};

    explicit TVergleichBuehne(const TWendelhag& labyrinth) : m(labyrinth)
    {
        f.show();
        f.Neu();
    }
};

} // namespace

Q_DECLARE_METATYPE(TWendelhag)

class TestVergleich : public QObject
{
    Q_OBJECT

    std::optional<TGlobale> FGlobale;

  private slots:
    void init() { FGlobale.emplace(); }
    void cleanup() { FGlobale.reset(); }

    void tabelleUndText()
    {
        // The table says what each search found in a class's words, groups its figures the
        // German way and leaves what means nothing for a search as "–"; copied, the same
        // figures go out as plain digits, tab-separated under the heads.
        TSuchergebnis tief{true, 87, 192, 97, 0, 0};
        TSuchergebnis kurz{true, 79, 13'700'000, 305, 2, 811};
        const std::vector<TTeilnehmer> t{
            {&Tiefensuche, {std::make_shared<TVerlauf>(), tief}},
            {&Kuerzestesuche, {std::make_shared<TVerlauf>(), kurz}},
            {&Breitensuche, {}},
        };
        QCOMPARE(Tabellenzeile(t[0]),
                 QStringList({"Tiefensuche", "Weg gefunden", "87", "192", "97", "–", "–"}));
        QCOMPARE(Tabellenzeile(t[1]), QStringList({"Kürzester Weg", "kürzester Weg", "79",
                                                   "13.700.000", "305", "2", "811"}));
        QCOMPARE(Tabellenzeile(t[2]),
                 QStringList({"Breitensuche", "abgebrochen", "–", "–", "–", "–", "–"}));
        const TTeilnehmer ohneWeg{
            &Breitensuche, {std::make_shared<TVerlauf>(), TSuchergebnis{false, 0, 9, 9, 0, 0}}};
        QCOMPARE(Tabellenzeile(ohneWeg),
                 QStringList({"Breitensuche", "kein Weg zum Ziel", "–", "9", "9", "–", "–"}));
        QCOMPARE(Tabellentext(t),
                 QString("Suche\tErgebnis\tWeg in Zellen\tSchritte\tbesuchte Zellen\t"
                         "bessere Wege\tabgeschnitten\n"
                         "Tiefensuche\tWeg gefunden\t87\t192\t97\t–\t–\n"
                         "Kürzester Weg\tkürzester Weg\t79\t13700000\t305\t2\t811\n"
                         "Breitensuche\tabgebrochen\t–\t–\t–\t–\t–\n"));
        QCOMPARE(FertigText(412), QString("fertig nach 412 Schritten"));
        QCOMPARE(FertigText(1), QString("fertig nach 1 Schritt"));
    }

    void logarithmischeAchse_data()
    {
        QTest::addColumn<qint64>("hoechster");
        QTest::addColumn<int>("zehner");
        QTest::newRow("nichts") << qint64(0) << 1;
        QTest::newRow("10") << qint64(10) << 1;
        QTest::newRow("11") << qint64(11) << 2;
        QTest::newRow("2.500") << qint64(2500) << 4;
        QTest::newRow("13,7 Mio.") << qint64(13'700'000) << 8;
    }
    void logarithmischeAchse()
    {
        // The axis reaches the next power of ten above the longest bar, so that 2,500 steps
        // and 13.7 million both show as bars: each power of ten is an equal stretch.
        QFETCH(qint64, hoechster);
        QFETCH(int, zehner);
        QCOMPARE(Zehner(hoechster), zehner);
        QCOMPARE(LogAnteil(1, 4), 0.0);
        QCOMPARE(LogAnteil(100, 4), 0.5);
        QCOMPARE(LogAnteil(10'000, 4), 1.0);
    }

    void mitschriftWieDieSuche_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<TWendelhag>("m");
        QTest::addColumn<bool>("gefunden");
        const std::vector<std::pair<const char*, TWendelhag>> mazes{
            {"Schleife", Schleife},
            {"zugemauert", Zugemauert},
            {"6x5", Erzeugt(6, 5, false, 11)},
            {"6x5 mit Kreisen", Erzeugt(6, 5, true, 12)},
        };
        for (int a = 0; a < int(Sucharten().size()); ++a)
            for (const auto& [name, m] : mazes)
                QTest::newRow(qPrintable(QString("%1, %2").arg(Sucharten()[a]->Name, name)))
                    << a << m << (std::string(name) != "zugemauert");
    }
    void mitschriftWieDieSuche()
    {
        // A search computed for the comparison records every frame as the search showed it,
        // and its figures are the search's own: its steps, the cells it entered or took out
        // of its queue and the goal, its better ways and cut-offs, and the way's cells.
        QFETCH(int, art);
        QFETCH(TWendelhag, m);
        QFETCH(bool, gefunden);
        const TSuchart& suche = *Sucharten()[std::size_t(art)];
        const TLauf lauf(suche, m);
        TVerlauf verlauf;
        const std::optional<TSuchergebnis> e = Mitschreiben(suche, m, verlauf);
        QVERIFY(e);
        QCOMPARE(e->Gefunden, gefunden);
        QCOMPARE(e->Schritte, lauf.schritte);
        QCOMPARE(e->Besucht, std::int32_t(lauf.besucht.count()));
        QCOMPARE(e->Bessere, std::int32_t(lauf.bessere));
        QCOMPARE(e->Abgeschnitten, lauf.abgeschnitten);
        if (!gefunden)
            QCOMPARE(e->Weg, 0);
        else if (&suche == &Tiefensuche)
            QCOMPARE(e->Weg, Anzahl(lauf.bilder.back(), Weg) + 2);
        else
            QCOMPARE(e->Weg, KuerzesteLaenge(m));
        QCOMPARE(verlauf.Letztes(), std::int64_t(lauf.bilder.size()) - 1);
        TRueckblick blick(verlauf);
        for (std::size_t i = 0; i < lauf.bilder.size(); ++i) {
            blick.Gehe(std::int64_t(i));
            if (Zellen(blick.Gross()) != Zellen(lauf.bilder[i]))
                QFAIL(qPrintable(QString("frame %1 differs").arg(i)));
        }
    }

    void handgezaehlt()
    {
        // Counted by hand on the loop: the depth-first search goes right along the top row
        // and down at its end (6 cells entered, the goal found, 6 returns: 12 steps, a way of
        // 7 cells); the breadth-first search takes all 11 other open cells out of its queue before
        // the goal, which both ways reach in 6 steps.
        TVerlauf v1, v2;
        const std::optional<TSuchergebnis> tief = Mitschreiben(Tiefensuche, Schleife, v1);
        QCOMPARE(*tief, (TSuchergebnis{true, 7, 12, 7, 0, 0}));
        const std::optional<TSuchergebnis> breit = Mitschreiben(Breitensuche, Schleife, v2);
        QVERIFY(breit->Gefunden);
        QCOMPARE(breit->Weg, 7);
        QCOMPARE(breit->Besucht, 12);
    }

    void rennenZeigtJedeSucheBeiIhremSchritt()
    {
        // Step i of the race shows each search at its own frame i, a search that has ended
        // at its end picture with "fertig nach N Schritten" under it; the table's figures
        // are the searches' own counts.
        TVergleichBuehne b(Erzeugt(7, 5, true, 31));
        TVergleichsfenster& f = b.f;
        QTRY_VERIFY_WITH_TIMEOUT(!f.Rechnet(), 20000);
        std::vector<TLauf> laeufeSelbst;
        for (const TSuchart* art : Sucharten())
            laeufeSelbst.emplace_back(*art, b.m);
        std::int64_t laengster = 0;
        for (const TLauf& l : laeufeSelbst)
            laengster = std::max<std::int64_t>(laengster, std::int64_t(l.bilder.size()) - 1);
        QCOMPARE(f.Letzter(), laengster);
        std::vector<std::int64_t> stellen{0, 1, 2, 7, laengster / 2, laengster};
        for (const TLauf& l : laeufeSelbst) {
            const auto n = std::int64_t(l.bilder.size()) - 1;
            stellen.insert(stellen.end(), {n - 1, n, n + 1});
        }
        for (std::int64_t i : stellen) {
            if (i < 0 || i > laengster) continue;
            f.SchrittWaehlen(i);
            for (std::size_t k = 0; k < laeufeSelbst.size(); ++k) {
                const TLauf& l = laeufeSelbst[k];
                const auto n = std::int64_t(l.bilder.size()) - 1;
                const std::optional<TWendelhag> gezeigt = f.Spalten[k]->PB_Bild.Labyrinth();
                QVERIFY(gezeigt);
                if (Zellen(*gezeigt) != Zellen(l.bilder[std::size_t(std::min(i, n))]))
                    QFAIL(qPrintable(QString("step %1, %2").arg(i).arg(l.art.Name)));
                QCOMPARE(f.Spalten[k]->LB_Fertig.text(),
                         i >= n ? QString("fertig nach %1 Schritten").arg(Zahl(l.schritte))
                                : QString());
            }
        }
        for (std::size_t k = 0; k < laeufeSelbst.size(); ++k) {
            const TLauf& l = laeufeSelbst[k];
            auto zelle = [&](int spalte) {
                return f.Tabelle.data(f.Tabelle.index(int(k), spalte)).toString();
            };
            QCOMPARE(zelle(0), QString::fromUtf8(l.art.Name));
            QCOMPARE(zelle(3), Zahl(l.schritte));
            QCOMPARE(zelle(4), Zahl(qint64(l.besucht.count())));
        }
        // Each search ran once and is kept for the main window, which runs none again.
        for (const TSuchart* art : Sucharten())
            QVERIFY(b.laeufe.Von(*art));
    }

    void kopierenGibtDieTabelle()
    {
        // Ctrl+C in the comparison puts the table on the clipboard, one line a search.
        TVergleichBuehne b(Schleife);
        TVergleichsfenster& f = b.f;
        QTRY_VERIFY(!f.Rechnet());
        QApplication::clipboard()->clear();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
        const QStringList zeilen = QApplication::clipboard()->text().split('\n');
        QCOMPARE(zeilen.size(), 5);
        QCOMPARE(zeilen[1], QString("Tiefensuche\tWeg gefunden\t7\t12\t7\t–\t–"));
    }

    void speichernAlsPngUndPdf()
    {
        // The whole comparison goes into a picture file of the kind its name says; another
        // kind is refused with a reason, and nothing is written.
        TVergleichBuehne b(Schleife);
        TVergleichsfenster& f = b.f;
        QTRY_VERIFY(!f.Rechnet());
        QTemporaryDir ordner;
        QCOMPARE(f.Speichern(ordner.filePath("v.png")), QString());
        const QImage bild(ordner.filePath("v.png"));
        QCOMPARE(bild.size(), f.size());
        QCOMPARE(f.Speichern(ordner.filePath("v.PDF")), QString());
        QFile pdf(ordner.filePath("v.PDF"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(f.Speichern(ordner.filePath("v.svg")),
                 QString("Der Vergleich lässt sich nur als PNG oder PDF speichern."));
        QVERIFY(!QFile::exists(ordner.filePath("v.svg")));
    }

    void tastenImRennen()
    {
        // The race follows the keys as the main window's history does: Enter one step, Alt+S
        // to the slider, then Page Down a tenth, End the end, Home step 0.
        TVergleichBuehne b(Erzeugt(6, 5, true, 12));
        TVergleichsfenster& f = b.f;
        QTRY_VERIFY(!f.Rechnet());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_Return);
        QCOMPARE(f.Schritt(), 1);
        QTest::keyClick(&f, Qt::Key_S, Qt::AltModifier);
        QVERIFY(f.TB_Schritt.hasFocus());
        QTest::keyClick(&f.TB_Schritt, Qt::Key_PageDown);
        QCOMPARE(f.Schritt(), 1 + f.Letzter() / 10);
        QTest::keyClick(&f.TB_Schritt, Qt::Key_End);
        QCOMPARE(f.Schritt(), f.Letzter());
        QTest::keyClick(&f.TB_Schritt, Qt::Key_Home);
        QCOMPARE(f.Schritt(), 0);
    }

    void schliessenUndEscapeHaltenDieRechnungAn()
    {
        // A computation that takes long stops at once when the window closes or Escape is
        // pressed; a search stopped before its end is "abgebrochen" and kept nowhere.
        TVergleichBuehne b(Erzeugt(50, 50, true, 7));
        TVergleichsfenster& f = b.f;
        QVERIFY(f.Rechnet());
        QTest::qWait(100);
        QVERIFY2(f.Rechnet(), "the shortest way of a 50 x 50 maze with loops takes longer");
        QElapsedTimer uhr;
        uhr.start();
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(uhr.elapsed() < 1000);
        QVERIFY(!f.Rechnet());
        QVERIFY(f.isVisible());
        QCOMPARE(f.Tabelle.data(f.Tabelle.index(1, 1)).toString(), QString("abgebrochen"));
        QVERIFY(!b.laeufe.Von(Kuerzestesuche));
        QCOMPARE(f.Spalten[1]->LB_Fertig.text(), QString("abgebrochen"));

        f.Neu();
        QVERIFY(f.Rechnet());
        uhr.restart();
        f.close();
        QVERIFY(uhr.elapsed() < 1000);
        QVERIFY(!f.Rechnet());
    }

    void passtAufDenBildschirm_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("4 x 4") << 4 << 4;
        QTest::newRow("50 x 50") << 50 << 50;
        QTest::newRow("50 x 12") << 50 << 12;
    }
    void passtAufDenBildschirm()
    {
        // The comparison of the smallest and the largest maze fits the screen it opens on:
        // the three pictures share the window's width, each as wide as the others (to a pixel),
        // each showing the whole maze, and the table and the chart are whole under them.
        QFETCH(int, w);
        QFETCH(int, h);
        FGlobale.emplace(Sofort);
        TF_Wendelhag haupt;
        haupt.show();
        const TWendelhag m = Erzeugt(w, h, false, 2);
        haupt.Vorlegen(m, false);
        haupt.Vergleich.Zeigen();
        TVergleichsfenster& f = *haupt.Vergleich.Fenster();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_VERIFY_WITH_TIMEOUT(!f.Rechnet(), 30000);
        // The layout settles with the next pass of the messages, as the user sees it.
        QTRY_VERIFY(f.Balken.height() >= f.Balken.minimumSizeHint().height());
        const QRect schirm = f.screen()->availableGeometry();
        QVERIFY2(schirm.contains(f.frameGeometry()), qPrintable(QString("%1 x %2 on %3 x %4")
                                                                    .arg(f.frameGeometry().width())
                                                                    .arg(f.frameGeometry().height())
                                                                    .arg(schirm.width())
                                                                    .arg(schirm.height())));
        const int breite = f.Spalten[0]->PB_Bild.width();
        for (const auto& s : f.Spalten) {
            QVERIFY(std::abs(s->PB_Bild.width() - breite) <= 1); // the layout's rounding
            QVERIFY(f.rect().contains(s->PB_Bild.geometry()));
        }
        // Every cell of the maze lies inside its picture.
        const TLeinwand& l = f.Spalten[0]->PB_Bild.Leinwand();
        QVERIFY(l.s >= 2);
        QVERIFY(l.Versatz.x() + l.Breite * l.s <= breite);
        QVERIFY(l.Versatz.y() + l.Hoehe * l.s <= f.Spalten[0]->PB_Bild.height());
        for (QWidget* unten :
             {static_cast<QWidget*>(&f.TW_Tabelle), static_cast<QWidget*>(&f.Balken)}) {
            const QRect r(unten->mapTo(&f, QPoint(0, 0)), unten->size());
            QVERIFY(f.rect().contains(r));
            QTRY_VERIFY(unten->height() >= unten->minimumSizeHint().height());
        }
    }

    void folgtDemZoom()
    {
        // The comparison's text grows with the main window's zoom, opened before or after
        // it, so that a class reads its names and figures from afar; the table stays whole.
        FGlobale.emplace(Sofort);
        TF_Wendelhag w;
        w.show();
        w.Vorlegen(Erzeugt(5, 4, false, 6), false);
        w.Vergleich.Zeigen();
        TVergleichsfenster& f = *w.Vergleich.Fenster();
        QTRY_VERIFY(!f.Rechnet());
        const int vorher = QFontMetrics(f.TW_Tabelle.font()).height();
        const int nameVorher = QFontMetrics(f.Spalten[0]->LB_Name.font()).height();
        w.Zoom.Setzen(175);
        if (w.Zoom.Prozent() != 175)
            QSKIP("the screen is too small for 175 %; see the run on 1920 x 1080");
        QVERIFY(QFontMetrics(f.TW_Tabelle.font()).height() >= vorher * 3 / 2);
        QVERIFY(QFontMetrics(f.Spalten[0]->LB_Name.font()).height() >= nameVorher * 3 / 2);
        QVERIFY(f.Spalten[0]->LB_Name.font().bold());
        const int zeile = f.TW_Tabelle.rowHeight(0);
        QVERIFY(f.TW_Tabelle.height() >= 4 * zeile);
        f.close();
        w.Zoom.Setzen(100);
        w.Zoom.Setzen(150);
        w.Vergleich.Zeigen();
        QVERIFY(QFontMetrics(f.TW_Tabelle.font()).height() >= vorher * 5 / 4);
    }

    void verlaufEinerFrueherenSuche()
    {
        // Each kind keeps its last run of the maze: after the shortest way was found, the
        // depth-first search's end and history come back through "Verlauf von", its line
        // as it ended, and looking back shows its own frames.
        FGlobale.emplace(Sofort);
        TF_Wendelhag w;
        w.show();
        const TWendelhag m = Erzeugt(6, 4, true, 8);
        w.Vorlegen(m, true);
        const TLauf tief(Tiefensuche, m);
        DauerlaufAn();
        w.BB_start.click();
        w.BB_Reset.click();
        DauerlaufAn();
        w.BB_StartKreise.click();
        QVERIFY(w.Suchlauf.ZeigtLauf(Kuerzestesuche));
        QVERIFY(w.Laufwahl.menuAction()->isEnabled());
        const QList<QAction*> eintraege = w.Laufwahl.actions();
        QCOMPARE(eintraege.size(), 3);
        QVERIFY(eintraege[0]->isEnabled() && eintraege[1]->isEnabled());
        QVERIFY(!eintraege[2]->isEnabled()); // the breadth-first search has not run
        QVERIFY(eintraege[1]->isChecked());
        eintraege[0]->trigger();
        QVERIFY(w.Suchlauf.ZeigtLauf(Tiefensuche));
        QCOMPARE(w.Zustand(), TZustand::NachSuche);
        QCOMPARE(Zellen(*w.PB_Wendelhag.Labyrinth()), Zellen(tief.bilder.back()));
        QCOMPARE(w.LB_Stand.text(), QString("Fertig: Weg gefunden, %1 Zellen, %2 Schritte")
                                        .arg(Anzahl(tief.bilder.back(), Weg) + 2)
                                        .arg(tief.schritte));
        w.Suchlauf.Zurueckblicken();
        QCOMPARE(Zellen(*w.PB_Wendelhag.Labyrinth()), Zellen(tief.bilder[tief.bilder.size() - 2]));
        // A new maze forgets the runs.
        w.Vorlegen(Erzeugt(4, 4, false, 9), false);
        QVERIFY(!w.Laufwahl.menuAction()->isEnabled());
    }

    void neuesLabyrinthLeertDenVergleich()
    {
        // A search that ran in the main window is not run again; a new maze empties the
        // comparison, and a shown comparison takes the new maze at once.
        FGlobale.emplace(Sofort);
        TF_Wendelhag w;
        w.show();
        w.Vorlegen(Erzeugt(6, 4, true, 3), true);
        DauerlaufAn();
        w.BB_start.click();
        QVERIFY(!w.Suchlauf.SucheLaeuft());
        const TVerlauf* tief = &w.Suchlauf.Verlauf();
        w.Vergleich.AktionVergleich.trigger();
        TVergleichsfenster* f = w.Vergleich.Fenster();
        QVERIFY(f);
        QTRY_VERIFY(!f->Rechnet());
        QCOMPARE(f->Teilnehmer()[0].Lauf.Verlauf.get(), tief);
        QVERIFY(f->Aktuell());

        const TWendelhag neu = Erzeugt(5, 5, false, 4);
        w.Vorlegen(neu, false);
        QVERIFY(!w.Suchlauf.Laeufe().Von(Tiefensuche) || f->Rechnet() ||
                f->Teilnehmer()[0].Lauf.Verlauf.get() != tief);
        QTRY_VERIFY(!f->Rechnet());
        QVERIFY(f->Aktuell());
        f->SchrittWaehlen(0);
        for (const auto& spalte : f->Spalten)
            QCOMPARE(Zellen(*spalte->PB_Bild.Labyrinth()), Zellen(neu));
        f->close();
        // Hidden, it waits for the next look: another maze, and F3 computes it anew.
        const TWendelhag dritte = Erzeugt(4, 4, false, 5);
        w.Vorlegen(dritte, false);
        QVERIFY(!f->Aktuell());
        w.Vergleich.AktionVergleich.trigger();
        QTRY_VERIFY(!f->Rechnet());
        for (const auto& spalte : f->Spalten)
            QCOMPARE(Zellen(*spalte->PB_Bild.Labyrinth()), Zellen(dritte));
    }
};

QTEST_MAIN(TestVergleich)
#include "tst_vergleich.moc"
