#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real ovinta.exe under Wine on a screen of the DPI given, in a
# private session and prefix, and checks what a Windows user meets: the
# caption, the client size, no minimise or maximise box, the result read off
# a screenshot and changed by a real key press, a clean close with status 0,
# nothing printed, and nothing written to the registry or the disk.
#   program_test.sh TEMPLATE PROGRAM PROBE DPI SCREENSHOT.png
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
program=$2
probe=$3
dpi=$4
screenshot=$5
command -v tesseract >/dev/null || { echo "tesseract is not installed"; exit 77; }

# The design's client area is 180 x 263 pixels at 96 dpi.
scaled() { echo $(( ($1 * dpi + 48) / 96 )); }
if [[ $dpi != 96 ]]; then
    wine_step wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
fi
wine_step wineserver -w

# What the prefix holds: every file with its size and time, and every
# registry value under its key. Left aside is what Wine itself makes anew at
# each start: the time stamps of the registry and its keys, the links of its
# drives and ports, and the hardware it finds (display adapters, monitors,
# network cards).
housekeeping='^(\./dosdevices/|\[(System\\\\CurrentControlSet\\\\(Control\\\\Class|Enum|Control\\\\Video|Control\\\\DeviceClasses)|Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\NetworkCards|Hardware))'
prefix_contents() {
    (cd "$wine_prefix" && find . ! -type d ! -name '*.reg' -printf '%p %s %T@\n'
     awk '/^#time=/ { next }
          /^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key); print key; next }
          NF { print key " " $0 }' *.reg) | grep -vE "$housekeeping" | sort
}
prefix_contents >"$scratch/before"

# Qt's warnings on Windows go to the debugger's output; Wine prints that.
wine_step WINEDEBUG=-all,+debugstr wine "$program" >"$scratch/out" 2>"$scratch/err" &
pid=$!
fail=0
wine_step wine "$probe" Ovinta >"$scratch/window" || { echo "no window titled Ovinta"; exit 1; }
tr -d '\r' <"$scratch/window" | sed 's/^/  /'
expect() {  # LINE
    tr -d '\r' <"$scratch/window" | grep -qxF "$1" || { echo "expected: $1"; fail=1; }
}
expect "caption Ovinta"
expect "close box yes"
expect "minimize box no"
expect "maximize box no"
expect "sizing border no"
read -r width height left top < <(tr -d '\r' <"$scratch/window" |
    sed -nE 's/^client ([0-9]+)x([0-9]+) at ([0-9-]+),([0-9-]+)$/\1 \2 \3 \4/p')
[[ ${width}x$height == "$(scaled 180)x$(scaled 263)" ]] || { echo "client area ${width}x$height"; fail=1; }

# The result as a person reads it: the label's place on the screen, enlarged
# for the text recogniser.
read -r result_left result_top result_width result_height < <(design_place lblResult)
result_rect="$(scaled "$result_width")x$(scaled "$result_height")"
result_rect+="+$((left + $(scaled "$result_left")))+$((top + $(scaled "$result_top")))"
result_on_screen() {  # NAME: sets `reading`
    within 20 "a screenshot" import -window root "$scratch/$1.png"
    convert "$scratch/$1.png" -crop "$result_rect" \
        +repage -colorspace gray -scale "$((400 * 96 / dpi))%" "$scratch/$1-result.png"
    reading=$(within 30 "the text recogniser" tesseract "$scratch/$1-result.png" - --psm 7 2>/dev/null | tr -d '\n')
}
reads() {  # NAME TEXT
    result_on_screen "$1"
    [[ $reading == *"$2"* ]]
}
# A busy machine may take a while to paint: read again until the result
# holds TEXT, within a time bound.
read_until() {  # NAME TEXT: what the result reads once it holds TEXT, or at the end of the wait
    (wait_until 60 "the result on the screen to read $2" reads "$1" "$2") || true
    result_on_screen "$1"
    echo "$reading"
}
first=$(read_until start 1561)
echo "  read: $first"
[[ $first == *1561* ]] || { echo "the result does not read 1561 KBit/S"; fail=1; }
cp "$scratch/start.png" "$screenshot"

window=$(within 10 "the window to be found" xdotool search --name '^Ovinta$' | head -1)
within 10 "the window to take the focus and the key Right" xdotool windowfocus --sync "$window" key Right
second=$(read_until after-key 1562)
echo "  read after Right: $second"
[[ $second == *1562* ]] || { echo "the key press did not make it 1562 KBit/S"; fail=1; }

wine_step wine "$probe" Ovinta close
await_exit 60 "the program to end once its window was closed" $pid
status=$exit_status
[[ $status -eq 0 ]] || { echo "exit status $status"; fail=1; }
[[ ! -s $scratch/out && ! -s $scratch/err ]] || { echo "it printed:"; cat "$scratch/out" "$scratch/err"; fail=1; }
wine_step wineserver -w
written=$(prefix_contents | diff "$scratch/before" - | sed -n 's/^[<>] /  written: /p' || true)
[[ -z $written ]] || { echo "$written"; fail=1; }
[[ $fail -eq 0 ]] && echo "the designed window at $dpi dpi, computed and closed cleanly, wrote nothing"
exit $fail
