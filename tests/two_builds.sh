# SPDX-License-Identifier: MIT
# Sourced by the tests that build the same source twice and compare what the
# two builds made: the second runs in a deeper folder, more than a year later
# by its clock, in another time zone, locale and umask, on fewer cores, with
# another home and, where this runs as root, as another user.
# reprotest would vary the same things, but Debian 12's reprotest runs its
# second user's build through `sudo -h localhost`, which Debian 12's sudo
# refuses; so the two builds are made here, with the tools reprotest uses.
# The sourcing script sets `source_dir`, defines `build FOLDER CORES`, which
# builds the copy in FOLDER, and then calls build_twice and compare_made.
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

# Runs `build` in both copies at once; the time that goes into the files is
# the source's own, never the caller's SOURCE_DATE_EPOCH.
build_twice() {
    local as_other_user=() user_note="as the same user (the user varies only where this runs as root)"
    if [[ $(id -u) -eq 0 ]]; then
        chown -R nobody:nogroup "$work/second"
        as_other_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        user_note="as nobody"
    fi
    # As reprotest does: a locale the machine need not have, which leaves the
    # programs to their fallbacks.
    local second_locale=et_EE.UTF-8
    local run_build
    run_build="$(declare -f build); build \"\$@\""
    (cd "$first" && env -u SOURCE_DATE_EPOCH work="$work" TZ=UTC LC_ALL=C.UTF-8 \
        bash -c "$run_build" - "$first" "$(nproc)" >"$work/first.log" 2>&1) &
    local first_build=$!
    (cd "$second" && umask 0002 && "${as_other_user[@]}" env -u SOURCE_DATE_EPOCH work="$work" HOME=/nonexistent \
        TZ=Pacific/Kiritimati LC_ALL=$second_locale LANGUAGE=et_EE:fr faketime '+400 days' \
        bash -c "$run_build" - "$second" 2 >"$work/second.log" 2>&1) &
    local second_build=$!
    wait $first_build || { tail -30 "$work/first.log"; echo "the first build failed"; exit 1; }
    wait $second_build || { tail -30 "$work/second.log"; echo "the second build failed"; exit 1; }
    echo "second build: $(dirname "$second" | sed "s|$work/||") instead of first, $user_note, clock +400 days,"
    echo "  TZ Pacific/Kiritimati instead of UTC, $second_locale instead of C.UTF-8, umask 0002, 2 cores instead of $(nproc)"
}

fail=0
compare_made() {  # FIRST SECOND: the same file as each build made it; sets fail where they differ
    local name
    name=$(basename "$1")
    [[ -f $1 && -f $2 ]] || { echo "a build made no $name"; fail=1; return; }
    if cmp -s "$1" "$2"; then
        echo "identical: $name"
    else
        echo "different: $name"
        diffoscope --text - "$1" "$2" 2>&1 | head -40
        fail=1
    fi
}
