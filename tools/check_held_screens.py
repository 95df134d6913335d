#!/usr/bin/env python3
"""Fails on a controller member that holds a screen outside game::HeldScreen.

A controller lives to the process's end, so a screen it holds in a plain std::shared_ptr stays
until then and is torn down after the services its pages unbind from. game::HeldScreen<T>
(src/game/held_screen.h) drops the screen at every director reset. A screen here is a class
derived from engine::Node or base::CommonUI, or one that owns a node or screen in a member,
read from the classes under src/; a controller is a class of
src/game whose name ends in Ctrl, Crtl, Mgr or Windows; a member is a declaration of
`std::shared_ptr<Screen> name;` at the class's own level.

ALLOWED names, per class and member, why a screen may stay in a plain pointer
(tools/held_screens_allow.txt: `Class.member  reason`).

Usage: python3 tools/check_held_screens.py [--root DIR]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import matching, strip_comments  # noqa: E402

CONTROLLER_RE = re.compile(r"\w+(?:Ctrl|Crtl|Mgr|Windows)$")
CLASS_RE = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?(:[^;{()]*)?\{")
BASE_RE = re.compile(r"(?:public|protected|private)?\s*(?:virtual\s+)?([\w:]+)\s*(?:<[^{}]*?>)?")
MEMBER_RE = re.compile(
    r"(?:^|(?<=[;{}:]))\s*(?:mutable\s+)?(std::shared_ptr\s*<\s*(?:const\s+)?[\w:]+\s*>|[\w:]+)\s+"
    r"(\w+)\s*(?:=[^;]*|\{[^{}]*\})?;")
POINTER_RE = re.compile(r"std::shared_ptr\s*<\s*(?:const\s+)?([\w:]+)\s*>")
ALIAS_RE = re.compile(r"\busing\s+(\w+)\s*=\s*std::shared_ptr\s*<\s*(?:const\s+)?([\w:]+)\s*>\s*;")
ROOTS = ("Node", "CommonUI")
ALLOW_FILE = os.path.join("tools", "held_screens_allow.txt")


def sources(root):
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for f in sorted(files):
            if f.endswith((".h", ".cpp")):
                path = os.path.join(folder, f)
                with open(path, encoding="utf-8") as fh:
                    yield os.path.relpath(path, root).replace(os.sep, "/"), strip_comments(fh.read())


def classes(code):
    """(name, bases, body start, body end) of each class with a body in the code."""
    for m in CLASS_RE.finditer(code):
        bases = []
        if m.group(2):
            for part in m.group(2)[1:].split(","):
                b = BASE_RE.match(part.strip())
                if b:
                    bases.append(b.group(1).split("::")[-1])
        start = m.end() - 1
        yield m.group(1), bases, start, matching(code, start, "{", "}")


def own_level(body):
    """The class body with nested bodies (functions, inner classes) cut out."""
    out, depth = [], 0
    for ch in body:
        if ch == "{":
            depth += 1
            if depth == 1:
                out.append("{")
            continue
        if ch == "}":
            depth -= 1
            if depth == 0:
                out.append("}")
            continue
        if depth == 0:
            out.append(ch)
    return "".join(out)


def screens(parsed, alias):
    """Names of the screen classes: those derived from engine::Node or base::CommonUI, and
    those that own a node or screen (a side bar or toast that keeps its root node)."""
    bases, owned = {}, {}
    for _, code in parsed:
        for name, b, start, end in classes(code):
            bases.setdefault(name, set()).update(b)
            kinds = owned.setdefault(name, set())
            for m in MEMBER_RE.finditer(own_level(code[start + 1:end])):
                kind = pointee(m.group(1), alias)
                if kind:
                    kinds.add(kind)
    found = set(ROOTS)
    grew = True
    while grew:
        grew = False
        for name, b in bases.items():
            if name not in found and (b & found or owned[name] & found):
                found.add(name)
                grew = True
    return found


def aliases(parsed):
    """Pointer aliases (`using NodePtr = std::shared_ptr<Node>;`) by name, to the class."""
    found = {}
    for _, code in parsed:
        for m in ALIAS_RE.finditer(code):
            found[m.group(1)] = m.group(2).split("::")[-1]
    return found


def pointee(kind, alias):
    """The class a member's type points to, or None for a type that is no shared pointer."""
    m = POINTER_RE.fullmatch(kind)
    if m:
        return m.group(1).split("::")[-1]
    return alias.get(kind.split("::")[-1])


def sites(root):
    """(file, line, class, member, type) of each controller member holding a plain screen."""
    parsed = list(sources(root))
    alias = aliases(parsed)
    nodes = screens(parsed, alias)
    found = []
    for rel, code in parsed:
        if not rel.startswith("src/game/"):
            continue
        for name, _, start, end in classes(code):
            if not CONTROLLER_RE.match(name):
                continue
            body = code[start + 1:end]
            level = own_level(body)
            for m in MEMBER_RE.finditer(level):
                kind = pointee(m.group(1), alias)
                if kind not in nodes:
                    continue
                decl = re.search(re.escape(m.group(1)) + r"\s+" + m.group(2) + r"\b", body)
                offset = start + 1 + (decl.start() if decl else 0)
                line = code.count("\n", 0, offset) + 1
                found.append((rel, line, name, m.group(2), kind))
    return sorted(found)


def allowed(root):
    names = set()
    path = os.path.join(root, ALLOW_FILE)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            for line in fh:
                line = line.split("#", 1)[0].strip()
                if line:
                    names.add(line.split()[0])
    return names


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=".", help="the project's source folder")
    args = parser.parse_args(argv)
    allow = allowed(args.root)
    bad = [s for s in sites(args.root) if f"{s[2]}.{s[3]}" not in allow]
    for rel, line, cls, member, kind in bad:
        print(f"{rel}:{line}: {cls}::{member} holds the screen {kind} in a plain std::shared_ptr; "
              "hold it in game::HeldScreen (src/game/held_screen.h) so a director reset drops it")
    if bad:
        print(f"{len(bad)} controller-held screen(s) outside game::HeldScreen")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
