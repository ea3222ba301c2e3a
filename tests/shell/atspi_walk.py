# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds of the running padsmith through AT-SPI.

    atspi_walk.py wait SECONDS       exit 0 once "padsmith" is on the desktop, 3 if not
    atspi_walk.py tree OUT           checks the tree, writes it (role, name, states) to OUT
    atspi_walk.py tab PRESSES        presses Tab (xdotool) and checks where the focus goes

Run with Debian's python3 (pyatspi is a Debian package) on the private
session bus the test starts.
"""
import re
import sys
import time

import pyatspi

failures = []


def fail(text):
    failures.append(text)
    print("FAIL: " + text)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "padsmith":
            return app
    return None


def walk(node, depth=0, out=None):
    """Every object under node, as (depth, object); hidden pages included."""
    if out is None:
        out = []
    if node is None or depth > 60:
        return out
    out.append((depth, node))
    try:
        count = node.childCount
    except Exception:
        return out
    # The trees' rows: enough to hear what they hold.
    if node.getRoleName() in ("tree", "tree table", "table"):
        count = min(count, 60)
    for i in range(count):
        try:
            walk(node.getChildAtIndex(i), depth + 1, out)
        except Exception:
            pass
    return out


def states(node):
    s = node.getState()
    return {name for name, state in (("showing", pyatspi.STATE_SHOWING), ("focusable", pyatspi.STATE_FOCUSABLE),
                                     ("focused", pyatspi.STATE_FOCUSED)) if s.contains(state)}


def find(objects, name, roles=None):
    for _, o in objects:
        if o.name == name and (roles is None or o.getRoleName() in roles):
            return o
    return None


def names_under(node):
    return [o.name for _, o in walk(node)[1:]]


def check_tree(out_path):
    app = application()
    if app is None:
        fail('no application "padsmith" on the desktop')
        return
    objects = walk(app)
    with open(out_path, "w", encoding="utf-8") as f:
        for depth, o in objects:
            f.write("%s%s \"%s\" [%s] %s\n" % ("  " * depth, o.getRoleName(), o.name,
                                               ",".join(sorted(states(o))), o.description))
    print("%d objects; the tree is in %s" % (len(objects), out_path))

    # The kit list announces its kits.
    kits = find(objects, "Kit list", ("tree", "tree table"))
    if kits is None:
        fail('no tree "Kit list"')
    elif "FromCmdLine" not in names_under(kits):
        fail('the kit list does not announce the kit "FromCmdLine": %s' % names_under(kits)[:20])

    # Fifteen pads, each saying which it is and what it holds.
    pad_name = re.compile(r"^(PAD[1-9]|EXT TRIG[1-4]|FOOT SW[12]): ")
    pads = {}
    for _, o in objects:
        m = pad_name.match(o.name or "")
        if m:
            pads[m.group(1)] = o.name
    if len(pads) != 15:
        fail("%d pads named, not 15: %s" % (len(pads), sorted(pads)))
    if pads.get("PAD1") != "PAD1: no sound":
        fail("PAD1 does not say it is empty: %r" % pads.get("PAD1"))

    # The libraries announce their groups and entries.
    sounds = find(objects, "Sound library", ("tree", "tree table"))
    if sounds is None:
        fail('no tree "Sound library"')
    else:
        under = names_under(sounds)
        for expected in ("Drums",):
            if expected not in under:
                fail('the sound library does not announce "%s": %s' % (expected, under[:20]))
    if find(objects, "MIDI library", ("tree", "tree table")) is None:
        fail('no tree "MIDI library"')

    # The player.
    for name, roles in (("Play", ("push button",)), ("Stop", ("push button",)),
                        ("Playing position", ("slider",))):
        if find(objects, name, roles) is None:
            fail('no %s "%s"' % (roles[0], name))

    # No control on the screen is nameless.
    controls = ("push button", "toggle button", "check box", "radio button", "slider", "tree", "tree table",
                "text", "entry", "combo box", "spin button", "list")
    for depth, o in objects:
        if o.getRoleName() in controls and {"showing", "focusable"} <= states(o) and not (o.name or "").strip():
            parent = o.parent.name if o.parent is not None else ""
            fail('a %s without a name (in "%s")' % (o.getRoleName(), parent))


def tab_chain(presses):
    """Real Tab presses on the X display, read as a screen reader reads them:
    from the focus events. In the kit list End and Enter put the last kit
    (the one with a sound on PAD5) on the board, so that the pads met
    afterwards say what it holds."""
    import subprocess
    from gi.repository import GLib

    stops = []
    seen = [0]      # focus events so far

    def focus(event):
        if not event.detail1:
            return
        seen[0] += 1
        try:
            source = event.source
            parent = source.parent.name if source.parent is not None else ""
            # A tree's row speaks for the tree.
            name = parent if parent in ("Kit list", "Sound library", "MIDI library") else source.name
        except Exception:
            return
        if not stops or stops[-1] != name:
            stops.append(name)

    left = [presses]
    in_kit_list = ["End", "Return"]
    # The next key waits for the focus event of the last Tab (a busy
    # machine may be slow to send it), or gives up on it after 5 s.
    waiting = {"since": 0.0, "events": -1}

    def press():
        if waiting["events"] >= 0 and seen[0] == waiting["events"] and time.time() - waiting["since"] < 5:
            return True
        if left[0] == 0:
            pyatspi.Registry.stop()
            return False
        key = "Tab"
        if in_kit_list and stops and stops[-1] == "Kit list":
            key = in_kit_list.pop(0)
            waiting["events"] = -1
        else:
            left[0] -= 1
            waiting["events"] = seen[0]
        waiting["since"] = time.time()
        subprocess.run(["xdotool", "key", key], check=True)
        return True

    pyatspi.Registry.registerEventListener(focus, "object:state-changed:focused")
    GLib.timeout_add(200, press)
    pyatspi.Registry.start()
    print("Tab stops: " + " | ".join(stops))
    order = ["Import data file", "Kit list", "PAD1: ", "PAD5: sound clap", "PAD9: ", "EXT TRIG1: ", "FOOT SW2: ",
             "Clear all pads", "Search the library", "Sound library", "Playing position"]
    at = -1
    for stop in order:
        found = next((i for i in range(at + 1, len(stops)) if stops[i] == stop or
                      (stop.endswith(": ") and stops[i].startswith(stop))), None)
        if found is None:
            fail('Tab does not reach "%s" after "%s"' % (stop, stops[at] if at >= 0 else "the start"))
            return
        at = found


def main():
    command = sys.argv[1]
    if command == "wait":
        end = time.time() + float(sys.argv[2])
        while time.time() < end:
            if application() is not None:
                return 0
            time.sleep(0.2)
        return 3
    if command == "tree":
        check_tree(sys.argv[2])
    elif command == "tab":
        tab_chain(int(sys.argv[2]))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
