#!/usr/bin/env python3
"""Fails on a picture name loaded from both the common and the background picture set.

A picture belongs to one set (docs/resources.md): "bg_9" is a background picture
(PathTool::getBgRes), "zhuangshi" a common one (PathTool::getCommonRes). A name asked from both
draws the right picture on one screen at most: the other finds no file, or another picture of
the same name. The check reads every call of getCommonRes and getBgRes in src/ whose first
argument holds a text literal (a name, a name chosen by a condition, or a prefix a number
completes: "qualitycell" + quality) and fails on a name that both sets are asked for.

Usage: python3 tools/check_picture_sets.py [--root DIR]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import strip_comments  # noqa: E402

CALL_RE = re.compile(r"\bget(Common|Bg)Res\s*\(")
NAME_RE = re.compile(r'"([^"\\\n]+)"')


def first_argument(code, start):
    """The text of the first argument of the call whose '(' ends at `start`."""
    depth, i = 0, start
    while i < len(code):
        c = code[i]
        if c == '"':
            j = code.find('"', i + 1)
            while j != -1 and code[j - 1] == "\\":
                j = code.find('"', j + 1)
            i = len(code) if j == -1 else j + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return code[start:i]
            depth -= 1
        elif c == "," and depth == 0:
            return code[start:i]
        i += 1
    return code[start:]


def uses(root):
    """name -> set -> [(file, line)] of every literal name asked of the two sets."""
    found = {}
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for f in sorted(files):
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/")
            with open(os.path.join(root, path), encoding="utf-8") as fh:
                code = strip_comments(fh.read())
            for m in CALL_RE.finditer(code):
                kind = "common" if m.group(1) == "Common" else "background"
                line = code.count("\n", 0, m.start()) + 1
                for name in NAME_RE.findall(first_argument(code, m.end())):
                    found.setdefault(name, {}).setdefault(kind, []).append((path, line))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    found = uses(root)
    errors = []
    for name in sorted(found):
        sets = found[name]
        if len(sets) < 2:
            continue
        where = "; ".join("%s from %s" % (kind, ", ".join("%s:%d" % s for s in sets[kind]))
                          for kind in sorted(sets))
        errors.append("picture '%s' is loaded from two sets (%s): load it from the one "
                      "docs/resources.md gives" % (name, where))
    for e in errors:
        print(e)
    if errors:
        return 1
    print("check_picture_sets: %d picture names, each from one set" % len(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
