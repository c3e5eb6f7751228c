#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one Windows program under Wine in a private session and prefix, and
# exits with its status.
#   run_under_wine.sh TEMPLATE [NAME=VALUE...] PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
shift
settings=()
while [[ $# -gt 0 && $1 == *=* ]]; do
    settings+=("$1")
    shift
done
status=0
"${wine_env[@]}" "${settings[@]}" wine "$@" || status=$?
exit $status
