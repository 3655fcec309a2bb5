#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, in a private X server and a Wine prefix of its own, as a
# user meets it; one behaviour a run, the runs sharing the prefix, the installation and the X
# session in OUTDIR/windows-instalator (ctest's fixture "instalator", tests/windows/wine.cmake):
#
#   instalator.sh STEP INSTALLER LINUX_TERVANA ZAVRI_OKNO OUTDIR NASAD PARAMETRY SEZNAM
#
# NASAD, PARAMETRY and SEZNAM (packaging/windows/nasad.cmake, the build's parameters of it
# and its list of files) make a higher version of the installer here. The steps, in order:
#
#   instalace    (the fixture's setup) the X session and a new prefix; a silent install into
#                a new folder with Czech letters; Add/Remove Programs names it, with the
#                project's publisher; the Start menu's shortcut leads to it
#   zdroje       what Windows reads from the files: tervana.exe, the installer and the
#                uninstaller carry their version resources, tervana.exe its manifest, and both
#                programs the icon of every size (read back with wrestool and icotool)
#   program      the installed program: a start without its platform is said in an error box
#                and ends with 1; its window of the form's size, centred, and its grave is the
#                Linux build's, pixel for pixel but for the headstone's text, at 100 %, 125 %
#                and 150 %; the typed names reach the headstone after ">>"; the close box ends
#                it with 0
#   tmavy_rezim  in Windows' dark mode the window keeps its light ground, its error box is dark
#   za_behu      nothing changed while Tervana runs: a silent install over it and a silent
#                uninstall end with status 2 and change nothing; the interactive installer and
#                uninstaller ask to close it (Retry, Cancel) and, cancelled, say so and change
#                nothing
#   stranky      the interactive installer run again: its pages, titled with no blank after;
#                it offers the installation's folder and installs there; its finish page
#                starts the program
#   aktualizace  a silent install again goes into the installation's folder; a higher version
#                replaces it in place, without the file it no longer has
#   odinstalace  the uninstaller leaves nothing, the parent folder the installer made
#                included; Wine wrote no menu entries or icons of the shortcut into the home
#                folder (its menu builder is off), which is the test's own
#   konec        (the fixture's cleanup) ends the session and removes the prefix
#
# OUTDIR gets the pictures looked at: windows_*.png, and windows-STEP-chyba.png of a failure.
set -euo pipefail

if (($# != 8)); then
    echo "usage: $0 STEP INSTALLER LINUX_TERVANA ZAVRI_OKNO OUTDIR NASAD PARAMETRY SEZNAM" >&2
    exit 2
fi
KROK=$1
INSTALATOR=$2
LINUX_TERVANA=$3
ZAVRI_OKNO=$4
VYSTUP=$5
NASAD=$6
PARAMETRY=$7
SEZNAM=$8
SPOLECNE=$VYSTUP/windows-instalator
SNIMEK_CHYBY=$VYSTUP/windows-$KROK-chyba.png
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

# The version every file and the entry of Add/Remove Programs carry: the project's.
VERZE_PROJEKTU=$(sed -n 's/^project(Tervana VERSION \([0-9.]*\).*/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")
[[ $VERZE_PROJEKTU =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    chyba "no project(Tervana VERSION X.Y.Z) in CMakeLists.txt"

# Every Wine command run in the foreground ends within three times LIMIT (the first sets the
# prefix up).
wine()
{
    LIMIT_PRIKAZU=$((3 * LIMIT)) s_limitem "wine $*" wine "$@"
}

# The processes of this test's Wine prefix, "pid start" lines: Wine's own (its loader and its
# server: what makes them Wine's, as the test's own processes carry the prefix's variable
# too) whose environment names the prefix.
wine_procesy()
{
    local soubor pid exe
    for soubor in $(grep -lzx "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${soubor#/proc/}
        pid=${pid%/environ}
        exe=$(readlink /proc/"$pid"/exe 2>/dev/null) || continue
        [[ ${exe##*/} == wine* ]] && precti_stat "$pid" && echo "$pid ${STAT[19]}"
    done
    return 0
}

# The prefix's processes as "pid: command line" lines.
wine_prikazy()
{
    local pid
    wine_procesy | while read -r pid _; do
        printf '%s: %s\n' "$pid" "$(tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null)"
    done
}

# Ends every process of the prefix: `wineserver -k` reaches only the processes of the
# prefix's own server. One still there after it (none should be) is killed by its pid,
# after checking that the pid still has the start time seen and still names the prefix.
ukonci_wine()
{
    [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] || return 0
    # In a subshell: a trap calls this, and s_limitem's failure would end the trap there.
    (s_limitem "wineserver -k" wineserver -k 2>/dev/null) || true
    wine_skoncilo()
    {
        [[ -z $(wine_procesy) ]]
    }
    zkousej 10 wine_skoncilo || true
    local pid start
    while read -r pid start; do
        [[ -n $pid ]] && precti_stat "$pid" && [[ ${STAT[19]} == "$start" ]] &&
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

# Whatever a step leaves running of the prefix ends with it; a failure leaves the screen.
konec_wine()
{
    local kod=${1:-$?}
    if ((kod != 0)) && [[ -n $SNIMEK_CHYBY ]]; then
        import -window root "$SNIMEK_CHYBY" 2>/dev/null &&
            echo "The screen as the run failed: $SNIMEK_CHYBY" >&2
        SNIMEK_CHYBY=
        echo "The prefix's processes as the run failed:" >&2
        wine_prikazy | sed 's/^/  /' >&2
    fi
    ukonci_wine
    ukonci_sezeni "$kod"
}

export WINEPREFIX=$SPOLECNE/wine WINEARCH=win64 WINEDEBUG=-all
# Wine's menu builder would write the Start-menu shortcut as a desktop entry, icons and a
# menu into the home folder; off, and the home folder is the test's own, checked at the end.
export WINEDLLOVERRIDES=winemenubuilder.exe=d
export HOME=$SPOLECNE/domov
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
C=$WINEPREFIX/drive_c
NADRAZENA="$C/Programy"
SLOZKA="$NADRAZENA/Délka života"
WIN_SLOZKA='C:\Programy\Délka života'
VYCHOZI="$C/Program Files/Tervana"
ODKAZ="$C/ProgramData/Microsoft/Windows/Start Menu/Programs/Tervana.lnk"
KLIC='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tervana'
TERVANA_EXE="$WIN_SLOZKA\\tervana.exe"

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

# The grave of the Linux build and of the installed program at scale factor $1 (Qt's
# QT_SCALE_FACTOR, handed to Wine as WINEQT_SCALE_FACTOR): the same window size and the same
# pixels. The Wine program is left running: OKNO, PROGRAM_PID.
porovnej_hrob()
{
    local f=$1 hrob linux pozadi_linux velikost_linux rozdily
    hrob=$(orez Obr "$f")
    QT_SCALE_FACTOR=$f spust_program "$LINUX_TERVANA"
    over_stred "the Linux build at $f"
    velikost_linux=$VELIKOST
    cekej "the grave drawn by the Linux build" nakresleno "" "$hrob"
    linux=$(pixely "$hrob")
    barva ${BOD[puda]}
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
    # Windows centres the window with its frame: the client area lies lower by half the
    # title bar's height.
    over_stred "under Wine at $f" 20
    [[ $VELIKOST == "$velikost_linux" ]] ||
        chyba "at $f the window under Wine is ${VELIKOST/ / x }, the Linux build's ${velikost_linux/ / x }"
    cekej "the grave drawn under Wine" nakresleno "" "$hrob"
    import -window "$OKNO" "$VYSTUP/windows_okno_$f.png" || chyba "cannot capture the window"
    barva ${BOD[puda]}
    [[ $BARVA == "$pozadi_linux" ]] ||
        chyba "at $f the window colour under Wine is #$BARVA, not the button face #$pozadi_linux"
    local x0 y0
    IFS=+ read -r _ x0 y0 <<<"$hrob"
    rozdily=$(paste -d ' ' <(echo "$linux") <(pixely "$hrob") |
        awk -v f="$f" -v x0="$x0" -v y0="$y0" -v text="${OBDELNIK[text_nahrobku]}" '
            BEGIN { split(text, t, " ") }
            { x = ($1 + x0) / f; y = ($2 + y0) / f }
            x >= t[1] - 1 && x < t[1] + t[3] + 1 && y >= t[2] - 1 && y < t[2] + t[4] + 2 { next }
            $3 != $6 { n++; if (n <= 5) s = s sprintf(" (%d,%d) %s/%s", $1 + x0, $2 + y0, $3, $6) }
            END { print n + 0 s }')
    [[ ${rozdily%% *} == 0 ]] ||
        chyba "at $f the grave under Wine differs from the Linux build's in ${rozdily%% *} pixels (Linux/Wine):${rozdily#* }"
}

zavri_program()
{
    "$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
    cekej_na_konec
    ((KOD == 0)) || chyba "$1 ended with $KOD after the close request"
}

# The windows of the interactive installer or uninstaller named $1: the dialog in OKNO_NSIS,
# and a message box over it (a window of the same title) in BOX. The box is the one transient
# for the dialog, as Wine marks an owned window. Not the order of their ids: the box comes
# from the installer's worker thread, whose X connection may reuse the id range of a client
# gone before, below the dialog's.
okna_nsis()
{
    local w
    OKNO_NSIS= BOX= VIDENO="windows:"
    for w in $(xdotool search --onlyvisible --name "^$1" 2>/dev/null); do
        VIDENO+=" \"$(xdotool getwindowname "$w" 2>/dev/null)\""
        if [[ $(xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null) == *"window id"* ]]; then
            BOX=$w VIDENO+=" (a box)"
        else
            OKNO_NSIS=$w
        fi
    done
    [[ -n $OKNO_NSIS ]]
}
# The title of every window $1 has is $1 exactly, no blank after it, once it has settled:
# a page being shown has for a moment the title MUI gives it, with the blank, before the
# page's own.
titulky_presne()
{
    local w nazev
    for w in $(xdotool search --onlyvisible --name "^$1" 2>/dev/null); do
        nazev=$(xdotool getwindowname "$w" 2>/dev/null) || continue   # gone meanwhile
        [[ $nazev == "$1" ]] || { VIDENO="a window titled \"$nazev\""; return 1; }
    done
}
over_titulky()
{
    cekej "the title \"$1\" exactly on every window" titulky_presne "$1"
}
# A capture of the dialog, as a checksum: a page differs from the one before.
obsah()
{
    import -window "$OKNO_NSIS" png:- 2>/dev/null | md5sum
}
# Return (or the key $2), as a user presses it, into the window $1: through XTEST with the
# pointer over it, which then has the keyboard whether Wine gives it the focus or the focus
# follows the pointer. A window gone meanwhile gets nothing.
enter()
{
    local X Y WIDTH HEIGHT geometrie x y
    geometrie=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 0
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=' <<<"$geometrie")"
    x=$((X + WIDTH / 2)) y=$((Y + 8))
    # xdotool's --sync waits for a move, and for a pointer already there until its timeout.
    [[ $(xdotool getmouselocation 2>/dev/null) == "x:$x y:$y "* ]] || xdotool mousemove --sync "$x" "$y"
    xdotool key "${2:-Return}"
}
# The next page of the dialog: a picture other than PRED_STRANKA, the same twice in a row,
# into STRANKA.
PRED_STRANKA=
STRANKA=
POSLEDNI_STRANKA=
nova_stranka()
{
    local ted
    okna_nsis "$TITUL" || return 1
    ted=$(obsah)
    if [[ $ted != "$PRED_STRANKA" && $ted == "$POSLEDNI_STRANKA" ]]; then
        STRANKA=$ted
        return 0
    fi
    POSLEDNI_STRANKA=$ted
    [[ $ted == "$PRED_STRANKA" ]] || return 2   # being drawn
    return 1
}
# The dialog no longer shows the page STRANKA.
jina_stranka()
{
    okna_nsis "$TITUL" || return 1
    [[ $(obsah) != "$STRANKA" ]]
}
dalsi_stranka()
{
    PRED_STRANKA=$STRANKA POSLEDNI_STRANKA=
    cekej "the next page of \"$TITUL\"" nova_stranka
}
# Return on the dialog, pressed again should it be lost, until the next page is there.
dalsi()
{
    PRED_STRANKA=$STRANKA POSLEDNI_STRANKA=
    stiskni "the page of \"$TITUL\" after $1" nova_stranka -- enter "$OKNO_NSIS"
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
    return 2   # being drawn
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

# Starts the interactive installer (its pid in NSIS_PID) and goes on to its folder page,
# whose picture is saved as $1.
k_volbe_slozky()
{
    TITUL="Instalace Tervana"
    spust_proces wine "$INSTALATOR"
    NSIS_PID=$PID
    cekej "the installer's window" okna_nsis "$TITUL"
    STRANKA=
    dalsi_stranka
    over_titulky "$TITUL"
    local tlacitko
    for tlacitko in Další Souhlasím; do
        dalsi "$tlacitko"
        over_titulky "$TITUL"
    done
    import -window "$OKNO_NSIS" "$VYSTUP/$1" 2>/dev/null || true
}

# The end of the interactive installer after the press on its last page ($2): its status $1.
konec_nsis()
{
    stiskni "the end of the installer after $2" skoncil_proces "$NSIS_PID" -- enter "$OKNO_NSIS"
    pockej_na_proces "$NSIS_PID" "the installer"
    ((KOD == $1)) || chyba "the installer ended with $KOD after $2, not $1"
}


# A silent install into a new folder with Czech letters, whose parent is new too.
nainstaluj()
{
    spust_windows instalace "$(printf 'Z:%s /S /D=%s' "${INSTALATOR//\//\\}" "$WIN_SLOZKA")" ||
        chyba "the silent install ended with $?"
    cekej_na_wine "the silent install"
    over_instalaci "$VERZE_PROJEKTU"
}

# What a step works on is the fixture's installation; a step run again, or alone after the
# uninstall, makes it again first.
nainstalovano()
{
    [[ -e $SLOZKA/odinstalovat.exe ]] || nainstaluj
}


# --- The steps.

krok_instalace()
{
    ukonci_sdilene_sezeni "$SPOLECNE"
    [[ -d $WINEPREFIX ]] && ukonci_wine
    rm -rf "$SPOLECNE"
    zacni_sdilene_sezeni "$SPOLECNE"
    pripoj_sezeni "$SPOLECNE"
    trap konec_wine EXIT
    mkdir -p "$HOME" "$PRIKAZY"
    nainstaluj
}

krok_zdroje()
{
    over_verzi "$INSTALATOR" "FileDescription=Instalace programu Tervana" "ProductName=Tervana" \
        "CompanyName=Tervana contributors"
    over_ikonu "$INSTALATOR"
    local verze=$VERZE_PROJEKTU
    over_verzi "$SLOZKA/tervana.exe" "FileDescription=Tervana" "ProductName=Tervana" \
        "ProductVersion=$verze" "FileVersion=$verze" "OriginalFilename=tervana.exe" \
        "LegalCopyright=Copyright 2026 Tervana contributors, GPL-3.0-or-later"
    over_verzi "$SLOZKA/odinstalovat.exe" "FileDescription=Odinstalace programu Tervana" \
        "OriginalFilename=odinstalovat.exe" "ProductVersion=$verze"
    over_ikonu "$SLOZKA/tervana.exe"
    # The manifest: Windows 10 and 11, per-monitor DPI awareness v2 as Qt 6 sets it at start.
    local manifest cast
    manifest=$(wrestool -x --raw --type=24 "$SLOZKA/tervana.exe" 2>/dev/null)
    for cast in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' '>PerMonitorV2</dpiAwareness>' \
        '>true/pm</dpiAware>' '<requestedExecutionLevel level="asInvoker"'; do
        grep -qF "$cast" <<<"$manifest" || chyba "tervana.exe's manifest has no $cast"
    done
}

# A step is done once the place it changes has changed.
zmenilo_se()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    [[ $(pixely "$1" | md5sum) != "$2" ]]
}

krok_program()
{
    # A start that cannot open the window (no such platform): Qt says so in its error box,
    # and once that is closed the program ends with 1, as on Linux.
    WINEQT_QPA_PLATFORM=nikde spust_program wine "$TERVANA_EXE"
    local w h
    read -r _ w h < <("$ZAVRI_OKNO" info "$OKNO" | grep '^size ')
    [[ "$w $h" != "$SIRKA $VYSKA" ]] || chyba "a start without its platform opened the window"
    cekej "the error box drawn" nakresleno "" "1x1+$((w / 2))+$((h / 2))"
    stiskni "the end of the program after the OK of its error box" skoncil_proces "$PROGRAM_PID" -- \
        xdotool mousemove --window "$OKNO" $((w / 2)) $((h - 22)) click 1
    cekej_na_konec
    ((KOD == 1)) || chyba "a start without its platform ended with $KOD, not 1"

    # The scales Windows users work at, then 100 %, where the run goes on.
    local f
    for f in 1.25 1.5; do
        porovnej_hrob "$f"
        zavri_program "the installed program at $f"
    done

    # Pictures to look at, at 125 %, 150 % and 200 %: the longest names on the headstone,
    # then the first option screen.
    local napis volby pred
    for f in 1.25 1.5 2; do
        WINEQT_SCALE_FACTOR=$f spust_program wine "$TERVANA_EXE"
        napis=$(orez jmena "$f")
        volby=$(orez PanelRadio1 "$f")
        pred=$(pixely "$napis" | md5sum)
        klikni_na Edit_krestni "$f"
        xdotool type --delay 20 Maxmilianolomouc
        xdotool key Tab
        xdotool type --delay 20 Svatopluksvatopl
        stiskni "the long names on the headstone at $f after Return" zmenilo_se "$napis" "$pred" -- \
            xdotool key Return
        import -window "$OKNO" "$VYSTUP/windows_jmena_$f.png" || chyba "cannot capture the window"
        pred=$(pixely "$volby" | md5sum)
        xdotool type --delay 20 1980
        stiskni "the first option screen at $f after Return" zmenilo_se "$volby" "$pred" -- \
            xdotool key Return
        import -window "$OKNO" "$VYSTUP/windows_volby_$f.png" || chyba "cannot capture the window"
        zavri_program "the installed program at $f"
    done
    porovnej_hrob 1
    [[ $VELIKOST == "$SIRKA $VYSKA" ]] || chyba "client area ${VELIKOST/ / x }, not $SIRKA x $VYSKA"

    # The names on the headstone after ">>": the lines of the first name and the surname,
    # empty before, have their letters (the inscription's grey) after.
    JMENA=$(orez jmena)
    PRED=$(pixely "$JMENA")
    # Wine takes the focus from a click, as without a window manager nothing else gives it.
    klikni_na Edit_krestni
    xdotool type --delay 20 Jan
    xdotool key Tab
    xdotool type --delay 20 Novak
    napsano()
    {
        bezi "$PROGRAM_PID" || chyba "the program ended"
        local jine
        jine=$(paste -d ' ' <(echo "$PRED") <(pixely "$JMENA") | awk '$3 != $6 { n++ } END { print n + 0 }')
        VIDENO="$jine pixels of the name lines changed"
        ((jine > 40))
    }
    stiskni "the names on the headstone after Return" napsano -- xdotool key Return
    import -window "$OKNO" "$VYSTUP/windows_nahrobek.png" || chyba "cannot capture the window"
    zavri_program "the installed program"
}

box_tmavy()
{
    local r g b
    read -r r g b < <("$ZAVRI_OKNO" pixel "$BOX" 3 3) || return 1
    VIDENO="its corner $r $g $b"
    ((r < 0x60 && g < 0x60 && b < 0x60))
}

krok_tmavy_rezim()
{
    # Windows' dark mode, with Qt asked to follow it in its palette too (darkmode=2): the
    # error box, Qt's own, turns dark, while the window keeps its light ground. The light
    # mode comes back at the end, whatever the end.
    local tema='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
    trap 'kod=$?
          wine reg delete "'"$tema"'" /v AppsUseLightTheme /f >/dev/null 2>&1 ||
              { echo "FAIL: the dark mode stays on" >&2; kod=1; }
          konec_wine "$kod"' EXIT
    wine reg add "$tema" /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1 ||
        chyba "cannot switch on the dark mode"
    # Qt 6.7 and later follow it in Fusion and the Windows 11 style, not in the modern Windows
    # style that Wine's Windows version gets: there the dark mode is tried under Fusion.
    local tmavy_styl=()
    [[ -f $SLOZKA/styles/qmodernwindowsstyle.dll ]] && tmavy_styl=(WINEQT_STYLE_OVERRIDE=fusion)
    spust_program env "${tmavy_styl[@]}" WINEQT_QPA_PLATFORM=windows:darkmode=2 wine "$TERVANA_EXE"
    cekej "the grave drawn in the dark mode" nakresleno "" "$(orez Obr)"
    import -window "$OKNO" "$VYSTUP/windows_tmave.png" || chyba "cannot capture the window"
    barva ${BOD[puda]}
    ((16#${BARVA:0:2} >= 0xC0 && 16#${BARVA:2:2} >= 0xC0 && 16#${BARVA:4:2} >= 0xC0)) ||
        chyba "in the dark mode the window's ground is #$BARVA, not light"
    klikni_na Edit_krestni
    otisk_mista "$OTAZKA"
    PREDCHOZI_OTISK=$OTISK
    stiskni "the birth-year screen after Return" nova_otazka -- xdotool key Return
    # ">>" with no year typed: "Nesprávně zadaný rok narození."
    stiskni "the error box after Return with no year" najdi_box -- xdotool key Return
    cekej "a dark error box (Qt did not take the dark mode: nothing was tested)" box_tmavy
    import -window root "$VYSTUP/windows_tmave_box.png" 2>/dev/null || true
    # Its OK by Return, into whatever X window Wine has given the box by now (Wine 10 may
    # give a shown box another one).
    stiskni "the error box closed by Return" box_zavren -- \
        eval 'najdi_box && enter "$BOX"'
    zavri_program "the installed program in the dark mode"
}

krok_za_behu()
{
    spust_program wine "$TERVANA_EXE"
    PRED=$(otisk)
    # A silent install over it ends with 2 and leaves the installation as it was.
    local kod=0
    wine "$INSTALATOR" /S || kod=$?
    ((kod == 2)) || chyba "a silent install over the running program ended with $kod, not 2"
    [[ $(otisk) == "$PRED" ]] || chyba "a silent install over the running program changed the installation"
    # So does the silent uninstall: run in place it ends with 2; as Add/Remove Programs runs
    # it, it hands the work to a copy of itself in the temporary folder (as every NSIS
    # uninstaller), which ends having changed nothing.
    kod=0
    spust_windows odinstalace_na_miste "\"$WIN_SLOZKA\\odinstalovat.exe\" /S _?=$WIN_SLOZKA" || kod=$?
    ((kod == 2)) || chyba "a silent uninstall with the program running ended with $kod, not 2"
    [[ $(otisk) == "$PRED" ]] || chyba "a silent uninstall with the program running changed the installation"
    wine "$SLOZKA/odinstalovat.exe" /S || chyba "the uninstaller's start ended with $?"
    kopie_skoncila()
    {
        VIDENO=$(wine_prikazy | grep -ai 'au_\.exe\|~nsu' || true)
        [[ -z $VIDENO ]]
    }
    cekej "the end of the uninstaller's copy" kopie_skoncila
    [[ $(otisk) == "$PRED" ]] || chyba "a silent uninstall with the program running changed the installation"

    # The interactive uninstaller: its Odinstalovat asks to close the program; Retry asks
    # again, Storno ends it, "Odinstalace přerušena", with nothing changed.
    TITUL="Odinstalace Tervana"
    wine "$SLOZKA/odinstalovat.exe" || chyba "the uninstaller's start ended with $?"
    cekej "the uninstaller's window" okna_nsis "$TITUL"
    over_titulky "$TITUL"
    STRANKA=
    dalsi_stranka
    stiskni "the box asking to close the program after Odinstalovat" box_je -- enter "$OKNO_NSIS"
    over_titulky "$TITUL"
    import -window root "$VYSTUP/windows_odinstalace_bezi.png" 2>/dev/null || true
    # Opakovat, the program still running: the same question in a new box.
    local stary_box=$BOX
    stiskni "the box asked again after Opakovat" box_je "$stary_box" -- enter "$stary_box"
    stiskni "the box gone after Storno" box_neni -- enter "$BOX" Escape
    dalsi_stranka
    over_titulky "$TITUL"
    import -window "$OKNO_NSIS" "$VYSTUP/windows_odinstalace_prerusena.png" 2>/dev/null || true
    stiskni "the end of the uninstaller after Zavřít" nsis_skoncil -- enter "$OKNO_NSIS"
    [[ $(otisk) == "$PRED" ]] || chyba "the uninstall cancelled with the program running changed the installation"

    # The interactive installer over the running program: Instalovat asks to close it,
    # Storno ends it with 2 and nothing changed.
    k_volbe_slozky windows_instalace_slozka.png
    stiskni "the box asking to close the program after Instalovat" box_je -- enter "$OKNO_NSIS"
    over_titulky "$TITUL"
    import -window root "$VYSTUP/windows_instalace_bezi.png" 2>/dev/null || true
    stiskni "the box gone after Storno" box_neni -- enter "$BOX" Escape
    dalsi_stranka
    konec_nsis 2 "Zavřít, cancelled over the running program"
    [[ $(otisk) == "$PRED" ]] || chyba "the install cancelled over the running program changed the installation"

    zavri_program "the installed program"
    cekej_na_wine "the program's end"
}

# The program started by the installer's finish page: OKNO.
najdi_spusteny()
{
    OKNO=$(xdotool search --onlyvisible --name '^Tervana$' 2>/dev/null | head -1)
    [[ -n $OKNO ]]
}
# The finish page, once the files are done: the picture on its left, as on the first page.
konec_instalace()
{
    okna_nsis "$TITUL" || return 1
    local r g b
    read -r r g b < <("$ZAVRI_OKNO" pixel "$OKNO_NSIS" 30 150) || return 1
    VIDENO="its left side $r $g $b"
    ((r < 80 && g < 80))   # dark blue, of whichever shade NSIS has
}

krok_stranky()
{
    # The installer run again offers its folder, installs there (its finish page starts the
    # program), and there is one entry and one shortcut.
    PRED=$(otisk)
    k_volbe_slozky windows_instalace_znovu.png
    stiskni "the installer's next page after Instalovat" jina_stranka -- enter "$OKNO_NSIS"
    cekej "the installer's finish page" konec_instalace
    dalsi_stranka
    over_titulky "$TITUL"
    import -window "$OKNO_NSIS" "$VYSTUP/windows_instalace_hotovo.png" 2>/dev/null || true
    konec_nsis 0 "Dokončit, \"Spustit program Tervana\" checked"
    cekej "the program started by the finish page" najdi_spusteny
    "$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
    cekej_na_wine "the end of the program started by the finish page"
    over_instalaci "$VERZE_PROJEKTU"
    [[ $(otisk) != "$PRED" ]] || chyba "the install from its pages changed nothing"
}

krok_aktualizace()
{
    # A silent install over the installation, no folder given: into the installation's
    # folder, no second copy.
    PRED=$(otisk)
    wine "$INSTALATOR" /S || chyba "the silent install over the installation ended with $?"
    cekej_na_wine "the silent install over the installation"
    over_instalaci "$VERZE_PROJEKTU"
    [[ $(otisk) != "$PRED" ]] || chyba "the silent install over the installation changed nothing"

    # A higher version over it, made from the same files with one licence less and one more:
    # installed silently where the installation is, without the file it no longer has.
    local vyssi=${VERZE_PROJEKTU%.*}.$((${VERZE_PROJEKTU##*.} + 1))
    grep -v '^licence/mingw-w64.txt|' "$SEZNAM" >"$PRIKAZY/seznam.txt"
    echo "licence/Tervana-$vyssi.txt|$SEZNAM" >>"$PRIKAZY/seznam.txt"
    # makensis compresses the whole installation: minutes on a loaded machine.
    LIMIT_PRIKAZU=$((8 * LIMIT)) s_limitem "the making of the installer of $vyssi" cmake -DPARAMETRY="$PARAMETRY" \
        -DSEZNAM="$PRIKAZY/seznam.txt" -DSTAGE="$PRIKAZY/Tervana" -DNSH="$PRIKAZY/nsh" \
        -DVERSION=$vyssi -DOUTFILE="$PRIKAZY/tervana-$vyssi-setup.exe" \
        -P "$NASAD" >/dev/null || chyba "cannot make the installer of $vyssi"
    wine "$PRIKAZY/tervana-$vyssi-setup.exe" /S || chyba "the silent install of $vyssi ended with $?"
    cekej_na_wine "the install of $vyssi"
    over_instalaci $vyssi
    [[ -f $SLOZKA/licence/Tervana-$vyssi.txt ]] || chyba "$vyssi did not install its new file"
    [[ ! -e $SLOZKA/licence/mingw-w64.txt ]] ||
        chyba "$vyssi left the file of $VERZE_PROJEKTU it no longer has"
}

krok_odinstalace()
{
    # The uninstall, as Add/Remove Programs runs it: nothing left, the parent folder the
    # installer made included.
    wine "$SLOZKA/odinstalovat.exe" /S || chyba "the silent uninstall ended with $?"
    cekej_na_wine "the silent uninstall"
    [[ ! -e $NADRAZENA ]] ||
        chyba "left behind: $(find "$NADRAZENA" | head -5 | paste -sd ' ')"
    [[ ! -e $ODKAZ ]] || chyba "the Start-menu shortcut is left behind"
    ! wine reg query "$KLIC" >/dev/null 2>&1 || chyba "the entry of Add/Remove Programs is left behind"

    # Nothing of Wine's menu builder in the home folder.
    local menu
    menu=$(find "$HOME" \( -name '*.desktop' -o -name '*.directory' -o -name '*.menu' -o -path '*/icons/*' -o -path '*/applications/*' \) -print)
    [[ -z $menu ]] || chyba "Wine wrote into the home folder: $(head -5 <<<"$menu" | paste -sd ' ')"
}

case $KROK in
instalace)
    PRIKAZY=$SPOLECNE/prikazy
    krok_instalace
    ;;
zdroje | program | tmavy_rezim | za_behu | stranky | aktualizace | odinstalace)
    pripoj_sezeni "$SPOLECNE"
    trap konec_wine EXIT
    PRIKAZY=$SEZENI/prikazy
    mkdir -p "$PRIKAZY"
    [[ -d $WINEPREFIX ]] || chyba "no Wine prefix in $SPOLECNE (the fixture's setup did not run)"
    nainstalovano
    "krok_$KROK"
    ;;
konec)
    SNIMEK_CHYBY=
    ukonci_sdilene_sezeni "$SPOLECNE"
    [[ -d $WINEPREFIX ]] && ukonci_wine
    rm -rf "$SPOLECNE"
    ;;
*)
    chyba "no step \"$KROK\""
    ;;
esac
echo "PASS: $KROK"
