#!/usr/bin/env bash
# Screenshots of the end-to-end road on a virtual X display: phrea computes the models, Results >
# Graph hands "phrea.plt" to charvo1, and the graph window shows what "Graph Options" chose:
# breakthrough-2d.png, profile-3d.png and contour-3d.png. The checks of tests/e2e run as well.
# Usage: scripts/screenshots-e2e.sh [build folder] [output folder]   (default: build, build/screenshots/e2e)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
out=${2:-$build/screenshots/e2e}
cmake --build "$build" --target e2e_tests
mkdir -p "$out"
E2E_SCREENSHOTS="$out" ORVANE_SUITE="${ORVANE_SUITE:-$build/suite}" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x900x24" "$build/tests/e2e_tests"
ls -l "$out"/*.png
