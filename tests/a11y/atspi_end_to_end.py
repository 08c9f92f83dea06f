#!/usr/bin/python3
"""Drives the program over the accessibility bus, as a screen reader or a
test tool would.

It starts the program with Qt's AT-SPI bridge on, finds the input fields by
the names of their labels, types the inputs with real key events, presses
"Расчет" through its accessible action, reads the result fields and ends the
program with "Выход". On the way it checks that the drop-down lists are
labelled by their labels, that the status text is announced during and
after the run, but not at every iteration, and that a refused bearing
stiffness is announced on the cell being edited, which keeps the focus.

Usage: atspi_end_to_end.py PROGRAM WORKDIR J EPS EDIT3 EDIT4
  PROGRAM  the program to start, in WORKDIR (which holds KordMavren.con)
  J, EPS   the texts to type into the two input fields
  EDIT3/4  the diameter and iteration count the run must show

Run it with an X display and a private session bus. Exit status: 0 passed,
1 failed, 77 skipped (no session or accessibility bus).
"""

import os
import signal
import subprocess
import sys
import time

SKIP = 77
WAIT_SECONDS = 20

REQUIRED_STIFFNESS = "Заданная жесткость ШУ (даН/мкм)"
PRECISION = "Точность расчета"
DIAMETER = "Расчитанный диаметр (мм)"
ITERATIONS = "Количество итераций"
LIST_LABELS = ["Задняя опора", "Передняя опора", "Диаметр отверстия в шпинделе"]
RUN = "Расчет"
EXIT = "Выход"
NO = "Нет"
EDIT_DATA = "Изменить данные"
FIRST_GRID = "1. Шариковые радиально-упорные подшипники типа 41100"
FIRST_CELL = "jп, даН/мкм при d = 50 мм"
NOT_POSITIVE = "Жесткость должна быть больше 0."
KEY_RETURN = 0xff0d
KEY_ESCAPE = 0xff1b


class Failure(Exception):
    pass


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


def start_accessibility_bus():
    """Asks the session bus for the accessibility bus, which starts it; Qt's
    bridge connects once that bus is there."""
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Gio, GLib
    except (ImportError, ValueError) as error:
        skip(f"the AT-SPI bindings are missing ({error}): install python3-pyatspi and gir1.2-atspi-2.0")
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    except GLib.Error as error:
        skip(f"no session bus ({error.message}): run this inside dbus-run-session")
    try:
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, WAIT_SECONDS * 1000, None)
    except GLib.Error as error:
        skip(f"no accessibility bus can be started ({error.message}): install at-spi2-core")
    print(f"accessibility bus: {reply.unpack()[0]}")


def pump_events():
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe):
    """Polls probe() until it gives something true, up to WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        pump_events()
        try:
            found = probe()
        except Exception:  # the tree can change under a query while the window works
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.05)


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def type_into(field, text):
    """Focuses the field and types text with real key events."""
    import pyatspi
    field.queryComponent().grabFocus()
    wait_for(f"the focus in '{field.name}'", lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    for character in text:
        # Printable ASCII characters are their own X keysyms.
        pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)
    wait_for(f"'{text}' in '{field.name}'", lambda: text_of(field) == text)


def click(node):
    """A real left click in the middle of the node."""
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, pyatspi.MOUSE_B1C)


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"'{button.name}' offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def check_lists_are_labelled(window):
    import pyatspi
    labels = []
    for node in descendants(window):
        if node.getRole() != pyatspi.ROLE_COMBO_BOX:
            continue
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    if sorted(labels) != sorted(LIST_LABELS):
        raise Failure(f"the drop-down lists are labelled {labels}, not {LIST_LABELS}")


def check_refusal_is_announced(window, focused, described):
    """Changes the first stiffness cell to 0 from the keyboard: the refusal
    must be announced as the description of the cell's editor, which keeps
    the focus. (An editor is not a child of its table on the bus: it is
    found as the object that takes the focus.)"""
    import pyatspi
    press(wait_for(f"the button '{EDIT_DATA}'", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, EDIT_DATA)))
    grid = wait_for(f"the table '{FIRST_GRID}'", lambda: find(window, pyatspi.ROLE_TABLE, FIRST_GRID))
    wait_for("the focus in the first grid", lambda: grid.getState().contains(pyatspi.STATE_FOCUSED))
    pyatspi.Registry.generateKeyboardEvent(ord("0"), None, pyatspi.KEY_SYM)
    wait_for(f"the focus in the editor '{FIRST_CELL}'", lambda: focused and focused[-1] == FIRST_CELL)
    pyatspi.Registry.generateKeyboardEvent(KEY_RETURN, None, pyatspi.KEY_SYM)
    wait_for(f"'{NOT_POSITIVE}' announced on '{FIRST_CELL}'", lambda: (FIRST_CELL, NOT_POSITIVE) in described)
    if focused[-1] != FIRST_CELL:
        raise Failure(f"the focus left the refused cell for '{focused[-1]}'")
    print(f"refusal announced on the cell: {NOT_POSITIVE}")
    # Escape takes the text back; the window then closes without a question.
    pyatspi.Registry.generateKeyboardEvent(KEY_ESCAPE, None, pyatspi.KEY_SYM)
    wait_for("the focus back on the grid", lambda: grid.getState().contains(pyatspi.STATE_FOCUSED))


def drive(app, program, j, eps, expected_diameter, expected_iterations, announced, focused, described):
    import pyatspi
    window = wait_for("the main window", lambda: next(
        (w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME), None))
    fields = {}
    for name in (REQUIRED_STIFFNESS, PRECISION, DIAMETER, ITERATIONS):
        fields[name] = wait_for(f"a text field named '{name}'", lambda: find(window, pyatspi.ROLE_TEXT, name))
    run = wait_for(f"the button '{RUN}'", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, RUN))
    check_lists_are_labelled(window)

    # No window manager activates the new window on this display: a click
    # into the first field does, as it would for a user.
    click(fields[REQUIRED_STIFFNESS])
    wait_for("the main window to become active", lambda: window.getState().contains(pyatspi.STATE_ACTIVE))

    type_into(fields[REQUIRED_STIFFNESS], j)
    type_into(fields[PRECISION], eps)
    press(run)
    diameter = wait_for("a diameter", lambda: text_of(fields[DIAMETER]))
    iterations = text_of(fields[ITERATIONS])
    print(f"{DIAMETER}: {diameter}; {ITERATIONS}: {iterations}")
    if (diameter, iterations) != (expected_diameter, expected_iterations):
        raise Failure(f"the run showed {diameter} after {iterations} iterations, "
                      f"not {expected_diameter} after {expected_iterations}")
    # The status text is announced a few times a second at most, not at
    # every report: when the run shows its first report, once more with its
    # last, and when the end of the run empties it. The bridge sends the
    # panel, not its text, so only the final text can still be read.
    wait_for("3 status text announcements", lambda: len(announced) >= 3)
    time.sleep(0.5)  # any announcement still on its way
    if len(announced) > int(iterations):
        raise Failure(f"the status text was announced {len(announced)} times in {iterations} iterations")
    panel = announced[-1]
    if panel.name != "":
        raise Failure(f"the status bar reads '{panel.name}' after the run")
    print(f"status text announced {len(announced)} times, empty at the end")

    check_refusal_is_announced(window, focused, described)

    # "Выход" asks whether to save the typed design; "Нет" ends the program
    # normally.
    press(wait_for(f"the button '{EXIT}'", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, EXIT)))
    question = wait_for("the question whether to save", lambda: next(
        (w for w in app if w is not None and w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)), None))
    press(wait_for(f"the button '{NO}'", lambda: find(question, pyatspi.ROLE_PUSH_BUTTON, NO)))
    wait_for("the program to end", lambda: program.poll() is not None)
    if program.returncode != 0:
        raise Failure(f"the program ended with status {program.returncode}")


def stop(program):
    if program.poll() is None:
        program.send_signal(signal.SIGTERM)
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    program_path, workdir, j, eps, expected_diameter, expected_iterations = sys.argv[1:]
    start_accessibility_bus()
    import pyatspi

    # Name changes of the status bar's text panel, as the bus announces
    # them. Listening before the program starts tells its bridge to send them.
    announced = []

    def on_name_change(event):
        try:
            if event.source.parent.getRole() == pyatspi.ROLE_STATUS_BAR:
                announced.append(event.source)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")

    # The names of the objects that took the focus, and the descriptions
    # announced with the names of their objects.
    focused = []
    described = []

    def on_focus(event):
        try:
            if event.detail1 == 1:
                focused.append(event.source.name)
        except Exception:
            pass

    def on_description_change(event):
        try:
            described.append((event.source.name, event.source.description))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_description_change, "object:property-change:accessible-description")

    # Settings of the run's own: a page or place remembered by an earlier
    # run would move the fields this one clicks.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=os.path.join(workdir, "config"))
    program = subprocess.Popen([program_path], cwd=workdir, env=env)
    try:
        app = wait_for("the program on the accessibility bus", lambda: next(
            (a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.get_process_id() == program.pid),
            None))
        drive(app, program, j, eps, expected_diameter, expected_iterations, announced, focused, described)
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        stop(program)
        pyatspi.Registry.deregisterEventListener(on_name_change, "object:property-change:accessible-name")
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
        pyatspi.Registry.deregisterEventListener(on_description_change,
                                                 "object:property-change:accessible-description")
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
