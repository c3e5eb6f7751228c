#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program in a private desktop session and reads what a window manager
# sees of its window: a fixed size, no place of its own, a close function but
# neither minimise nor maximise, its title, class and icons.
#   window_manager_hints.sh PROGRAM CLOSER
set -euo pipefail
program=$1
closer=$2

source "$(dirname "$0")/desktop_session.sh"
"${desktop_env[@]}" "$program" >"$scratch/program.log" 2>&1 &
pid=$!

window=""
found_window() {
    for id in $(within 10 "the window tree" xwininfo -root -tree 2>/dev/null | awk '/"Ovinta"/ { print $1 }'); do
        within 10 "a window's size hints" xprop -id "$id" WM_NORMAL_HINTS 2>/dev/null | grep -q "minimum size" &&
            window=$id
    done
    [[ -n $window ]]
}
# What the program said, where its window never came (seen once on a busy
# machine: it had aborted).
if ! (wait_until 30 "a window titled Ovinta with its size hints" found_window); then
    echo "The program wrote:"
    tail -20 "$scratch/program.log"
    exit 1
fi
found_window
properties=$(within 10 "the window's properties" xprop -id "$window")

fail=0
expect() {  # PATTERN WHAT
    grep -qE "$1" <<<"$properties" || { echo "missing: $2"; fail=1; }
}
refuse() {  # PATTERN WHAT
    ! grep -qE "$1" <<<"$properties" || { echo "unwanted: $2"; fail=1; }
}
expect 'program specified minimum size: 180 by 263' "minimum size 180 x 263"
expect 'program specified maximum size: 180 by 263' "maximum size 180 x 263"
refuse 'specified location' "a place of its own"
expect '_NET_WM_NAME\(UTF8_STRING\) = "Ovinta"' "the title Ovinta"
expect 'WM_CLASS\(STRING\) = "ovinta", "Ovinta"' "the class ovinta, Ovinta"
expect 'Icon \(16 x 16\)' "a 16 x 16 icon"
expect 'Icon \(32 x 32\)' "a 32 x 32 icon"

# Motif hints: flags, functions, decorations. Minimise is 8 and maximise 16 among
# the functions, 32 and 64 among the decorations; close is function 32.
read -r flags functions decorations < <(sed -nE 's/^_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+).*/\1 \2 \3/p' <<<"$properties")
if [[ -z ${flags:-} ]]; then
    echo "missing: Motif window manager hints"
    fail=1
else
    (( (functions & 0x20) != 0 )) || { echo "no close function"; fail=1; }
    (( (functions & 0x18) == 0 && (functions & 0x1) == 0 )) || { echo "minimise or maximise allowed"; fail=1; }
    (( (decorations & 0x60) == 0 && (decorations & 0x1) == 0 )) || { echo "minimise or maximise button"; fail=1; }
fi

within 40 "the window to be asked to close" "$closer" Ovinta 30
await_exit 30 "the program to end once its window was closed" $pid
[[ $exit_status -eq 0 ]] || { echo "exit status $exit_status"; fail=1; }
[[ $fail -eq 0 ]] && echo "the window manager sees a fixed 180 x 263 window with a close button only"
exit $fail
