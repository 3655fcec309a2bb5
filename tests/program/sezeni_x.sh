# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# Sourced by the tests of the whole program, tools/screenshot.sh and tools/windows/start: a
# private X session for the program and a trap that ends everything it started, by pid, and
# removes its files. Its processes are tests/procesy.sh's (cekej, bezi, ...).
#
#   zacni_sezeni                  Xvfb on a free display, a session bus of its own and a
#                                 private XDG_RUNTIME_DIR; exports DISPLAY and the rest
#   zacni_sezeni_weston           the same with a Wayland session: Weston on that Xvfb with
#                                 XWayland; exports WAYLAND_DISPLAY, DISPLAY (XWayland's) and
#                                 DISPLAY_VSTUPU (Xvfb's, where the user's input comes in)
#   spust_program PROGRAM [ARG]   starts the program, waits for its mapped window: OKNO
#   spust_pomocnika PROGRAM [ARG] starts a helper of the session (a screen reader, the
#                                 accessibility bus): its pid in POMOCNIK; the trap ends it
#                                 and every process started under it, and any process left
#                                 that carries the session's XDG_RUNTIME_DIR
#   cekej_na_konec                waits for the program to end: its exit code in KOD
#   nova_otazka                   (for cekej) the question of a screen other than the one
#                                 PREDCHOZI_OTISK holds, drawn whole: its checksum in OTISK
#   nakresleno [WINDOW [GEOMETRY]]  (for cekej) WINDOW (the program's when empty), or
#                                 GEOMETRY of it, drawn whole: the capture in $SEZENI/kresba.png
#   orez NAME [SCALE]             the crop geometry of widget NAME of the form (OBDELNIK)
#   klikni_na NAME [SCALE]        a click where a user clicks it (BOD)
#   k_otazce_pohlavi              from the name screen to the sex question by keys
#   pixely GEOMETRY [PICTURE]     RRGGBB of every pixel of GEOMETRY, as "x y RRGGBB" lines, in
#                                 PICTURE (a file) or else in a capture of the program's window
#   najdi_box, box_zavren         (for cekej) a box "Chyba" shown (BOX), none shown
#
# With ZAVRI_OKNO set (the X client tests/program/zavri_okno.cpp):
#   barva X Y [WINDOW]            the colour of a pixel of WINDOW (the program's by default),
#                                 read straight from the X server, as RRGGBB: BARVA
#   nacti_info                    what the X server says of the program's window: INFO[title],
#                                 INFO[size] ("W H"), INFO[min], INFO[max], INFO[position],
#                                 INFO[asked], INFO[mapped]
#   over_okno                     the program's window titled "Tervana", mapped, fixed at the
#                                 form's size, SIRKA x VYSKA
#   over_stred WHAT [SLACK]       the program's window centred on the screen, its top edge at
#                                 most SLACK pixels low (1 unless given): its size in VELIKOST
#
# Every process is started in a session of its own with a parent-death signal, so that even a
# killed script takes Xvfb, the bus and the program with it, and a listing of the session's
# processes tells them from the script's own; the trap covers every ordinary end, and ends
# Weston's own children (XWayland, its shell's clients) too.

# shellcheck source=tests/procesy.sh
source "$(dirname "${BASH_SOURCE[0]}")/../procesy.sh"
SEZENI=
XVFB_PID=
WESTON_PID=
DBUS_PID=
PROGRAM_PID=
POMOCNICI=()
POMOCNIK=
OKNO=
# Where the trap saves the window when a run fails (empty: nowhere).
SNIMEK_CHYBY=${SNIMEK_CHYBY:-}

# The window's widgets as its form places them (tests/geometrie.py): OBDELNIK[NAME] is
# "left top width height", BOD[NAME] "x y", the point a user clicks.
declare -A OBDELNIK=() BOD=()
while read -r nazev x y w h bx by; do
    OBDELNIK[$nazev]="$x $y $w $h"
    BOD[$nazev]="$bx $by"
done < <("$(dirname "${BASH_SOURCE[0]}")/../geometrie.py")
[[ -n ${OBDELNIK[THlOkno]:-} ]] || chyba "no window in ui/okno.ui (tests/geometrie.py)"
read -r _ _ SIRKA VYSKA <<<"${OBDELNIK[THlOkno]}"

# The device pixels wholly inside widget $1 at scale factor ${2:-1}, as a crop geometry.
orez()
{
    local w h x y
    read -r x y w h <<<"${OBDELNIK[$1]}"
    awk -v f="${2:-1}" -v w="$w" -v h="$h" -v x="$x" -v y="$y" 'function strop(v) { return v == int(v) ? v : int(v) + 1 }
        BEGIN { x0 = strop(x * f); y0 = strop(y * f); printf "%dx%d+%d+%d", int((x + w) * f) - x0, int((y + h) * f) - y0, x0, y0 }'
}

# A click where a user clicks widget $1, at scale factor ${2:-1}.
klikni_na()
{
    local x y
    read -r x y <<<"${BOD[$1]}"
    xdotool mousemove --window "$OKNO" "$(awk -v f="${2:-1}" -v v="$x" 'BEGIN { print int(v * f) }')" \
        "$(awk -v f="${2:-1}" -v v="$y" 'BEGIN { print int(v * f) }')" click 1
}

precti_displej()
{
    bezi "$XVFB_PID" || chyba "Xvfb ended: $(cat "$SEZENI/xvfb.log")"
    local cislo=
    read -r cislo 2>/dev/null <"$SEZENI/displej" || return 1
    [[ $cislo =~ ^[0-9]+$ ]] || return 1
    export DISPLAY=:$cislo
}

precti_sbernici()
{
    bezi "$DBUS_PID" || chyba "dbus-daemon ended: $(cat "$SEZENI/dbus.log")"
    local adresa=
    read -r adresa 2>/dev/null <"$SEZENI/sbernice" || return 1
    [[ $adresa == unix:* ]] || return 1
    export DBUS_SESSION_BUS_ADDRESS=$adresa
}

priprav_sezeni()
{
    SEZENI=${1:-$(mktemp -d "${TMPDIR:-/tmp}/tervana-x.XXXXXX")}
    trap ukonci_sezeni EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS XAUTHORITY
    export LC_ALL=C.UTF-8
    export XDG_RUNTIME_DIR=$SEZENI/runtime
    mkdir -p "$SEZENI"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

spust_sbernici()
{
    local fd
    exec {fd}>"$SEZENI/sbernice"
    spust_proces dbus-daemon --session --nofork --nopidfile \
        --address="unix:path=$SEZENI/bus" --print-address="$fd" >"$SEZENI/dbus.log" 2>&1
    DBUS_PID=$PID
    exec {fd}>&-
    cekej "address from dbus-daemon" precti_sbernici
}

zacni_sezeni()
{
    priprav_sezeni "$@"
    # Xvfb writes the number of the display it found free once it takes connections.
    local fd
    exec {fd}>"$SEZENI/displej"
    spust_proces Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp \
        -noreset >"$SEZENI/xvfb.log" 2>&1
    XVFB_PID=$PID
    exec {fd}>&-
    cekej "display from Xvfb" precti_displej
    spust_sbernici
}

# A session that several scripts share, one after another (the tests of a ctest fixture), in
# folder $1: a keeper holds Xvfb and the bus, and ends them once $1/sezeni is gone or the
# process that ran zacni_sdilene_sezeni's parent (ctest) has ended, or after two hours.
#
#   zacni_sdilene_sezeni DIR      starts the keeper, waits for its session
#   pripoj_sezeni DIR             this script draws in that session: DISPLAY and the rest;
#                                 its trap ends what it started itself, and its own files
#   ukonci_sdilene_sezeni DIR     ends the keeper and with it the session
drz_sezeni()
{
    local slozka=$1 vlastnik=$2
    ZACATKY[$vlastnik]=$3
    zacni_sezeni "$slozka/x"
    precti_stat $$
    printf 'export DISPLAY=%q DBUS_SESSION_BUS_ADDRESS=%q XDG_RUNTIME_DIR=%q\nSTRAZCE="%s %s"\n' \
        "$DISPLAY" "$DBUS_SESSION_BUS_ADDRESS" "$XDG_RUNTIME_DIR" $$ "${STAT[19]}" >"$slozka/sezeni.novy"
    mv "$slozka/sezeni.novy" "$slozka/sezeni"
    sezeni_opusteno()
    {
        [[ ! -e $slozka/sezeni ]] || ! bezi "$vlastnik"
    }
    PRODLEVA=0.2 zkousej 7200 sezeni_opusteno || true
}

zacni_sdilene_sezeni()
{
    local slozka=$1
    ukonci_sdilene_sezeni "$slozka"
    mkdir -p "$slozka"
    precti_stat "$PPID" || chyba "no parent process"
    setsid bash -c 'source "$1"; drz_sezeni "$2" "$3" "$4"' strazce "${BASH_SOURCE[0]}" \
        "$slozka" "$PPID" "${STAT[19]}" >"$slozka/strazce.log" 2>&1 </dev/null &
    local strazce=$!
    zapamatuj "$strazce"
    sezeni_pripraveno()
    {
        bezi "$strazce" || chyba "the keeper of the shared session ended: $(cat "$slozka/strazce.log")"
        [[ -e $slozka/sezeni ]]
    }
    cekej "the shared X session" sezeni_pripraveno
}

pripoj_sezeni()
{
    local slozka=$1 pid start
    [[ -e $slozka/sezeni ]] || chyba "no shared X session in $slozka (its fixture's setup did not run)"
    # shellcheck source=/dev/null
    source "$slozka/sezeni"
    read -r pid start <<<"$STRAZCE"
    ZACATKY[$pid]=$start
    bezi "$pid" || chyba "the keeper of the shared X session has ended"
    local runtime=$XDG_RUNTIME_DIR displej=$DISPLAY sbernice=$DBUS_SESSION_BUS_ADDRESS
    priprav_sezeni "$(mktemp -d "$slozka/test.XXXXXX")"
    export XDG_RUNTIME_DIR=$runtime DISPLAY=$displej DBUS_SESSION_BUS_ADDRESS=$sbernice
}

ukonci_sdilene_sezeni()
{
    local slozka=$1 pid start
    [[ -e $slozka/sezeni ]] || return 0
    # The keeper's pid alone: what this script starts from now on must not carry the
    # session's variables, or the keeper's last sweep would take it for the session's.
    read -r pid start < <(sed -n 's/^STRAZCE="\(.*\)"$/\1/p' "$slozka/sezeni")
    rm -f "$slozka/sezeni"
    ZACATKY[$pid]=$start
    zkousej "$LIMIT" skoncil_proces "$pid" || ukonci_proces "$pid"
}

# Weston takes a free X display for XWayland and holds its lock file, which carries
# Weston's pid; XWayland itself starts with the first X client.
precti_westona()
{
    bezi "$WESTON_PID" || chyba "weston ended: $(cat "$SEZENI/weston.log")"
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || return 1
    local zamek pid
    for zamek in /tmp/.X*-lock; do
        read -r pid 2>/dev/null <"$zamek" || continue
        [[ $pid == "$WESTON_PID" ]] || continue
        zamek=${zamek#/tmp/.X}
        [[ -S /tmp/.X11-unix/X${zamek%-lock} ]] || return 1
        export DISPLAY=:${zamek%-lock}
        return 0
    done
    # Else the display weston's log names.
    zamek=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$SEZENI/weston.log")
    if [[ $zamek =~ ^[0-9]+$ && -S /tmp/.X11-unix/X$zamek ]]; then
        export DISPLAY=:$zamek
        return 0
    fi
    VIDENO=$(grep -i xwayland "$SEZENI/weston.log" | tail -1)
    return 1
}

spravce_bezi()
{
    bezi "$WESTON_PID" || chyba "weston ended: $(cat "$SEZENI/weston.log")"
    VIDENO=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1)
    [[ $VIDENO == *"window id"* ]]
}

# Weston's headless backend has no seat, so XWayland gets no pointer and no keyboard (and
# XTEST's pointer brings it down); Weston's X11 backend on Xvfb takes Xvfb's pointer and
# keyboard as its seat. Its output fills the screen at (0, 0), so XWayland's coordinates
# are Xvfb's.
zacni_sezeni_weston()
{
    zacni_sezeni
    export DISPLAY_VSTUPU=$DISPLAY
    export WAYLAND_DISPLAY=tervana-wayland
    # Weston 12 and later name the backend "x11"; Weston 10 (Debian 12) its module.
    local verze zadni=x11-backend.so
    verze=$(weston --version 2>/dev/null | sed -n 's/^weston \([0-9]*\).*/\1/p')
    ((${verze:-0} >= 12)) && zadni=x11
    spust_proces weston --backend="$zadni" --width=1024 --height=768 \
        --socket="$WAYLAND_DISPLAY" --xwayland --no-config --idle-time=0 \
        >"$SEZENI/weston.log" 2>&1
    WESTON_PID=$PID
    cekej "Wayland socket and X display from weston" precti_westona
    # The first X client starts XWayland; the program comes once Weston manages its windows.
    cekej "XWayland's window manager" spravce_bezi
}

najdi_okno()
{
    bezi "$PROGRAM_PID" || chyba "the program ended before its window was mapped"
    local id
    if ! id=$(xdotool search --onlyvisible --name '^Tervana$' 2>/dev/null); then
        VIDENO="mapped windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null |
            sed 's/.*/"&"/' | paste -sd ' ')"
        return 1
    fi
    [[ $id =~ ^[0-9]+$ ]] || chyba "more than one mapped window named Tervana: ${id//$'\n'/ }"
    OKNO=$id
}

spust_program()
{
    spust_proces "$@"
    PROGRAM_PID=$PID
    cekej "mapped Tervana window" najdi_okno
}

spust_pomocnika()
{
    spust_proces "$@"
    POMOCNIK=$PID
    POMOCNICI+=("$POMOCNIK")
}

# A part of the program's window as one checksum, into OTISK.
OTAZKA=$(orez LabelOtazka)
otisk_mista()
{
    OTISK=$(import -window "$OKNO" -crop "$1" +repage -depth 8 rgb:- 2>/dev/null | md5sum) ||
        chyba "cannot capture the window"
    OTISK=${OTISK%% *}
}

PREDCHOZI_OTISK=
nova_otazka()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    otisk_mista "$OTAZKA"
    [[ $OTISK != "$PREDCHOZI_OTISK" ]] || return 1
    local prvni=$OTISK
    otisk_mista "$OTAZKA"
    [[ $OTISK == "$prvni" ]]
}

# Drawn whole: the same pixels in two captures in a row, and more than one colour in them (a
# window mapped but not yet painted is one colour), unless it is a single pixel.
KRESBA_PRED=
nakresleno()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    local barev podpis w h orez=()
    [[ -z ${2:-} ]] || orez=(-crop "$2" +repage)
    import -window "${1:-$OKNO}" "${orez[@]}" "$SEZENI/kresba.png" 2>/dev/null || return 1
    read -r barev podpis w h < <(identify -format '%k %# %w %h\n' "$SEZENI/kresba.png") ||
        return 1
    VIDENO="$barev colours"
    if ((barev > 1 || w * h == 1)) && [[ $podpis == "$KRESBA_PRED" ]]; then
        KRESBA_PRED=
        return 0
    fi
    KRESBA_PRED=$podpis
    return 1
}

pixely()
{
    if [[ -n ${2:-} ]]; then
        cat "$2"
    else
        import -window "$OKNO" png:- 2>/dev/null
    fi | convert - -crop "$1" +repage -alpha off -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\):.*#\([0-9A-F]\{6\}\).*/\1 \2 \3/p'
}

BOX=
najdi_box()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    BOX=$(xdotool search --onlyvisible --name '^Chyba$' 2>/dev/null | head -n 1) || true
    [[ -n $BOX ]]
}
box_zavren()
{
    ! xdotool search --onlyvisible --name '^Chyba$' >/dev/null 2>&1
}

barva()
{
    local r g b
    read -r r g b < <("$ZAVRI_OKNO" pixel "${3:-$OKNO}" "$1" "$2") ||
        chyba "cannot read pixel ($1,$2)"
    printf -v BARVA '%02X%02X%02X' "$r" "$g" "$b"
}

declare -A INFO=()
nacti_info()
{
    local klic hodnota
    INFO=()
    while read -r klic hodnota; do
        INFO[$klic]=$hodnota
    done < <("$ZAVRI_OKNO" info "$OKNO")
}

over_okno()
{
    nacti_info
    [[ ${INFO[title]:-} == Tervana ]] || chyba "window title \"${INFO[title]:-}\", not \"Tervana\""
    [[ ${INFO[mapped]:-} == yes ]] || chyba "window not mapped"
    [[ ${INFO[size]:-} == "$SIRKA $VYSKA" ]] ||
        chyba "client area ${INFO[size]:-?}, not $SIRKA x $VYSKA"
    [[ ${INFO[min]:-} == "$SIRKA $VYSKA" && ${INFO[max]:-} == "$SIRKA $VYSKA" ]] ||
        chyba "resizable: size hints min ${INFO[min]:-?}, max ${INFO[max]:-?}"
}

over_stred()
{
    local sirka vyska x y w h vyse=${2:-1}
    nacti_info
    VELIKOST=${INFO[size]:-}
    read -r w h <<<"$VELIKOST"
    read -r sirka vyska < <(xdotool getdisplaygeometry)
    read -r x y <<<"${INFO[position]:-}"
    ((${x:-0} - (sirka - w) / 2 <= 1 && (sirka - w) / 2 - ${x:-0} <= 1 &&
        ${y:-0} - (vyska - h) / 2 <= vyse && (vyska - h) / 2 - ${y:-0} <= 1)) ||
        chyba "$1: the $w x $h window at ${INFO[position]:-?}, not centred on the" \
            "${sirka}x$vyska screen"
}

cekej_na_konec()
{
    pockej_na_proces "$PROGRAM_PID" "the program"
    PROGRAM_PID=
}

# The walk every test of the window under a desktop's settings takes: focus, no pointer over
# the window, empty names, Enter, the birth year 1970, Enter; on the sex question, drawn
# whole, the picture is in $SEZENI/kresba.png.
k_otazce_pohlavi()
{
    timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"
    xdotool mousemove 0 0
    cekej "the name screen drawn" nakresleno
    otisk_mista "$OTAZKA"
    PREDCHOZI_OTISK=$OTISK
    xdotool key Return
    cekej "the birth-year screen after Enter" nova_otazka
    PREDCHOZI_OTISK=$OTISK
    xdotool type --delay 20 1970
    xdotool key Return
    cekej "the sex question after the birth year and Enter" nova_otazka
    cekej "the window drawn whole on the sex question" nakresleno
}

# Ends what the session started and exits with the script's status: $1, or else the status
# it is called with. A trap passes it as $1: under errexit "(exit $kod)" before the call
# would end the trap there, and leave everything running.
ukonci_sezeni()
{
    local kod=${1:-$?}
    set +e
    trap - EXIT HUP INT TERM
    if ((kod != 0)) && [[ -n $SNIMEK_CHYBY && -n $OKNO ]] && bezi "$PROGRAM_PID"; then
        import -window "$OKNO" "$SNIMEK_CHYBY" 2>/dev/null &&
            echo "The window as the run failed: $SNIMEK_CHYBY" >&2
    fi
    # Weston's children, known before Weston ends: they outlive it by a moment.
    local pid deti=()
    POTOMCI=()
    for pid in "${POMOCNICI[@]}"; do
        bezi "$pid" && s_potomky "$pid"
    done
    if bezi "$WESTON_PID"; then
        for pid in $(cat /proc/"$WESTON_PID"/task/*/children 2>/dev/null); do
            zapamatuj "$pid" "$WESTON_PID" && deti+=("$pid")
        done
    fi
    for pid in "$PROGRAM_PID" "${POTOMCI[@]}" "$DBUS_PID" "$XVFB_PID" "$WESTON_PID" "${deti[@]}"; do
        [[ -n $pid ]] || continue
        if bezi "$pid"; then
            ukonci_proces "$pid"
        elif [[ $pid == "$PROGRAM_PID" ]]; then
            wait "$pid"
            echo "The program had ended with exit code $?" >&2
        fi
        wait "$pid" 2>/dev/null
    done
    # What the session started that has left its parent (a service D-Bus activates has none):
    # every process that still carries this session's runtime directory, but the script's own
    # (its subshells, the grep below), recorded before its environment is read again, so
    # that a pid taken over since the search is left alone.
    if [[ -n $SEZENI ]]; then
        local nase="XDG_RUNTIME_DIR=$SEZENI/runtime"
        for pid in $(grep -lzx "$nase" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3); do
            ! je_skriptu "$pid" || continue
            zapamatuj "$pid" && grep -qzx "$nase" /proc/"$pid"/environ 2>/dev/null &&
                ukonci_proces "$pid"
        done
    fi
    [[ -n $SEZENI ]] && rm -rf "$SEZENI"
    exit "$kod"
}
