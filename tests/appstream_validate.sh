#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# AppStream's own validator, pedantic, on a metainfo file: fails on whatever
# it reports but two notes that no change of the file can answer:
#   url-homepage-missing, a warning of AppStream 1.0 (Debian 13): Ovinta has
#     no homepage, and the file names none rather than one that is not there;
#   unknown-tag developer, a note of AppStream 0.16 (Debian 12): the tag came
#     with 1.0, which asks for it in place of developer_name.
#   appstream_validate.sh METAINFO
set -euo pipefail
status=0
output=$(appstreamcli validate --no-net --pedantic "$1" 2>&1) || status=$?
echo "$output"
answerable='^[EWIP]: [^ ]+: (url-homepage-missing|unknown-tag developer)$'
others=$(grep -E '^[EWIP]: ' <<<"$output" | grep -v -E "$answerable" || true)
[[ -z $others ]] || { echo "the metainfo does not validate"; exit 1; }
# The validator fails on the homepage's warning alone, and on nothing else
# that it does not name.
[[ $status -eq 0 ]] || grep -q -E ': url-homepage-missing$' <<<"$output" ||
    { echo "appstreamcli validate failed ($status)"; exit 1; }
