#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the installer silently on a Windows older than 10, where the program
# could not start: it must end with a non-zero status and write nothing, no
# file and no uninstall entry.
#   installer_refusal_test.sh TEMPLATE INSTALLER
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
installer=$2
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ovinta'

wine_step wine reg add 'HKCU\Software\Wine' /v Version /d win7 /f >/dev/null
wine_step wineserver -w
files() { (cd "$wine_prefix/drive_c" && find . | sort); }
files >"$scratch/before"

fail=0
status=0
wine_step wine "$installer" /S || status=$?
wine_step wineserver -w
echo "silent setup on Windows 7: status $status"
[[ $status -ne 0 ]] || { echo "it ended as if it had installed"; fail=1; }
written=$(files | diff "$scratch/before" - | sed -n 's/^[<>] /  /p' || true)
[[ -z $written ]] || { echo "it wrote:"; echo "$written"; fail=1; }
wine_step wine reg query "$key" >/dev/null 2>&1 && { echo "it made an uninstall entry"; fail=1; }
grep -qi ovinta "$wine_prefix"/*.reg && { echo "the registry names Ovinta"; fail=1; }
[[ $fail -eq 0 ]] && echo "refused Windows 7 with status $status and wrote nothing"
exit $fail
