// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The questionnaire driven as a user drives it: scoring, taking back, the error protocol,
// the inscription, and the navigation that ties them together.

#include "pomocnik.h"

#include <QDate>
#include <QSignalSpy>

namespace {

// Chooses by visible label. A missing option ends the whole run through qFatal, while a failed
// click ends only this helper, because QVERIFY returns from the function it stands in; the calling
// test then goes on with its next line.
void zvol(THlOkno &okno, const char *popisek)
{
    TVolba *volba = volbaSPopiskem(okno, QString::fromUtf8(popisek));
    if (!volba) qFatal("no visible option \"%s\" on screen %d", popisek, okno.otazka);
    QVERIFY(klikni(volba));
}

QString rok(int r)
{
    return QString::number(r);
}

} // namespace

// Two totals run through these tests. A click on an option moves only prubezny, the preview; ">>"
// (dalsi) brings the answer into vysledek, and "<<" (predchozi) takes it out again. odpovedi keeps
// the code of a screen's choice and nadvaha the kilograms of screen 5. Where a total is read just
// before a step, the check does not depend on the answers dojdiNa gave on the way.
class TestDotaznik : public QObject
{
    Q_OBJECT
private slots:
    void workedExampleEndsAt2056();
    void everyOptionStoresItsCodeAndYears_data();
    void everyOptionStoresItsCodeAndYears();
    void overweightBands_data();
    void overweightBands();
    void stepsBackAndForthWithoutCountingTwice_data();
    void stepsBackAndForthWithoutCountingTwice();
    void stepsBackAllTheWayAndForwardAgain();

    void missingChoiceKeepsTheUserOnTheScreen();
    void badBirthYear_data();
    void badBirthYear();
    void birthYearBoundsAreThoseOfTheScreen();
    void badOverweight_data();
    void badOverweight();
    void coveredOptionIsNoAnswer();
    void unseenTypingDoesNotBreakTheWayBackToTheOverweight();

    void inscriptionFollowsTheRun();
    void surnameEndsAt420_data();
    void surnameEndsAt420();
    void previewDoesNotAccumulate();
    void codeCheckedOptionsPreviewHarmlessly();
};

void TestDotaznik::workedExampleEndsAt2056()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    napis(*okno, u"Jana"_s);
    stiskni(*okno, Qt::Key_Tab);
    napis(*okno, u"Dvořáková"_s);
    stiskni(*okno, Qt::Key_Return);
    napis(*okno, u"1970"_s);
    stiskni(*okno, Qt::Key_Return);
    // Nineteen answers for screens 2 to 20, in order, since the names and the birth year were
    // given above. The null entry at index 3 falls on screen 5, which takes a number instead of a
    // choice.
    const char *const volby[] = {"Žena",       "Ano",          "Méně než 10 tis. obyvateli",
                                 nullptr,      "Ne",           "Ne",
                                 "Ne",         "Ne",           "Ne",
                                 "Ne",         "Fyzicky",      "Jiný(á)",
                                 "Šťastný(á)", "Ne",           "Ne",
                                 "2-3x týdně", "Jsem nekuřák", "Ne",
                                 "Ano"};
    for (const char *volba : volby) {
        if (volba)
            zvol(*okno, volba);
        else
            napis(*okno, u"18"_s); // the field shows 0, selected: typing replaces it
        stiskni(*okno, Qt::Key_Return);
    }
    // Nineteen steps on from screen 2. The age shown below is the total less the birth year, 2056
    // - 1970 = 86, and the feminine "Zemřela" follows from choosing "Žena".
    QCOMPARE(okno->otazka, 21);
    QCOMPARE(okno->vysledek, 2056);
    QCOMPARE(okno->prubezny, 2056);
    QCOMPARE(okno->nadvaha, 18);
    QCOMPARE(okno->LabelKrestni->text(), u"Jana"_s);
    QCOMPARE(okno->LabelPrijmeni->text(), u"Dvořáková"_s);
    QCOMPARE(okno->LabelRoky->text(), u"1970 - 2056"_s);
    QCOMPARE(okno->LabelText->text(), u"Zemřela ve věku"_s);
    QCOMPARE(okno->LabelVek->text(), u"86 let"_s);
}

void TestDotaznik::everyOptionStoresItsCodeAndYears_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("popisek");
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("roky");
    for (const Odpoved &o : ocekavaneOdpovedi)
        QTest::addRow("%d %s", o.obrazovka, o.popisek)
            << o.obrazovka << QString::fromUtf8(o.popisek) << o.kod << o.roky;
}

// Checks one option through its two stages. The click must write the code and move the preview
// alone; ">>" must then add the same years to vysledek once and leave the code as it was.
void TestDotaznik::everyOptionStoresItsCodeAndYears()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, popisek);
    QFETCH(int, kod);
    QFETCH(int, roky);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    okno->odpovedi[obrazovka] = 9; // to see it written
    const qint32 pred = okno->vysledek;
    QVERIFY(klikni(volbaSPopiskem(*okno, popisek)));
    QCOMPARE(okno->odpovedi[obrazovka], kod);
    QCOMPARE(okno->vysledek, pred);
    QCOMPARE(okno->prubezny, pred + roky);
    if (obrazovka == 2) QCOMPARE(okno->muz, kod == 0);
    dalsi(*okno);
    QCOMPARE(okno->otazka, obrazovka + 1);
    QCOMPARE(okno->vysledek, pred + roky);
    QCOMPARE(okno->odpovedi[obrazovka], kod);
}

// The rows stand on both edges of each band: 0 to 5 kg costs nothing, 6 to 15 two years, 16 to 25
// four, 26 to 300 eight. The last three check that a leading blank, a plus sign and leading zeros
// are read as numbers, so "007" counts as 7 kg and costs two years.
void TestDotaznik::overweightBands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kg");
    QTest::addColumn<int>("roky");
    const auto r = [](const char *text, int kg, int roky) {
        QTest::newRow(text) << QString::fromLatin1(text) << kg << roky;
    };
    r("0", 0, 0);
    r("5", 5, 0);
    r("6", 6, -2);
    r("15", 15, -2);
    r("16", 16, -4);
    r("25", 25, -4);
    r("26", 26, -8);
    r("300", 300, -8);
    r(" 12", 12, -2);
    r("+30", 30, -8);
    r("007", 7, -2);
}

void TestDotaznik::overweightBands()
{
    QFETCH(QString, text);
    QFETCH(int, kg);
    QFETCH(int, roky);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 5));
    const qint32 pred = okno->vysledek;
    // Stands ready before ">>", so a box opened by the step would be listed in boxy. An empty list
    // therefore means the text was accepted without a complaint.
    OdpovidacBoxu odpovidac;
    okno->Edit_vek->setText(text);
    dalsi(*okno);
    QVERIFY(odpovidac.boxy.empty());
    QCOMPARE(okno->otazka, 6);
    QCOMPARE(okno->nadvaha, kg);
    QCOMPARE(okno->vysledek, pred + roky);
    QCOMPARE(okno->LabelRoky->text(),
             rok(1970) + u" - "_s + rok(pred + roky)); // ">>" from 5 redraws
}

// Pairs each answer with a different one from the same screen, so the test can both restore an
// answer and replace it. The weights of screen 5 are added by hand at the end.
void TestDotaznik::stepsBackAndForthWithoutCountingTwice_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("prvni");
    QTest::addColumn<int>("rokyPrvni");
    QTest::addColumn<QString>("druha");
    QTest::addColumn<int>("rokyDruhe");
    for (const Odpoved &a : ocekavaneOdpovedi) {
        if (a.obrazovka == 20) continue; // the closing screen has no way back
        // The other option: the next one of the same screen, or its first.
        const Odpoved *b = nullptr;
        // Takes the option with the next code, or the one with code 0 when there is none. With
        // codes 0, 1 and 2, 0 pairs with 1, 1 with 2 and 2 with 0. The condition !b keeps a next
        // code already found from being replaced. Each screen needs options with codes 0 and 1,
        // because b must be set when the row is written.
        for (const Odpoved &o : ocekavaneOdpovedi)
            if (o.obrazovka == a.obrazovka &&
                (o.kod == a.kod + 1 || (!b && o.kod == 0 && a.kod != 0)))
                b = &o;
        QTest::addRow("%d %s", a.obrazovka, a.popisek)
            << a.obrazovka << QString::fromUtf8(a.popisek) << a.roky
            << QString::fromUtf8(b->popisek) << b->roky;
    }
    // The two weights of a pair lie in different bands, so a stale band would show: 12 then 20
    // goes from -2 to -4.
    const auto vaha = [](const char *a, int ra, const char *b, int rb) {
        QTest::addRow("5 %s then %s kg", a, b)
            << 5 << QString::fromLatin1(a) << ra << QString::fromLatin1(b) << rb;
    };
    vaha("0", 0, "30", -8);
    vaha("12", -2, "20", -4);
    vaha("30", -8, "5", 0);
    vaha("300", -8, "16", -4);
}

// "<<" from the next screen takes the answer out and checks it again; ">>" with the same
// answer restores the result exactly, another answer changes it by the difference.
void TestDotaznik::stepsBackAndForthWithoutCountingTwice()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, prvni);
    QFETCH(int, rokyPrvni);
    QFETCH(QString, druha);
    QFETCH(int, rokyDruhe);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    const auto odpovez = [&](const QString &odpoved) {
        if (obrazovka == 5)
            okno->Edit_vek->setText(odpoved);
        else
            QVERIFY(klikni(volbaSPopiskem(*okno, odpoved)));
        dalsi(*okno);
    };
    // bez is the total without this screen's answer and s the total with it; the later checks are
    // built from these two. For 12 kg and then 20 kg, s is bez - 2 and the final total s + 2 - 4,
    // which is bez - 4.
    const qint32 bez = okno->vysledek;
    odpovez(prvni);
    const qint32 s = okno->vysledek;
    QCOMPARE(s, bez + rokyPrvni);

    predchozi(*okno);
    QCOMPARE(okno->otazka, obrazovka);
    QCOMPARE(okno->vysledek, bez);
    QCOMPARE(okno->prubezny, s); // the tombstone shows the answer again
    QCOMPARE(okno->LabelRoky->text(), u"1970 - "_s + rok(s));
    if (obrazovka == 5) {
        QCOMPARE(okno->Edit_vek->text(), QString::number(prvni.toInt()));
    } else {
        TVolba *zpet = volbaSPopiskem(*okno, prvni);
        QVERIFY(zpet && zpet->isChecked());
    }
    dalsi(*okno);
    QCOMPARE(okno->vysledek, s);

    predchozi(*okno);
    odpovez(druha);
    QCOMPARE(okno->otazka, obrazovka + 1);
    QCOMPARE(okno->vysledek, s - rokyPrvni + rokyDruhe);
}

// Walks from screen 6 back to the birth year and repeats the same run. It relies on dojdiNa giving
// the same answers both times; years left behind by a "<<" would show as a difference from s or
// from the bare 1970.
void TestDotaznik::stepsBackAllTheWayAndForwardAgain()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 5));
    okno->Edit_vek->setText(u"30"_s);
    dalsi(*okno);
    const qint32 s = okno->vysledek;
    const auto kody = okno->odpovedi;
    OdpovidacBoxu odpovidac;
    while (okno->otazka > 1)
        predchozi(*okno);
    QVERIFY(odpovidac.boxy.empty());
    QCOMPARE(obsah(*okno), ocekavanyObsah(1));
    QCOMPARE(okno->vysledek, 1970);
    QCOMPARE(okno->prubezny, 1970);
    // The year field comes back empty although vysledek still holds 1970, so the year is typed
    // again before ">>".
    QVERIFY(okno->Edit_vek->text().isEmpty());
    okno->Edit_vek->setText(u"1970"_s);
    dalsi(*okno);
    QVERIFY(dojdiNa(*okno, 5));
    okno->Edit_vek->setText(u"30"_s);
    dalsi(*okno);
    QCOMPARE(okno->vysledek, s);
    QCOMPARE(okno->odpovedi, kody);
    while (okno->otazka > 0)
        predchozi(*okno);
    QCOMPARE(obsah(*okno), ocekavanyObsah(0));
    QCOMPARE(okno->Edit_krestni->text(), u"Jan"_s);
    QCOMPARE(okno->LabelKrestni->text(), u"Jan"_s);
    QVERIFY(okno->LabelRoky->text().isEmpty());
}

// An unanswered ">>" must do nothing but open a box. Screen 5 is answered with 30 kg first, so
// that a refusal on screen 6 that disturbed the stored overweight or its -8 years would be seen.
void TestDotaznik::missingChoiceKeepsTheUserOnTheScreen()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 5));
    okno->Edit_vek->setText(u"30"_s);
    dalsi(*okno);
    const qint32 v = okno->vysledek, p = okno->prubezny;
    const auto kody = okno->odpovedi;
    OdpovidacBoxu odpovidac;
    for (int i = 0; i < 3; ++i)
        dalsi(*okno);
    QCOMPARE(odpovidac.boxy.size(), 3u);
    for (const Box &box : odpovidac.boxy) {
        QCOMPARE(box.titulek, u"Chyba"_s);
        QCOMPARE(box.ikona, QMessageBox::Warning);
        QCOMPARE(box.text, u"Vyberte odpověď."_s);
    }
    QCOMPARE(okno->otazka, 6);
    QCOMPARE(obsah(*okno), ocekavanyObsah(6));
    QCOMPARE(okno->vysledek, v);
    QCOMPARE(okno->prubezny, p);
    QCOMPARE(okno->odpovedi, kody);
    QCOMPARE(okno->nadvaha, 30);
}

// The flag cislo parts two kinds of refusal. Text that is no number leaves the stored year alone;
// a number outside the bounds is stored before it is turned down.
void TestDotaznik::badBirthYear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cislo"); // a number, stored though rejected
    const int letos = QDate::currentDate().year();
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letters") << u"abc"_s << false;
    QTest::newRow("trailing blank") << u"197 "_s << false;
    QTest::newRow("sign only") << u"-"_s << false;
    QTest::newRow("hexadecimal") << u"0x7B"_s.left(4) << false;
    QTest::newRow("1849") << u"1849"_s << true;
    QTest::newRow("next year") << QString::number(letos + 1) << true;
    QTest::newRow("negative") << u"-5"_s << true;
    QTest::newRow("zero") << u"0"_s << true;
}

void TestDotaznik::badBirthYear()
{
    QFETCH(QString, text);
    QFETCH(bool, cislo);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 1));
    // Sets all three places that hold the year, so the end of the test can tell a kept value from
    // an overwritten one: after "abc" they still read 1955, after "1849" they read 1849.
    okno->vysledek = okno->prubezny = okno->rok_narozeni = 1955; // a year given earlier
    okno->Edit_vek->setText(text);
    QCOMPARE(okno->LabelRoky->text(), text); // mirrored, unchecked, while typed
    OdpovidacBoxu odpovidac;
    dalsi(*okno);
    QCOMPARE(odpovidac.boxy.size(), 1u);
    QCOMPARE(odpovidac.boxy.front().titulek, u"Chyba"_s);
    QCOMPARE(odpovidac.boxy.front().text, u"Nesprávně zadaný rok narození."_s);
    QCOMPARE(okno->otazka, 1);
    QCOMPARE(obsah(*okno), ocekavanyObsah(1));
    QVERIFY(okno->Edit_vek->text().isEmpty());
    QVERIFY(okno->LabelRoky->text().isEmpty()); // nothing shows the rejected year
    QCOMPARE(okno->focusWidget(), okno->Edit_vek);
    const qint32 ulozeny = cislo ? text.toInt() : 1955;
    QCOMPARE(okno->rok_narozeni, ulozeny);
    QCOMPARE(okno->vysledek, ulozeny);
    QCOMPARE(okno->prubezny, ulozeny);

    okno->Edit_vek->setText(u"1970"_s); // the next accepted year replaces it
    dalsi(*okno);
    QCOMPARE(okno->otazka, 2);
    QCOMPARE(okno->vysledek, 1970);
    QCOMPARE(okno->rok_narozeni, 1970);
    QCOMPARE(okno->LabelRoky->text(), u"1970"_s);
}

void TestDotaznik::birthYearBoundsAreThoseOfTheScreen()
{
    const int letos = QDate::currentDate().year();
    for (const int rokNarozeni : {1850, letos}) {
        const auto okno = otevriOkno();
        QVERIFY(okno);
        QVERIFY(dojdiNa(*okno, 1));
        okno->Edit_vek->setText(QString::number(rokNarozeni));
        OdpovidacBoxu odpovidac;
        dalsi(*okno);
        QVERIFY(odpovidac.boxy.empty());
        QCOMPARE(okno->vysledek, rokNarozeni);
    }
    // The upper bound is the year the screen was shown in, not the year of the reading.
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 1));
    // rok_text is replaced after screen 1 has been shown. With the bound at 1990, 1991 must be
    // refused although the calendar would allow it; a check that asked the clock again would
    // accept it.
    okno->rok_text = u"1990"_s;
    okno->Edit_vek->setText(u"1991"_s);
    OdpovidacBoxu odpovidac;
    dalsi(*okno);
    QCOMPARE(odpovidac.boxy.size(), 1u);
    QCOMPARE(okno->otazka, 1);
}

// Here too a number out of range acts differently from text that is no number: 301 resets the
// overweight to 0, while "tuna" keeps the 12 kg accepted before.
void TestDotaznik::badOverweight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nadvahaPak"); // -1: the stored overweight is kept
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("letters") << u"tuna"_s << -1;
    QTest::newRow("trailing blank") << u"12 "_s << -1;
    QTest::newRow("301") << u"301"_s << 0;
    QTest::newRow("-1") << u"-1"_s << 0;
    QTest::newRow("9999") << u"9999"_s << 0;
}

// A rejected overweight leaves the user on screen 5 with every committed answer as it was.
void TestDotaznik::badOverweight()
{
    QFETCH(QString, text);
    QFETCH(int, nadvahaPak);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 4));
    // An answer that is worth something, so that losing screen 4 or counting it twice during the
    // refusal would move the total by 2.
    QVERIFY(klikni(okno->rb3)); // +2
    dalsi(*okno);
    okno->Edit_vek->setText(u"12"_s);
    dalsi(*okno);
    predchozi(*okno); // back on 5 with 12 kg accepted once
    // After "<<" the 12 kg are out of the total, so v holds no years for overweight. The accepted
    // 20 kg at the end must therefore give v - 4, not v - 2.
    const qint32 v = okno->vysledek;
    const auto kody = okno->odpovedi;
    okno->Edit_vek->setText(text);
    OdpovidacBoxu odpovidac;
    dalsi(*okno);
    QCOMPARE(odpovidac.boxy.size(), 1u);
    QCOMPARE(odpovidac.boxy.front().titulek, u"Chyba"_s);
    QCOMPARE(odpovidac.boxy.front().ikona, QMessageBox::Warning);
    QCOMPARE(odpovidac.boxy.front().text, u"Nesprávně zadaná nadváha."_s);
    const int nadvaha = nadvahaPak < 0 ? 12 : nadvahaPak;
    QCOMPARE(okno->otazka, 5);
    QCOMPARE(obsah(*okno), ocekavanyObsah(5));
    QCOMPARE(okno->nadvaha, nadvaha);
    QCOMPARE(okno->Edit_vek->text(), QString::number(nadvaha));
    QCOMPARE(okno->vysledek, v);
    QCOMPARE(okno->odpovedi, kody);
    QCOMPARE(okno->rok_narozeni, 1970);
    for (TVolba *volba : okno->volby())
        QVERIFY(!volba->isChecked());
    // The tombstone carries the band of the overweight that stands.
    QCOMPARE(okno->prubezny, v);
    // The label runs ahead of prubezny here: with 12 kg kept it shows v - 2 while prubezny stays
    // at v. With the overweight reset to 0, both stand at v.
    QCOMPARE(okno->LabelRoky->text(), u"1970 - "_s + rok(v + (nadvaha == 12 ? -2 : 0)));

    okno->Edit_vek->setText(u"20"_s);
    dalsi(*okno);
    QCOMPARE(okno->otazka, 6);
    QCOMPARE(okno->vysledek, v - 4);
}

// "Ano" and "Ne" lie under the four-choice panel, where no user can check them; checked
// there all the same, one is no answer to the screen, so ">>" asks for one.
void TestDotaznik::coveredOptionIsNoAnswer()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 4));
    okno->rb_ano->setChecked(true);
    const qint32 v = okno->vysledek;
    OdpovidacBoxu odpovidac;
    dalsi(*okno);
    QCOMPARE(odpovidac.boxy.size(), 1u);
    QCOMPARE(odpovidac.boxy.front().text, u"Vyberte odpověď."_s);
    QCOMPARE(okno->otazka, 4);
    QCOMPARE(okno->vysledek, v);
    // The refusal also unchecks the covered button, so it cannot count on a later ">>".
    QVERIFY(!okno->rb_ano->isChecked());
    QVERIFY(klikni(okno->rb1));
    dalsi(*okno);
    QCOMPARE(okno->vysledek, v - 2);
    predchozi(*okno);
    QCOMPARE(okno->vysledek, v);
}

// The number field under the option panel takes no keys, however long Tab goes round; the
// field's text as it stands when coming back to screen 5 is the accepted overweight.
void TestDotaznik::unseenTypingDoesNotBreakTheWayBackToTheOverweight()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 5));
    napis(*okno, u"12"_s);
    stiskni(*okno, Qt::Key_Return);
    QCOMPARE(okno->otazka, 6);
    for (int i = 0; i < 4; ++i) {
        stiskni(*okno, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != okno->Edit_vek);
        napis(*okno, u"xy"_s);
    }
    okno->Edit_vek->setText(u"xy"_s); // what an unseen field could hold
    const qint32 v = okno->vysledek;
    OdpovidacBoxu odpovidac;
    predchozi(*okno);
    QVERIFY(odpovidac.boxy.empty());
    QCOMPARE(okno->otazka, 5);
    QCOMPARE(obsah(*okno), ocekavanyObsah(5));
    QCOMPARE(okno->Edit_vek->text(), u"12"_s);
    // 12 kg cost two years, so taking them out raises vysledek by 2, while prubezny, which counts
    // the answer shown again, stays at v. The "xy" left in the field must play no part in either.
    QCOMPARE(okno->vysledek, v + 2);
    QCOMPARE(okno->prubezny, v);
    dalsi(*okno);
    QCOMPARE(okno->vysledek, v);
}

void TestDotaznik::inscriptionFollowsTheRun()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    napis(*okno, u"Jan"_s);
    stiskni(*okno, Qt::Key_Tab);
    napis(*okno, u"Novák"_s);
    dalsi(*okno);
    QCOMPARE(okno->LabelKrestni->text(), u"Jan"_s);
    QCOMPARE(okno->LabelPrijmeni->text(), u"Novák"_s);
    QVERIFY(okno->LabelRoky->text().isEmpty()); // written, then emptied by screen 1
    QVERIFY(okno->LabelText->text().isEmpty());
    QVERIFY(okno->LabelVek->text().isEmpty());

    // Types one character at a time: right(1) of "197" is "7", and the label must then read the
    // whole "197". The label follows the field on each key, before any ">>" has checked the year.
    for (const QString &castecne : {u"1"_s, u"19"_s, u"197"_s, u"1970"_s}) {
        napis(*okno, castecne.right(1));
        QCOMPARE(okno->LabelRoky->text(), castecne);
    }
    dalsi(*okno);
    QCOMPARE(okno->LabelRoky->text(), u"1970"_s);
    QVERIFY(okno->LabelText->text().isEmpty());
    QVERIFY(okno->LabelVek->text().isEmpty());

    // From the first preview the label gains a second year and an age: 1970 + 72 gives 2042 for a
    // man, 1970 + 75 gives 2045 for a woman. Changing the choice rewrites the wording as well.
    zvol(*okno, "Muž");
    QCOMPARE(okno->LabelRoky->text(), u"1970 - 2042"_s);
    QCOMPARE(okno->LabelText->text(), u"Zemřel ve věku"_s);
    QCOMPARE(okno->LabelVek->text(), u"72 let"_s);
    zvol(*okno, "Žena");
    QCOMPARE(okno->LabelText->text(), u"Zemřela ve věku"_s);
    QCOMPARE(okno->LabelVek->text(), u"75 let"_s);
    dalsi(*okno);
    QCOMPARE(okno->LabelRoky->text(), u"1970 - 2045"_s); // ">>" leaves the last preview

    predchozi(*okno);
    predchozi(*okno);
    QCOMPARE(okno->otazka, 1);
    QVERIFY(okno->LabelRoky->text().isEmpty());
    QVERIFY(okno->LabelText->text().isEmpty());
    QVERIFY(okno->LabelVek->text().isEmpty());
    QCOMPARE(okno->LabelKrestni->text(), u"Jan"_s);
    napis(*okno, u"abc"_s);
    QCOMPARE(okno->LabelRoky->text(), u"abc"_s);

    // Typing on the overweight screen leaves the years alone.
    okno->Edit_vek->setText(u"1970"_s);
    dalsi(*okno);
    QVERIFY(dojdiNa(*okno, 5));
    const QString roky = okno->LabelRoky->text();
    // Screens 1 and 5 share the field Edit_vek, so the mirroring onto LabelRoky has to depend on
    // the screen.
    napis(*okno, u"77"_s);
    QCOMPARE(okno->LabelRoky->text(), roky);
}

void TestDotaznik::surnameEndsAt420_data()
{
    QTest::addColumn<QString>("prijmeni");
    QTest::newRow("empty") << QString();
    QTest::newRow("short") << u"Novák"_s;
    QTest::newRow("longest") << u"Šťastnějšíčková"_s;
    QTest::newRow("wide") << u"WWWWWWWWWWWWWWWW"_s;
}

void TestDotaznik::surnameEndsAt420()
{
    QFETCH(QString, prijmeni);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    okno->Edit_prijmeni->setText(prijmeni);
    dalsi(*okno);
    // Every character counts in the width, the overhang of the last one too.
    const int sirka = okno->sirka_prijmeni;
    const int posun = QFontMetrics(okno->LabelPrijmeni->font()).horizontalAdvance(prijmeni);
    QVERIFY2(sirka >= posun && sirka <= posun + 3, qPrintable(QString::number(sirka)));
    QCOMPARE(okno->LabelPrijmeni->width(), sirka);
    QCOMPARE(okno->LabelPrijmeni->x(), 420 - sirka);
    QCOMPARE(okno->LabelPrijmeni->x() + okno->LabelPrijmeni->width(), 420);
    QCOMPARE(okno->LabelPrijmeni->y(), 70);
    // Going back and on again measures anew.
    predchozi(*okno);
    okno->Edit_prijmeni->setText(u"Ó"_s);
    dalsi(*okno);
    QCOMPARE(okno->LabelPrijmeni->x() + okno->LabelPrijmeni->width(), 420);
}

void TestDotaznik::previewDoesNotAccumulate()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 2));
    // Each preview starts from vysledek. Were it to start from the last preview, three clicks
    // would give 1970 + 72 + 75 + 72 = 2189 instead of 2042.
    for (const char *volba : {"Muž", "Žena", "Muž"})
        zvol(*okno, volba);
    QCOMPARE(okno->prubezny, 1970 + 72);
    QCOMPARE(okno->vysledek, 1970);
    QCOMPARE(okno->muz, true);
    QCOMPARE(okno->LabelVek->text(), u"72 let"_s);
}

// The same run in a window whose options also report a check made by the code as a
// click, as some toolkits do: the nested previews change nothing.
void TestDotaznik::codeCheckedOptionsPreviewHarmlessly()
{
    const auto obycejne = otevriOkno();
    QVERIFY(obycejne);
    const auto hlasive = otevriOkno();
    QVERIFY(hlasive);
    // Makes the second window call PredbezneVyhodnot whenever an option becomes checked, by the
    // user or by code. Unchecking is ignored. Passing the window as context object ends the
    // connection with it, so the captured pointer is not used after the window is gone.
    for (TVolba *volba :
         {hlasive->rb_ano, hlasive->rb_ne, hlasive->rb1, hlasive->rb2, hlasive->rb3, hlasive->rb4})
        QObject::connect(volba, &QAbstractButton::toggled, hlasive.get(),
                         [okno = hlasive.get()](bool zaskrtnuta) {
                             if (zaskrtnuta) okno->PredbezneVyhodnot();
                         });
    // Gathers the visible and stored state into one list of strings, so one comparison covers it
    // all. The first 22 bytes of odpovedi go in as hexadecimal; the trip through Latin-1 keeps
    // each byte, as that encoding maps 0 to 255 one to one.
    const auto stav = [](const THlOkno &o) {
        return QStringList{
            QString::number(o.otazka),
            QString::number(o.vysledek),
            QString::number(o.prubezny),
            QString::number(o.nadvaha),
            QString::number(o.muz),
            o.LabelRoky->text(),
            o.LabelText->text(),
            o.LabelVek->text(),
            o.Edit_vek->text(),
            QString::fromLatin1(reinterpret_cast<const char *>(o.odpovedi.data()), 22)
                .toLatin1()
                .toHex()};
    };
    OdpovidacBoxu odpovidac;
    // Runs one step in both windows and compares them right after it, so a difference is reported
    // at the step that caused it. Each window is activated first because only one can be active at
    // a time.
    const auto krok = [&](auto &&akce) {
        for (THlOkno *o : {obycejne.get(), hlasive.get()}) {
            QVERIFY(aktivuj(o));
            akce(*o);
        }
        QCOMPARE(stav(*hlasive), stav(*obycejne));
    };
    krok([](THlOkno &o) { QVERIFY(dojdiNa(o, 4)); });
    krok([](THlOkno &o) {
        QVERIFY(klikni(o.rb3));
        dalsi(o);
    });
    krok([](THlOkno &o) {
        o.Edit_vek->setText(u"400"_s);
        dalsi(o);
    }); // rejected: screen 4 taken back inside
    krok([](THlOkno &o) {
        o.Edit_vek->setText(u"20"_s);
        dalsi(o);
    });
    krok([](THlOkno &o) {
        QVERIFY(klikni(o.rb_ne));
        dalsi(o);
    });
    krok([](THlOkno &o) { predchozi(o); });
    krok([](THlOkno &o) { predchozi(o); });
    krok([](THlOkno &o) { predchozi(o); });
    krok([](THlOkno &o) {
        QVERIFY(klikni(o.rb1));
        dalsi(o);
    });
    krok([](THlOkno &o) { QVERIFY(dojdiNa(o, 19)); });
    krok([](THlOkno &o) {
        predchozi(o);
        predchozi(o);
    });
    // One box from each window, both for the refused 400 kg; any other refusal on the way would
    // raise the count.
    QCOMPARE(odpovidac.boxy.size(), 2u);
}

QTEST_MAIN(TestDotaznik)
#include "tst_dotaznik.moc"
