#!/usr/bin/env bash
# The web edition. "web.sh" builds the whole site into one folder of static
# files, build-web/site: the core compiled to WebAssembly with emscripten,
# the page, the help file, the map and the sounds. "web.sh serve" builds it
# and serves it on 127.0.0.1:8080; "web.sh test" builds it and runs the
# page's tests in headless chromium; "web.sh bench" its benchmarks.
# "scripts/setup.sh web" installs what this needs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-web"
site="$build/site"
mode="${1:-build}"

for tool in em++ emcmake node rsvg-convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool mangler: kør scripts/setup.sh web først." >&2
        exit 1
    fi
done
# emscripten's JavaScript optimiser finds acorn among Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# ccache keeps the core's objects between builds, as for the desktop.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S "$root/web" -B "$build/core" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/core" -j"$(nproc)"
node "$root/web/tools/assemble.mjs" "$root" "$build/core" "$site"

# The test packages come from the lockfile alone, installed again only when
# it changes.
node_packages() {
    local stamp="$root/web/node_modules/.stevnaro-lock"
    if ! cmp -s "$root/web/package-lock.json" "$stamp"; then
        (cd "$root/web" && npm ci --no-audit --no-fund)
        cp "$root/web/package-lock.json" "$stamp"
    fi
}

case "$mode" in
build) ;;
serve)
    exec node "$root/web/tools/serve.mjs" "$site" 8080
    ;;
test)
    node_packages
    # One file at a time: each drives its own browser, and two cores are few.
    status=0
    for file in "$root"/web/tests/*.test.mjs; do
        STEVNARO_SITE="$site" node --test "$file" || status=1
    done
    exit "$status"
    ;;
bench)
    node_packages
    STEVNARO_SITE="$site" node "$root/bench/web/bench_web.mjs" "${@:2}"
    ;;
*)
    echo "Brug: scripts/web.sh [serve|test|bench]" >&2
    exit 2
    ;;
esac
