#!/usr/bin/env bash
# Reads the verdict and the explanation through AT-SPI on a private X display
# and session bus, with the system Python that holds pyatspi. Usage: scripts/atspi-check.sh [path to the stevnaro program]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build-dev/stevnaro}"
# The bridge needs a real display connection, not the offscreen platform.
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- /usr/bin/python3 "$root/scripts/atspi_check.py" "$program"
