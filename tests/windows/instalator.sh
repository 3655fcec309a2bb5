#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, in a private X server and a fresh Wine prefix, as a user
# meets it:
#
#   instalator.sh INSTALLER LINUX_TERVANA ZAVRI_OKNO OUTDIR
#
# a silent install gives tervana.exe, the Start-menu shortcut and the entry of Add/Remove
# Programs; a start without its platform is said in an error box and ends with 1; the
# installed program opens its 496 x 358 window, centred, and its grave is the
# Linux build's, pixel for pixel but for the headstone's text, at 100 %, 125 % and 150 %;
# in Windows' dark mode the window keeps its light ground; the typed names
# reach the headstone after ">>"; the close box ends it with 0; a silent uninstall removes the
# folder, the shortcut and the entry. OUTDIR gets windows_okno.png and windows_nahrobek.png.
set -euo pipefail

if (($# != 4)); then
    echo "usage: $0 INSTALLER LINUX_TERVANA ZAVRI_OKNO OUTDIR" >&2
    exit 2
fi
INSTALATOR=$1
LINUX_TERVANA=$2
ZAVRI_OKNO=$3
VYSTUP=$4
SNIMEK_CHYBY=$VYSTUP/windows-chyba.png
# The first start of a new Wine prefix sets it up: it takes longer than a program's start.
export TERVANA_X_LIMIT=${TERVANA_X_LIMIT:-60}
# shellcheck source=tests/program/sezeni_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/../program/sezeni_x.sh"

for soubor in "$INSTALATOR" "$LINUX_TERVANA" "$ZAVRI_OKNO"; do
    [[ -x $soubor || -f $soubor ]] ||
        chyba "$soubor is missing (tools/windows/build makes the installer and the Linux build)"
done

HROB="264 320 224 30"         # the grave, Obr: width, height, left, top
TEXT="328 54 413 176"         # the headstone's text labels (left, top, right, bottom), which
                              # FreeType and DirectWrite draw each its own way
NAPIS="96x100+322+50"        # the inscription on the headstone
POZADI="4 350"               # a point of the bare window ground

# The Wine prefix lives in the session's folder; its wineserver ends with the session.
konec_wine()
{
    local kod=$?
    if ((kod != 0)) && [[ -n $SNIMEK_CHYBY && -n $OKNO ]] && bezi "$PROGRAM_PID"; then
        import -window "$OKNO" "$SNIMEK_CHYBY" 2>/dev/null &&
            echo "The window as the run failed: $SNIMEK_CHYBY" >&2
        SNIMEK_CHYBY=
    fi
    [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] && wineserver -k 2>/dev/null
    (exit "$kod")
    ukonci_sezeni
}

zacni_sezeni
trap konec_wine EXIT
export WINEPREFIX=$SEZENI/wine WINEARCH=win64 WINEDEBUG=-all
C=$WINEPREFIX/drive_c
SLOZKA="$C/Program Files/Tervana"
ODKAZ="$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Tervana.lnk"
KLIC='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tervana'
TERVANA_EXE='C:\Program Files\Tervana\tervana.exe'

# RRGGBB of every pixel of GEOMETRY in a capture of the window, as "x y RRGGBB" lines.
pixely()
{
    import -window "$OKNO" png:- 2>/dev/null | convert - -crop "$1" +repage -alpha off -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\):.*#\([0-9A-F]\{6\}\).*/\1 \2 \3/p'
}

barva()
{
    local r g b
    read -r r g b < <("$ZAVRI_OKNO" pixel "$OKNO" "$1" "$2") || chyba "cannot read pixel ($1,$2)"
    printf -v BARVA '%02X%02X%02X' "$r" "$g" "$b"
}

# The window's client size into VELIKOST; the window must be centred. On Windows the window
# is centred with its frame, so its client area lies lower by half the title bar's height.
over_okno()
{
    local -A info
    local klic hodnota sirka vyska x y w h
    while read -r klic hodnota; do
        info[$klic]=$hodnota
    done < <("$ZAVRI_OKNO" info "$OKNO")
    VELIKOST=${info[size]:-}
    read -r w h <<<"$VELIKOST"
    read -r sirka vyska < <(xdotool getdisplaygeometry)
    read -r x y <<<"${info[position]:-}"
    local titulek=1
    [[ $1 == *Wine* ]] && titulek=20
    ((${x:-0} - (sirka - w) / 2 <= 1 && (sirka - w) / 2 - ${x:-0} <= 1 &&
        ${y:-0} - (vyska - h) / 2 <= titulek && (vyska - h) / 2 - ${y:-0} <= 1)) ||
        chyba "$1: the $w x $h window at ${info[position]:-?}, not centred on the ${sirka}x$vyska screen"
}

# Whether the window shows anything at GEOMETRY yet.
nakresleno()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    [[ -n $(pixely "$1" | head -1) ]]
}

# The device pixels wholly inside the grave at scale factor $1, as a crop geometry.
hrob_pri()
{
    local w h x y
    read -r w h x y <<<"$HROB"
    awk -v f="$1" -v w="$w" -v h="$h" -v x="$x" -v y="$y" 'function strop(v) { return v == int(v) ? v : int(v) + 1 }
        BEGIN { x0 = strop(x * f); y0 = strop(y * f); printf "%dx%d+%d+%d", int((x + w) * f) - x0, int((y + h) * f) - y0, x0, y0 }'
}

# The grave of the Linux build and of the installed program at scale factor $1 (Qt's
# QT_SCALE_FACTOR, handed to Wine as WINEQT_SCALE_FACTOR): the same window size and the same
# pixels. The Wine program is left running: OKNO, PROGRAM_PID.
porovnej_hrob()
{
    local f=$1 hrob linux pozadi_linux velikost_linux rozdily
    hrob=$(hrob_pri "$f")
    QT_SCALE_FACTOR=$f spust_program "$LINUX_TERVANA"
    over_okno "the Linux build at $f"
    velikost_linux=$VELIKOST
    cekej "the grave drawn by the Linux build" nakresleno "$hrob"
    linux=$(pixely "$hrob")
    barva $POZADI
    pozadi_linux=$BARVA
    "$ZAVRI_OKNO" close "$OKNO"
    cekej_na_konec
    ((KOD == 0)) || chyba "the Linux build ended with $KOD"

    # The grave's white parts are the window colour, the desktop's button face, and at
    # fractional scales its edges blend into it: Wine's button face is made the Linux one.
    wine reg add 'HKCU\Control Panel\Colors' /v ButtonFace /t REG_SZ /f \
        /d "$((16#${pozadi_linux:0:2})) $((16#${pozadi_linux:2:2})) $((16#${pozadi_linux:4:2}))" \
        >/dev/null 2>&1 || chyba "cannot set Wine's button face"
    WINEQT_SCALE_FACTOR=$f spust_program wine "$TERVANA_EXE"
    over_okno "under Wine at $f"
    [[ $VELIKOST == "$velikost_linux" ]] ||
        chyba "at $f the window under Wine is ${VELIKOST/ / x }, the Linux build's ${velikost_linux/ / x }"
    cekej "the grave drawn under Wine" nakresleno "$hrob"
    import -window "$OKNO" "$VYSTUP/windows_okno_$f.png" || chyba "cannot capture the window"
    barva $POZADI
    [[ $BARVA == "$pozadi_linux" ]] ||
        chyba "at $f the window colour under Wine is #$BARVA, not the button face #$pozadi_linux"
    local x0 y0
    IFS=+ read -r _ x0 y0 <<<"$hrob"
    rozdily=$(paste -d ' ' <(echo "$linux") <(pixely "$hrob") |
        awk -v f="$f" -v x0="$x0" -v y0="$y0" -v text="$TEXT" '
            BEGIN { split(text, t, " ") }
            { x = ($1 + x0) / f; y = ($2 + y0) / f }
            x >= t[1] - 1 && x < t[3] + 1 && y >= t[2] - 1 && y < t[4] + 1 { next }
            $3 != $6 { n++; if (n <= 5) s = s sprintf(" (%d,%d) %s/%s", $1 + x0, $2 + y0, $3, $6) }
            END { print n + 0 s }')
    [[ ${rozdily%% *} == 0 ]] ||
        chyba "at $f the grave under Wine differs from the Linux build's in ${rozdily%% *} pixels (Linux/Wine):${rozdily#* }"
}

# A silent install.
wine "$INSTALATOR" /S || chyba "the silent install ended with $?"
wineserver -w
[[ -f $SLOZKA/tervana.exe ]] || chyba "no tervana.exe in C:\\Program Files\\Tervana"
[[ -f $SLOZKA/odinstalovat.exe ]] || chyba "no uninstaller in C:\\Program Files\\Tervana"
[[ -f $ODKAZ ]] || chyba "no Tervana.lnk in the Start menu's programs"
# The plugins the program loads: its platform, its icon's reader and its style.
for plugin in platforms/qwindows.dll imageformats/qico.dll; do
    [[ -f $SLOZKA/$plugin ]] || chyba "no $plugin in C:\\Program Files\\Tervana"
done
compgen -G "$SLOZKA/styles/*.dll" >/dev/null || chyba "no style plugin in C:\\Program Files\\Tervana"
for hodnota in DisplayName DisplayVersion Publisher DisplayIcon UninstallString; do
    wine reg query "$KLIC" /v "$hodnota" >/dev/null 2>&1 ||
        chyba "no $hodnota in the entry of Add/Remove Programs"
done

# A start that cannot open the window (no such platform): Qt says so in its error box, and
# once that is closed the program ends with 1, as on Linux.
WINEQT_QPA_PLATFORM=nikde spust_program wine "$TERVANA_EXE"
read -r _ w h < <("$ZAVRI_OKNO" info "$OKNO" | grep '^size ')
[[ "$w $h" != "496 358" ]] || chyba "a start without its platform opened the window"
cekej "the error box drawn" nakresleno "1x1+$((w / 2))+$((h / 2))"
xdotool mousemove --window "$OKNO" $((w / 2)) $((h - 22)) click 1   # its OK
cekej_na_konec
((KOD == 1)) || chyba "a start without its platform ended with $KOD, not 1"

# The scales Windows users work at, then 100 %, where the run goes on.
for f in 1.25 1.5; do
    porovnej_hrob "$f"
    "$ZAVRI_OKNO" close "$OKNO"
    cekej_na_konec
    ((KOD == 0)) || chyba "the installed program at $f ended with $KOD"
done
porovnej_hrob 1
[[ $VELIKOST == "496 358" ]] || chyba "client area ${VELIKOST/ / x }, not 496 x 358"

# The names on the headstone after ">>": the lines of the first name and the surname, empty
# before, have their letters (the inscription's grey) after.
JMENA="88x29+328+54"
PRED=$(pixely "$JMENA")
# Wine takes the focus from a click, as without a window manager nothing else gives it.
xdotool mousemove --window "$OKNO" 110 160 click 1   # into the first name's field
xdotool type --delay 20 Jan
xdotool key Tab
xdotool type --delay 20 Novak
xdotool key Return
napsano()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    local jine
    jine=$(paste -d ' ' <(echo "$PRED") <(pixely "$JMENA") | awk '$3 != $6 { n++ } END { print n + 0 }')
    VIDENO="$jine pixels of the name lines changed"
    ((jine > 40))
}
cekej "the names on the headstone" napsano
import -window "$OKNO" "$VYSTUP/windows_nahrobek.png" || chyba "cannot capture the window"

"$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
cekej_na_konec
((KOD == 0)) || chyba "the installed program ended with $KOD after the close request"

# Windows' dark mode, with Qt asked to follow it in its palette too (darkmode=2): the error
# box, Qt's own, turns dark, while the window keeps its light ground.
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
    /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1 || chyba "cannot switch on the dark mode"
# Qt 6.7 and later follow it in Fusion and the Windows 11 style, not in the modern Windows
# style that Wine's Windows version gets: there the dark mode is tried under Fusion.
tmavy_styl=()
[[ -f $SLOZKA/styles/qmodernwindowsstyle.dll ]] && tmavy_styl=(WINEQT_STYLE_OVERRIDE=fusion)
spust_program env "${tmavy_styl[@]}" WINEQT_QPA_PLATFORM=windows:darkmode=2 wine "$TERVANA_EXE"
cekej "the grave drawn in the dark mode" nakresleno "$(hrob_pri 1)"
import -window "$OKNO" "$VYSTUP/windows_tmave.png" || chyba "cannot capture the window"
barva $POZADI
((16#${BARVA:0:2} >= 0xC0 && 16#${BARVA:2:2} >= 0xC0 && 16#${BARVA:4:2} >= 0xC0)) ||
    chyba "in the dark mode the window's ground is #$BARVA, not light"
xdotool mousemove --window "$OKNO" 110 160 click 1
xdotool key Return   # on to the birth year, and ">>" with none typed:
xdotool key Return   # "Nesprávně zadaný rok narození."
najdi_box()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    BOX=$(xdotool search --onlyvisible --name '^Chyba$' 2>/dev/null | head -1)
    [[ -n $BOX ]]
}
cekej "the error box" najdi_box
sleep 0.5
read -r r g b < <("$ZAVRI_OKNO" pixel "$BOX" 3 3) || chyba "cannot read the error box"
((r < 0x60 && g < 0x60 && b < 0x60)) ||
    chyba "the error box is not dark ($r $g $b): Qt did not take the dark mode, nothing was tested"
import -window root "$VYSTUP/windows_tmave_box.png" 2>/dev/null || true
# Return once, as a user presses it: through XTEST with the pointer over the box, which then
# has the keyboard whether Wine gives it the focus or the focus follows the pointer, and
# whatever X window Wine has given the box by now (Wine 10 may give a shown box another one).
BOX=$(xdotool search --onlyvisible --name '^Chyba$' 2>/dev/null | head -1)
[[ -n $BOX ]] || chyba "the error box went before its OK"
eval "$(xdotool getwindowgeometry --shell "$BOX" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 3)) key Return
"$ZAVRI_OKNO" close "$OKNO"
cekej_na_konec
((KOD == 0)) || chyba "the installed program in the dark mode ended with $KOD"

# A silent uninstall: the uninstaller runs from a copy of itself, so wait for all of Wine.
wine "$SLOZKA/odinstalovat.exe" /S || chyba "the silent uninstall ended with $?"
wineserver -w
[[ ! -e $SLOZKA ]] || chyba "left behind: $(find "$SLOZKA" | head -5 | paste -sd ' ')"
[[ ! -e $ODKAZ ]] || chyba "the Start-menu shortcut is left behind"
! wine reg query "$KLIC" >/dev/null 2>&1 || chyba "the entry of Add/Remove Programs is left behind"
echo "PASS: installed, run and uninstalled under Wine"
