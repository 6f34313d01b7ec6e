#!/usr/bin/env bash
# Rewrites the golden plotdump outputs from the current reader. Review every change by hand
# against the plot-file format before keeping it: BUILD is the build directory.
set -euo pipefail
build=${1:?usage: regenerate_goldens.sh BUILD}
ORVANE_UPDATE_GOLDENS=1 "$build/tests/graphs_core_tests" --gtest_filter='Fixtures/GoldenDump.*'
git -C "$(dirname "$0")" diff --stat -- fixtures || true
