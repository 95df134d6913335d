#!/usr/bin/env python3
"""Lists the feature links of src/ and writes docs/links.md.

A link name is found where a string literal reaches base::FeatureLinks::call or ::fill, directly
or through a small wrapper that forwards its parameter (a `link("X.y")` helper, a lambda that
fills "Battle." + name, a method adding a prefix). Names built at run time are listed at the end
of the output with the place that builds them.

With --check-built it writes nothing and fails when an open link names a member that a class
of src/ declares: once the owner is built, its callers call it directly or the owner fills the
link (a link to an owner that does not declare the member, such as an operation of a later
screen, stays open). An owner that no class carries is served by a class of the same stem with
another of the usual suffixes (AutomateModel by AutomateData) when that class declares the
member.

With --check-direct it writes nothing and fails on a link filled and called inside src/game
whose filling folder is the caller's own or stands on a lower floor of the order that
tools/check_layers.py finds: the caller includes the owner's face and calls it directly, unless
tools/links_direct_allow.txt keeps the link with a reason (--update-direct rewrites that list).

With --check-test-fills it writes nothing and fails on a test under tests/ that fills a link
whose owner is built (its class, or a sibling as --check-built resolves it, declares the member,
or src/ fills the link): the real owner serves the call. A fill is a name that reaches
FeatureLinks::fill, as a literal, through a helper or lambda forwarding its parameter (one name
or a list), or from a table a range-for walks; a name only called, compared or logged is none.
A test binary whose build files do not link the owner's library is exempt, and the output says
so; tools/test_fills_allow.txt keeps the other fills left with a reason (--update-test-fills
rewrites it).

Usage: python3 tools/feature_links.py [--root DIR] [--out FILE] [--check] [--check-built]
                                      [--check-direct | --update-direct] [--direct-allow FILE]
                                      [--check-test-fills | --update-test-fills]
                                      [--test-fills-allow FILE]
"""

import argparse
import collections
import os
import re
import sys

NAME_RE = re.compile(r"^[A-Za-z_][\w.]*$")
HINT_RE = re.compile(r"^[A-Z]\w*\.[a-z]\w*$")
ALIAS_RE = re.compile(r"\busing\s+(\w+)\s*=\s*(?:::)?(?:base::)?FeatureLinks\s*;")
STRING_RE = re.compile(r'"((?:[^"\\]|\\.)*)"')
MANY_FILES = 3


COMMENT_OR_LITERAL_RE = re.compile(r"//[^\n]*|/\*.*?(?:\*/|\Z)|\"(?:[^\"\\]|\\.)*(?:\"|\Z)"
                                   r"|'(?:[^'\\]|\\.)*(?:'|\Z)", re.S)


def strip_comments(text):
    """The text with comments blanked (newlines kept), string literals untouched."""
    def blank(m):
        t = m.group(0)
        if t.startswith("//"):
            return ""
        if t.startswith("/*"):
            return re.sub(r"[^\n]", " ", t)
        return t
    return COMMENT_OR_LITERAL_RE.sub(blank, text)


def matching(text, start, open_c="(", close_c=")"):
    """Index of the bracket closing the one at `start`, skipping string literals."""
    depth, i, n = 0, start, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            i = STRING_RE.match(text, i).end() if STRING_RE.match(text, i) else i + 1
            continue
        if c == open_c:
            depth += 1
        elif c == close_c:
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return n


def split_top(text, sep):
    """`text` split at `sep` characters outside brackets and strings."""
    parts, depth, cur, i = [], 0, [], 0
    while i < len(text):
        c = text[i]
        if c == '"':
            m = STRING_RE.match(text, i)
            if m:
                cur.append(m.group(0))
                i = m.end()
                continue
        if c in "([{<" and not (c == "<" and text[i : i + 2] == "<<"):
            depth += 1
        elif c in ")]}>" and depth > 0 and not (c == ">" and text[i - 1 : i] == "-"):
            depth -= 1
        if c == sep and depth == 0:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(c)
        i += 1
    parts.append("".join(cur))
    return [p.strip() for p in parts]


def arguments(text, open_paren):
    """The top-level arguments of the call whose '(' is at `open_paren`."""
    close = matching(text, open_paren)
    return split_top(text[open_paren + 1 : close], ","), close


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


class Param:
    """A name that is a parameter of the enclosing function or lambda."""

    def __init__(self, wrapper, index, local):
        self.wrapper, self.index, self.local = wrapper, index, local


def enclosing_param(text, pos, ident):
    """(wrapper name, parameter index, is-local) when `ident` is a parameter of the function
    or lambda around `pos`, else None."""
    decl = re.compile(r"[(,]\s*(?:const\s+)?[\w:<>]+(?:\s*[*&]+\s*|\s+)(?:const\s*)?%s\s*(?==|,|\))"
                      % re.escape(ident))
    found = None
    for m in decl.finditer(text, 0, pos):
        found = m
    if not found:
        return None
    i = list_opening(text, found.start())
    return param_of(text, i, ident, found.start()) if i >= 0 else None


def list_opening(text, at):
    """Index of the '(' that opens the parameter list holding `at`, or -1."""
    i, depth = at, 0
    while i >= 0:
        c = text[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                return i
            depth -= 1
        i -= 1
    return -1


def param_of(text, open_paren, ident, at):
    """(wrapper name, parameter index, is-local, `at`) of the parameter `ident` of the list
    opening at `open_paren`, else None."""
    params = split_top(text[open_paren + 1 : matching(text, open_paren)], ",")
    index = next((k for k, p in enumerate(params) if re.search(r"\b%s\s*(=.*)?$" % re.escape(ident), p)), None)
    if index is None:
        return None
    head = text[:open_paren].rstrip()
    if head.endswith("]"):
        j = head.rfind("[")
        m = re.search(r"(\w+)\s*=\s*$", head[:j])
        return (m.group(1), index, True, at) if m else None
    m = re.search(r"([\w:]+)\s*$", head)
    if not m or m.group(1) in ("if", "for", "while", "switch", "return"):
        return None
    return m.group(1), index, False, at


def assigned(text, pos, ident):
    """The right-hand side of the last `ident = ...;` before `pos`, or the braced list of a
    range-for binding `ident`, or None."""
    rhs, at = None, -1
    for m in re.finditer(r"\b%s\s*=(?!=)\s*([^;{]+);" % re.escape(ident), text[:pos]):
        rhs, at = m.group(1), m.start()
    loop = None
    for m in re.finditer(r"\bfor\s*\(\s*(?:const\s+)?auto\s*&*\s*\[\s*%s\b[^\]]*\]\s*:\s*\{"
                         % re.escape(ident), text[:pos]):
        loop = m
    if loop and loop.start() > at:
        close = matching(text, loop.end() - 1, "{", "}")
        names = STRING_RE.findall(text[loop.end() : close])
        return (" : ".join('"%s"' % s for s in names) if names else None), loop.start()
    return rhs, at


def resolve(text, pos, expr, depth=0):
    """What the name expression `expr` at `pos` can be: a list of (prefix, Param or None,
    suffix) forms, or None when it cannot be known from the source."""
    expr = expr.strip()
    if depth > 4:
        return None
    # A ternary, or a list of alternatives from a range-for: every branch is a candidate.
    if re.search(r"(?<!:):(?!:)", re.sub(STRING_RE, '""', expr)):
        branches = []
        cond = split_top(expr, "?")
        rest = cond[-1] if len(cond) > 1 else expr
        for b in split_top(rest.replace("::", "\0"), ":"):
            r = resolve(text, pos, b.replace("\0", "::"), depth + 1)
            if r is None:
                return None
            branches += r
        return branches
    forms = [("", None, "")]
    for part in split_top(expr, "+"):
        m = re.fullmatch(r'(?:std::string(?:_view)?\s*\(\s*)?"((?:[^"\\]|\\.)*)"\s*\)?', part)
        if m:
            forms = [(p + m.group(1), q, "") if q is None else (p, q, s + m.group(1))
                     for p, q, s in forms]
            continue
        m = re.fullmatch(r"(?:std::string(?:_view)?\s*\(\s*)?(\w+)\s*\)?", part)
        if not m:
            return None
        ident = m.group(1)
        rhs, rhs_at = assigned(text, pos, ident)
        param = enclosing_param(text, pos, ident)
        if param and param[3] > rhs_at:
            if any(q is not None for _, q, _ in forms):
                return None
            forms = [(p, Param(*param[:3]), "") for p, _, _ in forms]
            continue
        if rhs is None:
            return None
        sub = resolve(text, pos, rhs, depth + 1)
        if sub is None or any(q is not None for _, q, _ in sub):
            return None
        forms = [(p + sp, q, s) if q is None else (p, q, s + sp) for p, q, s in forms for sp, _, _ in sub]
    return forms


class Source:
    def __init__(self, root, path):
        self.path = path
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            self.text = strip_comments(f.read())
        self.includes = set(re.findall(r'#include\s+"([^"]+)"', self.text))


class Scanner:
    def __init__(self, root):
        self.root = root
        self.sources = []
        for base, _, files in os.walk(os.path.join(root, "src")):
            for name in sorted(files):
                if name.endswith((".cpp", ".h", ".hpp", ".cc")):
                    rel = os.path.relpath(os.path.join(base, name), root)
                    self.sources.append(Source(root, rel))
        self.sources.sort(key=lambda s: s.path)
        self.fills = collections.defaultdict(set)
        self.calls = collections.defaultdict(set)
        self.runtime = []  # (path, line, kind, expression)
        self.prefix_fills = []  # ("Owner.", source) of fills whose operation is not a literal
        self.wrappers = {}  # (path, name) -> (kind, prefix, index, suffix, local, def pos)

    def record(self, src, pos, kind, expr):
        forms = resolve(src.text, pos, expr)
        if forms is None:
            self.runtime.append((src.path, line_of(src.text, pos), kind, " ".join(expr.split())))
            head = re.match(r'(?:std::string\s*\(\s*)?"(\w+\.)"\s*\)?\s*\+', expr.strip())
            if head and kind == "fill":
                self.prefix_fills.append((head.group(1), src))
            return
        for prefix, param, suffix in forms:
            if param is None:
                name = prefix + suffix
                if NAME_RE.match(name):
                    (self.fills if kind == "fill" else self.calls)[name].add(src.path)
                continue
            key = (src.path, param.wrapper, param.index, kind, prefix, suffix)
            if key not in self.wrappers:
                self.wrappers[key] = param.local
                self.find_wrapper_calls(src, param.wrapper, param.index, kind, prefix, suffix,
                                        param.local)

    def scope(self, src, name, local):
        if local:
            return [src]
        short = name.split("::")[-1]
        headers = [s.path for s in self.sources
                   if s.path.endswith((".h", ".hpp"))
                   and os.path.dirname(s.path) == os.path.dirname(src.path)
                   and re.search(r"\b%s\s*\(" % re.escape(short), s.text)]
        keys = {h[len("src/"):] for h in headers}
        return [s for s in self.sources
                if s is src or s.path in headers or s.includes & keys
                or any(k.endswith("/" + os.path.basename(h)) for k in s.includes for h in headers
                       if os.path.dirname(s.path) == os.path.dirname(h))]

    @staticmethod
    def same_target(name, call):
        """Whether `call` ("X::f(", ".f(", "f(") can reach the wrapper `name` ("Class::f" or
        "f"): a class qualifier (capitalised, unlike this code's namespaces) must be the
        wrapper's own, and a member call needs a member wrapper."""
        owner = name.split("::")[-2] if "::" in name else None
        quals = re.findall(r"(\w+)::", call)
        cls = quals[-1] if quals and quals[-1][:1].isupper() else None
        if cls is not None and cls != owner:
            return False
        return owner is not None or not call.startswith((".", "->"))

    def find_wrapper_calls(self, src, name, index, kind, prefix, suffix, local):
        short = name.split("::")[-1]
        pattern = re.compile(r"(?<![\w.>:])(?:[\w]+::)*%s\s*\(|(?:\.|->)%s\s*\(" % (
            re.escape(short), re.escape(short)))
        for other in self.scope(src, name, local):
            for m in pattern.finditer(other.text):
                if not self.same_target(name, m.group(0)):
                    continue
                args, _ = arguments(other.text, m.end() - 1)
                if index >= len(args) or not args[index]:
                    continue
                arg = args[index]
                # The wrapper's own definition or declaration: a type and a parameter name.
                if re.fullmatch(r"(?:const\s+)?[\w:<>]+(?:\s*[*&]+\s*|\s+)(?:const\s*)?\w+(\s*=.*)?", arg):
                    continue
                expr = arg
                if prefix or suffix:
                    expr = " + ".join(x for x in ('"%s"' % prefix if prefix else "", arg,
                                                  '"%s"' % suffix if suffix else "") if x)
                self.record(other, m.start(), kind, expr)

    def scan(self):
        for src in self.sources:
            if src.path.startswith("src/base/feature_links"):
                continue
            # FeatureLinks itself, or a local alias of it (`using Link = base::FeatureLinks;`).
            owners = ["FeatureLinks"] + ALIAS_RE.findall(src.text)
            direct = re.compile(r"(?<![\w.>])(?:\w+::)*(?:%s)::(call|fill)\s*\(" % "|".join(owners))
            for m in direct.finditer(src.text):
                args, _ = arguments(src.text, m.end() - 1)
                if args and args[0]:
                    self.record(src, m.start(), m.group(1), args[0])
        # A fill of "Owner." + a value from a table: a called name of that owner counts as
        # filled there when its operation stands as a literal in the filling file.
        for prefix, src in self.prefix_fills:
            for name in list(self.calls):
                op = name[len(prefix):]
                if name.startswith(prefix) and '"%s"' % op in src.text:
                    self.fills[name].add(src.path)
        return self


CLASS_RE = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)"
                      r"(?:\s+final)?\s*(?::[^;{()]*)?\{")
MEMBER_RE = re.compile(r"(~?[A-Za-z_]\w*)\s*$")


def in_type_or_value(stmt):
    """Whether a '(' after `stmt` opens no parameter list: it stands inside template arguments
    (`std::function<void(int)> fn;`) or in a member's initializer (`int n = f(1);`)."""
    if re.search(r"\boperator\b", stmt):
        return False
    if re.search(r"(?<![=!<>])=(?!=)", stmt):
        return True
    return stmt.count("<") - (stmt.count(">") - stmt.count("->")) > 0


def class_members(text):
    """{class name: set of member names} of the classes defined in `text`: the names that open
    a parameter list at the top level of the class body (inline bodies, nested classes and
    parameter lists skipped), and the data members that end a declaration."""
    out = collections.defaultdict(set)
    for m in CLASS_RE.finditer(text):
        open_brace = m.end() - 1
        close = matching(text, open_brace, "{", "}")
        members, depth_b, depth_p, i = out[m.group(1)], 0, 0, open_brace + 1
        stmt, had_paren = [], False
        while i < close:
            c = text[i]
            if c == '"':
                sm = STRING_RE.match(text, i)
                i = sm.end() if sm else i + 1
                continue
            if c == "{":
                if depth_b == 0 and depth_p == 0 and not had_paren:
                    # A data member with a brace initializer (`std::function<void()> fn{};`).
                    decl = "".join(stmt).strip()
                    bm = re.search(r"([A-Za-z_]\w*)\s*=?\s*$", decl)
                    if bm and decl and not re.match(
                            r"(class|struct|enum|union|namespace|friend|using)\b", decl) \
                            and not decl.endswith(":"):
                        members.add(bm.group(1))
                depth_b += 1
            elif c == "}":
                depth_b -= 1
                if depth_b == 0:
                    stmt, had_paren = [], False
            elif depth_b == 0:
                if c == "(":
                    if depth_p == 0 and not had_paren and not in_type_or_value("".join(stmt)):
                        fm = MEMBER_RE.search("".join(stmt))
                        if fm and not fm.group(1).startswith("~") and fm.group(1) != "operator":
                            members.add(fm.group(1))
                        had_paren = True
                    depth_p += 1
                elif c == ")":
                    depth_p -= 1
                elif depth_p == 0:
                    if c == ";":
                        decl = "".join(stmt).strip()
                        dm = re.search(r"([A-Za-z_]\w*)\s*(?:=.*|\[.*\])?$", decl, re.S)
                        if dm and not had_paren and not re.match(
                                r"(friend|using|typedef|static_assert)\b", decl):
                            members.add(dm.group(1))
                        stmt, had_paren = [], False
                        i += 1
                        continue
                    if c == ":" and re.search(r"\b(public|private|protected)\s*$", "".join(stmt)):
                        stmt, had_paren = [], False
                        i += 1
                        continue
                    stmt.append(c)
            i += 1
    return out


def open_to_built(sc):
    """(link, declaring file) of every open link whose owner class declares its member."""
    declared = declared_members(sc.sources)
    out = []
    for name in sorted(set(sc.calls) - set(sc.fills)):
        built = built_owner(name, declared)
        if built:
            paths, cls = built
            out.append((name, paths[0] if cls == name.split(".", 1)[0]
                        else "%s (class %s)" % (paths[0], cls)))
    return out


SIBLING_SUFFIXES = ("Ctrl", "Controller", "Model", "Data", "Mgr", "Manager")
# Links whose owner is not built although a class of the same stem declares the member.
NOT_SERVED_BY_SIBLING = {
    # The daily wheel's controller is not built; RotateTableData has no holder that spins.
    "RotateTableCtrl.isTurning",
}


def siblings_of(owner, declared):
    """The declared classes named as `owner` with another of the usual suffixes."""
    for suffix in SIBLING_SUFFIXES:
        if owner.endswith(suffix) and len(owner) > len(suffix):
            stem = owner[: -len(suffix)]
            return sorted(stem + other for other in SIBLING_SUFFIXES
                          if other != suffix and stem + other in declared)
    return []


def folder_of(path):
    """The feature folder of `path` (src/game/<feature>, src/<layer>)."""
    parts = path.split("/")
    depth = 3 if parts[1] == "game" else 2
    return "/".join(parts[: min(depth, len(parts) - 1)])


def shorten(paths):
    paths = sorted(paths)
    if len(paths) <= MANY_FILES:
        return paths
    by_dir = collections.OrderedDict()
    for p in paths:
        by_dir.setdefault(folder_of(p), []).append(p)
    out = []
    for d, ps in by_dir.items():
        out.append("%s/ (%d files)" % (d, len(ps)) if len(ps) > 1 else ps[0])
    return out


def cell(paths):
    return "<br>".join("`%s`" % p for p in shorten(paths)) if paths else "—"


def owner_of(name):
    return name.split(".", 1)[0] if "." in name else "(no owner)"


def render(sc):
    names = sorted(set(sc.fills) | set(sc.calls), key=lambda n: (owner_of(n), n))
    open_names = [n for n in names if n not in sc.fills]
    per_owner = collections.Counter(owner_of(n) for n in open_names)
    lines = [
        "# Feature links",
        "",
        "A feature link is a named entry point into a feature (`Owner.operation`): the owning "
        "feature fills it with `base::FeatureLinks::fill` in its set-up, and other code calls it "
        "with `base::FeatureLinks::call` (see docs/objects.md and docs/features.md). A call to a "
        "link nobody filled logs once and returns nil, so an open link marks a feature that is "
        "called for but not built yet. This file is made by `python3 tools/feature_links.py` from "
        "the string literals that reach `call` and `fill` in src/, directly or through the local "
        "wrappers that forward to them; run it again after adding links. It lists %d links: "
        "%d filled, %d open." % (len(names), len(names) - len(open_names), len(open_names)),
        "",
        "## Open links per owner",
        "",
        "The owner is the part of the name before the dot; sorted by the number of open links.",
        "",
        "| Owner | Open links |",
        "|---|---|",
    ]
    for owner, count in sorted(per_owner.items(), key=lambda kv: (-kv[1], kv[0])):
        lines.append("| %s | %d |" % (owner if "." not in owner and owner.startswith("(")
                                        else "`%s`" % owner, count))
    lines += ["", "## Links", "", "| Link | Filled in | Called from | Status |", "|---|---|---|---|"]
    for n in names:
        lines.append("| `%s` | %s | %s | %s |" % (n, cell(sc.fills.get(n, ())),
                                                   cell(sc.calls.get(n, ())),
                                                   "filled" if n in sc.fills else "open"))
    lines += [
        "",
        "## Names built at run time",
        "",
        "These places pass a name that is not a literal (a table entry, a loop over a list, a "
        "value from elsewhere), so the links they call or fill are not in the table above, "
        "except the called names of an owner filled as `\"Owner.\" + value` whose operation "
        "stands as a literal in the filling file (counted as filled there):",
        "",
    ]
    seen = set()
    for path, line, kind, expr in sorted(sc.runtime):
        if (path, line) in seen:
            continue
        seen.add((path, line))
        lines.append("- `%s:%d` (%s): `%s`" % (path, line, kind, expr.replace("`", "'")))
    known = set(names)
    hints = []
    for path in sorted({r[0] for r in sc.runtime}):
        text = next(s.text for s in sc.sources if s.path == path)
        found = sorted({m for m in STRING_RE.findall(text)
                        if HINT_RE.match(m) and m not in known})
        if found:
            hints.append("- `%s`: %s" % (path, ", ".join("`%s`" % m for m in found)))
    if hints:
        lines += ["", "Literals in those files shaped like link names (`Owner.operation`), not "
                  "in the table, that are likely among them:", ""] + hints
    return "\n".join(lines) + "\n"


DIRECT_ALLOW_HEAD = """\
# Links filled and called inside src/game whose owner stands below its caller or in the caller's
# folder, kept as links for now (tools/feature_links.py --check-direct). Such a caller includes
# the owner's face and calls the typed member; a link stays where that include would be into
# another folder's view or panel (not its face), would close a loop between folders, or the
# call site belongs to a change under way elsewhere. One entry a line:
#   <link> <calling file>  # why it stays
# A new entry fails the check, and so does an entry that no longer occurs; `--update-direct`
# rewrites the list from the code and keeps the reasons of the entries that stay.
"""


def game_unit(path):
    """The check_layers unit (folder, base or boot) of a file of src/game, else None."""
    if not path.startswith("src/game/"):
        return None
    return check_layers().unit_of(path[len("src/game/"):])


def check_layers():
    here = os.path.dirname(os.path.abspath(__file__))
    if here not in sys.path:
        sys.path.insert(0, here)
    import check_layers as cl
    return cl


def unit_rank(ly, unit):
    cl = check_layers()
    if unit == cl.BASE:
        return -1
    if unit == cl.BOOT:
        return float("inf")
    return ly.floor.get(unit, -1)


def direct_candidates(sc, ly):
    """{(link, calling file): (owner folder, calling folder)} of the links filled in src/game
    and called from src/game where a filling folder is the caller's own or stands on a lower
    floor of check_layers' order."""
    out = {}
    for name in sorted(sc.fills):
        owners = sorted({game_unit(p) for p in sc.fills[name]} - {None})
        if not owners:
            continue
        for caller in sorted(sc.calls.get(name, ())):
            cu = game_unit(caller)
            if cu is None:
                continue
            below = [o for o in owners if o == cu or unit_rank(ly, o) < unit_rank(ly, cu)]
            if below:
                out[(name, caller)] = (below[0], cu)
    return out


def class_headers(sc):
    """{class name: headers of src/game declaring it}."""
    out = collections.defaultdict(set)
    for src in sc.sources:
        if src.path.startswith("src/game/") and src.path.endswith((".h", ".hpp")):
            for m in CLASS_RE.finditer(src.text):
                out[m.group(1)].add(src.path)
    return out


def reaches(ly, start, goal):
    """Whether folder `start` reaches folder `goal` through includes."""
    seen, todo = {start}, [start]
    while todo:
        v = todo.pop()
        if v == goal:
            return True
        for w in ly.graph.get(v, ()):
            if w not in seen:
                seen.add(w)
                todo.append(w)
    return False


def default_reason(ly, headers, name, owner, caller_unit):
    if owner == caller_unit:
        return "same folder, not converted yet"
    outside = sorted(h for h in headers.get(owner_of(name), ())
                     if game_unit(h) == owner and not ly.is_face(h[len("src/"):]))
    if outside:
        return "the owner is a view of %s (%s is outside its face)" % (owner, outside[0])
    if (caller_unit, owner) not in ly.weights and reaches(ly, owner, caller_unit):
        return "an include %s -> %s would close a loop" % (caller_unit, owner)
    return "owner below, not converted yet"


def check_direct(sc, root, allow_path, update):
    ly = check_layers().Layers(root)
    found = direct_candidates(sc, ly)
    entries = {"%s %s" % key: value for key, value in found.items()}
    allowed = check_layers().read_allow(allow_path)
    if update:
        lines, headers = [DIRECT_ALLOW_HEAD], class_headers(sc)
        for e in sorted(entries, key=lambda e: (e.split()[1], e)):
            reason = allowed.get(e) or default_reason(ly, headers, e.split()[0], *entries[e])
            lines.append("%s  # %s\n" % (e, reason))
        with open(allow_path, "w", encoding="utf-8") as f:
            f.write("".join(lines))
        return 0
    failed = False
    for e in sorted(set(entries) - set(allowed)):
        owner, cu = entries[e]
        print("new link to a feature below its caller: %s (filled in %s, called from %s): "
              "include the owner's face and call it directly" % (e, owner, cu))
        failed = True
    for e in sorted(set(allowed) - set(entries)):
        print("no longer occurs (run --update-direct to drop it): %s" % e)
        failed = True
    return 1 if failed else 0



TEST_FILL_ALLOW_HEAD = """\
# Tests that fill or record a feature link whose owner class is built, kept for now
# (tools/feature_links.py --check-test-fills). A test reaches a behaviour by the path a player or
# the server takes, so the built owner's own fill serves the call; a stand-in stays only where the
# test checks the link mechanism or a service's own fills, or its conversion is still to come.
# Test binaries that do not link the owner's library are exempt by rule and not listed. One entry
# a line:
#   <link> <test file>  # why it stays
# A new entry fails the check, and so does an entry that no longer occurs; `--update-test-fills`
# rewrites the list from the code and keeps the reasons of the entries that stay.
"""
LINK_LITERAL_RE = re.compile(r"([A-Z]\w*\.[A-Za-z_]\w*)(?:\s.*)?", re.S)
RETURN_RE = re.compile(r"\breturn\s+([^;]+);")
NOT_A_VARIABLE = {"const", "auto", "char", "int", "bool", "std", "string", "this", "true",
                  "false", "nullptr", "static", "constexpr", "unsigned", "size_t", "return"}


def statement_end(text, i):
    """Index just past the statement starting at `i` (a block, or up to its ';')."""
    n = len(text)
    while i < n and text[i].isspace():
        i += 1
    if i < n and text[i] == "{":
        return matching(text, i, "{", "}") + 1
    depth = 0
    while i < n:
        c = text[i]
        if c == '"':
            m = STRING_RE.match(text, i)
            i = m.end() if m else i + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return i
        elif c == ";" and depth == 0:
            return i + 1
        i += 1
    return n


def body_after(text, close):
    """(start, end) of the body `{...}` that follows the parameter list closing at `close`,
    or None when a declaration or a call follows it."""
    m = re.compile(r"\s*(?:(?:const|override|final|mutable|noexcept)\b\s*|->\s*[\w:<>&*,\s]+?)*\{"
                   ).match(text, close + 1)
    if not m:
        return None
    return m.end() - 1, matching(text, m.end() - 1, "{", "}")


def variables(expr):
    """The plain variable names an expression reads (no members, qualified names or calls)."""
    bare = STRING_RE.sub('""', expr)
    out = []
    for m in re.finditer(r"(?<![\w.:>])([A-Za-z_]\w*)\b(?!\s*(?:::|\())", bare):
        if m.group(1) not in NOT_A_VARIABLE and m.group(1) not in out:
            out.append(m.group(1))
    return out


class TestFills:
    """The link names that test code under tests/ hands to base::FeatureLinks::fill: literals at
    the fill, or reaching it through a variable bound by a range-for over a list, a table of
    names, or a parameter of a helper or lambda whose callers pass the names (one at a time or
    as a list). A literal that only meets an expectation, a log line or `has`/`call` is no
    fill."""

    def __init__(self, root):
        self.sources = []
        for base, _, files in os.walk(os.path.join(root, "tests")):
            for name in sorted(files):
                if name.endswith((".cpp", ".h", ".hpp", ".cc")):
                    rel = os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")
                    self.sources.append(Source(root, rel))
        self.sources.sort(key=lambda s: s.path)
        self.found = {}  # (link, test file) -> line
        self.done = set()
        paths = {s.path for s in self.sources}
        self.includers = collections.defaultdict(set)  # file -> files that include it
        for s in self.sources:
            for inc in s.includes:
                for target in ("tests/" + inc, os.path.dirname(s.path) + "/" + inc):
                    if target in paths:
                        self.includers[target].add(s.path)

    def scan(self):
        for src in self.sources:
            owners = ["FeatureLinks"] + ALIAS_RE.findall(src.text)
            sink = re.compile(r"(?<![\w.>])(?:\w+::)*(?:%s)::fill\s*\(" % "|".join(owners))
            for m in sink.finditer(src.text):
                args, _ = arguments(src.text, m.end() - 1)
                if args and args[0]:
                    self.flow(src, m.start(), args[0], 0)
        return self

    def flow(self, src, pos, expr, depth):
        """Record the names the expression `expr` at `pos` of `src` can carry into a fill."""
        key = (src.path, pos, expr)
        if depth > 8 or key in self.done:
            return
        self.done.add(key)
        for lit in STRING_RE.findall(expr):
            m = LINK_LITERAL_RE.fullmatch(lit)
            if m:
                self.found.setdefault((m.group(1), src.path), line_of(src.text, pos))
        for ident in variables(expr):
            self.bind(src, pos, ident, depth)
        # A table handed out by a function of the file (`for (... : dispatchLinks())`).
        for m in re.finditer(r"(?<![\w.:>])([A-Za-z_]\w*)\s*\(", STRING_RE.sub('""', expr)):
            define = re.compile(r"\b%s\s*\([^()]*\)\s*(?:const\s*)?(?:noexcept\s*)?\{"
                                % re.escape(m.group(1)))
            for d in define.finditer(src.text):
                close = matching(src.text, d.end() - 1, "{", "}")
                for r in RETURN_RE.finditer(src.text, d.end(), close):
                    self.flow(src, r.start(), r.group(1), depth + 1)

    def bind(self, src, pos, ident, depth):
        """Follow `ident` at `pos` to the nearest binding: a range-for around `pos`, a
        declaration or assignment before it, or a parameter of the function around it."""
        text, best = src.text, None
        esc = re.escape(ident)
        for m in re.finditer(r"\bfor\s*\(", text[:pos]):
            close = matching(text, m.end() - 1)
            head = text[m.end() : close]
            parts = [p.replace("\0", "::") for p in split_top(head.replace("::", "\0"), ":")]
            if len(parts) != 2 or not re.search(r"\b%s\s*(?:$|[,\]])" % esc, parts[0]):
                continue
            if statement_end(text, close + 1) > pos:
                best = ("range", m.start(), parts[1])
        decl = re.compile(r"(?<![\w.>])%s\s*(?:\[[^\]]*\]\s*)?(?:=(?!=)\s*|(?=\{))" % esc)
        for m in decl.finditer(text, 0, pos):
            if best is None or m.start() > best[1]:
                end = statement_end(text, m.end())
                if end <= pos:
                    best = ("value", m.start(), text[m.end() : end].rstrip(";"))
        param = self.param_around(text, pos, ident)
        if param and (best is None or param[3] > best[1]):
            self.helper_calls(src, param, depth)
        elif best:
            self.flow(src, best[1], best[2], depth + 1)

    @staticmethod
    def param_around(text, pos, ident):
        """(function name, parameter index, is a local lambda, position) of the function or
        lambda whose body encloses `pos` and that takes `ident` as a parameter, else None."""
        decl = re.compile(r"[(,]\s*(?:const\s+)?[\w:]+(?:<[^;{}]*?>)?(?:\s*[*&]+\s*|\s+)"
                          r"(?:const\s*)?%s\s*(?==|,|\))" % re.escape(ident))
        for found in reversed(list(decl.finditer(text, 0, pos))):
            i = list_opening(text, found.start())
            if i < 0:
                continue
            body = body_after(text, matching(text, i))
            if body and body[0] < pos < body[1]:
                return param_of(text, i, ident, found.start())
        return None

    def scope(self, src, name, local):
        """The files that can call the helper `name` defined in `src`."""
        if local:
            return [src]
        short = name.split("::")[-1]
        users = {src.path}
        users |= {s.path for s in self.sources if s.path.endswith((".h", ".hpp"))
                  and os.path.dirname(s.path) == os.path.dirname(src.path)
                  and re.search(r"\b%s\s*\(" % re.escape(short), s.text)}
        todo = list(users)
        while todo:
            for user in self.includers.get(todo.pop(), ()):
                if user not in users:
                    users.add(user)
                    todo.append(user)
        return [s for s in self.sources if s.path in users]

    def helper_calls(self, src, param, depth):
        name, index, local, _ = param
        short, owner = name.split("::")[-1], (name.split("::")[-2] if "::" in name else None)
        pattern = re.compile(r"(?<![\w.>:])((?:\w+::)*)%s\s*\(|(?:\.|->)%s\s*\(" % (
            re.escape(short), re.escape(short)))
        for other in self.scope(src, name, local):
            for m in pattern.finditer(other.text):
                quals = re.findall(r"(\w+)::", m.group(1) or "")
                if quals and quals[-1] != owner:
                    continue
                if m.group(0).startswith((".", "->")) and owner is None:
                    continue
                args, _ = arguments(other.text, m.end() - 1)
                if index >= len(args) or not args[index]:
                    continue
                arg = args[index]
                if re.fullmatch(r"(?:const\s+)?[\w:<>]+(?:\s*[*&]+\s*|\s+)(?:const\s*)?\w+"
                                r"(\s*=.*)?", arg, re.S):
                    continue
                self.flow(other, m.start(), arg, depth + 1)


CMAKE_KEYWORDS = {"DEPS", "PRIVATE_DEPS", "EXCLUDE", "EXTRA", "PUBLIC", "PRIVATE", "INTERFACE"}


class Linking:
    """Which src files each test binary links, read from the build files: a layer is built by
    kestrava_layer(<name> <dir> DEPS ... EXCLUDE ... EXTRA ...), a test binary of tests/<dir> by
    kestrava_tests(<name> <dir> DEPS ...), and target_link_libraries adds to either."""

    def __init__(self, root):
        self.deps = collections.defaultdict(set)
        self.layers = []  # (library, src dir, excluded files, extra files)
        self.tests = {}  # test folder -> test binary
        self.known = False
        texts = []
        for rel in ("CMakeLists.txt", "src/CMakeLists.txt", "tests/CMakeLists.txt",
                    "tools/CMakeLists.txt"):
            path = os.path.join(root, rel)
            if os.path.isfile(path):
                with open(path, encoding="utf-8") as f:
                    texts.append((rel, re.sub(r"#[^\n]*", "", f.read())))
        variables = {}
        for _, text in texts:
            for m in re.finditer(r"\bset\s*\(\s*(\w+)\s+([^)]*)\)", text):
                variables[m.group(1)] = m.group(2).split()
        expand = lambda words: [x for w in words for x in (
            variables.get(w[2:-1], []) if w.startswith("${") else [w])]
        for rel, text in texts:
            for m in re.finditer(r"\b(kestrava_layer|kestrava_tests)\s*\(\s*(\w+)\s+(\S+)([^)]*)\)",
                                 text):
                kind, name, folder, rest = m.groups()
                groups, cur = collections.defaultdict(list), None
                for word in expand(rest.split()):
                    if word in CMAKE_KEYWORDS:
                        cur = word
                    elif cur:
                        groups[cur].append(word)
                if kind == "kestrava_layer":
                    lib = "kestrava_" + name
                    self.layers.append((lib, "src/" + folder,
                                        {"src/" + x for x in groups["EXCLUDE"]},
                                        {"src/" + x for x in groups["EXTRA"]}))
                else:
                    lib = "test_" + name
                    self.tests["tests/" + folder] = lib
                    self.deps[lib] |= {"kestrava_testsupport", "kestrava_testpeer"}
                self.deps[lib] |= set(groups["DEPS"]) | set(groups["PRIVATE_DEPS"])
            for m in re.finditer(r"\btarget_link_libraries\s*\(\s*([\w$<>{}:]+)\s+([^)]*)\)", text):
                self.deps[m.group(1)] |= {w for w in expand(m.group(2).split())
                                          if w not in CMAKE_KEYWORDS}
        self.known = bool(self.layers and self.tests)

    def library_of(self, path):
        """The layer library that builds the src file `path`, else None."""
        best = None
        for lib, folder, excluded, extra in self.layers:
            if path in extra:
                return lib
            if path.startswith(folder + "/") and path not in excluded:
                if best is None or len(folder) > len(best[1]):
                    best = (lib, folder)
        return best[0] if best else None

    def links(self, test_path, src_path):
        """Whether the test binary of `test_path` links the code of `src_path`; True when the
        build files do not tell."""
        binary = next((b for folder, b in self.tests.items()
                       if test_path.startswith(folder + "/")), None)
        lib = self.library_of(src_path)
        if not self.known or binary is None or lib is None:
            return True
        seen, todo = {binary}, [binary]
        while todo:
            for dep in self.deps.get(todo.pop(), ()):
                if dep == lib:
                    return True
                if dep not in seen:
                    seen.add(dep)
                    todo.append(dep)
        return False


def declared_members(sources):
    """{class: {member: declaring files}} of the classes in `sources`."""
    declared = collections.defaultdict(lambda: collections.defaultdict(set))
    for src in sources:
        for cls, members in class_members(src.text).items():
            for member in members:
                declared[cls][member].add(src.path)
    return declared


def built_owner(name, declared):
    """(declaring files, serving class) of the link `name` when its owner class, or a sibling
    of the same stem when no class carries the owner's name, declares its member; else None."""
    if "." not in name:
        return None
    owner, member = name.split(".", 1)
    if "." in member:
        return None
    if owner in declared:
        paths = declared[owner].get(member)
        return (sorted(paths), owner) if paths else None
    if name in NOT_SERVED_BY_SIBLING:
        return None
    for sibling in siblings_of(owner, declared):
        paths = declared[sibling].get(member)
        if paths:
            return sorted(paths), sibling
    return None


def test_fill_candidates(root, sc):
    """({(link, test file): (line, serving file)} of the test fills of a built owner that the
    test binary links, Counter per test folder of those exempt because it does not link it).
    The owner is built when its class declares the member (as --check-built resolves it) or
    src/ fills the link itself."""
    declared = declared_members(sc.sources)
    linking = Linking(root)
    found, exempt = {}, collections.Counter()
    for (name, path), line in sorted(TestFills(root).scan().found.items()):
        built = built_owner(name, declared)
        paths = sorted(set(built[0] if built else ()) | sc.fills.get(name, set()))
        if not paths:
            continue
        if not any(linking.links(path, p) for p in paths):
            exempt["/".join(path.split("/")[:2])] += 1
            continue
        found[(name, path)] = (line, paths[0])
    return found, exempt


def test_fill_reason(name, path):
    if os.path.basename(path) == "service_parts_test.cpp":
        return "checks a service's own fills"
    return "not converted yet"


def check_test_fills(sc, root, allow_path, update):
    found, exempt = test_fill_candidates(root, sc)
    entries = {"%s %s" % key: value for key, value in found.items()}
    allowed = check_layers().read_allow(allow_path)
    if update:
        lines = [TEST_FILL_ALLOW_HEAD]
        for e in sorted(entries, key=lambda e: (e.split()[1], e)):
            reason = allowed.get(e) or test_fill_reason(*e.split())
            lines.append("%s  # %s\n" % (e, reason))
        with open(allow_path, "w", encoding="utf-8") as f:
            f.write("".join(lines))
        return 0
    failed = False
    for e in sorted(set(entries) - set(allowed), key=lambda e: (e.split()[1], e)):
        name, path = e.split()
        line, owner = entries[e]
        print("%s:%d fills %s, which %s serves: let the built owner answer the call "
              "(reach it by the player's or the server's path)" % (path, line, name, owner))
        failed = True
    for e in sorted(set(allowed) - set(entries)):
        print("no longer occurs (run --update-test-fills to drop it): %s" % e)
        failed = True
    if exempt:
        print("exempt by rule, the test binary does not link the owner (a stand-in is the only "
              "owner there): %s" % ", ".join("%s (%d)" % kv for kv in sorted(exempt.items())))
    return 1 if failed else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.dirname(here))
    ap.add_argument("--out", default=None, help="output file (default docs/links.md)")
    ap.add_argument("--check", action="store_true", help="fail when the output file is stale")
    ap.add_argument("--check-built", action="store_true",
                    help="fail when an open link names a member that a class declares")
    ap.add_argument("--check-direct", action="store_true",
                    help="fail on a link filled and called in src/game whose owner stands below "
                         "its caller, unless the allow-list keeps it")
    ap.add_argument("--update-direct", action="store_true",
                    help="rewrite the allow-list of --check-direct from the code")
    ap.add_argument("--direct-allow", default=None,
                    help="allow-list of --check-direct (default tools/links_direct_allow.txt)")
    ap.add_argument("--check-test-fills", action="store_true",
                    help="fail on a test under tests/ that fills a link whose owner is built, "
                         "unless the allow-list keeps it")
    ap.add_argument("--update-test-fills", action="store_true",
                    help="rewrite the allow-list of --check-test-fills from the code")
    ap.add_argument("--test-fills-allow", default=None,
                    help="allow-list of --check-test-fills (default tools/test_fills_allow.txt)")
    a = ap.parse_args()
    out = a.out or os.path.join(a.root, "docs", "links.md")
    sc = Scanner(a.root).scan()
    if a.check_test_fills or a.update_test_fills:
        allow = a.test_fills_allow or os.path.join(a.root, "tools", "test_fills_allow.txt")
        return check_test_fills(sc, a.root, allow, a.update_test_fills)
    if a.check_direct or a.update_direct:
        allow = a.direct_allow or os.path.join(a.root, "tools", "links_direct_allow.txt")
        return check_direct(sc, a.root, allow, a.update_direct)
    if a.check_built:
        found = open_to_built(sc)
        for name, path in found:
            print("open link %s: %s declares it; call it directly or fill the link"
                  % (name, path))
        return 1 if found else 0
    text = render(sc)
    if a.check:
        with open(out, encoding="utf-8") as f:
            if f.read() != text:
                print("%s is out of date: run python3 tools/feature_links.py" % out)
                return 1
        return 0
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
