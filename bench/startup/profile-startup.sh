#!/usr/bin/env bash
# Instructions a program executes from its start until it has settled, counted
# by callgrind on a private X server, with the functions that cost the most
# (inclusive) and how many font engines were made. Counts, unlike times, do
# not move with the machine's load, so they tell which cut helps.
#   Usage: profile-startup.sh PROGRAM [OUTPUT_FILE]
# The window settles well within SETTLE seconds (default 15; valgrind runs a
# program some fifty times slower); the idle event loop after that costs
# next to nothing.
set -euo pipefail
program="$(realpath "${1:?program}")"
output="$(realpath -m "${2:-callgrind.out.startup}")"
settle="${SETTLE:-15}"
export QT_QPA_PLATFORM=xcb
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" bash -c '
    valgrind --tool=callgrind --callgrind-out-file="$2" "$1" 2>/dev/null &
    pid=$!
    sleep "$3"
    kill -TERM "$pid"
    wait "$pid" || true' profile "$program" "$output" "$settle"
callgrind_annotate --inclusive=yes "$output" 2>/dev/null | grep -E '^ *[0-9,]+ ' | sed -n '1,40p'
# Every font engine Qt makes is matched by fontconfig once, the dearest
# single step of a start; the callers of that step say how many there were.
callgrind_annotate --tree=caller "$output" 2>/dev/null | awk '
    /^$/ { calls = 0; next }
    /< / { if (match($0, /\(([0-9]+)x\)/)) calls += substr($0, RSTART + 1, RLENGTH - 3) }
    /\* .*QFontconfigDatabase::setupFontEngine/ { engines += calls }
    END { printf "font engines made: %d\n", engines }'
