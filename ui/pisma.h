// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

class QWidget;

// Registers the fonts bundled with the program, once per process, so that the window
// looks the same on every machine; throws std::runtime_error naming a font that fails.
void zaregistrujPisma();

// Gives the window the form's own font, Tervana Sans 11 px, before the form is built: the
// widgets lay out their first texts in the font they inherit, and in this one that costs no
// font the window never shows (the desktop's). Message boxes and menus keep the desktop's.
void nastavPismoOkna(QWidget &okno);

// Gives the window's widgets their fonts and their fixed text colours, once, after the
// form is built; throws std::runtime_error naming a widget the form lacks.
void nastavPisma(QWidget &okno);

// The closing screen's headline: the question label's font `pismoOtazky` at its own height.
[[nodiscard]] QFont pismoNadpisuZaveru(QFont pismoOtazky);
