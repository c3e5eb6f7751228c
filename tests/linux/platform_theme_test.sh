#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's parts measured as a desktop's own platform theme gives Qt its
# scheme, in a private session with a display of its own (GTK's theme needs
# one). Skipped where the theme's plugin is not installed.
#   platform_theme_test.sh SCHEME THEMES PROGRAM
# SCHEME: breeze, breeze-dark (breeze-dark.kdeglobals beside it), gnome,
# adwaita-dark or qt6ct-darker (qt6ct's own scheme, in qt6ct-darker.conf
# beside it, which asks for Fusion); THEMES, the folder of Qt's platform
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
    breeze-dark) face='#292c30' && cp "$(dirname "$0")/breeze-dark.kdeglobals" "$scratch/config/kdeglobals" ;;
    gnome) face='#faf9f8' ;;
    adwaita-dark) face='#323232' environment+=(GTK_THEME=Adwaita:dark) ;;
    qt6ct-darker)
        face='#424245'
        mkdir "$scratch/config/qt6ct"
        cp "$(dirname "$0")/qt6ct-darker.conf" "$scratch/config/qt6ct/qt6ct.conf"
        ;;
esac
status=0
"${desktop_env[@]}" "${environment[@]}" OVINTA_SCHEME_FACE="$face" "$program" || status=$?
exit $status
