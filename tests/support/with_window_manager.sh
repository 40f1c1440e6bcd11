#!/usr/bin/env bash
# Runs a test program under openbox on the X display the test was given:
# minimising, maximising and restoring a window are a window manager's work.
set -euo pipefail

# Keep openbox's own files out of the user's home.
scratch="$(mktemp -d)"
export XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" XDG_DATA_HOME="$scratch"

openbox --sm-disable &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Ready once it has claimed the screen.
ready=
for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        ready=1
        break
    fi
    if ! kill -0 "$wm" 2>/dev/null; then
        echo "openbox ended before it took the screen" >&2
        exit 1
    fi
    sleep 0.05
done
if [[ -z "$ready" ]]; then
    echo "openbox did not take the screen" >&2
    exit 1
fi

"$@"
