// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's message boxes, built in one place: the input error box and the box of an
// exception that escaped.

#include "ui/zpravy.h"

#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

class QWidget;

// A wrong or missing input: a modal warning box captioned "Chyba" with one OK button.
void ukazChybu(QWidget *okno, const QString &text);

// An exception: a modal error box with its message, captioned "Tervana", closed with OK.
void ukazVyjimku(QWidget *okno, const std::exception &chyba) noexcept;

// Runs one event handler. Qt's event loop must never be unwound by an exception, so one
// that escapes the handler stops here: it is shown over `okno` and the loop goes on.
template <typename Obsluha> void hlidejVyjimky(QWidget *okno, Obsluha &&obsluha) noexcept
{
    try {
        std::forward<Obsluha>(obsluha)();
    } catch (const std::exception &chyba) {
        ukazVyjimku(okno, chyba);
    } catch (...) {
        ukazVyjimku(okno, std::runtime_error(zprava::neznamaChyba));
    }
}
