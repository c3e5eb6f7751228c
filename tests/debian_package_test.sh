#!/usr/bin/env bash
# Builds the Debian package, checks its dependencies, unpacks it into a
# temporary root and runs the unpacked program until its window is shown.
#   debian_package_test.sh BUILD_DIR CLOSER RUN_SCRIPT
set -euo pipefail
build=$1
closer=$2
run_script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
package=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -1)
[[ -n $package ]] || { echo "no package was built"; exit 1; }

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    [[ $depends == *"$needed"* ]] || { echo "the package does not depend on $needed"; exit 1; }
done

dpkg-deb -x "$package" "$work/root"
for file in usr/bin/ovinta usr/share/applications/org.ovinta.Ovinta.desktop; do
    [[ -e $work/root/$file ]] || { echo "the package lacks /$file"; exit 1; }
done
"$run_script" "$work/root/usr/bin/ovinta" "$closer"
