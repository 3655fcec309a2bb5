// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tlacitko.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

// Holds back the window's repainting while a button handles a mouse or key event, so that what the
// click's slots change appears together. Each handler keeps a guard on its stack; the guard
// filters the window's update requests and, on release, posts one in their place.
OdlozeneKresleni::OdlozeneKresleni(QWidget *w) : okno(w->window())
{
    okno->installEventFilter(this);
}

OdlozeneKresleni::~OdlozeneKresleni()
{
    pust();
}

void OdlozeneKresleni::pust()
{
    // Null after an early release, which makes the destructor's call do nothing.
    if (!okno) return;
    okno->removeEventFilter(this);
    // What the frame held back stays marked for painting; the event loop's turn paints it.
    if (std::exchange(odlozeno, false))
        QCoreApplication::postEvent(okno, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    okno = nullptr;
}

bool OdlozeneKresleni::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == okno) {
        if (udalost->type() == QEvent::UpdateRequest) {
            // Three requests held back still leave one flag, so one repaint is posted.
            odlozeno = true;
            return true;
        }
        // A modal dialog opened by a slot runs its own event loop before the handler returns; the
        // window behind it must paint meanwhile.
        if (udalost->type() == QEvent::WindowBlocked) pust();
    }
    return false;
}

TTlacitko::TTlacitko(QWidget *rodic) : QPushButton(rodic) {}

void TTlacitko::mousePressEvent(QMouseEvent *udalost)
{
    const OdlozeneKresleni odklad(this);
    QPushButton::mousePressEvent(udalost);
}

void TTlacitko::mouseReleaseEvent(QMouseEvent *udalost)
{
    const OdlozeneKresleni odklad(this);
    QPushButton::mouseReleaseEvent(udalost);
}

void TTlacitko::keyPressEvent(QKeyEvent *udalost)
{
    const OdlozeneKresleni odklad(this);
    QPushButton::keyPressEvent(udalost);
}

void TTlacitko::keyReleaseEvent(QKeyEvent *udalost)
{
    const OdlozeneKresleni odklad(this);
    QPushButton::keyReleaseEvent(udalost);
}
