#!/usr/bin/python3
"""Reads the verdict and the explanation of Stevnaro through AT-SPI, as a
screen reader would: answers the exercise on show by pressing an answer
button through the accessibility tree, then checks that the verdict label
and the explanation carry their texts and that their name-changed events
arrived. Needs a display and a session bus (scripts/atspi-check.sh)."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

VERDICTS = ("Rigtigt !", "Forkert !")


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


def by_description(description):
    return lambda node: node.description == description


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


def main():
    program = os.path.abspath(sys.argv[1])
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # A folder without sounds keeps the run silent.
    folder = tempfile.mkdtemp(prefix="stevnaro-atspi-")
    process = subprocess.Popen([program], cwd=folder, env=environment)
    problems = []
    try:
        app = application("stevnaro", 20)
        if app is None:
            print("FEJL: programmet dukkede ikke op i tilgængelighedstræet")
            return 1
        renamed = []

        def listener(event):
            if event.source is not None and event.source.description in ("Bedømmelse", "Forklaring"):
                renamed.append((event.source.description, event.source.name))

        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        plus = find(app, lambda node: node.name == "Plus" and node.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        if plus is None:
            print("FEJL: svarknappen Plus findes ikke i træet")
            return 1
        new = find(app, lambda node: node.name == "Ny" and node.getRole() == pyatspi.ROLE_PUSH_BUTTON)

        def wait(milliseconds):
            loop = GLib.MainLoop()
            GLib.timeout_add(milliseconds, loop.quit)
            loop.run()

        # Two exercises: each verdict is announced, even the same one twice.
        plus.queryAction().doAction(0)
        wait(1500)
        first_round = sum(1 for kind, _ in renamed if kind == "Bedømmelse")
        new.queryAction().doAction(0)
        wait(500)
        plus.queryAction().doAction(0)
        wait(1500)
        second_round = sum(1 for kind, _ in renamed if kind == "Bedømmelse") - first_round
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")

        verdict = find(app, by_description("Bedømmelse"))
        explanation = find(app, by_description("Forklaring"))
        verdict_name = verdict.name if verdict else None
        explanation_name = explanation.name if explanation else None
        print("Bedømmelse:", verdict_name)
        print("Forklaring:", explanation_name)
        print("Navneskift:", renamed)
        if verdict_name not in VERDICTS:
            problems.append("bedømmelsen kan ikke læses")
        if not explanation_name or " = " not in explanation_name:
            problems.append("forklaringen kan ikke læses")
        print("Navneskift for bedømmelsen efter første og andet svar:", first_round, second_round)
        if first_round == 0 or second_round == 0:
            problems.append("intet navneskift for bedømmelsen efter hvert svar")
        if not any(kind == "Forklaring" and name for kind, name in renamed):
            problems.append("intet navneskift for forklaringen")
    finally:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
    for problem in problems:
        print("FEJL:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
