#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prepares the Wine prefix that every Windows test starts from a copy of:
# Wine's own set-up as Windows 10, and font replacements that make the window look as on
# Windows with the nearest faces Debian has.
#   make_wine_prefix.sh PREFIX
set -euo pipefail
source "$(dirname "$0")/../desktop_session.sh"
prefix=$(realpath -m "$1")
wine_env=("${desktop_env[@]}" WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=")
within 300 "Wine to make its prefix" "${wine_env[@]}" wineboot --init >/dev/null 2>&1
# Wine presents itself as Windows 7 by default; the program is made for
# Windows 10 and newer, and its installer refuses anything older.
within 120 "Wine to set Windows 10" "${wine_env[@]}" wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
fonts=$(within 60 "Wine to name the fonts file" "${wine_env[@]}" winepath -w "$(realpath "$(dirname "$0")/fonts.reg")")
within 120 "Wine to take the fonts" "${wine_env[@]}" wine regedit /S "$fonts" >/dev/null 2>&1
within 120 "Wine's server to end" "${wine_env[@]}" wineserver -w
rm -rf "$prefix"
cp -a "$scratch/wine" "$prefix"
echo "prepared $prefix"
