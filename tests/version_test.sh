#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The version lives in CMake's project(); the Debian changelog and the
# metainfo's newest release must say the same.
#   version_test.sh VERSION SOURCE_DIR
set -euo pipefail
version=$1
source_dir=$2
changelog=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
release=$(sed -nE '0,/<release /s/.*<release version="([^"]+)".*/\1/p' "$source_dir/dist/linux/org.ovinta.ovinta.metainfo.xml")
fail=0
[[ $changelog == "$version" ]] || { echo "debian/changelog says $changelog, CMake $version"; fail=1; }
[[ $release == "$version" ]] || { echo "the metainfo's newest release is $release, CMake $version"; fail=1; }
[[ $fail -eq 0 ]] && echo "version $version everywhere"
exit $fail
