#!/usr/bin/env bash
# Unpacks the built package into a temporary root, starts the unpacked
# program on the current X server, and checks that its window appears with
# the X11 class that the package's desktop entry names.
set -euo pipefail
deb="$1"
caption='資料の整理と活用  by Tavimor'

root="$(mktemp -d)"
pid=
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
dpkg-deb --extract "$deb" "$root/install"
mkdir "$root/home"

HOME="$root/home" "$root/install/usr/bin/dosubunpu" &
pid=$!

window=
for _ in $(seq 100); do
    window="$(xwininfo -name "$caption" 2>/dev/null | awk '/Window id:/ {print $4}')" || true
    [[ -n "$window" ]] && break
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended before its window appeared" >&2
        exit 1
    fi
    sleep 0.1
done
if [[ -z "$window" ]]; then
    echo "no window captioned '$caption' appeared" >&2
    exit 1
fi

# WM_CLASS holds the instance name and then the class, which the desktop
# matches against StartupWMClass.
class="$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')"
wanted="$(sed -n 's/^StartupWMClass=//p' "$root/install/usr/share/applications/dosubunpu.desktop")"
echo "window class: '$class', desktop entry: '$wanted'"
[[ -n "$class" && "$class" == "$wanted" ]]
