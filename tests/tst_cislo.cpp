// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed number: what is a number and what is a conversion error.

#include "questionnaire/cislo.h"

#include <QTest>

// Feeds texts to prevedNaCislo and holds it to a strict split: a signed 32-bit decimal comes back
// as its value, and the texts of the second table must throw ChybaPrevodu. Qt Test runs each
// checking slot once for every row of the _data slot of the same name. Nothing here needs a
// window, so the main function starts no application object.
class TestCislo : public QObject
{
    Q_OBJECT
private slots:
    void readsSignedDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("hodnota");
        QTest::newRow("year") << "1970" << 1970;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "0012" << 12;
        QTest::newRow("leading blank") << " 12" << 12;
        QTest::newRow("leading blanks") << "   7" << 7;
        QTest::newRow("minus") << "-5" << -5;
        QTest::newRow("plus") << "+5" << 5;
        QTest::newRow("blanks then sign") << "  -12" << -12;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // The literal 2147483648 does not fit a 32-bit int, so the lower bound is written as a
        // subtraction.
        QTest::newRow("smallest") << "-2147483648" << qint32(-2147483647 - 1);
    }
    void readsSignedDecimal()
    {
        QFETCH(QString, text);
        QFETCH(qint32, hodnota);
        QCOMPARE(prevedNaCislo(text), hodnota);
    }

    void rejectsEverythingElse_data()
    {
        QTest::addColumn<QString>("text");
        // Blanks are accepted in front of a number but not behind it: "12 " belongs here, " 12"
        // above.
        for (const char *spatne :
             {"",    " ",          "12 ",         "1 2",         "abc",  "12a",  "-",   "+",
              "+-5", "-+5",        "--5",         "- 5",         "0x1A", "$1A",  "1e3", "1.5",
              "1,5", "2147483648", "-2147483649", "99999999999", "\t12", "12\n", "١٢"})
            QTest::newRow(spatne) << QString::fromUtf8(spatne);
        QTest::newRow("unicode minus") << QString::fromUtf8("−5");
        QTest::newRow("fullwidth digits") << QString::fromUtf8("１２");
    }
    void rejectsEverythingElse()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(ChybaPrevodu, (void)prevedNaCislo(text));
    }
};

QTEST_APPLESS_MAIN(TestCislo)
#include "tst_cislo.moc"
