#!/usr/bin/env python3
"""Fails on a message handler that walks a list of its message outside game::takeList.

A list in a server message carries up to 65,535 entries. The message gate
(game::boundServerLists, src/game/server_list.h) cuts every list of every message, at any
depth, to the cap of its row in src/game/server_list_caps.cpp or else to the default, before a
handler sees it; a handler takes a list through game::takeList(number, list, name) so that the
cap it walks at, and a count it reads at run time, stand where it walks. A handler here is a
function or lambda with a `const Value& msg` parameter (or `message`: the handlers' own names for
the message); a walk is a range-for over `msg["f"]` or an answer's `a.list("f")` (or its
`.elements()`), a counted loop up to its `.size()`, or its `.forEach(...)`, and the same through
a local bound to it. A local bound to takeList(...) is the taken list and walks freely.

A list kept first and walked later is seen too: a handler that stores a list of its message
(`record.items = msg["items"]`, `skills_ = a.list("skill_list")`) or the whole message (into a
member `Value` a header of the feature declares, such as `acc_data`) keeps it untaken; a walk
over the kept field (`rec.items`, `acc_data["items"]`) anywhere in the feature's folder is a
walk of the message's list.

It also fails on a row of the caps table that names no list of its server message in the
catalogue (src/config/protocal/): by its path ("reward_list.rewards") or its own name. Such a
row holds nothing, and the list it meant takes the default at the gate.

ALLOWED names, per file and list field, why a walk may stay. The check reads handlers by their
parameter's name and stores by their form; a list reached another way is not seen.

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
    ("src/game/dailysign/million/million_model.cpp", "get_day"):
        "setInfo drops a record of more than kMaxTurned days; a lookup walks at most those",
    ("src/game/dungeon/dungeon_ctrl_vip.cpp", "items"):
        "sweepRewardList reads the settlement after its handler took items at kMaxSettlementRows",
}

PARAM_RE = re.compile(r"\(\s*const\s+(?:engine::)?Value\s*&\s*(\w+)\s*[,)]")
# The body that follows a parameter list: qualifiers, a trailing return type, then `{`.
BODY_RE = re.compile(r"[\s\w:&*<>,\->]*\{")


# The names a message goes by: the handlers' `msg` or `message`, and the `record` a handler
# hands on whole (only kept, not walked, under that name).
HANDLER_NAMES = ("msg", "message")
MESSAGE_NAMES = HANDLER_NAMES + ("record",)


def handler_bodies(code, names=("msg",)):
    """(message name, body start, body end) of each function or lambda taking a message."""
    for m in PARAM_RE.finditer(code):
        name = m.group(1)
        if name not in names:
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


def field_exprs(msg):
    """Patterns of a list field of the message: msg["f"] and an answer's a.list("f")."""
    return [r"\b" + msg + r'\s*\[\s*"(\w+)"\s*\]',
            r'\b\w+\s*\.\s*list\s*\(\s*"(\w+)"\s*\)']


def walk_pattern(expr):
    """A walk over what `expr` matches: range-for, counted loop or forEach."""
    return re.compile(
        r"for\s*\([^;{}]*:\s*" + expr + r"(?:\s*\.\s*elements\s*\(\s*\))?\s*\)"
        r"|for\s*\([^;{}]*;[^;{}]*<=?\s*(?:static_cast\s*<[^>]*>\s*\(\s*)?" + expr +
        r"\s*(?:\.|->)\s*size\s*\(\s*\)"
        r"|" + expr + r"\s*(?:\.|->)\s*forEach\s*\(")


def find_walks(body, exprs):
    """(offset, field) of each walk over one of the (pattern, named field) expressions."""
    for expr, named in exprs:
        for h in walk_pattern(expr).finditer(body):
            yield h.start(), named or next(g for g in h.groups() if g)


def walks(body, msg):
    """(offset, field) of each walk over a list field of the message in the body."""
    exprs = [(field, None) for field in field_exprs(msg)]
    for field in field_exprs(msg):
        alias = re.compile(r"\b(?:const\s+)?(?:engine::)?(?:Value|auto)\s*&?\s*(\w+)\s*=\s*" +
                           field + r"\s*;")
        for a in alias.finditer(body):
            exprs.append((r"\b" + re.escape(a.group(1)) + r"\b(?!\s*\[)", a.group(2)))
    yield from find_walks(body, exprs)


# A member Value a header declares: `engine::Value acc_data;`, `Value record_ = ...`.
MEMBER_RE = re.compile(r"\b(?:engine::)?Value\s+(\w+)\s*(?:=[^;]*)?;")


def stores(body, msg, members):
    """(kept name, list field or None for the whole message) of each store in a handler body.

    A list field kept in a record field or a member is named by its last part (`items` of
    `rec.items`); the whole message kept in a member by the member's name."""
    whole = {msg}
    for a in re.finditer(r"\b(?:const\s+)?(?:engine::)?(?:Value|auto)\s*&?\s*(\w+)\s*=\s*"
                         r"(?:\w+\s*\(\s*(?:\w+\s*,\s*)?)?" + msg + r"\s*\)?\s*;", body):
        whole.add(a.group(1))
    lhs = r"(?m)(?:^|[;{})])\s*(?P<lhs>[A-Za-z_]\w*(?:(?:\.|->)\w+)*)\s*=\s*"
    for expr in field_exprs(msg):
        for m in re.finditer(lhs + expr + r"\s*;", body):
            target = m.group("lhs")
            last = re.split(r"\.|->", target)[-1]
            if target != last or last in members or last.endswith("_"):
                yield last, m.group(2)
    for m in re.finditer(lhs + r"(?P<src>\w+)\s*;", body):
        target = m.group("lhs")
        if m.group("src") in whole and target in members:
            yield target, None


def kept_walks(code, kept):
    """(offset, field) of each walk over a kept list or a list field of a kept message."""
    exprs = []
    for name, field in kept:
        if field is None:
            exprs.append((r"(?:[\w()]+(?:\.|->))*" + re.escape(name) + r'\s*\[\s*"(\w+)"\s*\]',
                          None))
        else:
            exprs.append((r"(?:[\w()]+(?:\.|->))*" + re.escape(name) + r"\b(?!\s*[\[(])", field))
    yield from find_walks(code, exprs)


def feature_folder(rel):
    """The folder of the feature a file below src/game belongs to."""
    parts = rel.split("/")
    return "/".join(parts[:3]) if len(parts) > 3 else "/".join(parts[:2])


def sites(root):
    """(file, line, field) of every walk not taken through takeList."""
    base = os.path.join(root, "src", "game")
    codes, members = {}, {}
    for folder, _, files in os.walk(base):
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, f)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8") as fh:
                code = strip_comments(fh.read())
            if f.endswith(".h"):
                members.setdefault(feature_folder(rel), set()).update(MEMBER_RE.findall(code))
            else:
                codes[rel] = code
    found = set()
    kept = {}
    for rel, code in sorted(codes.items()):
        feature = feature_folder(rel)
        for msg, start, end in handler_bodies(code, MESSAGE_NAMES):
            body = code[start:end]
            if msg in HANDLER_NAMES:
                for offset, field in walks(body, msg):
                    found.add((rel, code.count("\n", 0, start + offset) + 1, field))
            kept.setdefault(feature, set()).update(stores(body, msg, members.get(feature, set())))
    for rel, code in sorted(codes.items()):
        names = kept.get(feature_folder(rel))
        if not names:
            continue
        for offset, field in kept_walks(code, sorted(names, key=str)):
            found.add((rel, code.count("\n", 0, offset) + 1, field))
    return sorted(found)


CAPS = "src/game/server_list_caps.cpp"
CATALOGUE = "src/config/protocal"
CLASS_RE = re.compile(r'\{\s*"\w+",\s*"sc",\s*(\d+),((?:\s*"(?:[^"\\]|\\.)*")+)')
RECORD_RE = re.compile(r'\{\s*"(D\w+)",((?:\s*"(?:[^"\\]|\\.)*")+)\s*\}')
ROW_RE = re.compile(r'\{\s*(\d+),\s*"([\w.]+)",\s*\d+\s*,')


def joined(literals):
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals))


def catalogue_lists(root):
    """number -> every list path of its server class ("rewards", "rewards.items")."""
    folder = os.path.join(root, CATALOGUE)
    if not os.path.isdir(folder):
        return {}
    classes, records = [], {}
    for f in sorted(os.listdir(folder)):
        if not f.endswith(".cpp"):
            continue
        with open(os.path.join(folder, f), encoding="utf-8") as fh:
            code = strip_comments(fh.read())
        classes += [(int(m.group(1)), joined(m.group(2))) for m in CLASS_RE.finditer(code)]
        records.update((m.group(1), joined(m.group(2))) for m in RECORD_RE.finditer(code))

    def paths(fields, prefix, depth):
        for name, kind in fields:
            if depth > 8:
                return
            if kind.startswith("T__"):
                sub = kind[3:]
            elif kind.startswith("D|"):
                sub = records.get(kind[2:].rstrip("|"), "")
            else:
                continue
            yield prefix + name
            elements = [e.partition("@")[::2] for e in sub.split("##") if e]
            yield from paths(elements, prefix + name + ".", depth + 1)

    lists = {}
    for number, rules in classes:
        fields = [r.partition("__")[::2] for r in rules.split(";") if r]
        lists.setdefault(number, set()).update(paths(fields, "", 0))
    return lists


def stray_rows(root):
    """(line, number, list) of each row of the caps table that names no list of its message."""
    path = os.path.join(root, CAPS)
    lists = catalogue_lists(root)
    if not os.path.isfile(path) or not lists:
        return []
    with open(path, encoding="utf-8") as fh:
        code = strip_comments(fh.read())
    bad = []
    for m in ROW_RE.finditer(code):
        number, name = int(m.group(1)), m.group(2)
        known = lists.get(number, set())
        if name in known or any(p.rsplit(".", 1)[-1] == name for p in known):
            continue
        bad.append((code.count("\n", 0, m.start()) + 1, number, name))
    return bad


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=".", help="the project's source folder")
    args = parser.parse_args(argv)
    bad = [(f, line, field) for f, line, field in sites(args.root) if (f, field) not in ALLOWED]
    for f, line, field in bad:
        print(f'{f}:{line}: the list "{field}" of a message is walked outside game::takeList; '
              "take it with its cap first (src/game/server_list.h)")
    stray = stray_rows(args.root)
    for line, number, name in stray:
        print(f'{CAPS}:{line}: the row of {number} "{name}" names no list of the server message; '
              "the list it meant takes the default at the gate")
    if bad:
        print(f"{len(bad)} walk(s) over server lists outside takeList")
    if stray:
        print(f"{len(stray)} row(s) of the caps table that name no list")
    return 1 if bad or stray else 0


if __name__ == "__main__":
    sys.exit(main())
