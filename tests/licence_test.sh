#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file to be committed names its licence near its top, as REUSE
# has it, and the licence text itself is there.
#   licence_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
git show :LICENSE 2>/dev/null | grep -q '^MIT License$' || { echo "no MIT LICENSE file"; exit 1; }
# What will be committed: the files in git's index, as staged, whatever
# untracked scratch lies in the checkout. Formats without comments (JSON,
# pictures) and Debian's own control files, which debian/copyright covers,
# carry no line of their own.
named=$(git grep --cached -n -I -e 'SPDX-License-Identifier: MIT' | awk -F: '$2 <= 3 { print $1 }' | sort -u)
missing=$(git ls-files --cached |
    grep -v -E '\.(png|md|json|json\.in)$|^LICENSE$|^debian/(control|changelog|copyright|manpages|source/format)$' |
    sort | comm -23 - <(echo "$named"))
[[ -z $missing ]] || { echo "no SPDX line in:"; echo "$missing"; exit 1; }
echo "every source file names the MIT licence"
