#include "Bilder.h"
#include "TDokument.h"
#include "TEntersperre.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

const std::vector<std::string> Vorlage{
    "#######", //
    "#S    #", //
    "# ### #", //
    "# #   #", //
    "#   #Z#", //
    "#######", //
};

/// A window with the large box, its editing, and the document over them, wired as the main
/// window wires them: every change goes to the document.
struct TFenster
{
    QWidget fenster;
    TPaintBox pb{&fenster, QRect(0, 0, 377, 337), QFont()};
    TMausbearbeitung bearbeitung{pb, [this](const TWendelhag&) { dokument.Geaendert(); }};
    int gespeichert = 0;
    bool speichernGelingt = true;
    TDokument dokument{fenster, bearbeitung, [this] {
                           ++gespeichert;
                           if (speichernGelingt) dokument.Gesichert("/tmp/gesichert.wendelhag");
                           return speichernGelingt;
                       }};

    TFenster()
    {
        // The title the platform shows exists once the window does.
        fenster.winId();
        dokument.Neu(AusBild(Vorlage));
    }
    /// The title as the title bar shows it.
    QString Titel() const { return fenster.windowHandle()->title(); }
    /// A click that turns a cell over, as a stroke of the mouse ends.
    void Aendern(int x)
    {
        bearbeitung.Modell().Druecken(x, 1);
        bearbeitung.Modell().Loslassen();
        dokument.Geaendert();
    }
};

} // namespace

class TestDokument : public QObject
{
    Q_OBJECT

  private slots:
    void titel_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("titel");
        QTest::newRow("generated") << QStringList{} << "Wendelhag";
        QTest::newRow("generated, changed") << QStringList{"ändern"} << "Wendelhag*";
        QTest::newRow("generated, changed, undone")
            << QStringList{"ändern", "zurück"} << "Wendelhag";
        QTest::newRow("generated, changed twice, undone once")
            << QStringList{"ändern", "ändern", "zurück"} << "Wendelhag*";
        QTest::newRow("opened") << QStringList{"öffnen:/a/eigen.wendelhag"}
                                << "eigen.wendelhag – Wendelhag";
        QTest::newRow("opened, changed")
            << QStringList{"öffnen:/a/eigen.wendelhag", "ändern"} << "eigen.wendelhag* – Wendelhag";
        QTest::newRow("opened, changed, undone, redone")
            << QStringList{"öffnen:/a/eigen.wendelhag", "ändern", "zurück", "wieder"}
            << "eigen.wendelhag* – Wendelhag";
        QTest::newRow("changed, saved")
            << QStringList{"öffnen:/a/eigen.wendelhag", "ändern", "sichern:/b/neu.wendelhag"}
            << "neu.wendelhag – Wendelhag";
        QTest::newRow("generated, changed, saved")
            << QStringList{"ändern", "sichern:/b/neu.wendelhag"} << "neu.wendelhag – Wendelhag";
        QTest::newRow("saved, undone")
            << QStringList{"ändern", "sichern:/b/neu.wendelhag", "zurück"}
            << "neu.wendelhag* – Wendelhag";
        QTest::newRow("saved, undone, redone")
            << QStringList{"ändern", "sichern:/b/neu.wendelhag", "zurück", "wieder"}
            << "neu.wendelhag – Wendelhag";
        QTest::newRow("saved, undone, a new change")
            << QStringList{"ändern", "sichern:/b/neu.wendelhag", "zurück", "ändern"}
            << "neu.wendelhag* – Wendelhag";
        QTest::newRow("opened, changed, a new maze generated")
            << QStringList{"öffnen:/a/eigen.wendelhag", "ändern", "neu"} << "Wendelhag";
        QTest::newRow("a name with the placeholder in it")
            << QStringList{"öffnen:/a/x[*]y.wendelhag", "ändern"} << "x[*]y.wendelhag* – Wendelhag";
    }
    void titel()
    {
        // The title names the maze's file, or "Wendelhag" for a maze of none; "*" stands right
        // after the name exactly while the maze differs from the one last saved, or, never
        // saved, from the one generated or opened.
        QFETCH(QStringList, schritte);
        QFETCH(QString, titel);
        TFenster f;
        int x = 2;
        for (const QString& s : schritte) {
            if (s == "ändern")
                f.Aendern(x++);
            else if (s == "zurück")
                QVERIFY(f.bearbeitung.Rueckgaengig());
            else if (s == "wieder")
                QVERIFY(f.bearbeitung.Wiederholen());
            else if (s == "neu")
                f.dokument.Neu(AusBild(Vorlage));
            else if (s.startsWith("öffnen:")) {
                f.dokument.Neu(AusBild(Vorlage));
                f.dokument.Geoeffnet(s.section(':', 1), {});
            } else if (s.startsWith("sichern:"))
                f.dokument.Gesichert(s.section(':', 1));
        }
        QCOMPARE(f.Titel(), titel);
    }

    void markeImStrich()
    {
        // A stroke under way is a change already; one that ends where it began (the start
        // carried off and back) is none.
        TFenster f;
        f.bearbeitung.Modell().Druecken(1, 1);
        f.bearbeitung.Modell().Ziehen(2, 1);
        f.dokument.Geaendert();
        QCOMPARE(f.Titel(), QString("Wendelhag*"));
        f.bearbeitung.Modell().Ziehen(1, 1);
        f.dokument.Geaendert();
        QCOMPARE(f.Titel(), QString("Wendelhag*"));
        f.bearbeitung.Modell().Loslassen();
        f.dokument.Geaendert();
        QCOMPARE(f.Titel(), QString("Wendelhag"));
    }

    void datei()
    {
        // The file keeps its comments when the maze is saved under another name; a new maze
        // has neither file nor comments.
        TFenster f;
        QCOMPARE(f.dokument.Datei().Pfad, QString());
        f.dokument.Geoeffnet("/a/eigen.wendelhag", {{0, "; Klasse 5a"}, {3, "; Ende"}});
        f.Aendern(2);
        f.dokument.Gesichert("/b/neu.wendelhag");
        QCOMPARE(f.dokument.Datei().Pfad, QString("/b/neu.wendelhag"));
        QCOMPARE(f.dokument.Datei().Bemerkungen.size(), std::size_t(2));
        QCOMPARE(f.dokument.Datei().Bemerkungen[1].Zeile, QString("; Ende"));
        QCOMPARE(f.dokument.Datei().Bemerkungen[1].Reihe, 3);
        QVERIFY(!f.dokument.Ungesichert());
        f.dokument.Neu(AusBild(Vorlage));
        QCOMPARE(f.dokument.Datei().Pfad, QString());
        QVERIFY(f.dokument.Datei().Bemerkungen.empty());
    }

    void verwerfen_data()
    {
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<int>("antwort");  // TVerwerfen
        QTest::addColumn<bool>("gelingt"); // whether the save succeeds
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<QString>("titel"); // afterwards
        QTest::newRow("unchanged: no question")
            << false << int(TVerwerfen::Abbrechen) << true << true << 0 << "Wendelhag";
        QTest::newRow("Verwerfen")
            << true << int(TVerwerfen::Verwerfen) << true << true << 0 << "Wendelhag*";
        QTest::newRow("Abbrechen")
            << true << int(TVerwerfen::Abbrechen) << true << false << 0 << "Wendelhag*";
        QTest::newRow("Speichern") << true << int(TVerwerfen::Speichern) << true << true << 1
                                   << "gesichert.wendelhag – Wendelhag";
        QTest::newRow("Speichern, not saved")
            << true << int(TVerwerfen::Speichern) << false << false << 1 << "Wendelhag*";
    }
    void verwerfen()
    {
        // Only a changed maze asks before it goes. "Verwerfen" lets it go, "Abbrechen" keeps
        // it, "Speichern" saves it and lets it go only once it is saved. While the question is
        // up, closing waits for it and asks nothing more.
        QFETCH(bool, geaendert);
        QFETCH(int, antwort);
        QFETCH(bool, gelingt);
        QFETCH(bool, weiter);
        QFETCH(int, gespeichert);
        QFETCH(QString, titel);
        TFenster f;
        f.speichernGelingt = gelingt;
        if (geaendert) f.Aendern(2);
        int gefragt = 0;
        bool schliessenImFragen = true;
        f.dokument.VerwerfenFrageSetzen([&] {
            ++gefragt;
            schliessenImFragen = f.dokument.SchliessenErlaubt();
            return TVerwerfen(antwort);
        });
        QCOMPARE(f.dokument.VerwerfenErlaubt(), weiter);
        QCOMPARE(gefragt, geaendert ? 1 : 0);
        QCOMPARE(f.gespeichert, gespeichert);
        if (geaendert) QVERIFY(!schliessenImFragen);
        QCOMPARE(f.Titel(), titel);
    }

    void enterNurNachWahl_data()
    {
        QTest::addColumn<int>("grund"); // Qt::FocusReason of the focus that came to the button
        QTest::addColumn<bool>("druckt");
        QTest::newRow("set by the program") << int(Qt::OtherFocusReason) << false;
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("a click") << int(Qt::MouseFocusReason) << true;
    }
    void enterNurNachWahl()
    {
        // Enter presses the button only when the user moved the focus onto it; Space always
        // does. Once chosen, the window coming back keeps the choice; the program setting the
        // focus again takes it back.
        QFETCH(int, grund);
        QFETCH(bool, druckt);
        QWidget fenster;
        QPushButton knopf(&fenster);
        knopf.setAutoDefault(true);
        TEntersperre sperre(knopf);
        QSignalSpy geklickt(&knopf, &QPushButton::clicked);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        // The only button has the focus since the window came up.
        QCOMPARE(QApplication::focusWidget(), &knopf);
        QVERIFY(!sperre.Gewaehlt());
        knopf.clearFocus();
        knopf.setFocus(Qt::FocusReason(grund));
        QCOMPARE(sperre.Gewaehlt(), druckt);
        QTest::keyClick(&knopf, Qt::Key_Return);
        QTest::keyClick(&knopf, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(geklickt.size(), druckt ? 2 : 0);
        QTest::keyClick(&knopf, Qt::Key_Space);
        QCOMPARE(geklickt.size(), druckt ? 3 : 1);

        knopf.clearFocus();
        knopf.setFocus(Qt::ActiveWindowFocusReason);
        QTest::keyClick(&knopf, Qt::Key_Return);
        QCOMPARE(geklickt.size(), druckt ? 4 : 1);
        knopf.clearFocus();
        knopf.setFocus();
        QTest::keyClick(&knopf, Qt::Key_Return);
        QCOMPARE(geklickt.size(), druckt ? 4 : 1);
    }
};

QTEST_MAIN(TestDokument)
#include "tst_dokument.moc"
