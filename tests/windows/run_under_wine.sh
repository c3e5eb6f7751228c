#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one Windows program under Wine in a private session and prefix, and
# exits with its status.
#   run_under_wine.sh TEMPLATE [--qtest-log] [NAME=VALUE...] PROGRAM.exe [ARGUMENTS...]
# A Qt test's report does not reach the standard output through Wine; with
# --qtest-log it goes to a file, printed when the test ends.
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
shift
# One Wine server for the whole run. Wine's server lingers a few seconds
# after its last client and then ends; a client that starts just as it ends
# dies with "recvmsg: Connection reset by peer", which a busy machine makes
# likely between the settings and the program. This one ends with the
# session.
wine_step wineserver -p
qtest_log=""
[[ $1 == --qtest-log ]] && { qtest_log=$scratch/qtest.txt; shift; }
# The one setting of the caller's that passes: a replay of the window tests'
# random walk (docs/testing.md).
[[ -n ${OVINTA_RANDOM_SEED+set} ]] && set -- "OVINTA_RANDOM_SEED=$OVINTA_RANDOM_SEED" "$@"
# The settings go into the Windows user's environment: Wine hands a program
# no variable of the Unix environment that begins with QT_.
while [[ $# -gt 0 && $1 == *=* ]]; do
    wine_step wine reg add 'HKCU\Environment' /v "${1%%=*}" /d "${1#*=}" /f >/dev/null
    shift
done
program=$1
shift
arguments=("$@")
[[ -n $qtest_log ]] && arguments+=(-o "Z:${qtest_log//\//\\},txt")
status=0
# A whole test program, the window tests' many cases: QTest bounds each of its
# functions itself; on a busy 2-core machine the longest takes over three
# minutes under Wine.
wine_step_seconds=900 wine_step wine "$program" "${arguments[@]}" || status=$?
[[ -n $qtest_log ]] && tr -d '\r' <"$qtest_log"
exit $status
