#!/usr/bin/env bash
# Fails when the program, or any library the loader maps with it, needs a
# library that only reading a workbook, writing an SVG drawing or printing
# uses: those are the modules' to load.
set -euo pipefail
program="$1"
needed="$(ldd "$program")"
echo "$needed"
if grep -E 'lib(quazip[^ /]*|Qt6Core5Compat|bz2|Qt6Svg|Qt6PrintSupport)\.so' <<<"$needed"; then
    echo "the program loads these at start" >&2
    exit 1
fi
