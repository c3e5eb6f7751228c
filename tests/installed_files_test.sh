#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks the layout a desktop
# expects, and that both desktop files pass their validators.
#   installed_files_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.ovinta.ovinta
expected=(
    bin/ovinta
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/16x16/apps/$id.png
    share/icons/hicolor/32x32/apps/$id.png
    share/icons/hicolor/scalable/apps/$id.svg
)
for file in "${expected[@]}"; do
    [[ -s $prefix/$file ]] || { echo "missing: $file"; exit 1; }
done
[[ -x $prefix/bin/ovinta ]] || { echo "bin/ovinta is not executable"; exit 1; }
for size in 16 32; do
    read -r width height < <(file -b "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" |
        sed -E 's/.* ([0-9]+) x ([0-9]+).*/\1 \2/')
    [[ $width == "$size" && $height == "$size" ]] || { echo "icon ${size}: ${width}x$height"; exit 1; }
done
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"

desktop-file-validate "$prefix/share/applications/$id.desktop"
"$(dirname "$0")/appstream_validate.sh" "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed layout complete; desktop file and metainfo valid"
