#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program in a private X server whose resources say Xft.dpi: 144, with Qt's
# high-DPI scaling switched off, as some desktops run older programs:
#
#   hustota.sh PROGRAM ZAVRI_OKNO OUTDIR
#
# The window keeps its 496 x 358 pixels and its pixel fonts; the options' circles keep their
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
timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"
xdotool mousemove 0 0 # no pointer over the window
cekej "the name screen drawn" nakresleno
otisk_mista "$OTAZKA"
PREDCHOZI_OTISK=$OTISK
xdotool key Return
cekej "the birth-year screen after Enter" nova_otazka
PREDCHOZI_OTISK=$OTISK
xdotool type --delay 20 1970
xdotool key Return
cekej "the sex question after the birth year and Enter" nova_otazka
cekej "the window drawn whole on the sex question" nakresleno
cp "$SEZENI/kresba.png" "$SNIMEK" || chyba "cannot keep the window's picture"
[[ $(identify -format '%wx%h' "$SNIMEK") == 496x358 ]] || chyba "the window is $(identify -format '%wx%h' "$SNIMEK")"

# Rows 142 to 174 of the circles' columns (x 112 to 124): "Muž" from 142, "Žena" from 158.
plocha=$(convert "$SNIMEK" -crop 1x1+4+340 +repage -depth 8 txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p')
prazdne=()
while read -r y pocet; do
    prazdne[y]=$pocet
done < <(convert "$SNIMEK" -crop 13x33+112+142 +repage -depth 8 txt:- |
    sed -n 's/^[0-9]*,\([0-9]*\):.*#\([0-9A-F]\{6\}\).*/\1 \2/p' |
    awk -v p="$plocha" '{ n[$1] += ($2 == p) } END { for (y in n) print y, n[y] }')
# Row 0 and row 16 are the first option's edges, 16 and 32 the second's.
for y in 0 32; do
    ((prazdne[y] == 13)) || chyba "an option's circle is cut at its option's edge (row $((142 + y)))"
done
mezera=
for y in 14 15 16 17 18; do
    ((prazdne[y] == 13)) && mezera=$y
done
[[ -n $mezera ]] || chyba "the circles of \"Muž\" and \"Žena\" touch"

"$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
cekej_na_konec
((KOD == 0)) || chyba "the program exited with code $KOD after the close request"
echo "$SNIMEK"
