#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as the README says, lets Debian's own checks judge
# it, then unpacks it into a temporary root and runs the unpacked program.
# Once all of them accept it, the package is left in KEPT (./dev test
# debian13 takes it from there).
#   debian_package_test.sh SOURCE_DIR CLOSER RUN_SCRIPT KEPT
set -euo pipefail
source_dir=$1
closer=$2
run_script=$3
kept=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/time_bound.sh"

# The package's own test step repeats what this test run checks already.
DEB_BUILD_OPTIONS=nocheck "$source_dir/scripts/build-package" "$work" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; echo "the package did not build"; exit 1; }
package=$(ls "$work"/ovinta_*.deb)
ls "$work"/ovinta-dbgsym_*.deb >/dev/null || { echo "no -dbgsym package with the debug symbols"; exit 1; }
fail=0

echo "lintian:"
lintian --pedantic --info --display-info --fail-on error,warning "$work"/ovinta_*.changes 2>&1 |
    grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$work"/ovinta_*.changes >/dev/null 2>&1 || { echo "lintian found errors or warnings"; fail=1; }

dpkg-deb -x "$package" "$work/root"
echo "hardening-check:"
hardening-check "$work/root/usr/bin/ovinta" || true
# Two lines cannot say yes on Debian 12: its C library's start files carry no
# control-flow marks, and the fortify heuristic needs a call whose buffer size
# the compiler knows. That every compile and link used the flags is blhc's to say.
# Debian 13's hardening-check also asks for branch protection, which is Arm's.
unasked=(--nocfprotection --nofortify)
[[ $(hardening-check --help 2>&1) == *--nobranchprotection* && $(dpkg --print-architecture) != arm64 ]] &&
    unasked+=(--nobranchprotection)
hardening-check "${unasked[@]}" --quiet "$work/root/usr/bin/ovinta" || fail=1
echo "blhc:"
blhc --all --debian "$work/build.log" || { echo "blhc found compiles or links without the hardening flags"; fail=1; }
# Debian 12's blhc knows nothing yet of the two flags that debian/rules adds.
compiles=$(grep -E '^\[[0-9]+/[0-9]+\] /usr/bin/c\+\+ .* -c ' "$work/build.log" || true)
[[ -n $compiles ]] || { echo "no compile command in the build log"; fail=1; }
for flag in -fstack-clash-protection -fcf-protection; do
    if grep -v -q -- "$flag" <<<"$compiles"; then
        echo "a compile without $flag"
        fail=1
    fi
done

depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    [[ $depends == *"$needed"* ]] || { echo "the package does not depend on $needed"; fail=1; }
done
[[ $(dpkg-deb -f "$package" Recommends) == *qt6-wayland* ]] || { echo "the package does not recommend qt6-wayland"; fail=1; }

copyright=$work/root/usr/share/doc/ovinta/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    { echo "the copyright file is not machine-readable"; fail=1; }
grep -q '^License: MIT$' "$copyright" || { echo "the copyright file names no MIT licence"; fail=1; }
for file in usr/bin/ovinta usr/share/applications/org.ovinta.ovinta.desktop usr/share/man/man1/ovinta.1.gz \
    usr/share/doc/ovinta/changelog.gz; do
    [[ -e $work/root/$file ]] || { echo "the package lacks /$file"; fail=1; }
done
[[ $fail -eq 0 ]] || exit 1
"$run_script" "$work/root/usr/bin/ovinta" "$closer"

# Debian's CI runs debian/tests against the installed package. The null
# runner installs it on this machine itself: the other runners first need a
# Debian system image of their own. What it installs goes again afterwards.
if command -v autopkgtest >/dev/null && [[ $(id -u) -eq 0 ]]; then
    # One run at a time on this machine: two would install and remove the
    # same package under each other.
    exec {autopkgtest_lock}>/run/lock/ovinta-autopkgtest.lock
    within 900 "another run's autopkgtest of the package to end" flock "$autopkgtest_lock"
    was_installed=$(dpkg-query -W -f='${Status}' ovinta 2>/dev/null | grep -c "install ok installed" || true)
    status=0
    (within 600 "Debian's autopkgtest of the installed package" \
        autopkgtest --quiet --output-dir "$work/autopkgtest" "$source_dir" "$package" -- null \
            >"$work/autopkgtest.log" 2>&1) || status=$?
    # Another package tool at work on this machine may hold dpkg's lock a while.
    if [[ $was_installed -eq 0 ]] &&
        ! within 300 "dpkg's lock, to remove the package again" apt-get -qq -o DPkg::Lock::Timeout=240 \
            purge -y ovinta >"$work/purge.log" 2>&1; then
        cat "$work/purge.log"
        echo "the package installed for autopkgtest could not be removed"
        exit 1
    fi
    echo "autopkgtest:"
    grep -E '^[a-z0-9-]+ +(PASS|FAIL|SKIP|FLAKY)' "$work/autopkgtest.log" | sed 's/^/  /'
    if [[ $status -ne 0 ]]; then
        # What the tests said.
        for said in "$work"/autopkgtest/*-std{out,err}; do
            [[ -s $said ]] && { echo "  $(basename "$said"):"; sed 's/^/    /' "$said"; }
        done
        echo "autopkgtest failed ($status)"
        exit 1
    fi
fi
rm -rf "$kept"
mkdir -p "$kept"
cp "$package" "$kept/"
