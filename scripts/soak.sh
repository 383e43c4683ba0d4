#!/usr/bin/env bash
# The long session at full length: 100,000 random user actions on the real
# window (or as many as given: "soak.sh 250000"), in an optimised build with
# the sanitizers.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/sanitized-build.sh"
build="$root/build-soak"
steps="${1:-100000}"

prepare_test_run
configure_sanitized_build "$build" RelWithDebInfo
cmake --build "$build" --target test_longsession -j"$(nproc)"

# Qt Test's own watchdog allows a test function five minutes; this one
# takes longer at full length.
STEVNARO_SESSION_STEPS="$steps" STEVNARO_SOURCE_DIR="$root" QTEST_FUNCTION_TIMEOUT=7200000 \
    run_sanitized "$build/tests/test_longsession"
