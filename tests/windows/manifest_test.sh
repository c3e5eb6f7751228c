#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What Windows reads of the program's manifest, read by Windows' own parser
# under Wine: written for Windows 10 and 11, per-monitor DPI aware, started
# without elevation.
#   manifest_test.sh TEMPLATE PROGRAM PROBE
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
program=$2
probe=$3
read_manifest=$(wine_step wine "$probe" "$program" | tr -d '\r') || { echo "$read_manifest"; exit 1; }
sed 's/^/  /' <<<"$read_manifest"
expected="supportedOS {8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}
dpiAwareness PerMonitorV2
executionLevel asInvoker"
[[ $read_manifest == "$expected" ]] || { echo "expected:"; sed 's/^/  /' <<<"$expected"; exit 1; }
echo "Windows reads the manifest: Windows 10 and 11, per-monitor DPI, no elevation"
