#include "Bediener.h"
#include "Bilder.h"
#include "Entziffern.h"
#include "TBildausgabe.h"
#include "Wendelhagdatei.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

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

/// A window with the two paint boxes and their menus, as the main window has them.
struct TFenster
{
    QWidget fenster;
    TPaintBox gross{&fenster, QRect(56, 16, 377, 337), QFont()};
    TPaintBox klein{&fenster, QRect(480, 208, 241, 249), QFont()};
    QStringList meldungen;
    TBildausgabe ausgabe{fenster, gross, klein,
                         [this](QMessageBox::Icon, const QString& text) { meldungen << text; }};
    QAction bearbeiten{QStringLiteral("Bearbeiten")};

    TFenster()
    {
        fenster.resize(740, 480);
        bearbeiten.setCheckable(true);
        bearbeiten.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    }
    void Zeigen()
    {
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
    }
    /// The menu of a box as "text|shortcut|on or off", separators as "-".
    QStringList Menue(TPaintBox& pb)
    {
        QStringList texte;
        TBediener b({[&](QWidget* oben) {
            auto* menue = qobject_cast<QMenu*>(oben);
            if (!menue) return false;
            for (const QAction* a : menue->actions())
                texte << (a->isSeparator() ? QString("-")
                                           : a->text() + "|" + a->shortcut().toString() + "|" +
                                                 (a->isEnabled() ? "an" : "aus"));
            QTest::keyClick(menue, Qt::Key_Escape);
            return true;
        }});
        QTest::mouseClick(fenster.windowHandle(), Qt::RightButton, {}, pb.geometry().center());
        if (!QTest::qWaitFor([&] { return b.Fertig(); }, 30000)) texte << "kein Menü";
        return texte;
    }
    /// Chooses the entry of a box's menu with the given text.
    bool Waehlen(TPaintBox& pb, const QString& text)
    {
        bool gefunden = false;
        TBediener b({[&](QWidget* oben) {
            auto* menue = qobject_cast<QMenu*>(oben);
            if (!menue) return false;
            for (QAction* a : menue->actions())
                if (a->text() == text) {
                    gefunden = true;
                    menue->setActiveAction(a);
                    QTest::keyClick(menue, Qt::Key_Return);
                    return true;
                }
            QTest::keyClick(menue, Qt::Key_Escape);
            return true;
        }});
        QTest::mouseClick(fenster.windowHandle(), Qt::RightButton, {}, pb.geometry().center());
        return QTest::qWaitFor([&] { return b.Fertig(); }, 30000) && gefunden;
    }
};

QFileDialog* Dateidialog(QWidget* oben)
{
    return qobject_cast<QFileDialog*>(oben);
}

QString Namensfeld(QFileDialog* f)
{
    auto* e = f->findChild<QLineEdit*>("fileNameEdit");
    return e ? e->text() : QString();
}

/// The step for the worksheet's question: checks the presets, types a title over the
/// selected preset when one is given, and confirms with Enter.
TBediener::TSchritt Blattfrage(TBediener& b, const QString& titel)
{
    return [&b, titel](QWidget* oben) {
        auto* d = qobject_cast<QDialog*>(oben);
        if (!d || d->objectName() != "Arbeitsblattfrage") return false;
        auto* t = d->findChild<QLineEdit*>("titel");
        auto* a = d->findChild<QLineEdit*>("aufgabe");
        b.Pruefen(t && a, "keine Felder");
        if (!t || !a) return true;
        b.Pruefen(d->windowTitle() == "Arbeitsblatt", "Titel " + d->windowTitle());
        b.Pruefen(t->text() == "Wendelhag 5 × 2", "Überschrift " + t->text());
        b.Pruefen(t->selectedText() == t->text(), "Überschrift nicht ausgewählt");
        b.Pruefen(a->text() == "Finde den Weg von S nach Z.", "Aufgabe " + a->text());
        d->activateWindow();
        QApplication::setActiveWindow(d);
        b.Pruefen(QApplication::focusWidget() == t, "Fokus nicht auf der Überschrift");
        if (!titel.isEmpty()) QTest::keyClicks(t, titel);
        QTest::keyClick(t, Qt::Key_Return);
        return true;
    };
}

} // namespace

class TestAusgabemenue : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // A home of its own with a pictures folder, where the dialogs start.
        QVERIFY(FHeim.isValid());
        qputenv("HOME", FHeim.path().toUtf8());
        QVERIFY(QDir(FHeim.path()).mkpath("Pictures"));
    }

    void menueWaechstMitDemFenster()
    {
        // The window adds opening to both menus, the worksheets and its own entries to the
        // large box's; each entry is on while its action is, a picture's or a worksheet's
        // only while the box shows a maze. Opening acts on the window: both menus name Ctrl+O.
        TFenster f;
        f.Zeigen();
        const QStringList bilder{"Bild kopieren|Ctrl+C|aus", "Bild speichern …|Ctrl+S|aus",
                                 "Drucken …|Ctrl+P|aus"};
        QCOMPARE(f.Menue(f.gross), bilder);
        f.ausgabe.OeffnenSetzen([](const QString&) {});
        f.ausgabe.ArbeitsblattquelleSetzen([] { return std::optional(TArbeitsblatt{}); });
        f.ausgabe.ZusatzSetzen({&f.bearbeiten});
        const QStringList dazu{"-", "Arbeitsblatt speichern …||aus", "Arbeitsblatt drucken …||aus",
                               "-", "Wendelhag öffnen …|Ctrl+O|an",  "Bearbeiten|Ctrl+E|an"};
        QCOMPARE(f.Menue(f.gross), bilder + dazu);
        QCOMPARE(f.Menue(f.klein),
                 QStringList({"Bild kopieren||aus", "Bild speichern …||aus", "Drucken …||aus", "-",
                              "Wendelhag öffnen …|Ctrl+O|an"}));

        Zeichnen(Geloest(), f.gross);
        f.ausgabe.AktionSpeichern.setEnabled(false);
        f.ausgabe.AktionArbeitsblattDrucken.setEnabled(false);
        f.ausgabe.AktionOeffnen.setEnabled(false);
        f.bearbeiten.setEnabled(false);
        QCOMPARE(f.Menue(f.gross),
                 QStringList({"Bild kopieren|Ctrl+C|an", "Bild speichern …|Ctrl+S|aus",
                              "Drucken …|Ctrl+P|an", "-", "Arbeitsblatt speichern …||an",
                              "Arbeitsblatt drucken …||aus", "-", "Wendelhag öffnen …|Ctrl+O|aus",
                              "Bearbeiten|Ctrl+E|aus"}));

        // Taken away again, the entries go.
        f.ausgabe.OeffnenSetzen({});
        f.ausgabe.ArbeitsblattquelleSetzen({});
        f.ausgabe.ZusatzSetzen({});
        QCOMPARE(f.Menue(f.gross).size(), 3);
    }

    void oeffnenNurWennAn()
    {
        // Ctrl+O and the menu entry ask for a file and hand the path on, the small box's menu
        // too; a disabled action and a window that offers no opening ask nothing.
        TFenster f;
        f.Zeigen();
        QStringList gefragt, geoeffnet;
        f.ausgabe.OeffnenwahlSetzen([&](const QString& ordner) {
            gefragt << ordner;
            return QStringLiteral("/tmp/x.wendelhag");
        });
        QTest::keyClick(f.fenster.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(gefragt.isEmpty());
        f.ausgabe.OeffnenSetzen([&](const QString& pfad) { geoeffnet << pfad; });
        QTest::keyClick(f.fenster.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(gefragt, QStringList{FHeim.filePath("Pictures")});
        QVERIFY(f.Waehlen(f.klein, "Wendelhag öffnen …"));
        // The next dialog starts where the last file came from.
        QCOMPARE(gefragt.value(1), QString("/tmp"));
        QCOMPARE(geoeffnet, QStringList({"/tmp/x.wendelhag", "/tmp/x.wendelhag"}));
        f.ausgabe.AktionOeffnen.setEnabled(false);
        Aktivieren(f.fenster);
        QTest::keyClick(f.fenster.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        f.ausgabe.Oeffnen();
        QCOMPARE(geoeffnet.size(), 2);
    }

    void oeffnenDurchDenEchtenDialog()
    {
        // Qt's own dialog, "Wendelhag öffnen", offers maze files and all files; the path
        // chosen goes to the window, and Cancel hands nothing on.
        TFenster f;
        f.Zeigen();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("labyrinth.wendelhag");
        QCOMPARE(WendelhagSchreiben(pfad, OhneWeg(Geloest())), QString());
        QStringList geoeffnet;
        f.ausgabe.OeffnenSetzen([&](const QString& p) { geoeffnet << p; });
        for (const bool abbrechen : {true, false}) {
            TBediener b({[&](QWidget* oben) {
                QFileDialog* d = Dateidialog(oben);
                if (!d) return false;
                b.Pruefen(d->windowTitle() == "Wendelhag öffnen", "Titel " + d->windowTitle());
                b.Pruefen(d->testOption(QFileDialog::DontUseNativeDialog), "nicht Qts eigener");
                b.Pruefen(d->acceptMode() == QFileDialog::AcceptOpen, "kein Öffnen");
                b.Pruefen(d->nameFilters() ==
                              QStringList({"Wendelhag (*.wendelhag)", "Alle Dateien (*)"}),
                          "Filter " + d->nameFilters().join(", "));
                b.Pruefen(d->directory().absolutePath() == FHeim.filePath("Pictures"), "Ordner");
                if (abbrechen)
                    QTest::keyClick(d, Qt::Key_Escape);
                else
                    Eintippen(b, d, pfad);
                return true;
            }});
            Aktivieren(f.fenster);
            QTest::keyClick(f.fenster.windowHandle(), Qt::Key_O, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
            QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
            QCOMPARE(geoeffnet, abbrechen ? QStringList() : QStringList{pfad});
        }
    }

    void wendelhagSpeichernUndWiederOeffnen_data()
    {
        QTest::addColumn<bool>("quelle");
        QTest::newRow("the window gives the maze") << true;
        QTest::newRow("the box's record without the way") << false;
    }
    void wendelhagSpeichernUndWiederOeffnen()
    {
        // In the save dialog the fourth type gives the name wendelhag-<w>x<h>.wendelhag; the
        // file holds the maze as the window gives it, else the box's without the way, and
        // opened again it is that maze. The window hears where it went.
        QFETCH(bool, quelle);
        TFenster f;
        f.Zeigen();
        const TWendelhag geloest = Geloest();
        Zeichnen(geloest, f.gross);
        // A maze the window holds, which the box does not show: a wall less.
        TWendelhag eigenes = OhneWeg(geloest);
        eigenes.Feld[3][4] = Frei;
        if (quelle) f.ausgabe.LabyrinthquelleSetzen([&] { return std::optional(eigenes); });
        QStringList gesichert;
        f.ausgabe.GesichertSetzen([&](const QString& pfad, const TWendelhag& m) {
            gesichert << pfad;
            QVERIFY(GleicheZellen(m, quelle ? eigenes : OhneWeg(geloest)));
        });
        QTemporaryDir ordner;
        TBediener b({[&](QWidget* oben) {
            QFileDialog* d = Dateidialog(oben);
            if (!d) return false;
            b.Pruefen(d->windowTitle() == "Bild speichern", "Titel " + d->windowTitle());
            b.Pruefen(Namensfeld(d) == "wendelhag-5x2.png", "Vorschlag " + Namensfeld(d));
            auto* typ = d->findChild<QComboBox*>("fileTypeCombo");
            b.Pruefen(typ && typ->count() == 4, "Typen");
            if (typ) {
                typ->setFocus();
                QTest::keyClick(typ, Qt::Key_End);
            }
            b.Pruefen(d->selectedNameFilter() == "Wendelhag (*.wendelhag)", "Typ");
            b.Pruefen(Namensfeld(d) == "wendelhag-5x2.wendelhag", "Name " + Namensfeld(d));
            Eintippen(b, d, ordner.filePath(Namensfeld(d)));
            return true;
        }});
        QTest::keyClick(f.fenster.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
        const QString pfad = ordner.filePath("wendelhag-5x2.wendelhag");
        QCOMPARE(gesichert, QStringList{pfad});
        QVERIFY(f.meldungen.isEmpty());
        const TGelesen g = WendelhagLaden(pfad);
        QVERIFY2(g.Labyrinth, qPrintable(g.Grund));
        const TWendelhag soll = quelle ? eigenes : OhneWeg(geloest);
        QVERIFY(GleicheZellen(*g.Labyrinth, soll));
        QCOMPARE(g.Labyrinth->StartY, soll.StartY);
        QCOMPARE(g.Labyrinth->ZielX, soll.ZielX);
    }

    void wendelhagSpeichernFuerDasFenster()
    {
        // The window's own "save the maze" opens the dialog with the maze's type chosen and
        // says whether the maze was saved; Cancel saves nothing.
        TFenster f;
        f.Zeigen();
        QVERIFY(!f.ausgabe.WendelhagSpeichern()); // no maze shown
        Zeichnen(Geloest(), f.gross);
        QTemporaryDir ordner;
        for (const bool abbrechen : {true, false}) {
            TBediener b({[&](QWidget* oben) {
                QFileDialog* d = Dateidialog(oben);
                if (!d) return false;
                b.Pruefen(d->windowTitle() == "Wendelhag speichern", "Titel " + d->windowTitle());
                b.Pruefen(d->selectedNameFilter() == "Wendelhag (*.wendelhag)", "Typ");
                b.Pruefen(Namensfeld(d) == "wendelhag-5x2.wendelhag", "Name " + Namensfeld(d));
                if (abbrechen) {
                    QTest::keyClick(d, Qt::Key_Escape);
                    return true;
                }
                // Typed without a suffix, the name gets the chosen type's.
                Eintippen(b, d, ordner.filePath("mein"));
                return true;
            }});
            Aktivieren(f.fenster);
            const bool gesichert = f.ausgabe.WendelhagSpeichern();
            QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
            QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
            QCOMPARE(gesichert, !abbrechen);
        }
        QVERIFY(WendelhagLaden(ordner.filePath("mein.wendelhag")).Labyrinth);
    }

    void wendelhagSchlaegtFehl()
    {
        // A maze file that cannot be written is named in a German message with the reason;
        // the window hears of no save.
        TFenster f;
        Zeichnen(Geloest(), f.gross);
        int gesichert = 0;
        f.ausgabe.GesichertSetzen([&](const QString&, const TWendelhag&) { ++gesichert; });
        f.ausgabe.DateiwahlSetzen([](const QString&) { return QString("/fehlt/a.wendelhag"); });
        QVERIFY(!f.ausgabe.WendelhagSpeichern());
        f.ausgabe.LabyrinthquelleSetzen([] { return std::optional<TWendelhag>(); });
        f.ausgabe.DateiwahlSetzen([](const QString&) { return QDir::tempPath() + "/b.wendelhag"; });
        QVERIFY(!f.ausgabe.WendelhagSpeichern());
        QCOMPARE(f.meldungen.size(), 2);
        QVERIFY2(f.meldungen[0].startsWith("Der Wendelhag konnte nicht als „/fehlt/a.wendelhag“ "
                                           "gespeichert werden. Die Datei lässt sich"),
                 qPrintable(f.meldungen[0]));
        QVERIFY2(f.meldungen[1].endsWith("Es ist kein Wendelhag da."), qPrintable(f.meldungen[1]));
        QCOMPARE(gesichert, 0);
        QVERIFY(!QFileInfo::exists(QDir::tempPath() + "/b.wendelhag"));
    }

    void arbeitsblattSpeichern()
    {
        // "Arbeitsblatt speichern …" asks for the sheet's heading and task, preset with the
        // maze's size and "Finde den Weg von S nach Z.", then in Qt's own dialog for a PDF,
        // proposed as arbeitsblatt-<w>x<h>.pdf, and writes the window's worksheet there with
        // that heading and task: two pages when there is a way. Another type is refused.
        TFenster f;
        f.Zeigen();
        Zeichnen(Geloest(), f.gross);
        f.ausgabe.ArbeitsblattquelleSetzen([] {
            return std::optional(TArbeitsblatt{Geloest(), Geloest()});
        });
        QTemporaryDir ordner;
        TBediener b(
            {Blattfrage(b, "Labyrinth der Woche"), [&](QWidget* oben) {
                 QFileDialog* d = Dateidialog(oben);
                 if (!d) return false;
                 b.Pruefen(d->windowTitle() == "Arbeitsblatt speichern",
                           "Titel " + d->windowTitle());
                 b.Pruefen(d->nameFilters() == QStringList{"PDF-Dokument, A4 (*.pdf)"}, "Filter");
                 b.Pruefen(Namensfeld(d) == "arbeitsblatt-5x2.pdf", "Name " + Namensfeld(d));
                 Eintippen(b, d, ordner.filePath("blatt"));
                 return true;
             }});
        QVERIFY(f.Waehlen(f.gross, "Arbeitsblatt speichern …"));
        QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
        const QString pfad = ordner.filePath("blatt.pdf");
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(datei.read(5) == "%PDF-");
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QProcess text;
            text.start("pdftotext", {pfad, "-"});
            QVERIFY(text.waitForFinished());
            const QString seiten = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY2(seiten.contains("Name:") && seiten.contains("Lösung"), qPrintable(seiten));
            QCOMPARE(seiten.count("Lösung"), 1);
            QCOMPARE(seiten.section('\n', 0, 0).trimmed(), QString("Labyrinth der Woche"));
            QVERIFY2(seiten.contains("Lösung – Labyrinth der Woche"), qPrintable(seiten));
            QCOMPARE(seiten.count("Finde den Weg von S nach Z."), 1);
            QVERIFY(!seiten.contains("Wendelhag 5 × 2"));
        }

        f.ausgabe.BlattfrageSetzen(
            [](const QString& titel, const QString& aufgabe) { return std::pair(titel, aufgabe); });
        f.ausgabe.DateiwahlSetzen([&](const QString&) { return ordner.filePath("blatt.png"); });
        f.ausgabe.ArbeitsblattSpeichern();
        QCOMPARE(
            f.meldungen,
            QStringList{"Das Arbeitsblatt konnte nicht als „" + ordner.filePath("blatt.png") +
                        "“ gespeichert werden. Ein Arbeitsblatt ist ein PDF-Dokument (.pdf)."});
    }

    void arbeitsblattDrucken()
    {
        // "Arbeitsblatt drucken …" asks for heading and task, then shows both pages in Qt's
        // print preview; cancelled, the question prints nothing.
        TFenster f;
        f.Zeigen();
        Zeichnen(Geloest(), f.gross);
        f.ausgabe.ArbeitsblattquelleSetzen([] {
            return std::optional(TArbeitsblatt{OhneWeg(Geloest()), Geloest()});
        });
        int seiten = -1;
        QString dokument;
        TBediener b({Blattfrage(b, QString()), [&](QWidget* oben) {
                         auto* vorschau = qobject_cast<QPrintPreviewDialog*>(oben);
                         if (!vorschau) return false;
                         if (auto* v = vorschau->findChild<QPrintPreviewWidget*>())
                             seiten = v->pageCount();
                         dokument = vorschau->printer()->docName();
                         vorschau->reject();
                         return true;
                     }});
        QVERIFY(f.Waehlen(f.gross, "Arbeitsblatt drucken …"));
        QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        QCOMPARE(seiten, 2);
        QCOMPARE(dokument, QString("arbeitsblatt-5x2"));
        QVERIFY(f.meldungen.isEmpty());

        int vorschauen = 0;
        f.ausgabe.VorschauSetzen(
            [&](QPrinter&, const std::function<void(QPrinter&)>&) { ++vorschauen; });
        TBediener abbrechen({[](QWidget* oben) {
            if (oben->objectName() != "Arbeitsblattfrage") return false;
            QTest::keyClick(oben, Qt::Key_Escape);
            return true;
        }});
        Aktivieren(f.fenster);
        QVERIFY(f.Waehlen(f.gross, "Arbeitsblatt drucken …"));
        QTRY_VERIFY_WITH_TIMEOUT(abbrechen.Fertig(), 30000);
        QCOMPARE(vorschauen, 0);
    }

  private:
    QTemporaryDir FHeim;
};

QTEST_MAIN(TestAusgabemenue)
#include "tst_ausgabemenue.moc"
