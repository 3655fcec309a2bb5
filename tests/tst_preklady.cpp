// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts, those the program does not write itself, come in Czech whatever the
// system's language (the test runs in the C locale with an English LANGUAGE).

#include "app/preklady.h"
#include "ui/okno.h"
#include "ui/pole.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestPreklady : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void editFieldContextMenuIsCzech();
    void messageBoxButtonsAreCzech_data();
    void messageBoxButtonsAreCzech();
    void screenReaderActionNamesAreCzech_data();
    void screenReaderActionNamesAreCzech();

private:
    std::unique_ptr<THlOkno> okno;
};

void TestPreklady::initTestCase()
{
    QVERIFY2(nactiPreklady(*qApp), "Qt's Czech translation (qtbase_cs.qm) was not loaded");
    okno = std::make_unique<THlOkno>();
}

void TestPreklady::editFieldContextMenuIsCzech()
{
    okno->Edit_krestni->setText(QStringLiteral("Jan"));
    const std::unique_ptr<QMenu> menu(okno->Edit_krestni->createStandardContextMenu());
    QStringList texty;
    for (const QAction *akce : menu->actions())
        if (!akce->isSeparator()) texty << akce->text();
    const QStringList cesky{u"&Zpět\tCtrl+Z"_s,      u"&Znovu\tCtrl+Y"_s,  u"&Vyjmout\tCtrl+X"_s,
                            u"&Kopírovat\tCtrl+C"_s, u"&Vložit\tCtrl+V"_s, u"Smazat"_s,
                            u"Vybrat vše\tCtrl+A"_s};
    QCOMPARE(texty, cesky);
}

void TestPreklady::messageBoxButtonsAreCzech_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("tlacitko");
    QTest::addColumn<QString>("text");
    // OK is "OK" in Czech too, so the buttons around it tell whether the box is Czech.
    QTest::newRow("Zrušit") << QMessageBox::Cancel << u"Zrušit"_s;
    QTest::newRow("Zavřít") << QMessageBox::Close << u"Zavřít"_s;
    QTest::newRow("Ano") << QMessageBox::Yes << u"&Ano"_s;
    QTest::newRow("Ne") << QMessageBox::No << u"&Ne"_s;
}

void TestPreklady::messageBoxButtonsAreCzech()
{
    QFETCH(QMessageBox::StandardButton, tlacitko);
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::Warning, u"Chyba"_s, u"Vyberte odpověď."_s,
                    QMessageBox::Ok | tlacitko, okno.get());
    QCOMPARE(box.button(QMessageBox::Ok)->text(), u"OK"_s);
    QCOMPARE(box.button(tlacitko)->text(), text);
}

void TestPreklady::screenReaderActionNamesAreCzech_data()
{
    QTest::addColumn<QString>("akce");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("stisknout") << QAccessibleActionInterface::pressAction() << u"Stisknout"_s;
    QTest::newRow("zaměřit") << QAccessibleActionInterface::setFocusAction()
                             << u"Nastavit zaměření"_s;
}

// A screen reader announces what a button can do in the names Qt gives.
void TestPreklady::screenReaderActionNamesAreCzech()
{
    QFETCH(QString, akce);
    QFETCH(QString, nazev);
    QAccessibleInterface *tlacitko = QAccessible::queryAccessibleInterface(okno->tl_dalsi);
    QVERIFY(tlacitko && tlacitko->actionInterface());
    QVERIFY(tlacitko->actionInterface()->actionNames().contains(akce));
    QCOMPARE(tlacitko->actionInterface()->localizedActionName(akce), nazev);
}

QTEST_MAIN(TestPreklady)
#include "tst_preklady.moc"
