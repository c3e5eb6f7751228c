#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real ovinta.exe under Wine with the system colours of one of
# Windows 11's contrast themes, as Microsoft documents them, and checks in a
# screenshot what a user of that theme meets at the ceiling: the result's
# ground is the theme's button face, and its ink a red that reads at 4.5:1
# there and still looks red (CIELAB chroma 40 or more).
#   contrast_theme_test.sh TEMPLATE PROGRAM PROBE night-sky|desert
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
program=$2
probe=$3
theme=$4

contrast_theme_colours "$theme" || exit 2
# One Wine server for the whole test, which ends with the session: one that
# ends between two clients resets the second's connection.
wine_step wineserver -p
set_system_colours

wine_step wine "$program" >/dev/null 2>&1 &
pid=$!
wine_step wine "$probe" Ovinta >"$scratch/window" || { echo "no window titled Ovinta"; exit 1; }
read -r left top < <(tr -d '\r' <"$scratch/window" | sed -nE 's/^client [0-9]+x[0-9]+ at ([0-9-]+),([0-9-]+)$/\1 \2/p')
window=$(within 10 "the window to be found" xdotool search --name '^Ovinta$' | head -1)
# The disc's bar has the focus: End takes it to 120:00, over the ceiling.
within 10 "the window to take the focus and the key End" xdotool windowfocus --sync "$window" key End

# The result's inside, less its frame, as the screen shows it.
read -r result_left result_top result_width result_height < <(design_place lblResult)
inside="$((result_width - 6))x$((result_height - 6))+$((left + result_left + 3))+$((top + result_top + 3))"
ceiling_shows() {
    import -window root "$scratch/screen.png"
    convert "$scratch/screen.png" -crop "$inside" +repage "$scratch/result.png"
    python3 -B "$(dirname "$0")/ceiling_colours.py" "$scratch/result.png" "$face" >"$scratch/found"
}
fail=0
(wait_until 60 "the ceiling's red to show on the theme's face" ceiling_shows) || fail=1
echo "  $theme: $(cat "$scratch/found")"

wine_step wine "$probe" Ovinta close
await_exit 60 "the program to end once its window was closed" $pid
[[ $fail -eq 0 ]] && echo "the ceiling in $theme: a legible, recognisable red on the theme's face"
exit $fail
