#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package is never made without dpkg-shlibdeps, which alone finds the libraries
# the program links: cpack stops with a message that names the tool, and leaves no .deb.
#
#   bez_shlibdeps.sh CPACK CPACK_CONFIG
#
# The tool is hidden from cpack's search: a PATH of every other command, and no system
# prefixes (cpack also looks in /usr/bin, /usr/local/bin and the like).
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 CPACK CPACK_CONFIG" >&2
    exit 2
fi
CPACK=$1
KONFIGURACE=$2
PRACE=$(mktemp -d "${TMPDIR:-/tmp}/tervana-shlibdeps.XXXXXX")
trap 'rm -rf "$PRACE"' EXIT

chyba()
{
    echo "FAIL: $*" >&2
    exit 1
}

mkdir "$PRACE/bin"
IFS=: read -ra adresare <<<"$PATH"
for adresar in "${adresare[@]}"; do
    for prikaz in "$adresar"/*; do
        nazev=${prikaz##*/}
        [[ $nazev != dpkg-shlibdeps && -f $prikaz && -x $prikaz && ! -e $PRACE/bin/$nazev ]] &&
            ln -s "$prikaz" "$PRACE/bin/$nazev"
    done
done
[[ -e $PRACE/bin/file && -e $PRACE/bin/dpkg ]] || chyba "file and dpkg are not on PATH"

kod=0
PATH=$PRACE/bin "$CPACK" --config "$KONFIGURACE" -G DEB -B "$PRACE/cpack" \
    -D CMAKE_SYSTEM_PREFIX_PATH= >"$PRACE/cpack.log" 2>&1 || kod=$?
((kod != 0)) || chyba "cpack succeeded without dpkg-shlibdeps: $(cat "$PRACE/cpack.log")"
grep -q 'dpkg-shlibdeps is not found' "$PRACE/cpack.log" ||
    chyba "cpack failed without naming dpkg-shlibdeps: $(cat "$PRACE/cpack.log")"
! compgen -G "$PRACE/cpack/*.deb" >/dev/null || chyba "a package was left: $(echo "$PRACE"/cpack/*.deb)"
