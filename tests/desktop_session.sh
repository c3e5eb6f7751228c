# SPDX-License-Identifier: MIT
# Sourced by the tests that start the real program: gives it what a desktop
# session has, all of its own, so that nothing reaches the contributor's own
# desktop or session bus:
#   - empty home and XDG folders under $scratch,
#   - a private session bus (DBUS_SESSION_BUS_ADDRESS),
#   - a private Xvfb on a display number it picks itself (DISPLAY), unless
#     the caller sets `session_display=none` to bring its own display server,
# and stops the servers when the sourcing script exits. The caller sets
# `scratch` to a temporary folder of its own first. `desktop_env` is the
# environment of a program started in this session: nothing else of the
# caller's passes through, but for the sanitizers' settings.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP QT_QPA_PLATFORM
mkdir -p "$scratch"/{home,config,data,cache,state}
mkdir -m 700 "$scratch/runtime"
session_pids=()
trap 'kill "${session_pids[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

mkfifo "$scratch/bus"
dbus-daemon --session --nofork --address="unix:path=$scratch/runtime/bus" \
    --print-address=3 3>"$scratch/bus" >/dev/null 2>&1 &
session_pids+=($!)
read -r -t 20 bus_address <"$scratch/bus" || { echo "the session bus did not start"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$bus_address

if [[ ${session_display:-} != none ]]; then
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    session_pids+=($!)
    read -r -t 20 display_number <"$scratch/display" || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=:$display_number
fi

desktop_env=(env -i PATH="$PATH" DISPLAY="${DISPLAY:-}"
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" LANG=de_DE.UTF-8 HOME="$scratch/home"
    XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
    XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime"
    ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS}
    ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS})

# Starts a headless weston with XWayland in the background, run through the
# command prefix given (an environment, a user), with its log in LOG; sets
# `xwayland_display` to the X display that XWayland serves, as a desktop session
# would export it. Fails when none appears.
start_headless_weston() {  # LOG PREFIX...
    local log=$1
    shift
    "$@" weston --backend=headless-backend.so --use-pixman --xwayland --debug --socket=wayland-weston \
        --log="$log" >/dev/null 2>&1 &
    session_pids=($! "${session_pids[@]}")
    xwayland_display=""
    for _ in $(seq 100); do
        xwayland_display=$(sed -nE 's/.*xserver listening on display (:[0-9]+).*/\1/p' "$log" 2>/dev/null) || true
        [[ -n $xwayland_display ]] && return 0
        sleep 0.1
    done
    return 1
}
