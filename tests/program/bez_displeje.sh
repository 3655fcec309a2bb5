#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started where no window can be opened, as a user does from a text console or
# over ssh: it says so in one line on standard error and ends with a status that is no
# success, not with Qt's abort and a core dump.
#
#   bez_displeje.sh PROGRAM
#
#   no display at all     DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset
#   a display nobody has  DISPLAY names an X display that no server serves, under a UTF-8
#                         locale and under LANG=C (a fresh container's), where Qt 6.8 first
#                         warns that the locale is not UTF-8
set -euo pipefail

if (($# != 1)); then
    echo "usage: $0 PROGRAM" >&2
    exit 2
fi
PROGRAM=$(realpath "$1")
PRACE=$(mktemp -d "${TMPDIR:-/tmp}/tervana-bez.XXXXXX")
trap 'rm -rf "$PRACE"' EXIT
mkdir -m 0700 "$PRACE/runtime"
cd "$PRACE"
# A core dump would land here, as "core" or "core.PID".
ulimit -c unlimited 2>/dev/null || true

chyba()
{
    echo "FAIL: $*" >&2
    exit 1
}

# The X display with the highest free number: no lock file and no socket for it.
volny_displej()
{
    local n
    for ((n = 999; n > 100; n--)); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { echo ":$n"; return; }
    done
    chyba "no free X display number"
}

# spust CASE EXPECTED-WORDS [VAR=VALUE...]   (the locale is C.UTF-8 unless LC_ALL= is given)
spust()
{
    local pripad=$1 cekane=$2 kod=0 radku promenna
    local -a bez=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY -u LANG)
    shift 2
    for promenna in $(compgen -e); do
        [[ $promenna != LC_* ]] || bez+=(-u "$promenna")
    done
    rm -f core core.*
    env "${bez[@]}" LC_ALL=C.UTF-8 \
        XDG_RUNTIME_DIR="$PRACE/runtime" "$@" timeout -s KILL 60 "$PROGRAM" \
        </dev/null >"$PRACE/vystup" 2>"$PRACE/chyby" || kod=$?
    ((kod != 0)) || chyba "$pripad: the program reported success (0) without opening a window"
    ((kod < 128)) || chyba "$pripad: the program died of signal $((kod - 128)): $(cat "$PRACE/chyby")"
    radku=$(wc -l <"$PRACE/chyby")
    ((radku == 1)) || chyba "$pripad: $radku lines on stderr instead of one:"$'\n'"$(cat "$PRACE/chyby")"
    grep -q "$cekane" "$PRACE/chyby" || chyba "$pripad: stderr does not say \"$cekane\": $(cat "$PRACE/chyby")"
    [[ ! -s $PRACE/vystup ]] || chyba "$pripad: output on stdout: $(cat "$PRACE/vystup")"
    ! compgen -G 'core*' >/dev/null || chyba "$pripad: a core dump was left: $(echo core*)"
}

spust "no display" "no display"
spust "a display nobody has" "could not connect to display" DISPLAY="$(volny_displej)"
spust "a display nobody has, LANG=C" "could not connect to display" \
    DISPLAY="$(volny_displej)" LC_ALL= LANG=C
