#include "Bediener.h"
#include "Eigene.h"
#include "Einstellungen.h"
#include "Pacing.h"
#include "TF_Wendelhag.h"
#include "TTempo.h"
#include "Treiber.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

/// The bytes of a string literal, the NULs inside it included.
template <std::size_t N> QByteArray Roh(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

// The window's settings across two lifetimes: a new TF_Wendelhag reads what the one before
// wrote. Every test has a settings folder of its own, given to QSettings as the user's place.
class TestMerker : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FOrt;

    QString Datei() const { return FOrt->filePath("Wendelhag/Wendelhag.conf"); }

    void Schreiben(const QByteArray& inhalt)
    {
        QVERIFY(QDir(FOrt->path()).mkpath("Wendelhag"));
        QFile f(Datei());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    /// Saves the maze of `w` through the save command into `pfad`, as a user would.
    static void Speichern(TF_Wendelhag& w, const QString& pfad)
    {
        QString gemeldet;
        w.MeldungSetzen([&](QMessageBox::Icon, const QString& text) { gemeldet = text; });
        w.Ausgabe.DateiwahlSetzen([pfad](const QString&) { return pfad; });
        QVERIFY2(w.Ausgabe.WendelhagSpeichern(), qPrintable(gemeldet));
        w.MeldungSetzen({});
        w.Ausgabe.DateiwahlSetzen({});
    }

    /// Whether a message box is open anywhere.
    static bool Meldung()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
        return false;
    }

    /// What a window shows once a search of a maze built from the clock has ended.
    struct TErgebnis
    {
        std::vector<std::string> labyrinth, marken;
        QString zeile;
    };
    /// Builds a maze of 9 × 6 rooms with loops from a clock set to 7 and runs the search of
    /// `start` on it, in a window that has read its settings; `eingestellt` first changes
    /// them to 125 %, the pace "sofort" and "Besuchte Zellen" on.
    static void Laufen(bool eingestellt, QPushButton TF_Wendelhag::*start, TErgebnis& aus)
    {
        TF_Wendelhag w;
        w.Merker.Einlesen();
        if (eingestellt) {
            w.Zoom.Setzen(125);
            w.PN_Tempo.TB_Tempo.setValue(int(Tempi.size()) - 1);
            w.Besuchtwahl.setChecked(true);
        }
        TDialoge d;
        d.antworten = QStringList{"9", "6"};
        d.Anschliessen(w);
        UhrStellen(7);
        w.BB_KreiseClick();
        QCOMPARE(w.Vorlage().Breite, 19);
        // With the settings automatic from the first step on, at "sofort"; as designed a
        // step at each pass of the messages, which is quicker than 50 steps a second.
        TTreiber t(w, [eingestellt](TTreiber& t) {
            if (!eingestellt)
                t.fenster.BB_Step.click();
            else if (!Dauerlauf)
                t.fenster.BB_Dauerlauf.click();
        });
        (w.*start).click();
        QVERIFY(!w.SucheLaeuft());
        aus = {AlsBild(w.Vorlage()), AlsBild(Aktuell), w.LB_Stand.text()};
    }

  private slots:
    void init()
    {
        FOrt = std::make_unique<QTemporaryDir>();
        QVERIFY(FOrt->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FOrt->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FOrt->path());
        TempoSetzen(StartTempo);
    }

    void jedeEinstellungBleibt()
    {
        // Zoom, pace, the folder a file went to, the window's size and place: the next
        // window has each of them as the last one left it.
        const QString ordner = FOrt->filePath("Klasse 5a");
        QVERIFY(QDir().mkpath(ordner));
        {
            TF_Wendelhag w;
            w.Merker.Einlesen();
            Zeigen(w);
            w.Zoom.Setzen(125);
            w.PN_Tempo.TB_Tempo.setValue(7); // 200 steps a second
            Vorlegen(w, AusBild(Baum), false);
            Speichern(w, ordner + "/gang.wendelhag");
            w.setGeometry(QRect(QPoint(90, 50), QSize(1000, 680)));
            QTRY_COMPARE(w.geometry(), QRect(QPoint(90, 50), QSize(1000, 680)));
            w.close();
        }
        TempoSetzen(StartTempo);
        TF_Wendelhag w;
        w.Merker.Einlesen();
        QCOMPARE(w.Zoom.Prozent(), 125);
        QCOMPARE(w.PN_Tempo.TB_Tempo.value(), 7);
        QCOMPARE(Tempo(), 200);
        QCOMPARE(w.PN_Tempo.LB_Wert.text(), QString("200 Schritte/s"));
        QCOMPARE(QDir(w.Ausgabe.Ordner()), QDir(ordner));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(200);
        QCOMPARE(w.geometry(), QRect(QPoint(90, 50), QSize(1000, 680)));
    }

    void maximiertBleibtMaximiert()
    {
        // A window closed maximised opens maximised, and is as large as before once
        // restored to its normal size.
        {
            TF_Wendelhag w;
            w.Merker.Einlesen();
            Zeigen(w);
            w.showMaximized();
            QTRY_VERIFY(w.isMaximized());
            w.close();
        }
        TF_Wendelhag w;
        w.Merker.Einlesen();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.isMaximized());
        QTRY_VERIFY(w.width() > 1200);
    }

    void vollbildBleibt()
    {
        // A window closed in full screen opens in full screen, and leaving it gives back the
        // size and place the window had before.
        {
            TF_Wendelhag w;
            w.Merker.Einlesen();
            Zeigen(w);
            w.setGeometry(QRect(QPoint(120, 60), QSize(900, 600)));
            QTRY_COMPARE(w.geometry(), QRect(QPoint(120, 60), QSize(900, 600)));
            w.Vollbild.Einschalten(true);
            QTRY_VERIFY(w.Vollbild.An());
            w.close();
        }
        TF_Wendelhag w;
        w.Merker.Einlesen();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.Vollbild.An());
        QTRY_COMPARE(w.geometry(), QRect(0, 0, 1280, 800));
        w.Vollbild.Einschalten(false);
        QTRY_VERIFY(!w.Vollbild.An());
        QTRY_COMPARE(w.geometry(), QRect(QPoint(120, 60), QSize(900, 600)));
    }

    void zuruecksetzenImMenue()
    {
        // "Einstellungen zurücksetzen" brings back the designed zoom, the pace of 50 steps a
        // second, the pictures' folder and "Besuchte Zellen" off at once, and says so on the
        // line; the next window also has the designed size and place.
        const QString ordner = FOrt->filePath("Ablage");
        QVERIFY(QDir().mkpath(ordner));
        {
            TF_Wendelhag w;
            w.Merker.Einlesen();
            Zeigen(w);
            w.setGeometry(QRect(QPoint(400, 100), QSize(800, 600)));
            w.close();
        }
        TF_Wendelhag w;
        w.Merker.Einlesen();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.geometry().topLeft(), QPoint(400, 100));
        w.Zoom.Setzen(125);
        w.PN_Tempo.TB_Tempo.setValue(2); // 5 steps a second
        w.Besuchtwahl.setChecked(true);
        Vorlegen(w, AusBild(Baum), false);
        Speichern(w, ordner + "/gang.wendelhag");
        QCOMPARE(QDir(w.Ausgabe.Ordner()), QDir(ordner));

        w.Merker.AktionZuruecksetzen.trigger();
        QCOMPARE(w.Zoom.Prozent(), 100);
        QCOMPARE(w.PN_Tempo.TB_Tempo.value(), 5);
        QCOMPARE(Tempo(), 50);
        QVERIFY(!w.Besuchtwahl.isChecked());
        QCOMPARE(w.Ausgabe.Ordner(), Bilderordner());
        QVERIFY2(w.LB_Stand.text().startsWith("Einstellungen zurückgesetzt"),
                 qPrintable(w.LB_Stand.text()));
        QVERIFY(!Meldung());
        w.close();

        TF_Wendelhag neu;
        neu.Merker.Einlesen();
        QCOMPARE(neu.Zoom.Prozent(), 100);
        QVERIFY(!neu.Besuchtwahl.isChecked());
        Zeigen(neu);
        QCOMPARE(neu.pos(), QPoint(203, 197));
        QCOMPARE(neu.Ausgabe.Ordner(), Bilderordner());
    }

    void vergleichTeiltDenOrdner()
    {
        // The comparison's save dialog opens in the folder the window's last file went to,
        // and a comparison saved elsewhere makes that folder the one kept for every dialog.
        const QString erst = FOrt->filePath("erst"), dann = FOrt->filePath("dann");
        QVERIFY(QDir().mkpath(erst));
        QVERIFY(QDir().mkpath(dann));
        TF_Wendelhag w;
        w.Merker.Einlesen();
        Zeigen(w);
        Vorlegen(w, AusBild(Baum), false);
        Speichern(w, erst + "/baum.wendelhag");
        w.Vergleich.Zeigen();
        TVergleichsfenster* f = w.Vergleich.Fenster();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTRY_VERIFY_WITH_TIMEOUT(!f->Rechnet(), 20000);
        TBediener b({[&](QWidget* oben) {
                         auto* menue = qobject_cast<QMenu*>(oben);
                         if (!menue) return false;
                         for (QAction* a : menue->actions())
                             if (a->text() == "Vergleich speichern …") menue->setActiveAction(a);
                         QTest::keyClick(menue, Qt::Key_Return);
                         return true;
                     },
                     [&](QWidget* oben) {
                         auto* dialog = qobject_cast<QFileDialog*>(oben);
                         if (!dialog) return false;
                         b.Pruefen(QDir(dialog->directory()) == QDir(erst),
                                   "Ordner " + dialog->directory().path());
                         Eintippen(b, dialog, dann + "/vergleich.png");
                         return true;
                     }});
        QTest::mouseClick(f->windowHandle(), Qt::RightButton, {}, QPoint(40, 40));
        QTRY_VERIFY_WITH_TIMEOUT(b.Fertig(), 30000);
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(", ")));
        QVERIFY(QFileInfo(dann + "/vergleich.png").isFile());
        QCOMPARE(QDir(w.Ausgabe.Ordner()), QDir(dann));
        QCOMPARE(QDir(Texteinstellung("Dateien/Ordner", {})), QDir(dann));
        f->close();
    }

    void befehlszeileGewinnt()
    {
        // A zoom given on the command line wins for that start and is not kept: the start
        // after it has the kept zoom again. A zoom changed in the window is kept.
        {
            TF_Wendelhag w;
            w.Merker.Einlesen();
            w.Zoom.Setzen(150);
        }
        {
            TF_Wendelhag w;
            w.Merker.Einlesen({125});
            QCOMPARE(w.Zoom.Prozent(), 125);
        }
        {
            TF_Wendelhag w;
            w.Merker.Einlesen();
            QCOMPARE(w.Zoom.Prozent(), 150);
            w.Zoom.Kleiner();
        }
        TF_Wendelhag w;
        w.Merker.Einlesen();
        QCOMPARE(w.Zoom.Prozent(), 125);
    }

    void grenzeDesSchirmsBleibtNicht()
    {
        // A zoom of 250 % kept at a projector is more than this screen has room for: the
        // window starts smaller, but what is kept stays 250 %, for the next start at the
        // projector, until the user chooses another zoom here.
        EinstellungSetzen("Fenster/Zoom", 250);
        {
            TF_Wendelhag w;
            w.Merker.Einlesen();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTest::qWait(200);
            QCOMPARE(w.Zoom.Prozent(), 200);
            w.close();
        }
        QCOMPARE(Zahleinstellung("Fenster/Zoom", 100, 100, 300), 250);
        TF_Wendelhag w;
        w.Merker.Einlesen();
        w.Zoom.Kleiner();
        QCOMPARE(w.Zoom.Prozent(), 175);
        QCOMPARE(Zahleinstellung("Fenster/Zoom", 100, 100, 300), 175);
    }

    void schlechteDateiGibtDieVorgaben_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("garbage bytes")
            << Roh("\x00\xff[Fenster\nZoom\x80=\x81\nLage=@ByteArray(\x01\x02\x03)\n");
        QTest::newRow("wrong types")
            << QByteArray("[Fenster]\nZoom=gross\nTempo=@Rect(1 2 3 4)\nLage=keine Bytes\n"
                          "[Dateien]\nOrdner=@ByteArray(/tmp)\n");
        QTest::newRow("out of range")
            << QByteArray("[General]\nVersion=1\n[Fenster]\nZoom=180\nTempo=3\n"
                          "Lage=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)\n"
                          "[Dateien]\nOrdner=/gibt/es/nicht\n");
        QTest::newRow("another version")
            << QByteArray("[General]\nVersion=2\n[Fenster]\nZoom=150\nTempo=200\n");
    }
    void schlechteDateiGibtDieVorgaben()
    {
        // Each bad value gives its default, without a message and without a crash: the
        // designed zoom and pace, the pictures' folder, the designed place.
        QFETCH(QByteArray, inhalt);
        Schreiben(inhalt);
        TF_Wendelhag w;
        w.Merker.Einlesen();
        QCOMPARE(w.Zoom.Prozent(), 100);
        QCOMPARE(Tempo(), 50);
        QCOMPARE(w.Ausgabe.Ordner(), Bilderordner());
        Zeigen(w);
        QCOMPARE(w.pos(), QPoint(203, 197));
        QVERIFY(!Meldung());
        w.Zoom.Setzen(125);
        w.close();
        TF_Wendelhag neu;
        neu.Merker.Einlesen();
        QCOMPARE(neu.Zoom.Prozent(), 125);
    }

    void ortOhneZugang()
    {
        // Where the settings' folder should be lies a file, so nothing can be kept (as root
        // too, whom file modes do not stop): the window works, says nothing, and the next one
        // starts as designed.
        QFile weg(FOrt->filePath("Wendelhag"));
        QVERIFY(weg.open(QIODevice::WriteOnly));
        weg.close();
        {
            TF_Wendelhag w;
            w.Merker.Einlesen();
            Zeigen(w);
            w.Zoom.Setzen(150);
            w.PN_Tempo.TB_Tempo.setValue(7);
            w.Merker.AktionZuruecksetzen.trigger();
            w.Zoom.Setzen(125);
            QVERIFY(!Meldung());
            w.close();
        }
        TF_Wendelhag w;
        w.Merker.Einlesen();
        QCOMPARE(w.Zoom.Prozent(), 100);
        QVERIFY(QFileInfo(FOrt->filePath("Wendelhag")).isFile());
    }

    void einstellungenAendernKeinErgebnis()
    {
        // No setting changes the maze that a generate command builds from the same clock,
        // nor where a search ends: a window that starts with kept settings (125 %, the pace
        // "sofort", "Besuchte Zellen" on) and a window as designed give the same maze, the
        // same marks and the same last line, for each search.
        for (QPushButton TF_Wendelhag::*start :
             {&TF_Wendelhag::BB_start, &TF_Wendelhag::BB_StartKreise,
              &TF_Wendelhag::BB_Breitensuche}) {
            TempoSetzen(StartTempo);
            Dauerlauf = false;
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               FOrt->filePath("leer"));
            TErgebnis ohne, mit, vorher;
            Laufen(false, start, ohne);
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               FOrt->filePath("eingestellt"));
            Laufen(true, &TF_Wendelhag::BB_start, vorher); // keeps the settings
            Dauerlauf = false;
            Laufen(true, start, mit);
            if (QTest::currentTestFailed()) return;
            QVERIFY2(ohne.zeile.startsWith("Fertig:"), qPrintable(ohne.zeile));
            QCOMPARE(mit.labyrinth, ohne.labyrinth);
            QCOMPARE(mit.marken, ohne.marken);
            QCOMPARE(mit.zeile, ohne.zeile);
        }
        Dauerlauf = false;
        TempoSetzen(StartTempo);
    }

    void lageVomGroesserenSchirm()
    {
        // Size and place kept on a screen of 3840 × 2160, at its lower right, come back on
        // this screen of 1280 × 800, the window whole on it. The bytes are Qt's saved geometry
        // (version 3.0): frame, normal geometry, screen number, maximised, full screen, the
        // screen's width, geometry.
        QByteArray lage;
        {
            QDataStream s(&lage, QIODevice::WriteOnly);
            s.setVersion(QDataStream::Qt_4_0);
            const QRect innen(QPoint(2800, 1500), QSize(900, 560));
            s << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << innen.adjusted(-1, -23, 1, 1)
              << innen << qint32(0) << quint8(0) << quint8(0) << qint32(3840) << innen;
        }
        EinstellungSetzen("Fenster/Lage", lage);
        TF_Wendelhag w;
        w.Merker.Einlesen();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(200);
        const QRect schirm = w.screen()->availableGeometry();
        QCOMPARE(schirm, QRect(0, 0, 1280, 800));
        QVERIFY2(schirm.contains(w.frameGeometry()),
                 qPrintable(QString("frame at %1,%2 %3x%4")
                                .arg(w.frameGeometry().x())
                                .arg(w.frameGeometry().y())
                                .arg(w.frameGeometry().width())
                                .arg(w.frameGeometry().height())));
        // Qt takes a screen of another width for one of another density and scales the size
        // by it; the window never gets smaller than designed.
        QVERIFY(w.width() >= 738 && w.height() >= 484);
    }
};

QTEST_MAIN(TestMerker)
#include "tst_merker.moc"
