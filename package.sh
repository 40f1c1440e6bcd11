#!/usr/bin/env bash
# Installs what is missing, builds a release, and makes the Debian package
# dosubunpu_<version>_<arch>.deb in this folder.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DBUILD_TESTING=OFF -DDOSUBUNPU_BUILD_TOOLS=OFF -DDOSUBUNPU_BUILD_BENCHMARKS=OFF
cmake --build build-package --parallel "$(nproc)"

rm -rf build-package/deb
cpack -G DEB --config build-package/CPackConfig.cmake -B build-package/deb
for deb in build-package/deb/*.deb; do
    mv "$deb" .
    echo "Made $(basename "$deb")"
done
