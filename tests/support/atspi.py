"""Reads an application's accessibility tree over AT-SPI, and types on the keyboard as a screen reader's
user does, for the tests of the real window. Runs under the system's Python, which has pyatspi.

    atspi.py tree APP          the application's tree, as JSON, on one line
    atspi.py keys APP KEY...   each key pressed and released (X key names: Tab, ISO_Left_Tab, Return...)
    atspi.py type APP TEXT     types the text, as a keyboard would
    atspi.py press APP NAME    runs the first action of the first control on view with that name
    atspi.py listen SECONDS    what comes on view meanwhile, as a reader is told it: a JSON list of
                               {"role", "name"}, once that long has passed; where the focus lands
                               is among them as {"role", "name", "focus": true}
    atspi.py hold APP NAME     keeps the first control on view with that name, as a reader keeps what it
                               met; once a line comes on its input, walks up from it as a reader told of an
                               event on it does: {"parent": {"role", "name"}, "index", "there"}, where
                               "there" says whether the parent's child at that index is the control
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


# The X key names that the tests press.
KEYSYMS = {
    "Tab": 0xFF09,
    "ISO_Left_Tab": 0xFE20,
    "Return": 0xFF0D,
    "space": 0x20,
    "Escape": 0xFF1B,
    "Left": 0xFF51,
    "Up": 0xFF52,
    "Right": 0xFF53,
    "Down": 0xFF54,
    "Page_Up": 0xFF55,
    "Page_Down": 0xFF56,
    "Home": 0xFF50,
    "End": 0xFF57,
    "at": 0x40,
    "period": 0x2E,
}


def application(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == name:
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    sys.exit(f"No application named {name} on the accessibility bus")


# The states that a reader tells of a control, beside its name.
TOLD_STATES = {
    "checkable": Atspi.StateType.CHECKABLE,
    "checked": Atspi.StateType.CHECKED,
    "pressed": Atspi.StateType.PRESSED,
    "selected": Atspi.StateType.SELECTED,
    "focusable": Atspi.StateType.FOCUSABLE,
}


def read(node):
    states = node.get_state_set()
    children = [node.get_child_at_index(index) for index in range(node.get_child_count())]
    return {
        "role": node.get_role_name(),
        "name": node.get_name() or "",
        "description": node.get_description() or "",
        "states": [name for name, state in TOLD_STATES.items() if states.contains(state)],
        "showing": states.contains(Atspi.StateType.SHOWING),
        "focused": states.contains(Atspi.StateType.FOCUSED),
        "busy": states.contains(Atspi.StateType.BUSY),
        "selected": states.contains(Atspi.StateType.SELECTED),
        "children": [read(child) for child in children if child is not None],
    }


def on_view(node):
    if node.get_state_set().contains(Atspi.StateType.SHOWING) or node.get_role() == Atspi.Role.APPLICATION:
        yield node
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                yield from on_view(child)


def point_at(app):
    """Keys go to the window under the pointer when no window manager gives the focus."""
    frame = app.get_child_at_index(0)
    box = frame.get_extents(Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "abs")


def listen(seconds):
    told = []

    def on_showing(event):
        if event.detail1:
            told.append({"role": event.source.get_role_name(), "name": event.source.get_name() or ""})

    def on_focus(event):
        if event.detail1:
            told.append({"role": event.source.get_role_name(), "name": event.source.get_name() or "", "focus": True})

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")
    focus_listener = Atspi.EventListener.new(on_focus)
    focus_listener.register("object:state-changed:focused")
    GLib.timeout_add(int(float(seconds) * 1000), Atspi.event_quit)
    print("listening", flush=True)
    Atspi.event_main()
    print(json.dumps(told, ensure_ascii=False), flush=True)


def hold(app, name):
    held = next((node for node in on_view(app) if node.get_name() == name), None)
    if held is None:
        sys.exit(f"Nothing named {name} to hold")
    print("holding", flush=True)
    sys.stdin.readline()
    parent = held.get_parent()
    index = held.get_index_in_parent()
    there = parent is not None and index >= 0 and parent.get_child_at_index(index) == held
    print(
        json.dumps(
            {
                "parent": {"role": parent.get_role_name(), "name": parent.get_name() or ""} if parent else None,
                "index": index,
                "there": there,
            },
            ensure_ascii=False,
        ),
        flush=True,
    )


def main(command, name, *rest):
    if command == "listen":
        return listen(name)
    app = application(name)
    if command == "hold":
        return hold(app, rest[0])
    if command == "tree":
        print(json.dumps(read(app), ensure_ascii=False))
    elif command == "keys":
        point_at(app)
        for key in rest:
            # A letter or a digit is its own keysym.
            keysym = KEYSYMS[key] if key in KEYSYMS else ord(key)
            Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    elif command == "type":
        point_at(app)
        Atspi.generate_keyboard_event(0, rest[0], Atspi.KeySynthType.STRING)
    elif command == "press":
        for node in on_view(app):
            if node.get_name() == rest[0] and node.get_action_iface() is not None:
                node.get_action_iface().do_action(0)
                return
        sys.exit(f"Nothing named {rest[0]} to press")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
