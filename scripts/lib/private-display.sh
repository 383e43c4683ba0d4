# An X server of one's own, for scripts that need a real display connection.
# Source it, then: private_display_start FOLDER (the folder holds the server's
# cookie and log) and private_display_stop when done. The server picks a free
# display number itself (-displayfd), so runs side by side never race for the
# same one; it never resets, so a client that connects just as the last one
# leaves is not turned away; only holders of its cookie may connect. A
# script that wants the display for its whole run calls
# private_display_for_script instead.

private_display_start() {
    local folder="$1"
    local cookie number
    # The server loads every entry in its file whatever the display, so the
    # number is filled in once the server has chosen it.
    cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    export XAUTHORITY="$folder/Xauthority"
    touch "$XAUTHORITY"
    xauth -q add :0 . "$cookie"

    mkfifo "$folder/display"
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -noreset -nolisten tcp \
        -screen 0 1280x1024x24 3>"$folder/display" 2>"$folder/xvfb.log" &
    PRIVATE_DISPLAY_PID=$!
    # The server writes its display number once it accepts connections.
    if ! read -r -t 30 number <"$folder/display"; then
        echo "FEJL: den private X-skærm startede ikke" >&2
        cat "$folder/xvfb.log" >&2
        return 1
    fi
    xauth -q add ":$number" . "$cookie"
    export DISPLAY=":$number"
}

# For a script that wants a display for its whole run: a fresh folder
# (PRIVATE_DISPLAY_FOLDER) and the server, both gone when the script exits.
private_display_for_script() {
    PRIVATE_DISPLAY_FOLDER="$(mktemp -d)"
    trap 'private_display_stop; rm -rf "$PRIVATE_DISPLAY_FOLDER"' EXIT
    private_display_start "$PRIVATE_DISPLAY_FOLDER"
}

private_display_stop() {
    if [[ -n "${PRIVATE_DISPLAY_PID:-}" ]]; then
        kill "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
        wait "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
        PRIVATE_DISPLAY_PID=
    fi
}
