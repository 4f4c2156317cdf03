#!/usr/bin/env python3
"""Walks the program's accessible tree through AT-SPI, as a screen reader does.

  walk_accessible_tree.py tintaro PROGRAM   the program: names, pictures, actions, the
                                            announcement of a plate change
  walk_accessible_tree.py gallery PROGRAM   the control gallery: every button's name

Needs a display, a session bus with the accessibility bus, and
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (run_under_xvfb.sh sets them up).
"""

import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The interface getters this Debian's Atspi has are the ones later ones deprecate.
warnings.filterwarnings("ignore", category=DeprecationWarning)

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def pump(seconds):
    """Lets AT-SPI deliver events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(find, seconds=40):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    return None


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except GLib.GError:
        return []


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def application(name):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app is not None and app.get_name() == name:
            return app
    return None


def showing_frame(app, name):
    for frame in children(app):
        if frame is None:
            continue
        states = frame.get_state_set()
        if (name is None or frame.get_name() == name) and states.contains(Atspi.StateType.SHOWING):
            return frame
    return None


def find(root, name, role=None):
    for node in walk(root):
        if node.get_name() == name and (role is None or node.get_role() == role):
            return node
    return None


def is_focusable(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSABLE)


def action_names(node):
    action = node.get_action_iface()
    if action is None:
        return []
    return [action.get_action_name(i).lower() for i in range(action.get_n_actions())]


def click(node, action_name="press"):
    action = node.get_action_iface()
    names = action_names(node)
    check(action_name in names, f"{node.get_name()!r} offers {action_name}, not only {names}")
    if action_name in names:
        action.do_action(names.index(action_name))


def check_focusable_names(frame):
    """Every control a user can reach with Tab has a name that is words."""
    for node in walk(frame):
        if node is frame or not is_focusable(node):
            continue
        name = node.get_name() or ""
        role = node.get_role_name()
        check(name.strip() != "", f"a focusable {role} in {frame.get_name()!r} has no name")
        check("&" not in name, f"the {role} {name!r} is read with its key mark")
        check(not re.fullmatch(r"\s*\d+\s*", name), f"the {role} {name!r} is a bare number")


def start(program, name):
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL)
    # A program that ended will never appear: stop waiting, so that the failure
    # shows why (the program's own message on standard error) right away.
    app = wait_for(lambda: application(name) or process.poll() is not None, 90)
    if app is True:
        print(f"FAIL: {name} ended with status {process.returncode} before it appeared", flush=True)
        sys.exit(1)
    if app is None:
        process.kill()
        print(f"FAIL: {name} never appeared on the accessibility bus", flush=True)
        sys.exit(1)
    return process, app


def stop(process):
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        failures.append("the program did not end")


def check_program(program):
    process, app = start(program, "tintaro")
    try:
        menu = wait_for(lambda: showing_frame(app, "Tintaro"))
        check(menu is not None, "the menu window is named after its heading, Tintaro")
        if menu is None:
            return
        check_focusable_names(menu)
        for section in ("Tes Lengkap Buta Warna", "Tes Singkat Buta Warna", "Tes dengan 2D-shapes."):
            check(find(menu, section, Atspi.Role.PUSH_BUTTON) is not None, f"the menu's button {section!r}")

        events = []
        listener = Atspi.EventListener.new(lambda event: events.append((event.type, event.source)))
        for kind in ("object:property-change:accessible-name", "object:property-change:accessible-description"):
            listener.register(kind)

        click(find(menu, "Tes Lengkap Buta Warna", Atspi.Role.PUSH_BUTTON))
        test = wait_for(lambda: showing_frame(app, "Tes Buta Warna"))
        check(test is not None, "the Press action opens the full test, named Tes Buta Warna")
        if test is None:
            return
        check_focusable_names(test)
        answer = find(test, "Masukkan angka yang anda lihat")
        check(answer is not None, "the answer box is named after its question")
        plate = wait_for(lambda: find(test, "Plate 1 of 38"), 5)
        check(plate is not None and plate.get_description() == "Plate 1 of 38", "the picture is described")
        check(find(test, "Tes Buta Warna - 1 of 38 plates") is not None, "the header reads the progress")

        if answer is not None and answer.get_editable_text_iface() is not None:
            answer.get_editable_text_iface().set_text_contents("12")
        events.clear()
        click(find(test, "Cek", Atspi.Role.PUSH_BUTTON))
        header = wait_for(lambda: find(test, "Tes Buta Warna - 2 of 38 plates"), 5)
        check(header is not None, "after Cek the header reads plate 2")
        pump(1.0)
        names = [source.get_name() for kind, source in events if source is not None]
        check("Tes Buta Warna - 2 of 38 plates" in names, f"the header announces its new name (heard {names})")
        check("Plate 2 of 38" in names, f"the new picture is announced (heard {names})")

        click(find(test, "Keluar", Atspi.Role.PUSH_BUTTON))
        menu = wait_for(lambda: showing_frame(app, "Tintaro"))
        check(menu is not None, "Keluar goes back to the menu")
        if menu is not None:
            try:
                click(find(menu, "Keluar", Atspi.Role.PUSH_BUTTON))
            except GLib.GError:
                pass  # the program ended before it could answer, as it should
    finally:
        stop(process)


def check_gallery(program):
    process, app = start(program, "control-gallery")
    try:
        frame = wait_for(lambda: showing_frame(app, None))
        check(frame is not None, "the gallery's window")
        if frame is None:
            return
        buttons = [n for n in walk(frame) if n.get_role() in (Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX)]
        check(len(buttons) > 0, "the gallery shows buttons")
        check_focusable_names(frame)
        for button in buttons:
            wanted = "toggle" if button.get_role() == Atspi.Role.CHECK_BOX else "press"
            check(wanted in action_names(button), f"{button.get_name()!r} offers {wanted}")
    finally:
        process.kill()
        process.wait()


def main():
    mode, program = sys.argv[1], sys.argv[2]
    Atspi.init()
    if mode == "tintaro":
        check_program(program)
    else:
        check_gallery(program)
    if failures:
        print(f"{len(failures)} failed", flush=True)
        return 1
    print("all passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
