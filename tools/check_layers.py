#!/usr/bin/env python3
"""Checks the includes between the folders of src/game and draws the layering they make.

Every `#include` of a `game/...` header in src/ and app/ is read. A file of src/game belongs to
its folder (the first folder under src/game: `dungeon/escort/x.cpp` is `dungeon`); the files
directly in src/game are the game base, below every folder, except the boot lists
(`*_modules.*`), which gather every folder for the boot and stand above them all. The game
services are the folders whose headers `src/game/service_modules.cpp` includes.

A folder shows the others its face, declared in one place: its face header
`src/game/<folder>/<folder>.h`. The face is that header and the headers of its own folder it
includes (its controller, its model and records, its events, the pure helpers others use); a
folder without a face header shows nothing. The check fails on
- a face header naming a header that does not exist (one moved or gone),
- an include of another folder's header that is not in its face (`face` entries),
- an include from the game base or a layer below the game into a game folder (`up` entries),
- a pair of folders lying on a loop, one including the other (`loop` entries),
unless the allow-list names it, and on allow-list entries that no longer occur, so the list
only shrinks (`--update` rewrites it, and the drawing). It also fails when the drawing in
docs/architecture.md (between the two markers) is not what `--draw` writes, and when a folder's
README.md does not open with its face: its first section, `## Face`, lists exactly the headers
its face header gathers, a line "- `header`: what it holds" each (the face header itself may
stand there too, for what it declares).

The folder order: loops are cut where the fewest includes run back up, then each folder stands
one floor above the highest folder it includes. Printed lowest first.

Usage: python3 tools/check_layers.py [--root DIR] [--allow FILE] [--doc FILE] [--update | --draw]
                                     [--quiet]
"""

import argparse
import collections
import os
import re
import sys
import textwrap

SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc")
INCLUDE_RE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]+)[>"]', re.M)
# Names of screen parts, for the summary only: which non-face includes reach another's screens.
WIDGET_RE = re.compile(r"(^|/)(view|ui|components|new_ui)/|_(view|panel|cell|item|ui|tab|bar|btn|"
                       r"tips|dialog|alert|node|paging|card|head|unit|win|window|page|popup|"
                       r"show|preview|top|grids|lobby|tabui)\.h$")
BEGIN = "<!-- layers:begin: written by tools/check_layers.py --draw -->"
END = "<!-- layers:end -->"
BASE, BOOT = "(base)", "(boot)"
ALLOW_HEAD = """\
# Layering allow-list of tools/check_layers.py: what the check lets pass today.
#   face <file> -> <header>   an include of another game folder's header outside its face
#   up <file> -> <header>     an include from the game base or a lower layer into a game folder
#   loop <folder> -> <folder> a folder including another that reaches it back
# These are the violations the code had when the check came: new code adds none, it includes
# the face, moves the shared part down, or reaches up through an event or a hook. An entry
# that no longer occurs fails the check; `python3 tools/check_layers.py --update` rewrites the
# list (and the drawing) from the code.
"""


TOKEN_RE = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?(?:\*/|\Z)', re.S)


def strip_comments(text):
    """`text` with comments blanked (newlines kept); string and character literals skipped."""
    def blank(m):
        s = m.group(0)
        return s if s[0] in "\"'" else re.sub(r"[^\n]", " ", s)
    return TOKEN_RE.sub(blank, text)


def read(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        return f.read()


def sources(root):
    for top in ("src", "app"):
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_EXT):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def resolve(root, includer, path):
    """The src-relative path an include names: beside the including file first, then src/."""
    here = os.path.normpath(os.path.join(os.path.dirname(includer), path)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, here)) and here.startswith("src/"):
        return here[len("src/"):]
    return os.path.normpath(path).replace(os.sep, "/")


def is_face_header(rel):
    """Whether `rel` (from the root) is a folder's face header, src/game/<folder>/<folder>.h."""
    parts = rel.split("/")
    return (len(parts) == 4 and parts[:2] == ["src", "game"]
            and parts[3] in (parts[2] + ".h", parts[2] + ".hpp"))


def unit_of(game_rel):
    """The folder of a path under src/game, or the base or the boot for its top files."""
    parts = game_rel.split("/")
    if len(parts) > 1:
        return parts[0]
    return BOOT if re.match(r"\w+_modules\.(h|hpp|cpp|cc)$", parts[0]) else BASE


class Layers:
    def __init__(self, root):
        self.root = root
        self.includes = []  # (file, header, from unit or None, to unit)
        self.faces = collections.defaultdict(set)  # folder -> the headers of its face
        self.missing = []  # (face header, a header it names that does not exist)
        self.own_folders = set()  # folders holding a source file, included or not
        for rel in sources(root):
            text = strip_comments(read(root, rel))
            in_game = rel.startswith("src/game/")
            src_unit = unit_of(rel[len("src/game/"):]) if in_game else None
            if src_unit not in (None, BASE, BOOT):
                self.own_folders.add(src_unit)
            own = []
            for m in INCLUDE_RE.finditer(text):
                target = resolve(root, rel, m.group(1))
                if target.startswith("game/"):
                    to = unit_of(target[len("game/"):])
                    self.includes.append((rel, target, src_unit, to))
                    own += [target] if to == src_unit else []
            if is_face_header(rel):
                self.faces[src_unit] |= {rel[len("src/"):]} | set(own)
                self.missing += [(rel, h) for h in own
                                 if not os.path.isfile(os.path.join(root, "src", h))]
        self.services = set()
        boot = "src/game/service_modules.cpp"
        for f, h, _, to in self.includes:
            if f == boot and to not in (BASE, BOOT):
                self.services.add(to)
        self.analyse()

    def is_face(self, header):
        return header in self.faces.get(header.split("/")[1], ())

    def analyse(self):
        self.crossing = []  # includes from one game folder into another
        self.face = []      # non-face includes of another folder's header
        self.up = []        # includes from the base or a lower layer into a game folder
        self.weights = collections.Counter()  # (from, to) folder pair -> includes
        folders = set(self.own_folders)
        for f, h, frm, to in self.includes:
            if frm not in (None, BASE, BOOT):
                folders.add(frm)
            if to not in (BASE, BOOT):
                folders.add(to)
            if frm == to or frm == BOOT:
                continue  # the boot lists gather every folder's module list
            above = frm is None and f.startswith(("app/", "src/debug/"))
            lower = frm == BASE or (frm is None and not above)
            if to == BOOT:
                if not above:
                    self.up.append((f, h))
                continue
            if to == BASE:
                continue
            if lower:
                self.up.append((f, h))
                continue
            if frm is not None:
                self.crossing.append((f, h))
                self.weights[(frm, to)] += 1
            if not self.is_face(h):
                self.face.append((f, h))
        self.folders = sorted(folders)
        self.graph = {v: set() for v in self.folders}
        for a, b in self.weights:
            self.graph[a].add(b)
        self.components = strongly_connected(self.folders, self.graph)
        comp_of = {v: i for i, c in enumerate(self.components) for v in c}
        self.loops = [c for c in self.components if len(c) > 1]
        self.loop_pairs = sorted(p for p in self.weights if comp_of[p[0]] == comp_of[p[1]])
        self.mutual = sorted(p for p in self.weights
                             if p[0] < p[1] and (p[1], p[0]) in self.weights)
        self.back = set()
        for comp in self.loops:
            order = cut_order(comp, self.weights)
            rank = {v: i for i, v in enumerate(order)}
            self.back |= {(a, b) for a, b in self.weights
                          if a in rank and b in rank and rank[b] > rank[a]}
        self.floor = {}
        for v in topological(self.folders, {v: {w for w in self.graph[v] if (v, w) not in self.back}
                                            for v in self.folders}):
            deps = [w for w in self.graph[v] if (v, w) not in self.back]
            self.floor[v] = 1 + max((self.floor[w] for w in deps), default=-1)
        cfloor = {}
        for i in range(len(self.components)):  # Tarjan gives the components lowest first
            deps = {comp_of[w] for v in self.components[i] for w in self.graph[v]} - {i}
            cfloor[i] = 1 + max((cfloor[d] for d in deps), default=-1)
        self.condensed_floors = 1 + max(cfloor.values(), default=-1)
        self.order = sorted(self.folders, key=lambda v: (self.floor[v], v))

    def violations(self):
        out = {"face %s -> %s" % fh for fh in self.face}
        out |= {"up %s -> %s" % fh for fh in self.up}
        out |= {"loop %s -> %s" % p for p in self.loop_pairs}
        return out

    def stands_on(self, v):
        return sorted(w for w in self.graph[v] if (v, w) not in self.back)

    def runs_up(self, v):
        return sorted(w for w in self.graph[v] if (v, w) in self.back)


def strongly_connected(nodes, graph):
    """Tarjan's components (iterative), each sorted, lowest first: a component comes after
    every component it includes."""
    index, low, stack, on, comps, counter = {}, {}, [], set(), [], [0]
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on.add(start)
        while work:
            v, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(graph[w]))))
                    advanced = True
                    break
                if w in on:
                    low[v] = min(low[v], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                comp = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    comp.append(w)
                    if w == v:
                        break
                comps.append(sorted(comp))
    return comps


def topological(nodes, deps):
    """`nodes` ordered so each comes after what it depends on (deps form no loop)."""
    done, out = set(), []
    for start in sorted(nodes):
        stack = [(start, iter(sorted(deps[start])))]
        if start in done:
            continue
        done.add(start)
        while stack:
            v, it = stack[-1]
            nxt = next((w for w in it if w not in done), None)
            if nxt is None:
                stack.pop()
                out.append(v)
            else:
                done.add(nxt)
                stack.append((nxt, iter(sorted(deps[nxt]))))
    return out


def upward_cost(order, weights):
    rank = {v: i for i, v in enumerate(order)}
    return sum(n for (a, b), n in weights.items() if a in rank and b in rank and rank[b] > rank[a])


def cut_order(comp, weights):
    """The members of a loop bottom first, in an order where few includes run upwards: a greedy
    order (take the folder whose includes into the rest weigh least against what includes it)
    improved by moving single folders while that lowers the upward includes. Deterministic."""
    rest, order = set(comp), []
    w = {p: n for p, n in weights.items() if p[0] in rest and p[1] in rest}
    while rest:
        def score(v):
            out = sum(n for (a, b), n in w.items() if a == v and b in rest and b != v)
            inc = sum(n for (a, b), n in w.items() if b == v and a in rest and a != v)
            return (out - inc, v)
        v = min(rest, key=score)
        order.append(v)
        rest.discard(v)
    best = upward_cost(order, w)
    improved = True
    while improved:
        improved = False
        for v in list(order):
            base = [x for x in order if x != v]
            for i in range(len(base) + 1):
                cand = base[:i] + [v] + base[i:]
                cost = upward_cost(cand, w)
                if cost < best:
                    order, best, improved = cand, cost, True
    return order


FACE_SECTION_RE = re.compile(r"^## (.*)$", re.M)
FACE_LINE_RE = re.compile(r"^- `([^`]+)`", re.M)


def readme_problems(root, faces):
    """What is wrong with the face list of each folder's README.md that has a face header."""
    out = []
    for folder in sorted(faces):
        face_header = next(h for h in sorted(faces[folder]) if is_face_header("src/" + h))
        readme = "src/game/%s/README.md" % folder
        if not os.path.isfile(os.path.join(root, readme)):
            out.append("%s is missing: it opens with the folder's face" % readme)
            continue
        text = read(root, readme)
        heads = list(FACE_SECTION_RE.finditer(text))
        if not heads or heads[0].group(1).strip() != "Face":
            out.append("%s does not open with its face: its first section is `## Face`, listing "
                       "the headers %s gathers" % (readme, os.path.basename(face_header)))
            continue
        end = heads[1].start() if len(heads) > 1 else len(text)
        prefix = "game/%s/" % folder
        listed = [prefix + h for h in FACE_LINE_RE.findall(text[heads[0].end():end])]
        gathered = set(faces[folder]) - {face_header}
        for h in sorted(set(listed) - gathered - {face_header}):
            out.append("%s lists %s, which %s does not gather" % (
                readme, h[len(prefix):], os.path.basename(face_header)))
        for h in sorted(gathered - set(listed)):
            out.append("%s leaves out %s, which %s gathers" % (
                readme, h[len(prefix):], os.path.basename(face_header)))
        for h in sorted({h for h in listed if listed.count(h) > 1}):
            out.append("%s lists %s twice" % (readme, h[len(prefix):]))
    return out


def summary(ly):
    pairs = len(ly.weights)
    widgets = sum(1 for _, h in ly.face if WIDGET_RE.search(h))
    back_includes = sum(ly.weights[p] for p in ly.back)
    floors = 1 + max(ly.floor.values(), default=-1)
    faceless = sorted(set(ly.folders) - set(ly.faces))
    lines = [
        "layers: %d folders of src/game (%d services); %d includes go from one folder into "
        "another, over %d folder pairs"
        % (len(ly.folders), len(ly.services), len(ly.crossing), pairs),
        "  outside the face: %d includes (%d of them into views, panels, cells and the like)"
        % (len(ly.face), widgets),
        "  faces: %d folders declare one in <folder>/<folder>.h; %d show none%s"
        % (len(ly.faces), len(faceless), ": " + ", ".join(faceless) if faceless else ""),
        "  upward: %d includes from the game base or a lower layer into a game folder" % len(ly.up),
        "  loops: %d (%s folders), %d folder pairs on them; %d pairs include each other%s"
        % (len(ly.loops), ", ".join(str(len(c)) for c in ly.loops) or "no", len(ly.loop_pairs),
           len(ly.mutual), ": " + ", ".join("%s<->%s" % p for p in ly.mutual) if ly.mutual else ""),
        "  floors: %d, with the loops cut where %d includes over %d folder pairs run back up; "
        "%d with each loop as one floor"
        % (floors, back_includes, len(ly.back), ly.condensed_floors),
        "order (floor: folders, lowest first; * a service, ^ includes up a loop):",
    ]
    by_floor = collections.defaultdict(list)
    for v in ly.order:
        mark = ("*" if v in ly.services else "") + ("^" if ly.runs_up(v) else "")
        by_floor[ly.floor[v]].append(v + mark)
    for f in sorted(by_floor):
        lines.append("  %2d: %s" % (f, " ".join(by_floor[f])))
    return "\n".join(lines)


def drawing(ly):
    base = sorted({os.path.basename(h) for _, h, frm, to in ly.includes if to == BASE})
    up_from = collections.defaultdict(set)
    for f, h in ly.up:
        if not f.startswith("src/game/"):
            up_from[f.split("/")[1]].add(h.split("/")[1])
        elif unit_of(f[len("src/game/"):]) == BASE:
            up_from["base"].add(h.split("/")[1])
    floors = 1 + max(ly.floor.values(), default=-1)
    intro = ("Drawn from the includes by `python3 tools/check_layers.py --draw`; the test command "
             "fails when this section is stale, on a new include of another folder's header "
             "outside its face and on a new loop (see the tool). Floor 0 is the bottom; a folder "
             "stands on the folders it includes. Folders that reach each other in a loop are put "
             "in the order where the fewest includes run back up; those name the folders after "
             "the arrow ↑. "
             "%d folders, %d floors, %d loops." % (len(ly.folders), floors, len(ly.loops)))
    lines = [BEGIN, "## Game layer floors", ""] + textwrap.wrap(intro, 100) + [
        "",
        "| Floor | Folder | Stands on |",
        "|---|---|---|",
    ]
    for v in sorted(ly.folders, key=lambda v: (-ly.floor[v], v)):
        on = ", ".join(ly.stands_on(v)) or "—"
        up = ly.runs_up(v)
        lines.append("| %d | `%s`%s | %s%s |" % (
            ly.floor[v], v, " (service)" if v in ly.services else "", on,
            " ↑ " + ", ".join(up) if up else ""))
    lines.append("| base | `src/game/*`: %s | `src/common` and below%s |" % (
        ", ".join(os.path.splitext(b)[0] for b in base) or "—",
        (" ↑ " + ", ".join(sorted(up_from.pop("base")))) if "base" in up_from else ""))
    lines.append("| widgets | `src/common/` (one box) | `src/config`, `src/base`, `src/services`, "
                 "`src/engine`%s |" % ((" ↑ " + ", ".join(sorted(up_from.pop("common"))))
                                        if "common" in up_from else ""))
    for layer in sorted(up_from):
        lines.append("| below | `src/%s/` | ↑ %s |" % (layer, ", ".join(sorted(up_from[layer]))))
    lines.append(END)
    return "\n".join(lines) + "\n"


def doc_with_drawing(text, section):
    """`text` with the section between the markers replaced, or None without markers."""
    b = text.find(BEGIN)
    e = text.find(END, b + 1) if b >= 0 else -1
    if b < 0 or e < 0:
        return None
    e = e + len(END)
    if text[e:e + 1] == "\n":
        e += 1
    return text[:b] + section + text[e:]


def read_allow(path):
    """{entry: reason comment or ""} of the allow-list file."""
    out = {}
    if not os.path.isfile(path):
        return out
    with open(path, encoding="utf-8") as f:
        for line in f:
            entry, _, reason = line.partition("#")
            entry = " ".join(entry.split())
            if entry:
                out[entry] = reason.strip()
    return out


def write_allow(path, found, old):
    lines = [ALLOW_HEAD]
    for kind in ("loop", "up", "face"):
        for e in sorted(x for x in found if x.startswith(kind + " ")):
            lines.append(e + ("  # " + old[e] if old.get(e) else "") + "\n")
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(lines))


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.dirname(here))
    ap.add_argument("--allow", default=None,
                    help="allow-list (default tools/check_layers_allow.txt)")
    ap.add_argument("--doc", default=None,
                    help="file with the drawing (default docs/architecture.md)")
    ap.add_argument("--update", action="store_true",
                    help="rewrite the allow-list and the drawing from the code")
    ap.add_argument("--draw", action="store_true", help="write the drawing into the doc")
    ap.add_argument("--quiet", action="store_true", help="print only what fails")
    a = ap.parse_args(argv)
    allow_path = a.allow or os.path.join(a.root, "tools", "check_layers_allow.txt")
    doc_path = a.doc or os.path.join(a.root, "docs", "architecture.md")
    ly = Layers(a.root)
    if not a.quiet:
        print(summary(ly))
    failed = False
    doc = read(a.root, os.path.relpath(doc_path, a.root)) if os.path.isfile(doc_path) else ""
    new_doc = doc_with_drawing(doc, drawing(ly))
    if new_doc is None:
        print("%s has no drawing section: put the lines\n  %s\n  %s\nwhere it goes and run "
              "--draw" % (doc_path, BEGIN, END))
        failed = True
    elif a.draw or a.update:
        if new_doc != doc:
            with open(doc_path, "w", encoding="utf-8") as f:
                f.write(new_doc)
    elif new_doc != doc:
        print("the layer drawing in %s is stale: run python3 tools/check_layers.py --draw"
              % doc_path)
        failed = True
    for face, h in ly.missing:
        print("%s names %s, which does not exist: drop it from the face or name its new place"
              % (face, h))
        failed = True
    for problem in readme_problems(a.root, ly.faces):
        print(problem)
        failed = True
    found, allowed = ly.violations(), read_allow(allow_path)
    if a.update:
        write_allow(allow_path, found, allowed)
        return 1 if failed else 0
    for e in sorted(found - set(allowed)):
        print("new: %s" % e)
        failed = True
    for e in sorted(set(allowed) - found):
        print("no longer occurs (run --update to drop it): %s" % e)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
