#!/usr/bin/env bash
# Runs a command on an X server of its own, as xvfb-run does, but lets the
# server choose a free display itself (-displayfd) and say when it is ready:
# xvfb-run's --auto-servernum picks the number from lock files, which tests
# and benchmarks started side by side can race for. The server never resets:
# by default it does when its last client leaves, and a client connecting
# just then (openbox, right after a readiness check has come and gone) finds
# no display.
#   Usage: with_x_server.sh SCREEN COMMAND [ARGUMENT...]   (SCREEN: 1280x1024x24)
set -euo pipefail
screen="$1"
shift

displayfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$displayfile"' EXIT

# The number is written once the server accepts connections.
for _ in $(seq 400); do
    [[ -s "$displayfile" ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb ended before it took a display" >&2
        exit 1
    fi
    sleep 0.025
done
if [[ ! -s "$displayfile" ]]; then
    echo "Xvfb did not take a display" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$displayfile")"
unset XAUTHORITY

status=0
"$@" || status=$?
exit "$status"
