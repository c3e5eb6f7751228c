# SPDX-License-Identifier: MIT
# Sourced by the scripts that start the real program: gives it what a desktop
# session has, all of its own, so that nothing reaches the contributor's own
# desktop, session bus, accessibility bus or screen reader:
#   - the sourcing script runs again in PID and mount namespaces of its own,
#     so that whatever the session starts, and whatever that starts in turn
#     (the accessibility bus, dconf, speech-dispatcher), ends with it, also
#     when it fails or is killed; in them, `pgrep` and the like see this
#     session's processes alone;
#   - a scratch folder `scratch` with empty home, XDG and runtime folders,
#   - a private session bus (DBUS_SESSION_BUS_ADDRESS) whose activated
#     services get this session's environment, not the caller's,
#   - a private Xvfb on a display number it picks itself (DISPLAY), unless
#     the caller sets `session_display=none` to bring its own display server.
# `desktop_env` is the environment of a program started in this session:
# nothing else of the caller's passes through, but for the sanitizers'
# settings. A script that must not run without the namespace sets
# `session_needs_namespace=yes`; it exits with 77 (skipped) where the
# machine allows none.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP QT_QPA_PLATFORM

source "$(dirname "${BASH_SOURCE[0]}")/namespaces.sh"
if [[ -z ${OVINTA_PRIVATE_NAMESPACES:-} ]]; then
    # The X servers' socket folder is a private one: the path sockets of
    # another server can be neither replaced nor reached from here. Their
    # abstract sockets stay shared, so display numbers in use elsewhere are
    # still skipped. So is Wine's: its servers' sockets and locks there hold
    # process ids of the namespace that started them.
    new_namespaces .X11-unix:1777 ".wine-$(id -u):700" -- --pid --fork --mount-proc --kill-child=SIGTERM
    if "${new_namespaces[@]}" true 2>/dev/null; then
        exec env OVINTA_PRIVATE_NAMESPACES=yes session_display="${session_display:-}" "${new_namespaces[@]}" \
            "$BASH" "$0" "$@"
    elif [[ ${session_needs_namespace:-} == yes ]]; then
        echo "this machine allows no PID namespace, which this test needs to keep to itself"
        exit 77
    fi
fi
# Without them, the X server makes nothing in the machine's socket folder:
# it listens on its abstract socket alone.
session_x_sockets=(-nolisten unix)
[[ -n ${OVINTA_PRIVATE_NAMESPACES:-} ]] && session_x_sockets=()
unset OVINTA_PRIVATE_NAMESPACES

source "$(dirname "${BASH_SOURCE[0]}")/socket_folder.sh"
source "$(dirname "${BASH_SOURCE[0]}")/time_bound.sh"
scratch=$(make_socket_folder ovinta-session) || exit 1
mkdir -p "$scratch"/{home,config,data,cache,state}
mkdir -m 700 "$scratch/runtime"
session_pids=()
others_in_namespace() {  # whether any process but this shell is left
    local entry
    for entry in /proc/[0-9]*; do
        [[ ${entry#/proc/} -ne 1 ]] && return 0
    done
    return 1
}
end_session() {
    kill "${session_pids[@]}" 2>/dev/null || true
    # The namespace's first process: the kernel ends what is left with SIGKILL
    # once this shell is gone; give it a TERM first, and a few seconds to end
    # (a browser still writes its profile into the scratch folder as it goes),
    # then KILL what is left, before the folder goes.
    if [[ $$ -eq 1 ]]; then
        pkill -TERM -P 1 2>/dev/null || true
        local patience
        for patience in {1..50}; do
            others_in_namespace || break
            sleep 0.1
        done
        pkill -KILL -P 1 2>/dev/null || true
        sleep 0.1
    fi
    rm -rf "$scratch"
}
trap end_session EXIT
# The first process of a namespace has no default handler for these.
trap 'exit 143' TERM
trap 'exit 130' INT

if [[ ${session_display:-} != none ]]; then
    mkfifo "$scratch/display"
    # A lock file would hold a process id of this namespace, which means
    # another process outside it; the abstract socket is what keeps the
    # display number. An X server that resets once its last client has gone
    # drops a client still connecting at that moment: the program, starting
    # while a test's xwininfo or xdotool comes and goes, aborted with "could
    # not connect to display" (one connection in twenty on a busy machine).
    env -i PATH="$PATH" HOME="$scratch/home" Xvfb -displayfd 3 -screen 0 640x480x24 \
        -nolisten tcp "${session_x_sockets[@]}" -nolock -noreset 3>"$scratch/display" >/dev/null 2>&1 &
    session_pids+=($!)
    read -r -t 30 display_number <"$scratch/display" || timed_out 30 "Xvfb to name its display"
    export DISPLAY=:$display_number
fi

export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/runtime/bus
desktop_env=(env -i PATH="$PATH" DISPLAY="${DISPLAY:-}" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
    LANG=de_DE.UTF-8 HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
    XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime"
    ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS}
    ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS})

# The bus starts what it activates (the AT-SPI bus, dconf) with its own
# environment: this session's folders, never the caller's runtime folder.
mkfifo "$scratch/bus"
"${desktop_env[@]}" dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" --print-address=3 \
    3>"$scratch/bus" >/dev/null 2>&1 &
session_pids+=($!)
read -r -t 30 _ <"$scratch/bus" || timed_out 30 "the session bus to start"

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
    xwayland_listens() {
        xwayland_display=$(sed -nE 's/.*xserver listening on display (:[0-9]+).*/\1/p' "$log" 2>/dev/null) || true
        [[ -n $xwayland_display ]]
    }
    wait_until 30 "weston's XWayland to listen" xwayland_listens
}
