#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program in a private X server whose resources say Xft.dpi: 144, with Qt's
# high-DPI scaling switched off, as some desktops run older programs:
#
#   hustota.sh PROGRAM ZAVRI_OKNO OUTDIR
#
# The window keeps its form's size in pixels and its pixel fonts; the options' circles keep their
# size, each inside its option with ground between "Muž" and "Žena"; the close box ends the
# program with 0. Leaves OUTDIR/hustota.png, the window as checked.
set -euo pipefail

if (($# != 3)); then
    echo "usage: $0 PROGRAM ZAVRI_OKNO OUTDIR" >&2
    exit 2
fi
PROGRAM=$1
ZAVRI_OKNO=$2
SNIMEK=$3/hustota.png
SNIMEK_CHYBY=$3/hustota-chyba.png
# shellcheck source=tests/program/sezeni_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/sezeni_x.sh"

zacni_sezeni
echo "Xft.dpi: 144" | xrdb -merge
[[ $(xrdb -query) == *"Xft.dpi:"*144* ]] || chyba "the X server does not hold Xft.dpi: 144"
export QT_ENABLE_HIGHDPI_SCALING=0
spust_program "$PROGRAM"
k_otazce_pohlavi
cp "$SEZENI/kresba.png" "$SNIMEK" || chyba "cannot keep the window's picture"
[[ $(identify -format '%wx%h' "$SNIMEK") == "${SIRKA}x$VYSKA" ]] ||
    chyba "the window is $(identify -format '%wx%h' "$SNIMEK"), not ${SIRKA}x$VYSKA"

# The rows of the circles' columns (the options' left 13 pixels), from the top of "Muž" to
# the bottom of "Žena".
read -r x y _ _ <<<"${OBDELNIK[rb_ano]}"
read -r _ y2 _ h2 <<<"${OBDELNIK[rb_ne]}"
KRUH=13
druha=$((y2 - y)) posledni=$((y2 + h2 - 1 - y))
read -r bx by <<<"${BOD[puda]}"
plocha=$(pixely "1x1+$bx+$by" "$SNIMEK" | cut -d' ' -f3)
prazdne=()
while read -r r pocet; do
    prazdne[r]=$pocet
done < <(pixely "${KRUH}x$((posledni + 1))+$x+$y" "$SNIMEK" |
    awk -v p="$plocha" '{ n[$2] += ($3 == p) } END { for (y in n) print y, n[y] }')
# The first row of "Muž" and the last of "Žena" are the options' outer edges.
for r in 0 "$posledni"; do
    ((prazdne[r] == KRUH)) || chyba "an option's circle is cut at its option's edge (row $((y + r)))"
done
mezera=
for ((r = druha - 2; r <= druha + 2; r++)); do
    ((prazdne[r] == KRUH)) && mezera=$r
done
[[ -n $mezera ]] || chyba "the circles of \"Muž\" and \"Žena\" touch"

"$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
cekej_na_konec
((KOD == 0)) || chyba "the program exited with code $KOD after the close request"
echo "$SNIMEK"
