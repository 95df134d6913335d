#!/usr/bin/env python3
"""Checks that paid requests go one way.

The paid numbers are those of the runtime table src/game/paid_numbers.cpp ({number, "what"}
between its "paid-numbers begin" and "paid-numbers end" lines), which the send gate refuses
outside PaidRequests at run time; this check is the early warning. src/ reaches the instance
in one form only, a call on it where it is named:

    PaidRequests::getInstance().send(16686, ...)     (game:: before it, a line break before the
                                                      dot, as clang-format leaves them)

Any other mention of PaidRequests but its types and static members (PaidRequests::Quote,
PaidRequests::onTap ...) and its registration fails: a reference, pointer or `auto&` bound to
the instance, a helper, a std::function or template returning or taking it, a lambda capture, a
member (`this->paid_.send`), a `using`/`typedef` alias, a macro, a member pointer, a
parenthesised instance. So every send is seen where it is written, and a `send(` on anything
else is not a paid send. Every request number that src/ sends through PaidRequests (send, run,
sendFree, runFree, sendUnpaid or runUnpaid with a literal number) must be in that table, every
number of the table must be a row of the
paid-requests table (tests/game/paid_requests_test.cpp: a case {"what", number, ...}), and no
such number may be sent by sendRequest anywhere but in a function that the table lists as its free form (a sender
that PaidRequests runs), one comment line each:

    // free-form 16686 ActionCtrl::sender16686: a hammer breaks the egg

A PaidRequests call whose number is computed at run time is accepted only when the table lists
it with the numbers it takes, each a row:

    // run-time game/dungeon/dungeon_ctrl_vip.cpp numberOf(series, Reset) -> 13079

A free form or a run-time entry listed but no longer found is reported too, so the lists stay
true.

The grain list tools/paid_requests_grain.txt keeps the paid sends whose grain is coarse in sight,
so that a new one is seen in review: every paid number that some send still keys by its number
alone (send, run, sendFree or runFree with no goods, so a second one waits for the first
whatever it buys), and every call site of the unpaid forms (sendUnpaid, runUnpaid: released,
waiting for nothing) by file and function, each with its reason:

    one-per-number 16666: a tower draw: the tower moves to one result at a time
    unpaid game/dungeon/dungeon_ctrl.cpp DungeonCtrl::relive: a declined relive spends nothing

A send or a site missing from the list fails, and so does a line that no longer occurs.

Exit status 0 when everything holds, 1 with one line per fault otherwise.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import arguments, strip_comments  # noqa: E402

TABLE = os.path.join("tests", "game", "paid_requests_test.cpp")
RUNTIME = os.path.join("src", "game", "paid_numbers.cpp")

# Paid numbers whose row is still to be written: reported as a warning, not a failure, so the
# table's owner can add them without this check standing in the way of other work.
ROWS_TO_WRITE = {}

GRAIN = os.path.join("tools", "paid_requests_grain.txt")
GRAIN_NUMBER = re.compile(r"^one-per-number\s+(\d+)\s*:\s*(\S.*)$")
GRAIN_UNPAID = re.compile(r"^unpaid\s+(\S+)\s+(\S+)\s*:\s*(\S.*)$")


def grain_lists(root):
    """(ONE_PER_NUMBER, UNPAID_SITES, faults) from the grain list of the tree, empty without it."""
    one, unpaid, faults = {}, {}, []
    path = os.path.join(root, GRAIN)
    if not os.path.exists(path):
        return one, unpaid, faults
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            m = GRAIN_NUMBER.match(line)
            if m:
                one[int(m.group(1))] = m.group(2)
                continue
            m = GRAIN_UNPAID.match(line)
            if m:
                unpaid[(m.group(1), "" if m.group(2) == "-" else m.group(2))] = m.group(3)
                continue
            faults.append("%s:%d: not a grain line (a reason is required): %s" % (GRAIN, n, line))
    return one, unpaid, faults


FORMS = r"(send|run|sendFree|runFree|sendUnpaid|runUnpaid)"
# The one form that reaches the instance: a call on it where it is named.
PAID_CALLS = re.compile(r"\bPaidRequests::getInstance\(\s*\)\s*\.\s*%s\(" % FORMS)
NAME = re.compile(r"\bPaidRequests\b")
INSTANCE_CALL = re.compile(r"PaidRequests::getInstance\(\s*\)\s*\.\s*[A-Za-z_]\w*\s*\(")
STATIC_MEMBER = re.compile(r"PaidRequests\s*::\s*([A-Za-z_]\w*)")
# The members that act on the instance: named only in a call on getInstance().
INSTANCE_MEMBERS = {"getInstance", "send", "run", "sendFree", "runFree", "sendUnpaid",
                    "runUnpaid", "waiting", "clear"}
REGISTRATION = re.compile(r"\bKESTRAVA_REGISTER_MANAGER\(\s*$")
STRING = re.compile(r'R"([^(\s]*)\((?:.|\n)*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')


def blank_strings(text):
    """The text with its string and character literals blanked, newlines kept."""
    return STRING.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def other_reaches(path, text):
    """The places of `text` that mention PaidRequests other than by the one call form, a type
    or static member, or its registration."""
    code = blank_strings(text)
    faults = []
    for m in NAME.finditer(code):
        at = m.start()
        if INSTANCE_CALL.match(code, at):
            continue
        member = STATIC_MEMBER.match(code, at)
        if member and member.group(1) not in INSTANCE_MEMBERS:
            continue
        if REGISTRATION.search(code, 0, at) and re.match(r"PaidRequests\s*\)", code[at:]):
            continue
        line = code.count("\n", 0, at) + 1
        shown = " ".join(text.splitlines()[line - 1].split())
        faults.append("src/%s:%d: PaidRequests is reached other than by "
                      "PaidRequests::getInstance().<call>(...) where it is used, which the check "
                      "cannot follow: %s" % (path, line, shown))
    return faults
RUNTIME_BLOCK = re.compile(r"paid-numbers begin(.*?)paid-numbers end", re.S)
RUNTIME_ROW = re.compile(r'\{\s*(\d+)\s*,\s*"')
PLAIN_SEND = re.compile(r"\bsendRequest\(\s*(\d+)\b")
# A pairing of one request number, `PendingRequests<...> name{N}`: `name.send(` sends N.
PAIRING = re.compile(r"\bPendingRequests<[^;{}]*?>\s+(\w+)\s*\{\s*(\d+)\s*\}")
PAIRED_SEND = re.compile(r"\b(\w+)\s*\.\s*send\(")
# A function definition that starts a line: "bool ActionCtrl::buy16686(" and the like.
DEFINITION = re.compile(r"^[A-Za-z_][\w:<>,\s\*&]*?\b([A-Za-z_]\w*::~?[A-Za-z_]\w*)\s*\(", re.M)
ROW = re.compile(r'\{\s*"[^"\n]*",\s*(\d+)\s*,')
RUN_TIME = re.compile(r"^\s*//\s*run-time\s+(\S+)\s+(.+?)\s*->\s*([\d\s]+?)\s*$", re.M)
FREE_FORM = re.compile(r"^\s*//\s*free-form\s+(\d+)\s+([\w:~]+)\s*:\s*(\S.*)$", re.M)


def sources(root):
    src = os.path.join(root, "src")
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, src).replace(os.sep, "/"), strip_comments(f.read())


def enclosing_function(text, at):
    name = None
    for m in DEFINITION.finditer(text, 0, at):
        name = m.group(1)
    return name


def check(root):
    faults, warnings = [], []
    table_path = os.path.join(root, TABLE)
    if not os.path.exists(table_path):
        return ["no paid-requests table at " + TABLE], warnings
    with open(table_path, encoding="utf-8") as f:
        table = f.read()
    rows = {int(n) for n in ROW.findall(strip_comments(table))}
    runtime_path = os.path.join(root, RUNTIME)
    if not os.path.exists(runtime_path):
        return ["no runtime paid table at " + RUNTIME], warnings
    with open(runtime_path, encoding="utf-8") as f:
        block = RUNTIME_BLOCK.search(f.read())
    if not block:
        return [RUNTIME + ": no paid-numbers block"], warnings
    listed = [int(n) for n in RUNTIME_ROW.findall(block.group(1))]
    if listed != sorted(set(listed)):
        faults.append(RUNTIME + ": the paid numbers are not in ascending order, once each")
    listed = set(listed)
    free = {}
    for number, function, _reason in FREE_FORM.findall(table):
        free.setdefault(int(number), set()).add(function)
    run_time = {}
    for path, expression, numbers in RUN_TIME.findall(table):
        run_time[(path, " ".join(expression.split()))] = [int(n) for n in numbers.split()]

    ONE_PER_NUMBER, UNPAID_SITES, grain_faults = grain_lists(root)
    faults.extend(grain_faults)
    files = dict(sources(root))
    paid = {}  # number -> first place
    seen_run_time = set()
    per_number = {}  # number -> first place of a send keyed by its number alone
    unpaid_sites = set()
    for path, text in files.items():
        if not path.startswith("game/paid_requests."):  # the helper itself
            faults.extend(other_reaches(path, text))
        for m in PAID_CALLS.finditer(text):
            args = arguments(text, m.end() - 1)[0]
            arg = " ".join(args[0].split())
            line = text.count("\n", 0, m.start()) + 1
            where = "%s:%d" % (path, line)
            if path.startswith("game/paid_requests."):
                continue  # the helper itself
            if arg.isdigit():
                numbers = [int(arg)]
            elif (path, arg) in run_time:
                seen_run_time.add((path, arg))
                numbers = run_time[(path, arg)]
            else:
                faults.append("src/%s: paid request number '%s' is not a literal and the "
                              "table lists no run-time entry for it" % (where, arg))
                continue
            for number in numbers:
                paid.setdefault(number, where)
            if m.group(1) in ("sendUnpaid", "runUnpaid"):
                site = (path, enclosing_function(text, m.start()) or "")
                unpaid_sites.add(site)
                if site not in UNPAID_SITES:
                    faults.append("src/%s: an unpaid form (%s) not listed in %s: add \"unpaid %s %s: "
                                  "<why it spends nothing>\"" %
                                  (where, m.group(1), GRAIN, site[0], site[1] or "-"))
            elif len(args) < 3:  # no goods: one waits per number
                for number in numbers:
                    per_number.setdefault(number, where)

    for number, where in sorted(per_number.items()):
        if number not in ONE_PER_NUMBER:
            faults.append("src/%s: paid request %d waits one per number: key it by what it buys "
                          "(goods), or give the reason in %s (\"one-per-number %d: ...\")" %
                          (where, number, GRAIN, number))
    for number in sorted(set(ONE_PER_NUMBER) - set(per_number)):
        faults.append("%s: one-per-number %d is listed, but no send keys it by its number "
                      "alone any more" % (GRAIN, number))
    for site in sorted(set(UNPAID_SITES) - unpaid_sites):
        faults.append("%s: unpaid %s %s is listed, but calls no unpaid form any more" %
                      (GRAIN, site[0], site[1] or "-"))

    for number, where in sorted(paid.items()):
        if number not in listed:
            faults.append("src/%s: paid request %d is not in the runtime table %s" %
                          (where, number, RUNTIME))
    for number in listed:
        paid.setdefault(number, RUNTIME)
    for number, where in sorted(paid.items()):
        if number in rows:
            continue
        if number in ROWS_TO_WRITE:
            warnings.append("paid request %d (%s) has no row yet" % (number, ROWS_TO_WRITE[number]))
            continue
        where = where if where == RUNTIME else "src/" + where
        faults.append("%s: paid request %d has no row in %s" % (where, number, TABLE))

    pairings = {}  # member -> the number its sends carry
    for text in files.values():
        for m in PAIRING.finditer(text):
            pairings[m.group(1)] = int(m.group(2))

    def sends(text):
        for m in PLAIN_SEND.finditer(text):
            yield m, int(m.group(1))
        for m in PAIRED_SEND.finditer(text):
            if m.group(1) in pairings:
                yield m, pairings[m.group(1)]

    used = set()
    for path, text in files.items():
        for m, number in sends(text):
            if number not in paid:
                continue
            function = enclosing_function(text, m.start())
            line = text.count("\n", 0, m.start()) + 1
            if function in free.get(number, set()):
                used.add((number, function))
                continue
            faults.append("src/%s:%d: paid request %d sent by sendRequest in %s, which the table "
                          "does not list as its free form" % (path, line, number, function))

    for number, functions in sorted(free.items()):
        for function in sorted(functions):
            if (number, function) not in used:
                faults.append("%s: free form %d %s is listed but sends nothing" %
                              (TABLE, number, function))
    for key in sorted(set(run_time) - seen_run_time):
        faults.append("%s: run-time number %s of src/%s is no longer found" %
                      (TABLE, key[1], key[0]))
    return faults, warnings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    faults, warnings = check(os.path.abspath(args.root))
    for line in warnings:
        print("warning: " + line)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
