#!/usr/bin/env bash
# What CI runs: the format check, then one Debug build with AddressSanitizer,
# UndefinedBehaviorSanitizer and warnings as errors, and the whole suite in
# it (the fuzz seed corpora included); then the web edition built with
# emscripten and its page tests in headless chromium. The long session runs its default
# step count here; scripts/soak.sh runs it long, scripts/bench.sh the
# benchmarks.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/sanitized-build.sh"
build="$root/build-test"
jobs="$(nproc)"

prepare_test_run
# The sound tests play to a private sound server's null sink.
source "$root/scripts/lib/pulse-server.sh"
pulse_server_start

(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)

configure_sanitized_build "$build" Debug
cmake --build "$build" -j"$jobs"
run_sanitized ctest --test-dir "$build" --output-on-failure -j"$jobs"

# The web edition: its packages come with the test packages above, its node
# packages from the lockfile.
"$root/scripts/web.sh" test
