#!/usr/bin/env python3
"""Fails on a window opened from another that takes its place on a screen layer by hand.

A tips box, a keypad, a shortage window, an alert or a question opened from a window lies above
it: it takes its place from common::openAbove, or common::layerAbove / common::tagAbove for one
that adds itself (src/common/window_placement.h), which put it on its own screen layer, or its
opener's when that lies higher, above everything shown there before. Placed by hand (added to
a layer it took from services::ViewManager, or given the next common z-order on the layer its
view tag names) it lies under a dialog of a higher layer, or under one opened after it took its
z-order, and the touches there are the dialog's.

The windows are the sources of src/ whose file name names such a window (tips, tip, alert,
less_view, keyboard, number_type, num_bar, panel, popup, dialog) and those of a tips/ folder. A site is a call there
of addToLayerByTag, getLayerByName, getLayerByTag or setCommonUIZOrder.

tools/windows_allow.txt keeps the files whose sites place a window no window opens, one a line:
`path  reason`; an entry whose file has no site any more fails, so the list only shrinks.

Usage: python3 tools/check_windows.py [--root DIR]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import strip_comments  # noqa: E402

WINDOW_NAME_RE = re.compile(r"(tips?|alert|less_view|keyboard|number_type|num_bar|panel|popup|dialog)")
SITE_RE = re.compile(r"\b(addToLayerByTag|getLayerByName|getLayerByTag|setCommonUIZOrder)\s*\(")
STRING_RE = re.compile(r'"(?:\\.|[^"\\\n])*"')
HELPER = "src/common/window_placement.cpp"
ALLOW_FILE = os.path.join("tools", "windows_allow.txt")


def is_window(path):
    folder, name = os.path.split(path)
    return os.path.basename(folder) == "tips" or bool(WINDOW_NAME_RE.search(name))


def sites(root):
    """(file, line, call) of each hand placement in a window's source."""
    found = []
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for f in sorted(files):
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/")
            if path == HELPER or not is_window(path):
                continue
            with open(os.path.join(root, path), encoding="utf-8") as fh:
                code = STRING_RE.sub('""', strip_comments(fh.read()))
            for m in SITE_RE.finditer(code):
                found.append((path, code.count("\n", 0, m.start()) + 1, m.group(1)))
    return sorted(found)


def allowed(root):
    """path -> reason, from the allow-list; a line without a reason is an error."""
    entries, errors = {}, []
    path = os.path.join(root, ALLOW_FILE)
    if not os.path.exists(path):
        return entries, errors
    with open(path, encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 1)
            if len(parts) < 2:
                errors.append("%s:%d: '%s' gives no reason" % (ALLOW_FILE, n, parts[0]))
                continue
            entries[parts[0]] = parts[1]
    return entries, errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    found = sites(root)
    allow, errors = allowed(root)
    used = set()
    for path, line, call in found:
        if path in allow:
            used.add(path)
            continue
        errors.append("%s:%d: a window placed by hand (%s): open it through common::openAbove "
                      "with its opener (src/common/window_placement.h)" % (path, line, call))
    for path in sorted(set(allow) - used):
        errors.append("%s: '%s' places no window by hand any more: drop its line" % (ALLOW_FILE,
                                                                                   path))
    for e in errors:
        print(e)
    if errors:
        return 1
    print("check_windows: no window placed by hand (%d allowed file(s))" % len(used))
    return 0


if __name__ == "__main__":
    sys.exit(main())
