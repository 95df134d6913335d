#!/usr/bin/env python3
"""Fails on a read of the system's calendar clock outside the engine's real clock.

The client reads the device's calendar in one way, engine::Director::getCalendarTime(), which
the real clock answers from the system (src/engine/core/clock.h) and the tests' manual clock
from a fixed day plus the time stepped. A read of its own (std::chrono::system_clock,
high_resolution_clock, std::time, time(nullptr), gettimeofday, clock_gettime of CLOCK_REALTIME)
would make a test's result hang on the day and the second it runs at. The steady clock is the
engine's frame clock: the client reads it only there; a benchmark times itself with it, and a
test may bound a wait for a real peer (a loopback server, a child process) with it, which changes
no result.

Every .h and .cpp under src/, app/, bench/, fuzz/ and tests/ is read, comments and strings
dropped. A converter (localtime_r, gmtime_r, mktime of a given time) reads no clock.

Usage: python3 tools/check_wall_clock.py [--root DIR]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import strip_comments  # noqa: E402

THE_CLOCK = "src/engine/core/clock.h"
FOLDERS = ("src", "app", "bench", "fuzz", "tests")
STRING_RE = re.compile(r'"(?:\\.|[^"\\\n])*"')
CALENDAR = [
    re.compile(r"\bsystem_clock\b"),
    re.compile(r"\bhigh_resolution_clock\b"),
    re.compile(r"(?<![\w.>:])(?:std::|::)?time\s*\(\s*(?:nullptr|NULL|0|&\s*\w+)\s*\)"),
    re.compile(r"\bgettimeofday\s*\("),
    re.compile(r"\bclock_gettime\s*\(\s*CLOCK_REALTIME"),
]
STEADY = re.compile(r"\bsteady_clock\b")


def findings(path, text):
    """(line, what) of each clock read in one file's text, by the rules above."""
    code = STRING_RE.sub('""', strip_comments(text))
    forms = list(CALENDAR)
    if not path.startswith(("tests/", "bench/")):
        forms.append(STEADY)
    out = []
    for form in forms:
        for m in form.finditer(code):
            out.append((code.count("\n", 0, m.start()) + 1, m.group(0).strip()))
    return sorted(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    bad = []
    for top in FOLDERS:
        for folder, _, files in os.walk(os.path.join(args.root, top)):
            for f in sorted(files):
                if not f.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, f), args.root).replace(os.sep, "/")
                if path == THE_CLOCK:
                    continue
                with open(os.path.join(args.root, path), encoding="utf-8") as fh:
                    for line, what in findings(path, fh.read()):
                        bad.append("%s:%d: %s" % (path, line, what))
    for b in sorted(bad):
        print("%s: reads the clock itself; take engine::Director::getCalendarTime()" % b)
    if bad:
        print("wall clock: %d read(s) outside %s" % (len(bad), THE_CLOCK))
        return 1
    print("wall clock: every calendar read goes through the director")
    return 0


if __name__ == "__main__":
    sys.exit(main())
