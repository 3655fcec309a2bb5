// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ocekavane.h"

#include <QtGlobal>

// Years an answer adds, per screen, as the user sees the option's caption.
// clang-format off
const std::vector<Odpoved> ocekavaneOdpovedi = {
    {2, "Muž", 0, 72}, {2, "Žena", 1, 75},
    {3, "Ano", 0, 5}, {3, "Ne", 1, 0},
    {4, "Více než 1 mil. obyvatel", 0, -2}, {4, "10 tis. až 1 mil. obyvatel", 1, 0}, {4, "Méně než 10 tis. obyvateli", 2, 2},
    {6, "Ano", 0, 6}, {6, "Ne", 1, 0},
    {7, "Ano", 0, -4}, {7, "Ne", 1, 0},
    {8, "Ano", 0, -3}, {8, "Ne", 1, 0},
    {9, "Ano", 0, 1}, {9, "Ne", 1, 0},
    {10, "Ano", 0, 2}, {10, "Ne", 1, 0},
    {11, "Ano", 0, 3}, {11, "Ne", 1, 0},
    {12, "Duševně", 0, -3}, {12, "Fyzicky", 1, 3},
    {13, "Vznětlivý(á), podrážděný(á)", 0, -3}, {13, "Klidný(á), snášenlivý(á)", 1, 3}, {13, "Jiný(á)", 2, 0},
    {14, "Šťastný(á)", 0, 1}, {14, "Nešťastný(á)", 1, -2}, {14, "Jiný(á)", 2, 0},
    {15, "Ano", 0, -1}, {15, "Ne", 1, 0},
    {16, "Ano", 0, -4}, {16, "Ne", 1, 0},
    {17, "5x týdně a více", 0, 4}, {17, "2-3x týdně", 1, 2}, {17, "Zřídka", 2, 0},
    {18, "Více než 40 cigaret denně", 0, -8}, {18, "20-40 cigaret denně", 1, -6}, {18, "Méně než 20 cigaret denně", 2, -3}, {18, "Jsem nekuřák", 3, 0},
    {19, "Ano", 0, -1}, {19, "Ne", 1, 0},
    {20, "Ano", 0, 2}, {20, "Ne", 1, 0},
};
// clang-format on

int ocekavaneRokyOdpovedi(int obrazovka, int kod)
{
    // A linear search by screen and code together, since codes start again from 0 on each screen:
    // code 1 is worth 75 on screen 2 but -6 on screen 18.
    for (const Odpoved &o : ocekavaneOdpovedi)
        if (o.obrazovka == obrazovka && o.kod == kod) return o.roky;
    // qFatal does not return, so no value is needed after it. A pair without a row, such as any
    // code on screen 5, ends the test run instead of passing as 0 years.
    qFatal("no answer %d on screen %d", kod, obrazovka);
}

int ocekavaneRokyNadvahy(int kg)
{
    // The order of the tests matters: 30 also satisfies the two lower limits and must meet 26
    // first. 15 gives -2, while 5 and below, negatives included, give 0.
    return kg >= 26 ? -8 : kg >= 16 ? -4 : kg >= 6 ? -2 : 0;
}
