#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program in a private desktop session without a display server
# (desktop_session.sh): a session bus, runtime, home and XDG folders of its
# own, whatever the caller's desktop has. Exits with the program's status.
#   run_in_private_session.sh [NAME=VALUE...] PROGRAM [ARGUMENTS...]
set -euo pipefail
session_display=none
source "$(dirname "$0")/desktop_session.sh"
status=0
"${desktop_env[@]}" "$@" || status=$?
exit $status
