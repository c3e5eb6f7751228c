#!/usr/bin/env bash
# Starts the program on a private X server with empty home and XDG folders,
# closes its window as the close button would, and checks that it ended with
# status 0, printed nothing and wrote nothing.
#   program_closes_cleanly.sh PROGRAM CLOSER
set -euo pipefail
program=$1
closer=$2

scratch=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"
mkdir -p "$scratch"/{home,config,data,cache,state,runtime}
chmod 700 "$scratch/runtime"

status=0
# Sanitizer settings pass through, so an instrumented build runs as in its tests.
env -i PATH="$PATH" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS} \
    ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 \
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" >"$scratch/out" 2>"$scratch/err" &
pid=$!
"$closer" Ovinta 20
wait $pid || status=$?

fail=0
[[ $status -eq 0 ]] || { echo "exit status $status"; fail=1; }
[[ ! -s $scratch/out && ! -s $scratch/err ]] || { echo "it printed:"; cat "$scratch/out" "$scratch/err"; fail=1; }
written=$(find "$scratch"/{home,config,data,cache,state} -mindepth 1)
[[ -z $written ]] || { echo "it wrote:"; echo "$written"; fail=1; }
[[ $fail -eq 0 ]] && echo "closed with status 0, printed nothing, wrote nothing"
exit $fail
