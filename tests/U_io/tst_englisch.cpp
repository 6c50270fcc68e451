#include "Befehle.h"
#include "Eigene.h"
#include "Globale.h"
#include "Hilfebilder.h"
#include "Stand.h"
#include "Suchart.h"
#include "TSprachmenue.h"
#include "Treiber.h"
#include "Zugangstexte.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <optional>

namespace {

/// Switches the window's language as its menu does, and lets every window write its texts
/// anew before the test looks.
void Sprechen(TF_Wendelhag& w, TSprache sprache)
{
    for (QAction* a : w.Sprachmenue.actions())
        if (a->data().toString() == Sprachkuerzel(sprache)) a->trigger();
    QCoreApplication::sendPostedEvents();
}

/// A line of a search as it stands: figures, last step, its end.
TStand Stand(const TSuchart& suche, bool fertig, bool gefunden, qint64 schritte, int weg,
             int beste = 0, int bessere = 0, std::optional<TSchritt> letzter = {})
{
    TStand s;
    s.Suche = &suche;
    s.Fertig = fertig;
    s.Gefunden = gefunden;
    s.Schritte = schritte;
    s.Weg = weg;
    s.Beste = beste;
    s.Bessere = bessere;
    s.Letzter = letzter;
    return s;
}

/// The names in `code` spans of a help text outside its blocks of command lines: its keys.
QStringList Tastennamen(const QString& text)
{
    static const QRegularExpression spanne(QStringLiteral("`([^`]+)`"));
    QStringList namen;
    bool block = false;
    for (const QString& zeile : text.split(u'\n')) {
        if (zeile.trimmed().startsWith(QStringLiteral("```"))) block = !block;
        if (block || zeile.trimmed().startsWith(QStringLiteral("```"))) continue;
        for (auto it = spanne.globalMatch(zeile); it.hasNext();)
            namen << it.next().captured(1);
    }
    return namen;
}

/// The caption without the mark of its Alt key, as the button paints it.
QString Sichtbar(const QString& text)
{
    QString t = text;
    return t.remove(u'&');
}

} // namespace

Q_DECLARE_METATYPE(TStand)
Q_DECLARE_METATYPE(TSprache)
Q_DECLARE_METATYPE(std::function<QString()>)

class TestEnglisch : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        FGlobale.emplace(SoSchnellWieMoeglich, Aktuell, Kopie);
        // No test finds the language an earlier one chose.
        QSettings(QStringLiteral("Wendelhag"), QStringLiteral("Wendelhag"))
            .remove(QStringLiteral("Fenster/Sprache"));
    }
    void cleanup()
    {
        // Every test ends in German, as the next one begins.
        if (FFenster) Sprechen(*FFenster, TSprache::Deutsch);
        FFenster.reset();
        FGlobale.reset();
    }

    void knoepfe_data()
    {
        QTest::addColumn<QString>("steuer");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("englisch");
        QTest::addColumn<QString>("taste");
        // clang-format off
        QTest::newRow("random")        << "BB_Zufall"       << "&Zufalls-Wendelhag" << "Random ma&ze"    << "Alt+Z";
        QTest::newRow("loops")         << "BB_Kreise"       << "... mit &Kreisen"   << "... with loops"  << "Alt+K";
        QTest::newRow("depth-first")   << "BB_start"        << "&Start"             << "&Start"          << "Alt+S";
        QTest::newRow("shortest")      << "BB_StartKreise"  << "Start"              << "Start"           << "Alt+W";
        QTest::newRow("step")          << "BB_Step"         << "Einzelschritt"      << "Single step"     << "";
        QTest::newRow("automatic")     << "BB_Dauerlauf"    << "&automatisch"       << "&automatic"      << "Alt+A";
        QTest::newRow("reset")         << "BB_Reset"        << "&Reset"             << "&Reset"          << "Alt+R";
        QTest::newRow("quit")          << "BB_Ende"         << "Ende"               << "Quit"            << "Alt+F4";
        QTest::newRow("breadth-first") << "BB_Breitensuche" << "&Breitensuche"      << "&Breadth-first"  << "Alt+B";
        QTest::newRow("pace")          << "LB_Tempo"        << "&Tempo:"            << "&Tempo:"         << "Alt+T";
        QTest::newRow("history")       << "LB_Verlauf"      << "&Verlauf:"          << "Re&view:"        << "Alt+V";
        // clang-format on
    }

    void knoepfe()
    {
        // In English every control reads its English caption and keeps the key of its German
        // one, whether or not the English caption holds that letter; back in German it reads
        // its German caption again.
        QFETCH(QString, steuer);
        QFETCH(QString, deutsch);
        QFETCH(QString, englisch);
        QFETCH(QString, taste);
        TF_Wendelhag& w = Fenster();
        std::map<QString, QPushButton*> knoepfe{{"BB_Zufall", &w.BB_Zufall},
                                                {"BB_Kreise", &w.BB_Kreise},
                                                {"BB_start", &w.BB_start},
                                                {"BB_StartKreise", &w.BB_StartKreise},
                                                {"BB_Step", &w.BB_Step},
                                                {"BB_Dauerlauf", &w.BB_Dauerlauf},
                                                {"BB_Reset", &w.BB_Reset},
                                                {"BB_Ende", &w.BB_Ende},
                                                {"BB_Breitensuche", &w.BB_Breitensuche}};
        std::map<QString, QLabel*> beschriftungen{{"LB_Tempo", &w.PN_Tempo.LB_Tempo},
                                                  {"LB_Verlauf", &w.PN_Verlauf.LB_Verlauf}};
        auto lesen = [&] {
            if (knoepfe.count(steuer)) {
                QPushButton* k = knoepfe.at(steuer);
                return std::pair{k->text(), k->shortcut().toString()};
            }
            const QLabel* l = beschriftungen.at(steuer);
            return std::pair{l->text(), QKeySequence::mnemonic(l->text()).toString()};
        };
        QCOMPARE(lesen(), std::pair(deutsch, taste));
        Sprechen(w, TSprache::Englisch);
        QCOMPARE(lesen(), std::pair(englisch, taste));
        Sprechen(w, TSprache::Deutsch);
        QCOMPARE(lesen(), std::pair(deutsch, taste));
    }

    void zeilen_data()
    {
        QTest::addColumn<TStand>("stand");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("depth-first, found")
            << Stand(Tiefensuche, true, true, 412, 61) << "Done: way found, 61 cells, 412 steps";
        QTest::newRow("depth-first, one of each")
            << Stand(Tiefensuche, false, false, 1, 1, 0, 0, TSchritt::Vor)
            << "1 step, way 1 cell, forward";
        QTest::newRow("depth-first, dead end")
            << Stand(Tiefensuche, false, false, 40, 6, 0, 0, TSchritt::Zurueck)
            << "40 steps, way 6 cells, dead end, back";
        QTest::newRow("depth-first, none")
            << Stand(Tiefensuche, true, false, 10, 0) << "Done: no way to the goal, 10 steps";
        QTest::newRow("shortest, running")
            << Stand(Kuerzestesuche, false, false, 1234, 17, 0, 0, TSchritt::Vor)
            << "1,234 steps, way 17 cells, no best way yet, 0 ways cut off, forward";
        QTest::newRow("shortest, improved once")
            << Stand(Kuerzestesuche, true, true, 840, 61, 61, 1)
            << "Done: shortest way 61 cells, improved 1 time, 840 steps";
        QTest::newRow("shortest, improved often")
            << Stand(Kuerzestesuche, true, true, 12345678, 61, 61, 14)
            << "Done: shortest way 61 cells, improved 14 times, 12,345,678 steps";
        QTest::newRow("breadth-first, found") << Stand(Breitensuche, true, true, 840, 0, 61)
                                              << "Done: shortest way 61 cells, 840 steps";
    }

    void zeilen()
    {
        // The status line speaks English in whole English phrases: the singular for one, the
        // plural otherwise, thousands grouped the English way.
        QFETCH(TStand, stand);
        QFETCH(QString, zeile);
        TF_Wendelhag& w = Fenster();
        Sprechen(w, TSprache::Englisch);
        QCOMPARE(StandZeile(stand), zeile);
    }

    void vorgelesen_data()
    {
        QTest::addColumn<std::function<QString()>>("text");
        QTest::addColumn<QString>("soll");
        // 31 × 21 cells, as the screen reader's own test has them.
        QTest::newRow("left") << std::function([] { return Lage(1, 10, 31, 21); }) << "left";
        QTest::newRow("a corner") << std::function([] { return Lage(31, 20, 31, 21); })
                                  << "bottom right";
        QTest::newRow("middle") << std::function([] { return Lage(16, 10, 31, 21); })
                                << "in the middle";
        QTest::newRow("one step") << std::function([] { return TempoWorte(1); })
                                  << "1 step a second";
        QTest::newRow("a thousand")
            << std::function([] { return TempoWorte(1000); }) << "1,000 steps a second";
        QTest::newRow("no maze") << std::function([] { return LabyrinthName({}); })
                                 << "No maze yet";
    }

    void vorgelesen()
    {
        // What a screen reader reads out is English too, a corner in the English order.
        QFETCH(std::function<QString()>, text);
        QFETCH(QString, soll);
        Sprechen(Fenster(), TSprache::Englisch);
        QCOMPARE(text(), soll);
    }

    void meldungen_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("too small") << "3"
                                   << "The width must be between 4 and 50 rooms.";
        // Qt's own message for a number that is none, as the program has always said it.
        QTest::newRow("no number") << "abc"
                                   << "'abc' is not a valid integer value.";
    }

    void meldungen()
    {
        // The prompts and the messages of building a maze are English.
        QFETCH(QString, antwort);
        QFETCH(QString, meldung);
        TF_Wendelhag& w = Fenster();
        Sprechen(w, TSprache::Englisch);
        TDialoge d;
        d.antworten = {antwort};
        d.Anschliessen(w);
        w.BB_Zufall.click();
        QCOMPARE(d.fragen, QStringList{"Width|How wide should the maze be (4-50)?|5"});
        QCOMPARE(d.meldungen, QStringList{meldung});
    }

    void hilfe()
    {
        // The help window speaks the window's language: its title, and the English text with
        // the same pictures in the same order as the German one.
        TF_Wendelhag& w = Fenster();
        const QStringList bilder = Hilfebildnamen(Hilfetext());
        QVERIFY(Hilfetext().startsWith("# Wendelhag – Hilfe"));
        Sprechen(w, TSprache::Englisch);
        w.Hilfe.Zeigen();
        QCOMPARE(w.Hilfe.Fenster()->windowTitle(), QString("Wendelhag – Help"));
        QVERIFY(Hilfetext().startsWith("# Wendelhag – Help"));
        QCOMPARE(Hilfebildnamen(Hilfetext()), bilder);
        QVERIFY(w.Hilfe.Fenster()->toPlainText().startsWith("Wendelhag – Help"));
        Sprechen(w, TSprache::Deutsch);
        QCOMPARE(w.Hilfe.Fenster()->windowTitle(), QString("Wendelhag – Hilfe"));
        QVERIFY(w.Hilfe.Fenster()->toPlainText().startsWith("Wendelhag – Hilfe"));
    }

    void hilfeNenntDieTasten()
    {
        // The English help is the file beside the German one, and it names every key of the
        // commands as the English tooltips name it.
        TF_Wendelhag& w = Fenster();
        Sprechen(w, TSprache::Englisch);
        QFile datei(QStringLiteral(WENDELHAG_QUELLE "/docs/help.md"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(Hilfetext(), QString::fromUtf8(datei.readAll()));
        QStringList tasten;
        for (const TBefehl& b : Befehle())
            if (!Taste(b).isEmpty() && b.Steuer != TSteuer::Ende) tasten << Tastenname(Taste(b));
        for (const QLabel* l : {&w.PN_Tempo.LB_Tempo, &w.PN_Verlauf.LB_Verlauf})
            tasten << Tastenname(QKeySequence::mnemonic(l->text()));
        for (const QAction* a : {&w.Ausgabe.AktionKopieren, &w.Ausgabe.AktionSpeichern,
                                 &w.Ausgabe.AktionDrucken, &w.Ausgabe.AktionOeffnen,
                                 &w.Bearbeitung.AktionBearbeiten, &w.Bearbeitung.AktionRueckgaengig,
                                 &w.Bearbeitung.AktionWiederholen, &w.Zoom.AktionGroesser,
                                 &w.Zoom.AktionKleiner, &w.Zoom.AktionNormal, &w.Hilfe.AktionHilfe})
            tasten << Tastenname(a->shortcut());
        QCOMPARE(tasten,
                 (QStringList{"Alt+Z",  "Alt+K",  "Alt+S",  "Alt+W",  "Enter",  "Alt+A",  "Alt+R",
                              "Alt+B",  "Alt+T",  "Alt+V",  "Ctrl+C", "Ctrl+S", "Ctrl+P", "Ctrl+O",
                              "Ctrl+E", "Ctrl+Z", "Ctrl+Y", "Ctrl++", "Ctrl+-", "Ctrl+0", "F1"}));
        const QStringList namen = Tastennamen(Hilfetext());
        for (const QString& t : tasten)
            QVERIFY2(namen.contains(t), qPrintable("the English help does not name " + t));
        for (const char* t : {"PgUp", "PgDown", "Home", "End", "Backspace", "Space", "Esc"})
            QVERIFY2(namen.contains(t), qPrintable("the English help does not name " + QString(t)));
    }

    void imAngehaltenenLauf()
    {
        // Switching the language while a search waits changes its words and nothing else: the
        // maze, both pictures, the history and the state stay as they were, the search goes
        // on to the same end, and back in German the line is the very line it was.
        TF_Wendelhag& w = Fenster();
        const TWendelhag m = Gebaut(6, 5, true, 3);
        std::optional<TAnblick> vorher, englisch, zurueck;
        std::int64_t schritte = 0;
        TTreiber t(w, [&](TTreiber& t) {
            if (++schritte == 25) {
                // The line as it stands, not as the last frame showed it.
                w.Suchlauf.StandNeu();
                vorher = Anblick(w);
                Sprechen(w, TSprache::Englisch);
                englisch = Anblick(w);
                Sprechen(w, TSprache::Deutsch);
                zurueck = Anblick(w);
            }
            t.fenster.BB_Step.click();
        });
        Vorlegen(w, m, true);
        w.BB_StartKreise.click();
        QVERIFY(vorher && englisch && zurueck);
        QCOMPARE(Unterschiede(*vorher, *englisch),
                 QStringList{"Statuszeile: " + vorher->stand + " / " + englisch->stand});
        QCOMPARE(vorher->stand,
                 QString("25 Schritte, Weg 17 Zellen, noch kein bester Weg, 0 Wege abgeschnitten, "
                         "vorwärts"));
        QCOMPARE(englisch->stand,
                 QString("25 steps, way 17 cells, no best way yet, 0 ways cut off, forward"));
        QCOMPARE(Unterschiede(*vorher, *zurueck), QStringList());
        const TAnblick ende = Anblick(w);

        // The same search without a word of English ends alike.
        TF_Wendelhag ohne;
        TTreiber u(ohne, [](TTreiber& t) { t.fenster.BB_Step.click(); });
        Vorlegen(ohne, m, true);
        ohne.BB_StartKreise.click();
        QCOMPARE(Unterschiede(Anblick(ohne), ende), QStringList());
    }

    void beimBearbeiten()
    {
        // While the maze is edited the line says so, in the language of the moment.
        TF_Wendelhag& w = Fenster();
        Vorlegen(w, Gebaut(4, 4, false, 1), false);
        w.Bearbeitung.Einschalten(true);
        QCOMPARE(w.LB_Stand.text(),
                 QString("Bearbeiten: Klicken ändert eine Zelle, S und Z lassen sich ziehen"));
        Sprechen(w, TSprache::Englisch);
        QCOMPARE(w.LB_Stand.text(),
                 QString("Edit: a click changes a cell, S and Z can be dragged"));
        QVERIFY(w.Bearbeitung.An());
    }

    void gewaehltBleibt()
    {
        // A language chosen in the menu is kept for the next start.
        TF_Wendelhag& w = Fenster();
        QCOMPARE(GespeicherteSprache(), std::nullopt);
        Sprechen(w, TSprache::Englisch);
        QCOMPARE(GespeicherteSprache(), std::optional(TSprache::Englisch));
        QCOMPARE(w.Sprachmenue.title(), QString("Language"));
        Sprechen(w, TSprache::Deutsch);
        QCOMPARE(GespeicherteSprache(), std::optional(TSprache::Deutsch));
        QCOMPARE(w.Sprachmenue.title(), QString("Sprache"));
    }

    void passt_data()
    {
        QTest::addColumn<TSprache>("sprache");
        QTest::addColumn<int>("prozent");
        for (const int p : {100, 175}) {
            QTest::addRow("German, %d %%", p) << TSprache::Deutsch << p;
            QTest::addRow("English, %d %%", p) << TSprache::Englisch << p;
        }
    }

    void passt()
    {
        // Every caption fits its place in both languages, at the first-shown size and at
        // 175 %: no button's text or picture touches its edges, every slider's caption and
        // the longest pace fit their labels, and the longest status lines fit theirs.
        QFETCH(TSprache, sprache);
        QFETCH(int, prozent);
        TF_Wendelhag& w = Fenster();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Sprechen(w, sprache);
        w.Zoom.Setzen(prozent);
        QCOMPARE(w.Zoom.Prozent(), prozent);
        for (QPushButton* knopf : w.findChildren<QPushButton*>()) {
            const auto [links, rechts] = Randabstand(*knopf);
            QVERIFY2(
                links >= 3 && rechts >= 3,
                qPrintable(
                    QString("%1: %2 px left, %3 right").arg(knopf->text()).arg(links).arg(rechts)));
        }
        for (QLabel* l : {&w.PN_Tempo.LB_Tempo, &w.PN_Verlauf.LB_Verlauf})
            QVERIFY2(l->fontMetrics().horizontalAdvance(Sichtbar(l->text())) <= l->width(),
                     qPrintable(l->text()));
        QVERIFY(w.PN_Tempo.LB_Wert.fontMetrics().horizontalAdvance(
                    TempoText(SoSchnellWieMoeglich)) <= w.PN_Tempo.LB_Wert.width());
        // The longest lines that real searches reach: tens of millions of steps, a way of a
        // few hundred cells, a stopped run; the label holds three lines under the maze.
        TStand lang =
            Stand(Kuerzestesuche, false, false, 32000000, 999, 999, 20, TSchritt::Zurueck);
        lang.Abgeschnitten = 12345678;
        lang.Angehalten = true;
        lang.Abgebrochen = true;
        TStand breit = Stand(Breitensuche, false, true, 10102, 0, 0, 0, TSchritt::Rueckweg);
        breit.Abstand = 5000;
        breit.Schlange = 2500;
        breit.Angehalten = true;
        const QFontMetrics fm = w.LB_Stand.fontMetrics();
        for (const TStand& s : {lang, breit}) {
            const QString text = StandZeile(s);
            const QRect platz =
                fm.boundingRect(QRect(0, 0, w.LB_Stand.width(), 10000), Qt::TextWordWrap, text);
            QVERIFY2(platz.height() <= w.LB_Stand.height(), qPrintable(text));
        }
    }

  private:
    TF_Wendelhag& Fenster()
    {
        FFenster.emplace();
        return *FFenster;
    }

    std::optional<TGlobale> FGlobale;
    std::optional<TF_Wendelhag> FFenster;
};

QTEST_MAIN(TestEnglisch)
#include "tst_englisch.moc"
