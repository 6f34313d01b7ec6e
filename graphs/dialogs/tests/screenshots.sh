#!/bin/sh
# Pictures of every attribute dialog of charvo1, taken under Xvfb.
#   graphs/dialogs/tests/screenshots.sh [BUILD_DIR]   (default: build)
# The PNGs go to BUILD_DIR/screenshots/charvo1-dialogs/.
set -e
build=${1:-build}
cmake --build "$build" --target graphs_dialog_screenshots
out="$build/screenshots/charvo1-dialogs"
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1600x1200x24" "$build/graphs/dialogs/graphs_dialog_screenshots" "$out"
