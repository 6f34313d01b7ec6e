#!/bin/sh
# Screenshots of the charvo window under Xvfb: a line chart, a contour chart, a surface plot and a
# Monte Carlo bar chart drawn from the reader's fixture plot files. PNGs go to BUILD/screenshots/charvo.
# usage: charvo/screenshots.sh [BUILD_DIR]   (default: build)
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
tool=$build/charvo/charvo_screenshot
fixtures=$here/graphs/core/tests/fixtures
own=$here/charvo/tests/fixtures
out=$build/screenshots/charvo
mkdir -p "$out"
shoot() {
  xvfb-run -a -s "-screen 0 1280x900x24 +extension GLX" "$tool" "$1" "$2" "$out/$3"
}
shoot "$fixtures/gw_1d.plt" line line.png
shoot "$own/plume_2d.plt" contour contour.png
shoot "$own/plume_2d.plt" kitcontour kit_contour.png
shoot "$own/plume_2d.plt" surface surface.png
shoot "$fixtures/mc_concentrations.plt" bars barchart.png
