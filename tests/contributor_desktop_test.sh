#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one program test and the screen-reader test from inside a contributor's
# desktop as a blind contributor has it: a session bus, a live accessibility
# bus in the runtime folder and their own Orca running. Checks afterwards that
# the bus socket is the same one, their Orca still runs, nothing new is in
# their runtime folder or home, and nothing that the tests started is left.
# Once with XDG_RUNTIME_DIR set, once without, where services fall back to
# the home folder.
#   contributor_desktop_test.sh TESTS_DIR PROGRAM CLOSER
set -euo pipefail
tests=$1
program=$2
closer=$3
for tool in orca xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

# Its sockets need a short path, as a real desktop's in /run/user have.
source "$tests/socket_folder.sh"
desktop=$(make_socket_folder contributor-desktop) || exit 1
mkdir -p "$desktop"/{home,log}
mkdir -m 700 "$desktop/runtime"

# The services of a desktop session, by process id. The test runs alone, so
# those that were not running before it are its own or its tests'.
services='^(Xvfb|Xwayland|dbus-daemon|at-spi-bus-laun|at-spi2-registr|dconf-service|orca|speech-dispatch|sd_generic|sd_espeak-ng|sd_dummy|script|ovinta|weston|sway|xdotool)$'
running_services() { ps -e -o pid=,comm= | awk -v names="$services" '$2 ~ names { print $1 }' | sort; }
running_services >"$desktop/log/processes-before"
end_desktop() {
    # Some of them (the accessibility bus, speech-dispatcher) leave the process
    # group they were started in.
    local started
    started=$(comm -13 "$desktop/log/processes-before" <(running_services))
    kill $started 2>/dev/null || true
    for _ in $(seq 20); do
        local alive=""
        for pid in $started; do kill -0 "$pid" 2>/dev/null && alive=yes; done
        [[ -n $alive ]] || break
        sleep 0.1
    done
    kill -KILL $started 2>/dev/null || true
    rm -rf "$desktop"
}
trap end_desktop EXIT
trap "exit 143" TERM
trap "exit 130" INT
# Their Orca, where this test starts one, is silent too.
source "$tests/silent_speech.sh"
write_silent_speech_configuration "$desktop/home/.config"

desktop_env=(env -i PATH="$PATH" HOME="$desktop/home" XDG_RUNTIME_DIR="$desktop/runtime" LANG=C.UTF-8)
start() {  # LOG COMMAND...
    local log=$1
    shift
    "$@" >"$desktop/log/$log" 2>&1 &
}
mkfifo "$desktop/display"
"${desktop_env[@]}" Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$desktop/display" \
    >"$desktop/log/xvfb" 2>&1 &
read -r -t 20 display_number <"$desktop/display" || { echo "Xvfb did not start"; exit 1; }
desktop_env+=(DISPLAY=:$display_number DBUS_SESSION_BUS_ADDRESS="unix:path=$desktop/runtime/bus")
start bus "${desktop_env[@]}" dbus-daemon --session --nofork --address="unix:path=$desktop/runtime/bus"
for _ in $(seq 100); do
    [[ -S $desktop/runtime/bus ]] && break
    sleep 0.1
done
start at-spi "${desktop_env[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately
# Its socket is at-spi/bus, or at-spi/bus_N for the X display :N.
accessibility_bus=""
for _ in $(seq 100); do
    accessibility_bus=$(find "$desktop/runtime/at-spi" -type s 2>/dev/null | head -1) || true
    [[ -n $accessibility_bus ]] && break
    sleep 0.1
done
[[ -n $accessibility_bus ]] || { echo "the desktop's accessibility bus did not start"; exit 1; }
# Orca runs once per user: where the contributor's own Orca runs already, it
# is the one that must stay; it is only looked at.
their_orca=$(pgrep -u "$(id -u)" -x orca | head -1 || true)
if [[ -z $their_orca ]]; then
    start orca "${desktop_env[@]}" GSETTINGS_BACKEND=memory orca
    their_orca=$!
    # Orca is up once it has started its speech-dispatcher.
    for _ in $(seq 100); do
        [[ -S $desktop/runtime/speech-dispatcher/speechd.sock ]] && break
        sleep 0.1
    done
fi
sleep 1  # let their desktop settle before it is looked at
[[ $(ps -o comm= -p "$their_orca") == orca ]] || { echo "the contributor's Orca did not start"; cat "$desktop/log/orca"; exit 1; }

running_services >"$desktop/log/processes"
left_over() { comm -13 "$desktop/log/processes" <(running_services); }
bus_inode=$(stat -c %i "$accessibility_bus")
contents() { (cd "$desktop" && find home runtime | sort); }
contents >"$desktop/log/before"

fail=0
for runtime_folder in set unset; do
    contributor_env=()
    for variable in "${desktop_env[@]}"; do
        [[ $runtime_folder == unset && $variable == XDG_RUNTIME_DIR=* ]] || contributor_env+=("$variable")
    done
    contributor_env+=(${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS}
                      ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS})
    echo "XDG_RUNTIME_DIR $runtime_folder:"
    "${contributor_env[@]}" "$tests/program_closes_cleanly.sh" "$program" "$closer" | sed 's/^/  /' ||
        { echo "  the program test failed"; fail=1; }
    "${contributor_env[@]}" "$tests/screen_reader_test.sh" "$program" | tail -1 | sed 's/^/  /' ||
        { echo "  the screen-reader test failed"; fail=1; }

    [[ -S $accessibility_bus && $(stat -c %i "$accessibility_bus") == "$bus_inode" ]] ||
        { echo "  the desktop's accessibility bus was replaced or removed"; fail=1; }
    [[ $(ps -o comm= -p "$their_orca" 2>/dev/null) == orca ]] || { echo "  the contributor's Orca was ended"; fail=1; }
    contents | diff "$desktop/log/before" - | sed -n 's/^[<>] /  changed in the desktop: /p' | grep . && fail=1
    left=$(left_over)
    [[ -z $left ]] || { echo "  still running:"; ps -o pid=,args= -p "${left//$'\n'/,}" | sed 's/^/    /'; fail=1; }
done
[[ $fail -eq 0 ]] && echo "the contributor's accessibility bus, Orca, runtime folder and home are as they were"
exit $fail
