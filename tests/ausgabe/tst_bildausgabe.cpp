#include "../U_io/Treiber.h"
#include "Bediener.h"
#include "Dateien.h"
#include "Entziffern.h"
#include "Globale.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <deque>

namespace {

QPoint Mitte(const QWidget& w)
{
    return w.geometry().center();
}

void Rechtsklick(TF_Wendelhag& w, const TPaintBox& pb)
{
    QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, Mitte(pb));
}

QStringList Texte(const QMenu& menue)
{
    QStringList texte;
    for (const QAction* a : menue.actions())
        texte << (a->isSeparator() ? QString("-")
                                   : a->text() + "|" + a->shortcut().toString() + "|" +
                                         (a->isEnabled() ? "an" : "aus"));
    return texte;
}

/// The maze in a picture of its grid as the box draws it, or as a file shows it.
TWendelhag Gelesen(const QImage& bild, const TWendelhag& m, int s, const QFont& schrift,
                   bool papier = false)
{
    return Entziffern(bild, {0, 0}, s, m.Breite, m.Hoehe, schrift, papier);
}

QImage Png(const QString& pfad)
{
    QImage bild;
    bild.load(pfad, "PNG");
    return bild;
}

/// A printer's engines that paint nothing but count what they are given, and that refuse
/// the job at its beginning or at its end, as a print system can.
class TDruckwerk : public QPaintEngine, public QPrintEngine
{
  public:
    TDruckwerk(bool anfangen, bool abschliessen)
        : QPaintEngine(AllFeatures), FAnfangen(anfangen), FAbschliessen(abschliessen)
    {
    }

    int gemalt = 0; ///< drawings given to the engine

    // QPaintEngine
    bool begin(QPaintDevice*) override { return FAnfangen; }
    bool end() override { return FAbschliessen; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++gemalt; }
    void drawPath(const QPainterPath&) override { ++gemalt; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++gemalt; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++gemalt; }
    Type type() const override { return User; }

    // QPrintEngine: an A4 page at 300 dpi.
    void setProperty(PrintEnginePropertyKey key, const QVariant& wert) override
    {
        FEigenschaften[key] = wert;
    }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        if (key == PPK_QPageLayout && !FEigenschaften.contains(key))
            return QVariant::fromValue(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        return FEigenschaften.value(key);
    }
    bool newPage() override { return true; }
    bool abort() override { return true; }
    int metric(QPaintDevice::PaintDeviceMetric m) const override
    {
        const QPageLayout seite = property(PPK_QPageLayout).value<QPageLayout>();
        switch (m) {
        case QPaintDevice::PdmWidth:
            return seite.paintRectPixels(300).width();
        case QPaintDevice::PdmHeight:
            return seite.paintRectPixels(300).height();
        case QPaintDevice::PdmWidthMM:
            return int(seite.paintRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM:
            return int(seite.paintRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 300; // the resolutions
        }
    }
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }

  private:
    bool FAnfangen;
    bool FAbschliessen;
    QHash<PrintEnginePropertyKey, QVariant> FEigenschaften;
};

/// A printer that prints through a TDruckwerk.
class TDrucker : public QPrinter
{
  public:
    explicit TDrucker(TDruckwerk& werk) { setEngines(&werk, &werk); }
};

} // namespace

class TestBildausgabe : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // A home of its own with a pictures folder, where the save dialog starts.
        QVERIFY(FHeim.isValid());
        qputenv("HOME", FHeim.path().toUtf8());
        QVERIFY(QDir(FHeim.path()).mkpath("Pictures"));
    }

    void init()
    {
        FGlobale.emplace(StartTempo, Aktuell, Kopie);
        UhrStellen(0);
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { FGlobale.reset(); }

    void ohneLabyrinthAlles_aus()
    {
        // While a box shows no maze, its menu offers the picture's entries disabled, and their
        // shortcuts do nothing; only the large box's menu names them, as they act on it.
        // Opening is on from the start, editing only once there is a maze.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        int gefragt = 0;
        w.Ausgabe.DateiwahlSetzen([&](const QString&) { return ++gefragt, QString(); });
        w.Ausgabe.VorschauSetzen([&](QPrinter&, const auto&) { ++gefragt; });
        QStringList gesehen[2];
        for (int i = 0; i < 2; ++i) {
            TBediener b({[&, i](QWidget* oben) {
                auto* menue = qobject_cast<QMenu*>(oben);
                if (!menue) return false;
                gesehen[i] = Texte(*menue);
                QTest::keyClick(menue, Qt::Key_Escape);
                return true;
            }});
            Rechtsklick(w, i == 0 ? w.PB_Wendelhag : w.PB_Loesung);
            QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        }
        QCOMPARE(gesehen[0],
                 QStringList({"Bild kopieren|Ctrl+C|aus", "Bild speichern …|Ctrl+S|aus",
                              "Drucken …|Ctrl+P|aus", "-", "Arbeitsblatt speichern …||aus",
                              "Arbeitsblatt drucken …||aus", "-", "Wendelhag öffnen …|Ctrl+O|an",
                              "Bearbeiten|Ctrl+E|aus", "Rückgängig|Ctrl+Z|aus",
                              "Wiederholen|Ctrl+Y|aus", "Vorhersage|F2|an", "Besuchte Zellen||an",
                              "Ablauf|F4|an", "Vergleich …|F3|aus", "Verlauf von||aus",
                              "Farben||an", "Sprache||an", "Einstellungen zurücksetzen||an"}));
        QCOMPARE(gesehen[1], QStringList({"Bild kopieren||aus", "Bild speichern …||aus",
                                          "Drucken …||aus", "-", "Wendelhag öffnen …|Ctrl+O|an"}));
        for (Qt::Key taste : {Qt::Key_C, Qt::Key_S, Qt::Key_P})
            QTest::keyClick(w.windowHandle(), taste, Qt::ControlModifier);
        QCOMPARE(gefragt, 0);
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
    }

    void kopieren()
    {
        // Ctrl+C copies the large box's maze, the small box's menu its own, each at the box's
        // cell size: an image of Breite·s + 1 by Hoehe·s + 1 pixels that reads as the record.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        d.antworten = {"6", "4"};
        w.BB_Zufall.click();
        QTest::keyClick(w.windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QImage bild = QGuiApplication::clipboard()->image();
        QCOMPARE(w.PB_Wendelhag.Leinwand().s, 29); // 377 / 13 against 337 / 9
        QCOMPARE(bild.size(), QSize(13 * 29 + 1, 9 * 29 + 1));
        QVERIFY(GleicheZellen(Gelesen(bild, Aktuell, 29, Labyrinthschrift()), Aktuell));

        Kopie = Aktuell;
        Kopie.Feld[1][Kopie.StartY] = Weg;
        Zeichnen(Kopie, w.PB_Loesung);
        TBediener b({[&](QWidget* oben) {
            auto* menue = qobject_cast<QMenu*>(oben);
            if (!menue) return false;
            b.Pruefen(menue->actions().value(0) && menue->actions()[0]->isEnabled(), "aus");
            menue->setActiveAction(menue->actions().value(0));
            QTest::keyClick(menue, Qt::Key_Return);
            return true;
        }});
        Rechtsklick(w, w.PB_Loesung);
        QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
        bild = QGuiApplication::clipboard()->image();
        const int s = w.PB_Loesung.Leinwand().s;
        QCOMPARE(s, 241 / 13);
        QCOMPARE(bild.size(), QSize(13 * s + 1, 9 * s + 1));
        QVERIFY(GleicheZellen(Gelesen(bild, Kopie, s, Fensterschrift()), Kopie));
    }

    void kopieVomVersetztenBild()
    {
        // A maze moved towards the middle of a box grown beyond its rest size copies as the
        // same grid, pixel for pixel what the box shows where it put it.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Vorlegen(w, Gebaut(6, 4, false, 5), false);
        w.PB_Wendelhag.LageSetzen(QRect(56, 16, 700, 500), QSize(377, 337));
        const TLeinwand& l = w.PB_Wendelhag.Leinwand();
        const QSize raster(13 * l.s + 1, 9 * l.s + 1);
        QCOMPARE(l.Versatz, QPoint((700 - raster.width()) / 2, (500 - raster.height()) / 2));
        QVERIFY(l.Versatz != QPoint());
        w.Ausgabe.Kopieren(w.PB_Wendelhag);
        const QImage kopie =
            QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(kopie, l.Bild.copy(QRect(l.Versatz, raster)));
    }

    void speichernWaehrendDerSuche()
    {
        // Saving works while a search waits for a step, while it runs by itself and after it
        // ended; each file shows the frame that was on the screen when it was chosen.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        d.antworten = {"5", "5"};
        w.BB_Zufall.click();
        QTemporaryDir ordner;
        QStringList vorschlaege;
        QString name;
        w.Ausgabe.DateiwahlSetzen([&](const QString& vorschlag) {
            vorschlaege << vorschlag;
            return ordner.filePath(name);
        });
        std::vector<std::pair<QString, TWendelhag>> gezeigt;
        auto speichern = [&](const QString& n) {
            name = n;
            gezeigt.push_back({n, *w.PB_Wendelhag.Labyrinth()});
            QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        };
        TTreiber t(w, [&](TTreiber& t) {
            const auto n = t.bilder.size();
            if (n == 6) speichern("schritt.png");
            if (n == 8) t.fenster.BB_Dauerlauf.click();
            if (n == 20) speichern("lauf.png");
            if (n < 8) t.fenster.BB_Step.click();
        });
        w.BB_start.click();
        speichern("ende.png");
        QCOMPARE(gezeigt.size(), std::size_t(3));
        for (const auto& [n, m] : gezeigt) {
            const QImage bild = Png(ordner.filePath(n));
            QCOMPARE(bild.size(), QSize(11 * 30 + 1, 11 * 30 + 1));
            QVERIFY2(GleicheZellen(Gelesen(bild, m, 30, Labyrinthschrift(), true), m),
                     qPrintable(n));
            QVERIFY(Anzahl(m, Weg) > 0);
        }
        QVERIFY(!GleicheZellen(gezeigt[0].second, gezeigt[1].second));
        QVERIFY(GleicheZellen(gezeigt[2].second, Aktuell));
        QCOMPARE(vorschlaege.value(0), FHeim.filePath("Pictures/wendelhag-5x5.png"));
        // The next dialog starts where the last file went.
        QCOMPARE(vorschlaege.value(1), ordner.filePath("wendelhag-5x5.png"));
    }

    void fehlerWerdenGemeldet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grund");
        QTest::newRow("a type not offered") << "bild.jpg"
                                            << "Der Dateityp „.jpg“ wird nicht angeboten.";
        QTest::newRow("no type") << "bild"
                                 << "Der Name hat keine Endung";
        QTest::newRow("a folder that is missing")
            << "fehlt/bild.png"
            << "Die Datei lässt sich in diesem Ordner nicht anlegen";
    }
    void fehlerWerdenGemeldet()
    {
        // A file that cannot be written as chosen is named in a German message with the
        // reason, and nothing else changes: no file, the same maze and buttons.
        QFETCH(QString, name);
        QFETCH(QString, grund);
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Kreise.click();
        const TWendelhag vorher = Aktuell;
        const auto knoepfe = w.Freigaben();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(name);
        w.Ausgabe.DateiwahlSetzen([&](const QString&) { return pfad; });
        w.Ausgabe.Speichern(w.PB_Wendelhag);
        QCOMPARE(d.meldungen.size(), 1);
        QVERIFY2(d.meldungen[0].contains("„" + pfad + "“"), qPrintable(d.meldungen[0]));
        QVERIFY2(d.meldungen[0].contains(grund), qPrintable(d.meldungen[0]));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(GleicheZellen(Aktuell, vorher));
        QCOMPARE(w.Freigaben(), knoepfe);
    }

    void abschlussScheitert()
    {
        // When the written file cannot be put under its name, the user is told which file
        // and why, and the name still holds the file it held before, with nothing beside it.
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.click();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("bild.png");
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("the file that was there");
        alt.close();
        w.Ausgabe.DateiwahlSetzen([&](const QString&) { return pfad; });
        // A commit that fails with the file's error set, the one it was given up with.
        QStringList system; // the file's reason, once for each commit
        w.Ausgabe.AbschlussSetzen([&](QSaveFile& datei) {
            datei.cancelWriting();
            system << datei.errorString();
            return false;
        });
        w.Ausgabe.Speichern(w.PB_Wendelhag);
        QCOMPARE(system.size(), 1);
        QVERIFY(!system[0].isEmpty());
        QCOMPARE(d.meldungen,
                 QStringList{"Das Bild konnte nicht als „" + pfad +
                             "“ gespeichert werden. Beim Schreiben trat ein Fehler auf, etwa weil "
                             "der Datenträger voll ist (" +
                             system[0] + ")."});
        QCOMPARE(d.symbole.value(0), QMessageBox::Critical);
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), QByteArray("the file that was there"));
        QCOMPARE(
            QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"bild.png"});
    }

    void druckenScheitert_data()
    {
        QTest::addColumn<bool>("anfangen");
        QTest::addColumn<bool>("abschliessen");
        QTest::addColumn<QString>("meldung"); // empty: none
        QTest::newRow("printed") << true << true << QString();
        QTest::newRow("refused at the beginning")
            << false << true
            << "Das Drucken ließ sich nicht beginnen. Ist der Drucker bereit, oder der Ordner "
               "der Datei beschreibbar?";
        QTest::newRow("refused at the end")
            << true << false
            << "Das Drucken ließ sich nicht abschließen. Ist der Drucker bereit, und hat der "
               "Datenträger der Datei noch Platz?";
    }
    void druckenScheitert()
    {
        // A printer that refuses the job, when it begins or once the page is painted, is
        // reported to the user; a printed page is not.
        QFETCH(bool, anfangen);
        QFETCH(bool, abschliessen);
        QFETCH(QString, meldung);
        TF_Wendelhag w;
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.click();
        TDruckwerk werk(anfangen, abschliessen);
        int vorschauen = 0;
        w.Ausgabe.VorschauSetzen([&](QPrinter&, const std::function<void(QPrinter&)>& malen) {
            ++vorschauen;
            TDrucker drucker(werk);
            malen(drucker);
        });
        w.Ausgabe.Drucken(w.PB_Wendelhag);
        QCOMPARE(vorschauen, 1);
        QCOMPARE(d.meldungen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
        if (!meldung.isEmpty()) QCOMPARE(d.symbole.value(0), QMessageBox::Critical);
        // The page was painted whenever the printer began: title, squares and letters.
        QCOMPARE(werk.gemalt > 0, anfangen);
    }

    void echterDateidialog()
    {
        // Through Qt's own save dialog: it starts in the pictures folder with the proposed
        // name, choosing a type changes the name's suffix, a typed path is written, and an
        // existing file is replaced only after the dialog's question was answered with Yes.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.click();
        const TWendelhag erstes = Aktuell;
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("mein-labyrinth.png");

        auto dialog = [](QWidget* oben) { return qobject_cast<QFileDialog*>(oben); };
        auto feld = [](QFileDialog* f) { return f->findChild<QLineEdit*>("fileNameEdit"); };
        auto eintippen = [&](TBediener& b, QFileDialog* f, const QString& text) {
            QLineEdit* e = feld(f);
            b.Pruefen(e, "kein Namensfeld");
            if (!e) return;
            // As a user does it: into the active dialog, with the field holding the focus.
            // (The offscreen platform activates the dialog's window but leaves the widgets'
            // active window behind; a window manager would have made it active.)
            f->activateWindow();
            QApplication::setActiveWindow(f);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, text);
            QTest::keyClick(e, Qt::Key_Return);
        };
        {
            TBediener b({[&](QWidget* oben) {
                QFileDialog* f = dialog(oben);
                if (!f) return false;
                b.Pruefen(f->windowTitle() == "Bild speichern", "Titel " + f->windowTitle());
                b.Pruefen(f->testOption(QFileDialog::DontUseNativeDialog), "nicht Qts eigener");
                b.Pruefen(f->directory().absolutePath() == FHeim.filePath("Pictures"),
                          "Ordner " + f->directory().absolutePath());
                b.Pruefen(f->nameFilters() == Dateifilter(), "Filter");
                b.Pruefen(feld(f) && feld(f)->text() == "wendelhag-5x5.png", "Vorschlag");
                auto* typ = f->findChild<QComboBox*>("fileTypeCombo");
                b.Pruefen(typ, "keine Typenwahl");
                if (typ) {
                    typ->setFocus();
                    QTest::keyClick(typ, Qt::Key_Down);
                    b.Pruefen(feld(f)->text() == "wendelhag-5x5.svg", "SVG: " + feld(f)->text());
                    QTest::keyClick(typ, Qt::Key_Down);
                    b.Pruefen(feld(f)->text() == "wendelhag-5x5.pdf", "PDF: " + feld(f)->text());
                    QTest::keyClick(typ, Qt::Key_Down);
                    b.Pruefen(feld(f)->text() == "wendelhag-5x5.wendelhag",
                              "Wendelhag: " + feld(f)->text());
                    QTest::keyClick(typ, Qt::Key_Home);
                }
                eintippen(b, f, pfad);
                return true;
            }});
            QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
            QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
        }
        QVERIFY(GleicheZellen(Gelesen(Png(pfad), erstes, 30, Labyrinthschrift(), true), erstes));

        // Another maze; the dialog asks before it replaces the file.
        w.BB_Kreise.click();
        QVERIFY(!GleicheZellen(Aktuell, erstes));
        for (const bool ersetzen : {false, true}) {
            QString frage;
            std::deque<TBediener::TSchritt> schritte;
            TBediener* bediener = nullptr;
            schritte.push_back([&](QWidget* oben) {
                QFileDialog* f = dialog(oben);
                if (!f) return false;
                bediener->Pruefen(f->directory().absolutePath() == ordner.path(), "Ordner");
                eintippen(*bediener, f, "mein-labyrinth");
                return true;
            });
            schritte.push_back([&](QWidget* oben) {
                auto* box = qobject_cast<QMessageBox*>(oben);
                if (!box) return false;
                frage = box->text();
                box->button(ersetzen ? QMessageBox::Yes : QMessageBox::No)->click();
                return true;
            });
            // Not replaced: the dialog is still there, and is cancelled.
            if (!ersetzen)
                schritte.push_back([&](QWidget* oben) {
                    QFileDialog* f = dialog(oben);
                    if (!f) return false;
                    QTest::keyClick(f, Qt::Key_Escape);
                    return true;
                });
            TBediener b(std::move(schritte));
            bediener = &b;
            Aktivieren(w);
            QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
            QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
            QVERIFY2(frage.contains("mein-labyrinth.png"), qPrintable(frage));
            const TWendelhag soll = ersetzen ? Aktuell : erstes;
            QVERIFY(GleicheZellen(Gelesen(Png(pfad), soll, 30, Labyrinthschrift(), true), soll));
        }
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{"mein-labyrinth.png"});
        QVERIFY(d.meldungen.isEmpty());
    }

    void druckvorschau()
    {
        // Printing shows the A4 page in Qt's print preview, also where no printer is
        // installed, and from there the page can be printed into a PDF file.
        TF_Wendelhag w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TDialoge d;
        d.Anschliessen(w);
        w.BB_Zufall.click();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("gedruckt.pdf");
        int seiten = -1;
        QPageLayout seite;
        QString dokument;
        TBediener b({[&](QWidget* oben) {
                         auto* vorschau = qobject_cast<QPrintPreviewDialog*>(oben);
                         if (!vorschau) return false;
                         if (auto* v = vorschau->findChild<QPrintPreviewWidget*>())
                             seiten = v->pageCount();
                         seite = vorschau->printer()->pageLayout();
                         dokument = vorschau->printer()->docName();
                         vorschau->printer()->setOutputFileName(pfad);
                         const QString drucken =
                             QCoreApplication::translate("QPrintPreviewDialog", "Print");
                         for (QAction* a : vorschau->findChildren<QAction*>())
                             if (a->text() == drucken) {
                                 a->trigger();
                                 return true;
                             }
                         b.Pruefen(false, "kein Drucken in der Vorschau");
                         vorschau->reject();
                         return true;
                     },
                     [&](QWidget* oben) {
                         auto* dialog = qobject_cast<QPrintDialog*>(oben);
                         if (!dialog) return false;
                         dialog->accept();
                         return true;
                     }});
        TBediener menue({[&](QWidget* oben) {
            auto* m = qobject_cast<QMenu*>(oben);
            if (!m) return false;
            m->setActiveAction(m->actions().value(2));
            QTest::keyClick(m, Qt::Key_Return);
            return true;
        }});
        Rechtsklick(w, w.PB_Wendelhag);
        QTRY_VERIFY_WITH_TIMEOUT(menue.Fertig(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
        QCOMPARE(seiten, 1);
        QCOMPARE(seite.pageSize().id(), QPageSize::A4);
        QCOMPARE(seite.orientation(), QPageLayout::Portrait);
        QCOMPARE(seite.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
        QCOMPARE(dokument, QString("wendelhag-5x5"));
        QTRY_VERIFY(QFileInfo(pfad).size() > 0);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler-utils is missing (scripts/install-deps.sh test installs it)");
        QProcess text;
        text.start("pdftotext", {pfad, "-"});
        QVERIFY(text.waitForFinished());
        QCOMPARE(QString::fromUtf8(text.readAllStandardOutput()).section('\n', 0, 0).trimmed(),
                 QString("Wendelhag 5 × 5"));
        QVERIFY(d.meldungen.isEmpty());
    }

  private:
    QTemporaryDir FHeim;
    std::optional<TGlobale> FGlobale;
};

QTEST_MAIN(TestBildausgabe)
#include "tst_bildausgabe.moc"
