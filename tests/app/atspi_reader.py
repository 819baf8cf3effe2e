"""What a screen reader sees of the programs' windows: reads them over the accessibility
bus (AT-SPI), as Orca does, from another process.

  atspi_reader.py tree main|updater     the window's accessible tree holds what it must
  atspi_reader.py press APP NAME [WINDOW]
                                        presses the shown push button NAME of the window
                                        of application APP (or its window WINDOW) through
                                        its "Press" action
  atspi_reader.py popup APP WINDOW ROLE WORDS
                                        the application's pop-up window WINDOW is shown
                                        with the role (alert, dialog) and its description
                                        holds the words

Each waits (up to TIRA_ATSPI_WAIT seconds, 10 by default) for the application to come
onto the bus and for what it looks for to be there; it then fails with what it found.
"""

import os
import sys
import time

import pyatspi

WAIT = float(os.environ.get("TIRA_ATSPI_WAIT", "10"))

R = pyatspi
PAGE_TAB, RADIO, COMBO, PUSH, CHECK, SLIDER, PROGRESS, LABEL = (
    R.ROLE_PAGE_TAB, R.ROLE_RADIO_BUTTON, R.ROLE_COMBO_BOX, R.ROLE_PUSH_BUTTON,
    R.ROLE_CHECK_BOX, R.ROLE_SLIDER, R.ROLE_PROGRESS_BAR, R.ROLE_LABEL)

# The main window, row by row from the top: the page buttons, the profile bar, the
# bottom row.
MAIN_FRAME = (
    [(PAGE_TAB, n) for n in ("Mouse Settings", "Sensor Performance", "Color Settings", "Macro Settings", "Support")]
    + [c for k in range(1, 6) for c in ((RADIO, f"Profile{k}"), (COMBO, f"Profile{k} menu"))]
    + [(PUSH, "Reset to Default"), (PUSH, "OK"), (PUSH, "Apply"), (PUSH, "Cancel"), (COMBO, "Language")]
)
# The page it opens on: each button's function and its label on the mouse picture, the
# report rates, the pointer's sliders.
MOUSE_PAGE = (
    [c for k in range(1, 8) for c in ((COMBO, f"Button {k} function"), (LABEL, f"Button {k}"))]
    + [(CHECK, n) for n in ("125", "250", "500", "1000")]
    + [(SLIDER, n) for n in ("Double Click", "Scroll Speed", "Point Acceleration")]
    + [(CHECK, "Enable")]
)
# What holds a page's controls.
PANES = (R.ROLE_DIALOG, R.ROLE_PANEL, R.ROLE_FILLER)
UPDATER = [(PUSH, "OK"), (PUSH, "Cancel"), (PUSH, "Close")]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(node):
    return f"{node.getRoleName()} {node.name!r}"


def window_of(app_name, window_name=None):
    """The shown top-level window of the application (named as the application unless
    another name is given), or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == app_name:
            for window in app:
                if window is not None and window.name == (window_name or app_name) and showing(window):
                    return window
    return None


def controls(node):
    """(role, name) of the shown children, in the tree's order."""
    return [(c.getRoleName(), c.name) for c in node if c is not None and showing(c)]


ROLE_NAMES = {
    PAGE_TAB: "page tab", RADIO: "radio button", COMBO: "combo box", PUSH: "push button",
    CHECK: "check box", SLIDER: "slider", PROGRESS: "progress bar", LABEL: "label",
}


def check_subsequence(found, expected, where):
    """The expected controls, each with its role, in this order among what was found."""
    want = [(ROLE_NAMES[r], n) for r, n in expected]
    it = iter(found)
    missing = [w for w in want if w not in it]
    if missing:
        return [f"{where}: no {r} {n!r} in its order (first missing) among {found}" for r, n in missing[:1]]
    return []


def check_main(window):
    problems = check_subsequence(controls(window), MAIN_FRAME, "the main window")
    # The pages are panes of the window; only the shown one is read.
    pages = [c for c in window if c is not None and c.getRole() in PANES]
    shown = [p for p in pages if showing(p)]
    if len(shown) != 1:
        return problems + [f"{len(shown)} pages shown, not 1"]
    # The page is a panel named as its page button.
    if (shown[0].getRole(), shown[0].name) != (R.ROLE_PANEL, "Mouse Settings"):
        problems.append(f"the shown page is {describe(shown[0])}, not panel 'Mouse Settings'")
    page_controls = controls(shown[0])
    want = [(ROLE_NAMES[r], n) for r, n in MOUSE_PAGE]
    if page_controls != want:
        problems.append(f"the shown page has {page_controls}, not {want}")
    # The shown page's button and the current profile's are the checked ones of theirs.
    for role, current in ((PAGE_TAB, "Mouse Settings"), (RADIO, "Profile1")):
        checked = [c.name for c in window if c is not None and c.getRole() == role
                   and c.getState().contains(pyatspi.STATE_CHECKED)]
        if checked != [current]:
            problems.append(f"the checked {ROLE_NAMES[role]}s are {checked}, not {current!r}")
    apply = next((c for c in window if c is not None and c.name == "Apply" and c.getRole() == PUSH), None)
    if apply is not None and "Press" not in actions(apply):
        problems.append(f"Apply's actions are {actions(apply)}, no Press")
    return problems


def check_updater(window):
    problems = check_subsequence(controls(window), UPDATER, "the updater's window")
    for c in window:
        if c is not None and c.getRole() == PUSH and showing(c) and "Press" not in actions(c):
            problems.append(f"{describe(c)} has the actions {actions(c)}, no Press")
    # The progress bar is there for the screen that shows it, hidden on the offer.
    bars = [c for c in window if c is not None and c.getRole() == PROGRESS]
    if [b.name for b in bars] != ["Update progress"]:
        problems.append(f"the progress bars are {[describe(b) for b in bars]}, not one 'Update progress'")
    elif showing(bars[0]):
        problems.append("the progress bar shows on the offer")
    # The screen's title and words, and which version is which.
    if not window.description.startswith("Update firmware. "):
        problems.append(f"the window's description is {window.description!r}, not the offer's title and words")
    versions = sorted(c.name for c in window if c is not None and showing(c) and c.name.endswith(("3.12", "1.24"))
                      and "firmware" in c.name)
    if not any(v.startswith("Installed firmware ") for v in versions) or "Package firmware 3.12" not in versions:
        problems.append(f"the versions read {versions}, not the installed and the package's firmware")
    return problems


def until(attempt):
    """attempt() returns a list of problems; retried until it returns none or time is up."""
    deadline = time.monotonic() + WAIT
    while True:
        try:
            problems = attempt()
        except Exception as error:  # the tree changes under the reader while it fills
            problems = [f"reading the tree failed: {error!r}"]
        if not problems:
            return
        if time.monotonic() >= deadline:
            for p in problems:
                print(f"FAIL: {p}", file=sys.stderr)
            sys.exit(1)
        time.sleep(0.1)


def main(argv):
    if len(argv) == 3 and argv[1] == "tree" and argv[2] in ("main", "updater"):
        app, check = ("TIRA", check_main) if argv[2] == "main" else ("TIRA Updater", check_updater)

        def attempt():
            window = window_of(app)
            return [f"no shown window of {app!r} on the accessibility bus"] if window is None else check(window)

        until(attempt)
    elif len(argv) == 6 and argv[1] == "popup":
        app, title, role, words = argv[2:]

        def attempt():
            window = window_of(app, title)
            if window is None:
                return [f"no shown window {title!r} of {app!r} on the accessibility bus"]
            if window.getRoleName() != role or words not in window.description:
                return [f"{describe(window)} reads {window.description!r}, not a {role} with {words!r}"]
            return []

        until(attempt)
    elif len(argv) in (4, 5) and argv[1] == "press":
        app, name = argv[2], argv[3]
        window_name = argv[4] if len(argv) == 5 else None

        def attempt():
            window = window_of(app, window_name)
            if window is None:
                return [f"no shown window of {app!r} on the accessibility bus"]
            buttons = [c for c in window if c is not None and c.getRole() == PUSH and c.name == name and showing(c)
                       and c.getState().contains(pyatspi.STATE_ENABLED)]
            if len(buttons) != 1:
                return [f"{len(buttons)} shown enabled push buttons {name!r} in {controls(window)}"]
            action = buttons[0].queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            if "Press" not in names:
                return [f"{name!r} has the actions {names}, no Press"]
            if not action.doAction(names.index("Press")):
                return [f"{name!r} refused its Press action"]
            return []

        until(attempt)
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv)
