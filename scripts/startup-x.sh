#!/usr/bin/env bash
# Start-up under a real X server: launches the program and the bare Qt window
# in turn (program, bare, bare at the program's size, ...) on a private Xvfb
# display and times each from launch until its main window is mapped and has
# been drawn, as an X client watching through the DAMAGE extension sees it.
# Prints both medians, their ratio, the median of each round's ratio and the
# peak memory (VmHWM) at that moment. The third launch of a round tells what
# Qt itself pays for a window as large as the program's.
#
#   scripts/startup-x.sh [build dir] [launches of each]
#
# The build dir needs the program and bench/startup_probe_bare (a Release
# build with -DSTEVNARO_BENCH=ON, as scripts/bench.sh makes in build-bench).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-bench}" && pwd)"
launches="${2:-9}"

for tool in Xvfb xauth /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "Mangler $tool (scripts/setup.sh probe)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import Xlib.ext.damage' 2>/dev/null ||
    { echo "Mangler python3-xlib (scripts/setup.sh probe)" >&2; exit 1; }

program="$build/stevnaro"
bare="$build/bench/startup_probe_bare"
[ -x "$program" ] && [ -x "$bare" ] || { echo "Byg først $program og $bare" >&2; exit 1; }

source "$root/scripts/lib/private-display.sh"
# A display of its own, so probes run side by side never meet.
private_display_for_script
runtime="$PRIVATE_DISPLAY_FOLDER"

# Empty configuration and data folders: a developer's kept switches never
# reach the measurement.
export XDG_CONFIG_HOME="$runtime/config" XDG_DATA_HOME="$runtime/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# Started from the sound folder, as the launcher does.
cd "$root/sounds"
unset QT_QPA_PLATFORM
/usr/bin/python3 - "$launches" "$program" "$bare" <<'PY'
import os, select, signal, statistics, subprocess, sys, time
from Xlib import X, display
from Xlib.ext import damage

launches, program, bare = int(sys.argv[1]), sys.argv[2], sys.argv[3]
screen = display.Display()
# Windows that cannot be watched (input-only ones, or ones already gone)
# are simply not the main window.
screen.set_error_handler(lambda *arguments, **keywords: None)
root = screen.screen().root
screen.damage_query_version()
root.change_attributes(event_mask=X.SubstructureNotifyMask)
screen.sync()


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


# Time on a processor, which a busy machine stretches far less than the time
# on the clock. The main thread's alone leaves out work handed to helper
# threads, so both are read.
def main_thread_cpu_ms(pid):
    try:
        with open(f"/proc/{pid}/schedstat") as schedstat:
            return int(schedstat.read().split()[0]) / 1e6
    except (OSError, ValueError, IndexError):
        return float("nan")


def process_cpu_ms(pid):
    # The kernel's clock for the whole process: every thread, also those that
    # have already ended. Linux numbers another process's clock
    # ((~pid) << 3) | 2, as clock_getcpuclockid gives it.
    try:
        return time.clock_gettime((~pid << 3) | 2) * 1000
    except OSError:
        return float("nan")


def launch(arguments):
    """Milliseconds from launch until a mapped top-level window of the child
    has been drawn into, the child's processor time until then (all threads,
    main thread), its VmHWM and the drawn window's size."""
    mapped = set()
    start = time.monotonic()
    child = subprocess.Popen(arguments, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    elapsed = None
    while elapsed is None:
        if time.monotonic() - start > 20:
            child.kill()
            sys.exit(f"{arguments[0]}: intet vindue inden for 20 s")
        if not screen.pending_events():
            # Woken by the server's next event, so the child is stopped as
            # soon as its drawing is seen, not a polling interval later.
            select.select([screen.fileno()], [], [], 0.05)
            continue
        event = screen.next_event()
        if event.type == X.CreateNotify:
            # Watched from its creation, so no drawing slips past.
            event.window.damage_create(damage.DamageReportNonEmpty)
        elif event.type == X.MapNotify:
            mapped.add(event.window.id)
        elif type(event).__name__ == "DamageNotify" and event.drawable.id in mapped:
            elapsed = (time.monotonic() - start) * 1000
            drawn = event.drawable
    # Both stay alive after their first paint (the bare window with --stay)
    # until they are read here.
    os.kill(child.pid, signal.SIGSTOP)
    cpu = process_cpu_ms(child.pid), main_thread_cpu_ms(child.pid)
    geometry = drawn.get_geometry()
    peak = peak_kib(child.pid)
    child.kill()
    child.communicate()
    # Its windows and their damage records go with the client.
    screen.sync()
    return elapsed, cpu, peak, f"{geometry.width}x{geometry.height}"


kinds = ("program", "bare", "sized")
times = {kind: [] for kind in kinds}
cpus = {kind: [] for kind in kinds}
peaks = {kind: [] for kind in kinds}
size = None
for _ in range(launches):
    for kind in kinds:
        if kind == "program":
            arguments = [program]
        elif kind == "bare":
            arguments = [bare, "--stay"]
        else:
            arguments = [bare, "--stay", "--size", size]
        elapsed, cpu, peak, drawn = launch(arguments)
        if kind == "program":
            size = drawn
        times[kind].append(elapsed)
        cpus[kind].append(cpu)
        peaks[kind].append(peak)

def paired(program_values, bare_values):
    """The median of each round's program-to-bare ratio: a round's two
    launches meet the same moment's load."""
    return statistics.median(p / b for p, b in zip(program_values, bare_values))


def processor(kind, index):
    return [cpu[index] for cpu in cpus[kind]]


p, b, z = (statistics.median(times[kind]) for kind in kinds)
pm, bm = statistics.median(peaks["program"]) / 1024, statistics.median(peaks["bare"]) / 1024
print(f"launches of each: {launches}; the program's window {size}")
print("program ms: " + " ".join(f"{t:.0f}" for t in times["program"]))
print("bare ms:    " + " ".join(f"{t:.0f}" for t in times["bare"]))
print(f"median program {p:.1f} ms, bare {b:.1f} ms, ratio {p / b:.2f}, "
      f"of the rounds {paired(times['program'], times['bare']):.2f}")
for index, which in enumerate(("all threads", "main thread")):
    pcs, bcs = processor("program", index), processor("bare", index)
    pc, bc = statistics.median(pcs), statistics.median(bcs)
    print(f"median processor time, {which}: program {pc:.1f} ms, bare {bc:.1f} ms, "
          f"ratio {pc / bc:.2f}, of the rounds {paired(pcs, bcs):.2f}")
print(f"VmHWM median program {pm:.1f} MiB, bare {bm:.1f} MiB, extra {pm - bm:.1f} MiB")
zc, bc = (statistics.median(processor(kind, 0)) for kind in ("sized", "bare"))
print(f"the bare window at the program's size: {z:.1f} ms ({z / b:.2f} of the bare), "
      f"processor time {zc:.1f} ms ({zc / bc:.2f} of the bare)")
PY
