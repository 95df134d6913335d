#!/usr/bin/env python3
"""Fails on layout code that multiplies a node's size by the node's own scale.

base::SizedLabel::getContentSize() gives the displayed size (its scale already in) and hides the
engine's non-virtual one, so `label->getContentSize().width * label->getScaleX()` counts a sized
label's scale twice, and the same call means two sizes depending on the pointer's type.
base::shownSize(node) is the one way to measure a node on its parent: it counts a label's scale
once and multiplies any other node's size by its scale. Every file under src/ but the engine's
is read (comments dropped); `X->getContentSize().width * X->getScaleX()` or `getScale()`, either
way round, with `.` or `->`, fails.

Usage: python3 tools/check_label_sizes.py [--root DIR]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import strip_comments  # noqa: E402

OBJ = r"([\w\[\]().]+?)\s*(?:->|\.)\s*"
SIZE = OBJ + r"getContentSize\(\)\s*\.\s*(?:width|height)"
SCALE = r"\1\s*(?:->|\.)\s*getScale[XY]?\(\)"
FORMS = [re.compile(SIZE + r"\s*\*\s*" + SCALE),
         re.compile(OBJ + r"getScale[XY]?\(\)\s*\*\s*\1\s*(?:->|\.)\s*getContentSize\(\)")]


def findings(text):
    out = []
    for form in FORMS:
        for m in form.finditer(text):
            out.append((text.count("\n", 0, m.start()) + 1, m.group(0)))
    return sorted(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    bad = []
    src = os.path.join(args.root, "src")
    for folder, _, files in os.walk(src):
        rel = os.path.relpath(folder, args.root)
        if rel == os.path.join("src", "engine") or rel.startswith(os.path.join("src", "engine") + os.sep):
            continue
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, f)
            with open(path, encoding="utf-8") as fh:
                text = strip_comments(fh.read())
            for line, form in findings(text):
                bad.append(f"{os.path.relpath(path, args.root)}:{line}: {form}: measure it with "
                           "base::shownSize (a sized label's scale is in its size already)")
    for b in bad:
        print(b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
