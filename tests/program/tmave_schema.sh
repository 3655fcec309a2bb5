#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program in a private X server under a dark desktop scheme, given to Qt by one of
# its platform themes:
#
#   tmave_schema.sh PROGRAM ZAVRI_OKNO OUTDIR THEME
#
#   gtk3    Qt's GTK theme with GTK's Adwaita:dark
#   qt6ct   qt6ct with its "darker" colour scheme
#
# The window keeps its light ground, the purple headline and the grave's black outline on
# it; the "Chyba" box is the desktop's own and dark, with light text; the close box ends the
# program with 0. Leaves OUTDIR/tmave_schema_THEME.png, the window as checked.
set -euo pipefail

if (($# != 4)); then
    echo "usage: $0 PROGRAM ZAVRI_OKNO OUTDIR THEME" >&2
    exit 2
fi
PROGRAM=$1
ZAVRI_OKNO=$2
VYSTUP=$3
TEMA=$4
SNIMEK=$VYSTUP/tmave_schema_$TEMA.png
SNIMEK_CHYBY=$VYSTUP/tmave_schema_$TEMA-chyba.png
# shellcheck source=tests/program/sezeni_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/sezeni_x.sh"

# How often each colour occurs in GEOMETRY of a picture, as "count RRGGBB" lines, most first.
cetnosti()
{
    pixely "$2" "$1" | cut -d' ' -f3 | sort | uniq -c | sort -rn
}

# The brightness (0 to 255) of RRGGBB.
jas()
{
    echo $(((16#${1:0:2} * 299 + 16#${1:2:2} * 587 + 16#${1:4:2} * 114) / 1000))
}

pocet()
{
    awk -v b="$2" '$2 == b { print $1; n = 1 } END { if (!n) print 0 }' <<<"$1"
}

zacni_sezeni
case $TEMA in
gtk3)
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    ;;
qt6ct)
    export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$SEZENI/config
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' \
        /usr/share/qt6ct/colors/darker.conf >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    ;;
*)
    chyba "no theme \"$TEMA\""
    ;;
esac
spust_program "$PROGRAM"
# Empty names, a birth year, and ">>" on the sex question with nothing chosen.
k_otazce_pohlavi
cp "$SEZENI/kresba.png" "$SNIMEK" || chyba "cannot keep the window's picture"

# The ground: the window colour below the buttons, light.
barvy=$(cetnosti "$SNIMEK" "$(orez puda)")
plocha=$(awk 'NR == 1 { print $2 }' <<<"$barvy")
(($(jas "$plocha") >= 200)) || chyba "the window's ground is #$plocha, dark"
purpurove=$(pocet "$(cetnosti "$SNIMEK" "$(orez Label1)")" 800080)
((purpurove >= 100)) || chyba "the headline has $purpurove purple pixels"
read -r x y w h <<<"${OBDELNIK[Obr]}"
hrob=$(cetnosti "$SNIMEK" "${w}x$((h / 2))+$x+$((y + h / 2))")
[[ $(awk 'NR == 1 { print $2 }' <<<"$hrob") == "$plocha" ]] ||
    chyba "the grave's white parts are not the window's ground #$plocha"
cerne=$(pocet "$hrob" 000000)
((cerne >= 500)) || chyba "the grave's lower half has $cerne black outline pixels"

xdotool key Return # ">>" with no answer: "Vyberte odpověď."
cekej "the \"Chyba\" box" najdi_box
cekej "the \"Chyba\" box drawn whole" nakresleno "$BOX"
mv "$SEZENI/kresba.png" "$SEZENI/box.png"
rozmer=$(identify -format '%wx%h' "$SEZENI/box.png")
barvy_boxu=$(cetnosti "$SEZENI/box.png" "$rozmer+0+0")
pozadi_boxu=$(awk 'NR == 1 { print $2 }' <<<"$barvy_boxu")
(($(jas "$pozadi_boxu") < 100)) || chyba "the box's ground is #$pozadi_boxu: the scheme is not dark"
svetle=0
while read -r n barva; do
    (($(jas "$barva") >= 200)) && svetle=$((svetle + n))
done <<<"$barvy_boxu"
((svetle >= 30)) || chyba "the box shows $svetle light pixels of text on #$pozadi_boxu"
xdotool key Return
cekej "the box to close" box_zavren

"$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
cekej_na_konec
((KOD == 0)) || chyba "the program exited with code $KOD after the close request"
echo "$SNIMEK"
