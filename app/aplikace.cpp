// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/aplikace.h"

#include "ui/hlaseni.h"
#include "ui/okno.h"

#include <QApplication>
#include <memory>

#ifdef Q_OS_WASM
#include "app/ctecka_stranky.h"
#endif

// Runs the event loop around one window, owned by a local pointer and lent to other code through
// this global.
THlOkno *HlOkno = nullptr;

int spustProgram()
{
    try {
        const auto okno = std::make_unique<THlOkno>();
        HlOkno = okno.get();
        okno->show();
#ifdef Q_OS_WASM
        zpristupniStranku(*okno);
#endif
        QApplication::exec();
        HlOkno = nullptr;
    } catch (const std::exception &chyba) {
        // Unwinding has already destroyed any window made above, so the pointer is cleared before
        // the error box.
        HlOkno = nullptr;
        ukazVyjimku(nullptr, chyba);
        return 1; // a start that never happened is no success
    }
    return 0;
}
