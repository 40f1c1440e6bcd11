#!/usr/bin/env bash
# Unpacks the package, checks that its program starts without the workbook
# and SVG libraries, and runs the modules' test from beside the unpacked
# program, where the program itself would look for them.
set -euo pipefail
deb="$1"
module_test="$2"
check_libraries="$3"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
"$check_libraries" "$root/usr/bin/dosubunpu"
cp "$module_test" "$root/usr/bin/"
"$root/usr/bin/$(basename "$module_test")"
