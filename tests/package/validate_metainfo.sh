#!/usr/bin/env bash
# Validates the AppStream metainfo offline. Errors always fail; of the
# warnings only one is accepted: the component id is the program's plain name,
# as its desktop entry, icon and package are, because the project has no
# domain of its own to build a reverse-DNS id from.
set -euo pipefail
metainfo="$1"
accepted_warnings='cid-desktopapp-is-not-rdns'

output="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)" || true
echo "$output"
if grep -q '^E:' <<<"$output"; then
    echo "the metainfo has errors" >&2
    exit 1
fi
if grep '^W:' <<<"$output" | grep -vqE "$accepted_warnings"; then
    echo "the metainfo has warnings beyond the accepted one" >&2
    exit 1
fi
# An output without any verdict means the validator did not run at all.
grep -qE 'Validation (was successful|failed)' <<<"$output"
