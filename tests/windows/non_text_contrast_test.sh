#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window tests of every part's contrast under Wine, in the system colours
# of Wine's own default or of one of Windows 11's contrast themes: the scheme
# Windows gives the program, measured as the program draws it. The Linux
# desktops' schemes of the test's table are not Windows' and are left out.
#   non_text_contrast_test.sh TEMPLATE PROGRAM default|aquatic|desert|dusk|night-sky
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
program=$2
theme=$3

wine_step wineserver -p
if [[ $theme != default ]]; then
    contrast_theme_colours "$theme" || exit 2
    set_system_colours
    # The test checks that the program was given the theme's face.
    wine_step wine reg add 'HKCU\Environment' /v OVINTA_SCHEME_FACE /d "$(colour_name "$face")" /f >/dev/null
fi
wine_step wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d windows /f >/dev/null
own="the desktop's own"
log=$scratch/qtest.txt
status=0
wine_step_seconds=600 wine_step wine "$program" -o "Z:${log//\//\\},txt" \
    "scrollBarsShowTheirArrowsAndThumb:$own" "checkBoxesShowTheirBoxAndMark:$own" "theListShowsItsArrow:$own" \
    "fieldsAndResultAreSunkenBoxes:$own" || status=$?
tr -d '\r' <"$log"
exit $status
