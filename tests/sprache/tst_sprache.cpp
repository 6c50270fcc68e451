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
