#!/usr/bin/env python3
"""Fails on a list cut to a count of our own before it is shown.

A screen shows every entry of the list it is given, laid out as its design lays them out. A count
that stops the cells, rows or markers short is the design's own number (a strip of three, five
heads), a bound on a server list that logs what it cuts (docs/features.md, "Server lists"), or a
page whose rest comes later; each such count is listed below with its reason. Any other one drops
entries without a word: the online check-in strip once kept 16 of a day's 20 rewards and the
devil train preview 20 of a row's rewards.

Found: a std::min whose arguments hold a size() and a named count (kName or NAME); an if that
leaves a loop or a function once a size or an index reaches a named count; and a list grown only
while a size stays below a named count (a loop's condition, or an if that adds to a list). The
key is the source file and the count's name.

Usage: python3 tools/check_shown_lists.py [--root DIR]
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feature_links import matching, strip_comments  # noqa: E402

FOLDERS = ("src/game", "src/common")
COUNT = r"(?:k[A-Z]\w*|[A-Z][A-Z0-9]*_[A-Z0-9_]+|[A-Z]{3,}\d*)"
COUNT_RE = re.compile(r"\b(" + COUNT + r")\b")
MIN_RE = re.compile(r"\bstd::min\s*(?:<[^<>()]*>)?\s*\(")
HEAD_RE = re.compile(r"\b(for|while|if)\s*\(")
BELOW_RE = re.compile(r"size\(\)\)?\s*<=?\s*(?:\w+::)*(" + COUNT + r")\b")
ADD_RE = re.compile(r"\b(?:push_back|emplace_back|append|push)\s*\(")
REACH_RE = re.compile(r"^(.*?)\s*(?:>=|>)\s*(?:\w+::)*(" + COUNT + r")$", re.S)
LEAVE_RE = re.compile(r"\s*\{?\s*(break|return|continue)\b")

# (file, count) -> why the count may stop what is shown.
ALLOWED = {
    ("src/game/achieve/achieve_data.cpp", "kRecentMax"):
        "the five achievements that most recently moved, as designed",
    ("src/game/action/action_ctrl_sky_treasure.cpp", "kMaxHuntRecords"):
        "the hunt's records kept across throws, the newest fifty: what the feature keeps across "
        "messages is bounded",
    ("src/game/action/action_data_wheels.cpp", "kRotateRecordCap"):
        "the wheel's records kept across draws, the newest fifty; the window shows record_len "
        "(20) of them",
    ("src/game/action/hefu/action_marray_rank.cpp", "kMinEntries"):
        "pads the ranking to the design's least rows; it cuts nothing",
    ("src/game/backpack/back_pack_ctrl_gain.cpp", "MAX_EFFECT_QUEUE"):
        "the design's queue of at most three waiting reveals; a dropped one is logged",
    ("src/common/deviltrain_stage_view.cpp", "kMaxZones"):
        "a zone is a band of one-byte role levels: 255 at most; a longer table is logged",
    ("src/common/global_message_mgr.cpp", "kMaxWaiting"):
        "the design's waiting list of the vertical notices holds at most ten texts",
    ("src/common/gm_cmd.cpp", "kRememberBelow"):
        "a command's length, not a list: a longer command is not remembered",
    ("src/game/action/breakeggs/action_break_eggs_panel.cpp", "kLines"):
        "the design's fifteen record lines show the first fifteen records",
    ("src/game/action/breakeggs/action_break_eggs_panel.cpp", "kPrizes"):
        "the prize strip's pages of six: its arrows turn to the rest",
    ("src/game/action/festivalblessing/action_festival_blessing_view.cpp", "kColumns"):
        "the design's three columns of blessings; a record with more is logged",
    ("src/game/action/skygift/action_sky_gift_effect.cpp", "kMaxCells"):
        "a screen of gifts at a time: every gift is held and the next drops as one is picked up",
    ("src/game/answer/answer_data.cpp", "kMaxOptions"):
        "the lucky quiz's four options, A to D",
    ("src/game/auction/components/auction_record_ui.cpp", "kRowsPerPage"):
        "a page of records: the next comes as the list reaches its end",
    ("src/game/backpack/tips/goods_base_tips_content.cpp", "kPerRow"):
        "names in rows of three: every name is placed, a row at a time",
    ("src/game/battle/battle_fail.cpp", "kMaxIcons"):
        "the defeat screen offers the first four of its icons, as designed",
    ("src/game/chat/ref/ref_task_pages.cpp", "kMaxCells"):
        "the task page shows the first ten accepted missions, as designed",
    ("src/game/demontower/demon_tower_rank_ui.cpp", "kMaxTabs"):
        "the rank screen's tabs are the design's three best teams, \"第一名\" to \"第三名\"",
    ("src/game/dungeon/dung_ui_win.cpp", "kPerPage"):
        "the victory screen's reward pages: its arrows turn to the rest",
    ("src/game/dungeon/escort/view/escort_sideui.cpp", "kMaxPops"):
        "the design drops a new text while more than four are on the layer",
    ("src/game/dungeon/gang/view/gang_dung_small_map_ui.cpp", "kMaxMarkers"):
        "the monsters 21104's server-list bound keeps (200); a cut is logged",
    ("src/game/dungeon/goldencicada/view/goldencicada_stage_view.cpp", "kMaxZones"):
        "a zone is a band of one-byte role levels: 255 at most; a longer table is logged",
    ("src/game/endless/view/endless_main_panel.cpp", "kRewardCells"):
        "the partner page shows the first two reward entries, as designed",
    ("src/game/equip/ui/fuse/equip_fuse_compose.cpp", "MAX_CELLS"):
        "a recipe's materials are five at most by its design",
    ("src/game/equipforge/view/equipforge_cost_view_partner.cpp", "kMaxCells"):
        "the cost strip's room of four cells, as designed; a longer design row is logged",
}


def sources(root):
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, root).replace(os.sep, "/"), f.read()


def cuts(code):
    """(line, count name, text) of each cut found in a source text."""
    code = strip_comments(code)
    found = []
    for m in MIN_RE.finditer(code):
        end = matching(code, m.end() - 1)
        args = code[m.end() : end]
        # A length of a drawn area (a list's height from its rows) cuts no entry: it scrolls.
        if "size()" not in args or "double" in args:
            continue
        for name in COUNT_RE.findall(args):
            found.append((code.count("\n", 0, m.start()) + 1, name, "std::min(" + args.strip() + ")"))
    for m in HEAD_RE.finditer(code):
        end = matching(code, m.end() - 1)
        cond = code[m.end() : end].strip()
        line = code.count("\n", 0, m.start()) + 1
        # A size reaching the count leaves (break, return, continue); a plain counter reaching
        # it leaves its loop (break).
        reach = REACH_RE.match(cond)
        leave = LEAVE_RE.match(code, end + 1)
        if m.group(1) == "if" and reach and leave and "||" not in cond and "&&" not in cond:
            left = reach.group(1)
            if "size()" in left or (re.fullmatch(r"\w+", left) and leave.group(1) == "break"):
                found.append((line, reach.group(2), "if (" + cond + ")"))
                continue
        # A list grown only while its size is below the count: a loop's condition, or an if or
        # while that adds to it.
        below = BELOW_RE.search(cond)
        if not below:
            continue
        if m.group(1) != "for":
            block = re.compile(r"\s*\{").match(code, end + 1)
            stop = matching(code, block.end() - 1, "{", "}") if block else code.find(";", end)
            if not ADD_RE.search(code, end + 1, stop + 1):
                continue
        found.append((line, below.group(1), m.group(1) + " (" + cond + ")"))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    problems = []
    seen = set()
    for path, code in sources(root):
        for line, name, text in cuts(code):
            seen.add((path, name))
            if (path, name) not in ALLOWED:
                problems.append("%s:%d: %s cuts what is shown to %s, a count of our own: show "
                                "every entry, or give the count its reason in "
                                "tools/check_shown_lists.py" % (path, line, " ".join(text.split()),
                                                                name))
    for key in sorted(set(ALLOWED) - seen):
        if os.path.exists(os.path.join(root, key[0])):
            problems.append("%s: %s is allowed but no longer cuts anything: take the entry out"
                            % key)
    for p in problems:
        print(p)
    if problems:
        print("%d list(s) cut short" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
