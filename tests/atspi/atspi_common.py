"""What the AT-SPI checks share: starting the program and finding it and its
controls in the accessibility tree, hearing its announcements, ending the
program and reporting what failed."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib


def find(node, test, depth=0):
    if node is None or depth > 30:
        return None
    try:
        if test(node):
            return node
        for index in range(node.childCount):
            found = find(node.getChildAtIndex(index), test, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def wait_until(test, seconds):
    """Lets AT-SPI events in until the test holds or the time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if test():
            return True
        time.sleep(0.05)
    return test()


class Announcements:
    """What a screen reader speaks without exploring: an object of the
    notification role that starts showing. Keeps the texts in order."""

    EVENT = "object:state-changed:showing"

    def __init__(self):
        self.texts = []
        pyatspi.Registry.registerEventListener(self._heard, self.EVENT)

    def _heard(self, event):
        source = event.source
        if event.detail1 and source is not None and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.texts.append(source.name)

    def wait_for(self, count, seconds=30):
        """Waits until count announcements in all have come; gives the texts."""
        wait_until(lambda: len(self.texts) >= count, seconds)
        return list(self.texts)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._heard, self.EVENT)


def application(name, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.2)
    return None


def launch(program, timeout):
    """Starts the program with its accessibility bridge on, in an empty
    folder (no sounds, so the run stays silent), and finds it in the tree.
    Gives the process and the application, None when it did not appear."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    folder = tempfile.mkdtemp(prefix="stevnaro-atspi-")
    process = subprocess.Popen([os.path.abspath(program)], cwd=folder, env=environment)
    try:
        return process, application("stevnaro", timeout)
    except BaseException:
        stop(process)
        raise


def stop(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()


def report(problems):
    for problem in problems:
        print("FEJL:", problem)
    return 1 if problems else 0


def run_check(check, timeout):
    """Starts the program named on the command line, waits up to timeout
    seconds for it in the tree, gives check the application and ends the
    program whatever check does. check gives the problems it found. Gives
    the exit status."""
    process, app = launch(sys.argv[1], timeout)
    try:
        if app is None:
            problems = ["programmet dukkede ikke op i tilgængelighedstræet"]
        else:
            problems = check(app)
    finally:
        stop(process)
    return report(problems)
