# SPDX-License-Identifier: MIT
# Sourced, after desktop_session.sh and silent_speech.sh, by the tests that
# run Orca in their private session and check what it says: the lines it
# logs as SPEECH OUTPUT are what a blind user hears.
spoken=$scratch/orca.log

# Orca writes its log through a buffer, line by line only to a terminal: so it
# writes to a terminal of its own, which `script` copies into the log as it
# comes. Orca speaks English, whatever the machine's language: only the
# program's own words are checked, and those are German.
# `script` ends when its input does: it reads from a pipe that stays open.
start_orca() {
    mkfifo "$scratch/orca-input"
    exec 7<>"$scratch/orca-input"
    "${desktop_env[@]}" LANG=C.UTF-8 GSETTINGS_BACKEND=memory \
        script --quiet --flush --command 'orca --debug-file=/dev/stdout -e speech' "$spoken" <&7 >/dev/null 2>&1 &
    session_pids=($! "${session_pids[@]}")
}

# Every line Orca has said, one a line.
said() {
    grep -F "SPEECH OUTPUT: '" "$spoken" 2>/dev/null | sed -E "s/.*SPEECH OUTPUT: '([^']*)'.*/\1/" || true
}
show_spoken() {
    echo "Orca said:"
    said | sed 's/^/  /'
}

checked=0  # the log lines already matched: every expectation comes after the last
heard=""
heard_after_checked() {  # TEXT
    heard=$(grep -n -F "SPEECH OUTPUT: '" "$spoken" 2>/dev/null | awk -F: -v after="$checked" '$1 > after' |
        grep -F -m1 -- "$1" || true)
    [[ -n $heard ]]
}
expect_spoken() {  # TEXT [SECONDS]: Orca says a line holding TEXT, within SECONDS (30)
    if ! (wait_until "${2:-30}" "Orca to say \"$1\"" heard_after_checked "$1"); then
        show_spoken
        exit 1
    fi
    heard_after_checked "$1"
    checked=${heard%%:*}
    echo "heard: $(sed -E "s/.*SPEECH OUTPUT: '([^']*)'.*/\1/" <<<"$heard")"
}

# Orca says each TEXT after the last line matched, in whatever order a busy
# machine brings them: a rate the list now shows and the result it gives are
# told by two programs, each when it gets there.
expect_spoken_in_any_order() {  # TEXT...
    local from=$checked last=$checked text
    for text in "$@"; do
        checked=$from
        expect_spoken "$text"
        (( checked > last )) && last=$checked
    done
    checked=$last
}
