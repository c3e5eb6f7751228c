#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sourced by the tests that run Windows programs: a private desktop session
# (desktop_session.sh) with a Wine prefix of its own in `wine_prefix`, a copy
# of the prepared one in TEMPLATE, never the contributor's. `wine_env` is the
# environment to run Wine in; Wine's own diagnostics are off, so anything on
# the standard streams is the program's. Waits for the Wine server to end
# when the script exits.
# The sourcing script's first argument is TEMPLATE.
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_session.sh"
wine_prefix=$scratch/wine
cp -a "$1" "$wine_prefix"
# Mono and Gecko would offer downloads; this program needs neither.
wine_env=("${desktop_env[@]}" WINEPREFIX="$wine_prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=")
# A command run in that environment, with a time bound of its own: a Wine
# program that never ends names itself.
wine_step() {  # COMMAND [ARGUMENTS...]
    within "${wine_step_seconds:-180}" "Wine to finish: ${*##*/}" "${wine_env[@]}" "$@"
}
# A control's place in the design, in pixels at 96 dpi: "LEFT TOP WIDTH HEIGHT".
design_place() {  # NAME
    sed -nE "s/.*\\{\"$1\", \\{([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)\\}.*/\\1 \\2 \\3 \\4/p" \
        "$(dirname "${BASH_SOURCE[0]}")/../design_places.h"
}
# The window's ground and text in one of Windows 11's contrast themes, as
# Microsoft documents them: sets `face` and `text`, each "RED GREEN BLUE".
contrast_theme_colours() {  # aquatic|desert|dusk|night-sky
    case $1 in
        aquatic) face="32 32 32" text="255 255 255" ;;
        desert) face="255 250 239" text="61 61 61" ;;
        dusk) face="45 50 54" text="255 255 255" ;;
        night-sky) face="0 0 0" text="255 255 255" ;;
        *) echo "no contrast theme $1" >&2; return 1 ;;
    esac
}
# A theme's system colours in the prefix's registry: FACE for the window's,
# buttons' and menus' ground, TEXT for their text, each "RED GREEN BLUE".
set_system_colours() {  # FACE TEXT
    local name
    for name in ButtonFace Window Menu; do
        wine_step wine reg add 'HKCU\Control Panel\Colors' /v "$name" /d "$1" /f >/dev/null
    done
    for name in ButtonText WindowText MenuText; do
        wine_step wine reg add 'HKCU\Control Panel\Colors' /v "$name" /d "$2" /f >/dev/null
    done
}
end_wine() {
    "${wine_env[@]}" wineserver -k 2>/dev/null || true
    end_session
}
trap end_wine EXIT
