#!/usr/bin/python3
"""Reads the application's accessibility tree through AT-SPI, as a screen reader does, and prints
what it finds as JSON: every editable text with its role, name, description and states, and the
object that has the keyboard focus.

Usage: find-editable.py APPLICATION-NAME
"""
import json
import sys

import pyatspi

TEXT_ROLES = {pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_TEXT}


def walk(node, depth=0):
    if node is None or depth > 80:
        return
    yield node
    for index in range(node.childCount):
        try:
            child = node.getChildAtIndex(index)
        except Exception:  # an object that went away while the tree was read
            continue
        yield from walk(child, depth + 1)


def describe(node):
    states = node.getState()
    return {
        'role': node.getRoleName(),
        'name': node.name,
        'description': node.description,
        'editable': states.contains(pyatspi.STATE_EDITABLE),
        'focused': states.contains(pyatspi.STATE_FOCUSED),
        'multiline': states.contains(pyatspi.STATE_MULTI_LINE),
    }


def main():
    wanted = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    found = {'applications': [app.name for app in apps if app is not None], 'editable': [], 'focused': None}
    for app in apps:
        if app is None or app.name != wanted:
            continue
        for node in walk(app):
            try:
                states = node.getState()
                if node.getRole() in TEXT_ROLES and states.contains(pyatspi.STATE_EDITABLE):
                    found['editable'].append(describe(node))
                if states.contains(pyatspi.STATE_FOCUSED):
                    found['focused'] = describe(node)
            except Exception:
                continue
    print(json.dumps(found))


if __name__ == '__main__':
    main()
