#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# One scenario of the whole program in a private X server, driven as a user drives it:
#
#   spust_v_x.sh PROGRAM ZAVRI_OKNO OUTDIR SCENARIO
#
#   okno       the window as it opens; the close box on the name screen ends it with 0
#   konec      the questionnaire by keyboard to the closing screen; "Konec" ends it with 0
#   plamen     the questionnaire by mouse to the closing screen; the close box ends it with 0
#   argumenty  as konec, with junk on the command line, Qt's own options among it
#   bez_mysi   the questionnaire by mouse, then again by keys alone (xdotool key, one "<<" by
#              Shift+Tab and Space, "Konec" by Enter, as the closing screen gives it the focus):
#              the same screens, the same inscription, exit 0; a keyboard run that stops names
#              the screen it stopped on
#
# Every scenario first checks the window as it opens; those that reach the closing screen
# leave OUTDIR/program_SCENARIO.png, the window as checked there.
set -euo pipefail

if (($# != 4)); then
    echo "usage: $0 PROGRAM ZAVRI_OKNO OUTDIR SCENARIO" >&2
    exit 2
fi
PROGRAM=$1
ZAVRI_OKNO=$2
VYSTUP=$3
SCENAR=$4
SNIMEK_CHYBY=$VYSTUP/program_$SCENAR-chyba.png
# shellcheck source=tests/program/sezeni_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/sezeni_x.sh"

# The option picked on each choice screen; 4, 13, 14, 17 and 18 offer four choices. A click
# that lands where the screen shows no such option leaves nothing checked, and ">>" then
# stops at "Vyberte odpověď." instead of reaching the closing screen.
declare -A ODPOVED=(
    [2]=rb_ano [3]=rb_ne [4]=rb3 [6]=rb_ano [7]=rb_ne [8]=rb_ne [9]=rb_ano [10]=rb_ne
    [11]=rb_ano [12]=rb_ne [13]=rb2 [14]=rb1 [15]=rb_ne [16]=rb_ne [17]=rb2 [18]=rb4
    [19]=rb_ne [20]=rb_ano
)
# The candle: Plamen's place, its frames' colours, and the pixels a frame draws (per row
# of its picture, the first and last flame column).
read -r PLAMEN_X PLAMEN_Y _ _ <<<"${OBDELNIK[Plamen]}"
PLAMEN=$(orez Plamen)
SNIMKY=" FFE100 EEFF00 FFD400 "
declare -A RADEK_PLAMENE=(
    [10]="4 4" [11]="4 4" [12]="3 5" [13]="3 5" [14]="2 5" [15]="2 6" [16]="2 6" [17]="2 6"
    [18]="3 6" [19]="3 6" [20]="3 5"
)
ZELEN_VENCE=1F5B3B
VENEC=$(orez Venec)

pis()
{
    xdotool type --delay 20 -- "$1"
}

klavesa()
{
    xdotool key "$1"
}

je_snimek()
{
    [[ $SNIMKY == *" $1 "* ]]
}

# The window as it opens, and the icon as the window manager gets it: 32 x 32 ARGB pixels, row
# by row, after the size.
over_otevrene_okno()
{
    over_okno
    over_stred "the program"
    local ikona
    ikona=$(xprop -id "$OKNO" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//; s/, */ /g')
    read -r -a ikona <<<"$ikona"
    [[ ${ikona[0]:-} == 32 && ${ikona[1]:-} == 32 && ${#ikona[@]} == $((2 + 32 * 32)) ]] ||
        chyba "window icon ${ikona[0]:-?} x ${ikona[1]:-?} (${#ikona[@]} numbers), not one 32 x 32 picture"
    local bod x y argb
    for bod in "0 0 FFFFFFFF" "16 10 FF000000" "8 27 FF008000"; do
        read -r x y argb <<<"$bod"
        printf -v BARVA '%08X' "${ikona[2 + y * 32 + x]}"
        [[ $BARVA == "$argb" ]] || chyba "window icon pixel ($x,$y) is $BARVA, not $argb"
    done
}

over_ze_bezi()
{
    bezi "$PROGRAM_PID" || chyba "the program ended on the closing screen"
    nacti_info
    [[ ${INFO[mapped]:-} == yes ]] || chyba "the window is no longer mapped on the closing screen"
}

zavri_a_over_konec()
{
    "$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
    cekej_na_konec
    ((KOD == 0)) || chyba "the program exited with code $KOD after the close request"
}

dalsi()
{
    if [[ $1 == klavesnice ]]; then
        klavesa Return
    else
        klikni_na tl_dalsi
    fi
}

# Name, birth year, overweight and one option on every choice screen, then ">>" (Enter or
# a click) on to the closing screen.
vypln_dotaznik()
{
    local jak=$1 otazka
    timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"
    pis Jan
    klavesa Tab
    pis Novak
    klavesa Return
    pis 1970
    klavesa Return
    for otazka in {2..20}; do
        if ((otazka == 5)); then
            pis 12
            klavesa Return
            continue
        fi
        klikni_na "${ODPOVED[$otazka]}"
        if ((otazka == 20)); then
            # Whatever of the clicks the program has handled by now, the candle is not lit.
            barva $((PLAMEN_X + 4)) $((PLAMEN_Y + 15))
            ! je_snimek "$BARVA" || chyba "the candle burns before the closing screen"
        fi
        dalsi "$jak"
    done
}

# The candle's pixel until each of the three frames has been seen; once lit, it never shows
# anything but a frame.
SEZNANE=" "
plamen_prosel()
{
    bezi "$PROGRAM_PID" || chyba "the program ended on its way to the closing screen"
    barva $((PLAMEN_X + 4)) $((PLAMEN_Y + 15))
    if je_snimek "$BARVA"; then
        [[ $SEZNANE == *" $BARVA "* ]] || SEZNANE+="$BARVA "
    elif [[ $SEZNANE != " " ]]; then
        chyba "the lit candle showed $BARVA (frames: $SNIMKY)"
    fi
    VIDENO="frames${SEZNANE}last $BARVA"
    [[ ${#SEZNANE} == "${#SNIMKY}" ]]
}

over_snimek()
{
    local soubor=$1 x y rgb prvni posledni plamen=
    while read -r x y rgb; do
        read -r prvni posledni <<<"${RADEK_PLAMENE[$y]:-1 0}"
        if ((x >= prvni && x <= posledni)); then
            [[ -z $plamen ]] && plamen=$rgb
            je_snimek "$rgb" || chyba "flame pixel ($x,$y) is $rgb, no frame's colour"
            [[ $rgb == "$plamen" ]] || chyba "flame pixels of two frames in one picture"
        else
            ! je_snimek "$rgb" || chyba "pixel ($x,$y) beside the flame is lit ($rgb)"
            [[ $rgb != FFFFFF ]] || chyba "pixel ($x,$y) beside the flame is the frame's white"
        fi
    done < <(pixely "$PLAMEN" "$soubor")
    [[ -n $plamen ]] || chyba "no flame in $soubor"
    local zelene
    zelene=$(pixely "$VENEC" "$soubor" | grep -c " $ZELEN_VENCE\$" || true)
    ((zelene > 0)) || chyba "no wreath green #$ZELEN_VENCE in the wreath's place ($VENEC) in $soubor"
}

zaver()
{
    local jak=$1 snimek=$VYSTUP/program_$SCENAR.png
    vypln_dotaznik "$jak"
    cekej "three candle frames on the closing screen" plamen_prosel
    over_ze_bezi
    import -window "$OKNO" "$snimek" || chyba "cannot capture the window"
    over_snimek "$snimek"
    over_ze_bezi
}

NAPIS=$(orez napis) # the inscription, clear of the candle and the flowers

# The question of every screen and the inscription at the end, as the mouse run shows them.
declare -a OTAZKY
NAPIS_MYSI=
projdi_mysi()
{
    local otazka
    timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"
    for otazka in {0..21}; do
        cekej "screen $otazka by mouse" nova_otazka
        OTAZKY[otazka]=$OTISK
        PREDCHOZI_OTISK=$OTISK
        case $otazka in
        0) pis Jan; klavesa Tab; pis Novak ;;
        1) pis 1970 ;;
        5) pis 12 ;;
        21) break ;;
        *) klikni_na "${ODPOVED[$otazka]}" ;;
        esac
        klikni_na tl_dalsi
    done
    otisk_mista "$NAPIS"
    NAPIS_MYSI=$OTISK
}

# Which screen of the mouse run the window shows now, and whether an error box covers it.
KDE=
POSLEDNI=
na_obrazovce()
{
    bezi "$PROGRAM_PID" || chyba "the program ended after screen $POSLEDNI"
    otisk_mista "$OTAZKA"
    local i
    VIDENO="no question of the mouse run"
    for i in "${!OTAZKY[@]}"; do
        [[ ${OTAZKY[i]} == "$OTISK" ]] && VIDENO="screen $i"
    done
    box_zavren || VIDENO+=", a box \"Chyba\" open"
    [[ $OTISK == "${OTAZKY[$KDE]}" ]]
}
ukazuje()
{
    KDE=$1
    cekej "screen $1 by keys, the run stuck on screen ${POSLEDNI:-none}," na_obrazovce
    POSLEDNI=$1
}

# The options of a group, top to bottom, and which of them has the focus in the keyboard run.
declare -A PORADI=([rb_ano]=0 [rb_ne]=1 [rb1]=0 [rb2]=1 [rb3]=2 [rb4]=3)
FOKUS=0
# Checks ODPOVED[$1] from the focused option: the arrows check as they move, Space where it is.
odpovez_klavesami()
{
    local cil=${PORADI[${ODPOVED[$1]}]}
    if ((cil == FOKUS)); then
        klavesa space
    fi
    while ((FOKUS < cil)); do
        klavesa Down
        FOKUS=$((FOKUS + 1))
    done
    while ((FOKUS > cil)); do
        klavesa Up
        FOKUS=$((FOKUS - 1))
    done
}

# The same answers by keys alone. Enter presses ">>"; every screen of options gives the focus to
# the group's stop, its first option while none is checked. On screen 10 "<<" (Shift+Tab,
# Space) goes back to 9, whose checked answer then has the focus.
projdi_klavesami()
{
    local otazka
    timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"
    ukazuje 0
    pis Jan
    klavesa Tab
    pis Novak
    klavesa Return
    ukazuje 1
    pis 1970
    klavesa Return
    for otazka in {2..20}; do
        ukazuje "$otazka"
        if ((otazka == 5)); then
            pis 12 # the field's 0 is selected: typing replaces it
            klavesa Return
            continue
        fi
        FOKUS=0
        if ((otazka == 10)); then
            klavesa shift+Tab
            klavesa space
            ukazuje 9
            FOKUS=${PORADI[${ODPOVED[9]}]}
            odpovez_klavesami 9
            klavesa Return
            ukazuje 10
        fi
        odpovez_klavesami "$otazka"
        klavesa Return
    done
    ukazuje 21
    otisk_mista "$NAPIS"
    [[ $OTISK == "$NAPIS_MYSI" ]] ||
        chyba "the keyboard run ends with another inscription than the same answers by mouse"
    klavesa Return
}

# The program takes no command line: none of this may change the window or the run.
NESMYSLY=(--help -v 1970 /nonexistent/soubor.txt "" "Život je boj"
    -qwindowtitle Jiny -geometry 300x200+0+0 -reverse)

zacni_sezeni
case $SCENAR in
okno | konec | plamen | bez_mysi)
    spust_program "$PROGRAM"
    ;;
argumenty)
    spust_program "$PROGRAM" "${NESMYSLY[@]}"
    ;;
*)
    chyba "no scenario \"$SCENAR\""
    ;;
esac
over_otevrene_okno
case $SCENAR in
okno)
    zavri_a_over_konec
    ;;
konec | argumenty)
    zaver klavesnice
    klikni_na tl_konec
    cekej_na_konec
    ((KOD == 0)) || chyba "the program exited with code $KOD after \"Konec\""
    ;;
plamen)
    zaver mys
    zavri_a_over_konec
    ;;
bez_mysi)
    projdi_mysi
    zavri_a_over_konec
    spust_program "$PROGRAM"
    projdi_klavesami
    cekej_na_konec
    ((KOD == 0)) || chyba "the program exited with code $KOD after \"Konec\" by Tab and Enter"
    ;;
esac
