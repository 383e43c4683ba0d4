#!/usr/bin/env bash
# Runs a command on its own X display (scripts/lib/private-display.sh) and session
# bus, for checks that need a real display connection.
# Usage: scripts/private-desktop.sh command [arguments...]
set -euo pipefail
unset QT_QPA_PLATFORM
source "$(dirname "${BASH_SOURCE[0]}")/lib/private-display.sh"

private_display_for_script
dbus-run-session -- "$@"
