#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the screen reader Orca beside the program in a private desktop session
# (X server, session bus and the AT-SPI bus it starts), drives the window with
# real key presses and checks what Orca says: the lines it logs as SPEECH
# OUTPUT are what a blind user hears.
#   screen_reader_test.sh PROGRAM
set -euo pipefail
program=$1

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

expect_spoken "Länge des Rohlings in Sekunden"
press Right
expect_spoken "4801"
expect_spoken "Video-Bitrate 1562 KBit/S"
press End
expect_spoken "7200"
expect_spoken "Obergrenze 2344 KBit/S statt der zu hohen errechneten Video-Bitrate"
press Tab
expect_spoken "Audio 1"
press space
expect_spoken "not checked"
expect_spoken "Obergrenze 2472 KBit/S"
press Tab
expect_spoken "Audio 2"
press Tab
expect_spoken "Länge des MPEG-Streams in Sekunden"
press Tab
expect_spoken "Bitrate Audio"
expect_spoken "128 KBit/S"
press Down
expect_spoken "160 KBit/S, Obergrenze 2440 KBit/S"
press Home
expect_spoken "112 KBit/S, Obergrenze 2488 KBit/S"
echo "Orca spoke every new result, the ceiling and the chosen rate"
