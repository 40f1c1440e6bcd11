#!/usr/bin/env bash
# Installs what is missing, builds, and starts 度数分布 from the build folder,
# which is then the program's folder: 1.txt is read from there.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build --target dosubunpu --parallel "$(nproc)"

if [[ ! -e build/1.txt ]]; then
    cp examples/1.txt build/1.txt
    echo "build/1.txt did not exist: copied the example data from examples/1.txt."
fi

exec build/dosubunpu
