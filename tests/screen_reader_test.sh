#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the screen reader Orca beside the program in a private desktop session
# (X server, session bus and the AT-SPI bus it starts), drives the window with
# real key presses and checks what Orca says: the lines it logs as SPEECH
# OUTPUT are what a blind user hears. Each new result and each rate the list
# shows are said once; where the program speaks through an announcement, no
# role word comes with them.
#   screen_reader_test.sh PROGRAM WAY
# WAY is how the program hands Orca its words: announcement (Qt 6.8 and
# later) or notification (a notification shown anew, which Orca 43 says
# with its role).
set -euo pipefail
program=$1
way=$2

command -v orca >/dev/null && command -v xdotool >/dev/null || { echo "orca or xdotool is not installed"; exit 77; }
# Orca runs once per user: it looks for other processes named orca of the
# same user, and refuses to start, or with --replace ends them. In a PID
# namespace of its own it sees none but its own, so it neither collides with
# the contributor's Orca nor touches it, and it ends with the namespace.
session_needs_namespace=yes
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/silent_speech.sh"
source "$(dirname "$0")/orca_speech.sh"
write_silent_speech_configuration "$scratch/config"
start_orca

press() {  # KEY: one real key press, through the X server
    within 10 "the key $1 to be pressed" "${desktop_env[@]}" LANG=C.UTF-8 xdotool key --window "$window" "$1"
}

# Orca's own start (Python, the accessibility bus, speech-dispatcher) is the
# slowest step on a busy machine.
expect_spoken "Screen reader on" 90
"${desktop_env[@]}" "$program" >"$scratch/program.out" 2>&1 &
session_pids=($! "${session_pids[@]}")
window=""
found_window() {
    window=$(within 10 "a look for the window" "${desktop_env[@]}" LANG=C.UTF-8 \
        xdotool search --onlyvisible --name '^Ovinta$' 2>/dev/null | head -1) || true
    [[ -n $window ]]
}
wait_until 30 "the window titled Ovinta to appear" found_window
within 10 "the window to take the focus" "${desktop_env[@]}" LANG=C.UTF-8 xdotool windowfocus --sync "$window"

# Orca speaks in the order the events reach it: once the words of a key have
# come, no late repeat of the key before is on its way. So what a key must
# say once is counted as the next key's words come, up to them.
once_from=0
once_texts=()
said_once() {  # TEXT...: each of them once, in the words of the last key
    once_texts=("$@")
}
times_said() {  # FROM TEXT: how many lines after line FROM of the log, up to the last matched, hold TEXT
    grep -n -F "SPEECH OUTPUT: '" "$spoken" | awk -F: -v after="$1" -v upto="$checked" '$1 > after && $1 <= upto' |
        grep -c -w -F -- "$2" || true
}
step() {  # KEY TEXT...: the key, then a line holding each TEXT, in any order
    local from=$checked text times
    press "$1"
    expect_spoken_in_any_order "${@:2}"
    for text in "${once_texts[@]}"; do
        times=$(times_said "$once_from" "$text")
        if [[ $times -ne 1 ]]; then
            echo "Orca said \"$text\" $times times, not once"
            show_spoken
            exit 1
        fi
    done
    once_from=$from
    once_texts=()
}

expect_spoken "Länge des Rohlings in Sekunden"
step Right "4801" "Video-Bitrate 1562 KBit/S"
said_once "Video-Bitrate 1562 KBit/S"
step End "7200" "Obergrenze 2344 KBit/S statt der zu hohen errechneten Video-Bitrate"
said_once "Obergrenze 2344 KBit/S"
step Tab "Audio 1"
step space "not checked" "Obergrenze 2472 KBit/S"
said_once "Obergrenze 2472 KBit/S"
step Tab "Audio 2"
step Tab "Länge des MPEG-Streams in Sekunden"
# Orca names the list by its label; the rate it shows comes from Orca where
# Orca reads it, else from the program.
step Tab "Bitrate Audio" "128 KBit/S"
said_once "128 KBit/S"
step Down "160 KBit/S" "Obergrenze 2440 KBit/S"
said_once "160 KBit/S" "Obergrenze 2440 KBit/S"
step Home "112 KBit/S" "Obergrenze 2488 KBit/S"
said_once "112 KBit/S" "Obergrenze 2488 KBit/S"
# Away and back, nothing changed: the rate once more, once.
step Tab "Länge des Rohlings in Sekunden"
step shift+Tab "Bitrate Audio" "112 KBit/S"
said_once "112 KBit/S"
step Tab "Länge des Rohlings in Sekunden"

if [[ $way == announcement ]] && said | grep -q -i -w -E "notification|Benachrichtigung"; then
    echo "Orca said the announcement's role"
    show_spoken
    exit 1
fi
echo "Orca spoke every new result, the ceiling and the chosen rate, each once"
