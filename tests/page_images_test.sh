#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The page keeps its icons and the window's picture as files, so that it
# builds without Qt; they must still be what the desktop's code paints.
#   page_images_test.sh PAINTED_ICON_FOLDER PAGE_IMAGE_FOLDER
set -euo pipefail
painted=$1 kept=$2
status=0
for pair in 16.png:ovinta-16.png 32.png:ovinta-32.png 48.png:ovinta-48.png 192.png:ovinta-192.png \
            512.png:ovinta-512.png stream.png:stream.png stream@2x.png:stream@2x.png stream@3x.png:stream@3x.png; do
    if ! cmp -s "$painted/${pair%%:*}" "$kept/${pair#*:}"; then
        echo "$kept/${pair#*:} is not what export_icons paints now ($painted/${pair%%:*}): copy it over"
        status=1
    fi
done
exit $status
