#!/usr/bin/env python3
"""Fails on a test that fires by hand an event the client itself fires or waits for.

A test reaches a behaviour by the path a player or the server takes. Where the client fires an
event (a fight's end, a scene's start, a window closing the others), a test that fires it itself
skips the code that should: the server's message, the touch or the call that fires it in the
shipped client is left untried, and a fault there passes. Where the client waits for an event
that nothing in it fires, the listener never runs in the shipped client: firing it in a test
hides that.

Events are named by string constants (`inline constexpr const char* X = "Owner.X"`) or literals;
a fire's first argument is resolved to its string through those constants. Every .h and .cpp
under src/ is read for what the client fires (services::GlobalEvent::Fire) and binds; every one
under tests/ for what the tests fire. The event bus's own tests fire names of their own, which
the client neither fires nor binds, and are not judged.

tools/test_fires_allow.txt names, per test file and event, how many fires may stay and why: a
fire the check finds beyond that fails, and so does an entry no longer met. --update rewrites
the list from the tree and keeps the reasons of the entries that stay.

Usage: python3 tools/check_test_fires.py [--root DIR] [--update]
"""

import argparse
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import strip_comments  # noqa: E402

DEFAULT_ALLOW = os.path.join("tools", "test_fires_allow.txt")
CONSTANT = re.compile(r"\b(\w+)\s*=\s*\"([A-Za-z_][\w.]*)\"")
EVENT_ARG = r"\s*\(\s*(\"[^\"\n]*\"|[A-Za-z_][\w:]*)"
# The bus's own calls and the wrappers the client fires and binds through (a controller's
# fire(), a view's bind() and on()); the first argument must resolve to an event to count.
FIRE = re.compile(r"\b(?:Fire|fire\w*)" + EVENT_ARG)
BIND = re.compile(r"\b(?:Bind|bind\w*|on)" + EVENT_ARG)
TEST_FIRE = re.compile(r"\bFire" + EVENT_ARG)
NEW_TO_FIRE = "still to come: reach it by the path that fires it"
NEW_TO_BUILD = "still to come: build what fires it, or say why nothing here does"


def sources(root, top):
    """(file, code without comments) of each .h and .cpp under `top`, read once."""
    out = []
    for folder, _, files in os.walk(os.path.join(root, top)):
        for f in sorted(files):
            if f.endswith((".h", ".cpp")):
                path = os.path.join(folder, f)
                with open(path, encoding="utf-8", errors="replace") as fh:
                    code = strip_comments(fh.read())
                out.append((os.path.relpath(path, root).replace(os.sep, "/"), code))
    return out


def constants(src):
    """Identifier -> the event strings it names anywhere in src/."""
    names = collections.defaultdict(set)
    for _, code in src:
        for m in CONSTANT.finditer(code):
            names[m.group(1)].add(m.group(2))
    return names


def resolve(arg, names):
    if arg.startswith('"'):
        return {arg.strip('"')}
    parts = arg.split("::")
    found = names.get(parts[-1], set())
    if len(found) > 1 and len(parts) > 1:
        # One name in two owners: the qualifier picks the owner where it is the string's own.
        own = {e for e in found if e.startswith(parts[-2] + ".")}
        return own or found
    return found


def uses(files, form, names):
    """(file, event string) of each use of `form` in `files` that resolves."""
    return [(rel, event) for rel, code in files for m in form.finditer(code)
            for event in sorted(resolve(m.group(1), names))]


def findings(root):
    """{(test file, event): (count, kind)} of the test fires the check judges."""
    src = sources(root, "src")
    names = constants(src)
    fired = {e for _, e in uses(src, FIRE, names)}
    bound = {e for _, e in uses(src, BIND, names)}
    found = collections.Counter()
    kind = {}
    for rel, event in uses(sources(root, "tests"), TEST_FIRE, names):
        if event in fired:
            kind[(rel, event)] = NEW_TO_FIRE
        elif event in bound:
            kind[(rel, event)] = NEW_TO_BUILD
        else:
            continue
        found[(rel, event)] += 1
    return {k: (n, kind[k]) for k, n in found.items()}


def read_allow(path):
    allow = {}
    if not os.path.exists(path):
        return allow
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            body, _, why = line.partition("#")
            parts = body.split()
            if len(parts) == 3 and not line.startswith("#"):
                allow[(parts[0], parts[1])] = (int(parts[2]), why.strip())
    return allow


HEADER = """\
# Tests that fire by hand an event the client fires or binds (tools/check_test_fires.py).
# A test reaches a behaviour by the path a player or the server takes; an entry stays only with
# its reason. One entry a line:
#   <test file> <event> <how many>  # why it stays
# A fire beyond an entry fails the check, and so does an entry no longer met; --update rewrites
# the list from the tree and keeps the reasons of the entries that stay.
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--allow")
    parser.add_argument("--update", action="store_true")
    args = parser.parse_args()
    allow_path = args.allow or os.path.join(args.root, DEFAULT_ALLOW)
    found = findings(args.root)
    allow = read_allow(allow_path)
    if args.update:
        with open(allow_path, "w", encoding="utf-8") as fh:
            fh.write(HEADER)
            for key in sorted(found):
                n, kind = found[key]
                why = allow.get(key, (0, kind))[1] or kind
                fh.write("%s %s %d  # %s\n" % (key[0], key[1], n, why))
        print("test fires: %d entries written to %s" % (len(found), allow_path))
        return 0
    bad = []
    for key, (n, kind) in sorted(found.items()):
        kept = allow.get(key, (0, ""))[0]
        if n > kept:
            what = ("the client fires it: reach it by that path" if kind == NEW_TO_FIRE else
                    "nothing in the client fires it: its listener never runs")
            bad.append("%s: fires %s %d time(s), %d allowed; %s" % (key[0], key[1], n, kept, what))
    for key, (kept, _) in sorted(allow.items()):
        n = found.get(key, (0, ""))[0]
        if n < kept:
            bad.append("%s: %s allowed %d time(s), fired %d: lower the entry (--update)"
                       % (key[0], key[1], kept, n))
    for b in bad:
        print(b)
    if bad:
        print("test fires: %d finding(s) against %s" % (len(bad), allow_path))
        return 1
    print("test fires: no test fires by hand an event it should reach (%d kept with reasons)"
          % sum(n for n, _ in allow.values()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
