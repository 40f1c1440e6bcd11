#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test three times: as built
# normally, as a user's Release build compiles it (where GCC optimises and
# warns the most), and built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Every warning stops the build here.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh
jobs="$(nproc)"

# Built for /usr, as the package is, so that the package's checks can run.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
      -DDOSUBUNPU_BUILD_TOOLS=ON -DDOSUBUNPU_BUILD_BENCHMARKS=ON -DDOSUBUNPU_WARNINGS_AS_ERRORS=ON
cmake --build build-test --parallel "$jobs"
ctest --test-dir build-test --output-on-failure --parallel "$jobs"

cmake -S . -B build-release-test -DCMAKE_BUILD_TYPE=Release \
      -DDOSUBUNPU_BUILD_TOOLS=ON -DDOSUBUNPU_BUILD_BENCHMARKS=ON -DDOSUBUNPU_WARNINGS_AS_ERRORS=ON
cmake --build build-release-test --parallel "$jobs"
ctest --test-dir build-release-test --output-on-failure --parallel "$jobs"

# Stop at the first sanitizer report instead of carrying on past it.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DDOSUBUNPU_SANITIZE=ON \
      -DDOSUBUNPU_BUILD_TOOLS=ON -DDOSUBUNPU_BUILD_BENCHMARKS=OFF -DDOSUBUNPU_WARNINGS_AS_ERRORS=ON
cmake --build build-sanitize --parallel "$jobs"
# LeakSanitizer's own stop-the-world tracer now and then crashes at exit, after
# a test has passed (https://github.com/google/sanitizers/issues/1353). Only
# then are the failed tests run once more; any other failure stands.
log=build-sanitize/ctest-output.txt
if ! ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" 2>&1 | tee "$log"; then
    grep -q "Tracer caught signal" "$log" || exit 1
    echo "LeakSanitizer's tracer crashed; running the failed tests once more."
    ctest --test-dir build-sanitize --output-on-failure --rerun-failed
fi
