#!/usr/bin/env python3
"""Finds handlers, timers and delays that capture a raw `this` outside common::bindAlive.

A site is a touch or click registration, an edit-box or `set...Func` handler, a scheduler,
delay or ticket entry, an alert or tips callback, or an event-bus binding whose lambda captures
`this` (explicitly, or through a `=` or `&` default inside a member function, unless nested in a
lambda that holds no `this`, nor handed straight to bindAlive), in a class that the node tree
owns. Controllers (base::Controller<T>) and the other
singletons (a class with a static getInstance()), and the data, models and managers they own
(classes named ...Ctrl, ...Data, ...Model, ...Mgr, ...Manager) live for the run and may
capture `this`.

A function of a source file (not a member) that hands one of its parameters to a registration
is a registration too: in its own file, and everywhere when its header declares it.

A node's registration on itself is sound and no site: inside a member of a class derived from
engine::Node, a listener, callback or scheduler entry registered without a receiver (or through
`this->`) is stored in the node or keyed to it, and goes when the node is released, before it
is destroyed.

The allow-list names, per file, how many sites may stay and why; the check fails on a site in a
file not on it, or on more sites than it allows. --update rewrites it from the tree (reasons
kept, new files "not moved yet", files without sites dropped).
"""

import argparse
import functools
import os
import re
import sys

DEFAULT_ALLOW = os.path.join("tools", "lifetime_allow.txt")
NEW_REASON = "not moved yet"

# Calls that register work run later from the node tree, the scheduler or the event bus.
REGISTRATIONS = re.compile(
    r"\b(?:"
    r"add\w*Listener|setTouch\w*Callback"
    r"|handleTouchEnded|onPressListener|add\w*CallBack|set\w*CallBack|selecteCallBack|setChangeItem\w*"
    r"|schedule|scheduleOnce|scheduleUpdate|performWithDelay|delayRun|delayOnce"
    r"|frameForList|frameForNum|CallFunc::create"
    r"|Bind"
    r"|registerScript\w*Handler|set\w*Func|setApplyFun|setCancelFun"
    r"|\w*(?:Alert|Tips)\s*::\s*show\w*"
    r")\s*\(")
# A GlobalTimeTicket entry: `.add(` on a timer ticket (`timers`, `ticket`, `tickets` ...).
TICKET_ADD = re.compile(r"\b(?:GlobalTimeTicket::getInstance\(\)|\w*[Tt]imers?|\w*[Tt]ickets?)\s*"
                        r"(?:\.|->)\s*add\s*\(")
NAME_ONLY = re.compile(r"\s*\w+\s*$")
# A lambda handed straight to the helper: `bindAlive(owner, [` just before its capture.
BOUND = re.compile(r"\bbindAlive\s*\((?:[^(),]|\([^()]*\))*,\s*$")
CAPTURE = re.compile(r"\[([^\[\]]*)\]\s*(?:\(|\{|mutable\b)")
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\b[^;{()]*$")
MEMBER_HEAD = re.compile(r"\b(\w+)\s*::\s*~?\w+\s*\([^;{]*$")
CONTROLLER = re.compile(r"\b(?:class|struct)\s+(\w+)\b[^;{]*:[^;{]*\bController\s*<\s*\1\s*>")
# Controllers' data, models and managers are owned by their singleton and live for the run too.
RUN_LONG_NAME = re.compile(r"(?:Ctrl|Controller|Data|Model|Mgr|Manager)$")
CLASS_DECL = re.compile(r"\b(?:class|struct)\s+(\w+)\b[^;{()]*\{")
# Registrations a node makes on itself: the handler lives in the node or its scheduler entries.
SELF_REGISTRATION = re.compile(
    r"(?:add\w*Listener|setTouch\w*Callback|add\w*CallBack|set\w*CallBack|onPressListener"
    r"|schedule|scheduleOnce|scheduleUpdate)\s*\($")
RECEIVER = re.compile(r"(?:\.|->|::)\s*$")
THIS_RECEIVER = re.compile(r"\bthis\s*->\s*$")
BASES = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?:([^;{]*)\{")
GET_INSTANCE = re.compile(r"\bstatic\s+[\w:<>]+\s*[&*]\s*getInstance\s*\(")


LEXEMES = re.compile(r'//[^\n]*|/\*.*?\*/|R"(?P<delim>[^(\s]{0,16})\(.*?\)(?P=delim)"'
                     r'|"(?:\\.|[^"\\\n])*"|(?<![\w.])\'(?:\\.|[^\'\\\n])*\'', re.S)


def strip_code(text):
    """Blanks comments and string and character literals, keeping every newline."""
    return LEXEMES.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def scopes_of(code):
    """For each offset, the class whose code it is (None outside classes and members).

    Gives a list of (start, end, class name) spans: class bodies and member function bodies.
    """
    spans = []
    stack = []  # (class name or None, start)
    last_stop = 0
    for i, c in enumerate(code):
        if c in ";}":
            if c == "}" and stack:
                name, start = stack.pop()
                if name:
                    spans.append((start, i, name))
            last_stop = i + 1
        elif c == "{":
            head = code[last_stop:i]
            head = head.replace("\n", " ")
            name = None
            m = CLASS_HEAD.search(head)
            if m:
                name = m.group(1)
            else:
                m = MEMBER_HEAD.search(head)
                if m and not stack_has_member(stack):
                    name = m.group(1)
            if name is None and stack:
                name = stack[-1][0]
            stack.append((name, i))
            last_stop = i + 1
    return spans


def stack_has_member(stack):
    return any(name for name, _ in stack)


def class_at(spans, offset):
    best = None
    for start, end, name in spans:
        if start <= offset <= end and (best is None or start >= best[0]):
            best = (start, name)
    return best[1] if best else None


def call_args(code, open_paren):
    depth = 0
    for j in range(open_paren, len(code)):
        if code[j] in "([{":
            depth += 1
        elif code[j] in ")]}":
            depth -= 1
            if depth == 0:
                return code[open_paren + 1:j]
    return code[open_paren + 1:]


def raw_this(capture, in_member):
    parts = [p.strip() for p in capture.split(",")]
    if "this" in parts or "*this" in parts:
        return True
    return in_member and bool(parts) and parts[0] in ("=", "&")


def outermost(args, hits):
    """The lambdas of `hits` not inside another's body: a nested `[&]` or `[=]` reaches `this`
    only through the lambda around it."""
    bodies = []
    kept = []
    for c in hits:
        if any(start < c.start() < end for start, end in bodies):
            continue
        kept.append(c)
        brace = args.find("{", c.end() - 1)
        if brace >= 0:
            bodies.append((brace, closing_brace(args, brace)))
    return kept


def singletons(root):
    names = set()
    for path in source_files(root):
        if not path.endswith(".h"):
            continue
        code = code_of(path)
        names.update(CONTROLLER.findall(code))
        bodies = [(m.end() - 1, closing_brace(code, m.end() - 1), m.group(1))
                  for m in CLASS_DECL.finditer(code)]
        for m in GET_INSTANCE.finditer(code):
            # The innermost class whose body holds it (not a nested record declared before it).
            around = [(start, name) for start, end, name in bodies if start < m.start() < end]
            if around:
                names.add(max(around)[1])
    return names


FUNCTION_DEF = re.compile(
    r"(?:^|[;{}])\s*(?:(?:static|inline|constexpr|\[\[\w+\]\])\s+|template\s*<[^<>]*>\s*)*"
    r"[\w:<>,*&\s]*?[\w>*&]\s+[*&]*(\w+)\s*\(([^;{}]*)\)\s*(?:const\s*)?(?:noexcept\s*)?\{")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "return", "catch", "sizeof", "decltype"}


def parameter_names(params):
    names = []
    depth = 0
    part = ""
    for ch in params + ",":
        if ch in "<([":
            depth += 1
        elif ch in ">)]":
            depth -= 1
        if ch == "," and depth == 0:
            m = re.search(r"(\w+)\s*(?:=[^=]*)?$", part.strip())
            if m:
                names.append(m.group(1))
            part = ""
        else:
            part += ch
    return names


def registering_helpers(code, spans, registrations):
    """Names of the free functions of `code` that pass a parameter on to a registration."""
    found = set()
    for m in FUNCTION_DEF.finditer(code):
        name = m.group(1)
        if name in NOT_FUNCTIONS or class_at(spans, m.start(1)) is not None:
            continue
        params = parameter_names(m.group(2))
        if not params:
            continue
        open_brace = m.end() - 1
        body = code[open_brace:closing_brace(code, open_brace)]
        for pattern in registrations:
            for r in pattern.finditer(body):
                args = call_args(body, r.end() - 1)
                if any(re.search(r"\b%s\b" % p, args) for p in params):
                    found.add(name)
    return found


def helper_patterns(root):
    """{file: pattern of its local helpers} and the pattern of the helpers headers declare."""
    local, shared = {}, set()
    for path in source_files(root):
        if not path.endswith(".cpp"):
            continue
        code = code_of(path)
        names = registering_helpers(code, spans_of(path), (REGISTRATIONS, TICKET_ADD))
        if not names:
            continue
        local[path] = names
        header = path[:-len(".cpp")] + ".h"
        if os.path.exists(header):
            declared = code_of(header)
            classes = spans_of(header)
            # Declared outside every class: a member of the same name is another function.
            shared.update(n for n in names for d in re.finditer(r"\b%s\s*\(" % n, declared)
                          if class_at(classes, d.start()) is None)
    return local, shared


def calls_to(names):
    return re.compile(r"(?<![\w.>:])(?:\w+::)*(?:%s)\s*\(" % "|".join(sorted(names))) if names else None


def node_classes(root):
    """The classes derived, through any chain of bases, from engine::Node."""
    derived = {}
    for path in source_files(root):
        if not path.endswith(".h"):
            continue
        for m in BASES.finditer(code_of(path)):
            for base in re.findall(r"([\w:]+)\s*(?:<[^<>]*>)?\s*(?:,|$)", m.group(2).strip()):
                derived.setdefault(base.split("::")[-1], set()).add(m.group(1))
    nodes, todo = set(), ["Node"]
    while todo:
        for cls in derived.get(todo.pop(), ()):
            if cls not in nodes:
                nodes.add(cls)
                todo.append(cls)
    return nodes


def on_itself(code, m):
    """Whether the registration at m is made without a receiver, or through `this->`."""
    if not SELF_REGISTRATION.search(m.group(0)):
        return False
    before = code[max(0, m.start() - 80):m.start()]
    return not RECEIVER.search(before) or bool(THIS_RECEIVER.search(before))


def closing_brace(code, open_brace):
    depth = 0
    for j in range(open_brace, len(code)):
        if code[j] == "{":
            depth += 1
        elif code[j] == "}":
            depth -= 1
            if depth == 0:
                return j
    return len(code)


def source_files(root):
    src = os.path.join(root, "src")
    for folder, _, files in os.walk(src):
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                yield os.path.join(folder, f)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


@functools.lru_cache(maxsize=None)
def code_of(path):
    """The file's code without comments and literals (read once per run)."""
    return strip_code(read(path))


@functools.lru_cache(maxsize=None)
def spans_of(path):
    return scopes_of(code_of(path))


def find_sites(root):
    """{relative path: [line numbers]} of the sites that capture a raw `this`."""
    owned_for_run = singletons(root)
    nodes = node_classes(root)
    local_helpers, shared_helpers = helper_patterns(root)
    shared = calls_to(shared_helpers)
    found = {}
    for path in source_files(root):
        code = code_of(path)
        spans = None
        own = calls_to(local_helpers.get(path, set()) - shared_helpers)
        seen = set()
        for pattern in (p for p in (REGISTRATIONS, TICKET_ADD, shared, own) if p):
            for m in pattern.finditer(code):
                if m.end() in seen:
                    continue
                seen.add(m.end())
                args = call_args(code, m.end() - 1)
                if "bindAlive" in args.split("[", 1)[0]:
                    continue
                hits = list(CAPTURE.finditer(args))
                if not hits and NAME_ONLY.match(args):
                    # A lambda kept in a local first: its capture where it was made.
                    made = list(re.finditer(r"\b%s\s*=\s*\[([^\[\]]*)\]" % args.strip(),
                                            code[max(0, m.start() - 4000):m.start()]))
                    hits = made[-1:]
                if not hits:
                    continue
                if spans is None:
                    spans = spans_of(path)
                cls = class_at(spans, m.start())
                if cls in owned_for_run or (cls and RUN_LONG_NAME.search(cls)):
                    continue
                if cls in nodes and on_itself(code, m):
                    continue
                if any(raw_this(c.group(1), cls is not None) for c in outermost(args, hits)
                       if not BOUND.search(args[:c.start()])):
                    line = code.count("\n", 0, m.start()) + 1
                    rel = os.path.relpath(path, root).replace(os.sep, "/")
                    found.setdefault(rel, []).append(line)
    return found


def read_allow(path):
    allow = {}
    if not os.path.exists(path):
        return allow
    for raw in read(path).splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split(None, 2)
        if len(parts) < 2 or not parts[1].isdigit():
            print(f"{path}: unreadable line: {raw}", file=sys.stderr)
            continue
        allow[parts[0]] = (int(parts[1]), parts[2] if len(parts) > 2 else NEW_REASON)
    return allow


def write_allow(path, found, allow):
    lines = [
        "# Sites where a handler, timer or delay still captures a raw `this` outside",
        "# common::bindAlive: file, how many may stay, why. Written by tools/check_lifetime.py",
        "# --update; a moved file leaves the list.",
    ]
    for rel in sorted(found):
        reason = allow.get(rel, (0, NEW_REASON))[1]
        lines.append(f"{rel} {len(found[rel])} {reason}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=".", help="the project's source folder")
    parser.add_argument("--allow", help="the allow-list (default tools/lifetime_allow.txt)")
    parser.add_argument("--update", action="store_true", help="rewrite the allow-list")
    parser.add_argument("--counts", action="store_true", help="print the sites per file")
    args = parser.parse_args(argv)
    allow_path = args.allow or os.path.join(args.root, DEFAULT_ALLOW)
    found = find_sites(args.root)
    allow = read_allow(allow_path)
    if args.counts:
        for rel in sorted(found):
            print(f"{len(found[rel]):4d} {rel}")
        print(f"{sum(len(v) for v in found.values()):4d} in {len(found)} files")
    if args.update:
        write_allow(allow_path, found, allow)
        return 0
    failed = False
    for rel in sorted(found):
        lines = found[rel]
        allowed = allow.get(rel, (0, ""))[0]
        if len(lines) > allowed:
            failed = True
            where = ", ".join(str(n) for n in lines)
            print(f"{rel}: {len(lines)} handler(s) capture a raw `this` (allowed {allowed}), "
                  f"lines {where}: bind them with common::bindAlive (engine::bindAlive below "
                  f"src/common)", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
