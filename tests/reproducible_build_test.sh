#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package twice from the same source and compares the two
# with diffoscope: the second build runs in a deeper folder, more than a year
# later by its clock, in another time zone, locale and umask, on fewer cores,
# with another home and, where this runs as root, as another user. Any
# difference fails, with diffoscope's first lines.
#   reproducible_build_test.sh SOURCE_DIR
# reprotest would vary the same things, but Debian 12's reprotest runs its
# second user's build through `sudo -h localhost`, which Debian 12's sudo
# refuses; so the two builds are made here, with the tools reprotest uses.
set -euo pipefail
source_dir=$1
for tool in diffoscope faketime; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

copy_source() {  # FOLDER
    mkdir -p "$1"
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$1"
}
first=$work/first/ovinta
second=$work/second/a/much/deeper/build/folder/ovinta
copy_source "$first"
copy_source "$second"
as_other_user=()
if [[ $(id -u) -eq 0 ]]; then
    chown -R nobody:nogroup "$work/second"
    as_other_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    user_note="as nobody"
else
    user_note="as the same user (the user varies only where this runs as root)"
fi
# As reprotest does: a locale the machine need not have, which leaves the
# programs to their fallbacks.
second_locale=et_EE.UTF-8

build=(dpkg-buildpackage -us -uc -b)
(cd "$first" && env DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" TZ=UTC LC_ALL=C.UTF-8 \
    "${build[@]}" >"$work/first.log" 2>&1) &
first_build=$!
(cd "$second" && umask 0002 && "${as_other_user[@]}" env DEB_BUILD_OPTIONS="nocheck parallel=2" HOME=/nonexistent \
    TZ=Pacific/Kiritimati LC_ALL=$second_locale LANGUAGE=et_EE:fr faketime '+400 days' "${build[@]}" >"$work/second.log" 2>&1) &
second_build=$!
wait $first_build || { tail -30 "$work/first.log"; echo "the first build failed"; exit 1; }
wait $second_build || { tail -30 "$work/second.log"; echo "the second build failed"; exit 1; }
echo "second build: $(dirname "$second" | sed "s|$work/||") instead of first, $user_note, clock +400 days,"
echo "  TZ Pacific/Kiritimati instead of UTC, $second_locale instead of C.UTF-8, umask 0002, 2 cores instead of $(nproc)"

fail=0
for package in "$work"/first/*.deb; do
    name=$(basename "$package")
    other=$(dirname "$second")/$name
    [[ -f $other ]] || { echo "the second build made no $name"; fail=1; continue; }
    if cmp -s "$package" "$other"; then
        echo "identical: $name"
    else
        echo "different: $name"
        diffoscope --text - "$package" "$other" 2>&1 | head -40
        fail=1
    fi
done
exit $fail
