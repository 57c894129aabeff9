#!/usr/bin/env python3
"""Hears the Orvane window as a screen reader does, and judges it by the rules Orca follows.

Usage: screen_reader_events.py ORVANE

Run inside an X session with a session bus on which the AT-SPI bus starts (see
screen_reader_check.sh). Listens on the accessibility bus before the program starts, starts it,
types at it with xdotool as a person does and records every focus, text and caret event. Orca
presents an event only by these rules, which each step is judged by:

  - the focus is the object of the last focus event, or the window of the last window
    activation (Orca takes an activated window for the focus until a focus event follows);
  - a text insertion is spoken only when its object is the focus or a direct child of it;
  - of several insertions into one object that arrive together only the newest is kept, so
    what a command printed must arrive in the last insertion into the focused object.

Prints one line per step passed; exits with a message at the first step that fails.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

EVENT_TYPES = (
    "window:activate",
    "focus:",
    "object:state-changed:focused",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:text-caret-moved",
)
FOCUS_EVENT_TYPES = ("window:activate", "focus:", "object:state-changed:focused")
QUIET_SECONDS = 1.0  # no event for this long: the step's events are all in


class Recorder:
    def __init__(self):
        self.events = []
        self.last_event = time.monotonic()
        pyatspi.Registry.registerEventListener(self.record, *EVENT_TYPES)

    def record(self, event):
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        self.events.append(
            {
                "type": event.type,
                "source": event.source,
                "offset": event.detail1,
                "text": event.any_data if isinstance(event.any_data, str) else "",
            }
        )
        self.last_event = time.monotonic()

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait(self, condition, what, seconds=20):
        """Pumps events until `condition` holds and the events have fallen quiet with it still
        holding: on a busy machine a key's events may trickle in after the condition first holds
        (the focus still on the command line before a menu's events have come, say)."""
        deadline = time.monotonic() + seconds
        while True:
            while not condition():
                if time.monotonic() > deadline:
                    show_events(self.events[-12:])
                    fail(f"waited in vain for {what}")
                self.pump()
                time.sleep(0.02)
            while time.monotonic() - self.last_event < QUIET_SECONDS:
                self.pump()
                time.sleep(0.02)
            if condition():
                return

    # Orca's rules.
    def focus(self):
        for event in reversed(self.events):
            if event["type"] in FOCUS_EVENT_TYPES:
                return event["source"]
        return None

    def spoken_insertion(self, since):
        """The insertion Orca presents of those since `since`: the newest into the focus or a
        direct child of it."""
        focus = self.focus()
        for event in reversed(self.events[since:]):
            if event["type"].startswith("object:text-changed:insert") and (
                event["source"] == focus or event["source"].parent == focus
            ):
                return event["text"]
        return None


def show_events(events):
    for event in events:
        print(f"  {event['type']} on {describe(event['source'])} at {event['offset']}: {event['text']!r}",
              file=sys.stderr)


def fail(message):
    sys.exit(f"FAIL: {message}")


def describe(accessible):
    if accessible is None:
        return "nothing"
    return f"{accessible.getRoleName()} [{accessible.name}]"


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=20)


def type_keys(text):
    xdotool("type", "--delay", "40", text)


def key(*names):
    for name in names:
        xdotool("key", name)
        time.sleep(0.15)  # one key at a time, as a person presses them


def is_command_line(accessible):
    return (
        accessible is not None
        and accessible.name == "Command line"
        and accessible.getRole() == pyatspi.ROLE_TERMINAL
    )


def focus_moved_since(recorder, since):
    return any(e["type"] in FOCUS_EVENT_TYPES for e in recorder.events[since:])


def expect_focus_on_command_line(recorder, when):
    if not is_command_line(recorder.focus()):
        fail(f"{when}: the last focus event is on {describe(recorder.focus())}, not the command line")


def run_command(recorder, line, expected_lines):
    """Types a line and Enter; Orca must speak every line the command printed."""
    type_keys(line)
    recorder.wait(lambda: text_of(recorder.focus()).endswith(line), f"[{line}] on the command line")
    since = len(recorder.events)
    key("Return")
    expected = "\n".join(expected_lines)
    recorder.wait(
        lambda: any(expected_lines[0] in e["text"] for e in recorder.events[since:]),
        f"the answer to [{line}]",
    )
    spoken = recorder.spoken_insertion(since)
    if spoken is None or expected not in spoken:
        fail(f"after [{line}] Orca would speak {spoken!r}, not {expected!r}")
    print(f"ok: [{line}] speaks {expected!r}")


def text_of(accessible):
    if accessible is None:
        return ""
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def find(root, test):
    if root is None:
        return None
    if test(root):
        return root
    for child in root:
        found = find(child, test)
        if found is not None:
            return found
    return None


def find_application(name, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    fail(f"no application named {name} on the accessibility bus")


def check_rectangles(app):
    """The transcript's last line stands on screen inside the transcript, and the point at the
    middle of a character finds that character again."""
    transcript = find(app, lambda a: a.name == "Transcript")
    if transcript is None:
        fail("no transcript in the application's tree")
    text = transcript.queryText()
    box = transcript.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    lines, offset = [], 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if line.strip():
            lines.append((line, start))
        offset = max(end, offset + 1)
    line, start = lines[-1]
    for i in range(len(line.rstrip("\n"))):
        x, y, width, height = text.getCharacterExtents(start + i, pyatspi.DESKTOP_COORDS)
        inside = box.x <= x and x + width <= box.x + box.width and box.y <= y and y + height <= box.y + box.height
        if width <= 0 or height <= 0 or not inside:
            fail(f"character {i} of [{line.strip()}] stands at {(x, y, width, height)}, outside {box}")
        found = text.getOffsetAtPoint(x + width // 2, y + height // 2, pyatspi.DESKTOP_COORDS)
        if found != start + i:
            fail(f"the point on character {i} of [{line.strip()}] finds offset {found}, not {start + i}")
    print(f"ok: [{line.strip()}] stands on screen inside the transcript")


def enable_accessibility():
    """Says on the accessibility bus that assistive technology is on, as Orca does when it starts:
    the program then turns its bridge on by itself, some time after it has started."""
    from gi.repository import Gio

    status = Gio.DBusProxy.new_for_bus_sync(
        Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE, None,
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", None,
    )
    status.Set("(ssv)", "org.a11y.Status", "IsEnabled", GLib.Variant("b", True))


def main():
    orvane = sys.argv[1]
    enable_accessibility()
    recorder = Recorder()
    program = subprocess.Popen([orvane])
    try:
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Orvane ver 1.7a$"],
            check=True, timeout=20, capture_output=True, text=True,
        ).stdout.split()[0]
        xdotool("windowfocus", "--sync", window)
        app = find_application("Orvane")
        recorder.wait(lambda: is_command_line(recorder.focus()), "the command line to take the focus")
        if os.environ.get("SHOW_EVENTS"):
            show_events(recorder.events)
        print("ok: at the start the focus is on the command line")

        run_command(recorder, "10 km to m", ["10.0000 km = 10000.0000 m"])
        run_command(recorder, "1 kg m", ["unit1 [kg] is Mass", "unit2 [m] is Length", "Hold mode is not changed."])

        for recalled in ("1 kg m", "10 km to m"):
            key("Up")
            recorder.wait(lambda: text_of(recorder.focus()).endswith(recalled), f"Up to recall [{recalled}]")
        print("ok: Up, Up: the focused text ends with the recalled lines")
        key(*["BackSpace"] * len("10 km to m"))

        since = len(recorder.events)
        key("alt+f", "Escape")
        recorder.wait(
            lambda: focus_moved_since(recorder, since) and is_command_line(recorder.focus()),
            "the focus back on the command line after a menu",
        )
        if os.environ.get("SHOW_EVENTS"):
            show_events(recorder.events[since:])
        expect_focus_on_command_line(recorder, "Alt+F, Escape")
        print("ok: after Alt+F, Escape the last focus is on the command line")

        key("alt+h", "v")
        recorder.wait(lambda: not is_command_line(recorder.focus()), "the version dialog to take the focus")
        key("Escape")
        recorder.wait(lambda: is_command_line(recorder.focus()), "the focus back on the command line after a dialog")
        print("ok: after the version dialog the last focus is on the command line")

        run_command(recorder, "hold", ["Hold ON : km >> m"])
        panel = find(app, lambda a: a.name.startswith("From unit:"))
        if panel is None or panel.name != "From unit: km, held":
            fail(f"the from-unit panel reads [{panel.name if panel else ''}]")
        print(f"ok: the status panel reads [{panel.name}]")
        check_rectangles(app)

        type_keys("exit")
        key("Return")
        program.wait(timeout=10)
    finally:
        if program.poll() is None:
            program.kill()


if __name__ == "__main__":
    main()
