#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program as a Wayland desktop would, under a headless compositor
# in a private session, and checks where its window went, its client size,
# caption and app id, that it painted itself, that it printed nothing and
# ended cleanly when closed. Saves the compositor's own screenshot for a
# person to look at.
#   wayland_session_test.sh weston|sway PROGRAM CLOSER SCREENSHOT.png
# weston offers no server-side frames: the window must go through XWayland.
# sway frames windows itself: the window must be a native Wayland one.
set -euo pipefail
compositor=$1
program=$2
closer=$3
screenshot=$4

command -v "$compositor" >/dev/null || { echo "$compositor is not installed"; exit 77; }
session_display=none
source "$(dirname "$0")/desktop_session.sh"

# The compositor keeps its sockets in a runtime folder of its own; the program
# finds them by absolute path. sway refuses to run as root: there it runs as
# nobody, while the program stays with the caller.
compositor_runtime=$scratch/compositor
mkdir -m 700 "$compositor_runtime"
as_compositor_user=()
if [[ $compositor == sway && $(id -u) -eq 0 ]]; then
    chmod o+x "$scratch"
    chown nobody "$compositor_runtime"
    as_compositor_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
compositor_env=("${as_compositor_user[@]}" "${desktop_env[@]}" XDG_RUNTIME_DIR="$compositor_runtime"
                HOME="$compositor_runtime")
case $compositor in
    weston)
        start_headless_weston "$compositor_runtime/compositor.log" "${compositor_env[@]}"
        ;;
    sway)
        printf 'xwayland enable\n' >"$compositor_runtime/sway.conf"
        "${compositor_env[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
            sway --config "$compositor_runtime/sway.conf" >"$compositor_runtime/compositor.log" 2>&1 &
        session_pids=($! "${session_pids[@]}")
        ;;
esac
# sway names its socket itself.
socket=""
found_socket() {
    socket=$(cd "$compositor_runtime" && ls wayland-* 2>/dev/null | grep -v lock | head -1) || true
    [[ -n $socket && -S $compositor_runtime/$socket ]]
}
wait_until 30 "$compositor's Wayland socket" found_socket
session=("${desktop_env[@]}" WAYLAND_DISPLAY="$compositor_runtime/$socket" XDG_SESSION_TYPE=wayland)
[[ $compositor == sway ]] && session+=(SWAYSOCK="$(ls "$compositor_runtime"/sway-ipc.*.sock)")
[[ $compositor == weston ]] && session+=(DISPLAY="$xwayland_display")

"${session[@]}" "$program" >"$scratch/out" 2>"$scratch/err" &
pid=$!

# Whether a screenshot shows the window painted: its ground, the grey of
# Qt's Fusion palette, over at least half its client area (two thirds of it
# is ground). The compositor shows the window before the program's first frame.
shows_the_window_painted() {  # SCREENSHOT
    local ground
    ground=$(convert "$1" -fill black +opaque "rgb(239,239,239)" -fill white -opaque "rgb(239,239,239)" \
        -format "%[fx:int(mean * w * h)]" info:) && (( ground >= 180 * 263 / 2 ))
}

fail=0
case $compositor in
    weston)
        window=""
        found_window() {
            window=$(within 10 "XWayland's window tree" "${session[@]}" LANG=C.UTF-8 xwininfo -root -tree 2>/dev/null |
                awk '/"Ovinta": \("ovinta" "Ovinta"\)/ { print $1 }')
            [[ -n $window ]]
        }
        wait_until 30 "an X window titled Ovinta, through XWayland" found_window
        echo "platform: xcb, through XWayland on $xwayland_display"
        geometry=$(within 10 "the window's geometry" "${session[@]}" LANG=C.UTF-8 xwininfo -id "$window" |
            awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
        [[ $geometry == 180x263 ]] || { echo "client area $geometry"; fail=1; }
        within 10 "the window's caption" "${session[@]}" LANG=C.UTF-8 xprop -id "$window" _NET_WM_NAME |
            grep -q '= "Ovinta"' || { echo "caption is not Ovinta"; fail=1; }
        painted() {
            rm -f "$scratch"/wayland-screenshot-*.png
            (cd "$scratch" && within 20 "weston's screenshot" "${session[@]}" weston-screenshooter) &&
                mv "$scratch"/wayland-screenshot-*.png "$screenshot" && shows_the_window_painted "$screenshot"
        }
        wait_until 30 "weston's screenshot to show the window painted" painted
        within 30 "the window to close" "${session[@]}" "$closer" Ovinta 20
        ;;
    sway)
        node=""
        found_node() {
            node=$(within 10 "sway's window tree" "${session[@]}" swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("name") == "Ovinta":
        print(node.get("shell"), node.get("app_id"), node["window_rect"]["width"], node["window_rect"]["height"],
              node["deco_rect"]["height"])') && [[ -n $node ]]
        }
        wait_until 30 "a window titled Ovinta in sway's tree" found_node
        # sway names the window in its tree before it has framed it; a busy
        # machine saw the tree in between. The checks below read it framed.
        framed() {
            found_node || return 1
            local deco
            read -r _ _ _ _ deco <<<"$node"
            (( ${deco:-0} > 0 ))
        }
        (wait_until 5 "sway to frame the window" framed) || true
        found_node || true
        read -r shell app_id width height title_bar <<<"${node:-none}"
        echo "platform: ${shell:-none} (app id ${app_id:-none}), title bar of ${title_bar:-0} pixels drawn by sway"
        [[ $shell == xdg_shell ]] || { echo "not a native Wayland window"; fail=1; }
        [[ $app_id == org.ovinta.ovinta ]] || { echo "app id is not the desktop id"; fail=1; }
        [[ ${width:-0}x${height:-0} == 180x263 ]] || { echo "client area ${width:-0}x${height:-0}"; fail=1; }
        (( ${title_bar:-0} > 0 )) || { echo "sway drew no title bar"; fail=1; }
        painted() {
            within 20 "sway's screenshot" "${session[@]}" grim "$screenshot" && shows_the_window_painted "$screenshot"
        }
        wait_until 30 "sway's screenshot to show the window painted" painted
        within 10 "sway to close the window" "${session[@]}" swaymsg -q '[app_id=org.ovinta.ovinta] kill'
        ;;
esac
await_exit 30 "the program to end once its window was closed" $pid
status=$exit_status
[[ $status -eq 0 ]] || { echo "exit status $status"; fail=1; }
[[ ! -s $scratch/out && ! -s $scratch/err ]] || { echo "it printed:"; cat "$scratch/out" "$scratch/err"; fail=1; }
[[ -s $screenshot ]] && echo "screenshot: $screenshot"
[[ $fail -eq 0 ]] && echo "framed as designed under $compositor, printed nothing, closed with status 0"
exit $fail
