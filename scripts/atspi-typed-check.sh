#!/usr/bin/env bash
# Drills typed answers through AT-SPI on a private X display and session bus,
# with the system Python that holds pyatspi. Usage: scripts/atspi-typed-check.sh [path to the stevnaro program]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build-dev/stevnaro}"
exec "$root/scripts/private-desktop.sh" /usr/bin/python3 "$root/scripts/atspi_typed_check.py" "$program"
