#!/usr/bin/env bash
# Builds Stevnaro (Release) and starts it with the shipped sounds at hand.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Without a display there is nothing to build for.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Stevnaro kan ikke starte: der er ingen skærm (hverken DISPLAY eller WAYLAND_DISPLAY er sat)." >&2
    exit 1
fi

"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DSTEVNARO_TESTS=OFF >/dev/null
cmake --build "$root/build-release" --target stevnaro -j"$(nproc)"

# The sound step looks for j*.wav and n*.wav in the current folder.
cd "$root/sounds"
exec "$root/build-release/stevnaro"
