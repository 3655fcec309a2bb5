// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Driving Tervana's window as a user drives it, for the tests and the benchmarks alike:
// a shown window, mouse clicks on the real widgets, and a walk through the screens.

#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/volba.h"

#include <QApplication>
#include <QPushButton>
#include <memory>

// Asks the platform to activate the window, as a window manager does, and waits until it is.
[[nodiscard]] bool aktivuj(QWidget *okno);

// A fresh window, shown, exposed and active, as the program opens it; none if the platform
// did not expose it.
[[nodiscard]] std::unique_ptr<THlOkno> otevriOkno();

// A user's click in the middle of the widget. A hidden widget cannot be clicked: then no
// click, a warning naming the widget, and false.
[[nodiscard]] bool klikni(QWidget *w);

// From the current screen on to screen `cil`, pressing ">>" on each: the name "Jan Novák",
// the birth year 1970, `nadvaha` kilograms, the first option on every choice screen. False,
// with a warning naming the screen, where a screen did not let the walk on.
[[nodiscard]] bool dojdiNa(THlOkno &okno, int cil, int nadvaha = 0);
