#!/usr/bin/env bash
# Makes the README's pictures from the real program: the main window after
# a few answers, the window "Hele kæden" after a check and the window
# "Fremgang". The program runs on an X display of its own with empty
# settings and history, so a user's own progress is neither touched nor shown.
# Usage: docs/screenshots.sh [path to the stevnaro program] [folder for the pictures]
# QT_SCALE_FACTOR in the environment gives pictures at that scale.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$(realpath "${1:-$root/build-release/stevnaro}")"
pictures="$(realpath "${2:-$root/docs}")"
unset QT_QPA_PLATFORM
source "$root/scripts/private-display.sh"

runtime="$(mktemp -d)"
pid=
cleanup() {
    if [[ -n "$pid" ]]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    private_display_stop
    rm -rf "$runtime"
}
trap cleanup EXIT
private_display_start "$runtime"

export XDG_CONFIG_HOME="$runtime/config" XDG_DATA_HOME="$runtime/data"
# An empty folder: no sounds to play.
mkdir "$runtime/work"
(cd "$runtime/work" && exec "$program") &
pid=$!

# The window with exactly this title, once it is drawn.
window() {
    local id
    id="$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)"
    xdotool windowfocus --sync "$id"
    sleep 1
    echo "$id"
}

keys() {
    xdotool key --delay 150 "$@"
    sleep 0.5
}

main="$(window Stevnaro)"
# Memory on, so the progress window has a history to show; then a few answers.
keys alt+r h
for _ in 1 2 3 4 5 6; do
    keys plus Return
done
keys minus
sleep 1
import -window "$main" "$pictures/hovedvindue.png"

keys ctrl+k
chain="$(window 'Hele kæden')"
xdotool type --delay 100 "045"
keys Return
xdotool type --delay 100 "050"
keys Return
xdotool type --delay 100 "047"
keys Return
xdotool type --delay 100 "052"
keys Return
sleep 1
import -window "$chain" "$pictures/hele-kaeden.png"
keys Escape

xdotool windowfocus --sync "$main"
keys ctrl+f
progress="$(window Fremgang)"
import -window "$progress" "$pictures/fremgang.png"
echo "Billederne ligger i $pictures"
