#include "Eigene.h"
#include "Globale.h"
#include "Kreistest.h"
#include "Treiber.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Changing the maze in the window with the mouse: what a click and a drag do, undo and redo
// of every change since the maze came, where editing ends, the searches on a changed maze,
// the searches on a maze whose goal is cut off, and the way a worksheet gets.

namespace {

const QString Bearbeitungszeile =
    QStringLiteral("Bearbeiten: Klicken ändert eine Zelle, S und Z lassen sich ziehen");

/// Whether the window is in the state it says, with the controls of its row, and undo and
/// redo on exactly where the row and the changes allow them.
bool ImZustand(const TF_Wendelhag& w, TZustand z)
{
    const TBearbeitung& m = w.Bearbeitung.Modell();
    return w.Zustand() == z && w.Freigaben() == Freigabe(z) &&
           w.Bearbeitung.AktionRueckgaengig.isEnabled() == Umkehrbar(z, m.KannRueckgaengig()) &&
           w.Bearbeitung.AktionWiederholen.isEnabled() == Umkehrbar(z, m.KannWiederholen());
}

/// The state a fresh maze of these cells puts the window in, by the cycle rule.
TZustand Frisch(const TWendelhag& m)
{
    return HatKreis(m) ? TZustand::MitKreisen : TZustand::OhneKreise;
}

void Taste(TF_Wendelhag& w, Qt::Key taste, Qt::KeyboardModifiers mit = Qt::ControlModifier)
{
    QTest::keyClick(w.windowHandle(), taste, mit);
}

/// What the large box shows, as a picture with its frame.
std::vector<std::string> Gezeigt(TF_Wendelhag& w)
{
    return AlsBild(w.PB_Wendelhag.Labyrinth().value_or(TWendelhag{}));
}

/// Runs a search to its end, one step at each pass of the messages.
void Durchsuchen(TF_Wendelhag& w, QPushButton& start)
{
    TTreiber treiber(w);
    start.click();
}

/// Baum with the given rows replaced.
std::vector<std::string> BaumMit(std::initializer_list<std::pair<int, const char*>> zeilen)
{
    std::vector<std::string> bild = Baum;
    for (const auto& [y, zeile] : zeilen)
        bild[std::size_t(y)] = zeile;
    return bild;
}

/// The text of a PDF file's pages; nothing without poppler's pdftotext.
std::optional<QString> PdfText(const QString& pfad)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return std::nullopt;
    QProcess p;
    p.start("pdftotext", {pfad, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestBearbeitenImFenster : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(FOrdner.isValid()); }

    void init()
    {
        FGlobale.emplace(SoSchnellWieMoeglich, Aktuell, Kopie);
        UhrStellen(0);
    }
    void cleanup() { FGlobale.reset(); }

    void klickenZiehenStartUndZiel()
    {
        // Ctrl+E switches editing on: the status line says how it goes, and the picture shows
        // the maze itself, without the last search's marks, way or history. A click turns a
        // wall into floor and back, a drag paints the first cell's new kind along its way, and
        // S and Z are carried to open cells. Every change is shown at once and becomes the
        // maze the searches start from, in the state the cycle rule gives it.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Oeffnen(Datei(FOrdner.filePath("baum.wendelhag"), Baum));
        Durchsuchen(w, w.BB_StartKreise);
        w.BB_Reset.click();
        QVERIFY(w.Suchlauf.Verlauf().Da() && w.PB_Loesung.Labyrinth() && w.Suchlauf.Loesung());
        QVERIFY(w.Bearbeitung.AktionBearbeiten.isEnabled());

        Taste(w, Qt::Key_E);
        QVERIFY(w.Bearbeitung.An());
        QCOMPARE(w.LB_Stand.text(), Bearbeitungszeile);
        QVERIFY(!w.Suchlauf.Verlauf().Da());
        QVERIFY(!w.PB_Loesung.Labyrinth());
        QVERIFY(!w.Suchlauf.Loesung());
        QCOMPARE(Gezeigt(w), Baum);
        QVERIFY(ImZustand(w, TZustand::OhneKreise));

        struct TSchritt
        {
            const char* was;
            std::vector<QPoint> zellen;
            std::vector<std::string> danach;
        };
        const TSchritt schritte[] = {
            {"a click opens a wall: a loop", {{6, 5}}, Ring},
            {"a click closes it again", {{6, 5}}, Baum},
            {"a drag paints walls", {{3, 3}, {4, 3}, {5, 3}}, BaumMit({{3, "# ##### #"}})},
            {"a drag paints floor, around the start",
             {{2, 2}, {1, 2}, {1, 1}, {2, 1}},
             BaumMit({{1, "#S      #"}, {2, "#  #### #"}, {3, "# ##### #"}})},
            {"S is carried to an open cell",
             {{1, 1}, {1, 2}, {1, 3}},
             BaumMit({{1, "#       #"}, {2, "#  #### #"}, {3, "#S##### #"}})},
            {"Z is carried, and stops at a wall",
             {{7, 5}, {7, 4}, {6, 4}},
             BaumMit({{1, "#       #"},
                      {2, "#  #### #"},
                      {3, "#S##### #"},
                      {4, "# # # #Z#"},
                      {5, "#   # # #"}})},
        };
        for (const TSchritt& s : schritte) {
            Ziehen(w, s.zellen);
            QVERIFY2(AlsBild(Aktuell) == s.danach, s.was);
            QVERIFY2(AlsBild(w.Vorlage()) == s.danach, s.was);
            QVERIFY2(Gezeigt(w) == s.danach, s.was);
            QVERIFY2(ImZustand(w, Frisch(Aktuell)), s.was);
            QCOMPARE(w.LB_Stand.text(), Bearbeitungszeile);
        }
        QCOMPARE(int(Aktuell.StartY), 3);
        QCOMPARE(int(Aktuell.ZielY), 4);
        QVERIFY(w.Bearbeitung.Modell().Ungesichert());

        // Off again, the line is empty and the mouse changes nothing.
        Taste(w, Qt::Key_E);
        QVERIFY(!w.Bearbeitung.An());
        QCOMPARE(w.LB_Stand.text(), QString());
        Klicken(w, 4, 1);
        QCOMPARE(AlsBild(w.Vorlage()), schritte[std::size(schritte) - 1].danach);
    }

    void rueckgaengigUndWiederholen()
    {
        // Ctrl+Z takes back every change since the maze was opened, one by one, a drag as
        // one change, also with editing off; Ctrl+Y and Ctrl+Shift+Z do them again. Each is
        // an edit like any other: shown at once, the state by the cycle rule. Undo and redo
        // are on only where there is a change to take back or to do again, and not while a
        // search's picture stands, before Reset.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Oeffnen(Datei(FOrdner.filePath("zurueck.wendelhag"), Baum));
        QVERIFY(!w.Bearbeitung.AktionRueckgaengig.isEnabled());
        QVERIFY(!w.Bearbeitung.AktionWiederholen.isEnabled());
        Taste(w, Qt::Key_E);
        std::vector<std::vector<std::string>> stufen{Baum};
        Klicken(w, 6, 5);
        stufen.push_back(AlsBild(Aktuell));
        Ziehen(w, {{3, 3}, {4, 3}, {5, 3}});
        stufen.push_back(AlsBild(Aktuell));
        Ziehen(w, {{7, 5}, {7, 4}});
        stufen.push_back(AlsBild(Aktuell));
        QVERIFY(ImZustand(w, Frisch(Aktuell)));
        QVERIFY(w.Bearbeitung.AktionRueckgaengig.isEnabled());
        QVERIFY(!w.Bearbeitung.AktionWiederholen.isEnabled());

        Taste(w, Qt::Key_E); // editing off: undo still acts
        for (int i = 2; i >= 0; --i) {
            Taste(w, Qt::Key_Z);
            QCOMPARE(AlsBild(Aktuell), stufen[std::size_t(i)]);
            QCOMPARE(Gezeigt(w), stufen[std::size_t(i)]);
            QVERIFY(ImZustand(w, Frisch(Aktuell)));
        }
        QVERIFY(!w.Bearbeitung.AktionRueckgaengig.isEnabled());
        QVERIFY(!w.Bearbeitung.Modell().Ungesichert());
        Taste(w, Qt::Key_Z);
        QCOMPARE(AlsBild(Aktuell), Baum);
        Taste(w, Qt::Key_Y);
        QCOMPARE(AlsBild(Aktuell), stufen[1]);
        Taste(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(AlsBild(Aktuell), stufen[2]);
        QVERIFY(ImZustand(w, Frisch(Aktuell)));

        // After a search, before Reset, the keys do nothing; after Reset a change taken back
        // discards the search's picture and history.
        Durchsuchen(w, w.BB_start);
        QVERIFY(ImZustand(w, TZustand::NachSuche));
        const std::vector<std::string> gesucht = AlsBild(Aktuell);
        Taste(w, Qt::Key_Z);
        Taste(w, Qt::Key_Y);
        QCOMPARE(AlsBild(Aktuell), gesucht);
        w.BB_Reset.click();
        QVERIFY(ImZustand(w, TZustand::NachReset));
        QVERIFY(w.Bearbeitung.AktionWiederholen.isEnabled());
        Taste(w, Qt::Key_Z);
        QCOMPARE(AlsBild(Aktuell), stufen[1]);
        QVERIFY(!w.Suchlauf.Verlauf().Da());
        QVERIFY(ImZustand(w, Frisch(Aktuell)));

        // A new change leaves nothing to do again.
        Taste(w, Qt::Key_E);
        Klicken(w, 2, 2);
        QVERIFY(!w.Bearbeitung.AktionWiederholen.isEnabled());
        Taste(w, Qt::Key_Y);
        QCOMPARE(AlsBild(Aktuell)[2], std::string("#  #### #"));
        QVERIFY(ImZustand(w, Frisch(Aktuell)));

        // A stroke that carries the start off and back is no change: nothing new to undo.
        Taste(w, Qt::Key_Z);
        Taste(w, Qt::Key_Z);
        QVERIFY(!w.Bearbeitung.AktionRueckgaengig.isEnabled());
        Ziehen(w, {{1, 1}, {1, 2}, {1, 1}});
        QCOMPARE(AlsBild(Aktuell), Baum);
        QVERIFY(ImZustand(w, Frisch(Aktuell)));
        QVERIFY(!w.Bearbeitung.AktionRueckgaengig.isEnabled());
    }

    void bearbeitenEndet_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("left Start") << "left Start";
        QTest::newRow("right Start") << "right Start";
        QTest::newRow("Zufalls-Wendelhag") << "Zufalls-Wendelhag";
        QTest::newRow("... mit Kreisen") << "... mit Kreisen";
        QTest::newRow("Ctrl+O") << "Ctrl+O";
        QTest::newRow("drop") << "drop";
    }
    void bearbeitenEndet()
    {
        // Starting a search, generating and opening end editing: the mouse changes nothing
        // any more, also during the search, and the line no longer says "Bearbeiten". Reset
        // cannot meet editing: editing shows the maze fresh, where Reset is off.
        QFETCH(QString, befehl);
        const QString pfad = Datei(FOrdner.filePath("ende.wendelhag"), Ring);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        w.VerwerfenFrageSetzen([] { return TVerwerfen::Verwerfen; });
        w.Ausgabe.OeffnenwahlSetzen([&](const QString&) { return pfad; });
        w.Oeffnen(Datei(FOrdner.filePath("anfang.wendelhag"), Baum));
        Taste(w, Qt::Key_E);
        Klicken(w, 2, 2);
        QVERIFY(w.Bearbeitung.An());
        QVERIFY(!w.BB_Reset.isEnabled());
        const TWendelhag vorher = w.Vorlage();

        bool inDerSuche = true;
        d.antworten = {"4", "4"};
        if (befehl.endsWith("Start")) {
            TTreiber treiber(w, [&](TTreiber& t) {
                inDerSuche = inDerSuche && !w.Bearbeitung.An() &&
                             !w.Bearbeitung.AktionBearbeiten.isEnabled();
                Klicken(w, 3, 2);
                t.fenster.BB_Step.click();
            });
            (befehl == "left Start" ? w.BB_start : w.BB_StartKreise).click();
            QVERIFY(Gleich(w.Vorlage(), vorher));
        } else if (befehl == "Zufalls-Wendelhag") {
            w.BB_Zufall.click();
        } else if (befehl == "... mit Kreisen") {
            w.BB_Kreise.click();
        } else if (befehl == "Ctrl+O") {
            Taste(w, Qt::Key_O);
        } else {
            QVERIFY(Ablegen(w, pfad));
        }
        QVERIFY(inDerSuche);
        QVERIFY(!w.Bearbeitung.An());
        QVERIFY(w.LB_Stand.text() != Bearbeitungszeile);
        QVERIFY(!Gleich(Aktuell, vorher) || befehl.endsWith("Start"));
        QVERIFY(ImZustand(w, w.Zustand()));
    }

    void sucheAufGeaendertem_data()
    {
        QTest::addColumn<bool>("kuerzeste");
        QTest::newRow("depth-first") << false;
        QTest::newRow("shortest way") << true;
    }
    void sucheAufGeaendertem()
    {
        // A search runs on the maze as changed, and so does the next one after Reset: the top
        // row walled, the bottom opened, the only way is 15 cells long.
        QFETCH(bool, kuerzeste);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Oeffnen(Datei(FOrdner.filePath("suche.wendelhag"), Baum));
        Taste(w, Qt::Key_E);
        Klicken(w, 4, 1);
        Klicken(w, 6, 5);
        const TWendelhag geaendert = w.Vorlage();
        QCOMPARE(KuerzesteLaenge(geaendert), 15);
        for (int runde = 0; runde < 2; ++runde) {
            Durchsuchen(w, kuerzeste ? w.BB_StartKreise : w.BB_start);
            QVERIFY(ImZustand(w, TZustand::NachSuche));
            // The way found: 13 cells between start and goal, marked in the finished picture.
            const TWendelhag& bild = kuerzeste ? Kopie : Aktuell;
            QCOMPARE(Anzahl(bild, Weg), 13);
            QVERIFY(w.Suchlauf.Loesung() && Gleich(*w.Suchlauf.Loesung(), bild));
            QVERIFY(Gleich(OhneWeg(bild), geaendert));
            if (kuerzeste)
                QVERIFY2(w.LB_Stand.text().startsWith("Fertig: kürzester Weg 15 Zellen"),
                         qPrintable(w.LB_Stand.text()));
            else
                QVERIFY2(w.LB_Stand.text().startsWith("Fertig: Weg gefunden, 15 Zellen"),
                         qPrintable(w.LB_Stand.text()));
            w.BB_Reset.click();
            QVERIFY(Gleich(w.Vorlage(), geaendert));
        }
    }

    void keinWegZumZiel_data()
    {
        QTest::addColumn<bool>("kuerzeste");
        QTest::addColumn<bool>("geaendert"); // cut off by editing, not in the file
        QTest::newRow("depth-first, opened") << false << false;
        QTest::newRow("shortest way, opened") << true << false;
        QTest::newRow("depth-first, changed") << false << true;
        QTest::newRow("shortest way, changed") << true << true;
    }
    void keinWegZumZiel()
    {
        // With the goal cut off, the depth-first search ends with nothing marked and the
        // shortest-path search with an empty small picture; the line says "kein Weg zum
        // Ziel" in place of the way's length, and there is no way for a worksheet.
        QFETCH(bool, kuerzeste);
        QFETCH(bool, geaendert);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Oeffnen(
            Datei(FOrdner.filePath("abgeschnitten.wendelhag"), geaendert ? Baum : Abgeschnitten));
        if (geaendert) {
            Taste(w, Qt::Key_E);
            Klicken(w, 7, 4);
        }
        const TWendelhag leer = w.Vorlage();
        QCOMPARE(KuerzesteLaenge(leer), 0);
        Durchsuchen(w, kuerzeste ? w.BB_StartKreise : w.BB_start);
        QVERIFY(ImZustand(w, TZustand::NachSuche));
        static const QRegularExpression zeile("^Fertig: kein Weg zum Ziel, [0-9.]+ Schritte$");
        QVERIFY2(zeile.match(w.LB_Stand.text()).hasMatch(), qPrintable(w.LB_Stand.text()));
        // The shortest-path search shows its best way, here none, in the large box at its end.
        QVERIFY(Gleich(kuerzeste ? Kopie : Aktuell, leer));
        QCOMPARE(Gezeigt(w), AlsBild(leer));
        QVERIFY(!w.PB_Loesung.Labyrinth());
        QVERIFY(!w.Suchlauf.Loesung());
        QVERIFY(w.Suchlauf.Verlauf().Letztes() > 10);
    }

    void arbeitsblattBekommtDenWeg()
    {
        // A worksheet gets the maze as opened or changed and the way of the last search that
        // found one and ran to its end: the depth-first search's finished picture, the
        // shortest-path search's best way; a search stopped by Reset, or a change, leaves none.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString pdf = FOrdner.filePath("blatt.pdf");
        w.Ausgabe.DateiwahlSetzen([&](const QString&) { return pdf; });
        w.Ausgabe.BlattfrageSetzen(
            [](const QString& titel, const QString& aufgabe) { return std::pair(titel, aufgabe); });
        auto blatt = [&](bool loesung) {
            QFile::remove(pdf);
            w.Ausgabe.ArbeitsblattSpeichern();
            const std::optional<QString> text = PdfText(pdf);
            if (!QFileInfo(pdf).size()) return false;
            return !text || (text->contains("Name:") && text->contains("Lösung") == loesung);
        };
        w.Oeffnen(Datei(FOrdner.filePath("blatt.wendelhag"), Ring));
        QVERIFY(blatt(false));

        Durchsuchen(w, w.BB_start);
        QVERIFY(w.Suchlauf.Loesung() && Gleich(*w.Suchlauf.Loesung(), Aktuell));
        QVERIFY(Anzahl(*w.Suchlauf.Loesung(), Weg) > 0);
        QVERIFY(blatt(true));
        w.BB_Reset.click();
        QVERIFY(blatt(true));

        Durchsuchen(w, w.BB_StartKreise);
        QVERIFY(w.Suchlauf.Loesung() && Gleich(*w.Suchlauf.Loesung(), Kopie));
        QVERIFY(blatt(true));
        w.BB_Reset.click();

        // Stopped by Reset after a few steps: no way.
        {
            int schritte = 0;
            TTreiber treiber(w, [&](TTreiber& t) {
                if (++schritte == 5)
                    t.fenster.BB_Reset.click();
                else
                    t.fenster.BB_Step.click();
            });
            w.BB_StartKreise.click();
        }
        QVERIFY(ImZustand(w, TZustand::NachReset));
        QVERIFY(!w.Suchlauf.Loesung());
        QVERIFY(blatt(false));

        Durchsuchen(w, w.BB_start);
        w.BB_Reset.click();
        Taste(w, Qt::Key_E);
        Klicken(w, 2, 2);
        QVERIFY(!w.Suchlauf.Loesung());
        QVERIFY(blatt(false));
        QCOMPARE(AlsBild(w.Vorlage())[2], std::string("#  #### #"));
    }

  private:
    QTemporaryDir FOrdner;
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestBearbeitenImFenster)
#include "tst_bearbeitenimfenster.moc"
