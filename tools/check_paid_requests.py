#!/usr/bin/env python3
"""Checks that paid requests go one way.

The paid numbers are those of the runtime table src/game/paid_numbers.cpp ({number, "what"}
between its "paid-numbers begin" and "paid-numbers end" lines), which the send gate refuses
outside PaidRequests at run time; this check is the early warning. Every request number that
src/ sends through PaidRequests (send, run, sendFree, runFree, sendUnpaid or runUnpaid with a
literal number) must be in that table, every number of the table must be a row of the
paid-requests table (tests/game/paid_requests_test.cpp: a case {"what", number, ...}), and no
such number may be sent by sendRequest anywhere but in a function that the table lists as its free form (a sender
that PaidRequests runs), one comment line each:

    // free-form 16686 ActionCtrl::sender16686: a hammer breaks the egg

A PaidRequests call whose number is computed at run time is accepted only when the table lists
it with the numbers it takes, each a row:

    // run-time game/dungeon/dungeon_ctrl_vip.cpp numberOf(series, Reset) -> 13079

A free form or a run-time entry listed but no longer found is reported too, so the lists stay
true.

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

PAID_CALL = re.compile(
    r"PaidRequests::getInstance\(\)\s*\.\s*(?:send|run|sendFree|runFree|sendUnpaid|runUnpaid)\(")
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

    files = dict(sources(root))
    paid = {}  # number -> first place
    seen_run_time = set()
    for path, text in files.items():
        for m in PAID_CALL.finditer(text):
            arg = " ".join(arguments(text, m.end() - 1)[0][0].split())
            line = text.count("\n", 0, m.start()) + 1
            if arg.isdigit():
                paid.setdefault(int(arg), "%s:%d" % (path, line))
                continue
            key = (path, arg)
            if path.startswith("game/paid_requests."):
                continue  # the helper itself
            if key not in run_time:
                faults.append("src/%s:%d: paid request number '%s' is not a literal and the "
                              "table lists no run-time entry for it" % (path, line, arg))
                continue
            seen_run_time.add(key)
            for number in run_time[key]:
                paid.setdefault(number, "%s:%d" % (path, line))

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
