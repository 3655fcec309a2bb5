#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, in a private X server and a fresh Wine prefix, as a user
# meets it:
#
#   instalator.sh INSTALLER LINUX_TERVANA ZAVRI_OKNO OUTDIR NASAD PARAMETRY SEZNAM
#
# NASAD, PARAMETRY and SEZNAM (packaging/windows/nasad.cmake, the build's parameters of it
# and its list of files) make a higher version of the installer here.
#
# What Windows reads from the files: tervana.exe, the installer and the uninstaller carry
# their version resources, tervana.exe its manifest, and both programs the icon of every
# size (read back with wrestool and icotool).
# One installation: a silent install into a new folder with Czech letters; Add/Remove
# Programs names it, with the project's publisher. The installed program: a start without
# its platform is said in an error box and ends with 1; its 496 x 358 window, centred, and its
# grave is the Linux build's, pixel for pixel but for the headstone's text, at 100 %, 125 %
# and 150 %; the typed names reach the headstone after ">>"; the close box ends it with 0; in
# Windows' dark mode the window keeps its light ground.
# Nothing changed while Tervana runs: a silent install over it and a silent uninstall end
# with status 2 and change nothing; the interactive installer and uninstaller ask to close it
# (Retry, Cancel) and, cancelled, say so and change nothing.
# Then the installer run again offers the installation's folder and installs there; a higher
# version replaces it in place, without the file it no longer has; the uninstaller leaves
# nothing, the parent folder the installer made included. The windows' titles end with no
# blank. Wine writes no menu entries or icons of the shortcut into the home folder (its menu
# builder is off), which is the test's own.
# OUTDIR gets the pictures looked at: windows_*.png.
set -euo pipefail

if (($# != 7)); then
    echo "usage: $0 INSTALLER LINUX_TERVANA ZAVRI_OKNO OUTDIR NASAD PARAMETRY SEZNAM" >&2
    exit 2
fi
INSTALATOR=$1
LINUX_TERVANA=$2
ZAVRI_OKNO=$3
VYSTUP=$4
NASAD=$5
PARAMETRY=$6
SEZNAM=$7
SNIMEK_CHYBY=$VYSTUP/windows-chyba.png
# The first start of a new Wine prefix sets it up: it takes longer than a program's start.
export TERVANA_X_LIMIT=${TERVANA_X_LIMIT:-60}
# shellcheck source=tests/program/sezeni_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/../program/sezeni_x.sh"

for soubor in "$INSTALATOR" "$LINUX_TERVANA" "$ZAVRI_OKNO" "$NASAD" "$PARAMETRY" "$SEZNAM"; do
    [[ -x $soubor || -f $soubor ]] ||
        chyba "$soubor is missing (tools/windows/build makes the installer and the Linux build)"
done
for nastroj in wrestool icotool makensis iconv cmake; do
    command -v "$nastroj" >/dev/null || chyba "$nastroj is missing (tools/install-deps windows)"
done

HROB="264 320 224 30"         # the grave, Obr: width, height, left, top
TEXT="328 54 413 176"         # the headstone's text labels (left, top, right, bottom), which
                              # FreeType and DirectWrite draw each its own way
POZADI="4 350"               # a point of the bare window ground

# The start time of process $1 (field 22 of /proc/PID/stat), empty once it has gone: with
# the pid it tells the process from a later one that got the same pid.
zacatek()
{
    local stat
    read -r stat 2>/dev/null </proc/"$1"/stat || return 0
    stat=${stat##*) }
    read -r -a stat <<<"$stat"
    echo "${stat[19]}"
}

# The processes of this test's Wine prefix, "pid start" lines: those whose environment names it.
wine_procesy()
{
    local soubor pid
    for soubor in $(grep -lzx "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${soubor#/proc/}
        pid=${pid%/environ}
        echo "$pid $(zacatek "$pid")"
    done
}

# Ends every process of the prefix: `wineserver -k` reaches only the processes of the
# prefix's own server. One still there after it (none should be) is killed by its pid,
# after checking that the pid still has the start time seen and still names the prefix.
ukonci_wine()
{
    [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] || return 0
    wineserver -k 2>/dev/null
    local konec pid start
    mikrosekundy
    konec=$((CAS + 10000000))
    while [[ -n $(wine_procesy) ]] && ((CAS < konec)); do
        sleep 0.05
        mikrosekundy
    done
    while read -r pid start; do
        [[ -n $pid && -n $start && $(zacatek "$pid") == "$start" ]] &&
            grep -qzx "WINEPREFIX=$WINEPREFIX" /proc/"$pid"/environ 2>/dev/null &&
            kill -KILL "$pid" 2>/dev/null
    done < <(wine_procesy)
    return 0
}

# Waits until every Windows program of the prefix has ended and its server with them.
cekej_na_wine()
{
    timeout "$LIMIT" wineserver -w || chyba "Wine's programs did not end within $LIMIT s: $1"
}

# The Wine prefix lives in the session's folder; its processes end with the session.
konec_wine()
{
    local kod=$?
    if ((kod != 0)) && [[ -n $SNIMEK_CHYBY ]]; then
        import -window root "$SNIMEK_CHYBY" 2>/dev/null &&
            echo "The screen as the run failed: $SNIMEK_CHYBY" >&2
        SNIMEK_CHYBY=
    fi
    ukonci_wine
    (exit "$kod")
    ukonci_sezeni
}

zacni_sezeni
trap konec_wine EXIT
export WINEPREFIX=$SEZENI/wine WINEARCH=win64 WINEDEBUG=-all
# Wine's menu builder would write the Start-menu shortcut as a desktop entry, icons and a
# menu into the home folder; off, and the home folder is the test's own, checked at the end.
export WINEDLLOVERRIDES=winemenubuilder.exe=d
export HOME=$SEZENI/domov
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
C=$WINEPREFIX/drive_c
NADRAZENA="$C/Programy"
SLOZKA="$NADRAZENA/Délka života"
WIN_SLOZKA='C:\Programy\Délka života'
VYCHOZI="$C/Program Files/Tervana"
ODKAZ="$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Tervana.lnk"
KLIC='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tervana'
TERVANA_EXE="$WIN_SLOZKA\\tervana.exe"
PRIKAZY=$SEZENI/prikazy
mkdir -p "$PRIKAZY"

# The string values of a version resource of $1 as "Name=value" lines (wrestool gives the
# resource; its texts are UTF-16).
verze()
{
    wrestool -x --raw --type=16 "$1" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
        tr '\0' '\n' | grep -a -v '^$' |
        awk 'p { print p "=" $0; p = ""; next }
             match($0, /(CompanyName|FileDescription|FileVersion|LegalCopyright|OriginalFilename|ProductName|ProductVersion)$/) {
                 p = substr($0, RSTART) }'
}

# The version resource of $1 holds the values given as "Name=value" ($2...).
over_verzi()
{
    local soubor=$1 hodnoty
    shift
    hodnoty=$(verze "$soubor")
    local par
    for par in "$@"; do
        grep -qxF "$par" <<<"$hodnoty" ||
            chyba "$(basename "$soubor"): no $par in its version resource (it has: ${hodnoty//$'\n'/; })"
    done
}

# Bytes of file $1 from offset $2 on, $3 of them, as a little-endian number.
cislo()
{
    local -a b
    read -r -a b < <(od -An -tu1 -v -j "$2" -N "$3" "$1")
    local i n=0
    for ((i = ${#b[@]} - 1; i >= 0; i--)); do n=$((n * 256 + b[i])); done
    echo "$n"
}

# The sizes of the icon of $1 (wrestool gives it as an icon file), and whether its
# 256-pixel image is a PNG.
over_ikonu()
{
    local soubor=$1 ikona=$PRIKAZY/ikona.ico velikosti
    if ! wrestool -x --type=14 "$soubor" -o "$ikona" 2>/dev/null || [[ ! -s $ikona ]]; then
        chyba "$(basename "$soubor") has no icon"
    fi
    velikosti=$(icotool -l "$ikona" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | paste -sd ' ')
    [[ $velikosti == "16 20 24 32 40 48 64 256" ]] ||
        chyba "$(basename "$soubor"): its icon has the sizes $velikosti, not 16 20 24 32 40 48 64 256"
    local i png=
    for ((i = 0; i < $(cislo "$ikona" 4 2); i++)); do
        if (($(cislo "$ikona" $((6 + 16 * i)) 1) == 0)); then   # the width 0 stands for 256
            png=$(od -An -c -j "$(cislo "$ikona" $((6 + 16 * i + 12)) 4)" -N 4 "$ikona" | tr -d ' ')
        fi
    done
    [[ $png == 211PNG ]] || chyba "$(basename "$soubor"): the 256-pixel image of its icon is not a PNG"
}

# Runs a Windows command line as it is written, unquoted (NSIS reads "/D=" and "_?=" only so),
# from a little NSIS program made for it, which waits for it and ends with its status.
spust_windows()
{
    local nazev=$1 prikaz=$2
    printf 'Unicode true\nTarget amd64-unicode\nRequestExecutionLevel user\nSilentInstall silent\nOutFile "%s.exe"\nSection\n    ExecWait `%s` $0\n    SetErrorLevel $0\nSectionEnd\n' \
        "$PRIKAZY/$nazev" "$prikaz" >"$PRIKAZY/$nazev.nsi"
    makensis -V1 -INPUTCHARSET UTF8 "$PRIKAZY/$nazev.nsi" >/dev/null || chyba "cannot make $nazev.exe"
    local kod=0
    wine "$PRIKAZY/$nazev.exe" || kod=$?
    return "$kod"
}

# The Add/Remove Programs entry's value $1 (ASCII values only: reg writes through the
# console's code page).
hodnota()
{
    wine reg query "$KLIC" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}

# What a whole installation is: the files, the shortcut to its program, the entry naming its
# folder and version $1. The shortcut names its target in UTF-16.
over_instalaci()
{
    local verze=$1
    for soubor in tervana.exe odinstalovat.exe Qt6Core.dll platforms/qwindows.dll imageformats/qico.dll \
        translations/qtbase_cs.qm licence/Tervana-GPL-3.0.txt; do
        [[ -f $SLOZKA/$soubor ]] || chyba "no $soubor in $WIN_SLOZKA"
    done
    compgen -G "$SLOZKA/styles/*.dll" >/dev/null || chyba "no style plugin in $WIN_SLOZKA"
    [[ -f $ODKAZ ]] || chyba "no Tervana.lnk in the Start menu's programs"
    local cil
    cil=$({ iconv -c -f UTF-16LE -t UTF-8 "$ODKAZ"; iconv -c -f UTF-16LE -t UTF-8 <(tail -c +2 "$ODKAZ") || true; } 2>/dev/null |
        tr -d '\0')
    [[ $cil == *"$WIN_SLOZKA\\tervana.exe"* ]] || chyba "Tervana.lnk does not lead to $WIN_SLOZKA\\tervana.exe"
    for nazev in DisplayName DisplayIcon UninstallString QuietUninstallString InstallLocation; do
        [[ -n $(hodnota "$nazev") ]] || chyba "no $nazev in the entry of Add/Remove Programs"
    done
    [[ $(hodnota DisplayVersion) == "$verze" ]] ||
        chyba "the entry of Add/Remove Programs has the version $(hodnota DisplayVersion), not $verze"
    [[ $(hodnota Publisher) == "Tervana contributors" ]] ||
        chyba "the entry's publisher is \"$(hodnota Publisher)\", not \"Tervana contributors\""
    grep -aqF "\"InstallLocation\"=\"C:\\\\Programy\\\\D\\xe9lka \\x17eivota\"" "$WINEPREFIX/system.reg" ||
        chyba "the entry of Add/Remove Programs does not name $WIN_SLOZKA"
    [[ ! -e $VYCHOZI ]] || chyba "a second copy in C:\\Program Files\\Tervana"
}

# A fingerprint of the whole installation: every file with its size and time, the shortcut
# and the entry (as the running wineserver has it; it writes system.reg only now and then).
otisk()
{
    {
        find "$NADRAZENA" "$ODKAZ" -printf '%p %s %T@\n' 2>/dev/null | sort
        wine reg query "$KLIC" /s 2>/dev/null
    } | md5sum
}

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


# What Windows reads from the installer and its programs.
over_verzi "$INSTALATOR" "FileDescription=Instalace programu Tervana" "ProductName=Tervana" \
    "CompanyName=Tervana contributors"
over_ikonu "$INSTALATOR"

# A silent install into a new folder with Czech letters, whose parent is new too.
spust_windows instalace "$(printf 'Z:%s /S /D=%s' "${INSTALATOR//\//\\}" "$WIN_SLOZKA")" ||
    chyba "the silent install ended with $?"
cekej_na_wine "the silent install"
over_instalaci 1.0.0
VERZE=$(hodnota DisplayVersion)
over_verzi "$SLOZKA/tervana.exe" "FileDescription=Tervana" "ProductName=Tervana" \
    "ProductVersion=$VERZE" "FileVersion=$VERZE" "OriginalFilename=tervana.exe" \
    "LegalCopyright=Copyright 2026 Tervana contributors, GPL-3.0-or-later"
over_verzi "$SLOZKA/odinstalovat.exe" "FileDescription=Odinstalace programu Tervana" \
    "OriginalFilename=odinstalovat.exe" "ProductVersion=$VERZE"
over_ikonu "$SLOZKA/tervana.exe"
# The manifest: Windows 10 and 11, per-monitor DPI awareness v2 as Qt 6 sets it at start.
MANIFEST=$(wrestool -x --raw --type=24 "$SLOZKA/tervana.exe" 2>/dev/null)
for cast in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' '>PerMonitorV2</dpiAwareness>' \
    '>true/pm</dpiAware>' '<requestedExecutionLevel level="asInvoker"'; do
    grep -qF "$cast" <<<"$MANIFEST" || chyba "tervana.exe's manifest has no $cast"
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

# Pictures to look at, at 125 %, 150 % and 200 %: the longest names on the headstone, then
# the first option screen. A step is done once the place it changes has changed.
zmenilo_se()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    [[ $(pixely "$1" | md5sum) != "$2" ]]
}
for f in 1.25 1.5 2; do
    WINEQT_SCALE_FACTOR=$f spust_program wine "$TERVANA_EXE"
    napis=$(awk -v f="$f" 'BEGIN { printf "%dx%d+%d+%d", 100 * f, 40 * f, 322 * f, 50 * f }')
    volby=$(awk -v f="$f" 'BEGIN { printf "%dx%d+%d+%d", 120 * f, 60 * f, 60 * f, 130 * f }')
    pred=$(pixely "$napis" | md5sum)
    xdotool mousemove --window "$OKNO" "$(awk -v f="$f" 'BEGIN { print int(110 * f) }')" \
        "$(awk -v f="$f" 'BEGIN { print int(160 * f) }')" click 1
    xdotool type --delay 20 Maxmilianolomouc
    xdotool key Tab
    xdotool type --delay 20 Svatopluksvatopl
    xdotool key Return
    cekej "the long names on the headstone at $f" zmenilo_se "$napis" "$pred"
    import -window "$OKNO" "$VYSTUP/windows_jmena_$f.png" || chyba "cannot capture the window"
    pred=$(pixely "$volby" | md5sum)
    xdotool type --delay 20 1980
    xdotool key Return
    cekej "the first option screen at $f" zmenilo_se "$volby" "$pred"
    import -window "$OKNO" "$VYSTUP/windows_volby_$f.png" || chyba "cannot capture the window"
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
box_tmavy()
{
    local r g b
    read -r r g b < <("$ZAVRI_OKNO" pixel "$BOX" 3 3) || return 1
    VIDENO="its corner $r $g $b"
    ((r < 0x60 && g < 0x60 && b < 0x60))
}
cekej "a dark error box (Qt did not take the dark mode: nothing was tested)" box_tmavy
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


# --- Nothing changed while Tervana runs.
spust_program wine "$TERVANA_EXE"
PRED=$(otisk)
# A silent install over it ends with 2 and leaves the installation as it was.
kod=0
wine "$INSTALATOR" /S || kod=$?
((kod == 2)) || chyba "a silent install over the running program ended with $kod, not 2"
[[ $(otisk) == "$PRED" ]] || chyba "a silent install over the running program changed the installation"
# So does the silent uninstall: run in place it ends with 2; as Add/Remove Programs runs it,
# it hands the work to a copy of itself in the temporary folder (as every NSIS uninstaller),
# which ends having changed nothing.
kod=0
spust_windows odinstalace_na_miste "\"$WIN_SLOZKA\\odinstalovat.exe\" /S _?=$WIN_SLOZKA" || kod=$?
((kod == 2)) || chyba "a silent uninstall with the program running ended with $kod, not 2"
[[ $(otisk) == "$PRED" ]] || chyba "a silent uninstall with the program running changed the installation"
wine "$SLOZKA/odinstalovat.exe" /S || chyba "the uninstaller's start ended with $?"
kopie_skoncila()
{
    VIDENO=$(wine_procesy | while read -r pid _; do tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null; echo; done |
        grep -ai 'au_\.exe\|~nsu' || true)
    [[ -z $VIDENO ]]
}
cekej "the end of the uninstaller's copy" kopie_skoncila
[[ $(otisk) == "$PRED" ]] || chyba "a silent uninstall with the program running changed the installation"

# The windows of the interactive installer or uninstaller named $1: the dialog in OKNO_NSIS,
# and a message box over it (a second window of the same title) in BOX.
okna_nsis()
{
    local okna
    okna=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | sort -n)
    VIDENO="windows: $(for w in $okna; do printf '"%s" ' "$(xdotool getwindowname "$w" 2>/dev/null)"; done)"
    OKNO_NSIS=$(head -1 <<<"$okna")
    BOX=$(sed -n 2p <<<"$okna")
    [[ -n $OKNO_NSIS ]]
}
# The title of every window $1 has is $1 exactly, no blank after it.
over_titulky()
{
    local w nazev
    for w in $(xdotool search --onlyvisible --name "^$1" 2>/dev/null); do
        nazev=$(xdotool getwindowname "$w" 2>/dev/null) || continue   # gone meanwhile
        [[ $nazev == "$1" ]] || chyba "a window is titled \"$nazev\", not \"$1\""
    done
}
# A capture of the dialog, as a checksum: a page differs from the one before.
obsah()
{
    import -window "$OKNO_NSIS" png:- 2>/dev/null | md5sum
}
# Return, as a user presses it, into the window $1 (the pointer over it: see the dark mode).
enter()
{
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + 8)) key "${2:-Return}"
}
# Waits for the next page of the dialog: a picture other than $1, the same twice in a row.
STRANKA=
dalsi_stranka()
{
    local pred=$1 posledni='' ted
    nova()
    {
        okna_nsis "$TITUL" || return 1
        ted=$(obsah)
        [[ $ted != "$pred" && $ted == "$posledni" ]] && return 0
        posledni=$ted
        return 1
    }
    cekej "the next page of \"$TITUL\"" nova
    STRANKA=$ted
}
# A message box over the dialog, other than the box $1 (a box asked again is a new window),
# drawn: its picture the same twice in a row.
BOX_OBSAH=
box_je()
{
    okna_nsis "$TITUL" && [[ -n $BOX && $BOX != "${1:-}" ]] || return 1
    local ted
    ted=$(import -window "$BOX" png:- 2>/dev/null | md5sum)
    [[ $ted == "$BOX_OBSAH" ]] && return 0
    BOX_OBSAH=$ted
    return 1
}
box_neni()
{
    okna_nsis "$TITUL" && [[ -z $BOX ]]
}
nsis_skoncil()
{
    VIDENO=
    ! okna_nsis "$TITUL"
}

# The interactive uninstaller: its Odinstalovat asks to close the program; Retry asks again,
# Storno ends it, "Odinstalace přerušena", with nothing changed.
TITUL="Odinstalace Tervana"
wine "$SLOZKA/odinstalovat.exe" || chyba "the uninstaller's start ended with $?"
cekej "the uninstaller's window" okna_nsis "$TITUL"
over_titulky "$TITUL"
dalsi_stranka ""
enter "$OKNO_NSIS"                      # Odinstalovat
cekej "the box asking to close the program" box_je
over_titulky "$TITUL"
import -window root "$VYSTUP/windows_odinstalace_bezi.png" 2>/dev/null || true
# Opakovat, the program still running. A Return that comes before Wine has given the box the
# keyboard reaches no window and leaves the same box: after 5 s it is pressed again.
STARY_BOX=$BOX
enter "$STARY_BOX"
mikrosekundy
STISK=$CAS
box_znovu()
{
    box_je "$STARY_BOX" && return 0
    mikrosekundy
    if [[ $BOX == "$STARY_BOX" ]] && ((CAS - STISK > 5000000)); then
        enter "$STARY_BOX"
        STISK=$CAS
    fi
    return 1
}
cekej "the box asked again" box_znovu
enter "$BOX" Escape                     # Storno
cekej "the box gone after Storno" box_neni
dalsi_stranka "$STRANKA"
over_titulky "$TITUL"
import -window "$OKNO_NSIS" "$VYSTUP/windows_odinstalace_prerusena.png" 2>/dev/null || true
enter "$OKNO_NSIS"                      # Zavřít
cekej "the end of the uninstaller" nsis_skoncil
[[ $(otisk) == "$PRED" ]] || chyba "the uninstall cancelled with the program running changed the installation"

# The interactive installer over the running program: Instalovat asks to close it, Storno
# ends it with 2 and nothing changed.
TITUL="Instalace Tervana"
# Starts the interactive installer (its pid in NSIS_PID) and goes on to its folder page,
# whose picture is saved as $1.
k_volbe_slozky()
{
    setpriv --pdeathsig TERM wine "$INSTALATOR" &
    NSIS_PID=$!
    cekej "the installer's window" okna_nsis "$TITUL"
    dalsi_stranka ""
    over_titulky "$TITUL"
    for _ in licence slozka; do
        enter "$OKNO_NSIS"              # Další, Souhlasím
        dalsi_stranka "$STRANKA"
        over_titulky "$TITUL"
    done
    import -window "$OKNO_NSIS" "$VYSTUP/$1" 2>/dev/null || true
}
k_volbe_slozky windows_instalace_slozka.png
enter "$OKNO_NSIS"                      # Instalovat
cekej "the box asking to close the program" box_je
over_titulky "$TITUL"
import -window root "$VYSTUP/windows_instalace_bezi.png" 2>/dev/null || true
enter "$BOX" Escape                     # Storno
cekej "the box gone after Storno" box_neni
dalsi_stranka "$STRANKA"
enter "$OKNO_NSIS"                      # Zavřít
kod=0
wait "$NSIS_PID" || kod=$?
((kod == 2)) || chyba "the installer cancelled over the running program ended with $kod, not 2"
[[ $(otisk) == "$PRED" ]] || chyba "the install cancelled over the running program changed the installation"

"$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
cekej_na_konec
((KOD == 0)) || chyba "the installed program ended with $KOD after the close request"
cekej_na_wine "the program's end"

# --- One installation. The installer run again offers its folder, installs there (its
# finish page starts the program), and there is one entry and one shortcut.
k_volbe_slozky windows_instalace_znovu.png
enter "$OKNO_NSIS"                      # Instalovat
# The finish page, once the files are done: the picture on its left, as on the first page.
konec_instalace()
{
    okna_nsis "$TITUL" || return 1
    local r g b
    read -r r g b < <("$ZAVRI_OKNO" pixel "$OKNO_NSIS" 30 150) || return 1
    VIDENO="its left side $r $g $b"
    ((r < 80 && g < 80))   # dark blue, of whichever shade NSIS has
}
cekej "the installer's finish page" konec_instalace
dalsi_stranka "$STRANKA"
over_titulky "$TITUL"
import -window "$OKNO_NSIS" "$VYSTUP/windows_instalace_hotovo.png" 2>/dev/null || true
enter "$OKNO_NSIS"                      # Dokončit, "Spustit program Tervana" checked
kod=0
wait "$NSIS_PID" || kod=$?
((kod == 0)) || chyba "the second install ended with $kod"
najdi_spusteny()
{
    OKNO=$(xdotool search --onlyvisible --name '^Tervana$' 2>/dev/null | head -1)
    [[ -n $OKNO ]]
}
cekej "the program started by the finish page" najdi_spusteny
"$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
cekej_na_wine "the end of the program started by the finish page"
over_instalaci 1.0.0
[[ $(otisk) != "$PRED" ]] || chyba "the second install changed nothing"

# A higher version over it, made from the same files with one licence less and one more:
# installed silently where the installation is, without the file it no longer has.
VYSSI=1.0.1
grep -v '^licence/mingw-w64.txt|' "$SEZNAM" >"$PRIKAZY/seznam.txt"
echo "licence/Tervana-$VYSSI.txt|$SEZNAM" >>"$PRIKAZY/seznam.txt"
cmake -DPARAMETRY="$PARAMETRY" -DSEZNAM="$PRIKAZY/seznam.txt" -DSTAGE="$PRIKAZY/Tervana" \
    -DNSH="$PRIKAZY/nsh" -DVERSION=$VYSSI -DOUTFILE="$PRIKAZY/tervana-$VYSSI-setup.exe" \
    -P "$NASAD" >/dev/null || chyba "cannot make the installer of $VYSSI"
wine "$PRIKAZY/tervana-$VYSSI-setup.exe" /S || chyba "the silent install of $VYSSI ended with $?"
cekej_na_wine "the install of $VYSSI"
over_instalaci $VYSSI
[[ -f $SLOZKA/licence/Tervana-$VYSSI.txt ]] || chyba "$VYSSI did not install its new file"
[[ ! -e $SLOZKA/licence/mingw-w64.txt ]] || chyba "$VYSSI left the file of 1.0.0 it no longer has"

# The uninstall, as Add/Remove Programs runs it: nothing left, the parent folder the
# installer made included.
wine "$SLOZKA/odinstalovat.exe" /S || chyba "the silent uninstall ended with $?"
cekej_na_wine "the silent uninstall"
[[ ! -e $NADRAZENA ]] ||
    chyba "left behind: $(find "$NADRAZENA" | head -5 | paste -sd ' ')"
[[ ! -e $ODKAZ ]] || chyba "the Start-menu shortcut is left behind"
! wine reg query "$KLIC" >/dev/null 2>&1 || chyba "the entry of Add/Remove Programs is left behind"

# Nothing of Wine's menu builder in the home folder.
MENU=$(find "$HOME" \( -name '*.desktop' -o -name '*.directory' -o -name '*.menu' -o -path '*/icons/*' -o -path '*/applications/*' \) -print)
[[ -z $MENU ]] || chyba "Wine wrote into the home folder: $(head -5 <<<"$MENU" | paste -sd ' ')"
echo "PASS: installed, run, refused while running, installed again, upgraded and uninstalled under Wine"
