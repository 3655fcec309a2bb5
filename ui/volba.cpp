// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/volba.h"

#include "ui/videt.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <utility>

TVolba::TVolba(QWidget *rodic) : QRadioButton(rodic)
{
    // Tab is decided by the group (jeZastavka): Qt's own walk would stop at every option.
    setFocusPolicy(Qt::ClickFocus);
    // clicked() comes after every click, also on a checked option; forward only the
    // clicks that changed the state.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(prave_zvolena, false)) emit zvolena();
    });
}

void TVolba::odskrtni()
{
    if (!isChecked()) return;
    // Qt refuses to uncheck the checked option of an exclusive group.
    QButtonGroup *skupina = group();
    const QSignalBlocker ticho(this);
    if (skupina) skupina->setExclusive(false);
    setChecked(false);
    if (skupina) skupina->setExclusive(true);
}

void TVolba::nextCheckState()
{
    QRadioButton::nextCheckState();
    prave_zvolena = isChecked();
}

QList<TVolba *> TVolba::skupina() const
{
    QList<TVolba *> volby;
    if (!group()) return {const_cast<TVolba *>(this)};
    for (QAbstractButton *tlacitko : group()->buttons())
        if (auto *volba = qobject_cast<TVolba *>(tlacitko)) volby << volba;
    return volby;
}

bool TVolba::jeZastavka() const
{
    if (!isEnabled() || !jeVidet(this)) return false;
    if (isChecked()) return true;
    TVolba *prvni = nullptr;
    for (TVolba *volba : skupina()) {
        if (!volba->isEnabled() || !jeVidet(volba)) continue;
        if (volba->isChecked()) return false;
        if (!prvni) prvni = volba;
    }
    return prvni == this;
}

// Qt moves the focus by the arrows but checks only when the option left was checked; from the
// first option of a fresh screen the arrows must choose as well.
void TVolba::keyPressEvent(QKeyEvent *udalost)
{
    const int klavesa = udalost->key();
    // Some desktops (GNOME's theme) let Enter press the focused button; on an option it
    // must stay the key of ">>", the window's default button.
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        udalost->ignore();
        return;
    }
    const bool vpred = klavesa == Qt::Key_Down || klavesa == Qt::Key_Right;
    const bool vzad = klavesa == Qt::Key_Up || klavesa == Qt::Key_Left;
    if ((!vpred && !vzad) || (udalost->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QRadioButton::keyPressEvent(udalost);
        return;
    }
    QList<TVolba *> volby;
    for (TVolba *volba : skupina())
        if (volba == this || (volba->isEnabled() && jeVidet(volba))) volby << volba;
    const qsizetype kde = volby.indexOf(this) + (vpred ? 1 : -1);
    if (kde < 0 || kde >= volby.size()) return; // the group ends here, as in Qt's own groups
    TVolba *cil = volby[kde];
    window()->setAttribute(Qt::WA_KeyboardFocusChange); // keyboard use: show the focus
    cil->setFocus(vpred ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (!cil->isChecked()) cil->click();
}

bool TVolba::hitButton(const QPoint &bod) const
{
    return rect().contains(bod);
}
