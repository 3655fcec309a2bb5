// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class THlOkno;

// The one window of the program, while it exists.
extern THlOkno *HlOkno;

// Creates the window, runs the event loop until the window is closed, and shows an
// exception that escapes start-up. Needs the application object. Returns 0 after a run,
// 1 when the window could not be created (after its error box).
int spustProgram();
