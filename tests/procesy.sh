# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# The processes of a shell test: sourced by tests/program/sezeni_x.sh and through it by every
# test that starts a program. What a test starts it records with its start time, waits for
# with a time limit, and ends only while the pid still shows that start time.
#
#   chyba TEXT                    "FAIL: TEXT", status 1
#   zkousej SECONDS COMMAND...    polls COMMAND until it succeeds, at most SECONDS (every
#                                 PRODLEVA seconds, 0.05 unless set): false if it never did
#   cekej WHAT COMMAND...         polls COMMAND until it succeeds, at most LIMIT seconds, or
#                                 fails naming WHAT; COMMAND may leave what it last saw in VIDENO
#   stiskni WHAT CHECK... -- PRESS...
#                                 PRESS (a key or click), then CHECK until it succeeds; a press
#                                 that a busy X server or Wine lost is pressed again after
#                                 OPAKUJ seconds with nothing done (CHECK's status 2: something
#                                 is under way, no press again); at most LIMIT seconds
#   spust_proces COMMAND...       starts COMMAND in the background, in a session of its own,
#                                 with a parent-death signal; its pid in PID, recorded
#   zapamatuj PID [PPID]          records the process now under PID
#   bezi PID                      true while PID runs, and is still the process recorded
#   pockej_na_proces PID WHAT     waits at most LIMIT seconds for a child to end: its status
#                                 in KOD
#   s_limitem WHAT COMMAND...     runs COMMAND in the foreground, at most LIMIT_PRIKAZU
#                                 seconds (LIMIT if not set)
#   ukonci_proces PID             TERM, and KILL after 5 s: only a recorded process, while it
#                                 is the one recorded
#
# A pid is free again once its process has ended and been reaped (bash reaps its own children
# as they end), and a busy machine soon hands it to another process: a pid is taken for the
# process recorded under it only while it still shows that start time.

LIMIT=${TERVANA_X_LIMIT:-20}
OPAKUJ=${TERVANA_OPAKUJ:-10}
VIDENO=
PID=
KOD=
declare -A ZACATKY=() # pid -> start time of the process recorded under it

chyba()
{
    echo "FAIL: $*" >&2
    exit 1
}

[[ ${EPOCHREALTIME:-} ]] || chyba "bash 5 is needed (EPOCHREALTIME)"

mikrosekundy()
{
    CAS=${EPOCHREALTIME//[.,]/}
}

zkousej()
{
    local limit=$1
    shift
    mikrosekundy
    local konec=$((CAS + limit * 1000000))
    until "$@"; do
        mikrosekundy
        ((CAS < konec)) || return 1
        sleep "${PRODLEVA:-0.05}"
    done
}

cekej()
{
    local co=$1
    shift
    VIDENO=
    zkousej "$LIMIT" "$@" || chyba "no $co within $LIMIT s${VIDENO:+ (seen: $VIDENO)}"
}

stiskni()
{
    local co=$1 kontrola=()
    shift
    while (($#)) && [[ $1 != -- ]]; do
        kontrola+=("$1")
        shift
    done
    shift
    local stisky=1 posledni
    "$@" || true
    mikrosekundy
    posledni=$CAS
    local konec=$((CAS + LIMIT * 1000000)) kod
    VIDENO=
    while :; do
        kod=0
        "${kontrola[@]}" || kod=$?
        ((kod != 0)) || break
        mikrosekundy
        ((CAS < konec)) ||
            chyba "no $co within $LIMIT s, pressed $stisky times${VIDENO:+ (seen: $VIDENO)}"
        ((kod != 2)) || posledni=$CAS
        if ((CAS - posledni > OPAKUJ * 1000000)); then
            echo "no $co within $OPAKUJ s of the press: pressed again" >&2
            "$@" || true
            stisky=$((stisky + 1))
            mikrosekundy
            posledni=$CAS
        fi
        sleep 0.05
    done
}

# The fields of /proc/PID/stat after the command's name, from the state on: [0] the state,
# [1] the parent's pid, [2] the process group, [19] the start time in clock ticks after boot.
STAT=()
precti_stat()
{
    local radek
    [[ -n $1 ]] && read -r radek 2>/dev/null </proc/"$1"/stat || return 1
    read -r -a STAT <<<"${radek##*) }"
}

# Records the process now under PID (PPID: only if that is still its parent), so that it is
# known by its start time from then on; false if there is no such process, and a pid recorded
# without its parent then stands for no process at all.
zapamatuj()
{
    if precti_stat "$1" && [[ -z ${2:-} || ${STAT[1]} == "$2" ]]; then
        ZACATKY[$1]=${STAT[19]}
        return 0
    fi
    [[ -n ${2:-} ]] || ZACATKY[$1]=-
    return 1
}

# True while the process runs, and for a recorded pid while it is still the process recorded;
# a zombie has ended.
bezi()
{
    precti_stat "$1" || return 1
    [[ ${STAT[0]} != Z ]] && [[ -z ${ZACATKY[$1]:-} || ${ZACATKY[$1]} == "${STAT[19]}" ]]
}

# The process group of this script: the script, its subshells and every command it runs in
# the foreground or a pipeline. What spust_proces starts is in a session of its own.
precti_stat $$
SKUPINA=${STAT[2]}

# Whether PID belongs to the script itself (its own process group), not to what it started.
je_skriptu()
{
    precti_stat "$1" && [[ ${STAT[2]} == "$SKUPINA" ]]
}

spust_proces()
{
    setpriv --pdeathsig TERM setsid "$@" &
    PID=$!
    zapamatuj "$PID"
}

skoncil_proces()
{
    ! bezi "$1"
}

pockej_na_proces()
{
    cekej "end of $2" skoncil_proces "$1"
    KOD=0
    wait "$1" 2>/dev/null || KOD=$?
}

# timeout ends COMMAND (a child it has not reaped, so no other process can have its pid);
# KILL 5 s after the TERM.
s_limitem()
{
    local co=$1 kod=0
    shift
    local limit=${LIMIT_PRIKAZU:-$LIMIT}
    timeout -k 5 "$limit" "$@" || kod=$?
    ((kod != 124 && kod != 137)) || chyba "$co did not end within $limit s"
    return "$kod"
}

ukonci_proces()
{
    [[ -n ${ZACATKY[$1]:-} ]] && bezi "$1" || return 0
    kill -TERM "$1" 2>/dev/null
    zkousej 5 skoncil_proces "$1" || kill -KILL "$1" 2>/dev/null
    return 0
}

# The process and everything under it, appended to POTOMCI, children before their parents'
# parents end; each child is recorded while its parent is still its parent.
POTOMCI=()
s_potomky()
{
    local pid
    for pid in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        zapamatuj "$pid" "$1" && s_potomky "$pid"
    done
    POTOMCI+=("$1")
}
