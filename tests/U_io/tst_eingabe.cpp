#include "Eingabe.h"
#include "Umwandlung.h"

#include <QTest>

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
};

QTEST_APPLESS_MAIN(TestEingabe)
#include "tst_eingabe.moc"
