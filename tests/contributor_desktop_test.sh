#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one program test and the screen-reader test from inside a contributor's
# desktop as a blind contributor has it: a session bus, a live accessibility
# bus in the runtime folder and their own Orca running. Checks afterwards that
# the bus socket is the same one, their Orca still runs, nothing new is in
# their runtime folder or home, and nothing that the tests started is left.
# Once with XDG_RUNTIME_DIR set, once without, where services fall back to
# the home folder.
#   contributor_desktop_test.sh TESTS_DIR PROGRAM CLOSER WAY (screen_reader_test.sh's)
set -euo pipefail
tests=$1
program=$2
closer=$3
way=$4
for tool in orca xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

# The desktop lives in a PID namespace of its own, as a machine of its own
# would: the other programs of this machine (other tests' sessions, another
# user's Orca) are neither seen, counted nor ended here, and its Orca, which
# runs once per user, meets no other.
# Its X server's path socket is in an X socket folder of its own.
if [[ -z ${OVINTA_CONTRIBUTOR_DESKTOP:-} ]]; then
    source "$tests/namespaces.sh"
    new_namespaces .X11-unix:1777 -- --pid --fork --mount-proc --kill-child=SIGTERM
    "${new_namespaces[@]}" true 2>/dev/null ||
        { echo "this machine allows no PID namespace, which this test needs to keep to itself"; exit 77; }
    exec env OVINTA_CONTRIBUTOR_DESKTOP=yes "${new_namespaces[@]}" "$BASH" "$0" "$@"
fi
unset OVINTA_CONTRIBUTOR_DESKTOP

# Its sockets need a short path, as a real desktop's in /run/user have.
source "$tests/socket_folder.sh"
source "$tests/time_bound.sh"
desktop=$(make_socket_folder contributor-desktop) || exit 1
mkdir -p "$desktop"/{home,log}
mkdir -m 700 "$desktop/runtime"

# The services of a desktop session, by process id. In the test's own PID
# namespace, those that were not running before it are its own or its tests'.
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
# Their Orca is silent too.
source "$tests/silent_speech.sh"
write_silent_speech_configuration "$desktop/home/.config"

desktop_env=(env -i PATH="$PATH" HOME="$desktop/home" XDG_RUNTIME_DIR="$desktop/runtime" LANG=C.UTF-8)
start() {  # LOG COMMAND...
    local log=$1
    shift
    "$@" >"$desktop/log/$log" 2>&1 &
}
mkfifo "$desktop/display"
# Never reset, as a desktop's X server is not while its session runs; no
# lock file, whose process id would mean another process outside this
# namespace (see desktop_session.sh).
"${desktop_env[@]}" Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -nolock -noreset \
    3>"$desktop/display" >"$desktop/log/xvfb" 2>&1 &
read -r -t 30 display_number <"$desktop/display" || timed_out 30 "the desktop's Xvfb to name its display"
desktop_env+=(DISPLAY=:$display_number DBUS_SESSION_BUS_ADDRESS="unix:path=$desktop/runtime/bus")
start bus "${desktop_env[@]}" dbus-daemon --session --nofork --address="unix:path=$desktop/runtime/bus"
wait_until 30 "the desktop's session bus" test -S "$desktop/runtime/bus"
start at-spi "${desktop_env[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately
# Its socket is at-spi/bus, or at-spi/bus_N for the X display :N.
accessibility_bus=""
found_accessibility_bus() {
    accessibility_bus=$(find "$desktop/runtime/at-spi" -type s 2>/dev/null | head -1) || true
    [[ -n $accessibility_bus ]]
}
wait_until 30 "the desktop's accessibility bus" found_accessibility_bus
# Their Orca, the only one in this namespace.
start orca "${desktop_env[@]}" GSETTINGS_BACKEND=memory orca
their_orca=$!
# Orca is up once it has started its speech-dispatcher.
wait_until 60 "the contributor's Orca to start its speech-dispatcher" \
    test -S "$desktop/runtime/speech-dispatcher/speechd.sock"
[[ $(ps -o comm= -p "$their_orca") == orca ]] || { echo "the contributor's Orca did not start"; cat "$desktop/log/orca"; exit 1; }

contents() { (cd "$desktop" && find home runtime | sort); }
# Their Orca goes on starting for a while after its speech-dispatcher: more
# services (the speech module, dconf) and files of theirs come. Their
# desktop is settled once speech-dispatcher runs its module and the
# services and folders have stood unchanged for two seconds; a busy machine
# stretches that start. Debian 13's speech-dispatcher (0.12) loses the silent
# module as Orca starts, and speaks through espeak-ng instead, into the same
# null device.
settled_since=0 last_look=""
desktop_settled() {
    local look now
    look=$(running_services; contents)
    now=${EPOCHREALTIME/./}
    if [[ $look != "$last_look" ]]; then
        last_look=$look settled_since=$now
        return 1
    fi
    ps -e -o comm= | grep -qxE 'sd_generic|sd_espeak-ng' && (( now - settled_since >= 2000000 ))
}
wait_until 60 "the contributor's desktop to settle" desktop_settled

running_services >"$desktop/log/processes"
left_over() { comm -13 "$desktop/log/processes" <(running_services); }
bus_inode=$(stat -c %i "$accessibility_bus")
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
    # Each test's last line when it passes, all it said when it fails.
    run_test() {  # SECONDS WHAT SCRIPT ARGUMENTS...
        local seconds=$1 what=$2 output=$desktop/log/test
        shift 2
        if within "$seconds" "$what" "${contributor_env[@]}" "$@" >"$output" 2>&1; then
            tail -1 "$output" | sed 's/^/  /'
        else
            sed 's/^/  /' "$output"
            echo "  $what failed"
            fail=1
        fi
    }
    run_test 120 "the program test" "$tests/program_closes_cleanly.sh" "$program" "$closer"
    run_test 240 "the screen-reader test" "$tests/screen_reader_test.sh" "$program" "$way"

    [[ -S $accessibility_bus && $(stat -c %i "$accessibility_bus") == "$bus_inode" ]] ||
        { echo "  the desktop's accessibility bus was replaced or removed"; fail=1; }
    [[ $(ps -o comm= -p "$their_orca" 2>/dev/null) == orca ]] || { echo "  the contributor's Orca was ended"; fail=1; }
    contents | diff "$desktop/log/before" - | sed -n 's/^[<>] /  changed in the desktop: /p' | grep . && fail=1
    left=$(left_over)
    [[ -z $left ]] || { echo "  still running:"; ps -o pid=,args= -p "${left//$'\n'/,}" | sed 's/^/    /'; fail=1; }
done
[[ $fail -eq 0 ]] && echo "the contributor's accessibility bus, Orca, runtime folder and home are as they were"
exit $fail
