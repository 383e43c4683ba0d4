#!/usr/bin/env bash
# Installs the Debian 12 packages Stevnaro needs to build, run and test,
# skipping the ones already there. "setup.sh test" adds the test tools and
# the web edition's, "setup.sh web" only what scripts/web.sh needs to build,
# serve and test the site, "setup.sh probe" what scripts/startup-x.sh needs.
set -euo pipefail

# The web edition: the core compiled to WebAssembly (emscripten's optimiser
# runs on node and needs acorn), rsvg-convert for the install icons, a
# browser for its tests, and npm for the locked test packages. A node that
# came with its own npm is kept.
web_packages=(emscripten node-acorn nodejs librsvg2-bin chromium)
if ! command -v npm >/dev/null 2>&1; then
    web_packages+=(npm)
fi

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libqt6sql6-sqlite
    libsndfile1-dev libfontconfig-dev libpulse-dev gstreamer1.0-plugins-base
    gstreamer1.0-plugins-good
    fonts-dejavu-core fonts-wine
)
if [ "${1:-}" = test ]; then
    packages+=(qt6-base-private-dev ccache libbenchmark-dev clang clang-format libclang-rt-14-dev desktop-file-utils appstream
        xvfb xauth dbus at-spi2-core python3-pyatspi pulseaudio pulseaudio-utils "${web_packages[@]}")
fi
if [ "${1:-}" = web ]; then
    packages=("${web_packages[@]}")
fi
if [ "${1:-}" = probe ]; then
    packages+=(libbenchmark-dev xvfb xauth python3-xlib)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installerer manglende pakker: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "Pakkerne kræver root eller sudo: ${missing[*]}" >&2
    exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
