#!/usr/bin/env python3
"""Fails on a message handler that walks a list of its message outside game::takeList.

A list in a server message carries up to 65,535 entries, so a handler takes it through
game::takeList(number, list, name, cap) (src/game/server_list.h) before any record, node or
timer grows with it. A handler here is a function or lambda with a `const Value& msg`
parameter (the handlers' own name for the message); a walk is a range-for over `msg["f"]`
(or its `.elements()`), a counted loop up to `msg["f"].size()`, or `msg["f"].forEach(...)`,
and the same through a local bound to `msg["f"]`. A local bound to takeList(...) is the taken
list and walks freely.

ALLOWED names, per file and list field, why a walk may stay. The check reads handlers by their
parameter's name and locals bound to the field itself; a list reached another way is not seen.

Usage: python3 tools/check_server_lists.py [--root DIR]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import matching, strip_comments  # noqa: E402

# (file below the root, list field) -> why the walk may stay. Walks that keep, draw or fire
# nothing per entry cost one pass and stay.
ALLOWED = {
    ("src/game/action/action_ctrl_merchant.cpp", "extra_list"):
        "read once for one flag; nothing kept or drawn per entry",
    ("src/game/dungeon/fourdoor/door_side_ui.cpp", "mon_status"):
        "counted once; the side bar draws its four doors",
    ("src/game/dungeon/sworn/sworn_side_ui.cpp", "MonList"):
        "summed once; nothing kept or drawn per entry",
    ("src/game/dungeon/dungeon_ctrl_vip.cpp", "gain"):
        "sweepRewardList reads the settlement after its handler took gain at kMaxSettlementRows",
    ("src/game/dungeon/dungeon_ctrl_vip.cpp", "items"):
        "sweepRewardList reads the settlement after its handler took items at kMaxSettlementRows",
}

PARAM_RE = re.compile(r"\(\s*const\s+(?:engine::)?Value\s*&\s*(\w+)\s*[,)]")
# The body that follows a parameter list: qualifiers, a trailing return type, then `{`.
BODY_RE = re.compile(r"[\s\w:&*<>,\->]*\{")


def handler_bodies(code):
    """(message name, body start, body end) of each function or lambda taking a message."""
    for m in PARAM_RE.finditer(code):
        name = m.group(1)
        if name != "msg":
            continue
        close = matching(code, m.start())
        if close >= len(code):
            continue
        tail = BODY_RE.match(code, close + 1)
        if not tail:
            continue
        start = tail.end() - 1
        end = matching(code, start, "{", "}")
        yield name, start, end


def walks(body, msg):
    """(offset, field) of each walk over a list field of the message in the body."""
    field = r"\b" + msg + r'\s*\[\s*"(\w+)"\s*\]'
    exprs = [(field, None)]
    alias = re.compile(r"\b(?:const\s+)?(?:engine::)?(?:Value|auto)\s*&?\s*(\w+)\s*=\s*" + field +
                       r"\s*;")
    for a in alias.finditer(body):
        exprs.append((r"\b" + re.escape(a.group(1)) + r"\b(?!\s*\[)", a.group(2)))
    for expr, named in exprs:
        pattern = re.compile(
            r"for\s*\([^;{}]*:\s*" + expr + r"(?:\s*\.\s*elements\s*\(\s*\))?\s*\)"
            r"|for\s*\([^;{}]*;[^;{}]*<=?\s*(?:static_cast\s*<[^>]*>\s*\(\s*)?" + expr +
            r"\s*\.\s*size\s*\(\s*\)"
            r"|" + expr + r"\s*\.\s*forEach\s*\(")
        for h in pattern.finditer(body):
            yield h.start(), named or next(g for g in h.groups() if g)


def sites(root):
    """(file, line, field) of every walk not taken through takeList."""
    found = []
    base = os.path.join(root, "src", "game")
    for folder, _, files in os.walk(base):
        for f in sorted(files):
            if not f.endswith(".cpp"):
                continue
            path = os.path.join(folder, f)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8") as fh:
                code = strip_comments(fh.read())
            seen = set()
            for msg, start, end in handler_bodies(code):
                for offset, field in walks(code[start:end], msg):
                    line = code.count("\n", 0, start + offset) + 1
                    if (line, field) not in seen:
                        seen.add((line, field))
                        found.append((rel, line, field))
    return sorted(found)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=".", help="the project's source folder")
    args = parser.parse_args(argv)
    bad = [(f, line, field) for f, line, field in sites(args.root) if (f, field) not in ALLOWED]
    for f, line, field in bad:
        print(f'{f}:{line}: the list "{field}" of a message is walked outside game::takeList; '
              "take it with its cap first (src/game/server_list.h)")
    if bad:
        print(f"{len(bad)} walk(s) over server lists outside takeList")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
