#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file of the checkout names its licence near its top, as REUSE
# has it, and the licence text itself is there.
#   licence_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
[[ -s LICENSE ]] && grep -q '^MIT License$' LICENSE || { echo "no MIT LICENSE file"; exit 1; }
# Formats without comments (JSON, pictures) and Debian's own control files,
# which debian/copyright covers, carry no line of their own.
missing=$(git ls-files --cached --others --exclude-standard |
    grep -v -E '\.(png|md|json)$|^LICENSE$|^debian/(control|changelog|copyright|manpages|source/format)$' |
    while read -r file; do
        [[ -f $file ]] && ! head -3 "$file" | grep -q 'SPDX-License-Identifier: MIT' && echo "$file"
    done || true)
[[ -z $missing ]] || { echo "no SPDX line in:"; echo "$missing"; exit 1; }
echo "every source file names the MIT licence"
