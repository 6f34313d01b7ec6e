#!/usr/bin/env bash
# Screenshots of the launcher and the support program on a virtual X display.
# Usage: scripts/screenshots-launcher.sh [build folder] [output folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
out=${2:-$build/screenshots}
cmake --build "$build" --target orvane_screenshots support_screenshots
mkdir -p "$out"
ORVANE_SUITE="${ORVANE_SUITE:-$build/suite}" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" sh -c '"$1/tests/orvane_screenshots" "$2" && "$1/tests/support_screenshots" "$2"' - "$build" "$out"
