#!/usr/bin/env bash
# Runs one fuzz target of tests/fuzz for some minutes on several cores and
# keeps what it learnt: inputs that reach new code join tests/fuzz/corpus/TARGET
# (minimised, so the replay stays quick), and an input that breaks a property
# or crashes is copied to tests/fuzz/regressions/TARGET, where the replay test
# keeps failing on it until the fault is fixed.
#
#   tools/fuzz.sh TARGET MINUTES [JOBS]
#
# TARGET is numbers, loading, headerlabels, drawings or groupsources; JOBS
# (default 6) is the number of cores; MINUTES 0 only minimises the corpus.
# Builds into build-fuzz with clang.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 2)); then
    echo "usage: $0 numbers|loading|headerlabels|drawings|groupsources MINUTES [JOBS]" >&2
    exit 2
fi
target=$1
minutes=$2
jobs=${3:-6}

tools/install-dependencies.sh --fuzz
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DDOSUBUNPU_FUZZ=ON -DDOSUBUNPU_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --parallel "$jobs" --target "fuzz_$target"

fuzzer=build-fuzz/tests/fuzz/fuzz_$target
seeds=tests/fuzz/seeds/$target
corpus=tests/fuzz/corpus/$target
regressions=tests/fuzz/regressions/$target
work=build-fuzz/fuzz-work/$target
rm -rf "$work"
mkdir -p "$work/new" "$work/artifacts" "$work/merged" "$corpus"

inputs=("$seeds" "$corpus")
[[ -d $regressions ]] && inputs+=("$regressions")
options=(-timeout=10 -rss_limit_mb=4096 -artifact_prefix="$PWD/$work/artifacts/")
[[ -f tests/fuzz/$target.dict ]] && options+=(-dict="$PWD/tests/fuzz/$target.dict")
# The font and X libraries keep caches that look like leaks to a per-input check.
[[ $target == drawings ]] && options+=(-detect_leaks=0)

export QT_QPA_PLATFORM=offscreen
# Short allocation stacks: a replay of the kept input shows the whole one.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:malloc_context_size=2"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt"

# The drawings cost about a millisecond each and start Qt and the fonts, which
# would be paid again by every short-lived job of fork mode: there, each core
# runs one fuzzer for the whole time, all sharing the new inputs' folder.
root=$PWD
if [[ $target == drawings ]]; then
    parallel=(-jobs="$jobs" -workers="$jobs" -print_final_stats=1)
else
    parallel=(-fork="$jobs")
fi
status=0
if ((minutes > 0)); then
    (cd "$work" && "$root/$fuzzer" "${parallel[@]}" -max_total_time=$((minutes * 60)) "${options[@]}" \
        "$root/$work/new" "${inputs[@]/#/$root/}" 2>&1) | tee "$work/log" |
        { grep --line-buffered -E "^#[0-9]+:|INFO: (fuzzed|exiting)|ERROR|Property" || true; } ||
        status=$?
    if [[ $target == drawings ]]; then
        cat "$work"/fuzz-*.log >>"$work/log"
        grep -h "stat::number_of_executed_units" "$work"/fuzz-*.log |
            awk '{ runs += $2 } END { print "executions, all workers:", runs }'
        for worker in "$work"/fuzz-*.log; do
            grep -E "^#[0-9]+" "$worker" | tail -n 1
        done
    fi
fi

# The corpus becomes the smallest set of inputs that, beside the seeds and the
# regressions, reach every edge the old corpus and the new inputs reached:
# edges, not hit counts, so that the replay stays a matter of seconds.
cp "$seeds"/* "$work/merged/"
[[ -d $regressions ]] && cp "$regressions"/* "$work/merged/"
"$fuzzer" -merge=1 -use_counters=0 "${options[@]}" "$work/merged" "$corpus" "$work/new" >"$work/merge.log" 2>&1
rm -f "$corpus"/*
for input in "$work/merged"/*; do
    name=$(basename "$input")
    [[ -e $seeds/$name || -e $regressions/$name ]] || cp "$input" "$corpus/"
done
echo "corpus/$target: $(ls "$corpus" | wc -l) inputs, $(du -sh "$corpus" | cut -f1)"

found=("$work/artifacts"/*)
if [[ -e ${found[0]} ]]; then
    mkdir -p "$regressions"
    cp "${found[@]}" "$regressions/"
    echo "Found a fault; the input is in $regressions (give it a telling name once fixed):" >&2
    ls "$regressions" >&2
    exit 1
fi
exit "$status"
