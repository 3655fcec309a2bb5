// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/videt.h"

#include <QWidget>

bool jeVidet(const QWidget *w)
{
    if (!w->isVisible()) return false;
    for (const QWidget *v = w; !v->isWindow(); v = v->parentWidget()) {
        const QObjectList &sourozenci = v->parentWidget()->children();
        // Children are stacked in their list's order: only the later ones lie above.
        for (qsizetype i = sourozenci.indexOf(v) + 1; i < sourozenci.size(); ++i) {
            const auto *nad = qobject_cast<const QWidget *>(sourozenci[i]);
            if (nad && !nad->isWindow() && !nad->isHidden() && nad->autoFillBackground() &&
                nad->geometry().contains(v->geometry()))
                return false;
        }
    }
    return true;
}
