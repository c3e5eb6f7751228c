#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The page as a blind user meets it: Orca beside a real browser (chromium or
# firefox-esr, not headless) in a private desktop session (X server, session
# bus and the AT-SPI bus it starts), keys pressed through the X server's XTEST
# as a keyboard presses them, no pointer. The lines Orca logs as SPEECH OUTPUT
# are what the user hears.
# In GNOME Web (epiphany-browser, WebKitGTK) neither Orca 43 nor Orca 48
# says a result, as neither hears a live region there (docs/accessibility.md):
# the walk there hears the controls, their values and states, and each rate
# once.
# With `browse`, the user reads the page instead, line by line with the Down
# arrow in Orca's browse mode, from the top: the window's rows as drawn.
#   browser_screen_reader_test.sh chromium|firefox-esr|epiphany-browser PAGE_FOLDER [browse]
set -euo pipefail
browser=$1 page=$(realpath "$2") walk=${3:-tab}

for tool in orca xdotool "$browser"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
# One Orca per user, and the browser's own processes: in a PID namespace of
# their own, as in the desktop's screen-reader test.
session_needs_namespace=yes
source "$(dirname "$0")/../desktop_session.sh"
source "$(dirname "$0")/../silent_speech.sh"
source "$(dirname "$0")/../orca_speech.sh"
write_silent_speech_configuration "$scratch/config"
# Orca reads a page out as it loads; a voice stops at the user's first key,
# but the silent one of the tests goes on through it, and the reading then
# keeps Orca in its browse mode. So this Orca does not read out the page
# (its one setting apart from the defaults): the keys are the user's.
mkdir -p "$scratch/data/orca"
cat >"$scratch/data/orca/user-settings.conf" <<'SETTINGS'
{"general": {"sayAllOnLoad": false}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"]}}}
SETTINGS

# The page's folder, served on a port of the test's own, by the page tests'
# own server. The page asks for its worker (sw.js) once its window has
# shown: the server then leaves a mark in the scratch folder.
mkfifo "$scratch/port"
"${desktop_env[@]}" /usr/bin/python3 -B -c '
import sys, threading
sys.path.insert(0, sys.argv[1])
import page_session
class MarkingShown(page_session.PageHandler):
    def log_request(self, code="-", size="-"):
        if self.path.startswith("/sw.js"):
            open(sys.argv[4], "w").close()
server = page_session.PageServer(sys.argv[2], handler=MarkingShown)
with open(sys.argv[3], "w") as port:
    print(server.port, file=port)
threading.Event().wait()' "$(dirname "$(realpath "$0")")" "$page" "$scratch/port" "$scratch/shown" &
session_pids=($! "${session_pids[@]}")
read -r -t 30 port <"$scratch/port" || timed_out 30 "the page's server to name its port"

start_orca
expect_spoken "Screen reader on" 90

# Each browser with a profile of its own in the scratch folder, told to
# show its accessibility tree, with nothing of a first start in the way.
url=http://127.0.0.1:$port/
case $browser in
    chromium)
        # The page is German, the browser's own language here English: it
        # would offer a translation, in an alert that Orca reads.
        mkdir -p "$scratch/profile/Default"
        echo '{"translate": {"enabled": false}}' >"$scratch/profile/Default/Preferences"
        sandbox=()
        [[ $(id -u) -eq 0 ]] && sandbox=(--no-sandbox)
        "${desktop_env[@]}" ACCESSIBILITY_ENABLED=1 chromium "${sandbox[@]}" --user-data-dir="$scratch/profile" \
            --no-first-run --no-default-browser-check --disable-gpu --force-renderer-accessibility \
            --password-store=basic --window-position=0,0 --window-size=640,480 \
            "$url" >"$scratch/browser.out" 2>&1 &
        ;;
    firefox-esr)
        mkdir -p "$scratch/profile"
        cp "$(dirname "$0")/firefox_user.js" "$scratch/profile/user.js"
        "${desktop_env[@]}" GNOME_ACCESSIBILITY=1 MOZ_CRASHREPORTER_DISABLE=1 firefox-esr --no-remote \
            --profile "$scratch/profile" --width 640 --height 480 "$url" >"$scratch/browser.out" 2>&1 &
        ;;
    epiphany-browser)
        # GNOME Web 48 asks first to be the default browser, in a bar that
        # Orca reads; its settings, in a file of the test's own, say no.
        mkdir -p "$scratch/config/glib-2.0/settings"
        printf '[org/gnome/epiphany]\nask-for-default=false\n' >"$scratch/config/glib-2.0/settings/keyfile"
        "${desktop_env[@]}" GSETTINGS_BACKEND=keyfile epiphany-browser --private-instance --profile="$scratch/profile" \
            "$url" >"$scratch/browser.out" 2>&1 &
        ;;
    *) echo "no browser $browser: chromium, firefox-esr or epiphany-browser"; exit 2 ;;
esac
session_pids=($! "${session_pids[@]}")

# The browser's window, by its class (Firefox's title is out of xdotool's
# reach in a C locale), given the focus. Found anew at each try: a window
# found may be gone a moment later, as a browser replaces one it mapped.
focus_browser_window() {
    local window
    window=$(within 10 "a look for the browser's window" "${desktop_env[@]}" \
        xdotool search --onlyvisible --class 'chromium|firefox|epiphany' 2>/dev/null | head -1) || true
    [[ -n $window ]] && within 10 "the browser's window to take the focus" "${desktop_env[@]}" \
        LANG=C.UTF-8 xdotool windowfocus --sync "$window" 2>/dev/null
}
if ! (wait_until 60 "the browser's window to appear and take the focus" focus_browser_window); then
    echo "The browser wrote:"
    tail -20 "$scratch/browser.out"
    exit 1
fi
# What Orca says beside Chromium and Firefox; beside GNOME Web, where it
# hears no live region (and Orca 43 has no focus mode to announce), it need
# say none of it.
expect_spoken_in_web_script() {  # WORDS
    [[ $browser == epiphany-browser ]] || expect_spoken "$@"
}

wait_until 90 "the page to show its window" test -e "$scratch/shown"
expect_spoken_in_web_script "Ovinta ist bereit" 60

# The object events Orca has begun and finished handling, in one form for
# Orca 43 and 48, whose logs tell them apart, each with its line in the log:
#   LINE|begun|EVENT|DETAIL|ROLE|NAME   and   LINE|handled|EVENT
# Orca 43 names an event's object on the line after the event; Orca 48 names
# it in the line that takes it from its queue.
object_events() {
    sed -nE "=
             s/^.* - OBJECT EVENT: (object:[^ ]+) \(([-0-9]+),.*/=\1|\2/p
             s/^ *app\.name='[^']*' name='([^']*)' role='([^']*)'.*/+\2|\1/p
             s/^.* - EVENT MANAGER: Dequeued (object:[^ ]+) for \[([^]:]+)(: '(.*)')?\] in .* \(([-0-9]+), [-0-9]+, .*\) priority: .*/\1|\5|\2|\4/p
             s/^\^{5} PROCESS OBJECT EVENT (object:[^ ]+) \^{5}.*/handled|\1/p
             s/^\^{5} FINISHED PRIORITY-[0-9]+ OBJECT EVENT (OBJECT:[^ ]+) \^{5}.*/handled|\L\1/p" "$spoken" |
        awk '/^[0-9]+$/ { line = $0; next }
             /^=/ { pending = line "|begun|" substr($0, 2); next }
             /^\+/ { if (pending != "") print pending "|" substr($0, 2); pending = ""; next }
             /^handled\|/ { print line "|" $0; next }
             { print line "|begun|" $0 }'
}
# Orca reads the page as it loads: with its reading on load turned off, the
# line where its caret rests, once the browser says the document is no
# longer busy. What that line holds depends on the page's order and on how
# far the page had laid itself out: the test lets Orca finish, whatever it
# reads, as a user would, and the first Tab goes on from where Orca is.
document_busy_handled() {  # whether Orca has handled the page's last change to not busy
    object_events | awk -F'|' '$2 == "begun" { pending = ($3 == "object:state-changed:busy" && $4 == 0 &&
                                                          $5 == "document web" && $6 == "Ovinta") }
                               pending && $2 == "handled" && $3 == "object:state-changed:busy" { done = 1; pending = 0 }
                               END { exit !done }'
}
wait_until 60 "Orca to read the loaded page" document_busy_handled
# As a user lets Orca finish before the next key: until its log has stood
# still for a second.
log_stands_still() {
    local now
    now=$(date +%s%3N)
    (( now - $(stat -c %.3Y "$spoken" | tr -d .) >= 1000 ))
}
wait_until 30 "Orca to finish reading the loaded page" log_stands_still
# No control has taken the focus by itself: Orca was told of none. (It may
# read a field's role in the line at its caret; that is no focus.)
focused_controls() {  # AFTER_LINE: the page's controls that took the focus after that line of the log
    object_events | awk -F'|' -v after="$1" '$1 > after && $2 == "begun" && $3 == "object:state-changed:focused" &&
        $4 == 1 && $6 ~ /^(Länge des|Audio [12]|Bitrate Audio)/ && $5 ~ /^(slider|check box|combo box|entry|list box)$/'
}
focused_before_keys=$(focused_controls 0)
if [[ -n $focused_before_keys ]]; then
    echo "a control took the focus before the first key:"
    echo "$focused_before_keys"
    show_spoken
    exit 1
fi
echo "before the first key, Orca said only: $(said | tr '\n' ' ')"

log_lines_at_key=0
press() {  # KEY: one key pressed and let go through XTEST, as a keyboard does
    wait_until 30 "Orca to finish speaking" log_stands_still
    log_lines_at_key=$(wc -l <"$spoken")
    within 10 "the key $1 to be pressed" "${desktop_env[@]}" LANG=C.UTF-8 xdotool key --clearmodifiers "$1"
}

# Whether Orca has handled a focus event since the last key.
focus_handled_since_key() {
    object_events | awk -F'|' -v after="$log_lines_at_key" \
        '$1 > after && $2 == "begun" && $3 == "object:state-changed:focused" && $4 == 1 { pending = 1 }
         pending && $2 == "handled" && $3 == "object:state-changed:focused" { found = 1 }
         END { exit !found }'
}

# What Orca says of the control a key gave the focus. Beside a busy Firefox,
# Orca once handled the focus on a check box and named nothing but its mode
# (having followed the caret there first): then, once it has handled the focus and
# is quiet, the user asks where they are (Where Am I, the keypad's Enter),
# and hears the control's name, role and state.
expect_focus_named() {  # TEXT
    handled_unnamed() { focus_handled_since_key && log_stands_still && ! heard_after_checked "$1"; }
    named_or_handled() { heard_after_checked "$1" || handled_unnamed "$1"; }
    wait_until 30 "Orca to handle the focus that the key moved" named_or_handled "$1"
    if heard_after_checked "$1"; then
        expect_spoken "$1"
        return
    fi
    echo "Orca named nothing as the focus came: Where Am I"
    local at_focus=$checked
    press KP_Enter
    expect_spoken "$1"
    checked=$at_focus  # what Orca said as the focus came, its mode, lies before
}

if [[ $walk == browse ]]; then
    # Each line as the window draws its rows, under its headings: a field
    # by its value, a bar by its name, the result by its figure; nothing of
    # what Orca read as the page loaded counts.
    checked=$(wc -l <"$spoken")
    press ctrl+Home
    for line in "Länge des Rohlings heading level 2" "80:00" "Länge des Rohlings in Sekunden horizontal slider 4800" \
                "Länge des MPEG-Streams heading level 2" "60:00" "mm:ss" "3600" "ssss" \
                "Länge des MPEG-Streams in Sekunden horizontal slider 3600" "Verwendete Streams heading level 2" \
                "Audio 1 check box checked" "Audio 2 check box checked" "Bitrate Audio heading level 2" \
                "128 KBit/S" "Bitrate Video heading level 2" "1561 KBit/S"; do
        # A line may take more than one press: a control's tool-tip is a
        # line of its own.
        for _ in 1 2 3; do
            heard_after_checked "$line" && break
            press Down
        done
        expect_spoken "$line" 10
    done
    echo "Orca read the window row by row, as it is drawn"
    exit 0
fi

# The walk of the desktop's screen-reader test, from the top of the page.
# A slider takes Orca out of its browse mode by itself; the user hears so,
# and only then do the arrow keys reach the page. A bar's value is its
# seconds, as its name says and as the desktop's bar says it.
press Tab
expect_focus_named "Länge des Rohlings in Sekunden horizontal slider 4800"
expect_spoken_in_web_script "Focus mode"
press Right
if [[ $browser == epiphany-browser ]]; then
    expect_spoken "4801"
else
    expect_spoken_in_any_order "4801" "Video-Bitrate 1562 KBit/S"
fi
press End
expect_spoken_in_web_script "Obergrenze 2344 KBit/S statt der zu hohen errechneten Video-Bitrate"
press Tab
expect_focus_named "Audio 1 check box checked"
press space
expect_spoken_in_web_script "Obergrenze 2472 KBit/S statt der zu hohen errechneten Video-Bitrate"
press shift+Tab
expect_focus_named "Länge des Rohlings in Sekunden horizontal slider 7200"
expect_spoken_in_web_script "Focus mode"
press Home
expect_spoken_in_web_script "Video-Bitrate 1400 KBit/S"
press Tab
expect_focus_named "Audio 1 check box not checked"
press Tab
expect_focus_named "Audio 2 check box checked"
press Tab
expect_focus_named "Länge des MPEG-Streams in Sekunden horizontal slider 3600"
press Tab
# (Where Am I would say the list's rate again, which the check of rates said
# once below counts: the list's name is awaited as it comes.)
expect_spoken "Bitrate Audio combo box"
# Orca 48 says the list's rate in the line of its name, Orca 43 after it.
[[ $heard == *"128 KBit/S"* ]] || expect_spoken "128 KBit/S"
press Down
if [[ $browser == epiphany-browser ]]; then
    expect_spoken "160 KBit/S"
else
    expect_spoken_in_any_order "160 KBit/S" "Video-Bitrate 1363 KBit/S"
fi
# Until here the keys pass each rate once.
rates_before_the_pop_up=$(said | grep -E "KBit/S" | grep -vE "^(Video-Bitrate|Obergrenze) ")
if [[ $browser == firefox-esr ]]; then
    # The list's own pop-up: the entries as the arrow keys pass them, the
    # choice as Enter takes it.
    press alt+Down
    press Down
    expect_spoken "192 KBit/S"
    press Return
    expect_spoken "Video-Bitrate 1326 KBit/S"
else
    # Chromium's own pop-up of a list takes no arrow key while Orca listens
    # to the keys (without Orca, it does); WebKitGTK's list takes them
    # closed, and GNOME Web 48's moves its choice at Alt+Down already. The
    # user chooses in the closed list, as the desktop's list allows too.
    press Down
    if [[ $browser == epiphany-browser ]]; then
        expect_spoken "192 KBit/S"
    else
        expect_spoken_in_any_order "192 KBit/S" "Video-Bitrate 1326 KBit/S"
    fi
fi
# Past the last control, Tab leaves the window for the browser: nothing of
# the window is said again, as it would be had Tab come back to the list.
wait_until 30 "Orca to finish speaking" log_stands_still
lines_before_leaving=$(said | wc -l)
log_lines_before_leaving=$(wc -l <"$spoken")
press Tab
# Chromium and Firefox give the focus to a control of their own, and Orca
# names it; GNOME Web tells Orca of no focus there, and Orca has handled
# the key once it has logged its release.
browser_took_the_focus() {
    object_events | awk -F'|' -v after="$log_lines_before_leaving" \
        '$1 > after && $2 == "begun" && $3 == "object:state-changed:focused" && $4 == 1 &&
         $6 !~ /^(Ovinta|Länge des|Audio [12]|Bitrate Audio)/ { found = 1 }
         END { exit !found }'
}
tab_handled() {
    tail -n +$((log_lines_before_leaving + 1)) "$spoken" | grep -q "PROCESS ATSPI_KEY_RELEASED_EVENT: 'Tab'"
}
if [[ $browser == epiphany-browser ]]; then
    wait_until 30 "Orca to handle the key Tab" tab_handled
else
    wait_until 30 "the browser to take the focus from the window" browser_took_the_focus
fi
wait_until 30 "Orca to finish speaking" log_stands_still
if said | tail -n +$((lines_before_leaving + 1)) | grep -E "KBit/S|Bitrate Audio|Länge des|Audio [12]"; then
    echo "Tab past the list stayed in the window"
    show_spoken
    exit 1
fi
echo "Tab past the list left the window: $(said | tail -n +$((lines_before_leaving + 1)) | tr '\n' ' ')"

# Each result once, and each rate once as the keys passed it: nothing done
# twice (a second toggle or step would have said another result). A pop-up
# of the browser's own says its entry on opening and the choice on closing,
# so the rates it says may repeat.
repeated=$( (said | grep -E "^(Video-Bitrate|Obergrenze) "; echo "$rates_before_the_pop_up") | sort | uniq -d)
if [[ -n $repeated ]]; then
    echo "Orca said these more than once: $repeated"
    show_spoken
    exit 1
fi
# A result is said as words alone: no role of an object that brought them
# (Orca 48 says a notification's, and an alert's).
role_words=$(said | grep -iwE "notification|Benachrichtigung|alert" || true)
if [[ -n $role_words ]]; then
    echo "Orca said a role with the words: $role_words"
    show_spoken
    exit 1
fi
if [[ $browser == epiphany-browser ]]; then
    echo "Orca named each control as Tab reached it, and said each rate once"
else
    echo "Orca named each control as Tab reached it, and said each result and rate once"
fi
