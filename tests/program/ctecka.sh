#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program by keyboard as a blind user hears it: GNOME's screen reader Orca in a
# private X session with its own session bus and at-spi2 accessibility bus, without a speech
# engine, logging everything it would say. Keys come from xdotool one at a time, each when
# Orca has spoken what the last one brought.
#
#   ctecka.sh PROGRAM OUTDIR QT_VERSION
#
# On every screen Orca speaks the question with the focused option or field and the
# inscription of the headstone; Tab round a screen reaches only what it shows, never the
# covered number field. With Qt 6.8 and later (QT_VERSION, the program's Qt), Space on an
# option is heard with the estimate it gives (Qt sends the focused option's new description,
# which Orca speaks), the one the next screen reads; with Qt 6.4 Orca says "selected", and the
# estimate comes with the next screen. The closing screen gives the
# focus to "Konec", and Enter ends the program with 0. OUTDIR/ctecka-orca.log keeps Orca's log of the run, and the test's
# output what Orca said on each key. Exit status 77 (skipped) where Orca or at-spi2 is not installed or
# Orca does not start.
set -euo pipefail

if (($# != 3)); then
    echo "usage: $0 PROGRAM OUTDIR QT_VERSION" >&2
    exit 2
fi
PROGRAM=$1
VYSTUP=$2
SLYSI_ODHAD=0
[[ $(printf '%s\n' 6.8 "$3" | sort -V | head -n 1) == 6.8 ]] && SLYSI_ODHAD=1
PRESKOC=77
ATSPI=/usr/libexec/at-spi-bus-launcher
if ! command -v orca >/dev/null; then
    echo "SKIP: orca is not installed (Debian package orca)"
    exit $PRESKOC
fi
if [[ ! -x $ATSPI ]]; then
    echo "SKIP: $ATSPI is missing (Debian package at-spi2-core)"
    exit $PRESKOC
fi
# shellcheck source=tests/program/sezeni_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/sezeni_x.sh"

zacni_sezeni
export HOME=$SEZENI/domov XDG_CONFIG_HOME=$SEZENI/domov/.config XDG_DATA_HOME=$SEZENI/domov/.local
mkdir -p "$HOME" "$SEZENI/orca"
# No speech engine: speech-dispatcher without a sound card makes Orca hang; with none it still
# logs each utterance as "SPEECH OUTPUT: '...'".
cat >"$SEZENI/orca/user-settings.conf" <<'NASTAVENI'
{"general": {"speechServerFactory": "", "enableSpeech": true, "enableBraille": false,
             "activeProfile": ["Default", "default"], "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
NASTAVENI
LOG=$SEZENI/orca.log
: >"$LOG"
trap 'kod=$?; cp "$LOG" "$VYSTUP/ctecka-orca.log" 2>/dev/null || true; ukonci_sezeni "$kod"' EXIT

# The accessibility bus, announced on the session bus, and the screen reader on it.
spust_pomocnika "$ATSPI" >"$SEZENI/atspi.log" 2>&1
ATSPI_PID=$POMOCNIK
sbernice_bezi()
{
    bezi "$ATSPI_PID" || return 1
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null | grep -q 'unix:'
}
mikrosekundy
konec=$((CAS + LIMIT * 1000000))
until sbernice_bezi; do
    mikrosekundy
    if ! bezi "$ATSPI_PID" || ((CAS >= konec)); then
        echo "SKIP: the accessibility bus does not start: $(cat "$SEZENI/atspi.log")"
        exit $PRESKOC
    fi
    sleep 0.05
done
# Orca buffers its log in blocks, but a terminal line by line: it writes to a pseudo-terminal of
# script(1), which copies each line into the log at once.
ORCA="orca --user-prefs=$SEZENI/orca --debug-file=/dev/tty"
spust_pomocnika script --quiet --flush --return --command "$ORCA" "$LOG" </dev/null >/dev/null 2>&1
ORCA_PID=$POMOCNIK
# Orca takes events once it has started listening to the registry (Orca 43), or its AT-SPI
# event loop (Orca 48).
until grep -Eq 'ORCA: Starting (registry|Atspi main event loop)' "$LOG"; do
    mikrosekundy
    if ! bezi "$ORCA_PID" || ((CAS >= konec)); then
        echo "SKIP: Orca does not start: $(grep -v ' - ' "$LOG" | tail -3)"
        exit $PRESKOC
    fi
    sleep 0.05
done

# What Orca has said, one utterance a line, from line $1 of its speech on.
reci()
{
    grep -a 'SPEECH OUTPUT:' "$LOG" | sed -n "$1,\$p" | sed "s/^.*SPEECH OUTPUT: '//; s/' *{.*$//"
}
ODKUD=1
# True once Orca, since the last key, has said every text given, in this order.
rekla()
{
    bezi "$PROGRAM_PID" || chyba "the program ended"
    bezi "$ORCA_PID" || chyba "Orca ended: $(tail -3 "$LOG")"
    VIDENO=$(reci "$ODKUD" | paste -sd '|')
    local zbytek="|$VIDENO|" text
    for text in "$@"; do
        [[ $zbytek == *"$text"* ]] || return 1
        zbytek=${zbytek#*"$text"}
    done
}
# Sends a key (or types text with "type"), then waits for what Orca says on it.
klavesa()
{
    local klavesy=$1 pocet znaky
    shift
    # Orca echoes typed text key by key: the echo is waited for, so that it does not spill
    # into what the next key brings.
    if [[ $klavesy == type:* ]] && (($# == 0)); then
        mapfile -t znaky < <(grep -o . <<<"${klavesy#type:}")
        set -- "${znaky[@]}"
    fi
    pocet=$(grep -ac 'SPEECH OUTPUT:' "$LOG" || true)
    ODKUD=$((pocet + 1))
    if [[ $klavesy == type:* ]]; then
        xdotool type --delay 30 -- "${klavesy#type:}"
    else
        xdotool key "$klavesy"
    fi
    cekej "Orca saying \"$*\" after $klavesy" rekla "$@"
    SLYSET=$(reci "$ODKUD")
    # The number field, covered on the name and option screens, is never read there.
    if ((OBRAZOVKA != 1 && OBRAZOVKA != 5)); then
        grep -Eqx '(1980|0|12)|([0-9]+\. |Zadejte jméno).* text\.?' <<<"$SLYSET" &&
            chyba "on screen $OBRAZOVKA Orca read the covered number field: $(paste -sd '|' <<<"$SLYSET")"
    fi
    PRECTENO+=("$OBRAZOVKA $klavesy: $(paste -sd '|' <<<"$SLYSET")")
}
PRECTENO=()

OBRAZOVKA=0
spust_program env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM"
ODKUD=1
timeout "$LIMIT" xdotool windowfocus --sync "$OKNO" || chyba "the window takes no focus"
cekej "Orca reading the window and the first-name field" rekla "Tervana" "Křestní jméno"
klavesa type:Jan
klavesa Tab "Příjmení"
klavesa type:Novak
# Tab round the name screen: the surname, ">>", the first name; no covered number field.
klavesa Tab "Další otázka"
klavesa Tab "Křestní jméno"
OBRAZOVKA=1
klavesa Return "1. Zadejte rok narození (1850 až $(date +%Y))" "Náhrobek: Jan Novak"
klavesa type:1980
OBRAZOVKA=2
klavesa Return "2. Zadejte vaše pohlaví" "Muž" "Náhrobek: Jan Novak, 1980"
# Down checks "Žena": a woman's 75 years.
klavesa Down "Žena" "Náhrobek: Jan Novak, 1980 - 2055, Zemřela ve věku 75 let"
# The new question, its first option with the focus, the estimate so far.
OBRAZOVKA=3
klavesa Return "3. Jste ženatý / jste vdaná?" "Ano" "1980 - 2055, Zemřela ve věku 75 let"
# Tab round the option screen: ">>", "<<", the group's stop; no covered number field.
klavesa Tab "Další otázka"
klavesa Tab "Předchozí otázka"
klavesa Tab "3. Jste ženatý / jste vdaná?" "Ano"

# The questions on, each answered by its first option (Space), one by its second (Down);
# Orca speaks the question, the focused option and the inscription on each.
declare -A OTAZKA=(
    [4]="4. Bydlíte v obci s" [6]="6. Jsou všichni vaši prarodiče starší 80 let?"
    [7]="7. Zemřel některý z vašich rodičů na onemocnění srdce před 50. rokem věku?"
    [8]="8. Onemocněl některý z vašich rodičů nebo sourozenců rakovinou"
    [9]="9. Máte vysokoškolské vzdělání?" [10]="10. Máte vědecký titul?"
    [11]="11. Jste pracovně činný(á)?" [12]="12. Pracujete duševně nebo fyzicky?"
    [13]="13. Jak byste popsal(a) svůj charakter?" [14]="14. Cítíte se šťastný(á)?"
    [15]="15. Platil(a) jste někdy pokutu" [16]="16. Spíte více než 10 hodin denně?"
    [17]="17. Jak často sportujete?" [18]="18. Kolik cigaret kouříte denně?"
    [19]="19. Pijete pravidelně alkohol?" [20]="20. Navštěvujete pravidelně svého lékaře?"
)
declare -A PRVNI=([4]="Více než 1 mil. obyvatel" [12]="Duševně" [13]="Vznětlivý(á), podrážděný(á)"
    [14]="Šťastný(á)" [17]="5x týdně a více" [18]="Více než 40 cigaret denně")
declare -A DRUHA=([4]="10 tis. až 1 mil. obyvatel" [17]="2-3x týdně")
# The spoken inscription: the years and the age that fit them.
ODHAD=
odhad_sedi()
{
    local radek rok vek
    radek=$(grep -o 'Náhrobek: Jan Novak, 1980 - -\?[0-9]*, Zemřela ve věku -\?[0-9]* let' <<<"$SLYSET" |
        tail -1) || true
    [[ -n $radek ]] || chyba "on screen $OBRAZOVKA Orca spoke no inscription: $(paste -sd '|' <<<"$SLYSET")"
    rok=${radek#*1980 - }
    rok=${rok%%,*}
    vek=${radek#*věku }
    vek=${vek% let}
    ((vek == rok - 1980)) || chyba "Orca spoke \"$radek\": the age does not fit the years"
    ODHAD=$rok
}
# Space on the focused option; with Qt 6.8 the estimate follows "selected".
USLYSENO=
mezernik()
{
    if ((SLYSI_ODHAD)); then
        klavesa space "selected" "Náhrobek: Jan Novak, 1980 - "
        odhad_sedi
        USLYSENO=$ODHAD
    else
        klavesa space "selected"
    fi
}
mezernik
for OBRAZOVKA in 4 5 {6..20}; do
    if ((OBRAZOVKA == 5)); then
        klavesa Return "5. Zadejte vaši nadváhu" "Náhrobek: Jan Novak, 1980 - $ODHAD"
        klavesa type:12
        USLYSENO=
        continue
    fi
    predchozi=$ODHAD
    klavesa Return "${OTAZKA[$OBRAZOVKA]}" "${PRVNI[$OBRAZOVKA]:-Ano}" "Náhrobek: Jan Novak, 1980 - "
    odhad_sedi
    if [[ -n $USLYSENO ]]; then
        ((ODHAD == USLYSENO)) ||
            chyba "after Space Orca spoke $USLYSENO, screen $OBRAZOVKA reads $ODHAD"
        USLYSENO=
    fi
    # A new screen brings the estimate the answers so far give; overweight of 12 kg: -2.
    if ((OBRAZOVKA == 6)); then
        ((ODHAD == predchozi - 2)) || chyba "after 12 kg of overweight Orca spoke $ODHAD, not $((predchozi - 2))"
    fi
    if [[ -n ${DRUHA[$OBRAZOVKA]:-} ]]; then
        klavesa Down "${DRUHA[$OBRAZOVKA]}" "Náhrobek: Jan Novak, 1980 - "
    else
        mezernik
    fi
done
# The closing screen gives the focus to "Konec", read with the closing words and the
# inscription; Enter presses it.
OBRAZOVKA=21
klavesa Return "Konec" "Život je boj. Náhrobek: Jan Novak, 1980 - "
xdotool key Return
cekej_na_konec
((KOD == 0)) || chyba "the program exited with code $KOD after \"Konec\""
printf '%s\n' "${PRECTENO[@]}"
