#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a blind user on Windows hears: the real program under Wine, beside a
# stand-in UI Automation core (uia_recorder.cpp) that writes down what the
# program tells a screen reader. The window is asked for its element as a
# screen reader asks when it starts, then driven by real key presses through
# the X server. Every new result must be told once, in words, the ceiling in
# other words than a computed figure; the list must be read with its rate as
# it takes the focus, and its new rate told as Qt tells it.
#   screen_reader_test.sh TEMPLATE PROGRAM PROBE UIA_CORE.dll
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
program=$2
probe=$3
core=$4
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }

cp "$core" "$wine_prefix/drive_c/windows/system32/UIAutomationCore.dll"
wine_env+=(WINEDLLOVERRIDES="mscoree,mshtml=;uiautomationcore=n")
record=$wine_prefix/drive_c/uia-record.txt

wine_step wine "$program" >"$scratch/out" 2>&1 &
pid=$!
wine_step wine "$probe" Ovinta >/dev/null || { echo "no window titled Ovinta"; exit 1; }
wine_step wine "$probe" Ovinta uia-root || { echo "the window did not answer for its UI Automation element"; exit 1; }

checked=0  # the lines of the record already matched: each expectation comes after the last
recorded_line() {  # LINE
    match=$(awk -v after="$checked" 'NR > after' "$record" 2>/dev/null | grep -n -x -F -m1 -- "$1" || true)
    [[ -n $match ]]
}
expect_recorded() {  # LINE: the stand-in records LINE within its time bound
    if ! (wait_until 30 "UI Automation to be told: $1" recorded_line "$1"); then
        echo "the record:"
        sed 's/^/  /' "$record" 2>/dev/null || true
        exit 1
    fi
    recorded_line "$1"
    checked=$((checked + ${match%%:*}))
    echo "recorded: $1"
}
notified() {  # the notifications' texts, as a screen reader would speak them
    sed -n 's/^notification [^=]*= //p' "$record"
}
window=$(within 10 "the window to be found" xdotool search --name '^Ovinta$' | head -1)
press() {  # KEY: one real key press, through the X server
    within 10 "the key $1 to be pressed" xdotool key --window "$window" "$1"
}
ceiling() {  # KBIT/S
    echo "Obergrenze $1 KBit/S statt der zu hohen errechneten Video-Bitrate"
}

expect_recorded "root Ovinta"
within 10 "the window to take the focus" xdotool windowfocus --sync "$window"

press Right
expect_recorded "event 20015 Länge des Rohlings in Minuten:Sekunden = 80:01"
expect_recorded "notification  = Video-Bitrate 1562 KBit/S"
press End
expect_recorded "notification  = $(ceiling 2344)"
press Tab
press space
expect_recorded "notification  = $(ceiling 2472)"
press Tab
press Tab
press Tab
expect_recorded "event 20005 Bitrate Audio = 128 KBit/S"
press Down
expect_recorded "notification Bitrate Audio = 160 KBit/S"
expect_recorded "notification  = $(ceiling 2440)"
press Home
expect_recorded "notification Bitrate Audio = 112 KBit/S"
expect_recorded "notification  = $(ceiling 2488)"

# Once each, and nothing else: nothing before the first key, no result
# twice, no rate twice. The record is whole once the program has ended.
wine_step wine "$probe" Ovinta close
await_exit 60 "the program to end once its window was closed" $pid
fail=0
[[ $exit_status -eq 0 ]] || { echo "the program did not end cleanly"; fail=1; }
expected=$(printf '%s\n' "Video-Bitrate 1562 KBit/S" "$(ceiling 2344)" "$(ceiling 2472)" "160 KBit/S" \
    "$(ceiling 2440)" "112 KBit/S" "$(ceiling 2488)")
if [[ $(notified) != "$expected" ]]; then
    echo "the notifications were not each new result and rate once:"
    notified | sed 's/^/  /'
    fail=1
fi
[[ $fail -eq 0 ]] && echo "a Windows screen reader was told every new result once, the ceiling in its own words, and the chosen rate"
exit $fail
