#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program in a Wayland session: Weston with XWayland on a private Xvfb, as a
# user's desktop starts it, with WAYLAND_DISPLAY and DISPLAY set and no QT_QPA_PLATFORM.
#
#   spust_ve_westonu.sh PROGRAM ZAVRI_OKNO
#
# The program opens its window through XWayland: an X window titled "Tervana", of its form's
# size, fixed, asking for the centre of the screen. It takes a click and typed keys, lives through
# a maximise and a minimise request, and a close request ends it with 0. A QT_QPA_PLATFORM
# of the user's own is kept: with "wayland" the program runs as a native Wayland client, in
# the title bar Qt draws for it; a click on its maximise button leaves the program running
# at its own size, and a click on its close box ends it with 0.
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 PROGRAM ZAVRI_OKNO" >&2
    exit 2
fi
PROGRAM=$1
ZAVRI_OKNO=$2
# shellcheck source=tests/program/sezeni_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/sezeni_x.sh"

# Window places: the headstone's face, where the inscription is written (no cursor blinks
# there); a place in the first-name field, which on the next screen is the birth-year field.
NAHROBEK=$(orez napis)
read -r POLE_X POLE_Y <<<"${BOD[Edit_vek]}"
read -r TL_DALSI_X TL_DALSI_Y <<<"${BOD[tl_dalsi]}"

vyrez()
{
    import -window "$OKNO" -crop "$1" +repage rgb:- | md5sum
}

# Clicks and keys come from XTEST in XWayland, which needs the seat that Weston on Xvfb
# gives it: with Weston's headless backend XWayland has no pointer, and XTEST's pointer
# brings it down.
klikni()
{
    xdotool mousemove --window "$OKNO" "$1" "$2" click 1
}

ZMENA_PRED=
zmenil_se()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    [[ $(vyrez "$1") != "$ZMENA_PRED" ]]
}

# A click into the field, and the keyboard focus on the window, as a window manager gives it.
zamer()
{
    klikni "$POLE_X" "$POLE_Y"
    timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"
}

zacni_sezeni_weston
spust_program "$PROGRAM"
grep -q 'platforms/libqxcb' /proc/"$PROGRAM_PID"/maps ||
    chyba "the window is on XWayland, but Qt's xcb platform is not loaded"

over_okno
# Weston places X windows itself; the program still asks for the centre.
read -r sirka vyska < <(xdotool getdisplaygeometry)
[[ ${INFO[asked]:-} == "$(((sirka - SIRKA) / 2)) $(((vyska - VYSKA) / 2))" ]] ||
    chyba "the window asks for ${INFO[asked]:-no place}, not the centre of the ${sirka}x$vyska screen"

# A click into the field, the names typed, and a click on ">>" writes them on the headstone.
zamer
xdotool type --delay 20 Jan
xdotool key Tab
xdotool type --delay 20 Novak
ZMENA_PRED=$(vyrez "$NAHROBEK")
klikni "$TL_DALSI_X" "$TL_DALSI_Y"
cekej "names on the headstone after typing them and a click on \">>\"" zmenil_se "$NAHROBEK"

# Weston maximises even a window of fixed size; the program lives on and still answers.
maximalizovano()
{
    bezi "$PROGRAM_PID" || chyba "the program ended after the maximise request"
    VIDENO=$(xprop -id "$OKNO" _NET_WM_STATE 2>/dev/null)
    [[ $VIDENO == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
"$ZAVRI_OKNO" maximise "$OKNO" || chyba "cannot send the maximise request"
cekej "the window manager's maximised state" maximalizovano
"$ZAVRI_OKNO" minimise "$OKNO" || chyba "cannot send the minimise request"
# The birth year, typed, is mirrored on the headstone at once.
zamer
ZMENA_PRED=$(vyrez "$NAHROBEK")
xdotool type --delay 20 1970
cekej "the typed birth year on the headstone after the maximise and minimise requests" \
    zmenil_se "$NAHROBEK"

# The window colour, to find the native window on Weston's screen below.
barva ${BOD[puda]}
BARVA_OKNA=#$BARVA
"$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
cekej_na_konec
((KOD == 0)) || chyba "the program exited with code $KOD after the close request"

# The user's own choice of platform is kept: a native Wayland client, no X window.
OKNO=
# libwayland logs the program's requests, to see what it asks of Weston.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client setpriv --pdeathsig TERM "$PROGRAM" \
    2>"$SEZENI/wayland.log" &
PROGRAM_PID=$!
zapamatuj "$PROGRAM_PID"
nativni()
{
    bezi "$PROGRAM_PID" || chyba "with QT_QPA_PLATFORM=wayland the program ended"
    grep -q 'platforms/libqwayland' /proc/"$PROGRAM_PID"/maps
}
cekej "Qt's Wayland platform with QT_QPA_PLATFORM=wayland" nativni
! grep -q 'platforms/libqxcb' /proc/"$PROGRAM_PID"/maps ||
    chyba "with QT_QPA_PLATFORM=wayland the program loaded Qt's xcb platform"

# Weston's screen as Xvfb shows it, below its panel: the native window, its title bar too, is
# the one rectangle of the window colour there (WIDTH HEIGHT LEFT TOP of the screen).
MISTO_OKNA=
nativni_okno()
{
    bezi "$PROGRAM_PID" || chyba "the native Wayland program ended"
    local sirka vyska x y
    read -r sirka vyska x y < <(DISPLAY=$DISPLAY_VSTUPU import -window root png:- |
        convert png:- -crop 1024x720+0+48 +repage -fill black +opaque "$BARVA_OKNA" -trim \
            -format "%w %h %X %Y\n" info:) || { VIDENO="nothing of $BARVA_OKNA"; return 1; }
    VIDENO="$sirka x $vyska at $x,$((y + 48)) in $BARVA_OKNA"
    # Qt's title bar and frame: 3 pixels each side and below, 30 above.
    ((sirka == SIRKA + 6 && vyska == VYSKA + 33)) || return 1
    MISTO_OKNA="$sirka $vyska $x $((y + 48))"
}
# Weston's X11 backend moves its pointer by Xvfb's pointer's steps and stops it at the screen's
# edges: two runs to opposite corners put the two pointers in one place. Weston's pointer shows
# nowhere a script can read it, so each step is given a tenth of a second.
klikni_na_weston()
{
    local bod
    for bod in "0 0" "1023 767" "0 0" "$1 $2"; do
        DISPLAY=$DISPLAY_VSTUPU xdotool mousemove $bod
        sleep 0.1
    done
    DISPLAY=$DISPLAY_VSTUPU xdotool click 1
}
DISPLAY=$DISPLAY_VSTUPU xdotool mousemove 1023 0 # the pointer out of the picture
cekej "the native window, $((SIRKA + 6)) x $((VYSKA + 33)) in its title bar, on Weston's screen" \
    nativni_okno
read -r sirka vyska x y <<<"$MISTO_OKNA"
# Qt's title bar: the close box 17 pixels from the right edge, maximise 40, both 15 down.
klikni_na_weston $((x + sirka - 40)) $((y + 15))
# The click asks for the maximised state; Weston grants it, and the program gives it back
# (Weston would end a client that mishandled it).
maximalizace_vracena()
{
    bezi "$PROGRAM_PID" || chyba "the native Wayland program ended after the maximise click"
    # "xdg_toplevel@24.set_maximized()"; libwayland 1.22 and later write "xdg_toplevel#24".
    VIDENO=$(grep -ao '[a-z_]*[@#][0-9]*\.\(un\)\?set_maximized()' "$SEZENI/wayland.log" | paste -sd ' ')
    [[ $VIDENO == *".set_maximized()"*".unset_maximized()"* ]]
}
cekej "the maximised state asked for by the click and given back" maximalizace_vracena
cekej "the native window back at its size after the maximise click" nativni_okno
klikni_na_weston $((x + sirka - 17)) $((y + 15))
cekej_na_konec
((KOD == 0)) || chyba "the native Wayland program exited with code $KOD after its close box"
