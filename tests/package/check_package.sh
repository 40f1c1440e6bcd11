#!/usr/bin/env bash
# Checks what the built package holds and declares: every entry with its
# mode and owner against the expected list, the control fields, and the
# changelog's entry for this version and its release date.
set -euo pipefail
deb="$1"
expected_files="$2"
version="$3"
release_date="$4"
failed=0

actual="$(dpkg-deb --contents "$deb" | awk '{print $1, $2, $6}' | sort -k3,3)"
expected="$(grep -v '^#' "$expected_files" | sort -k3,3)"
if ! diff -u <(echo "$expected") <(echo "$actual"); then
    echo "the package's entries differ from $expected_files (- expected, + found)" >&2
    failed=1
fi

field() { dpkg-deb --field "$deb" "$1"; }
check_field() {
    local name="$1" wanted="$2" found
    found="$(field "$name")"
    if [[ "$found" != "$wanted" ]]; then
        echo "$name: '$found', expected '$wanted'" >&2
        failed=1
    fi
}
check_field Package dosubunpu
check_field Version "$version"
check_field Architecture "$(dpkg --print-architecture)"
check_field Section education

# The dependencies as single entries: the font alternatives, what the program
# starts or loads by name, and the Qt libraries dpkg-shlibdeps found.
IFS=',' read -r -a depends <<<"$(field Depends)"
has_dependency() {
    local wanted="$1" entry
    for entry in "${depends[@]}"; do
        entry="${entry#"${entry%%[![:space:]]*}"}"
        [[ "$entry" == "$wanted" || "$entry" == "$wanted ("* ]] && return 0
    done
    echo "Depends lacks '$wanted': $(field Depends)" >&2
    failed=1
}
for wanted in 'fonts-ipafont-gothic | fonts-vlgothic' xdg-utils qt6-translations-l10n \
              libqt6widgets6 libqt6gui6 libqt6core6 libquazip1-qt6-1 libqt6svg6 libc6; do
    has_dependency "$wanted"
done

# The changelog dates the release, never the build: the release day at
# midnight UTC, in the form Debian's tools read.
changelog="$(mktemp)"
trap 'rm -f "$changelog"' EXIT
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/dosubunpu/changelog.gz | gunzip >"$changelog"
check_changelog() {
    local name="$1" wanted="$2" found
    found="$(dpkg-parsechangelog -l "$changelog" -S "$name")"
    if [[ "$found" != "$wanted" ]]; then
        echo "changelog $name: '$found', expected '$wanted'" >&2
        failed=1
    fi
}
check_changelog Version "$version"
check_changelog Date "$(date -u -R -d "$release_date 00:00")"

exit "$failed"
