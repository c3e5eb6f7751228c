#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The page keeps its icons and the window's picture as files, so that it
# builds without Qt; they must still be what the desktop's code paints.
#   page_images_test.sh PAINTED_ICON_FOLDER PAGE_IMAGE_FOLDER IMAGE...
set -euo pipefail
painted=$1 kept=$2
shift 2
status=0
for image in "$@"; do
    if ! cmp -s "$painted/$image" "$kept/$image"; then
        echo "$kept/$image is not what export_icons paints now ($painted/$image): copy it over"
        status=1
    fi
done
# What the page keeps beyond that is what no build uses.
for image in "$kept"/*; do
    [[ " $* " == *" ${image##*/} "* ]] || { echo "$image is in no list of the page's images"; status=1; }
done
exit $status
