#!/usr/bin/env bash
# Builds the Debian package from the build folder's install rules and checks
# that it has the name Debian's tools expect.
set -euo pipefail
config="$1"
output_folder="$2"
expected="$3"

rm -f "$output_folder/$expected"
cpack -G DEB --config "$config" -B "$output_folder"
if [[ ! -f "$output_folder/$expected" ]]; then
    echo "cpack made no $expected; it made:" >&2
    ls "$output_folder" >&2
    exit 1
fi
