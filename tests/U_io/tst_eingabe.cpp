#include "Eingabe.h"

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
