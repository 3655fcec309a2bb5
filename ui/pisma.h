// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

class QWidget;

// Registers the fonts bundled with the program, once per process, so that the window
// looks the same on every machine; throws std::runtime_error naming a font that fails.
void zaregistrujPisma();

// While it lives, the form is built in its own font, Tervana Sans 11 px: the window carries
// it, so that the widgets lay out their first texts in the font they inherit, and so does the
// application, since an edit field lays out its first text in the application's font before
// it takes its widget's. Either way the desktop's font, which the window never shows, would
// be loaded for that alone. Message boxes and menus keep the desktop's: it comes back when
// this ends.
class PismoFormulare
{
public:
    explicit PismoFormulare(QWidget &okno);
    ~PismoFormulare();
    PismoFormulare(const PismoFormulare &) = delete;
    PismoFormulare &operator=(const PismoFormulare &) = delete;

private:
    const QFont plochy;
};

// Gives the window's widgets their fonts and their fixed text colours, once, after the
// form is built; throws std::runtime_error naming a widget the form lacks.
void nastavPisma(QWidget &okno);

// The closing screen's headline: the question label's font `pismoOtazky` at its own height.
[[nodiscard]] QFont pismoNadpisuZaveru(QFont pismoOtazky);
