// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ridic.h"

#include "questionnaire/dotaznik.h"
#ifdef Q_OS_WIN
#include "hlidac.h"
#endif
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
#ifdef Q_OS_WIN
    if (!hlidejUdalosti()) qWarning("the event loop's guard could not be set up");
#endif
    auto okno = std::make_unique<THlOkno>();
    okno->show();
    if (!QTest::qWaitForWindowExposed(okno.get())) {
        qWarning("the window was not exposed");
        return nullptr;
    }
    // Missing activation, unlike missing exposure, is no failure: the caller still gets the
    // window, with this warning.
    if (!aktivuj(okno.get())) qWarning("the window did not become active");
    return okno;
}

bool klikni(QWidget *w)
{
    // A null and a hidden widget leave the same way; the object name is read only when there is a
    // widget.
    if (!w || !w->isVisible()) {
        qWarning("click on a widget that cannot be seen: %s",
                 w ? qPrintable(w->objectName()) : "none");
        return false;
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    return true;
}

// Each pass answers the current screen and clicks tl_dalsi once. With `cil` at or below the
// current screen nothing is clicked and the result is true.
bool dojdiNa(THlOkno &okno, int cil, int nadvaha)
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
            if (!klikni(okno.moznost(0))) return false;
            break;
        }
        // Read before the click, which moves okno.otazka on. The step must land exactly one
        // further, from 5 on 6, say; a screen that stayed put would otherwise be answered again
        // without end.
        const int pred = okno.otazka;
        if (!klikni(okno.tl_dalsi) || okno.otazka != pred + 1) {
            qWarning("could not step on from screen %d", pred);
            return false;
        }
    }
    return true;
}
