#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds ovinta.exe and its installer twice from the same source, apart in
# place, time, zone, locale, umask, cores and user (two_builds.sh), and
# compares them byte for byte. Both use the one Windows toolchain built
# before; only the project is built twice. Any difference fails, with
# diffoscope's first lines.
#   reproducible_build_test.sh SOURCE_DIR QT_PREFIX ICON_EXPORTER
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/../two_builds.sh"
# The toolchain and the icon exporter where the other user can read them too.
cp -a "$2" "$work/qt"
cp "$3" "$work/export_icons"

build() {  # FOLDER CORES
    cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$work/qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$1/dist/windows/mingw-w64-x86_64.cmake" \
        -DOVINTA_ICON_EXPORTER="$work/export_icons" &&
        cmake --build "$1/build" --parallel "$2"
}
build_twice
for made in "$first"/build/ovinta.exe "$first"/build/ovinta-*-setup.exe; do
    compare_made "$made" "$second/build/$(basename "$made")"
done
exit $fail
