#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's parts measured as a desktop's own platform theme gives Qt its
# scheme, in a private session with a display of its own (GTK's theme needs
# one). Skipped where the theme's plugin is not installed.
#   platform_theme_test.sh SCHEME THEMES PROGRAM
# SCHEME: breeze, breeze-dark (from a kdeglobals of this test's own), gnome,
# adwaita-dark or qt6ct-darker (qt6ct's own scheme, in a qt6ct.conf of this
# test's own that asks for Fusion); THEMES, the folder of Qt's platform
# theme plugins.
set -euo pipefail
scheme=$1
themes=$2
program=$3
case $scheme in
    breeze | breeze-dark) theme=kde plugin=KDEPlasmaPlatformTheme6.so ;;
    gnome | adwaita-dark) theme=gtk3 plugin=libqgtk3.so ;;
    qt6ct-darker) theme=qt6ct plugin=libqt6ct.so ;;
    *) echo "no scheme $scheme" >&2; exit 2 ;;
esac
[[ -e $themes/$plugin ]] || { echo "Qt's $theme platform theme is not installed: $themes/$plugin"; exit 77; }

source "$(dirname "$0")/../desktop_session.sh"
# The test compares the theme's button face with the scheme's, so that a
# theme that did not load cannot pass for one that did.
environment=(QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=$theme)
case $scheme in
    breeze) face='#fcfcfc' ;;
    breeze-dark)
        face='#292c30'
        # Breeze Dark's colours, as Plasma's colour settings write them.
        for group in Button:41,44,48 Selection:61,174,233 Tooltip:41,44,48 View:20,22,24 Window:32,35,38; do
            printf '[Colors:%s]\nBackgroundNormal=%s\nBackgroundAlternate=%s\nForegroundNormal=252,252,252\n' \
                "${group%%:*}" "${group#*:}" "${group#*:}"
            printf 'ForegroundInactive=161,169,177\nForegroundActive=61,174,233\nDecorationFocus=61,174,233\n\n'
        done >"$scratch/config/kdeglobals"
        printf '[General]\nColorScheme=BreezeDark\n' >>"$scratch/config/kdeglobals"
        ;;
    gnome) face='#faf9f8' ;;
    adwaita-dark) face='#323232' environment+=(GTK_THEME=Adwaita:dark) ;;
    qt6ct-darker)
        face='#424245'
        mkdir "$scratch/config/qt6ct"
        printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
            >"$scratch/config/qt6ct/qt6ct.conf"
        ;;
esac
status=0
"${desktop_env[@]}" "${environment[@]}" OVINTA_SCHEME_FACE="$face" "$program" || status=$?
exit $status
