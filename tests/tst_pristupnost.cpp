// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader sees it, through Qt's accessibility interface: what it
// reads on every screen, the options' state, the buttons it can press, the error box and
// the focus it follows.

#include "pomocnik.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <optional>

namespace {

QAccessibleInterface *rozhrani(QObject *objekt)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(objekt);
    if (!i) qFatal("no accessible interface for %s", qPrintable(objekt->objectName()));
    return i;
}

// Every object a screen reader reaches from the window, walking the tree as it does.
QList<QAccessibleInterface *> strom(QAccessibleInterface *koren)
{
    QList<QAccessibleInterface *> vsechna{koren};
    for (int i = 0; i < koren->childCount(); ++i)
        vsechna += strom(koren->child(i));
    return vsechna;
}

QString jmeno(QObject *objekt)
{
    return rozhrani(objekt)->text(QAccessible::Name);
}

void stiskniPres(QObject *tlacitko)
{
    QAccessibleActionInterface *akce = rozhrani(tlacitko)->actionInterface();
    QVERIFY(akce && akce->actionNames().contains(QAccessibleActionInterface::pressAction()));
    akce->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class TestPristupnost : public QObject
{
    Q_OBJECT
private slots:
    void everyVisibleWidgetHasANameOnEveryScreen_data();
    void everyVisibleWidgetHasANameOnEveryScreen();
    void rolesTellWhatEachWidgetIs_data();
    void rolesTellWhatEachWidgetIs();
    void numberFieldIsNamedByTheQuestion();
    void optionsReportTheirCheckedState();
    void checkingAnOptionByItsActionUpdatesTheInscription();
    void buttonsArePressedThroughTheirAction();
    void wholeInscriptionIsRead();
    void errorBoxIsReadAndAnswered();
    void focusFollowsTheTabOrder_data();
    void focusFollowsTheTabOrder();
    void tabFindsOnlyWhatIsSeen_data();
    void tabFindsOnlyWhatIsSeen();
    void unseenControlsTakeNoAction_data();
    void unseenControlsTakeNoAction();
    void hiddenOptionLeavesTheOverweightCheckAlone();
};

void TestPristupnost::everyVisibleWidgetHasANameOnEveryScreen_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::newRow("jméno") << 0;
    QTest::newRow("rok narození") << 1;
    QTest::newRow("dvě možnosti") << 2;
    QTest::newRow("tři možnosti") << 4;
    QTest::newRow("nadváha") << 5;
    QTest::newRow("čtyři možnosti") << 18;
    QTest::newRow("závěr") << 21;
}

// A label is read as the text it shows; everything else seen has a name of its own.
void TestPristupnost::everyVisibleWidgetHasANameOnEveryScreen()
{
    QFETCH(int, obrazovka);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));

    const QList<QAccessibleInterface *> vsechna = strom(rozhrani(okno.get()));
    QCOMPARE(vsechna.first()->text(QAccessible::Name), u"Tervana"_s);
    QList<QObject *> prectene;
    for (QAccessibleInterface *i : vsechna) {
        if (i->state().invisible) continue;
        QObject *objekt = i->object();
        prectene << objekt;
        const QString nazev = i->text(QAccessible::Name);
        QVERIFY2(nazev == nazev.trimmed(),
                 qPrintable(objekt->objectName() + u" is named with blanks: \""_s + nazev + u'"'));
        if (const auto *popisek = qobject_cast<QLabel *>(objekt))
            QCOMPARE(nazev, popisek->text().trimmed());
        else if (objekt != okno->PanelEdit) // holds nothing and shows nothing
            QVERIFY2(!nazev.trimmed().isEmpty(),
                     qPrintable(objekt->objectName() + u" has no name"_s));
    }
    // "Ano" and "Ne" under the four-choice panel are not on the screen and are not read.
    const auto zakryta = [&](QWidget *w) {
        return okno->PanelRadio4->isVisible() && (w == okno->rb_ano || w == okno->rb_ne);
    };
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (!w->isVisible()) continue;
        if (zakryta(w))
            QVERIFY2(!prectene.contains(w), qPrintable(w->objectName() + u" is read unseen"_s));
        else
            QVERIFY2(prectene.contains(w), qPrintable(w->objectName() + u" is out of reach"_s));
    }
}

void TestPristupnost::rolesTellWhatEachWidgetIs_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("nadpis") << u"Label1"_s << QAccessible::StaticText;
    QTest::newRow("otázka") << u"LabelOtazka"_s << QAccessible::StaticText;
    QTest::newRow("nápis") << u"LabelRoky"_s << QAccessible::StaticText;
    QTest::newRow("křestní jméno") << u"Edit_krestni"_s << QAccessible::EditableText;
    QTest::newRow("číslo") << u"Edit_vek"_s << QAccessible::EditableText;
    QTest::newRow("dvě možnosti") << u"rb_ano"_s << QAccessible::RadioButton;
    QTest::newRow("čtyři možnosti") << u"rb4"_s << QAccessible::RadioButton;
    QTest::newRow(">>") << u"tl_dalsi"_s << QAccessible::Button;
    QTest::newRow("<<") << u"tl_predchozi"_s << QAccessible::Button;
    QTest::newRow("Konec") << u"tl_konec"_s << QAccessible::Button;
    QTest::newRow("hrob") << u"Obr"_s << QAccessible::Graphic;
    QTest::newRow("svíčka") << u"Plamen"_s << QAccessible::Graphic;
    QTest::newRow("věnec") << u"Venec"_s << QAccessible::Graphic;
}

void TestPristupnost::rolesTellWhatEachWidgetIs()
{
    QFETCH(QString, widget);
    QFETCH(QAccessible::Role, role);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QObject *objekt = okno->findChild<QObject *>(widget);
    QVERIFY(objekt);
    QCOMPARE(rozhrani(objekt)->role(), role);
}

void TestPristupnost::numberFieldIsNamedByTheQuestion()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    for (int obrazovka : {1, 5}) {
        QVERIFY(dojdiNa(*okno, obrazovka));
        QCOMPARE(rozhrani(okno->Edit_vek)->text(QAccessible::Name), okno->LabelOtazka->text());
    }
}

void TestPristupnost::optionsReportTheirCheckedState()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 4));
    QAccessibleInterface *const volby[] = {rozhrani(okno->rb1), rozhrani(okno->rb2),
                                           rozhrani(okno->rb3)};
    for (QAccessibleInterface *v : volby)
        QVERIFY(v->state().checkable && !v->state().checked);
    QVERIFY(klikni(okno->rb2));
    QCOMPARE(volby[1]->state().checked, true);
    QVERIFY(klikni(okno->rb3));
    QCOMPARE(volby[1]->state().checked, false);
    QCOMPARE(volby[2]->state().checked, true);
}

// A screen reader checks an option with its toggle action, not with a click; the
// inscription must follow as it does after a click.
void TestPristupnost::checkingAnOptionByItsActionUpdatesTheInscription()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 2));
    QAccessibleActionInterface *akce = rozhrani(okno->rb_ne)->actionInterface();
    QVERIFY(akce && akce->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    akce->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(okno->rb_ne->isChecked());
    QCoreApplication::processEvents();
    QCOMPARE(okno->LabelText->text(), u"Zemřela ve věku"_s);
    QCOMPARE(okno->LabelVek->text(), u"75 let"_s);
}

void TestPristupnost::buttonsArePressedThroughTheirAction()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    napis(*okno, u"Jan"_s);
    stiskniPres(okno->tl_dalsi);
    QTRY_COMPARE(okno->otazka, qint16(1));
    QTRY_VERIFY(okno->tl_predchozi->isVisible());
    stiskniPres(okno->tl_predchozi);
    QTRY_COMPARE(okno->otazka, qint16(0));

    QVERIFY(dojdiNa(*okno, 21));
    QVERIFY(!rozhrani(okno->tl_konec)->state().invisible);
    stiskniPres(okno->tl_konec);
    QTRY_VERIFY(!okno->isVisible());
}

void TestPristupnost::wholeInscriptionIsRead()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 3));
    // Top to bottom, as the headstone shows it: "Jan Novák" (Muž, 1970) after screen 2.
    QCOMPARE(jmeno(okno->LabelKrestni), u"Jan"_s);
    QCOMPARE(jmeno(okno->LabelPrijmeni), u"Novák"_s);
    QCOMPARE(jmeno(okno->LabelRoky), u"1970 - 2042"_s);
    QCOMPARE(jmeno(okno->LabelText), u"Zemřel ve věku"_s);
    QCOMPARE(jmeno(okno->LabelVek), u"72 let"_s);
    QCOMPARE(jmeno(okno->Label4), u"Spi sladce"_s);
    // The preview is read as it changes ("Ano": +5).
    QVERIFY(klikni(okno->rb_ano));
    QCOMPARE(jmeno(okno->LabelRoky), u"1970 - 2047"_s);
    QCOMPARE(jmeno(okno->LabelVek), u"77 let"_s);
}

void TestPristupnost::errorBoxIsReadAndAnswered()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 2));

    struct Precteno
    {
        QAccessible::Role role;
        QString nazev, text, tlacitko;
    };
    std::optional<Precteno> box;
    QTimer hlidac;
    hlidac.setInterval(0);
    connect(&hlidac, &QTimer::timeout, this, [&] {
        QWidget *modalni = QApplication::activeModalWidget();
        if (box || !modalni || !modalni->isVisible()) return;
        QAccessibleInterface *i = rozhrani(modalni);
        QAccessibleInterface *ok = nullptr;
        for (QAccessibleInterface *dite : strom(i))
            if (dite->role() == QAccessible::Button) ok = dite;
        box = Precteno{i->role(), i->text(QAccessible::Name), i->text(QAccessible::Value),
                       ok ? ok->text(QAccessible::Name) : QString()};
        if (ok) ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    hlidac.start();
    stiskniPres(okno->tl_dalsi); // nothing chosen
    QTRY_VERIFY(box.has_value());
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QCOMPARE(box->role, QAccessible::AlertMessage);
    QCOMPARE(box->nazev, u"Chyba"_s);
    QCOMPARE(box->text, u"Vyberte odpověď."_s);
    QCOMPARE(box->tlacitko, u"OK"_s);
    QCOMPARE(okno->otazka, qint16(2));
}

void TestPristupnost::focusFollowsTheTabOrder_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("zvolena"); // the option checked first, if any
    QTest::addColumn<QStringList>("poradi");
    // Edit_vek under the panels is no stop; an option is one only while checked.
    QTest::newRow("jméno") << 0 << QString()
                           << QStringList{u"Edit_krestni"_s, u"Edit_prijmeni"_s, u"tl_dalsi"_s,
                                          u"Edit_krestni"_s};
    QTest::newRow("rok narození") << 1 << QString()
                                  << QStringList{u"Edit_vek"_s, u"tl_predchozi"_s, u"tl_dalsi"_s,
                                                 u"Edit_vek"_s};
    QTest::newRow("dvě možnosti") << 2 << u"rb_ne"_s
                                  << QStringList{u"rb_ne"_s, u"tl_dalsi"_s, u"tl_predchozi"_s,
                                                 u"rb_ne"_s};
    QTest::newRow("závěr") << 21 << QString() << QStringList{u"tl_konec"_s, u"tl_konec"_s};
}

// A screen reader follows the focus; Tab takes it along the window's tab order, skipping
// what is hidden.
void TestPristupnost::focusFollowsTheTabOrder()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, zvolena);
    QFETCH(QStringList, poradi);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    if (!zvolena.isEmpty()) QVERIFY(klikni(najdi<QWidget>(*okno, zvolena.toLatin1().constData())));
    najdi<QWidget>(*okno, poradi.first().toLatin1().constData())->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *const okenni = rozhrani(okno.get());
    for (qsizetype krok = 0; krok < poradi.size(); ++krok) {
        if (krok > 0) stiskni(*okno, Qt::Key_Tab);
        QWidget *const cil = najdi<QWidget>(*okno, poradi[krok].toLatin1().constData());
        QCOMPARE(QApplication::focusWidget(), cil);
        QVERIFY(okenni->focusChild() && okenni->focusChild()->object() == cil);
        QVERIFY(rozhrani(cil)->state().focused);
    }
}

void TestPristupnost::tabFindsOnlyWhatIsSeen_data()
{
    QTest::addColumn<int>("obrazovka");
    for (int obrazovka = 0; obrazovka <= 21; ++obrazovka)
        QTest::addRow("%d", obrazovka) << obrazovka;
}

// Tab and Shift+Tab round every screen stop only at controls the user sees: the number field
// under the name or option panel and "Ano"/"Ne" under the four-choice panel are neither stops
// nor offered to a screen reader.
void TestPristupnost::tabFindsOnlyWhatIsSeen()
{
    QFETCH(int, obrazovka);
    const auto okno = otevriOkno();
    QVERIFY(dojdiNa(*okno, obrazovka));
    const auto zakryty = [&](const QWidget *w) {
        if (w == okno->Edit_vek) return okno->Panel1->isVisible() || okno->PanelRadio1->isVisible();
        return (w == okno->rb_ano || w == okno->rb_ne) && okno->PanelRadio4->isVisible();
    };
    for (QWidget *w : {static_cast<QWidget *>(okno->Edit_vek), static_cast<QWidget *>(okno->rb_ano),
                       static_cast<QWidget *>(okno->rb_ne)})
        if (zakryty(w)) QVERIFY2(rozhrani(w)->state().invisible, qPrintable(w->objectName()));
    QSet<QWidget *> zastavky;
    for (const bool vpred : {true, false}) {
        for (int i = 0; i < 10; ++i) {
            stiskni(*okno, vpred ? Qt::Key_Tab : Qt::Key_Backtab,
                    vpred ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget *const w = QApplication::focusWidget();
            if (!w) continue;
            zastavky.insert(w);
            QVERIFY2(w->isVisible() && !zakryty(w), qPrintable(w->objectName()));
            QVERIFY2(!rozhrani(w)->state().invisible, qPrintable(w->objectName()));
        }
    }
    QVERIFY(!zastavky.isEmpty());
    QCOMPARE(zastavky.contains(okno->Edit_vek), obrazovka == 1 || obrazovka == 5);
}

void TestPristupnost::unseenControlsTakeNoAction_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("akce");
    const QString stisk = QAccessibleActionInterface::pressAction();
    const QString prepnout = QAccessibleActionInterface::toggleAction();
    const QString fokus = QAccessibleActionInterface::setFocusAction();
    QTest::newRow("<< na 0, stisk") << 0 << u"tl_predchozi"_s << stisk;
    QTest::newRow("<< na 0, fokus") << 0 << u"tl_predchozi"_s << fokus;
    QTest::newRow(">> na závěru, stisk") << 21 << u"tl_dalsi"_s << stisk;
    QTest::newRow("Konec na 3, stisk") << 3 << u"tl_konec"_s << stisk;
    QTest::newRow("Ano na 5, přepnout") << 5 << u"rb_ano"_s << prepnout;
    QTest::newRow("Ano na 5, fokus") << 5 << u"rb_ano"_s << fokus;
    QTest::newRow("Ano pod panelem na 4, stisk") << 4 << u"rb_ano"_s << stisk;
    QTest::newRow("Ne pod panelem na 4, fokus") << 4 << u"rb_ne"_s << fokus;
    QTest::newRow("nekuřák na 17, přepnout") << 17 << u"rb4"_s << prepnout;
    QTest::newRow("křestní jméno na 3, fokus") << 3 << u"Edit_krestni"_s << fokus;
    QTest::newRow("číslo na závěru, fokus") << 21 << u"Edit_vek"_s << fokus;
}

// What a screen does not show neither acts nor takes the focus, whatever a screen reader or
// an automation client asks of it: the keys that follow go where they went before.
void TestPristupnost::unseenControlsTakeNoAction()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, widget);
    QFETCH(QString, akce);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    if (obrazovka == 5) okno->Edit_vek->setText(u"x"_s); // a bad overweight waits in the field
    auto *cil = najdi<QWidget>(*okno, widget.toLatin1().constData());
    QWidget *const fokus = QApplication::focusWidget();
    const qint32 v = okno->vysledek, p = okno->prubezny;
    const QString krestni = okno->Edit_krestni->text(), vek = okno->Edit_vek->text();
    OdpovidacBoxu odpovidac;

    QAccessibleActionInterface *akcni = rozhrani(cil)->actionInterface();
    QVERIFY(akcni);
    akcni->doAction(akce);
    if (auto *tlacitko = qobject_cast<QAbstractButton *>(cil))
        QTRY_VERIFY(!tlacitko->isDown()); // Qt presses a button after a short animation
    QCoreApplication::processEvents();
    if (obrazovka != 21) napis(*okno, u"7"_s); // keys after the action go where they went before

    QVERIFY(odpovidac.boxy.empty());
    QCOMPARE(okno->otazka, obrazovka);
    QCOMPARE(okno->vysledek, v);
    QCOMPARE(okno->prubezny, p);
    QCOMPARE(QApplication::focusWidget(), fokus);
    for (TVolba *volba : okno->volby())
        QVERIFY2(!volba->isChecked(), qPrintable(volba->objectName()));
    // A field changes only where the keys went before: the one that had the focus.
    if (fokus != okno->Edit_krestni) QCOMPARE(okno->Edit_krestni->text(), krestni);
    if (fokus != okno->Edit_vek) QCOMPARE(okno->Edit_vek->text(), vek);
    QVERIFY(okno->isVisible());
}

// The hidden "Ano" of screen 5 once raised the overweight box outside ">>" and left screen 4's
// answer counted twice: now the run goes on as if nothing had been asked.
void TestPristupnost::hiddenOptionLeavesTheOverweightCheckAlone()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 5));
    const qint32 v = okno->vysledek; // 1970 + 72 + 5 - 2
    QCOMPARE(v, 2045);
    okno->Edit_vek->setText(u"x"_s);
    OdpovidacBoxu odpovidac;
    rozhrani(okno->rb_ano)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QVERIFY(odpovidac.boxy.empty());
    okno->Edit_vek->setText(u"0"_s);
    stiskniPres(okno->tl_dalsi);
    QTRY_COMPARE(okno->otazka, qint16(6));
    QCOMPARE(okno->vysledek, 2045);
    QVERIFY(odpovidac.boxy.empty());
}

QTEST_MAIN(TestPristupnost)
#include "tst_pristupnost.moc"
