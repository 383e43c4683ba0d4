#!/usr/bin/python3
"""Reads the verdict and the explanation of Stevnaro through AT-SPI, as a
screen reader would: answers the exercise on show by pressing an answer
button through the accessibility tree, then checks that the verdict label
and the explanation carry their texts, that their name-changed events
arrived, and that each answer was announced with its verdict and
explanation. Needs a display and a session bus (tests/atspi/run.sh)."""

import sys

import pyatspi

from atspi_common import Announcements, find, run_check, wait_until

VERDICTS = ("Rigtigt !", "Forkert !")


def by_description(description):
    return lambda node: node.description == description


def check(app):
    problems = []
    renamed = []

    def listener(event):
        if event.source is not None and event.source.description in ("Bedømmelse", "Forklaring"):
            renamed.append((event.source.description, event.source.name))

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    announcements = Announcements()
    plus = find(app, lambda node: node.name == "Plus" and node.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if plus is None:
        return ["svarknappen Plus findes ikke i træet"]
    new = find(app, lambda node: node.name == "Ny" and node.getRole() == pyatspi.ROLE_PUSH_BUTTON)

    def verdict_events():
        return sum(1 for kind, _ in renamed if kind == "Bedømmelse")

    # Two exercises: each verdict is announced, even the same one twice.
    plus.queryAction().doAction(0)
    wait_until(lambda: verdict_events() > 0, 30)
    first_round = verdict_events()
    new.queryAction().doAction(0)
    wait_until(lambda: plus.getState().contains(pyatspi.STATE_SHOWING), 30)
    plus.queryAction().doAction(0)
    wait_until(lambda: verdict_events() > first_round, 30)
    second_round = verdict_events() - first_round
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
    announced = announcements.wait_for(2)
    announcements.close()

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
    print("Meddelelser:", announced)
    if len(announced) != 2:
        problems.append("ikke én meddelelse for hvert svar")
    elif announced[-1] != "%s %s" % (verdict_name, explanation_name):
        problems.append("meddelelsen er ikke bedømmelsen med forklaringen")
    return problems


if __name__ == "__main__":
    sys.exit(run_check(check, 60))
