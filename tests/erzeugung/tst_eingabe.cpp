#include "Eingabe.h"
#include "Groessenfrage.h"
#include "Umwandlung.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

class TestEingabe : public QObject
{
    Q_OBJECT

  private slots:
    void strToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<int>("wert");
        QTest::newRow("plain") << "5" << true << 5;
        QTest::newRow("plus") << "+17" << true << 17;
        QTest::newRow("minus") << "-3" << true << -3;
        QTest::newRow("blanks") << "  42\t " << true << 42;
        QTest::newRow("leading zeros") << "0007" << true << 7;
        QTest::newRow("int max") << "2147483647" << true << 2147483647;
        QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("beyond max") << "2147483648" << false << 0;
        QTest::newRow("beyond min") << "-2147483649" << false << 0;
        QTest::newRow("40 digits") << QString(40, '9') << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank") << "   " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("two signs") << "--5" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("trailing letter") << "5x" << false << 0;
        QTest::newRow("inner blank") << "1 2" << false << 0;
        QTest::newRow("decimal") << "5.0" << false << 0;
        QTest::newRow("hex") << "0x10" << false << 0;
        QTest::newRow("non-ascii digit") << QString::fromUtf8("５") << false << 0;
        QTest::newRow("sign after blank") << "- 5" << false << 0;
    }
    void strToInt()
    {
        // Decimal digits with an optional sign and blanks around them are a number; nothing
        // else is, and neither is a number beyond 32 bits.
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(int, wert);
        const auto zahl = StrToInt(text.toStdString());
        QCOMPARE(zahl.has_value(), gueltig);
        if (gueltig) QCOMPARE(*zahl, wert);
    }

    void mitteGekuerzt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gezeigt");
        const QString zwei = QString::fromUtf8("😀"); // one character, two UTF-16 units
        QTest::newRow("short") << "abc"
                               << "abc";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("exactly 10") << "0123456789"
                                    << "0123456789";
        QTest::newRow("11: 5 in front, 4 behind") << "0123456789X"
                                                  << "01234…789X";
        QTest::newRow("long") << "Anfang-" + QString(100, '-') + "-Schluss"
                              << "Anfan…luss";
        // A pair is kept whole or left out, never cut in half.
        QTest::newRow("pair across the front cut") << "abcd" + zwei + "---------"
                                                   << "abcd…----";
        QTest::newRow("pair across the back cut") << "---------" + zwei + "xyz"
                                                  << "-----…xyz";
        QTest::newRow("pairs kept whole")
            << zwei + zwei + "-----" + zwei + zwei << zwei + zwei + "-…" + zwei + zwei;
    }
    void mitteGekuerzt()
    {
        // A text of up to 10 units stays whole; a longer one keeps its beginning and end
        // around "…", within the 10 and without splitting a surrogate pair.
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        QCOMPARE(MitteGekuerzt(text, 10), gezeigt);
    }

    void umwandlungsfehler()
    {
        // The conversion message keeps its end whatever the answer's length: answers up to
        // 40 characters whole, longer ones shortened to 40 in the middle.
        QCOMPARE(Umwandlungsfehler("abc"), QString("'abc' is not a valid integer value."));
        QCOMPARE(Umwandlungsfehler(QString(40, 'x')),
                 "'" + QString(40, 'x') + "' is not a valid integer value.");
        const QString lang = QString(25, 'a') + QString(275, 'z');
        const QString text = Umwandlungsfehler(lang);
        QCOMPARE(text, "'" + QString(20, 'a') + "…" + QString(19, 'z') +
                           "' is not a valid integer value.");
    }

    void groesse()
    {
        // 4 to 50 rooms can be built and fit the record.
        QVERIFY(!GroesseGueltig(3));
        QVERIFY(GroesseGueltig(4));
        QVERIFY(GroesseGueltig(50));
        QVERIFY(!GroesseGueltig(51));
        QVERIFY(!GroesseGueltig(-5));
    }
    void groesseErfragen_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        const int kritisch = QMessageBox::Critical, warnung = QMessageBox::Warning;
        const QString weit = "Die Breite muss zwischen 4 und 50 Räumen liegen.";
        const QString hoch = "Die Höhe muss zwischen 4 und 50 Räumen liegen.";
        QTest::newRow("presets") << QStringList{"5", "5"} << 2 << "" << 0 << 5 << 5;
        QTest::newRow("7 and 4") << QStringList{"7", "4"} << 2 << "" << 0 << 7 << 4;
        QTest::newRow("signs and blanks") << QStringList{" +6 ", "\t50"} << 2 << "" << 0 << 6 << 50;
        QTest::newRow("width cancelled") << QStringList{"<Cancel>"} << 1 << "" << 0 << 0 << 0;
        QTest::newRow("height cancelled") << QStringList{"6", "<Cancel>"} << 2 << "" << 0 << 0 << 0;
        QTest::newRow("bad width") << QStringList{"abc"} << 1
                                   << "'abc' is not a valid integer value." << kritisch << 0 << 0;
        QTest::newRow("bad height") << QStringList{"6", "x1"} << 2
                                    << "'x1' is not a valid integer value." << kritisch << 0 << 0;
        QTest::newRow("width 3") << QStringList{"3"} << 1 << weit << warnung << 0 << 0;
        QTest::newRow("width 51") << QStringList{"51"} << 1 << weit << warnung << 0 << 0;
        QTest::newRow("height 0") << QStringList{"5", "0"} << 2 << hoch << warnung << 0 << 0;
    }
    void groesseErfragen()
    {
        // The width is asked for first, then the height, each with the preset "5" and the
        // range that can be built; a cancelled prompt ends quietly, a refused answer is told
        // with its icon; either way nothing further is asked and no size comes back.
        QFETCH(QStringList, antworten);
        QFETCH(int, fragen);
        QFETCH(QString, meldung);
        QFETCH(int, symbol);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QStringList gefragt, gemeldet;
        QList<QMessageBox::Icon> symbole;
        const TFrage frage = [&](const QString& titel, const QString& text,
                                 const QString& vorgabe) {
            gefragt << titel + "|" + text + "|" + vorgabe;
            const QString a = antworten.takeFirst();
            return a == "<Cancel>" ? std::nullopt : std::optional<QString>(a);
        };
        const TMeldung melden = [&](QMessageBox::Icon icon, const QString& text) {
            gemeldet << text;
            symbole << icon;
        };
        const auto groesse = GroesseErfragen(frage, melden);
        const QStringList erwartet{"Breite|Wie breit soll der Wendelhag sein (4-50)?|5",
                                   "Höhe|Wie hoch soll der Wendelhag sein (4-50)?|5"};
        QCOMPARE(gefragt, erwartet.first(fragen));
        QCOMPARE(gemeldet, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
        if (!meldung.isEmpty()) QCOMPARE(symbole, QList{QMessageBox::Icon(symbol)});
        QCOMPARE(groesse.has_value(), breite > 0);
        if (groesse) QCOMPARE(*groesse, std::make_pair(breite, hoehe));
    }

    void standardFrage_data()
    {
        QTest::addColumn<QString>("tippen");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<QString>("antwort");
        QTest::newRow("preset taken") << "" << false << "5";
        QTest::newRow("preset typed over") << "12" << false << "12";
        QTest::newRow("escaped") << "12" << true << "";
        QTest::newRow("256 characters cut to 255")
            << QString(256, '7') << false << QString(255, '7');
    }
    void standardFrage()
    {
        // The real box shows its caption, prompt and preset, the preset selected so that
        // typing replaces it, takes at most 255 characters, and gives nothing when escaped.
        QFETCH(QString, tippen);
        QFETCH(bool, abbrechen);
        QFETCH(QString, antwort);
        // What the box showed, read while it is up and checked once it is gone.
        QString titel, text, markiert;
        QTimer takt;
        takt.setInterval(10);
        QObject::connect(&takt, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            auto* feld = box ? box->findChild<QLineEdit*>() : nullptr;
            if (!feld) return;
            takt.stop();
            titel = box->windowTitle();
            text = box->labelText();
            markiert = feld->selectedText();
            if (!tippen.isEmpty()) QTest::keyClicks(feld, tippen);
            QTest::keyClick(feld, abbrechen ? Qt::Key_Escape : Qt::Key_Return);
        });
        takt.start();
        const std::optional<QString> ergebnis = StandardFrage("Breite", "Wie breit?", "5");
        QCOMPARE(titel, QString("Breite"));
        QCOMPARE(text, QString("Wie breit?"));
        QCOMPARE(markiert, QString("5"));
        QCOMPARE(ergebnis.has_value(), !abbrechen);
        if (ergebnis) QCOMPARE(*ergebnis, antwort);
    }
};

QTEST_MAIN(TestEingabe)
#include "tst_eingabe.moc"
