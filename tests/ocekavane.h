// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scoring the tests expect, written down apart from the program's own table: the years
// each answer adds, by the caption the user sees, and the overweight bands.

#include <vector>

struct Odpoved
{
    int obrazovka;
    const char *popisek;
    int kod;
    int roky;
};
extern const std::vector<Odpoved> ocekavaneOdpovedi;
[[nodiscard]] int ocekavaneRokyOdpovedi(int obrazovka, int kod);
[[nodiscard]] int ocekavaneRokyNadvahy(int kg);
