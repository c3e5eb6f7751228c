#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the tests' private desktop session (desktop_session.sh) promises of
# itself, on a machine whose /tmp is empty, as a new machine's is: its X
# server keeps its state when its last client leaves (one that resets then
# drops a client that is connecting at that moment), and the session leaves
# nothing in /tmp, not even an X socket folder.
#   session_machinery_test.sh TESTS_DIR
set -euo pipefail
tests=$(realpath "$1") self=$(realpath "$0")

if [[ ${2:-} == session ]]; then
    session_needs_namespace=yes
    source "$tests/desktop_session.sh"
    source "$tests/time_bound.sh"
    # Its only client, which leaves.
    within 10 "a property set on the root window" xprop -root -f _OVINTA_KEPT 8s -set _OVINTA_KEPT kept
    kept=$(within 10 "a look at the root window" xprop -root _OVINTA_KEPT 2>&1) || true
    [[ $kept == *'"kept"'* ]] || { echo "the X server reset once its last client had gone: $kept"; exit 1; }
    exit 0
fi

if [[ -z ${OVINTA_EMPTY_TMP:-} ]]; then
    outer=(unshare --mount)
    [[ $(id -u) -ne 0 ]] && outer=(unshare --map-root-user --mount)
    "${outer[@]}" true 2>/dev/null ||
        { echo "this machine allows no mount namespace, for a /tmp of this test's own"; exit 77; }
    exec env OVINTA_EMPTY_TMP=yes "${outer[@]}" "$BASH" "$self" "$@"
fi
# The tests' folder is bound in from the /tmp underneath, where it lies
# there: the shell's working folder stays that one once a new one covers it.
cd /tmp
mount -t tmpfs -o mode=1777 tmpfs /tmp
bound=""
if [[ $tests == /tmp/* ]]; then
    mkdir -p "$tests"
    mount --no-canonicalize --bind "${tests#/tmp/}" "$tests"
    bound=${tests#/tmp/} bound=${bound%%/*}
fi
cd /

fail=0
"$BASH" "$self" "$tests" session || fail=1
left=$(ls -A /tmp | grep -vxF "${bound:-.}" || true)
[[ -z $left ]] || { echo "the session left in /tmp:"; echo "$left"; fail=1; }
# And where /tmp has the X and Wine folders, as most machines' has: the
# session's scratch folder then lies in this /tmp, and must go with it.
wine_folder=.wine-$(id -u)
mkdir -m 1777 /tmp/.X11-unix
mkdir -m 700 "/tmp/$wine_folder"
"$BASH" "$self" "$tests" session || fail=1
left=$(ls -A /tmp | grep -vxF -e "${bound:-.}" -e .X11-unix -e "$wine_folder" || true)
left+=$(ls -A /tmp/.X11-unix "/tmp/$wine_folder" | grep -v ':$' || true)
[[ -z $left ]] || { echo "the session left in a /tmp with the X and Wine folders:"; echo "$left"; fail=1; }
[[ $fail -eq 0 ]] && echo "the session's X server kept its state after its last client; nothing was left in /tmp"
exit $fail
