# SPDX-License-Identifier: MIT
# Sourced by the tests that start other programs: every step that waits for
# one has a time bound of its own. A step that runs out of time says which it
# was and what it waited for, and the test fails at once; its EXIT trap then
# ends everything it started. The bounds are in seconds of the clock, not in
# rounds of a loop, which a busy machine stretches.

# Said on the test's own standard error, also from a step whose output goes
# elsewhere.
exec {time_bound_report}>&2
timed_out() {  # SECONDS WHAT
    echo "timed out after $1 s: $2" >&"$time_bound_report"
    exit 1
}

# Runs a program, and ends it once it takes longer than SECONDS.
within() {  # SECONDS WHAT PROGRAM [ARGUMENTS...]
    local seconds=$1 what=$2 status=0
    shift 2
    timeout --kill-after=2 "$seconds" "$@" || status=$?
    (( status != 124 && status != 137 )) || timed_out "$seconds" "$what ($1)"
    return "$status"
}

# Calls COMMAND (a function too) until it succeeds.
wait_until() {  # SECONDS WHAT COMMAND [ARGUMENTS...]
    local seconds=$1 what=$2
    shift 2
    local deadline=$(( ${EPOCHREALTIME/./} + seconds * 1000000 ))
    until "$@"; do
        (( ${EPOCHREALTIME/./} < deadline )) || timed_out "$seconds" "$what"
        sleep 0.05
    done
}

# Where a program that did not end waits: each of its threads' stack, and
# those of its children, so that a hang seen once on a busy machine names
# its cause.
show_threads() {  # PID
    command -v gdb >/dev/null || return 0
    local pid
    for pid in "$1" $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        echo "the threads of $(tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null | cut -c1-200):"
        timeout --kill-after=2 60 gdb -p "$pid" -batch -nx -ex "thread apply all bt" 2>/dev/null |
            grep -E '^(Thread|#)' | sed 's/^/  /'
    done >&"$time_bound_report"
}

# Waits for PID, a child of this shell, to end, and sets `exit_status`; ends
# it once it takes longer than SECONDS.
await_exit() {  # SECONDS WHAT PID
    local seconds=$1 what=$2 pid=$3
    # One read of its state, which is gone once the process is reaped: a
    # look first and a read after could fall either side of that.
    has_ended() {
        local stat
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 0
        [[ -z $stat || ${stat##*) } == Z* ]]
    }
    if ! (wait_until "$seconds" "$what" has_ended); then
        show_threads "$pid"
        kill -KILL "$pid" 2>/dev/null || true
        exit 1
    fi
    exit_status=0
    wait "$pid" || exit_status=$?
}
