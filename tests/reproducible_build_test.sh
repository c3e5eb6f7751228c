#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package twice from the same source, apart in place, time,
# zone, locale, umask, cores and user (two_builds.sh), and compares the two
# with diffoscope. Any difference fails, with diffoscope's first lines.
#   reproducible_build_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/two_builds.sh"

build() {  # FOLDER CORES
    cd "$1" && DEB_BUILD_OPTIONS="nocheck parallel=$2" dpkg-buildpackage -us -uc -b
}
build_twice
for package in "$work"/first/*.deb; do
    compare_made "$package" "$(dirname "$second")/$(basename "$package")"
done
exit $fail
