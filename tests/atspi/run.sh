#!/usr/bin/env bash
# Runs one AT-SPI check of this folder against the program CTest built, on a
# private X display and session bus, with the system Python that holds
# pyatspi. Usage: tests/atspi/run.sh atspi_check.py path/to/stevnaro
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
[ $# -eq 2 ] || { echo "Brug: $0 tjek.py sti/til/stevnaro" >&2; exit 2; }
exec "$here/../../scripts/private-desktop.sh" /usr/bin/python3 "$here/$1" "$2"
