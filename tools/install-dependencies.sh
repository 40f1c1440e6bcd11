#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# asking apt only for what is missing. With --fuzz, also what the fuzz
# targets need (tools/fuzz.sh): clang and its libFuzzer runtime; with
# --format, clang-format for tools/format.sh.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libbenchmark-dev libboost-dev libgmp-dev libquazip1-qt6-dev
    fonts-ipafont-gothic
    xdg-utils
    xvfb xauth x11-utils
    dpkg-dev fakeroot desktop-file-utils appstream lintian xdotool
    openbox libxcb1-dev libxcb-damage0-dev
    qt6-translations-l10n poppler-utils imagemagick
    locales
    valgrind
)
case "${1:-}" in
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --format) packages+=(clang-format) ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

as_root=()
if ((EUID != 0)); then
    as_root=(sudo)
fi

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    # Another apt run (an update notifier, a second build) may hold the lock.
    apt_options=(-o DPkg::Lock::Timeout=600)
    "${as_root[@]}" apt-get "${apt_options[@]}" update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get "${apt_options[@]}" install -y \
        --no-install-recommends "${missing[@]}"
fi

# The number tests also run under the C library's German locale (comma
# decimal), which a fresh system has not generated.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    echo "Generating the locale de_DE.UTF-8"
    "${as_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    "${as_root[@]}" locale-gen
fi
