#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs every one of them with repetitions
# on Qt's offscreen platform. Extra arguments go to each benchmark program,
# e.g. --benchmark_filter=AnswerCycle.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

"$root/scripts/setup.sh" test
export QT_QPA_PLATFORM=offscreen

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSTEVNARO_BENCH=ON -DSTEVNARO_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

for bench in "$build"/bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    "$bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true "$@"
done
