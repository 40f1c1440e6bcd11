#!/usr/bin/env bash
# Unpacks the built package into a temporary root and starts the unpacked
# program on the current X server as a pupil would meet it: as an
# unprivileged user (nobody, when this runs as root) with a home of its own,
# before a program folder it may not write to. Checks that the window appears
# with the X11 class the desktop entry names, and that the edit button creates
# 1.txt in 度数分布 in the documents folder and hands it to xdg-open.
set -euo pipefail
deb="$1"
caption='資料の整理と活用  by Tavimor'

root="$(mktemp -d)"
pid=
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    chmod -R u+w "$root" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
chmod 755 "$root"
dpkg-deb --extract "$deb" "$root/install"
chmod 755 "$root/install"
program_folder="$root/install/usr/bin"
# What /usr/bin is to a pupil; root alone needs a user of its own for that.
chmod a-w "$program_folder"

home="$root/home"
runtime="$root/runtime"
stubs="$root/stubs"
mkdir -p "$home/.config" "$runtime" "$stubs"
# A Japanese desktop names the documents folder in its own language.
printf 'XDG_DOCUMENTS_DIR="$HOME/ドキュメント"\n' >"$home/.config/user-dirs.dirs"
# Stands in for the desktop's editor: records what it was asked to open.
cat >"$stubs/xdg-open" <<'EOF'
#!/bin/sh
printf '%s\n' "$@" >"$HOME/xdg-open-arguments"
EOF
chmod 755 "$stubs" "$stubs/xdg-open"
# A server started with a cookie hands it on; one of the tests' own has none.
if [[ -n "${XAUTHORITY:-}" ]]; then
    cp "$XAUTHORITY" "$home/.Xauthority"
fi
chmod 700 "$runtime"

as_pupil=()
if ((EUID == 0)); then
    chown -R nobody "$home" "$runtime"
    as_pupil=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
fi

"${as_pupil[@]}" env -i HOME="$home" XAUTHORITY="$home/.Xauthority" DISPLAY="$DISPLAY" \
    XDG_RUNTIME_DIR="$runtime" PATH="$stubs:/usr/bin:/bin" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
    "$program_folder/dosubunpu" &
pid=$!

window=
for _ in $(seq 100); do
    if info="$(xwininfo -name "$caption" 2>/dev/null)" && grep -q 'IsViewable' <<<"$info"; then
        window="$(awk '/Window id:/ {print $4}' <<<"$info")"
        break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended before its window appeared" >&2
        exit 1
    fi
    sleep 0.1
done
if [[ -z "$window" ]]; then
    echo "no window captioned '$caption' was shown" >&2
    exit 1
fi

# WM_CLASS holds the instance name and then the class, which the desktop
# matches against StartupWMClass.
class="$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')"
wanted="$(sed -n 's/^StartupWMClass=//p' "$root/install/usr/share/applications/dosubunpu.desktop")"
echo "window class: '$class', desktop entry: '$wanted'"
if [[ -z "$class" || "$class" != "$wanted" ]]; then
    echo "the window's class does not match the desktop entry" >&2
    exit 1
fi

# The edit button, Command6, at 16, 584 and 113 x 41 in the window.
data_file="$home/ドキュメント/度数分布/1.txt"
xdotool mousemove --window "$window" 72 604 click 1
for _ in $(seq 100); do
    [[ -f "$home/xdg-open-arguments" ]] && break
    sleep 0.1
done
if [[ ! -f "$data_file" ]]; then
    echo "the edit button created no $data_file; the home holds:" >&2
    find "$home" >&2
    exit 1
fi
echo "created $data_file, $(stat -c %s "$data_file") bytes, owned by $(stat -c %U "$data_file")"
[[ ! -s "$data_file" ]] || { echo "the new 1.txt is not empty" >&2; exit 1; }
opened="$(cat "$home/xdg-open-arguments" 2>/dev/null || true)"
echo "xdg-open was given: '$opened'"
[[ "$opened" == "$data_file" ]] || { echo "xdg-open was not given the new file" >&2; exit 1; }
[[ ! -e "$program_folder/1.txt" ]] || { echo "a 1.txt appeared beside the program" >&2; exit 1; }
