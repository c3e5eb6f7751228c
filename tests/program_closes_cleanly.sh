#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program in a private desktop session (X server, session bus, empty
# home and XDG folders), closes its window as the close button would, and checks
# that it ended with status 0, printed nothing and wrote nothing.
#   program_closes_cleanly.sh PROGRAM CLOSER [NAME=VALUE...]
# The NAME=VALUE pairs go into the program's environment (a locale, say).
set -euo pipefail
program=$1
closer=$2

source "$(dirname "$0")/desktop_session.sh"
shift 2  # after the session, which starts this script again with all its arguments

"${desktop_env[@]}" "$@" "$program" >"$scratch/out" 2>"$scratch/err" &
pid=$!
within 40 "the window to appear and be asked to close" "$closer" Ovinta 30
await_exit 30 "the program to end once its window was closed" $pid
status=$exit_status

fail=0
[[ $status -eq 0 ]] || { echo "exit status $status"; fail=1; }
[[ ! -s $scratch/out && ! -s $scratch/err ]] || { echo "it printed:"; cat "$scratch/out" "$scratch/err"; fail=1; }
written=$(find "$scratch"/{home,config,data,cache,state} -mindepth 1)
[[ -z $written ]] || { echo "it wrote:"; echo "$written"; fail=1; }
[[ $fail -eq 0 ]] && echo "closed with status 0, printed nothing, wrote nothing"
exit $fail
