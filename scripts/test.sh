#!/usr/bin/env bash
# Builds Stevnaro with warnings as errors and runs the whole test suite, then
# builds it again with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the suite once more there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

"$root/scripts/setup.sh" test
export QT_QPA_PLATFORM=offscreen
# The sound tests play to a private sound server's null sink.
source "$root/scripts/pulse-server.sh"
pulse_server_start

cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Debug -DSTEVNARO_WERROR=ON -DSTEVNARO_BENCH=ON >/dev/null
cmake --build "$root/build-test" -j"$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j"$jobs"

# Any leak (LeakSanitizer runs at every test's exit) or undefined behaviour
# fails the test.
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSTEVNARO_SANITIZE=ON \
    -DSTEVNARO_WERROR=ON -DSTEVNARO_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
