#!/usr/bin/env bash
# What CI runs: the format check, then one Debug build with AddressSanitizer,
# UndefinedBehaviorSanitizer and warnings as errors, and the whole suite in
# it (the fuzz seed corpora included); then the web edition built with
# emscripten and its page tests in headless chromium. The long session runs its default
# step count here; scripts/soak.sh runs it long, scripts/bench.sh the
# benchmarks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-test"
jobs="$(nproc)"

"$root/scripts/setup.sh" test
export QT_QPA_PLATFORM=offscreen
# The sound tests play to a private sound server's null sink.
source "$root/scripts/lib/pulse-server.sh"
pulse_server_start

(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)

# ccache keeps objects between builds and between work trees of one clone.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Debug -DSTEVNARO_SANITIZE=ON \
    -DSTEVNARO_WERROR=ON -DSTEVNARO_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"

# Any leak (LeakSanitizer runs at every test's exit) or undefined behaviour
# fails the test.
ASAN_OPTIONS=detect_leaks=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$build" --output-on-failure -j"$jobs"

# The web edition: its packages come with the test packages above, its node
# packages from the lockfile.
"$root/scripts/web.sh" test
