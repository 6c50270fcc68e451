#include "../ausgabe/Bediener.h"
#include "Eigene.h"
#include "Treiber.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Maze files in the window: opening them by the menus, Ctrl+O, a drop and the command line,
// refusing bad ones without a trace, the title, saving and opening again through the real
// dialogs, and the question before a changed maze that is not saved is replaced.

namespace {

/// Whether the window is in the state it says, with the controls of its row.
bool ImZustand(const TF_Wendelhag& w, TZustand z)
{
    return w.Zustand() == z && w.Freigaben() == Freigabe(z);
}

QString Namensfeld(QFileDialog* d)
{
    auto* e = d->findChild<QLineEdit*>("fileNameEdit");
    return e ? e->text() : QString();
}

/// Chooses an entry of a box's context menu by its text; whether it was there, enabled.
bool Waehlen(TF_Wendelhag& w, TPaintBox& pb, const QString& text)
{
    bool gewaehlt = false;
    TBediener b({[&](QWidget* oben) {
        auto* menue = qobject_cast<QMenu*>(oben);
        if (!menue) return false;
        for (QAction* a : menue->actions())
            if (a->text() == text && a->isEnabled()) {
                gewaehlt = true;
                menue->setActiveAction(a);
                QTest::keyClick(menue, Qt::Key_Return);
                return true;
            }
        QTest::keyClick(menue, Qt::Key_Escape);
        return true;
    }});
    QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, pb.geometry().center());
    return QTest::qWaitFor([&] { return b.Fertig(); }, 30000) && gewaehlt;
}

/// Runs a search to its end, one step at each pass of the messages.
void Durchsuchen(TF_Wendelhag& w, QPushButton& start)
{
    TTreiber treiber(w);
    start.click();
}

} // namespace

class TestOeffnen : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // A home of its own with a pictures folder, where the dialogs start.
        QVERIFY(FHeim.isValid());
        qputenv("HOME", FHeim.path().toUtf8());
        QVERIFY(QDir(FHeim.path()).mkpath("Pictures"));
        QVERIFY(FOrdner.isValid());
    }

    void init()
    {
        UhrStellen(0);
        Weiter = Dauerlauf = Abbruch = false;
        Aktuell = Kopie = TWendelhag{};
        TempoSetzen(SoSchnellWieMoeglich);
    }
    void cleanup() { TempoSetzen(StartTempo); }

    void oeffnenAufJedemWeg_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("kreise");
        for (const bool kreise : {false, true}) {
            const char* art = kreise ? ", with loops" : ", without loops";
            for (const char* weg :
                 {"large box's menu", "small box's menu", "Ctrl+O", "drop", "command line"})
                QTest::addRow("%s%s", weg, art) << QString(weg) << kreise;
        }
    }
    void oeffnenAufJedemWeg()
    {
        // However a maze file comes in, the window shows its maze as a generate command shows
        // a new one: the large picture anew, the small one and the status line empty, no
        // history, the state after a maze with loops when its open cells hold a cycle, and
        // after one without when they do not; the title names the file. A generated maze
        // gives the title "Wendelhag" again.
        QFETCH(QString, weg);
        QFETCH(bool, kreise);
        const std::vector<std::string>& bild = kreise ? Ring : Baum;
        const QString pfad =
            Datei(FOrdner.filePath(kreise ? "ring.wendelhag" : "baum.wendelhag"), bild);
        QVERIFY(!pfad.isEmpty());
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        w.Ausgabe.OeffnenwahlSetzen([&](const QString&) { return pfad; });
        if (weg != "command line") {
            // Something to replace: a maze of the other kind, searched, its way in the small box.
            d.antworten = {"5", "4"};
            (kreise ? w.BB_Zufall : w.BB_Kreise).click();
            Durchsuchen(w, w.BB_StartKreise);
            QVERIFY(w.PB_Loesung.Labyrinth());
            w.BB_Reset.click();
            QVERIFY(w.Suchlauf.Verlauf().Da());
        }

        if (weg == "large box's menu")
            QVERIFY(Waehlen(w, w.PB_Wendelhag, "Wendelhag öffnen …"));
        else if (weg == "small box's menu")
            QVERIFY(Waehlen(w, w.PB_Loesung, "Wendelhag öffnen …"));
        else if (weg == "Ctrl+O")
            QTest::keyClick(w.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        else if (weg == "drop")
            QVERIFY(Ablegen(w, pfad));
        else
            DateiBeimStart(w, {pfad});
        QTRY_COMPARE(Titelzeile(w), QFileInfo(pfad).fileName() + " – Wendelhag");

        QCOMPARE(d.meldungen, QStringList());
        const TWendelhag soll = AusBild(bild);
        QVERIFY(Gleich(Aktuell, soll));
        QVERIFY(Gleich(w.Vorlage(), soll));
        QCOMPARE(AlsBild(w.PB_Wendelhag.Labyrinth().value_or(TWendelhag{})), bild);
        QVERIFY(!w.PB_Loesung.Labyrinth());
        QCOMPARE(w.LB_Stand.text(), QString());
        QVERIFY(!w.Suchlauf.Verlauf().Da());
        QVERIFY(!w.Suchlauf.Loesung());
        QVERIFY(ImZustand(w, kreise ? TZustand::MitKreisen : TZustand::OhneKreise));
        QVERIFY(!w.Bearbeitung.Modell().Ungesichert());

        // The opened maze is searched as a generated one is.
        Durchsuchen(w, w.BB_start);
        QVERIFY(ImZustand(w, TZustand::NachSuche));
        QVERIFY(w.LB_Stand.text().startsWith("Fertig: Weg gefunden"));
        w.BB_Reset.click();
        d.antworten = {"4", "4"};
        w.BB_Zufall.click();
        QCOMPARE(Titelzeile(w), QString("Wendelhag"));
        QCOMPARE(Aktuell.Breite, 9);
    }

    void abgelehnteDateiAendertNichts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt"); // a folder of that name when empty
        QTest::addColumn<QString>("grund");
        QTest::newRow("unknown sign")
            << "zeichen.wendelhag" << QByteArray("Wendelhag 1\nS.x\n..Z\n")
            << "Zeile 2, Spalte 3: unbekanntes Zeichen „x“.";
        QTest::newRow("rows of two lengths")
            << "reihen.wendelhag" << QByteArray("Wendelhag 1\nS..\n; eine Bemerkung\n..Z.\n...\n")
            << "Zeile 4 hat 4 Zeichen, Zeile 2 hat 3.";
        QTest::newRow("no goal") << "ziel.wendelhag" << QByteArray("Wendelhag 1\nS..\n...\n...\n")
                                 << "Der Wendelhag hat kein Ziel „Z“.";
        QTest::newRow("another format")
            << "format.wendelhag" << QByteArray("Labyrinth\nS.Z\n...\n...\n") << "Zeile 1: ";
        QTest::newRow("larger than 64 KB")
            << "gross.wendelhag" << QByteArray("Wendelhag 1\n") + QByteArray(70000, '.')
            << "größer als 64 KB";
        QTest::newRow("binary") << "binaer.wendelhag" << QByteArray("Wendelhag 1\nS\0Z\n", 16)
                                << "Nullbytes";
        QTest::newRow("missing") << "fehlt.wendelhag" << QByteArray() << "Die Datei gibt es nicht.";
        QTest::newRow("a folder") << "ordner.wendelhag" << QByteArray()
                                  << "Das ist ein Ordner, keine Datei.";
    }
    void abgelehnteDateiAendertNichts()
    {
        // A refused file, by Ctrl+O or by a drop, is named in a German message box with the
        // reason, and changes nothing: the maze, both pictures, the history and the frame
        // shown, the status line, the controls and the title stay as they were.
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(name);
        if (name.startsWith("ordner"))
            QVERIFY(QDir().mkpath(pfad));
        else if (!name.startsWith("fehlt"))
            QVERIFY(!Roh(pfad, inhalt).isEmpty());
        const QString gut = Datei(ordner.filePath("gut.wendelhag"), Ring);
        QVERIFY(!gut.isEmpty());

        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        // A file's maze, searched, Reset, an earlier frame of the search shown.
        w.Oeffnen(gut);
        Durchsuchen(w, w.BB_StartKreise);
        w.BB_Reset.click();
        w.Suchlauf.BildWaehlen(5);
        QVERIFY(ImZustand(w, TZustand::RueckblickNachReset));
        const TAnblick vorher = Anblick(w);

        w.Ausgabe.OeffnenwahlSetzen([&](const QString&) { return pfad; });
        QTest::keyClick(w.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Ablegen(w, pfad));
        QCoreApplication::processEvents();
        const QString meldung = "Der Wendelhag „" + pfad + "“ ließ sich nicht öffnen. ";
        QCOMPARE(d.meldungen.size(), 2);
        for (const QString& m : d.meldungen)
            QVERIFY2(m.startsWith(meldung) && m.contains(grund), qPrintable(m));
        QCOMPARE(d.symbole, QList<QMessageBox::Icon>(2, QMessageBox::Warning));
        const QStringList unterschiede = Unterschiede(vorher, Anblick(w));
        QVERIFY2(unterschiede.isEmpty(), qPrintable(unterschiede.join(", ")));
    }

    void kommandozeile()
    {
        // `wendelhag DATEI`: a refused file's message box comes up over the shown window,
        // which afterwards is as after start-up; no file named opens nothing.
        const QString pfad = Roh(FOrdner.filePath("kaputt.wendelhag"), "Wendelhag 2\nS.Z\n");
        QVERIFY(!pfad.isEmpty());
        TF_Wendelhag w;
        DateiBeimStart(w, {});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCoreApplication::processEvents();
        QVERIFY(ImZustand(w, TZustand::NachStart));

        QString gesehen;
        bool ueberDemFenster = false;
        TBediener b({[&](QWidget* oben) {
            auto* box = qobject_cast<QMessageBox*>(oben);
            if (!box) return false;
            gesehen = box->text();
            ueberDemFenster = box->parentWidget() == &w && w.isVisible();
            QTest::keyClick(box, Qt::Key_Return);
            return true;
        }});
        DateiBeimStart(w, {pfad, "noch eine.wendelhag"});
        QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
        QVERIFY2(
            gesehen.startsWith("Der Wendelhag „" + pfad + "“ ließ sich nicht öffnen. Zeile 1:"),
            qPrintable(gesehen));
        QVERIFY(ueberDemFenster);
        QVERIFY(ImZustand(w, TZustand::NachStart));
        QCOMPARE(Titelzeile(w), QString("Wendelhag"));
        QVERIFY(!w.PB_Wendelhag.Labyrinth());
        QCOMPARE(w.LB_Stand.text(), QString());
    }

    void oeffnenNurWoErlaubt()
    {
        // Opening is a command like generating: the menu entry, Ctrl+O and drops act exactly
        // in the states where the generate buttons are on, never while a search runs, and
        // after it at once, whatever frame is shown.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        int gewaehlt = 0;
        w.Ausgabe.OeffnenwahlSetzen([&](const QString&) { return ++gewaehlt, QString(); });
        const QString pfad = Datei(FOrdner.filePath("erlaubt.wendelhag"), Ring);
        QStringList fehler;
        auto pruefen = [&](const char* wann) {
            const bool an = Freigabe(w.Zustand())[std::size_t(TSteuer::Oeffnen)];
            const bool generieren = w.BB_Zufall.isEnabled();
            const int vorher = gewaehlt;
            QTest::keyClick(w.windowHandle(), Qt::Key_O, Qt::ControlModifier);
            const bool gefragt = gewaehlt > vorher;
            const bool genommen = Ablegen(w, pfad, false);
            if (an != generieren || gefragt != an || genommen != an ||
                w.Ausgabe.AktionOeffnen.isEnabled() != an)
                fehler << QString("%1: Spalte %2, Strg+O %3, Ablegen %4")
                              .arg(wann)
                              .arg(an)
                              .arg(gefragt)
                              .arg(genommen);
        };
        pruefen("after start-up");
        TDialoge d;
        d.Anschliessen(w);
        w.Oeffnen(pfad);
        pruefen("after a maze");
        {
            int schritte = 0;
            TTreiber treiber(w, [&](TTreiber& t) {
                if (++schritte == 3) pruefen("while a search waits");
                t.fenster.BB_Step.click();
            });
            w.BB_StartKreise.click();
        }
        pruefen("after a search");
        w.Suchlauf.BildWaehlen(2);
        pruefen("after a search, looking back");
        w.BB_Reset.click();
        pruefen("after Reset");
        w.Suchlauf.BildWaehlen(2);
        pruefen("after Reset, looking back");
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join("; ")));
        // Every state but the one of the running search.
        QCOMPARE(gewaehlt, 6);
    }

    void titelNenntDieDatei()
    {
        // The title names the file whose maze is shown: the one opened, also once the maze
        // is changed, with the unsaved mark right after the name, and the one it was saved
        // in, without the mark; a generated maze gives "Wendelhag", and a picture saved as
        // PNG is no maze file.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        QCOMPARE(Titelzeile(w), QString("Wendelhag"));
        w.Oeffnen(Datei(FOrdner.filePath("labyrinth.wendelhag"), Baum));
        QCOMPARE(Titelzeile(w), QString("labyrinth.wendelhag – Wendelhag"));
        w.Bearbeitung.AktionBearbeiten.trigger();
        Klicken(w, 2, 2);
        QCOMPARE(Titelzeile(w), QString("labyrinth.wendelhag* – Wendelhag"));
        QString ziel = FOrdner.filePath("geaendert.wendelhag");
        w.Ausgabe.DateiwahlSetzen([&](const QString&) { return ziel; });
        QVERIFY(w.Ausgabe.WendelhagSpeichern());
        QCOMPARE(Titelzeile(w), QString("geaendert.wendelhag – Wendelhag"));
        d.antworten = {"4", "4"};
        w.BB_Kreise.click();
        QCOMPARE(Titelzeile(w), QString("Wendelhag"));
        ziel = FOrdner.filePath("bild.png");
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo(ziel).size() > 0);
        QCOMPARE(Titelzeile(w), QString("Wendelhag"));
        QCOMPARE(d.meldungen, QStringList());
    }

    void speichernUndWiederOeffnenEcht()
    {
        // A changed maze, searched, is saved when "Ende" asks, through Qt's own save dialog
        // with the maze's type chosen, and the window closes; a new window opens the file
        // through Qt's own open dialog and shows exactly the maze as it was changed: cells,
        // start, goal and size, without the search's marks.
        const QString pfad = Datei(FOrdner.filePath("vorher.wendelhag"), Baum);
        const QString ziel = FOrdner.filePath("nachher.wendelhag");
        TWendelhag geaendert;
        {
            TF_Wendelhag w;
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            w.Oeffnen(pfad);
            w.Bearbeitung.AktionBearbeiten.trigger();
            Klicken(w, 6, 5);                                      // Baum becomes Ring
            Ziehen(w, {QPoint(1, 1), QPoint(1, 2), QPoint(1, 3)}); // the start moves down
            geaendert = w.Vorlage();
            QCOMPARE(AlsBild(geaendert)[5], Ring[5]);
            QCOMPARE(int(geaendert.StartY), 3);
            Durchsuchen(w, w.BB_start);
            QVERIFY(Anzahl(Aktuell, Weg) > 0);
            int gefragt = 0;
            w.VerwerfenFrageSetzen([&] { return ++gefragt, TVerwerfen::Speichern; });
            TBediener b({[&](QWidget* oben) {
                auto* dialog = qobject_cast<QFileDialog*>(oben);
                if (!dialog) return false;
                b.Pruefen(dialog->windowTitle() == "Wendelhag speichern",
                          "Titel " + dialog->windowTitle());
                b.Pruefen(dialog->selectedNameFilter() == "Wendelhag (*.wendelhag)", "Typ");
                // The maze came from a file: that file is proposed.
                b.Pruefen(Namensfeld(dialog) == "vorher.wendelhag",
                          "Vorschlag " + Namensfeld(dialog));
                b.Pruefen(QDir(dialog->directory()) == QDir(FOrdner.path()),
                          "Ordner " + dialog->directory().path());
                Eintippen(b, dialog, ziel);
                return true;
            }});
            w.BB_Ende.click();
            QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
            QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
            QCOMPARE(gefragt, 1);
            QVERIFY(!w.isVisible());
        }
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TBediener b({[&](QWidget* oben) {
            auto* dialog = qobject_cast<QFileDialog*>(oben);
            if (!dialog) return false;
            b.Pruefen(dialog->windowTitle() == "Wendelhag öffnen",
                      "Titel " + dialog->windowTitle());
            Eintippen(b, dialog, ziel);
            return true;
        }});
        QTest::keyClick(w.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
        QCOMPARE(Titelzeile(w), QString("nachher.wendelhag – Wendelhag"));
        QVERIFY(Gleich(Aktuell, geaendert));
        QCOMPARE(Aktuell.Breite, 7);
        QCOMPARE(Aktuell.Hoehe, 5);
        QVERIFY(ImZustand(w, TZustand::MitKreisen));
    }

    void verwerfenFragen_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("weiter");
        for (const char* befehl :
             {"Ende", "close box", "Zufalls-Wendelhag", "... mit Kreisen", "Ctrl+O", "drop"}) {
            QTest::addRow("%s, Speichern", befehl) << befehl << "Speichern" << true;
            QTest::addRow("%s, Speichern, cancelled", befehl) << befehl << "Speichern/-" << false;
            QTest::addRow("%s, Verwerfen", befehl) << befehl << "Verwerfen" << true;
            QTest::addRow("%s, Abbrechen", befehl) << befehl << "Abbrechen" << false;
        }
    }
    void verwerfenFragen()
    {
        // A changed maze that is not saved is data: ending, closing, generating and opening
        // ask first. "Speichern" saves it as a maze file and goes on once it is saved, not
        // when the save dialog is cancelled; "Verwerfen" goes on; "Abbrechen" leaves the
        // window and the maze as they were.
        QFETCH(QString, befehl);
        QFETCH(QString, antwort);
        QFETCH(bool, weiter);
        QTemporaryDir ordner;
        const QString pfad = Datei(ordner.filePath("anderes.wendelhag"), Ring);
        const QString ziel = ordner.filePath("gesichert.wendelhag");
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        w.Oeffnen(Datei(ordner.filePath("baum.wendelhag"), Baum));
        w.Bearbeitung.AktionBearbeiten.trigger();
        Klicken(w, 3, 2);
        const TWendelhag geaendert = w.Vorlage();
        QVERIFY(w.Bearbeitung.Modell().Ungesichert());
        int gefragt = 0, gewaehlt = 0;
        w.VerwerfenFrageSetzen([&] {
            ++gefragt;
            return antwort.startsWith("Speichern") ? TVerwerfen::Speichern
                   : antwort == "Verwerfen"        ? TVerwerfen::Verwerfen
                                                   : TVerwerfen::Abbrechen;
        });
        w.Ausgabe.DateiwahlSetzen([&](const QString&) {
            ++gewaehlt;
            return antwort == "Speichern/-" ? QString() : ziel;
        });
        w.Ausgabe.OeffnenwahlSetzen([&](const QString&) { return pfad; });
        d.antworten = {"4", "4"};
        const TAnblick vorher = Anblick(w);

        if (befehl == "Ende")
            w.BB_Ende.click();
        else if (befehl == "close box")
            w.close();
        else if (befehl == "Zufalls-Wendelhag")
            w.BB_Zufall.click();
        else if (befehl == "... mit Kreisen")
            w.BB_Kreise.click();
        else if (befehl == "Ctrl+O")
            QTest::keyClick(w.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        else
            QVERIFY(Ablegen(w, pfad));

        QCOMPARE(gefragt, 1);
        QCOMPARE(gewaehlt, antwort.startsWith("Speichern") ? 1 : 0);
        const TGelesen gesichert = WendelhagLaden(ziel);
        QCOMPARE(bool(gesichert.Labyrinth), antwort == "Speichern");
        if (gesichert.Labyrinth) QVERIFY(Gleich(*gesichert.Labyrinth, geaendert));
        const bool geschlossen = !w.isVisible();
        const bool ersetzt = !Gleich(w.Vorlage(), geaendert);
        QCOMPARE(geschlossen || ersetzt, weiter);
        QCOMPARE(geschlossen, weiter && (befehl == "Ende" || befehl == "close box"));
        if (!weiter) {
            // The window as it was: only the title may have been left alone as well.
            const QStringList unterschiede = Unterschiede(vorher, Anblick(w));
            QVERIFY2(unterschiede.isEmpty(), qPrintable(unterschiede.join(", ")));
            QCOMPARE(d.fragen.size(), 0);
        }
    }

    void sonstFragtNichts()
    {
        // Only a changed maze asks, and only before ending, closing, generating and opening:
        // not a generated or opened maze, not a changed one once saved, and never a search,
        // Reset, editing, undo or a picture saved.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        int gefragt = 0;
        w.VerwerfenFrageSetzen([&] { return ++gefragt, TVerwerfen::Abbrechen; });
        const QString pfad = Datei(FOrdner.filePath("frei.wendelhag"), Baum);
        d.antworten = {"4", "4", "5", "5"};
        w.BB_Zufall.click();
        w.BB_Kreise.click();
        w.Oeffnen(pfad);
        QCOMPARE(gefragt, 0);

        w.Bearbeitung.AktionBearbeiten.trigger();
        Klicken(w, 3, 2);
        QTest::keyClick(w.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
        w.Bearbeitung.AktionBearbeiten.trigger();
        Durchsuchen(w, w.BB_start);
        w.BB_Reset.click();
        w.Ausgabe.DateiwahlSetzen([&](const QString&) { return FOrdner.filePath("frei.png"); });
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(gefragt, 0);

        // Saved, the changed maze goes without a question; changed again, it asks again.
        w.Ausgabe.DateiwahlSetzen(
            [&](const QString&) { return FOrdner.filePath("frei-gesichert.wendelhag"); });
        QVERIFY(w.Ausgabe.WendelhagSpeichern());
        w.Oeffnen(pfad);
        QCOMPARE(gefragt, 0);
        w.Bearbeitung.AktionBearbeiten.trigger();
        Klicken(w, 3, 2);
        QTest::keyClick(w.windowHandle(), Qt::Key_Z, Qt::ControlModifier); // nothing to lose
        w.Oeffnen(pfad);
        QCOMPARE(gefragt, 0);
        QCOMPARE(d.meldungen, QStringList());
    }

    void echteFrage()
    {
        // The question in its real box: its text, the three German buttons, Escape for
        // "Abbrechen", and Enter for "Speichern", which opens the save dialog; "Verwerfen"
        // lets the command go on.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        w.Oeffnen(Datei(FOrdner.filePath("echt.wendelhag"), Baum));
        w.Bearbeitung.AktionBearbeiten.trigger();
        Klicken(w, 3, 2);
        w.VerwerfenFrageSetzen({});
        int gewaehlt = 0;
        w.Ausgabe.DateiwahlSetzen([&](const QString&) { return ++gewaehlt, QString(); });

        QStringList knoepfe;
        auto frage = [&](std::function<void(QMessageBox*)> antworten) {
            return [&knoepfe, antworten](QWidget* oben) {
                auto* box = qobject_cast<QMessageBox*>(oben);
                if (!box) return false;
                knoepfe.clear();
                for (QAbstractButton* k : box->buttons())
                    knoepfe << k->text();
                knoepfe << box->text() << QString::number(box->icon());
                antworten(box);
                return true;
            };
        };
        for (const char* wie : {"Escape", "Enter", "Verwerfen"}) {
            const QString art(wie);
            TBediener b({frage([&](QMessageBox* box) {
                if (art == "Verwerfen") {
                    for (QAbstractButton* k : box->buttons())
                        if (k->text() == "Verwerfen") QTest::mouseClick(k, Qt::LeftButton);
                } else {
                    QTest::keyClick(box, art == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
                }
            })});
            d.antworten = {"4", "4"};
            w.BB_Zufall.click();
            QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
            QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
            std::sort(knoepfe.begin(), knoepfe.begin() + 3);
            QCOMPARE(knoepfe, QStringList({"Abbrechen", "Speichern", "Verwerfen",
                                           "Der geänderte Wendelhag ist nicht gespeichert. "
                                           "Verwerfen?",
                                           QString::number(QMessageBox::Question)}));
            QCOMPARE(gewaehlt, art == "Escape" ? 0 : 1);
            QCOMPARE(d.fragen.size(), art == "Verwerfen" ? 2 : 0);
            QCOMPARE(Aktuell.Breite, art == "Verwerfen" ? 9 : 7);
            Aktivieren(w);
        }
    }

    void dateiVorschlagenUndBemerkungenBehalten()
    {
        // "Bild speichern …" on a maze opened from a file proposes that file, in its folder,
        // as the maze's type, in Qt's own dialog; saved there or under another name, the file
        // keeps the comments it was opened with, where they stood, and the title names it.
        // The small box's picture and a generated maze are proposed as PNG, as before.
        QTemporaryDir ordner;
        const QString pfad = Roh(ordner.filePath("eigen.wendelhag"),
                                 "Wendelhag 1\n; Klasse 5a: Sackgassen\nS..\n; Mitte\n...\n"
                                 "..Z\n; Ende\n");
        QVERIFY(!pfad.isEmpty());
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        w.Oeffnen(pfad);
        QCOMPARE(Titelzeile(w), QString("eigen.wendelhag – Wendelhag"));
        w.Bearbeitung.AktionBearbeiten.trigger();
        Klicken(w, 2, 2); // a wall more
        QCOMPARE(Titelzeile(w), QString("eigen.wendelhag* – Wendelhag"));
        w.Bearbeitung.AktionBearbeiten.trigger();

        TBediener b({[&](QWidget* oben) {
            auto* dialog = qobject_cast<QFileDialog*>(oben);
            if (!dialog) return false;
            b.Pruefen(dialog->windowTitle() == "Bild speichern", "Titel " + dialog->windowTitle());
            b.Pruefen(dialog->selectedNameFilter() == "Wendelhag (*.wendelhag)",
                      "Typ " + dialog->selectedNameFilter());
            b.Pruefen(Namensfeld(dialog) == "eigen.wendelhag", "Vorschlag " + Namensfeld(dialog));
            b.Pruefen(QDir(dialog->directory()) == QDir(ordner.path()),
                      "Ordner " + dialog->directory().path());
            Eintippen(b, dialog, ordner.filePath("kopie"));
            return true;
        }});
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
        Aktivieren(w);
        QCOMPARE(Titelzeile(w), QString("kopie.wendelhag – Wendelhag"));
        QFile kopie(ordner.filePath("kopie.wendelhag"));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), QByteArray("Wendelhag 1\n; Klasse 5a: Sackgassen\nS..\n"
                                             "; Mitte\n.#.\n..Z\n; Ende\n"));

        // Saved again, the file it was saved as is proposed; pictures go where the last file
        // went.
        QStringList vorschlaege;
        w.Ausgabe.DateiwahlSetzen([&](const QString& vorschlag) {
            vorschlaege << vorschlag;
            return QString();
        });
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        Durchsuchen(w, w.BB_StartKreise);
        QVERIFY(w.PB_Loesung.Labyrinth());
        QVERIFY(Waehlen(w, w.PB_Loesung, "Bild speichern …"));
        w.BB_Reset.click();
        d.antworten = {"5", "4"};
        w.BB_Zufall.click();
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(vorschlaege, QStringList({ordner.filePath("kopie.wendelhag"),
                                           ordner.filePath("wendelhag-1x1.png"),
                                           ordner.filePath("wendelhag-5x4.png")}));
        QCOMPARE(d.meldungen, QStringList());
    }

    void neueAenderungNachDemSichernFragt()
    {
        // Saved, a change taken back and a new one made in its place: the maze is not the one
        // saved, the title says so, and generating asks before the maze goes.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        int gefragt = 0;
        w.VerwerfenFrageSetzen([&] { return ++gefragt, TVerwerfen::Abbrechen; });
        w.Oeffnen(Datei(FOrdner.filePath("ersetzt.wendelhag"), Baum));
        w.Bearbeitung.AktionBearbeiten.trigger();
        Klicken(w, 3, 2);
        w.Ausgabe.DateiwahlSetzen([&](const QString& vorschlag) { return vorschlag; });
        QVERIFY(w.Ausgabe.WendelhagSpeichern());
        QCOMPARE(Titelzeile(w), QString("ersetzt.wendelhag – Wendelhag"));
        QTest::keyClick(w.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Titelzeile(w), QString("ersetzt.wendelhag* – Wendelhag"));
        Klicken(w, 4, 2);
        QCOMPARE(Titelzeile(w), QString("ersetzt.wendelhag* – Wendelhag"));
        const TWendelhag geaendert = w.Vorlage();
        d.antworten = {"4", "4"};
        w.BB_Zufall.click();
        QCOMPARE(gefragt, 1);
        QVERIFY(Gleich(w.Vorlage(), geaendert));
    }

    void ablegenNachZustandswechsel()
    {
        // A drop is opened once it has ended; when a search has started meanwhile, opening is
        // off by then and the file is not opened: the search goes on in its maze.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        w.Oeffnen(Datei(FOrdner.filePath("vorher-abgelegt.wendelhag"), Ring));
        const TWendelhag vorher = w.Vorlage();
        const QString pfad = Datei(FOrdner.filePath("spaet-abgelegt.wendelhag"), Baum);
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(pfad)});
        QDragEnterEvent betreten(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &betreten);
        QVERIFY(betreten.isAccepted());
        QDropEvent ablegen(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &ablegen);
        QVERIFY(ablegen.isAccepted());
        // Before the messages run again, a search starts; its waits deliver the drop's open.
        QStringList titel;
        std::vector<TWendelhag> vorlagen;
        TTreiber t(w, [&](TTreiber& t) {
            titel << Titelzeile(t.fenster);
            vorlagen.push_back(t.fenster.Vorlage());
            t.fenster.BB_Step.click();
        });
        // A search that lost its maze to the file would wait for a step that no button gives:
        // it ends long before this, and is given up then.
        t.grenze = 2000;
        w.BB_start.click();
        QVERIFY(t.bilder.size() > 2);
        QCOMPARE(titel.count("vorher-abgelegt.wendelhag – Wendelhag"), titel.size());
        for (const TWendelhag& v : vorlagen)
            QVERIFY(Gleich(v, vorher));
        QVERIFY(ImZustand(w, TZustand::NachSuche));
        QVERIFY(Gleich(w.Vorlage(), vorher));
        QCOMPARE(Titelzeile(w), QString("vorher-abgelegt.wendelhag – Wendelhag"));
        QCOMPARE(d.meldungen, QStringList());
    }

    void enterNachDemStart_data()
    {
        QTest::addColumn<bool>("datei");
        QTest::newRow("empty window") << false;
        QTest::newRow("started with a maze file") << true;
    }
    void enterNachDemStart()
    {
        // Enter right after start-up ends nothing: "Ende" holds the focus of an empty window,
        // but Enter presses it only once the user has chosen it, by Tab or Shift+Tab; a
        // window started with a maze file holds the focus itself, as after a generate
        // command, and Enter presses nothing there either.
        QFETCH(bool, datei);
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (datei) {
            DateiBeimStart(w, {Datei(FOrdner.filePath("start.wendelhag"), Baum)});
            QTRY_COMPARE(Titelzeile(w), QString("start.wendelhag – Wendelhag"));
            QCOMPARE(QApplication::focusWidget(), &w);
        } else {
            QCOMPARE(QApplication::focusWidget(), &w.BB_Ende);
        }
        const TWendelhag vorher = w.Vorlage();
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        QTest::keyClick(w.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::qWait(50);
        QVERIFY(w.isVisible());
        QVERIFY(Gleich(w.Vorlage(), vorher));
        QVERIFY(ImZustand(w, datei ? TZustand::OhneKreise : TZustand::NachStart));

        // Chosen by the user, "Ende" ends by Enter.
        if (datei) {
            w.BB_Ende.setFocus(Qt::TabFocusReason);
        } else {
            // Tab goes on by the layout: past "Breitensuche", off, to the pace's slider.
            QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &w.PN_Tempo.TB_Tempo);
            QTest::keyClick(w.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(QApplication::focusWidget(), &w.BB_Ende);
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        QVERIFY(!w.isVisible());
    }

  private:
    QTemporaryDir FHeim;
    QTemporaryDir FOrdner;
};

QTEST_MAIN(TestOeffnen)
#include "tst_oeffnen.moc"
