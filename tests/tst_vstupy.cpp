// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Input a user should not give, given anyway: odd text in the three fields, typed or
// pasted; clicks and keys coming faster than the handlers run; the window closed on any
// screen; and a start whose fonts or pictures are missing. Each ends in the program's own
// message or a plain outcome, and no answer is lost.

#include "app/aplikace.h"
#include "pomocnik.h"
#include "ui/obraz.h"

#include <QClipboard>
#include <QFontInfo>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <functional>

namespace {

// Types text one character (code point) at a time, as a keyboard or an input method sends
// it: an emoji comes as one key event with both of its UTF-16 halves.
void napisZnaky(QWidget *w, const QString &text)
{
    for (const char32_t znak : text.toUcs4()) {
        const QString jeden = QString::fromUcs4(&znak, 1);
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, jeden, Qt::NoModifier);
    }
}

void vloz(TPole *pole, const QString &text)
{
    QApplication::clipboard()->setText(text);
    pole->setFocus();
    pole->selectAll();
    pole->paste();
}

// No half of a UTF-16 pair left alone: the text can be shown and written as typed.
bool celeZnaky(const QString &text)
{
    return QStringView(text).isValidUtf16();
}

// The state a user's actions leave, to compare two windows by.
QStringList stav(const THlOkno &o)
{
    QStringList s = {
        QString::number(o.otazka),
        QString::number(o.vysledek),
        QString::number(o.prubezny),
        QString::number(o.rok_narozeni),
        QString::number(o.nadvaha),
        QString::number(o.muz),
        o.krestni,
        o.prijmeni,
        QString::number(o.sirka_prijmeni),
        QByteArray(reinterpret_cast<const char *>(o.odpovedi.data()), int(o.odpovedi.size()))
            .toHex(),
        o.LabelKrestni->text(),
        o.LabelPrijmeni->text(),
        o.LabelRoky->text(),
        o.LabelText->text(),
        o.LabelVek->text(),
        o.Edit_krestni->text(),
        o.Edit_prijmeni->text(),
        o.Edit_vek->text(),
        popis(obsah(o))};
    for (const TVolba *volba : {o.rb_ano, o.rb_ne, o.rb1, o.rb2, o.rb3, o.rb4})
        s << (volba->isChecked() ? volba->objectName() : QString());
    const QWidget *fokus = o.focusWidget();
    s << (fokus ? fokus->objectName() : QString());
    return s;
}

// One user action, delivered as the window system delivers it: to the window, so that the
// widget under the pointer and the one with the focus are found only when the action is
// taken, with the window system's own double clicks, 5 ms after the action before.
using Akce = std::function<void(THlOkno &, ulong &cas)>;

Akce klik(const char *jmeno)
{
    return [jmeno](THlOkno &okno, ulong &cas) {
        const QWidget *w = najdi<QWidget>(okno, jmeno);
        const QPointF bod = w->mapTo(&okno, QPointF(QRectF(w->rect()).center()));
        const QPointF venku = okno.mapToGlobal(bod);
        qt_handleMouseEvent(okno.windowHandle(), bod, venku, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, int(cas += 5));
        qt_handleMouseEvent(okno.windowHandle(), bod, venku, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, int(cas += 1));
    };
}

Akce klavesa(Qt::Key k, const QString &text = {})
{
    return [k, text](THlOkno &okno, ulong &cas) {
        cas += 5;
        const Qt::KeyboardModifiers m = k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        qt_handleKeyEvent(okno.windowHandle(), QEvent::KeyPress, k, m, text);
        qt_handleKeyEvent(okno.windowHandle(), QEvent::KeyRelease, k, m, text);
    };
}

// Input that comes while the window is busy waits in the queue; this takes it from there.
class Fronta : public QObject
{
public:
    struct Vstup : QEvent
    {
        explicit Vstup(std::function<void()> f) : QEvent(QEvent::User), provest(std::move(f)) {}
        std::function<void()> provest;
    };
    bool event(QEvent *udalost) override
    {
        if (udalost->type() != QEvent::User) return QObject::event(udalost);
        static_cast<Vstup *>(udalost)->provest();
        return true;
    }
};

std::vector<Akce> psani(const QString &text)
{
    std::vector<Akce> akce;
    for (const QChar znak : text)
        akce.push_back(
            klavesa(znak.isDigit() ? Qt::Key(Qt::Key_0 + znak.digitValue()) : Qt::Key_unknown,
                    QString(znak)));
    return akce;
}

struct Scenar
{
    std::vector<Akce> akce;
    Scenar &operator<<(Akce a)
    {
        akce.push_back(std::move(a));
        return *this;
    }
    Scenar &operator<<(const std::vector<Akce> &v)
    {
        akce.insert(akce.end(), v.begin(), v.end());
        return *this;
    }
    Scenar &krat(int n, const std::vector<Akce> &v)
    {
        for (int i = 0; i < n; ++i)
            *this << v;
        return *this;
    }
};

} // namespace

Q_DECLARE_METATYPE(Scenar)

class TestVstupy : public QObject
{
    Q_OBJECT
private slots:
    // First: the fonts are registered once per process, by the first window.
    void failedStartShowsItsBoxAndEndsWithOne_data();
    void failedStartShowsItsBoxAndEndsWithOne();

    void numberField_data();
    void numberField();
    void namesAreKeptAsTyped_data();
    void namesAreKeptAsTyped();
    void nameFieldNeverKeepsHalfACharacter_data();
    void nameFieldNeverKeepsHalfACharacter();

    void queuedInputEndsAsInputTakenOneByOne_data();
    void queuedInputEndsAsInputTakenOneByOne();

    void closingOnAnyScreenEndsTheRunQuietly_data();
    void closingOnAnyScreenEndsTheRunQuietly();
};

void TestVstupy::failedStartShowsItsBoxAndEndsWithOne_data()
{
    QTest::addColumn<bool>("pisma"); // the fonts taken away, or the pictures
    QTest::addColumn<QString>("text");
    // The fonts first: they are registered once per process, by the first window.
    QTest::newRow("fonts missing")
        << true << u"Nelze načíst písmo „:/pisma/TervanaSans-Regular.ttf“."_s;
    QTest::newRow("pictures missing") << false << u"Nelze načíst obrázek „:/obrazky/Obr.bmp“."_s;
}

// The program's own start (spustProgram) when the window cannot be built: one error box
// naming what failed, no window ever shown, and a status that is no success.
void TestVstupy::failedStartShowsItsBoxAndEndsWithOne()
{
    QFETCH(bool, pisma);
    QFETCH(QString, text);
    bool oknoUkazano = false;
    QTimer hlidac; // looks for a window of the program while the box is up
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<THlOkno *>(w) && w->isVisible()) oknoUkazano = true;
    });
    hlidac.start(0);
    OdpovidacBoxu odpovidac;
    int navrat;
    if (pisma) {
        Q_CLEANUP_RESOURCE(pisma);
        navrat = spustProgram();
        Q_INIT_RESOURCE(pisma);
    } else {
        Q_CLEANUP_RESOURCE(obrazky);
        navrat = spustProgram();
        Q_INIT_RESOURCE(obrazky);
    }
    QCOMPARE(navrat, 1);
    QCOMPARE(odpovidac.boxy.size(), 1u);
    QCOMPARE(odpovidac.boxy.front().titulek, u"Tervana"_s);
    QCOMPARE(odpovidac.boxy.front().ikona, QMessageBox::Critical);
    QCOMPARE(odpovidac.boxy.front().text, text);
    QVERIFY(!oknoUkazano);
    QCOMPARE(HlOkno, nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<THlOkno *>(w));
    // With the resources back the next window starts as usual, in its own fonts.
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QCOMPARE(QFontInfo(okno->Label4->font()).family(), u"Tervana Garamond"_s);
    QVERIFY(!okno->Obr->pixmapa().isNull());
}

void TestVstupy::numberField_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<bool>("vlozit"); // pasted, or typed key by key
    QTest::addColumn<QString>("zadano");
    QTest::addColumn<QString>("vpoli"); // what the field then holds
    QTest::addColumn<int>("hodnota");   // the number kept; -1: the box, and nothing kept
    const auto r = [](const char *jmeno, int obrazovka, bool vlozit, const char *zadano,
                      const char *vpoli, int hodnota) {
        QTest::newRow(jmeno) << obrazovka << vlozit << QString::fromUtf8(zadano)
                             << QString::fromUtf8(vpoli) << hodnota;
    };
    r("year: blanks only", 1, false, "    ", "    ", -1);
    r("year: plus", 1, false, "+", "+", -1);
    r("year: two signs", 1, false, "+-19", "+-19", -1);
    r("year: blank inside", 1, false, "19 7", "19 7", -1);
    r("year: letter O for zero", 1, false, "197O", "197O", -1);
    r("year: fullwidth digits", 1, false, "１９７０", "１９７０", -1);
    r("year: Arabic-Indic digits", 1, false, "١٩٧٠", "١٩٧٠", -1);
    r("year: emoji", 1, false, "😀", "😀", -1);
    r("year: typed past the limit", 1, false, "19701", "1970", 1970);
    r("year: pasted past the limit", 1, true, "1970 and more", "1970", 1970);
    r("year: pasted with a line break after", 1, true, "1970\n", "1970", 1970);
    r("year: pasted with a line break inside", 1, true, "19\n70", "19 7", -1);
    r("year: pasted with a tab in front", 1, true, "\t1970", " 197", -1);
    r("year: plus and year cut", 1, false, "+1970", "+197", -1);
    r("weight: four digits at the top", 5, false, "0300", "0300", 300);
    r("weight: plus at the top", 5, false, "+300", "+300", 300);
    r("weight: minus zero", 5, false, "-0", "-0", 0);
    r("weight: blank then plus", 5, false, " +5", " +5", 5);
    r("weight: plus then blank", 5, false, "+ 5", "+ 5", -1);
    r("weight: exponent", 5, false, "1e2", "1e2", -1);
    r("weight: pasted five digits", 5, true, "12345", "1234", -1);
    r("weight: pasted with a carriage return", 5, true, "12\r\n", "12  ", -1);
    r("weight: CJK numeral", 5, false, "十二", "十二", -1);
}

// Whatever the field holds, ">>" either takes it as the number or shows the screen's box
// and keeps the user there with every committed answer.
void TestVstupy::numberField()
{
    QFETCH(int, obrazovka);
    QFETCH(bool, vlozit);
    QFETCH(QString, zadano);
    QFETCH(QString, vpoli);
    QFETCH(int, hodnota);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    const qint32 pred = okno->vysledek;
    const auto kody = okno->odpovedi;
    if (vlozit) {
        vloz(okno->Edit_vek, zadano);
    } else {
        okno->Edit_vek->vezmiFokus();
        napisZnaky(okno->Edit_vek, zadano);
    }
    QCOMPARE(okno->Edit_vek->text(), vpoli);
    if (obrazovka == 1) QCOMPARE(okno->LabelRoky->text(), vpoli); // mirrored as it stands

    OdpovidacBoxu odpovidac;
    stiskni(*okno, Qt::Key_Return);
    if (hodnota >= 0) {
        QVERIFY(odpovidac.boxy.empty());
        QCOMPARE(okno->otazka, obrazovka + 1);
        if (obrazovka == 1) {
            QCOMPARE(okno->rok_narozeni, hodnota);
            QCOMPARE(okno->vysledek, hodnota);
        } else {
            QCOMPARE(okno->nadvaha, hodnota);
            QCOMPARE(okno->vysledek, pred + ocekavaneRokyNadvahy(hodnota));
        }
        return;
    }
    QCOMPARE(odpovidac.boxy.size(), 1u);
    QCOMPARE(odpovidac.boxy.front().titulek, u"Chyba"_s);
    QCOMPARE(odpovidac.boxy.front().text,
             obrazovka == 1 ? u"Nesprávně zadaný rok narození."_s : u"Nesprávně zadaná nadváha."_s);
    QCOMPARE(okno->otazka, obrazovka);
    QCOMPARE(obsah(*okno), ocekavanyObsah(obrazovka));
    QCOMPARE(okno->odpovedi, kody);
    if (obrazovka == 5) {
        QCOMPARE(okno->vysledek, pred);
        QCOMPARE(okno->nadvaha, 0);
        QCOMPARE(okno->Edit_vek->text(), u"0"_s);
    } else {
        QVERIFY(okno->Edit_vek->text().isEmpty());
    }
    // The user goes on from there as if nothing had happened.
    QVERIFY(dojdiNa(*okno, obrazovka + 1));
    QCOMPARE(okno->otazka, obrazovka + 1);
}

void TestVstupy::namesAreKeptAsTyped_data()
{
    QTest::addColumn<QString>("krestni");
    QTest::addColumn<QString>("prijmeni");
    QTest::addColumn<bool>("vlozit");
    QTest::addColumn<QString>("ulozeno_krestni"); // empty: as given
    QTest::addColumn<QString>("ulozeno_prijmeni");
    const auto r = [](const char *jmeno, const char *k, const char *p, bool vlozit = false,
                      const char *uk = "", const char *up = "") {
        QTest::newRow(jmeno) << QString::fromUtf8(k) << QString::fromUtf8(p) << vlozit
                             << QString::fromUtf8(uk) << QString::fromUtf8(up);
    };
    r("both empty", "", "");
    r("blanks only", "   ", "    ");
    r("blanks around", " Jan ", "  Novák  ");
    r("emoji", "Jan 😀", "🕯️Novák");
    r("family emoji", "👨‍👩‍👧", "Nováková");
    r("CJK", "小明", "王");
    r("right to left", "محمد", "עברית");
    r("combining accents", "Ja\u0301n", "Nova\u0301k");
    r("markup stays text", "<b>Jan</b>", "&amp;<i>");
    r("signs and digits", "-1", "+2 ()#%");
    r("pasted lines", "Jan\nPavel", "Novák\r\nml.", true, "Jan Pavel", "Novák  ml.");
    r("pasted past the limit", "Jan Josef Pavel Karel", "Nováková-Dvořáková", true,
      "Jan Josef Pavel ", "Nováková-Dvořáko");
    r("pasted CJK past the limit", "王小明王小明王小明王小明王小明王小明",
      "한국어한국어한국어한국어한국어한국어", true, "王小明王小明王小明王小明王小明王",
      "한국어한국어한국어한국어한국어한");
}

// The name fields take any text; ">>" keeps it as it stands in the field and the headstone
// shows it so, the surname ending at its right edge.
void TestVstupy::namesAreKeptAsTyped()
{
    QFETCH(QString, krestni);
    QFETCH(QString, prijmeni);
    QFETCH(bool, vlozit);
    QFETCH(QString, ulozeno_krestni);
    QFETCH(QString, ulozeno_prijmeni);
    const QString ocekavane_krestni = ulozeno_krestni.isEmpty() ? krestni : ulozeno_krestni;
    const QString ocekavane_prijmeni = ulozeno_prijmeni.isEmpty() ? prijmeni : ulozeno_prijmeni;
    const auto okno = otevriOkno();
    QVERIFY(okno);
    if (vlozit) {
        vloz(okno->Edit_krestni, krestni);
        vloz(okno->Edit_prijmeni, prijmeni);
    } else {
        napisZnaky(okno->Edit_krestni, krestni);
        stiskni(*okno, Qt::Key_Tab);
        napisZnaky(okno->Edit_prijmeni, prijmeni);
    }
    QCOMPARE(okno->Edit_krestni->text(), ocekavane_krestni);
    QCOMPARE(okno->Edit_prijmeni->text(), ocekavane_prijmeni);

    OdpovidacBoxu odpovidac;
    stiskni(*okno, Qt::Key_Return);
    QVERIFY(odpovidac.boxy.empty()); // no name is refused
    QCOMPARE(okno->otazka, 1);
    QCOMPARE(okno->krestni, ocekavane_krestni);
    QCOMPARE(okno->prijmeni, ocekavane_prijmeni);
    QCOMPARE(okno->LabelKrestni->text(), ocekavane_krestni);
    QCOMPARE(okno->LabelPrijmeni->text(), ocekavane_prijmeni);
    QCOMPARE(okno->LabelPrijmeni->x() + okno->LabelPrijmeni->width(), 420);

    // Kept through the whole run and back on the name screen.
    QVERIFY(dojdiNa(*okno, 21));
    QCOMPARE(okno->LabelKrestni->text(), ocekavane_krestni);
    QCOMPARE(okno->LabelPrijmeni->text(), ocekavane_prijmeni);
}

void TestVstupy::nameFieldNeverKeepsHalfACharacter_data()
{
    QTest::addColumn<bool>("vlozit");
    QTest::addColumn<QString>("text");
    QTest::newRow("typed: emoji on the last place") << false << u"Jan Josef Pavel😀"_s;
    QTest::newRow("pasted: emoji on the last place") << true << u"Jan Josef Pavel😀"_s;
    QTest::newRow("pasted: emoji only") << true << u"😀😀😀😀😀😀😀😀😀"_s;
    QTest::newRow("pasted: supplementary CJK") << true << u"王小明王小明王小明王小明王𠀋"_s;
}

// A field holds at most 16 places of UTF-16; a character that needs two of them and
// finds one free must not leave its first half behind: it would be shown as garbage on
// the headstone.
void TestVstupy::nameFieldNeverKeepsHalfACharacter()
{
    QFETCH(bool, vlozit);
    QFETCH(QString, text);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    if (vlozit)
        vloz(okno->Edit_krestni, text);
    else
        napisZnaky(okno->Edit_krestni, text);
    // Qt cuts an insertion at the field's length in UTF-16 units (QWidgetLineControl).
    QVERIFY2(celeZnaky(okno->Edit_krestni->text()),
             qPrintable(okno->Edit_krestni->text().toUtf8().toPercentEncoding()));
    QVERIFY(okno->Edit_krestni->text().size() <= 16);
    QVERIFY(text.startsWith(okno->Edit_krestni->text()));
    dalsi(*okno);
    QVERIFY(celeZnaky(okno->LabelKrestni->text()));
}

void TestVstupy::queuedInputEndsAsInputTakenOneByOne_data()
{
    QTest::addColumn<Scenar>("scenar");
    QTest::addColumn<int>("obrazovka"); // where the actions end
    QTest::addColumn<int>("vysledek");

    const auto volby = [](std::initializer_list<const char *> jmena) {
        std::vector<Akce> a;
        for (const char *j : jmena) {
            a.push_back(klik(j));
            a.push_back(klik("tl_dalsi"));
        }
        return a;
    };
    Scenar mysi;
    mysi << klik("Edit_krestni") << psani(u"Jana"_s) << klik("Edit_prijmeni")
         << psani(u"Dvořáková"_s) << klik("tl_dalsi") << psani(u"1970"_s) << klik("tl_dalsi")
         << volby({"rb_ne", "rb_ano", "rb3"}) << klik("Edit_vek") << klavesa(Qt::Key_Backspace)
         << psani(u"18"_s) << klik("tl_dalsi")
         << volby({"rb_ne", "rb_ne", "rb_ne", "rb_ne", "rb_ne", "rb_ne", "rb_ne", "rb3", "rb1",
                   "rb_ne", "rb_ne", "rb2", "rb4", "rb_ne", "rb_ano"});
    QTest::newRow("whole run by the mouse") << mysi << 21 << 2056;

    Scenar klavesnice;
    klavesnice << psani(u"Jana"_s) << klavesa(Qt::Key_Tab) << psani(u"Dvořáková"_s)
               << klavesa(Qt::Key_Return) << psani(u"1970"_s) << klavesa(Qt::Key_Return);
    // The first option by the mouse, then the arrow keys move within its group.
    klavesnice << klik("rb_ano") << klavesa(Qt::Key_Down) << klavesa(Qt::Key_Return) // Žena
               << klik("rb_ano") << klavesa(Qt::Key_Return)                          // married
               << klik("rb1") << klavesa(Qt::Key_Down) << klavesa(Qt::Key_Down)
               << klavesa(Qt::Key_Return) << psani(u"18"_s) << klavesa(Qt::Key_Return);
    QTest::newRow("first screens by the keyboard") << klavesnice << 6 << 1970 + 75 + 5 + 2 - 4;

    Scenar vahani;
    vahani << psani(u"Jan"_s) << klavesa(Qt::Key_Return) << psani(u"1980"_s)
           << klavesa(Qt::Key_Return);
    vahani.krat(40, {klik("rb_ano"), klik("rb_ne")});
    vahani << klik("tl_dalsi");
    vahani.krat(25, {klik("tl_predchozi"), klik("tl_dalsi")});
    vahani << klik("rb_ano") << klik("tl_dalsi") << klik("tl_predchozi") << klik("rb_ne")
           << klik("rb_ano");
    QTest::newRow("eighty options and fifty steps at once") << vahani << 3 << 1980 + 75;

    Scenar tam;
    tam << klavesa(Qt::Key_Return) << psani(u"1999"_s) << klavesa(Qt::Key_Return);
    tam << volby({"rb_ano", "rb_ano", "rb1"}) << klavesa(Qt::Key_Return);
    tam.krat(4, {klik("tl_predchozi")});
    tam << klik("tl_dalsi") << volby({"rb_ano", "rb1"}) << klik("tl_dalsi"); // ">>" asks anew
    tam << psani(u"99"_s); // on the focused ">>", which takes no text
    tam << klik("rb_ano") << klik("tl_predchozi") << klik("tl_dalsi");
    QTest::newRow("back four screens and on, stray keys") << tam << 6 << 1999 + 72 + 5 - 2;
}

// Clicks and keys that come faster than the window handles them wait in the queue; taken
// from it, they must end exactly where the same input taken one by one ends.
void TestVstupy::queuedInputEndsAsInputTakenOneByOne()
{
    QFETCH(Scenar, scenar);
    QFETCH(int, obrazovka);
    QFETCH(int, vysledek);
    OdpovidacBoxu odpovidac;
    const auto postupne = otevriOkno();
    QVERIFY(postupne);
    const auto naraz = otevriOkno();
    QVERIFY(naraz);
    QVERIFY(aktivuj(postupne.get()));
    ulong cas = 1000;
    for (const Akce &akce : scenar.akce) {
        akce(*postupne, cas);
        QCoreApplication::processEvents();
    }
    QVERIFY2(odpovidac.boxy.empty(),
             qPrintable(odpovidac.boxy.empty() ? QString() : odpovidac.boxy.front().text));
    QVERIFY(aktivuj(naraz.get()));
    Fronta fronta;
    cas += 10000;
    for (const Akce &akce : scenar.akce)
        QCoreApplication::postEvent(
            &fronta, new Fronta::Vstup([&akce, &naraz, &cas] { akce(*naraz, cas); }));
    QCOMPARE(naraz->otazka, 0); // all of it still waits
    QCoreApplication::processEvents();

    QVERIFY2(odpovidac.boxy.empty(),
             qPrintable(odpovidac.boxy.empty() ? QString() : odpovidac.boxy.front().text));
    QCOMPARE(postupne->otazka, obrazovka);
    QCOMPARE(postupne->vysledek, vysledek);
    QCOMPARE(stav(*naraz), stav(*postupne));
}

void TestVstupy::closingOnAnyScreenEndsTheRunQuietly_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<bool>("krizkem"); // the title bar's close box, or close() from the program
    for (int i = 0; i <= 21; ++i) {
        QTest::addRow("%d, close box", i) << i << true;
        QTest::addRow("%d, close()", i) << i << false;
    }
}

// The program's own start and end (spustProgram) with the window closed on screen k: the
// loop ends, no box asks anything, and nothing of the window is left.
void TestVstupy::closingOnAnyScreenEndsTheRunQuietly()
{
    QFETCH(int, obrazovka);
    QFETCH(bool, krizkem);
    OdpovidacBoxu odpovidac;
    bool zavreno = false;
    QTimer::singleShot(0, [&] {
        if (!HlOkno) return;
        QVERIFY(dojdiNa(*HlOkno, obrazovka));
        const auto zavri = [&] {
            if (krizkem) {
                // What the window system sends to the window when its close box is clicked.
                QCloseEvent udalost;
                QCoreApplication::sendEvent(HlOkno->windowHandle(), &udalost);
            } else {
                HlOkno->close();
            }
            zavreno = true;
        };
        if (obrazovka == 21)
            QTimer::singleShot(450, HlOkno, zavri); // the candle has ticked by then
        else
            zavri();
    });
    QTimer pojistka; // a window that will not close ends the loop all the same
    pojistka.setSingleShot(true);
    QObject::connect(&pojistka, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    pojistka.start(10000);
    const int navrat = spustProgram();
    QCOMPARE(navrat, 0);
    QVERIFY(zavreno);
    QVERIFY2(odpovidac.boxy.empty(),
             odpovidac.boxy.empty() ? "" : qPrintable(odpovidac.boxy.front().text));
    QCOMPARE(HlOkno, nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<THlOkno *>(w) && !qobject_cast<QMessageBox *>(w));
}

QTEST_MAIN(TestVstupy)
#include "tst_vstupy.moc"
