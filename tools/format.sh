#!/usr/bin/env bash
# Formats C++ sources with the root .clang-format: the files given, or every
# tracked one. With --check, changes nothing and fails on a file that is not
# formatted. clang-format takes any file for C++, and reflows CMakeLists.txt
# into something CMake still reads but nobody can, so only *.cpp and *.h are
# ever handed to it; anything else given is passed over.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [[ "${1:-}" == "--check" ]]; then
    check=1
    shift
fi
if ! command -v clang-format >/dev/null; then
    echo "clang-format is missing: tools/install-dependencies.sh --format installs it" >&2
    exit 2
fi

if (($# > 0)); then
    files=()
    for file in "$@"; do
        case "$file" in
            *.cpp | *.h) files+=("$file") ;;
            *) echo "not C++, left as it is: $file" >&2 ;;
        esac
    done
else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
((${#files[@]} > 0)) || exit 0

if ((check)); then
    clang-format --style=file --dry-run -Werror "${files[@]}"
else
    clang-format --style=file -i "${files[@]}"
fi
