# Sourced by the scripts that build with the sanitizers and run tests there
# (test.sh, soak.sh), so that both build and run them as CI does.
#
#   source scripts/lib/sanitized-build.sh   # sets root, the clone's top
#   prepare_test_run                        # test packages, offscreen platform
#   configure_sanitized_build BUILD TYPE
#   run_sanitized command [arguments...]

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

prepare_test_run() {
    "$root/scripts/setup.sh" test
    export QT_QPA_PLATFORM=offscreen
}

# AddressSanitizer, UndefinedBehaviorSanitizer and warnings as errors, no
# benchmarks; ccache, where there is one, keeps objects between builds and
# between work trees of one clone.
configure_sanitized_build() {
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$root" -B "$1" "${launcher[@]}" -DCMAKE_BUILD_TYPE="$2" -DSTEVNARO_SANITIZE=ON \
        -DSTEVNARO_WERROR=ON -DSTEVNARO_BENCH=OFF >/dev/null
}

# Any leak (LeakSanitizer runs at every test's exit) or undefined behaviour
# fails the command.
run_sanitized() {
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$@"
}
