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
# One of Windows 11's contrast themes as Microsoft documents its pairs: the
# ground and text, the buttons' face and text, the selected text and its
# ground, the inactive text. Sets `face`, `text`, `button_text`, `highlight`,
# `highlight_text` and `gray_text`, each "RED GREEN BLUE". Windows 11 leaves
# the 3D edges (ButtonShadow, 3DDkShadow, ButtonHilight) undocumented and
# unsupported: Wine's own stay.
contrast_theme_colours() {  # aquatic|desert|dusk|night-sky
    case $1 in
        aquatic) face="32 32 32" text="255 255 255" button_text="255 255 255"
                 highlight="142 227 240" highlight_text="38 59 80" gray_text="166 166 166" ;;
        desert) face="255 250 239" text="61 61 61" button_text="32 32 32"
                highlight="144 57 9" highlight_text="255 245 227" gray_text="103 103 103" ;;
        dusk) face="45 50 54" text="255 255 255" button_text="182 246 240"
              highlight="161 191 222" highlight_text="33 45 59" gray_text="166 166 166" ;;
        night-sky) face="0 0 0" text="255 255 255" button_text="255 238 50"
                   highlight="214 180 253" highlight_text="43 43 43" gray_text="166 166 166" ;;
        *) echo "no contrast theme $1" >&2; return 1 ;;
    esac
}
# "RED GREEN BLUE" as Qt names a colour: #rrggbb.
colour_name() {  # "RED GREEN BLUE"
    # shellcheck disable=SC2086 # the three numbers, split
    printf '#%02x%02x%02x' $1
}
# The theme contrast_theme_colours chose, in the prefix's registry: its face
# for the window's, buttons' and menus' ground, its text for theirs but the
# buttons', and its other pairs.
set_system_colours() {
    local name
    local -A colours=([ButtonFace]=$face [Window]=$face [Menu]=$face [WindowText]=$text [MenuText]=$text
                      [ButtonText]=$button_text [Hilight]=$highlight [HilightText]=$highlight_text
                      [GrayText]=$gray_text)
    for name in "${!colours[@]}"; do
        wine_step wine reg add 'HKCU\Control Panel\Colors' /v "$name" /d "${colours[$name]}" /f >/dev/null
    done
}
end_wine() {
    "${wine_env[@]}" wineserver -k 2>/dev/null || true
    end_session
}
trap end_wine EXIT
