#!/usr/bin/env bash
# Runs a command on its own X display and session bus, for checks that need a
# real display connection. The X server picks a free display number itself
# (-displayfd), so checks run side by side never race for the same one, and
# it never resets, so a client that connects just as the last one leaves is
# not turned away.
# Usage: scripts/private-desktop.sh command [arguments...]
set -euo pipefail
unset QT_QPA_PLATFORM

runtime="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

# Only clients holding this cookie may connect. The server loads every
# entry in its file whatever the display, so the number is filled in later.
cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
export XAUTHORITY="$runtime/Xauthority"
touch "$XAUTHORITY"
xauth -q add :0 . "$cookie"

mkfifo "$runtime/display"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -noreset -nolisten tcp \
    -screen 0 1280x1024x24 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb_pid=$!
# The server writes its display number once it accepts connections.
if ! read -r -t 30 number <"$runtime/display"; then
    echo "FEJL: den private X-skærm startede ikke" >&2
    cat "$runtime/xvfb.log" >&2
    exit 1
fi
xauth -q add ":$number" . "$cookie"
export DISPLAY=":$number"
dbus-run-session -- "$@"
