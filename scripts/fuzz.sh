#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the sanitizers, and runs
# them: "fuzz.sh [target] [runs]", every target and a million runs each by
# default. The targets are the folders of fuzz/corpus: texts, mediaplayer,
# courseinput, chainmarking, helpsketch, historycsv, keptsettings and
# progressstore. New inputs go to build-fuzz/corpus, the seeds in
# fuzz/corpus stay as they are.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
all=(texts mediaplayer courseinput chainmarking helpsketch historycsv keptsettings progressstore)
targets=("${all[@]}")
if [ $# -gt 0 ]; then
    targets=("$1")
fi
runs="${2:-1000000}"

for target in "${targets[@]}"; do
    if [ ! -d "$root/fuzz/corpus/$target" ]; then
        echo "Ukendt mål: $target (kendte mål: ${all[*]})" >&2
        exit 2
    fi
done

"$root/scripts/setup.sh" test
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTEVNARO_FUZZ=ON -DSTEVNARO_SANITIZE=ON -DSTEVNARO_WERROR=ON \
    -DSTEVNARO_TESTS=OFF -DSTEVNARO_BENCH=OFF >/dev/null
for target in "${targets[@]}"; do
    cmake --build "$build" --target "fuzz_$target" -j"$(nproc)"
done

for target in "${targets[@]}"; do
    options=()
    case "$target" in
    keptsettings)
        # Qt keeps a cache of the settings files it has read; it grows by one
        # entry per run, so the leak check scans the heap after every run and
        # takes four fifths of the time.
        options=(-detect_leaks=0)
        ;;
    esac
    mkdir -p "$build/corpus/$target"
    (cd "$build" && "./fuzz/fuzz_$target" "${options[@]}" -runs="$runs" -print_final_stats=1 \
        "$build/corpus/$target" "$root/fuzz/corpus/$target")
done
