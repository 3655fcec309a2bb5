#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: built by CPack from this build, unpacked with
# dpkg -x into a fresh root, its files and dependencies checked, and the unpacked program
# started in a private X server and closed as a window manager closes it.
#
#   over_balicek.sh CPACK CPACK_CONFIG APP_ID ZAVRI_OKNO SOURCE_DIR
set -euo pipefail

if (($# != 5)); then
    echo "usage: $0 CPACK CPACK_CONFIG APP_ID ZAVRI_OKNO SOURCE_DIR" >&2
    exit 2
fi
CPACK=$1
KONFIGURACE=$2
ID=$3
ZAVRI_OKNO=$4
ZDROJE=$5
# shellcheck source=tests/program/sezeni_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/../program/sezeni_x.sh"
# shellcheck source=tests/balicek/appstream.sh
source "$(dirname "${BASH_SOURCE[0]}")/appstream.sh"

zacni_sezeni
PRACE=$SEZENI/cpack
KOREN=$SEZENI/koren
mkdir "$PRACE" "$KOREN"

"$CPACK" --config "$KONFIGURACE" -G DEB -B "$PRACE" >"$SEZENI/cpack.log" 2>&1 ||
    chyba "cpack failed: $(cat "$SEZENI/cpack.log")"
baliky=("$PRACE"/*.deb)
((${#baliky[@]} == 1)) && [[ -f ${baliky[0]} ]] || chyba "cpack made no single .deb: ${baliky[*]}"
BALIK=${baliky[0]}

# The control fields.
pole()
{
    dpkg-deb -f "$BALIK" "$1"
}
[[ $(pole Package) == tervana ]] || chyba "package name \"$(pole Package)\""
[[ $(pole Architecture) == "$(dpkg --print-architecture)" ]] ||
    chyba "architecture \"$(pole Architecture)\", not this machine's"
ZAVISLOSTI=$(pole Depends)
# The package names in Depends, alternatives included, without their versions.
NAZVY=$(tr ',|' '\n\n' <<<"$ZAVISLOSTI" | sed 's/(.*//; s/[[:space:]]//g' | grep .)
zavisi_na()
{
    grep -qxF -- "$1" <<<"$NAZVY"
}
# Debian 13 renamed the libraries whose ABI has a 64-bit time_t: libqt6core6 became
# libqt6core6t64; either name is the library.
for nutny in libqt6core6 libqt6gui6 libqt6widgets6 qt6-translations-l10n; do
    zavisi_na "$nutny" || zavisi_na "${nutny}t64" || chyba "Depends lacks $nutny: $ZAVISLOSTI"
done
# The whole field, versions and alternatives, against what this machine has installed.
dpkg-checkbuilddeps -d "$ZAVISLOSTI" /dev/null || chyba "Depends not met here: $ZAVISLOSTI"

dpkg -x "$BALIK" "$KOREN"
ocekavane=(
    usr/bin/tervana
    usr/share/doc/tervana/copyright
    usr/share/doc/tervana/changelog.gz
    usr/share/man/man6/tervana.6.gz
    "usr/share/applications/$ID.desktop"
    "usr/share/metainfo/$ID.metainfo.xml"
)
for velikost in 48 64 128 256; do
    ocekavane+=("usr/share/icons/hicolor/${velikost}x$velikost/apps/$ID.png")
done
skutecne=$(cd "$KOREN" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
seznam=$(printf '%s\n' "${ocekavane[@]}" | LC_ALL=C sort)
[[ $skutecne == "$seznam" ]] ||
    chyba "the package holds"$'\n'"$skutecne"$'\n'"instead of"$'\n'"$seznam"

# The copyright file in Debian's machine-readable format: the program's licence for every
# file, each licence a Files paragraph names spelled out in a paragraph of its own, and the
# fonts' copyright holders as their .license files beside them name them.
COPYRIGHT=$KOREN/usr/share/doc/tervana/copyright
[[ $(head -n 1 "$COPYRIGHT") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    chyba "the copyright file is not in the machine-readable format: $(head -n 1 "$COPYRIGHT")"
# One line per paragraph of files: "FILES<TAB>LICENCE"; one per paragraph of a licence alone.
odstavce=$(awk -v RS= -F '\n' '{
        soubory = ""; licence = ""; text = 0
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^Files:/) { soubory = substr($i, 8); pole = "f" }
            else if ($i ~ /^License:/) { licence = substr($i, 10); pole = "l" }
            else if ($i ~ /^[^ ]/) pole = ""
            else if (pole == "f") soubory = soubory " " substr($i, 2)
            else if (pole == "l") text++
        }
        if (soubory != "") print "F", soubory "\t" licence
        else if (licence != "" && text > 0) print "L", licence
    }' "$COPYRIGHT")
grep -qxF $'F *\tGPL-3+' <<<"$odstavce" || chyba "the copyright file gives no GPL-3+ to Files: *"
while read -r nazev; do
    grep -qxF "L $nazev" <<<"$odstavce" || chyba "the copyright file names $nazev without its text"
done < <(sed -n 's/^F .*\t//p' <<<"$odstavce" | sed 's/ or /\n/g; s/ and /\n/g' | sort -u)
for pismo in "$ZDROJE"/resources/pisma/*.[ot]tf; do
    grep -qE "^F (.* )?resources/pisma/${pismo##*/}( .*)?"$'\t'".*OFL-1\.1" <<<"$odstavce" ||
        chyba "the copyright file gives ${pismo##*/} no paragraph under the OFL"
    while read -r drzitel; do
        grep -qF -- "$drzitel" "$COPYRIGHT" || chyba "the copyright file lacks \"$drzitel\" of ${pismo##*/}"
    done < <(sed -n 's/^SPDX-FileCopyrightText: //p' "$pismo.license")
done
# The changelog as Debian keeps it: gzip -9n (no name, no time stamp), of this version.
CHANGELOG=$KOREN/usr/share/doc/tervana/changelog.gz
gzip -t "$CHANGELOG" || chyba "changelog.gz is no gzip file"
[[ $(od -An -tx1 -j3 -N5 "$CHANGELOG" | tr -d ' ') == 0000000000 ]] ||
    chyba "changelog.gz keeps a file name or a time stamp"
verze=$(zcat "$CHANGELOG" | dpkg-parsechangelog -l - -S Version)
[[ $verze == "$(pole Version)" ]] || chyba "the changelog's version $verze is not the package's $(pole Version)"
# The metainfo's newest release, the first, is this version of the changelog's date.
datum=$(date -u -d "$(zcat "$CHANGELOG" | dpkg-parsechangelog -l - -S Date)" +%F)
vydani=$(grep -m 1 -o '<release [^>]*>' "$KOREN/usr/share/metainfo/$ID.metainfo.xml" || true)
[[ $vydani == *" version=\"$verze\""* && $vydani == *" date=\"$datum\""* ]] ||
    chyba "the metainfo's newest release \"$vydani\" is not $verze of $datum"

# The manual page: not a warning from groff, which man runs.
MAN=$KOREN/usr/share/man/man6/tervana.6.gz
vystup=$(zcat "$MAN" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1) && [[ -z $vystup ]] ||
    chyba "groff on tervana.6.gz: $vystup"
[[ $(od -An -tx1 -j3 -N5 "$MAN" | tr -d ' ') == 0000000000 ]] ||
    chyba "tervana.6.gz keeps a file name or a time stamp"

PROGRAM=$KOREN/usr/bin/tervana
[[ -x $PROGRAM && $(file -b "$PROGRAM") == ELF* ]] || chyba "usr/bin/tervana is no executable"
for velikost in 48 64 128 256; do
    ikona=$KOREN/usr/share/icons/hicolor/${velikost}x$velikost/apps/$ID.png
    [[ $(file -b "$ikona") == "PNG image data, $velikost x $velikost,"* ]] ||
        chyba "the ${velikost}px icon is $(file -b "$ikona")"
done
ZAZNAM=$KOREN/usr/share/applications/$ID.desktop
klic()
{
    sed -n "s/^$1=//p" "$ZAZNAM"
}
[[ $(klic Exec) == tervana && $(klic Icon) == "$ID" ]] ||
    chyba "the desktop entry starts \"$(klic Exec)\" with icon \"$(klic Icon)\""
vystup=$(desktop-file-validate "$ZAZNAM" 2>&1) && [[ -z $vystup ]] ||
    chyba "desktop-file-validate: $vystup"
over_appstream validate-tree "$KOREN" || chyba "appstreamcli validate-tree: $VYSTUP"

# The package that owns a file; since /usr was merged, dpkg may know it under either name.
vlastnik()
{
    local cesta kandidat
    cesta=$(readlink -f "$1")
    for kandidat in "$1" "$cesta" "${cesta#/usr}" "/usr$cesta"; do
        dpkg -S "$kandidat" 2>/dev/null | sed -n '1s/:.*//p' | grep . && return 0
    done
    return 1
}

# Every library the program links is found, and comes from a package it depends on.
knihovny=$(ldd "$PROGRAM") || chyba "ldd failed"
! grep -q 'not found' <<<"$knihovny" || chyba "unresolved libraries:"$'\n'"$knihovny"
while read -r soname; do
    cesta=$(awk -v s="$soname" '$1 == s && $2 == "=>" { print $3 }' <<<"$knihovny")
    [[ -n $cesta ]] || chyba "ldd does not list $soname"
    balik=$(vlastnik "$cesta") || chyba "no package owns $cesta"
    zavisi_na "$balik" || chyba "$soname comes from $balik, not in Depends: $ZAVISLOSTI"
done < <(readelf -d "$PROGRAM" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')

# The unpacked program opens its window, the one the desktop entry names by WM_CLASS.
spust_program "$PROGRAM"
trida=$(xprop -id "$OKNO" WM_CLASS) || chyba "no WM_CLASS on the window"
[[ $trida == *", \"$(klic StartupWMClass)\"" ]] ||
    chyba "$trida, but the desktop entry expects \"$(klic StartupWMClass)\""
"$ZAVRI_OKNO" close "$OKNO" || chyba "cannot send the close request"
cekej_na_konec
((KOD == 0)) || chyba "the program exited with code $KOD after the close request"
