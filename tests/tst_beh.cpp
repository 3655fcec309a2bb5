// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// One whole run as a user makes it, from the start through every screen to the closing
// screen, a few candle ticks and "Konec". Run plainly and under valgrind's memcheck
// (valgrind_beh): no invalid access and no leak of our own on the way.

#include "pomocnik.h"
#include "ui/obraz.h"

#include <QSignalSpy>

class TestBeh : public QObject
{
    Q_OBJECT
private slots:
    void wholeRunEndsCleanly();
};

void TestBeh::wholeRunEndsCleanly()
{
    OdpovidacBoxu odpovidac;
    auto okno = otevriOkno();
    QVERIFY(okno);
    napis(*okno, u"Jana"_s);
    stiskni(*okno, Qt::Key_Tab);
    napis(*okno, u"Dvořáková"_s);
    stiskni(*okno, Qt::Key_Return);

    napis(*okno, u"19x0"_s); // refused: the box, then the field is empty again
    stiskni(*okno, Qt::Key_Return);
    QCOMPARE(odpovidac.boxy.size(), 1u);
    QCOMPARE(okno->otazka, 1);
    // The closed box hands the activation back, as a window manager does.
    QVERIFY(aktivuj(okno.get()));
    napis(*okno, u"1970"_s);
    stiskni(*okno, Qt::Key_Return);
    QCOMPARE(okno->otazka, 2);

    QVERIFY(dojdiNa(*okno, 6));
    predchozi(*okno); // back to the overweight and on again
    predchozi(*okno);
    QVERIFY(dojdiNa(*okno, 20));
    QVERIFY(klikni(okno->rb_ne));
    dalsi(*okno);
    QCOMPARE(okno->otazka, 21);
    QCOMPARE(obsah(*okno), ocekavanyObsah(21));

    QSignalSpy tiky(okno->Casovac, &QTimer::timeout);
    for (int tik = 0; tik < 4; ++tik)
        QVERIFY(tiky.wait(2000));
    QCOMPARE(okno->Plamen->obrazek().left(10), u":/snimky/B"_s);
    QVERIFY(klikni(okno->tl_konec));
    QVERIFY(!okno->isVisible());
    QCOMPARE(odpovidac.boxy.size(), 1u);
    okno.reset(); // the window goes with its widgets and timer, as at the end of the program
}

QTEST_MAIN(TestBeh)
#include "tst_beh.moc"
