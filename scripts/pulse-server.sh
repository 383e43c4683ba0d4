# Sourced by the test scripts: a private PulseAudio server with one null
# sink, on a socket of its own, so that the sound tests play to a real
# device and can record what reached it from the sink's monitor.
#
#   source scripts/pulse-server.sh
#   pulse_server_start [folder]   # exports PULSE_SERVER, stops at exit
#   pulse_server_stop
#
# The folder holds the socket, the server's runtime files and its log; it is
# a fresh temporary folder, removed again at the stop, unless one is given.
# The server stops when the shell exits, and also when the shell is killed
# outright (a parent-death signal), so no server outlives its run.

pulse_server_start() {
    PULSE_SERVER_TEMPORARY=
    if [ -n "${1:-}" ]; then
        PULSE_SERVER_DIR="$1"
    else
        PULSE_SERVER_DIR="$(mktemp -d /tmp/stevnaro-pulse.XXXXXX)"
        PULSE_SERVER_TEMPORARY=yes
    fi
    mkdir -p "$PULSE_SERVER_DIR/runtime" "$PULSE_SERVER_DIR/home"
    chmod 700 "$PULSE_SERVER_DIR/runtime"
    local socket="$PULSE_SERVER_DIR/native"
    # No default script and no user configuration: only the modules below,
    # with the null sink as the one and default sink.
    HOME="$PULSE_SERVER_DIR/home" XDG_RUNTIME_DIR="$PULSE_SERVER_DIR/runtime" \
        XDG_CONFIG_HOME="$PULSE_SERVER_DIR/home" \
        setpriv --pdeathsig TERM pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --disallow-exit --disable-shm=yes --log-target="file:$PULSE_SERVER_DIR/log" \
        -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
        -L "module-null-sink sink_name=stevnaro_test rate=48000 channels=2" \
        </dev/null >/dev/null 2>&1 &
    PULSE_SERVER_PID=$!
    export PULSE_SERVER="unix:$socket"
    trap pulse_server_stop EXIT
    local tries=0
    until pactl info >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -ge 50 ] || ! kill -0 "$PULSE_SERVER_PID" 2>/dev/null; then
            echo "PulseAudio-serveren startede ikke; se $PULSE_SERVER_DIR/log" >&2
            return 1
        fi
        sleep 0.1
    done
}

pulse_server_stop() {
    if [ -n "${PULSE_SERVER_PID:-}" ]; then
        kill "$PULSE_SERVER_PID" 2>/dev/null || true
        wait "$PULSE_SERVER_PID" 2>/dev/null || true
        PULSE_SERVER_PID=
    fi
    if [ -n "${PULSE_SERVER_TEMPORARY:-}" ]; then
        rm -rf "$PULSE_SERVER_DIR"
        PULSE_SERVER_TEMPORARY=
    fi
}
