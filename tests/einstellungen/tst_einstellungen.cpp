#include "Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <memory>

/// The bytes of a string literal, the NULs inside it included.
template <std::size_t N> QByteArray Roh(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

// The kept settings as a file on disk: what each reading gives for what a file holds. Every
// test has a folder of its own, given to QSettings as the user's place, so that neither the
// user's settings nor another test's are read or written.
class TestEinstellungen : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FOrt;

    QString Datei() const { return FOrt->filePath("Wendelhag/Wendelhag.conf"); }

    /// Puts these bytes where the program's settings file lies.
    void Schreiben(const QByteArray& inhalt)
    {
        QVERIFY(QDir(FOrt->path()).mkpath("Wendelhag"));
        QFile f(Datei());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    QByteArray Lesen() const
    {
        QFile f(Datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private slots:
    void init()
    {
        FOrt = std::make_unique<QTemporaryDir>();
        QVERIFY(FOrt->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FOrt->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FOrt->path());
    }

    void dateiGibtJedeEinstellungOderIhreVorgabe_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<bool>("schalter");
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("daten");

        // The defaults asked for below: 100 in [50, 300], true, "standard", "nichts", empty.
        QTest::newRow("no file") << QByteArray() << 100 << true << "standard"
                                 << "nichts" << QByteArray();
        QTest::newRow("kept by this version")
            << QByteArray("[General]\nVersion=1\n[T]\nZahl=175\nSchalter=false\nWahl=kontrast\n"
                          "Text=/tmp/a b\nDaten=@ByteArray(xyz)\n")
            << 175 << false << "kontrast"
            << "/tmp/a b" << QByteArray("xyz");
        QTest::newRow("kept before versions were kept")
            << QByteArray("[T]\nZahl=50\nSchalter=false\n") << 50 << false << "standard"
            << "nichts" << QByteArray();
        QTest::newRow("out of range and not allowed")
            << QByteArray("[General]\nVersion=1\n[T]\nZahl=301\nSchalter=2\nWahl=Kontrast\n") << 100
            << true << "standard"
            << "nichts" << QByteArray();
        QTest::newRow("below the range")
            << QByteArray("[T]\nZahl=-7\n") << 100 << true << "standard"
            << "nichts" << QByteArray();
        QTest::newRow("wrong types")
            << QByteArray("[T]\nZahl=hundert\nSchalter=@ByteArray(true)\nWahl=kontrast, "
                          "standard\nText=@Rect(1 2 3 4)\nDaten=keine Bytes\n")
            << 100 << true << "standard"
            << "nichts" << QByteArray();
        QTest::newRow("a number too large for int")
            << QByteArray("[T]\nZahl=99999999999999999999\n") << 100 << true << "standard"
            << "nichts" << QByteArray();
        QTest::newRow("another version")
            << QByteArray("[General]\nVersion=2\n[T]\nZahl=175\nSchalter=false\nWahl=kontrast\n"
                          "Text=/tmp\nDaten=@ByteArray(xyz)\n")
            << 100 << true << "standard"
            << "nichts" << QByteArray();
        QTest::newRow("garbage bytes")
            << Roh("\x00\xff\xfe[[[\n\x01\x02=\x80\x81\n[T\nZahl\n=\n\\\\\\\n") << 100 << true
            << "standard"
            << "nichts" << QByteArray();
        QTest::newRow("garbage around a good value")
            << Roh("\xff\xfe\x00garbage\n[T]\nZahl=125\n\x80\x81=\x82\n") << 125 << true
            << "standard"
            << "nichts" << QByteArray();
    }
    void dateiGibtJedeEinstellungOderIhreVorgabe()
    {
        // Each reading gives what the file keeps for it when that is of its kind and range
        // and the file is of this version or of none, and its default otherwise; no file,
        // however damaged, stops the reading.
        QFETCH(QByteArray, inhalt);
        if (!inhalt.isEmpty()) Schreiben(inhalt);
        QTEST(Zahleinstellung("T/Zahl", 100, 50, 300), "zahl");
        QTEST(Einstellung("T/Schalter", true), "schalter");
        QTEST(Einstellung("T/Wahl", {"standard", "farbenblind", "kontrast"}, "standard"), "wahl");
        QTEST(Texteinstellung("T/Text", "nichts"), "text");
        QTEST(Dateneinstellung("T/Daten"), "daten");
    }

    void gesetztWirdGelesen()
    {
        // What is set is read back, in this run and from the file in the next.
        EinstellungSetzen("T/Zahl", 250);
        EinstellungSetzen("T/Schalter", false);
        EinstellungSetzen("T/Wahl", QString("farbenblind"));
        EinstellungSetzen("T/Daten", Roh("\x00\x01\xff"));
        QCOMPARE(Zahleinstellung("T/Zahl", 100, 50, 300), 250);
        QCOMPARE(Einstellung("T/Schalter", true), false);
        QCOMPARE(Einstellung("T/Wahl", {"standard", "farbenblind"}, "standard"),
                 QString("farbenblind"));
        QCOMPARE(Dateneinstellung("T/Daten"), Roh("\x00\x01\xff"));
        const QByteArray datei = Lesen();
        QVERIFY2(datei.contains("Version=1\n"), datei.constData());
        QVERIFY2(datei.contains("Zahl=250\n"), datei.constData());
    }

    void fremdeDateiWeichtDerEigenen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("a later version") << QByteArray("[General]\nVersion=7\n[T]\nAlt=1\n");
        QTest::newRow("a version that is no number")
            << QByteArray("[General]\nVersion=eins\n[T]\nAlt=1\n");
    }
    void fremdeDateiWeichtDerEigenen()
    {
        // A setting made over a file of another version starts a file of this version: what
        // the foreign one held is not mixed into it.
        QFETCH(QByteArray, inhalt);
        Schreiben(inhalt);
        EinstellungSetzen("T/Zahl", 125);
        QCOMPARE(Zahleinstellung("T/Zahl", 100, 50, 300), 125);
        QCOMPARE(Zahleinstellung("T/Alt", 0, 0, 9), 0);
        const QByteArray datei = Lesen();
        QVERIFY2(datei.contains("Version=1\n"), datei.constData());
        QVERIFY2(!datei.contains("Alt"), datei.constData());
    }

    void kaputteDateiNimmtNeueEinstellungen()
    {
        // Over a damaged file a setting is kept as over a sound one, and what could be read
        // of the old one stays readable.
        Schreiben(Roh("\xff\x00[[\n\x80=\x81\n[T]\nAlt=3\n"));
        EinstellungSetzen("T/Zahl", 125);
        QCOMPARE(Zahleinstellung("T/Zahl", 100, 50, 300), 125);
        QCOMPARE(Zahleinstellung("T/Alt", 0, 0, 9), 3);
        const QByteArray datei = Lesen();
        QVERIFY2(datei.contains("Version=1\n"), datei.constData());
        QVERIFY2(datei.contains("Zahl=125\n"), datei.constData());
    }

    void ortOhneZugangIstKeinFehler()
    {
        // Where the settings' folder should be lies a file: nothing can be read or written
        // there, and every reading gives its default, as root too, whom file modes do not stop.
        QFile weg(FOrt->filePath("Wendelhag"));
        QVERIFY(weg.open(QIODevice::WriteOnly));
        weg.write("kein Ordner");
        weg.close();
        EinstellungSetzen("T/Zahl", 250);
        EinstellungSetzen("T/Schalter", false);
        QCOMPARE(Zahleinstellung("T/Zahl", 100, 50, 300), 100);
        QCOMPARE(Einstellung("T/Schalter", true), true);
        EinstellungenZuruecksetzen();
        QVERIFY(QFileInfo(FOrt->filePath("Wendelhag")).isFile());
    }

    void unlesbareDateiGibtDieVorgaben()
    {
        // Where the settings file should be lies a folder: it cannot be read as a file.
        QVERIFY(QDir(FOrt->path()).mkpath("Wendelhag/Wendelhag.conf"));
        EinstellungSetzen("T/Zahl", 250);
        QCOMPARE(Zahleinstellung("T/Zahl", 100, 50, 300), 100);
    }

    void zuruecksetzenVergisstAlles()
    {
        // After the reset every reading gives its default, in this run and the next.
        EinstellungSetzen("T/Zahl", 250);
        EinstellungSetzen("T/Schalter", false);
        EinstellungenZuruecksetzen();
        QCOMPARE(Zahleinstellung("T/Zahl", 100, 50, 300), 100);
        QCOMPARE(Einstellung("T/Schalter", true), true);
        QVERIFY2(!Lesen().contains("Zahl"), Lesen().constData());
    }
};

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
