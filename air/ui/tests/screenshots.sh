#!/usr/bin/env bash
# Takes the screenshots of the air program's main window (both modes), chemical database window,
# emission model choice and model windows under Xvfb.
#   air/ui/tests/screenshots.sh [build folder] [output folder]
# Defaults: build/ of the checkout and build/screenshots/air.
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$top/build}
out=${2:-$top/build/screenshots/air}
cmake --build "$build" --target air_screenshots air air_chemical_database
mkdir -p "$out"
# The windows start as in the built suite folder.
export ORVANE_SUITE="$build/suite"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/air/ui/air_screenshots" "$out"
ls -l "$out"
