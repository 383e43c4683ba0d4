#!/usr/bin/python3
"""Drills Stevnaro's typed answers through AT-SPI, as a screen reader user
would: switches on "Skriv selv kursen", finds the field "Dit svar", types a
text that is not a course twice and hears the message each time, then types
the right course and reads and hears the verdict. Needs a display and a
session bus (tests/atspi/run.sh)."""

import sys

import pyatspi

from atspi_common import Announcements, find, run_check, wait_until

MESSAGE = "Skriv kursen som et helt tal fra 0 til 359."
RETURN_KEYCODE = 36


def number_after(label):
    return int(label.name.rsplit(" ", 1)[1])


def check(app):
    problems = []
    command = find(app, lambda node: node.name == "Skriv selv kursen")
    if command is None:
        return ["menupunktet Skriv selv kursen findes ikke"]
    command.queryAction().doAction(0)

    def shown_field():
        return find(app, lambda node: node.name == "Dit svar" and node.getRole() == pyatspi.ROLE_TEXT
                    and node.getState().contains(pyatspi.STATE_SHOWING))

    wait_until(lambda: shown_field() is not None, 30)
    field = shown_field()
    if field is None:
        return ["feltet Dit svar findes ikke"]
    print("Dit svar, beskrivelse:", field.description)

    announcements = Announcements()

    # Each Enter is done once the program has spoken: a message, or the verdict.
    def answer(text):
        spoken = len(announcements.texts)
        field.queryComponent().grabFocus()
        field.queryEditableText().setTextContents(text)
        wait_until(lambda: field.queryText().getText(0, -1) == text, 30)
        pyatspi.Registry.generateKeyboardEvent(RETURN_KEYCODE, None, pyatspi.KEY_PRESSRELEASE)
        announcements.wait_for(spoken + 1)

    answer("12,5")
    message = find(app, lambda node: node.name == MESSAGE)
    print("Besked:", message.name if message else None)
    if message is None:
        problems.append("beskeden kan ikke læses")
    # The same mistake again must be heard again.
    answer("12,5")
    heard = announcements.wait_for(2)
    print("Meddelelser efter to fejltastninger:", heard)
    if heard[:2] != [MESSAGE, MESSAGE]:
        problems.append("beskeden meddeles ikke hver gang")

    # The right course is the given course plus or minus the correction,
    # read from the panel's labels as a screen reader hears them.
    given = find(app, lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name
                 and node.name.startswith(("Beh.K.", "Sejl.K.", "St.K."))
                 and not node.name.startswith(field.description + " ")
                 and node.name.rsplit(" ", 1)[-1].isdigit())
    factor = find(app, lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name
                  and node.name.startswith(("Strøm(", "Afdr.(", "mv.", "dv."))
                  and node.name.rsplit(" ", 1)[-1].isdigit())
    print("Givet:", given.name, "Rettelse:", factor.name)
    course, correction = number_after(given), number_after(factor)
    candidates = [(course - correction) % 360, (course + correction) % 360]
    print("Kandidater:", candidates)
    answer("%03d" % candidates[0])
    verdict = find(app, lambda node: node.description == "Bedømmelse")
    right = find(app, lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name
                 and node.name.startswith(field.description + " "))
    explanation = find(app, lambda node: node.description == "Forklaring")
    print("Bedømmelse:", verdict.name if verdict else None)
    print("Rigtig kurs:", right.name if right else None)
    print("Forklaring:", explanation.name if explanation else None)
    if verdict is None or verdict.name not in ("Rigtigt !", "Forkert !"):
        problems.append("bedømmelsen kan ikke læses")
    elif right is not None and (verdict.name == "Rigtigt !") != (number_after(right) == candidates[0]):
        problems.append("bedømmelsen passer ikke til den rigtige kurs")
    if explanation is None or not explanation.name.startswith("Du svarede %03d°." % candidates[0]):
        problems.append("forklaringen siger ikke, hvad der blev svaret")
    heard = announcements.wait_for(3)
    announcements.close()
    print("Meddelelse efter svaret:", heard[2:])
    if verdict is not None and explanation is not None and \
            heard[2:] != ["%s %s" % (verdict.name, explanation.name)]:
        problems.append("svaret meddeles ikke med bedømmelse og forklaring")
    return problems


if __name__ == "__main__":
    sys.exit(run_check(check, 20))
