// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is sent, caught where Qt hands its events to the platform: accessibility
// made active, with an update handler of the test's own instead of a reader. For a screen
// change, an answer and the closing screen: which events go out, for which object, and what
// a reader then reads of that object.

#include "pomocnik.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <algorithm>
#include <vector>

namespace {

struct Udalost
{
    QAccessible::Event typ;
    const QObject *objekt;
    // Read when the event goes out, as a reader reads it: the object by its identity on the
    // bus, its name, the label that labels it, its description; an announcement's message.
    QAccessible::Id id = 0;
    QString nazev, stitek, popis, zprava;
    bool zdvorile = false;
};
std::vector<Udalost> udalosti;

void zachyt(QAccessibleEvent *e)
{
    Udalost u{e->type(), e->object(), 0, {}, {}, {}, {}, false};
    const bool cteny =
        e->type() == QAccessible::Focus || e->type() == QAccessible::DescriptionChanged;
    if (QAccessibleInterface *i = cteny ? e->accessibleInterface() : nullptr) {
        u.id = QAccessible::uniqueId(i);
        u.nazev = i->text(QAccessible::Name);
        u.popis = i->text(QAccessible::Description);
        for (const auto &vztah : i->relations(QAccessible::Label))
            u.stitek = vztah.first->text(QAccessible::Name);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (e->type() == QAccessible::Announcement) {
        const auto *ohlas = static_cast<QAccessibleAnnouncementEvent *>(e);
        u.zprava = ohlas->message();
        u.zdvorile = ohlas->politeness() == QAccessible::AnnouncementPoliteness::Polite;
    }
#endif
    udalosti.push_back(u);
}

std::vector<Udalost> druhu(QAccessible::Event typ)
{
    std::vector<Udalost> vybrane;
    for (const Udalost &u : udalosti)
        if (u.typ == typ) vybrane.push_back(u);
    return vybrane;
}

const QObject *objekt(const QObject *o)
{
    return o;
}

// The identity a reader knows the focused control by now.
QAccessible::Id idFokusu()
{
    QWidget *w = QApplication::focusWidget();
    return w ? QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)) : 0;
}

// The inscription as a reader hears it after dojdiNa (Jan Novák, 1970, a man: the first
// option everywhere) up to screen `obrazovka`, with `navic` years of this screen's answer.
QString napisPo(int obrazovka, int navic = 0)
{
    int rok = 1970 + navic;
    for (int s = 2; s < obrazovka; ++s)
        rok += s == 5 ? ocekavaneRokyNadvahy(0) : ocekavaneRokyOdpovedi(s, 0);
    return u"Náhrobek: Jan Novák, 1970 - %1, Zemřel ve věku %2 let"_s.arg(rok).arg(rok - 1970);
}

} // namespace

class TestOhlasy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void screenChangeTakesTheReaderToTheNewQuestion_data();
    void screenChangeTakesTheReaderToTheNewQuestion();
    void answerIsHeardOncePerChange_data();
    void answerIsHeardOncePerChange();
    void closingScreenTakesTheReaderToKonec();
};

// On a desktop the platform's accessibility turns active when a reader asks for it; Qt's public
// QAccessible::setActive sets a flag of its own that the platform's state overrides, so the
// test makes the platform's active, as Qt's own accessibility tests do.
void TestOhlasy::initTestCase()
{
    QAccessible::installUpdateHandler(zachyt);
    QPlatformAccessibility *const platforma =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platforma);
    platforma->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestOhlasy::screenChangeTakesTheReaderToTheNewQuestion_data()
{
    QTest::addColumn<int>("obrazovka"); // left by Enter
    QTest::addColumn<QString>("fokus"); // the new screen's stop
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("otazka");
    QTest::addColumn<QString>("popis");
    QTest::newRow("1 → 2: from the field")
        << 1 << u"rb_ano"_s << u"Muž"_s << u"2. Zadejte vaše pohlaví"_s
        << u"Náhrobek: Jan Novák, 1970"_s;
    QTest::newRow("3 → 4: another group")
        << 3 << u"rb1"_s << u"Více než 1 mil. obyvatel"_s << u"4. Bydlíte v obci s"_s << napisPo(4);
    // The number accepted: the overweight's years are read with the new screen.
    QTest::newRow("5 → 6: overweight of 12 kg")
        << 5 << u"rb_ano"_s << u"Ano"_s << u"6. Jsou všichni vaši prarodiče starší 80 let?"_s
        << napisPo(6, ocekavaneRokyNadvahy(12));
    // The focus stays on "Ano": the reader must meet it as the control of a new screen.
    QTest::newRow("9 → 10: the same option")
        << 9 << u"rb_ano"_s << u"Ano"_s << u"10. Máte vědecký titul?"_s << napisPo(10);
}

// After Enter the reader is on the stop of the new screen, an object it has not been on
// (a reader speaks a focus only where it moves), named by the option, labelled by the question
// and described by the inscription.
void TestOhlasy::screenChangeTakesTheReaderToTheNewQuestion()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, fokus);
    QFETCH(QString, nazev);
    QFETCH(QString, otazka);
    QFETCH(QString, popis);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    if (obrazovka == 1) napis(*okno, u"1970"_s);
    if (obrazovka == 5) napis(*okno, u"12"_s); // the field's 0 is selected: typing replaces it
    if (okno->moznost(0)) {
        okno->moznost(0)->setFocus(Qt::TabFocusReason);
        stiskni(*okno, Qt::Key_Space);
    }
    const QAccessible::Id predtim = idFokusu();
    udalosti.clear();
    stiskni(*okno, Qt::Key_Return);
    QCOMPARE(okno->otazka, obrazovka + 1);

    const auto fokusy = druhu(QAccessible::Focus);
    QVERIFY(!fokusy.empty());
    const Udalost &posledni = fokusy.back();
    QCOMPARE(posledni.objekt, objekt(najdi<QWidget>(*okno, fokus.toLatin1().constData())));
    QVERIFY2(posledni.id != predtim, "the reader is told of the object it is on already");
    QCOMPARE(posledni.id, idFokusu());
    QCOMPARE(posledni.nazev, nazev);
    QCOMPARE(posledni.stitek, otazka);
    QCOMPARE(posledni.popis, popis);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen change is heard through the focus, not announced besides.
    QVERIFY(druhu(QAccessible::Announcement).empty());
#endif
}

void TestOhlasy::answerIsHeardOncePerChange_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("jak");
    QTest::addColumn<QString>("volba");
    // Screen 12: "Duševně" takes 3 years, "Fyzicky" gives 3.
    QTest::newRow("Space") << 12 << u"space"_s << u"rb_ano"_s;
    QTest::newRow("Down") << 12 << u"down"_s << u"rb_ne"_s;
    QTest::newRow("click") << 12 << u"click"_s << u"rb_ne"_s;
    // The reader's action, its focus on ">>": the option checked has no focus.
    QTest::newRow("reader's toggle") << 12 << u"toggle"_s << u"rb_ano"_s;
    // "Ne" of screen 3 leaves the years: nothing new to hear.
    QTest::newRow("click, no years") << 3 << u"click"_s << u"rb_ne"_s;
}

// An answer by any means changes the options' description to the inscription it gives. Where
// the option checked has the focus, that change is what a reader hears; where it has not, and
// Qt can announce (6.8), the option asks for the inscription to be announced, politely. Each
// once: the same option again changes nothing and sends nothing.
void TestOhlasy::answerIsHeardOncePerChange()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, jak);
    QFETCH(QString, volba);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    auto *const cil = najdi<TVolba>(*okno, volba.toLatin1().constData());
    const QString odhad =
        napisPo(obrazovka, ocekavaneRokyOdpovedi(obrazovka, cil == okno->rb_ano ? 0 : 1));
    const bool zmena = odhad != napisPo(obrazovka);
    for (int kolikrat = 0; kolikrat < 2; ++kolikrat) { // the second time on the option checked
        (jak == u"toggle" ? static_cast<QWidget *>(okno->tl_dalsi) : okno->rb_ano)
            ->setFocus(Qt::TabFocusReason);
        udalosti.clear();
        if (jak == u"space")
            stiskni(*okno, Qt::Key_Space);
        else if (jak == u"down")
            stiskni(*okno, Qt::Key_Down);
        else if (jak == u"click")
            QVERIFY(klikni(cil));
        else
            QAccessible::queryAccessibleInterface(cil)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
        QVERIFY(cil->isChecked());
        QCOMPARE(cil->hasFocus(), jak != u"toggle");
        QCOMPARE(QAccessible::queryAccessibleInterface(cil)->text(QAccessible::Description), odhad);
        const auto popisy = druhu(QAccessible::DescriptionChanged);
        const bool popsano = std::any_of(popisy.begin(), popisy.end(), [&](const Udalost &u) {
            return u.objekt == cil && u.popis == odhad;
        });
        QCOMPARE(popsano, zmena && kolikrat == 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const auto ohlasy = druhu(QAccessible::Announcement);
        if (kolikrat > 0 || cil->hasFocus()) {
            QVERIFY(ohlasy.empty());
            continue;
        }
        QCOMPARE(ohlasy.size(), size_t(1));
        QCOMPARE(ohlasy.front().objekt, objekt(cil));
        QCOMPARE(ohlasy.front().zprava, odhad);
        QVERIFY(ohlasy.front().zdvorile);
#endif
    }
}

// Screen 21 gives the focus to "Konec", read with the closing words and the inscription.
void TestOhlasy::closingScreenTakesTheReaderToKonec()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 20));
    QVERIFY(klikni(okno->rb_ano));
    udalosti.clear();
    stiskni(*okno, Qt::Key_Return);
    QCOMPARE(okno->otazka, 21);
    QCOMPARE(QApplication::focusWidget(), okno->tl_konec);
    const auto fokusy = druhu(QAccessible::Focus);
    QVERIFY(!fokusy.empty());
    QCOMPARE(fokusy.back().objekt, objekt(okno->tl_konec));
    QCOMPARE(fokusy.back().id, idFokusu());
    QCOMPARE(fokusy.back().nazev, u"Konec"_s);
    QCOMPARE(fokusy.back().popis, u"Život je boj. "_s + napisPo(21));
}

QTEST_MAIN(TestOhlasy)
#include "tst_ohlasy.moc"
