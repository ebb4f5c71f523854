#!/usr/bin/python3
# Reads the calculator through AT-SPI, as a screen reader does (run by check_atspi.sh): lists
# every control of its window with role, name, value and states, and checks what a reader needs:
# drop-downs named by their label with their row as value and an event carrying a new row, the
# message line a notification shown once per change, every window a frame or dialog with a title
# that names it, dialog buttons in screen order, the About box's text one text.
import subprocess, sys, time
import pyatspi
from gi.repository import GLib

failures = []
def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)

def app_named(name, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    sys.exit("FAIL: no application %s on the accessibility bus" % name)

def window(app, role, name_part, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        for w in app:
            if w is not None and w.getRole() == role and name_part in w.name \
               and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.2)
    return None

def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None

def value(acc):
    """The value a reader gives: a text's text, a drop-down's text part."""
    if acc.getRole() == pyatspi.ROLE_COMBO_BOX:
        for c in acc:
            if c is not None and c.getRole() == pyatspi.ROLE_TEXT:
                return text_of(c)
        return None
    return text_of(acc)

SHOWN_STATES = [pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_EDITABLE, pyatspi.STATE_READ_ONLY,
                pyatspi.STATE_ENABLED, pyatspi.STATE_CHECKED, pyatspi.STATE_EXPANDABLE]

def controls(acc, depth=0, out=None):
    """Every showing control below acc, as (depth, accessible)."""
    out = [] if out is None else out
    for c in acc:
        if c is None or not c.getState().contains(pyatspi.STATE_SHOWING):
            continue
        out.append((depth, c))
        if c.getRole() != pyatspi.ROLE_COMBO_BOX:
            controls(c, depth + 1, out)
    return out

def line(acc):
    states = [pyatspi.stateToString(s) for s in SHOWN_STATES if acc.getState().contains(s)]
    v = value(acc)
    return "%s | %s | %s | %s" % (acc.getRoleName(), acc.name, "" if v is None else repr(v), ",".join(states))

def focus(acc):
    # The calculator's window gets the keyboard (there is no window manager), then the control.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tarvell Borewise( - .*)?$", "windowfocus", "--sync"],
                   check=False)
    acc.queryComponent().grabFocus()
    time.sleep(0.4)

def keys(*names):
    for k in names:
        subprocess.run(["xdotool", "key", k], check=True)
        time.sleep(0.5)

# Events heard while `action` runs: (type, source, any_data).
def events_during(kinds, action, wait=1.5):
    heard = []
    def listen(e):
        heard.append((e.type, e.source, e.any_data))
    pyatspi.Registry.registerEventListener(listen, *kinds)
    def run():
        action()
        GLib.timeout_add(int(wait * 1000), lambda: pyatspi.Registry.stop() or False)
        return False
    GLib.timeout_add(200, run)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, *kinds)
    return heard

app = app_named("borewise")
main = window(app, pyatspi.ROLE_FRAME, "Tarvell Borewise")
check(main is not None, "the calculator is a frame titled 'Tarvell Borewise'")
if main is None:
    sys.exit(1)

print("\n== The calculator's controls: role | name | value | states")
found = controls(main)
for depth, acc in found:
    print("  " * depth + line(acc))
print()

combos = [a for _, a in found if a.getRole() == pyatspi.ROLE_COMBO_BOX]
check(len(combos) >= 8, "%d drop-downs shown" % len(combos))
for c in combos:
    v = value(c)
    check(bool(c.name) and bool(v) and c.name != v, "drop-down %r: its label as name, its row %r as value" % (c.name, v))

messages = [a for _, a in found if a.getRole() == pyatspi.ROLE_NOTIFICATION]
check(len(messages) == 1 and messages[0].name.startswith("Warning: Beta value exceeds"),
      "the message line is a notification named by the message: %r" % [m.name for m in messages])

# A new row of a drop-down: an event that carries it.
size = next(c for c in combos if c.name == "Nominal Size")
focus(size)
before = value(size)
heard = events_during(["object:text-changed:insert"], lambda: keys("Down"))
after = value(size)
carried = [d for t, s, d in heard if s is not None and s.parent is not None and s.parent.name == "Nominal Size"]
print("events on Down in Nominal Size:", [(t, s.name if s else None, d) for t, s, d in heard])
check(after != before and carried == [after], "Down in Nominal Size: %r -> %r, told by an event carrying %r" %
      (before, after, carried))

# The window's own row changes tell nothing (a change of fluid sets the time unit the fluid
# prefers), and the row the user then picks is told even when it is the one told last.
time_unit = next(c for c in combos if c.name == "Flow Rate time unit")
radios = [a for _, a in found if a.getRole() == pyatspi.ROLE_RADIO_BUTTON]
def fluid_there_and_back():
    for name in ("Liquid", "Air - Gas"):
        focus(next(a for a in radios if a.name == name))
        keys("space")
    focus(time_unit)
def rows_told(action):
    heard = events_during(["object:text-changed:insert"], action)
    return [d for t, s, d in heard if s is not None and s.parent is not None and s.parent.name == time_unit.name]
focus(time_unit)
first = value(time_unit)
told_first = rows_told(lambda: keys("Up"))
picked = value(time_unit)
told_refill = rows_told(fluid_there_and_back)
again = value(time_unit)
told_again = rows_told(lambda: keys("Up"))
print("Flow Rate time unit: %r, Up %r told %r; fluid there and back %r told %r; Up %r told %r" %
      (first, picked, told_first, again, told_refill, value(time_unit), told_again))
check(picked != first and told_first == [picked] and again == first and told_refill == []
      and value(time_unit) == picked and told_again == [picked],
      "Flow Rate time unit: the row picked after the window set another is told: %r" % told_again)
keys("Down")

# A message appearing: told once; the same message again is not told again.
temperature = next(a for _, a in found if a.getRole() == pyatspi.ROLE_TEXT and a.name == "Operating Temperature")
focus(temperature)
heard = events_during(["object:state-changed:showing", "object:property-change:accessible-name"],
                      lambda: keys("ctrl+a", "BackSpace"))
told = [(t, s.name) for t, s, d in heard if s is not None and s.getRole() == pyatspi.ROLE_NOTIFICATION]
print("events on emptying Operating Temperature:", told)
shown = [n for t, n in told if t.startswith("object:state-changed:showing")]
check(shown == ["Incomplete fluid data (Op. Temperature)."], "the new message shown once: %r" % shown)
def notifications_shown(*typed):
    heard = events_during(["object:state-changed:showing"], lambda: keys(*typed))
    return [s.name for t, s, d in heard if s is not None and s.getRole() == pyatspi.ROLE_NOTIFICATION]
told = notifications_shown("BackSpace")
check(told == [], "the same message again is not told again: %r" % told)
told = notifications_shown("6", "0")
check(told == [] and messages[0].name == "Message", "an empty message line (all is well) is not told: %r" % told)

# The method sheet: a frame of its own with its title.
keys("F2")
sheet = window(app, pyatspi.ROLE_FRAME, "Method Sheet")
check(sheet is not None, "the method sheet is a frame titled 'Method Sheet'")
if sheet is not None:
    keys("Escape")
    time.sleep(0.5)

# The About box: a dialog whose text is one text.
focus(temperature)
keys("alt+a")
about = window(app, pyatspi.ROLE_DIALOG, "")
if about is not None:
    texts = [c for c in about if c is not None and c.getRole() == pyatspi.ROLE_LABEL]
    print("About box:", about.name, [t.name[:60] + "..." for t in texts])
    check(len(texts) == 1 and "Tarvell Flow Instruments" in texts[0].name and "www.example.com" in texts[0].name,
          "the About box's text is one text (%d labels)" % len(texts))
    keys("Escape")
else:
    check(False, "the About box opens as a dialog")

# The customer dialog, before printing a case with a result: its title names it, its buttons
# in screen order.
focus(temperature)
keys("ctrl+p")
dialog = window(app, pyatspi.ROLE_DIALOG, "Customer Information")
check(dialog is not None, "the customer dialog is a dialog named 'Customer Information - ...'")
if dialog is not None:
    buttons = [c for _, c in controls(dialog) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    xs = [b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x for b in buttons]
    print("customer dialog buttons:", [b.name for b in buttons], xs)
    check(len(buttons) == 3 and xs == sorted(xs), "its buttons in screen order: %r" % [b.name for b in buttons])
    keys("Escape")

print("\n%d failed" % len(failures))
sys.exit(1 if failures else 0)
