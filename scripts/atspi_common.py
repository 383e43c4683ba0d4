"""What the AT-SPI checks share: finding the program and its controls in the
accessibility tree, ending the program and reporting what failed."""

import subprocess
import time

import pyatspi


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
