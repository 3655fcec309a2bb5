// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ridic.h"

#include "questionnaire/dotaznik.h"
#include "ui/pole.h"
#include "ui/volba.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

bool aktivuj(QWidget *okno)
{
    okno->activateWindow();
    return QTest::qWaitForWindowActive(okno);
}

std::unique_ptr<THlOkno> otevriOkno()
{
    auto okno = std::make_unique<THlOkno>();
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get())) qFatal("the window was not exposed");
    if (!aktivuj(okno.get())) qWarning("the window did not become active");
    return okno;
}

void klikni(QWidget *w)
{
    if (!w || !w->isVisible())
        qFatal("click on a widget that cannot be seen: %s",
               w ? qPrintable(w->objectName()) : "none");
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void dojdiNa(THlOkno &okno, int cil, int nadvaha)
{
    while (okno.otazka < cil) {
        switch (okno.otazka) {
        case obrazovka::jmena:
            okno.Edit_krestni->setText(QStringLiteral("Jan"));
            okno.Edit_prijmeni->setText(QStringLiteral("Novák"));
            break;
        case obrazovka::rokNarozeni:
            okno.Edit_vek->setText(QStringLiteral("1970"));
            break;
        case obrazovka::nadvaha:
            okno.Edit_vek->setText(QString::number(nadvaha));
            break;
        default:
            klikni(okno.moznost(0));
            break;
        }
        const int pred = okno.otazka;
        klikni(okno.tl_dalsi);
        if (okno.otazka != pred + 1) qFatal("could not step on from screen %d", pred);
    }
}
