#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture, docs/tervana.png: the window alone on the second question,
# after a name and a birth year, with "Muž" chosen, so that the headstone carries the
# inscription. It builds nothing: it runs the program of the given build folder
# (build/default by default) in a private Xvfb and ends everything it started.
set -euo pipefail
koren=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$koren/build/default}
program=$build/tervana
zavri_okno=$build/tests/zavri_okno
if [[ ! -x $program || ! -x $zavri_okno ]]; then
    echo "No $program or $zavri_okno: build first (cmake --preset default && cmake --build --preset default)" >&2
    exit 1
fi
cil=$koren/docs/tervana.png
# shellcheck source=tests/program/sezeni_x.sh
source "$koren/tests/program/sezeni_x.sh"

# The option is drawn checked, and two captures in a row agree: the screen is painted.
predchozi=
namalovano()
{
    local r snimek
    read -r r _ < <("$zavri_okno" pixel "$OKNO" ${BOD[rb_ano]}) || return 1
    ((r < 128)) || return 1
    snimek=$(import -window "$OKNO" ppm:- | md5sum)
    [[ $snimek == "$predchozi" ]] && return 0
    predchozi=$snimek
    return 1
}

zacni_sezeni
spust_program "$program"
timeout "$LIMIT" xdotool windowfocus --sync "$OKNO"
xdotool type --delay 20 Jan
xdotool key Tab
xdotool type --delay 20 Novák
xdotool key Return
xdotool type --delay 20 1970
xdotool key Return
klikni_na rb_ano
# The pointer leaves the window, so that no hover highlight is in the picture.
xdotool mousemove 0 0
cekej "painted second question" namalovano
mkdir -p "$(dirname "$cil")"
import -window "$OKNO" png:- | convert png:- -strip "$cil"
"$zavri_okno" close "$OKNO"
cekej_na_konec
((KOD == 0)) || chyba "the program exited with code $KOD"
echo "$cil: $(identify -format '%w x %h' "$cil")"
