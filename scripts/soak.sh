#!/usr/bin/env bash
# The long session at full length: 100,000 random user actions on the real
# window (or as many as given: "soak.sh 250000"), in an optimised build with
# the sanitizers.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-soak"
steps="${1:-100000}"

"$root/scripts/setup.sh" test
export QT_QPA_PLATFORM=offscreen

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTEVNARO_SANITIZE=ON \
    -DSTEVNARO_WERROR=ON -DSTEVNARO_BENCH=OFF >/dev/null
cmake --build "$build" --target test_longsession -j"$(nproc)"

# Qt Test's own watchdog allows a test function five minutes; this one
# takes longer at full length.
STEVNARO_SESSION_STEPS="$steps" STEVNARO_SOURCE_DIR="$root" QTEST_FUNCTION_TIMEOUT=7200000 \
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/test_longsession"
