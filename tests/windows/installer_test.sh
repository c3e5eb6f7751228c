#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs Ovinta silently under Wine and checks what the installer put
# where; installs the same again and then the next version over it, which
# must leave one program, one Start-menu entry and one uninstall entry;
# starts the installed program, uninstalls silently and checks that nothing
# of it is left.
#   installer_test.sh TEMPLATE INSTALLER PROBE VERSION NEXT_INSTALLER NEXT_VERSION
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
installer=$2
probe=$3
version=$4
next_installer=$5
next_version=$6

wine_step wineserver -w
user_folder=$(find "$wine_prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
folder=$user_folder/AppData/Local/Programs/Ovinta
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Ovinta.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ovinta'
programs_folder_before=$([[ -d $user_folder/AppData/Local/Programs ]] && echo yes || echo no)
temp_files() { find "$user_folder/AppData/Local/Temp" -mindepth 1 2>/dev/null | sort || true; }
temp_files >"$scratch/temp-before"

fail=0
wine_step wine "$installer" /S
wine_step wineserver -w
echo "installed:"
find "$folder" "$shortcut" -type f -printf "  %p, %s bytes\n" 2>/dev/null | sed "s|$wine_prefix/||" || true
for file in ovinta.exe uninstall.exe Lizenzen.txt; do
    [[ -s $folder/$file ]] || { echo "missing: $file"; fail=1; }
done
[[ -s $shortcut ]] || { echo "no Start-menu shortcut"; fail=1; }
grep -q "ovinta.exe" "$shortcut" 2>/dev/null || strings -el "$shortcut" | grep -qi 'ovinta.exe' ||
    { echo "the shortcut does not start ovinta.exe"; fail=1; }
entry=$(wine_step wine reg query "$key" 2>/dev/null | tr -d '\r')
echo "uninstall entry:"
sed 's/^/  /' <<<"$entry"
for value in "DisplayName    REG_SZ    Ovinta" "DisplayVersion    REG_SZ    $version" \
             "Publisher    REG_SZ    The Ovinta developers" "DisplayIcon    REG_SZ    .*ovinta.exe,0" \
             "UninstallString    REG_SZ    .*uninstall.exe\"" "EstimatedSize    REG_DWORD    0x[0-9a-f]+"; do
    grep -qE "^ +$value\$" <<<"$entry" || { echo "the uninstall entry lacks: $value"; fail=1; }
done

# Over an installed copy: the same setup again, then the next version.
installed_once() {  # VERSION: one program, one Start-menu entry, one uninstall entry, of VERSION
    local programs shortcuts entries uninstall_entries
    programs=$(cd "$user_folder" && find . -iname 'ovinta.exe' | wc -l)
    shortcuts=$(cd "$user_folder" && find . -path '*Start Menu*' -iname '*ovinta*' | wc -l)
    entries=$(wine_step wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | tr -d '\r')
    uninstall_entries=$(grep -c "DisplayName    REG_SZ    Ovinta" <<<"$entries" || true)
    echo "  $programs program, $shortcuts Start-menu entry, $uninstall_entries uninstall entry"
    [[ $programs -eq 1 && $shortcuts -eq 1 && $uninstall_entries -eq 1 ]] || { echo "  expected one of each"; fail=1; }
    grep -qE "^ +DisplayVersion +REG_SZ +$1\$" <<<"$entries" || { echo "  the uninstall entry is not of version $1"; fail=1; }
    # Each Wine command here starts once the last one's server has ended.
    wine_step wineserver -w
}
wine_step wineserver -w
for setup in "$installer" "$next_installer"; do
    wine_step wine "$setup" /S || { echo "$(basename "$setup") over the installed copy failed"; fail=1; }
    wine_step wineserver -w
    echo "after $(basename "$setup") over the installed copy:"
    [[ $setup == "$installer" ]] && installed_once "$version" || installed_once "$next_version"
done

wine_step wine "$folder/ovinta.exe" &
program=$!
wine_step wine "$probe" Ovinta >/dev/null || { echo "the installed program showed no window"; fail=1; }
wine_step wine "$probe" Ovinta close || true
await_exit 60 "the installed program to end once its window was closed" $program
[[ $exit_status -eq 0 ]] || { echo "the installed program did not end cleanly"; fail=1; }

wine_step wine "$folder/uninstall.exe" /S
# The uninstaller runs on from a copy of itself; the server ends with it.
wine_step wineserver -w
left=$(cd "$wine_prefix/drive_c" && find . -iname '*ovinta*' -print; temp_files | comm -13 "$scratch/temp-before" -)
[[ -z $left ]] || { echo "left behind:"; echo "$left"; fail=1; }
programs_folder_after=$([[ -d $user_folder/AppData/Local/Programs ]] && echo yes || echo no)
[[ $programs_folder_after == "$programs_folder_before" ]] || { echo "the user's programs folder was left behind"; fail=1; }
wine_step wine reg query "$key" >/dev/null 2>&1 && { echo "the uninstall entry is still there"; fail=1; }
grep -qi ovinta "$wine_prefix"/*.reg && { echo "the registry still names Ovinta"; fail=1; }
[[ $fail -eq 0 ]] && echo "installed, started and uninstalled silently; nothing of it is left"
exit $fail
