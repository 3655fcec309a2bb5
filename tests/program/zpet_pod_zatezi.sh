#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# "<<" clicked as a user clicks it, while the processor is busy: the whole program in a private
# X server, the mouse through XTEST with the button held 10 ms and 100 ms, on the screens and
# after the steps where a busy machine is most likely to come between a press and its release:
#
#   zpet_pod_zatezi.sh PROGRAM [ROUNDS]
#
#   screen 20, reached by Enter from 19, "Ne", "Ano", "Ne", "Ano" clicked, then "<<": screen 19
#   with the estimate it showed there;
#   screen 19, reached by Enter from 18, Enter twice with no option chosen (each answered by
#   its box "Vyberte odpověď." closed with Enter), "Ano" clicked, then "<<": screen 18 with
#   its estimate; every other round "<<" is the first click after the boxes, the one that
#   gives the window back its focus between the press and the release.
#
# The program shares one processor with a few busy loops that the test starts and ends, so
# that it is taken off the processor between the events of one click. A click that is lost
# leaves the screen as it was, and the test names the step and what the window shows.
set -euo pipefail

if (($# < 1 || $# > 2)); then
    echo "usage: $0 PROGRAM [ROUNDS]" >&2
    exit 2
fi
PROGRAM=$1
KOL=${2:-4}
# shellcheck source=tests/program/sezeni_x.sh disable=SC2034  # VIDENO is read by its cekej
source "$(dirname "${BASH_SOURCE[0]}")/sezeni_x.sh"

NAPIS=$(orez napis)
SMYCEK=3 # busy loops beside the program

# A click with the button held for $2 seconds, then the pointer off every control, on the
# bare ground. An option is clicked at its circle, a push button in its middle. The hold is
# the user's, not a wait for the program.
read -r MIMO_X MIMO_Y <<<"${BOD[puda]}"
klikni()
{
    local x y
    read -r x y <<<"${BOD[$1]}"
    xdotool mousemove --window "$OKNO" "$x" "$y" mousedown 1
    sleep "$2"
    xdotool mouseup 1 mousemove --window "$OKNO" "$MIMO_X" "$MIMO_Y"
}

# The question and the inscription as one checksum each, for comparing two moments.
otisk()
{
    local q n
    q=$(import -window "$OKNO" -crop "$OTAZKA" +repage -depth 8 rgb:- 2>/dev/null | md5sum) ||
        chyba "cannot capture the window"
    n=$(import -window "$OKNO" -crop "$NAPIS" +repage -depth 8 rgb:- 2>/dev/null | md5sum) ||
        chyba "cannot capture the window"
    OTISK="${q%% *} ${n%% *}"
}

# Screens seen on the way: their question and inscription, for recognising them later.
declare -A VIDENA=()
jmeno_obrazovky()
{
    local o
    JMENO="a screen not seen before"
    for o in "${!VIDENA[@]}"; do
        [[ ${VIDENA[$o]} == "$1" ]] && JMENO=$o
    done
    return 0
}

# The window shows the same twice: drawn whole, in OTISK.
ustalena()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    otisk
    local prvni=$OTISK
    otisk
    [[ $OTISK == "$prvni" ]]
}
# A new question, drawn whole: the screen after the one whose question and inscription are $1.
zmenena()
{
    ustalena && [[ ${OTISK%% *} != "${1%% *}" ]]
}
dalsi_obrazovka()
{
    local pred=$OTISK
    cekej "$1 (the question unchanged)" zmenena "$pred"
    VIDENA[$1]=$OTISK
}
# The inscription changed from $1, drawn whole: the preview of a chosen answer.
napis_zmenen()
{
    ustalena && [[ ${OTISK#* } != "${1#* }" ]]
}
odpoved()
{
    local pred=$OTISK
    cekej "the inscription after the answer on screen $1" napis_zmenen "$pred"
    VIDENA[$1]=$OTISK
}

# The window shows screen $1 with the inscription it had when it was seen.
ukazuje()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    otisk
    jmeno_obrazovky "$OTISK"
    VIDENO=$JMENO
    [[ $OTISK == "${VIDENA[$1]}" ]]
}
# The question of screen $1, whatever the inscription.
otazka_obrazovky()
{
    ukazuje "$1" || [[ ${OTISK%% *} == "${VIDENA[$1]%% *}" ]]
}
cekej_na()
{
    cekej "$1 after $2" ukazuje "$1"
}

box_ma_fokus()
{
    local fokus
    najdi_box || true
    fokus=$(xdotool getwindowfocus 2>/dev/null) || true
    VIDENO="box ${BOX:-none}, focus ${fokus:-none}"
    [[ -n $BOX && $BOX == "$fokus" ]]
}
# Enter on a screen with nothing chosen: the box opens, takes the keyboard and goes with Enter.
prazdna_odpoved()
{
    xdotool key Return
    cekej "the box \"Chyba\" with the focus" box_ma_fokus
    xdotool key Return
    cekej "the box \"Chyba\" closed" box_zavren
}

# The busy loops share the program's processor; the session records each with its start
# time, and ends it only while its pid still shows it.
ZATEZ=()
zatez()
{
    local i
    for ((i = 0; i < SMYCEK; i++)); do
        spust_proces taskset -c "$CPU" sh -c 'while :; do :; done' || chyba "busy loop $PID did not start"
        ZATEZ+=("$PID")
    done
}
ukonci_zatez()
{
    local pid
    for pid in "${ZATEZ[@]}"; do
        ukonci_proces "$pid"
        wait "$pid" 2>/dev/null || true
    done
    ZATEZ=()
}
# Every loop ran through the rounds, or a round went without the load it was to take.
over_zatez()
{
    local pid
    for pid in "${ZATEZ[@]}"; do
        bezi "$pid" || chyba "busy loop $pid ended before the rounds did: they ran without its load"
    done
}

# One processor of those this script may use: the program and the loops share it.
CPU=$(taskset -cp $$ | sed 's/.*: *//; s/.*[-,]//')
[[ $CPU =~ ^[0-9]+$ ]] || chyba "no processor to run on: $(taskset -cp $$)"

zacni_sezeni
# The loops go first, then the session, whatever ends the script.
trap 'KOD_SKRIPTU=$?; ukonci_zatez; ukonci_sezeni "$KOD_SKRIPTU"' EXIT
spust_program taskset -c "$CPU" "$PROGRAM"
timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"

# On to screen 18 by keys, the machine quiet: the first option of every choice screen.
otisk
VIDENA[0]=$OTISK
xdotool type Jan
xdotool key Tab
xdotool type Novak
xdotool key Return
dalsi_obrazovka 1
xdotool type 1970
xdotool key Return
for otazka in {2..18}; do
    dalsi_obrazovka "$otazka"
    if ((otazka == 5)); then
        xdotool type 12
    else
        xdotool key space
    fi
    ((otazka < 18)) || odpoved 18
    xdotool key Return
done
dalsi_obrazovka 19
klikni rb_ano 0.01
odpoved 19
xdotool key Return
dalsi_obrazovka 20

zatez
for ((kolo = 1; kolo <= KOL; kolo++)); do
    drz=0.01
    ((kolo % 2)) || drz=0.1
    for volba in rb_ne rb_ano rb_ne rb_ano; do
        klikni "$volba" "$drz"
    done
    klikni tl_predchozi "$drz"
    cekej_na 19 "\"<<\" held $drz s on screen 20 (round $kolo)"
    klikni tl_predchozi "$drz"
    cekej_na 18 "\"<<\" held $drz s on screen 19 (round $kolo)"
    xdotool key Return
    cekej "screen 19 after Enter on 18 (round $kolo)" otazka_obrazovky 19
    prazdna_odpoved
    prazdna_odpoved
    ((kolo % 4 >= 2)) || klikni rb_ano "$drz"
    klikni tl_predchozi "$drz"
    cekej_na 18 "\"<<\" held $drz s on screen 19 after two boxes (round $kolo)"
    xdotool key Return
    klikni rb_ano "$drz"
    cekej_na 19 "Enter on 18 and \"Ano\" (round $kolo)"
    xdotool key Return
    cekej_na 20 "Enter on 19 (round $kolo)"
done
over_zatez
ukonci_zatez
