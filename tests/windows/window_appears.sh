#!/usr/bin/env bash
# Starts the built program on its own X server and checks that its window
# appears with its caption and a 1000 x 700 client area.
set -euo pipefail
program="$1"
caption='資料の整理と活用  by Tavimor'

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The window exists by name a moment before it is mapped: wait for both.
for _ in $(seq 100); do
    if info="$(xwininfo -name "$caption" 2>/dev/null)" && grep -q IsViewable <<<"$info"; then
        break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended before its window appeared" >&2
        exit 1
    fi
    sleep 0.1
done
if [[ -z "${info:-}" ]]; then
    echo "no window captioned '$caption' appeared" >&2
    xwininfo -root -tree >&2 || true
    exit 1
fi

width="$(awk '/^  Width:/ {print $2}' <<<"$info")"
height="$(awk '/^  Height:/ {print $2}' <<<"$info")"
state="$(awk '/Map State:/ {print $3}' <<<"$info")"
echo "window: ${width} x ${height}, ${state}"
[[ "$width" == 1000 && "$height" == 700 && "$state" == IsViewable ]]
