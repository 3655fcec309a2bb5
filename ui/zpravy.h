// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every message the program itself gives, in one place to read and translate: the input
// errors, the refusals of a damaged resource, the start that cannot open a window, and what
// a screen reader is told of the headstone.
// A %1 is filled in where the message is given.

namespace zprava {

// The input errors, in the box captioned "Chyba".
inline constexpr char vyberteOdpoved[] = "Vyberte odpověď.";
inline constexpr char spatnyRokNarozeni[] = "Nesprávně zadaný rok narození.";
inline constexpr char spatnaNadvaha[] = "Nesprávně zadaná nadváha.";

// What stops the window from being built, and an exception no handler expected, in the box
// captioned "Tervana". %1 is the resource's or the widget's name.
inline constexpr char nelzeNacistObrazek[] = "Nelze načíst obrázek „%1“.";
inline constexpr char nelzeNacistPismo[] = "Nelze načíst písmo „%1“.";
inline constexpr char oknoNemaPrvek[] = "Okno nemá prvek %1.";
inline constexpr char neznamaChyba[] = "Neznámá chyba.";

// What a screen reader is told of the headstone with the focused control; %1 is its
// inscription.
inline constexpr char napisNahrobku[] = "Náhrobek: %1";

// A start with no window to open, one line on standard error; %1 says why.
inline constexpr char oknoNelzeOtevrit[] = "Tervana: the window cannot be opened: %1\n";
inline constexpr char zadnyDisplej[] = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";

} // namespace zprava
