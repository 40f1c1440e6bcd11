#!/usr/bin/env bash
# Fails when a program's library search path has an empty or relative entry:
# the loader takes either against the folder the program is started from, so
# a library left there would be loaded in place of the desktop's.
set -euo pipefail
program="$1"
paths="$(readelf -d "$program" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')"
echo "search path: '$paths'"
[[ -n "$paths" ]] || exit 0
while IFS= read -r entry; do
    if [[ "$entry" != /* && "$entry" != '$ORIGIN'* ]]; then
        echo "the entry '$entry' is not a full path" >&2
        exit 1
    fi
done < <(tr ':' '\n' <<<"$paths")
