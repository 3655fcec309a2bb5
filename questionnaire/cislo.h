// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <QtGlobal>
#include <stdexcept>

// The conversion error of a number that cannot be read.
class ChybaPrevodu : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads a 32-bit signed decimal number: leading blanks, at most one sign, then decimal
// digits up to the end. Anything else (empty text, trailing blanks, hexadecimal, a value
// beyond 32 bits) throws ChybaPrevodu.
[[nodiscard]] qint32 prevedNaCislo(QStringView text);
