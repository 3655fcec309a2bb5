// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The questionnaire's rules, apart from any widget: the screens by name and kind, the
// years each answer adds, the overweight bands and the bounds of the two typed numbers.

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <optional>

// The screens the program treats apart; 1 to 20 are the numbered questions.
namespace obrazovka {
inline constexpr qint16 jmena = 0; // first name and surname
inline constexpr qint16 rokNarozeni = 1;
inline constexpr qint16 pohlavi = 2;
inline constexpr qint16 nadvaha = 5;
inline constexpr qint16 zaver = 21; // "Život je boj", the wreath and the candle
inline constexpr int pocet = 22;
} // namespace obrazovka

// What a screen asks for.
enum class Druh : quint8 {
    zadna, // no screen has this index
    jmena,
    cislo,        // a number typed into the number field
    dveMoznosti,  // rb_ano and rb_ne
    viceMoznosti, // three or four of rb1 to rb4
    zaver,
};

// A screen's kind and, on a choice screen, the years each answer adds by its code (the
// option's place on the screen, from 0). Taking an answer back subtracts the same years.
struct RadekBodovani
{
    Druh druh;
    quint8 pocetOdpovedi = 0;
    std::array<qint32, 4> roky{};
};

namespace detail {
constexpr RadekBodovani jen(Druh druh)
{
    return {druh};
}
constexpr RadekBodovani dve(qint32 a, qint32 b)
{
    return {Druh::dveMoznosti, 2, {a, b}};
}
constexpr RadekBodovani tri(qint32 a, qint32 b, qint32 c)
{
    return {Druh::viceMoznosti, 3, {a, b, c}};
}
constexpr RadekBodovani ctyri(qint32 a, qint32 b, qint32 c, qint32 d)
{
    return {Druh::viceMoznosti, 4, {a, b, c, d}};
}
} // namespace detail

// clang-format off
inline constexpr std::array<RadekBodovani, obrazovka::pocet> bodovani = [] {
    using namespace detail;
    return std::array{
        jen(Druh::jmena),       //  0
        jen(Druh::cislo),       //  1 birth year: the estimate starts from it
        dve(+72, +75),          //  2 sex: Muž, Žena
        dve(+5, 0),             //  3 married
        tri(-2, 0, +2),         //  4 home town: over 1 million, 10 thousand to 1 million, smaller
        jen(Druh::cislo),       //  5 overweight, by the bands below
        dve(+6, 0),             //  6 all grandparents older than 80
        dve(-4, 0),             //  7 a parent died of heart disease before 50
        dve(-3, 0),             //  8 cancer, heart disease or diabetes in the family
        dve(+1, 0),             //  9 university
        dve(+2, 0),             // 10 academic degree
        dve(+3, 0),             // 11 in work
        dve(-3, +3),            // 12 work: Duševně, Fyzicky
        tri(-3, +3, 0),         // 13 character: quick-tempered, calm, other
        tri(+1, -2, 0),         // 14 happy, unhappy, other
        dve(-1, 0),             // 15 fined for speeding or bad overtaking
        dve(-4, 0),             // 16 sleeps more than 10 hours
        tri(+4, +2, 0),         // 17 sport: 5 times a week and more, 2-3 times, seldom
        ctyri(-8, -6, -3, 0),   // 18 cigarettes a day: over 40, 20-40, under 20, none
        dve(-1, 0),             // 19 alcohol
        dve(+2, 0),             // 20 doctor
        jen(Druh::zaver),       // 21
    };
}();

// Overweight from `od` kilograms up, highest band first; 5 kg or less costs nothing.
struct PasmoNadvahy { qint32 od; qint32 roky; };
inline constexpr PasmoNadvahy pasmaNadvahy[] = {{26, -8}, {16, -4}, {6, -2}};
// clang-format on

inline constexpr qint32 nejstarsiRokNarozeni = 1850;
inline constexpr qint32 nejnizsiNadvaha = 0, nejvyssiNadvaha = 300;

// The code of "Muž" on the sex screen.
inline constexpr int odpovedMuz = 0;

// What NactiCislo reads: the birth year, or (any other kind) the overweight.
namespace druhCisla {
inline constexpr int rokNarozeni = 1;
inline constexpr int nadvaha = 2;
} // namespace druhCisla

[[nodiscard]] constexpr Druh druhObrazovky(int k)
{
    return k >= 0 && k < obrazovka::pocet ? bodovani[k].druh : Druh::zadna;
}

[[nodiscard]] constexpr bool jeVolba(int k)
{
    const Druh druh = druhObrazovky(k);
    return druh == Druh::dveMoznosti || druh == Druh::viceMoznosti;
}

// The number of answers a screen offers; 0 for a screen without options.
[[nodiscard]] constexpr int pocetOdpovedi(int k)
{
    return jeVolba(k) ? bodovani[k].pocetOdpovedi : 0;
}

// The years answer `kod` adds on screen `k`; none where the screen has no such answer.
[[nodiscard]] constexpr std::optional<qint32> rokyOdpovedi(int k, int kod)
{
    if (kod < 0 || kod >= pocetOdpovedi(k)) return std::nullopt;
    return bodovani[k].roky[kod];
}

// The years an overweight of `kg` kilograms adds (zero or less).
[[nodiscard]] constexpr qint32 rokyNadvahy(qint32 kg)
{
    for (const PasmoNadvahy &pasmo : pasmaNadvahy)
        if (kg >= pasmo.od) return pasmo.roky;
    return 0;
}

[[nodiscard]] constexpr bool jePlatnyRokNarozeni(qint32 rok, qint32 letos)
{
    return rok >= nejstarsiRokNarozeni && rok <= letos;
}

[[nodiscard]] constexpr bool jePlatnaNadvaha(qint32 kg)
{
    return kg >= nejnizsiNadvaha && kg <= nejvyssiNadvaha;
}

// The table's shape: the named screens have their kinds, a two-choice screen two answers,
// the others three or four, and only the smoking screen shows the fourth option.
static_assert(bodovani[obrazovka::jmena].druh == Druh::jmena &&
              bodovani[obrazovka::rokNarozeni].druh == Druh::cislo &&
              bodovani[obrazovka::pohlavi].druh == Druh::dveMoznosti &&
              bodovani[obrazovka::nadvaha].druh == Druh::cislo &&
              bodovani[obrazovka::zaver].druh == Druh::zaver);
// std::all_of and std::count_if rather than their ranges forms, which emscripten's C++
// library lacks.
static_assert(std::all_of(bodovani.begin(), bodovani.end(), [](const RadekBodovani &r) {
    switch (r.druh) {
    case Druh::dveMoznosti:
        return r.pocetOdpovedi == 2;
    case Druh::viceMoznosti:
        return r.pocetOdpovedi == 3 || r.pocetOdpovedi == 4;
    default:
        return r.pocetOdpovedi == 0;
    }
}));
static_assert(std::count_if(bodovani.begin(), bodovani.end(),
                            [](const RadekBodovani &r) { return r.pocetOdpovedi == 4; }) == 1 &&
              bodovani[18].pocetOdpovedi == 4);
