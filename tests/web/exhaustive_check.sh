#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The model as the page's compiler builds it against the desktop program's
# model, for every input: the same fill bitrates, ceiling flags and texts.
#   exhaustive_check.sh MODEL_ANSWERS PAGE_MODEL_JS
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" >"$scratch/desktop"
node "$(dirname "$0")/exhaustive_check.js" "$2" >"$scratch/page"
if ! diff -q "$scratch/desktop" "$scratch/page" >/dev/null; then
    echo "the page's model answers otherwise than the desktop's:"
    diff "$scratch/desktop" "$scratch/page" | head -20
    exit 1
fi
read -r _ _ count <"$scratch/desktop"
echo "exhaustive check: the page's model gave the desktop's answer for all $count inputs and every text"
