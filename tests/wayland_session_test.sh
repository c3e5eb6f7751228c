#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program as a Wayland desktop would, under a headless compositor
# in a private session, and checks where its window went, its client size,
# caption and app id, that it printed nothing and ended cleanly when closed.
# Saves the compositor's own screenshot for a person to look at.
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
        start_headless_weston "$compositor_runtime/compositor.log" "${compositor_env[@]}" ||
            { echo "weston started no XWayland"; exit 1; }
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
for _ in $(seq 100); do
    socket=$(cd "$compositor_runtime" && ls wayland-* 2>/dev/null | grep -v lock | head -1) || true
    [[ -n $socket && -S $compositor_runtime/$socket ]] && break
    sleep 0.1
done
[[ -n $socket ]] || { echo "$compositor did not start"; cat "$compositor_runtime/compositor.log"; exit 1; }
session=("${desktop_env[@]}" WAYLAND_DISPLAY="$compositor_runtime/$socket" XDG_SESSION_TYPE=wayland)
[[ $compositor == sway ]] && session+=(SWAYSOCK="$(ls "$compositor_runtime"/sway-ipc.*.sock)")
[[ $compositor == weston ]] && session+=(DISPLAY="$xwayland_display")

"${session[@]}" "$program" >"$scratch/out" 2>"$scratch/err" &
pid=$!

fail=0
case $compositor in
    weston)
        window=""
        for _ in $(seq 100); do
            window=$("${session[@]}" LANG=C.UTF-8 xwininfo -root -tree 2>/dev/null | awk '/"Ovinta": \("ovinta" "Ovinta"\)/ { print $1 }')
            [[ -n $window ]] && break
            sleep 0.1
        done
        [[ -n $window ]] || { echo "no X window titled Ovinta: the program did not go through XWayland"; fail=1; }
        if [[ -n $window ]]; then
            echo "platform: xcb, through XWayland on $xwayland_display"
            geometry=$("${session[@]}" LANG=C.UTF-8 xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
            [[ $geometry == 180x263 ]] || { echo "client area $geometry"; fail=1; }
            "${session[@]}" LANG=C.UTF-8 xprop -id "$window" _NET_WM_NAME | grep -q '= "Ovinta"' || { echo "caption is not Ovinta"; fail=1; }
        fi
        sleep 0.5
        (cd "$scratch" && "${session[@]}" weston-screenshooter) && mv "$scratch"/wayland-screenshot-*.png "$screenshot"
        "${session[@]}" "$closer" Ovinta 10
        ;;
    sway)
        node=""
        for _ in $(seq 100); do
            node=$("${session[@]}" swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("name") == "Ovinta":
        print(node.get("shell"), node.get("app_id"), node["window_rect"]["width"], node["window_rect"]["height"],
              node["deco_rect"]["height"])') && [[ -n $node ]] && break
            sleep 0.1
        done
        read -r shell app_id width height title_bar <<<"${node:-none}"
        echo "platform: ${shell:-none} (app id ${app_id:-none}), title bar of ${title_bar:-0} pixels drawn by sway"
        [[ $shell == xdg_shell ]] || { echo "not a native Wayland window"; fail=1; }
        [[ $app_id == org.ovinta.Ovinta ]] || { echo "app id is not the desktop id"; fail=1; }
        [[ ${width:-0}x${height:-0} == 180x263 ]] || { echo "client area ${width:-0}x${height:-0}"; fail=1; }
        (( ${title_bar:-0} > 0 )) || { echo "sway drew no title bar"; fail=1; }
        sleep 0.5
        "${session[@]}" grim "$screenshot"
        "${session[@]}" swaymsg -q '[app_id=org.ovinta.Ovinta] kill'
        ;;
esac
status=0
wait $pid || status=$?
[[ $status -eq 0 ]] || { echo "exit status $status"; fail=1; }
[[ ! -s $scratch/out && ! -s $scratch/err ]] || { echo "it printed:"; cat "$scratch/out" "$scratch/err"; fail=1; }
[[ -s $screenshot ]] && echo "screenshot: $screenshot"
[[ $fail -eq 0 ]] && echo "framed as designed under $compositor, printed nothing, closed with status 0"
exit $fail
