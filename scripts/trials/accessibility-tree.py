#!/usr/bin/python3
"""Prints the accessibility tree (AT-SPI) of the running program with the given process id, one object a
line: role, name, then its text, description, states and actions where it has them. Hidden objects are
left out. Used by dump-accessibility.sh and keyboard-trial.sh.
"""
import sys
import time

import pyatspi

pid = int(sys.argv[1])
STATES = [(pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_CHECKED, "checked"),
          (pyatspi.STATE_EDITABLE, "editable"), (pyatspi.STATE_IS_DEFAULT, "default"),
          (pyatspi.STATE_VISITED, "visited")]


def describe(node, depth):
    states = node.getState()
    if not states.contains(pyatspi.STATE_VISIBLE):
        return
    parts = [node.getRoleName(), repr(node.name)]
    try:
        text = node.queryText()
        parts.append("text=" + repr(text.getText(0, text.characterCount)))
    except NotImplementedError:
        pass
    if node.description:
        parts.append("description=" + repr(node.description))
    flags = [label for state, label in STATES if states.contains(state)]
    if not states.contains(pyatspi.STATE_ENABLED):
        flags.append("disabled")
    if flags:
        parts.append("[" + ", ".join(flags) + "]")
    try:
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if names:
            parts.append("actions=" + ",".join(names))
    except NotImplementedError:
        pass
    print("  " * depth + " ".join(parts))
    for child in node:
        if child is not None:
            describe(child, depth + 1)


for _ in range(50):
    apps = [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.get_process_id() == pid]
    if apps and apps[0].childCount:
        break
    time.sleep(0.1)
else:
    sys.exit("the program did not appear on the accessibility bus")
describe(apps[0], 0)
