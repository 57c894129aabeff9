#!/usr/bin/env python3
"""Reads the Orvane window through AT-SPI, as a screen reader does, and prints what it found:

    last_line=<the transcript's last line that holds text>
    command_line=<the command line, the line the caret is on>
    from_unit=<the from-unit panel's name>
    to_unit=<the to-unit panel's name>

The transcript is read line by line through the Text interface; the application is looked for
on the accessibility bus for up to ten seconds.
"""
import sys
import time

import pyatspi


def find_application(name, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name} on the accessibility bus")


def descendants(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from descendants(child)


def find(app, test, what):
    for accessible in descendants(app):
        if test(accessible):
            return accessible
    sys.exit(f"no {what} in the application's tree")


def lines_of(text):
    """The lines of a Text interface, each without its line break, stepping by line offsets."""
    lines, offset = [], 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            sys.exit(f"the line at offset {offset} ends at {end}")
        lines.append(line.rstrip("\n"))
        offset = end
    return lines


def main():
    app = find_application("Orvane")
    transcript = find(app, lambda a: a.name == "Transcript", "transcript").queryText()
    spoken = [line for line in lines_of(transcript) if line.strip()]
    # The command line reads as a terminal: the transcript, then the line typed, where the caret is.
    command = find(app, lambda a: a.name == "Command line", "command line").queryText()
    typed = command.getTextAtOffset(command.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    print(f"last_line={spoken[-1] if spoken else ''}")
    print(f"command_line={typed}")
    for key, purpose in (("from_unit", "From unit"), ("to_unit", "To unit")):
        panel = find(app, lambda a: a.name.startswith(purpose + ":"), purpose)
        print(f"{key}={panel.name}")


if __name__ == "__main__":
    main()
