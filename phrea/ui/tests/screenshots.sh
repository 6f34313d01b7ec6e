#!/usr/bin/env bash
# Takes the screenshots of the groundwater program's main window, new-model dialog and model windows
# under Xvfb on a 1366x768 screen.
#   phrea/ui/tests/screenshots.sh [build folder] [output folder]
# Defaults: build/ of the checkout and build/screenshots/phrea.
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$top/build}
out=${2:-$top/build/screenshots/phrea}
cmake --build "$build" --target phrea_screenshots phrea
mkdir -p "$out"
# The windows start as in the built suite folder.
export ORVANE_SUITE="$build/suite"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" "$build/phrea/ui/phrea_screenshots" "$out"
ls -l "$out"
