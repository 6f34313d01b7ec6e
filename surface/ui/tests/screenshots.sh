#!/usr/bin/env bash
# Takes the screenshots of the surface program's main window and its near-field, far-field and
# sediment windows under Xvfb.
#   surface/ui/tests/screenshots.sh [build folder] [output folder]
# Defaults: build/ of the checkout and build/screenshots/surface.
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$top/build}
out=${2:-$top/build/screenshots/surface}
cmake --build "$build" --target surface_screenshots lakriv
mkdir -p "$out"
export ORVANE_SUITE="$build/suite"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/surface/ui/surface_screenshots" "$out"
ls -l "$out"
