#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program in a private desktop session without a display server
# (desktop_session.sh): a session bus, runtime, home and XDG folders of its
# own, whatever the caller's desktop has. Exits with the program's status.
# Of the caller's environment only OVINTA_RANDOM_SEED passes, to replay a
# random walk of the window's tests (docs/testing.md).
#   run_in_private_session.sh [NAME=VALUE...] PROGRAM [ARGUMENTS...]
set -euo pipefail
session_display=none
source "$(dirname "$0")/desktop_session.sh"
status=0
"${desktop_env[@]}" ${OVINTA_RANDOM_SEED+"OVINTA_RANDOM_SEED=$OVINTA_RANDOM_SEED"} "$@" || status=$?
exit $status
