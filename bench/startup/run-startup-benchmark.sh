#!/usr/bin/env bash
# Start-up of the program, to its first complete frame, against an empty Qt
# window of the same size, the same window with one Japanese label, and the
# same window with one label in each font of the program's first frame, each
# started RUNS times on a private X server, alternating.
#   Usage: run-startup-benchmark.sh BUILD_DIR [RUNS]
set -euo pipefail
build="$(realpath "${1:?build folder}")"
runs="${2:-30}"
export QT_QPA_PLATFORM=xcb
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$build/bench/startup/startuptimer" "$runs" \
    "$build/bench/startup/emptywindow" "$build/bench/startup/textwindow" \
    "$build/bench/startup/fontswindow" "$build/dosubunpu"
