#!/usr/bin/env bash
# The whole program in a Wayland session: Weston's headless compositor with XWayland, as a
# user's desktop starts it, with WAYLAND_DISPLAY and DISPLAY set and no QT_QPA_PLATFORM.
#
#   spust_ve_westonu.sh PROGRAM ZAVRI_OKNO
#
# The program opens its window through XWayland: an X window titled "Tervana", 496 x 358,
# fixed, asking for the centre of the screen. It takes a click and typed keys, lives through
# a maximise and a minimise request, and a close request ends it with 0. A QT_QPA_PLATFORM
# of the user's own is kept: with "wayland" the program runs as a native Wayland client.
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 PROGRAM ZAVRI_OKNO" >&2
    exit 2
fi
PROGRAM=$1
ZAVRI_OKNO=$2
# shellcheck source=tests/program/sezeni_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/sezeni_x.sh"

# Window places of what the run looks at: the name fields, and on the next screen the
# birth-year field, lie within POLE.
POLE="113x21+54+150"
OTAZKA="297x49+16+86"
TL_DALSI_X=$((133 + 44 / 2))
TL_DALSI_Y=$((294 + 25 / 2))

declare -A INFO
nacti_info()
{
    local klic hodnota
    INFO=()
    while read -r klic hodnota; do
        INFO[$klic]=$hodnota
    done < <("$ZAVRI_OKNO" info "$OKNO")
}

vyrez()
{
    import -window "$OKNO" -crop "$1" +repage rgb:- | md5sum
}

ZMENA_PRED=
zmenil_se()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    [[ $(vyrez "$1") != "$ZMENA_PRED" ]]
}

# The window answers: typed text shows in the first-name field.
over_ze_odpovida()
{
    ZMENA_PRED=$(vyrez "$POLE")
    xdotool mousemove --window "$OKNO" 100 160 click 1
    xdotool type --delay 20 -- "$1"
    cekej "$2" zmenil_se "$POLE"
}

zacni_sezeni_weston
spust_program "$PROGRAM"
grep -q 'platforms/libqxcb' /proc/"$PROGRAM_PID"/maps ||
    chyba "the window is on XWayland, but Qt's xcb platform is not loaded"

nacti_info
[[ ${INFO[title]:-} == Tervana ]] || chyba "window title \"${INFO[title]:-}\", not \"Tervana\""
[[ ${INFO[size]:-} == "496 358" ]] || chyba "client area ${INFO[size]:-?}, not 496 x 358"
[[ ${INFO[min]:-} == "496 358" && ${INFO[max]:-} == "496 358" ]] ||
    chyba "resizable: size hints min ${INFO[min]:-?}, max ${INFO[max]:-?}"
# Weston places X windows itself; the program still asks for the centre.
read -r sirka vyska < <(xdotool getdisplaygeometry)
[[ ${INFO[asked]:-} == "$(((sirka - 496) / 2)) $(((vyska - 358) / 2))" ]] ||
    chyba "the window asks for ${INFO[asked]:-no place}, not the centre of the ${sirka}x$vyska screen"

# A click into the field and keys typed there; then a click on ">>" shows the next question.
timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"
over_ze_odpovida Jan "the typed first name in its field"
xdotool key Tab
xdotool type --delay 20 Novak
ZMENA_PRED=$(vyrez "$OTAZKA")
xdotool mousemove --window "$OKNO" "$TL_DALSI_X" "$TL_DALSI_Y" click 1
cekej "the birth-year question after a click on \">>\"" zmenil_se "$OTAZKA"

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
timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"
over_ze_odpovida 1970 "the typed birth year after the maximise and minimise requests"

"$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
cekej_na_konec
((KOD == 0)) || chyba "the program exited with code $KOD after the close request"

# The user's own choice of platform is kept: a native Wayland client, no X window.
OKNO=
QT_QPA_PLATFORM=wayland setpriv --pdeathsig TERM "$PROGRAM" &
PROGRAM_PID=$!
nativni()
{
    bezi "$PROGRAM_PID" || chyba "with QT_QPA_PLATFORM=wayland the program ended"
    grep -q 'platforms/libqwayland' /proc/"$PROGRAM_PID"/maps
}
cekej "Qt's Wayland platform with QT_QPA_PLATFORM=wayland" nativni
! grep -q 'platforms/libqxcb' /proc/"$PROGRAM_PID"/maps ||
    chyba "with QT_QPA_PLATFORM=wayland the program loaded Qt's xcb platform"
