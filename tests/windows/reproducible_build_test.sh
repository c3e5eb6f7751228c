#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds ovinta.exe and its installer twice from the same source and
# compares them byte for byte: the second build runs in a folder four levels
# deeper, 400 days later by its clock, in another time zone, locale and
# umask and, where this runs as root, as another user. Both use the one
# Windows toolchain built before; only the project is built twice. Any
# difference fails, with diffoscope's first lines.
#   reproducible_build_test.sh SOURCE_DIR QT_PREFIX ICON_EXPORTER
set -euo pipefail
source_dir=$1
qt_prefix=$2
icon_exporter=$3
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
second=$work/second/a/much/deeper/ovinta
copy_source "$first"
copy_source "$second"
# The toolchain and the icon exporter where the other user can read them too.
cp -a "$qt_prefix" "$work/qt"
cp "$icon_exporter" "$work/export_icons"
as_other_user=()
if [[ $(id -u) -eq 0 ]]; then
    chown -R nobody:nogroup "$work/second"
    as_other_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    user_note="as nobody"
else
    user_note="as the same user (the user varies only where this runs as root)"
fi
second_locale=et_EE.UTF-8

build() {  # SOURCE
    cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$work/qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$1/dist/windows/mingw-w64-x86_64.cmake" \
        -DOVINTA_ICON_EXPORTER="$work/export_icons" &&
        cmake --build "$1/build"
}
(cd "$first" && env -u SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8 bash -c "$(declare -f build); work=$work; build $first" \
    >"$work/first.log" 2>&1) &
first_build=$!
(cd "$second" && umask 0002 && "${as_other_user[@]}" env -u SOURCE_DATE_EPOCH HOME=/nonexistent TZ=Pacific/Kiritimati \
    LC_ALL=$second_locale LANGUAGE=et_EE:fr faketime '+400 days' \
    bash -c "$(declare -f build); work=$work; build $second" >"$work/second.log" 2>&1) &
second_build=$!
wait $first_build || { tail -30 "$work/first.log"; echo "the first build failed"; exit 1; }
wait $second_build || { tail -30 "$work/second.log"; echo "the second build failed"; exit 1; }
echo "second build: $(dirname "$second" | sed "s|$work/||") instead of first, $user_note, clock +400 days,"
echo "  TZ Pacific/Kiritimati instead of UTC, $second_locale instead of C.UTF-8, umask 0002"

fail=0
for file in ovinta.exe ovinta-*-setup.exe; do
    for made in "$first"/build/$file; do
        name=$(basename "$made")
        other=$second/build/$name
        [[ -f $made && -f $other ]] || { echo "a build made no $file"; fail=1; continue; }
        if cmp -s "$made" "$other"; then
            echo "identical: $name"
        else
            echo "different: $name"
            diffoscope --text - "$made" "$other" 2>&1 | head -40
            fail=1
        fi
    done
done
exit $fail
