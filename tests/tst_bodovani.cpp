// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The questionnaire's rules on their own, without a widget or an application object: the
// kinds of the screens, the scoring table against the scoring the tests expect, the
// extremes of the estimate, the overweight bands and the bounds of the two numbers.

#include "ocekavane.h"
#include "questionnaire/dotaznik.h"

#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(Druh)

class TestBodovani : public QObject
{
    Q_OBJECT
private slots:
    void everyScreenHasItsKind_data()
    {
        QTest::addColumn<int>("obrazovka");
        QTest::addColumn<Druh>("druh");
        QTest::newRow("names") << 0 << Druh::jmena;
        QTest::newRow("birth year") << 1 << Druh::cislo;
        QTest::newRow("overweight") << 5 << Druh::cislo;
        QTest::newRow("closing") << 21 << Druh::zaver;
        for (int k : {4, 13, 14, 17, 18})
            QTest::addRow("screen %d, three or four", k) << k << Druh::viceMoznosti;
        for (int k : {2, 3, 6, 7, 8, 9, 10, 11, 12, 15, 16, 19, 20})
            QTest::addRow("screen %d, two", k) << k << Druh::dveMoznosti;
        QTest::newRow("below 0") << -1 << Druh::zadna;
        QTest::newRow("past the closing screen") << 22 << Druh::zadna;
    }
    void everyScreenHasItsKind()
    {
        QFETCH(int, obrazovka);
        QFETCH(Druh, druh);
        QCOMPARE(druhObrazovky(obrazovka), druh);
    }

    void tableGivesTheExpectedYearsForEveryAnswer()
    {
        for (const Odpoved &o : ocekavaneOdpovedi) {
            const auto roky = rokyOdpovedi(o.obrazovka, o.kod);
            QVERIFY2(roky,
                     qPrintable(QStringLiteral("%1 on screen %2").arg(o.popisek).arg(o.obrazovka)));
            QCOMPARE(*roky, o.roky);
        }
    }

    // No screen offers an answer the tests do not know, and none outside the choice screens.
    void noScreenOffersMoreAnswers()
    {
        for (int k = -1; k <= obrazovka::pocet; ++k) {
            const auto pocet = std::ranges::count(ocekavaneOdpovedi, k, &Odpoved::obrazovka);
            QCOMPARE(pocetOdpovedi(k), int(pocet));
            QVERIFY(!rokyOdpovedi(k, int(pocet)));
            QVERIFY(!rokyOdpovedi(k, -1));
        }
    }

    // The worst answers everywhere and more than 25 kg give 33 years; the best and at most
    // 5 kg give 107.
    void estimateLiesBetween33And107YearsAfterTheBirthYear()
    {
        int nejmene = rokyNadvahy(nejvyssiNadvaha), nejvice = rokyNadvahy(nejnizsiNadvaha);
        for (int k = 0; k < obrazovka::pocet; ++k) {
            if (!jeVolba(k)) continue;
            int nizko = *rokyOdpovedi(k, 0), vysoko = nizko;
            for (int kod = 1; kod < pocetOdpovedi(k); ++kod) {
                nizko = std::min(nizko, *rokyOdpovedi(k, kod));
                vysoko = std::max(vysoko, *rokyOdpovedi(k, kod));
            }
            nejmene += nizko;
            nejvice += vysoko;
        }
        QCOMPARE(nejmene, 33);
        QCOMPARE(nejvice, 107);
    }

    void overweightBandsAtTheirEdges_data()
    {
        QTest::addColumn<int>("kg");
        QTest::addColumn<int>("roky");
        for (int kg : {0, 5, 6, 15, 16, 25, 26, 300})
            QTest::addRow("%d kg", kg) << kg << ocekavaneRokyNadvahy(kg);
    }
    void overweightBandsAtTheirEdges()
    {
        QFETCH(int, kg);
        QFETCH(int, roky);
        QCOMPARE(rokyNadvahy(kg), roky);
    }

    void boundsOfTheTwoNumbers_data()
    {
        QTest::addColumn<bool>("rok");
        QTest::addColumn<int>("hodnota");
        QTest::addColumn<bool>("platne");
        constexpr int letos = 2026;
        QTest::newRow("born 1849") << true << 1849 << false;
        QTest::newRow("born 1850") << true << 1850 << true;
        QTest::newRow("born this year") << true << letos << true;
        QTest::newRow("born next year") << true << letos + 1 << false;
        QTest::newRow("born -5") << true << -5 << false;
        QTest::newRow("-1 kg") << false << -1 << false;
        QTest::newRow("0 kg") << false << 0 << true;
        QTest::newRow("300 kg") << false << 300 << true;
        QTest::newRow("301 kg") << false << 301 << false;
    }
    void boundsOfTheTwoNumbers()
    {
        QFETCH(bool, rok);
        QFETCH(int, hodnota);
        QFETCH(bool, platne);
        QCOMPARE(rok ? jePlatnyRokNarozeni(hodnota, 2026) : jePlatnaNadvaha(hodnota), platne);
    }
};

QTEST_APPLESS_MAIN(TestBodovani)
#include "tst_bodovani.moc"
