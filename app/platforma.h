// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Before the application object: the platform the window opens on, and a start that
// cannot open a window said in one line instead of Qt's abort.

#include <QApplication>
#include <memory>

// Whether there is a display to open the window on (always, outside Linux desktops).
[[nodiscard]] bool jeDisplej();

// One line on standard error: the window cannot be opened, and why.
void ohlasNespusteni(const QString &proc);

// In a Wayland session with XWayland the window goes through XWayland, unless the user
// names a platform.
void zvolPlatformu();

// The application object. While it starts, Qt's messages are held back; if its platform
// cannot start, the program says why in one line and ends with 1. On the web it is tied to
// its page (app/stranka.h).
[[nodiscard]] std::unique_ptr<QApplication> spustAplikaci(int &argc, char **argv);
