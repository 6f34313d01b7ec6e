#!/bin/sh
# Screenshots of the graph window under Xvfb: a breakthrough-curve graph, a contour map and a
# Monte Carlo bar chart drawn from the reader's fixture plot files. PNGs go to BUILD/screenshots.
# usage: charvo1/window/screenshots.sh [BUILD_DIR]   (default: build)
set -e
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
tool=$build/charvo1/charvo1_screenshot
fixtures=$here/graphs/core/tests/fixtures
out=$build/screenshots
mkdir -p "$out"
shoot() {
  xvfb-run -a -s "-screen 0 1280x900x24" "$tool" "$fixtures/$1" "$2" "$out/$3"
  echo "$out/$3"
}
shoot gw_1d.plt breakthrough breakthrough.png
shoot gw_2d.plt contour contour.png
shoot mc_concentrations.plt bars barchart.png
