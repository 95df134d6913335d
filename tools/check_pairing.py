#!/usr/bin/env python3
"""Fails on an answer paired with its request outside game::PendingRequests.

A one-slot pairing is a member that a function sets where it sends request N (a flag "asked",
the id asked for) and that the answer handler of N reads: it is overwritten by a second request,
outlives the connection and takes a pushed record for the client's own answer. Such answers
pair through game::PendingRequests (src/game/pending_requests.h), one-shot waits through
game::OneShotWaits (src/game/one_shot_waits.h).

A handler of N is a method of the same class named after the number (handle13201, hander_10558,
on21109) or registered for it (RegisterProtocal(N, "name"), bind(N, &Class::fn)). A member only
cleared in the handler (written, never read) pairs nothing.

Usage: python3 tools/check_pairing.py [--root DIR]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import matching, strip_comments  # noqa: E402

# Members that may stand beside a send and be read by its answer: (class, member) -> why.
# None today: every pairing goes through game::PendingRequests.
ALLOWED: dict = {}

FUNC_RE = re.compile(r"\b(\w+)::(~?\w+)\s*\(")
SEND_RE = re.compile(r"\b(?:sendRequest|SendProtocal|send)\s*\(\s*(\d{4,5})\b")
SET_RE = re.compile(r"(?:^|[;{}]|\)\s)\s*(?:this->)?([A-Za-z_]\w*)\s*(?:=(?!=)|\+=|-=|\+\+|--)",
                    re.M)
INCR_RE = re.compile(r"(?:\+\+|--)\s*(?:this->)?([A-Za-z_]\w*)")
REG_NAME_RE = re.compile(r"\b(?:RegisterProtocal|bind)\s*\(\s*(\d{4,5})\s*,\s*\"(\w+)\"")
REG_FN_RE = re.compile(r"\bbind\s*\(\s*(\d{4,5})\s*,[^;]*?&\s*(\w+)::(\w+)")
# A handler written in place: bind(N, "name", [this](const Value& msg) { ... }).
LAMBDA_RE = re.compile(r"\bbind\s*\(\s*(\d{4,5})\s*,\s*(?:\"\w+\"\s*,\s*)?\[[^\]]*\]\s*\([^)]*\)\s*\{")
KEYWORDS = {"return", "if", "else", "for", "while", "switch", "case", "auto", "const", "break"}


def functions(code):
    """(class, name, body, offset of the body) of each out-of-class method definition."""
    pos = 0
    while True:
        m = FUNC_RE.search(code, pos)
        if not m:
            return
        end = matching(code, m.end() - 1)
        if end >= len(code):
            return
        j = end + 1
        # const, override, noexcept, a trailing return type or initialisers before the body.
        k = j
        while k < len(code) and code[k] not in "{;":
            if code[k] == "(":
                k = matching(code, k)
                if k >= len(code):
                    return
            k += 1
        if k < len(code) and code[k] == "{" and re.fullmatch(r"[\s\w:&*<>,\->]*", code[j:k]):
            body_end = matching(code, k, "{", "}")
            if body_end >= len(code):
                return
            yield m.group(1), m.group(2), code[k + 1 : body_end], k + 1
            pos = body_end + 1
        else:
            pos = m.end()


def locals_of(body):
    """Names a body declares itself (a type before the name)."""
    names = set(re.findall(r"[\w>&*]\s+&?\s*([A-Za-z_]\w*)\s*(?:=(?!=)|\{|;|:)", body))
    names |= set(re.findall(r"\(\s*(?:const\s+)?[\w:<>]+\s*[&*]?\s*([A-Za-z_]\w*)\s*[,)]", body))
    return names


def set_members(body):
    found = set(SET_RE.findall(body)) | set(INCR_RE.findall(body))
    return {n for n in found if n not in KEYWORDS} - locals_of(body)


def reads(body, name):
    """Whether the body reads `name`: a mention that is not a plain assignment to it."""
    for m in re.finditer(r"(?<![\w.>:])%s\b" % re.escape(name), body):
        after = body[m.end() :].lstrip()
        if re.match(r"=(?!=)", after):
            continue
        return True
    return False


def sources(root):
    """(path, stripped code) of each source file of src/."""
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for f in sorted(files):
            if not f.endswith(".cpp"):
                continue
            path = os.path.join(folder, f)
            with open(path, encoding="utf-8") as fh:
                code = strip_comments(fh.read())
            yield path, code


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    methods = {}  # class -> [(name, body, path, line)]
    handlers = {}  # (class, number) -> {handler names}
    inline = {}  # (class, number) -> [bodies of handlers written in place]
    for path, code in sources(root):
        for cls, name, body, offset in functions(code):
            line = code.count("\n", 0, offset) + 1
            methods.setdefault(cls, []).append((name, body, path, line))
            for number, handler in REG_NAME_RE.findall(body):
                handlers.setdefault((cls, number), set()).add(handler)
            for number, owner, fn in REG_FN_RE.findall(body):
                handlers.setdefault((owner, number), set()).add(fn)
            for m in LAMBDA_RE.finditer(body):
                end = matching(body, m.end() - 1, "{", "}")
                if end < len(body):
                    inline.setdefault((cls, m.group(1)), []).append(body[m.end() : end])

    problems = []
    for cls, defs in sorted(methods.items()):
        for name, body, path, line in defs:
            numbers = set(SEND_RE.findall(body))
            if not numbers:
                continue
            members = set_members(body)
            for number in sorted(numbers):
                named = handlers.get((cls, number), set())
                answers = [(h, b) for h, b, _, _ in defs if h != name and (
                    h in named or re.search(r"(?:handle|hander|Handle|on)_?%s$" % number, h))]
                answers += [("<handler of %s>" % number, b) for b in inline.get((cls, number), [])]
                for hname, hbody in answers:
                    for member in sorted(members):
                        if (cls, member) in ALLOWED or not reads(hbody, member):
                            continue
                        problems.append(
                            "%s:%d: %s::%s sets `%s` beside request %s and its answer handler "
                            "%s::%s reads it: pair them through game::PendingRequests "
                            "(one-shot waits: game::OneShotWaits)"
                            % (os.path.relpath(path, root), line, cls, name, member, number,
                               cls, hname)
                        )
    for p in problems:
        print(p)
    if problems:
        print("%d one-slot pairing(s)" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
