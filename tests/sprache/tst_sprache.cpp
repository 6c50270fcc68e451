#include "Sprache.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool QtDeutschVorhanden()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm");
}

/// The text on the Cancel button of the dialog the program shows of that kind.
QString Abbrechentext(const QString& dialog)
{
    if (dialog == "Eingabe") {
        QInputDialog box;
        box.setLabelText("Wie breit soll der Wendelhag sein (4-50)?");
        box.show();
        auto* knoepfe = box.findChild<QDialogButtonBox*>();
        return knoepfe ? knoepfe->button(QDialogButtonBox::Cancel)->text() : QString();
    }
    QMessageBox box(QMessageBox::Warning, "Wendelhag", "Text",
                    QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

} // namespace

class TestSprache : public QObject
{
    Q_OBJECT

  private slots:
    void systemsprache_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("englisch");
        QTest::newRow("German") << "de_DE" << false;
        QTest::newRow("Austrian") << "de_AT" << false;
        QTest::newRow("American") << "en_US" << true;
        QTest::newRow("British") << "en_GB" << true;
        QTest::newRow("Irish") << "en_IE" << true;
        QTest::newRow("French") << "fr_FR" << false;
        QTest::newRow("Turkish") << "tr_TR" << false;
        QTest::newRow("plain C") << "C" << false;
    }

    void systemsprache()
    {
        // Without a choice, English is for a system that is English, German for every other,
        // so that nothing changes where the program ran before.
        QFETCH(QString, system);
        QFETCH(bool, englisch);
        QCOMPARE(SpracheDesSystems(QLocale(system)),
                 englisch ? TSprache::Englisch : TSprache::Deutsch);
    }

    void angabe_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("gegeben");
        QTest::newRow("none") << QStringList{"wendelhag"} << "" << false;
        QTest::newRow("a file") << QStringList{"wendelhag", "a.wendelhag"} << "" << false;
        QTest::newRow("separate") << QStringList{"wendelhag", "--sprache", "en"} << "en" << true;
        QTest::newRow("with =") << QStringList{"wendelhag", "--sprache=de"} << "de" << true;
        QTest::newRow("the last counts")
            << QStringList{"wendelhag", "--sprache", "de", "--sprache=en"} << "en" << true;
        QTest::newRow("without a value") << QStringList{"wendelhag", "--sprache"} << "" << true;
        QTest::newRow("after --") << QStringList{"wendelhag", "--", "--sprache=en"} << "" << false;
    }

    void angabe()
    {
        // The command line's language is found before the command line is read, so that
        // its help is already in that language.
        QFETCH(QStringList, argumente);
        QFETCH(QString, wert);
        QFETCH(bool, gegeben);
        const std::optional<QString> angabe = Sprachangabe(argumente);
        QCOMPARE(angabe.has_value(), gegeben);
        if (gegeben) QCOMPARE(*angabe, wert);
    }

    void woerter_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<int>("sprache");
        QTest::newRow("de") << "de" << int(TSprache::Deutsch);
        QTest::newRow("en") << "en" << int(TSprache::Englisch);
        QTest::newRow("capitals") << "EN" << -1;
        QTest::newRow("a name") << "english" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void woerter()
    {
        // Only the two words name a language; every other is refused, not guessed at.
        QFETCH(QString, wort);
        QFETCH(int, sprache);
        const std::optional<TSprache> s = SpracheAusText(wort);
        QCOMPARE(s ? int(*s) : -1, sprache);
        if (s) QCOMPARE(Sprachkuerzel(*s), wort);
    }

    void abbrechen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("mitDeutsch");
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<QString>("text");
        for (const QString dialog : {"Eingabe", "Meldung"}) {
            QTest::addRow("%s, German installed", qPrintable(dialog))
                << dialog << true << true << "Abbrechen";
            QTest::addRow("%s, German missing", qPrintable(dialog))
                << dialog << false << false << "Cancel";
        }
    }

    void abbrechen()
    {
        // Loaded the way main loads it, Qt's German turns the dialogs' Cancel into
        // "Abbrechen"; where it is not installed the loading says so and the dialogs still
        // work, in English.
        QFETCH(QString, dialog);
        QFETCH(bool, mitDeutsch);
        QFETCH(bool, geladen);
        QFETCH(QString, text);
        if (mitDeutsch && !QtDeutschVorhanden())
            QSKIP("qtbase_de.qm is not installed (qt6-translations-l10n)");
        QTemporaryDir leer;
        QVERIFY(leer.isValid());
        QTranslator uebersetzer;
        const bool ok = mitDeutsch ? QtDeutschEinsetzen(uebersetzer)
                                   : QtDeutschEinsetzen(uebersetzer, leer.path());
        QCOMPARE(ok, geladen);
        QCOMPARE(Abbrechentext(dialog).remove('&'), text);
    }
};

QTEST_MAIN(TestSprache)
#include "tst_sprache.moc"
