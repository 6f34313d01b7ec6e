#!/bin/sh
# Screenshots of "Ground Water Model (Saturated)" under Xvfb: inputform-1d/2d/3d.png in
# <build>/screenshots (build folder: first argument, default build/ of the checkout).
set -e
here=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$here/build}
cmake --build "$build" --target phrea_ui_tests unisol bisol trisol phrea_glq_pts
mkdir -p "$build/screenshots"
INPUTFORM_SCREENSHOTS="$build/screenshots" ORVANE_SUITE="$build/suite" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/phrea_ui_tests" --gtest_filter='InputFormTest.Screenshots'
ls -l "$build/screenshots"/inputform-*.png
