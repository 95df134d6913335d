#!/usr/bin/env python3
"""Fails on a list cut to a count of our own before it is shown.

A screen shows every entry of the list it is given, laid out as its design lays them out. A count
that stops the cells, rows or markers short is the design's own number (a strip of three, five
heads), a bound on a server list that logs what it cuts (docs/features.md, "Server lists"), or a
page whose rest comes later; each such count is listed below with its reason. Any other one drops
entries without a word: the online check-in strip once kept 16 of a day's 20 rewards and the
devil train preview 20 of a row's rewards.

A count is a named one (kName or NAME), a local constant, or a number above one; set against a
size alone (list.size(), or a variable the function set from a size), any name is one too. Found:
- a std::min of a size and a count, or of a reckoning with a size and a named count;
- a list resized to a count;
- an if that leaves a loop or a function once a size reaches a count, or once a counter reaches
  it: one that leaves a loop (i >= kMax) or counts as it tests (++shown == kMax); joined with &&
  or ||, one that leaves a loop;
- a list grown only while its size stays below a count (a loop's condition, or an if or while
  that adds to it);
- a loop whose index runs to a count over a list: joined with && to the list's end (an index
  below its size, an iterator short of its end), or reading the list's entries by it (a list
  whose size the function takes, an entry whose fields it reads, or any read by at(i)); an array
  of places of our own is not a list.
A text's length (a std::string or std::string_view the function declares) is no list. A function is
the stretch between two closing braces at the start of a line. The key is the source file and the
count's name.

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
NUMBER = r"\d+(?:[uU]?[lL]{0,2}|[zZ])?"
NUMBER_RE = re.compile(r"^(\d+)(?:[uU]?[lL]{0,2}|[zZ])?$")
IDENT_RE = re.compile(r"[A-Za-z_]\w*")
NAMED_RE = re.compile(r"^" + COUNT + r"$")
NAMED_IN_RE = re.compile(r"\b(" + COUNT + r")\b")
MIN_RE = re.compile(r"\bstd::min\s*(?:<[^<>()]*>)?\s*\(")
HEAD_RE = re.compile(r"\b(for|while|if)\s*\(")
RESIZE_RE = re.compile(r"\.\s*resize\s*\(")
ADD_RE = re.compile(r"\b(?:push_back|emplace_back|append|push)\s*\(")
COMPARE_RE = re.compile(r"^(.*?)\s*(>=|<=|==|(?<!-)>(?!>)|(?<!<)<(?!<))\s*(.+)$", re.S)
END_RE = re.compile(r"!=\s*[\w.>\-]*(?:\.|->)r?end\(\)")
LEAVE_RE = re.compile(r"\s*\{?\s*(break|return|continue)\b")
HELD_RE = re.compile(r"\b(\w+)\s*(?:=(?!=)|\{)\s*([^;{}]*)")
LOCAL_COUNT_RE = re.compile(r"\b(?:const|constexpr)\s+(?:static\s+)?[\w:]+\s+(\w+)\s*(?:=|\{)\s*"
                            r"(" + NUMBER + r")\s*\}?\s*;")
# A text declared (a parameter or a local): its size is a length.
TEXT_RE = re.compile(r"\bstd::(?:string|string_view)\s*&?\s+(\w+)")
COUNTER_RE = re.compile(r"^(?:\+\+|--)?\s*(\w+)\s*(?:\+\+|--)?$")
# A template's arguments (static_cast<size_t>), whose brackets are no comparison.
TEMPLATE_RE = re.compile(r"(\w)\s*<[\w:\s,*&]*>(?=\s*[({])")
# A number's type made from a value: size_t{16}, int64_t(n).
TYPED_RE = re.compile(r"^(?:std::)?(?:u?int(?:8|16|32|64)_t|size_t|ptrdiff_t|int|long|unsigned)\s*"
                      r"[({]")
OPEN_CLOSE = {"(": ("(", ")"), "{": ("{", "}")}
CAST_RE = re.compile(r"^static_cast\s*<[^<>]*>\s*\((.*)\)$", re.S)
# A length of a drawn area or a text's width cuts no entry.
LENGTH_RE = re.compile(r"\b(?:double|float)\b")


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
    ("src/game/dailysign/fest/fest_gift_ctrl.cpp", "kShown"):
        "the festival gift page keeps the first three packs by start time and shows at most three "
        "pack rows",
    ("src/game/chongzhi/recharge/cz_cell.cpp", "4"):
        "the month card's title, its first four characters spaced: a text, not a list",
    ("src/game/dailygoal/view/goal_sub_panel.cpp", "kFormerLast"):
        "the day tabs split at the seventh: days 1 to 7 under \"前七天\", the rest under "
        "\"后七天\"",
    ("src/game/demontower/demon_tower_view.cpp", "3"):
        "the best-team summary names the first three teams, \"rank_1\" to \"rank_3\"; a touch "
        "opens the rank screen with the whole list",
    ("src/game/endless/partner/endless_hire_panel.cpp", "kMaxUnits"):
        "the hire market's twelve places, 3 to a line in 4 lines: up to 12 offers, which 18710's "
        "server-list bound keeps, logging a cut",
    ("src/game/arena/new/arena_report.cpp", "kPerPage"):
        "the report pages: a page's rows are made as the player turns to it",
    ("src/game/endless/view/endless_main_panel.cpp", "fortuneCellsOnScreen"):
        "the fortune row's width in heads on screen; the row scrolls to every partner",
    ("src/game/chat/chat_ctrl.cpp", "kModelFields"):
        "the fields of a model link, checked present first: not a list",
    ("src/game/chat/chat_ctrl.cpp", "20"):
        "the guild event window shows the first 20 entries of 13586's msg_list",
    ("src/game/automate/view/automate_project_list.cpp", "kPlans"):
        "the selector's four rows: the default plan and plans 1 to 3; a record of more is logged",
    ("src/game/backpack/ui/back_pack_bag_view.cpp", "cur_cell_num"):
        "the bag's cells in use, its capacity: the items shown are min(the list, the cells in use)",
    ("src/game/dungeon/gang/view/gang_dung_rank_unit.cpp", "max"):
        "a rank row shows its first three rewards and a \"...\" mark when there are more",
    ("src/game/dungeon/gang/view/gang_setting_scroll.cpp", "kRows"):
        "the drum's nine rows in display order, the ninth the spare row out of sight: they turn "
        "through every hour of the list, a shorter list repeating",
    ("src/game/dungeon/gang/view/gang_setting_view.cpp", "kWeekdays"):
        "21100's list is the seven weekdays, Monday first: seven columns; a longer list is logged",
    ("src/game/action/skypresent/sky_present_panel.cpp", "3"):
        "holiday 1015 carries exactly three packs, one for each slot; a record of more is logged",
    ("src/game/action/catrotate/cat_rotate_panel.cpp", "recordCap_"):
        "fortune_cat_records (30): the most draw-record lines the window shows",
    ("src/game/action/rotate/action_rotate_panel.cpp", "recordCap_"):
        "record_len (20): the most draw records the window shows",
    ("src/game/action/rotate/action_rotate_panel.cpp", "count"):
        "the records a push adds, drawn on top of the lines standing",
    ("src/game/action/skytreasure/action_sky_treasure_reward.cpp", "3"):
        "a lap row's three reward cells and the \"...\" after the third; a touch on the row shows "
        "every reward",
    ("src/game/action/hefu/action_multi_exchange.cpp", "kMaxCosts"):
        "the row's five cost places; an aim with more costs is logged",
    ("src/game/action/hefu/action_new_rank_view.cpp", "rankPlaces"):
        "the head places the ranking's server-list bound keeps; a longer ask is logged",
    ("src/game/action/breakeggs/action_break_eggs_panel.cpp", "from"):
        "the first prize of the page shown: an offset kept inside the list, not a count",
    ("src/game/action/rank_action/rank_action_base.cpp", "4"):
        "the type mark of the first four records; every record is listed",
    ("src/game/action/rank_action/rank_action_reward.cpp", "kShownCells"):
        "a tier row's two reward cells and its \"more\" label; a touch shows every reward",
    ("src/game/action/view/action_first_charge_panel.cpp", "kGridCells"):
        "the reward grid holds two rows of three: at most six rewards; a goal with more is logged",
    ("src/game/action/luckbox/luck_box_left_view.cpp", "9"):
        "a spin's steps round the board's nine places: not a list; a board with every prize won "
        "stops the spin",
    ("src/game/action/kaifu/action_attention_view.cpp", "2"):
        "the page's two gifts, the photo-sharing and the messaging gift; a record of more is "
        "logged",
    ("src/game/action/kaifu/action_rank_item.cpp", "k"):
        "splits a tier's rewards at its mark into two halves: nothing is dropped",
    ("src/game/action/kaifu/action_ride_luck_view.cpp", "kMaxSpines"):
        "the luck page's eight skeleton places; a keyword with more is logged",
    ("src/game/answer/answer_view.cpp", "2"):
        "the help text names the quiz's two opening windows",
    ("src/game/answer/quiz_awards.cpp", "2"):
        "the quiz page's two score rewards, at a quarter and three quarters of its width",
    ("src/game/battle/battle_view.cpp", "shown_skills"):
        "clamps a button's index to the skills shown: a lookup, not a list",
    ("src/game/battle/skill_act_anims.cpp", "20"):
        "a colour matrix of exactly twenty values: not a list",
    ("src/game/achieve/achieve_item.cpp", "3"):
        "an achievement's three stars",
    ("src/common/auto_scroll_view.cpp", "count"):
        "the first page of rows: the next is added as the list reaches its end",
    ("src/common/common_notice.cpp", "kMaxEntries"):
        "the notice lists up to eight received assets or items, in two rows of four; the ninth "
        "and later are ignored and logged",
}


def sources(root):
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, root).replace(os.sep, "/"), f.read()


def bare(expr):
    """An expression without the casts, brackets and qualifiers around it."""
    expr = expr.strip()
    while True:
        m = CAST_RE.match(expr)
        typed = TYPED_RE.match(expr)
        if m and matching(expr, expr.index("(")) == len(expr) - 1:
            expr = m.group(1).strip()
        elif typed and matching(expr, typed.end() - 1, *OPEN_CLOSE[expr[typed.end() - 1]]) == (
                len(expr) - 1):
            expr = expr[typed.end() : -1].strip()
        elif expr.startswith("(") and matching(expr, 0) == len(expr) - 1:
            expr = expr[1:-1].strip()
        else:
            return re.sub(r"^(?:\w+::)+", "", expr)


def split_logic(cond):
    """The parts of a condition joined at its top level by && or ||."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(cond):
        c = cond[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and cond[i : i + 2] in ("&&", "||"):
            parts.append(cond[start:i].strip())
            start = i + 2
            i += 1
        i += 1
    parts.append(cond[start:].strip())
    return parts


def split(text, sep):
    """`text` split at `sep` outside brackets."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == sep and depth == 0:
            parts.append(text[start:i].strip())
            start = i + 1
    parts.append(text[start:].strip())
    return parts


class Scope:
    """What a function body holds: names of sizes held in a variable, and local counts."""

    def __init__(self, body):
        self.sizes = set()
        for m in HELD_RE.finditer(body):
            if "size()" in m.group(2) and not LENGTH_RE.search(m.group(2)):
                self.sizes.add(m.group(1))
        self.counts = {m.group(1) for m in LOCAL_COUNT_RE.finditer(body)}
        self.texts = set(TEXT_RE.findall(body))

    def is_text(self, expr):
        """Whether an expression is the size of a text, whose length is no list."""
        m = re.fullmatch(r"(\w+)\s*(?:\.|->)\s*size\(\)", bare(expr))
        return m is not None and m.group(1) in self.texts

    def is_size(self, expr):
        return "size()" in expr or any(w in self.sizes for w in IDENT_RE.findall(expr))

    def is_bare_size(self, expr):
        e = bare(expr)
        return re.fullmatch(r"[\w.>\-]*(?:\.|->)size\(\)", e) is not None or e in self.sizes

    def count(self, expr, any_name=False):
        """The name of the count an expression is, or None: a named count, a local constant, a
        literal above one, or with any_name a lower-case name or a call of no arguments."""
        if self.is_size(expr) or LENGTH_RE.search(expr):
            return None
        e = bare(expr)
        m = NUMBER_RE.match(e)
        if m:
            return m.group(1) if int(m.group(1)) > 1 else None
        if re.fullmatch(r"\w+", e) and (NAMED_RE.match(e) or e in self.counts):
            return e
        m = re.fullmatch(r"(?:\w+(?:\.|->))*(\w+)(?:\(\))?", e)
        if any_name and m and not re.fullmatch(r"\d+", m.group(1)):
            return m.group(1)
        return None


def bodies(code):
    """(start, end) of each stretch between closing braces at the start of a line."""
    ends = [m.start() for m in re.finditer(r"\n\}", code)] + [len(code)]
    start = 0
    for end in ends:
        yield start, end
        start = end + 1


def statement_end(code, at):
    """The end of the block or statement that starts at `at`."""
    block = re.compile(r"\s*\{").match(code, at)
    if block:
        return matching(code, block.end() - 1, "{", "}")
    head = HEAD_RE.match(code, len(code) - len(code[at:].lstrip()))
    if head:
        return statement_end(code, matching(code, head.end() - 1) + 1)
    stop = code.find(";", at)
    return len(code) if stop < 0 else stop


def cuts(code):
    """(line, count name, text) of each cut found in a source text."""
    code = strip_comments(code)
    found = []
    for start, end in bodies(code):
        scope = Scope(code[start:end])
        found += cuts_in(code, start, end, scope)
    return sorted(set(found))


def cuts_in(code, start, stop, scope):
    found = []

    def line(pos):
        return code.count("\n", 0, pos) + 1

    for m in MIN_RE.finditer(code, start, stop):
        end = matching(code, m.end() - 1)
        text = code[m.end() : end]
        args = split(text, ",")
        if len(args) != 2 or LENGTH_RE.search(text):
            continue
        # Against a size alone any name or number is a count; against a reckoning with a size
        # (what is left of a list past a page's start), a named count.
        alone = any(scope.is_bare_size(a) for a in args)
        if not alone and not any(scope.is_size(a) for a in args):
            continue
        if any(scope.is_text(a) for a in args):
            continue
        for a in args:
            if scope.is_size(a):
                continue
            name = scope.count(a, any_name=True) if alone else None
            for n in [name] if name else NAMED_IN_RE.findall(a):
                found.append((line(m.start()), n, "std::min(" + text.strip() + ")"))
    for m in RESIZE_RE.finditer(code, start, stop):
        owner = re.search(r"(\w+)\s*$", code[start : m.start()])
        if owner and owner.group(1) in scope.texts:
            continue
        end = matching(code, m.end() - 1)
        text = code[m.end() : end]
        name = scope.count(text)
        if name:
            found.append((line(m.start()), name, "resize(" + text.strip() + ")"))
    for m in HEAD_RE.finditer(code, start, stop):
        end = matching(code, m.end() - 1)
        cond = code[m.end() : end].strip()
        kind = m.group(1)
        at = line(m.start())
        if kind == "for":
            pieces = split(cond, ";")
            if len(pieces) != 3:
                continue
            cond = pieces[1]
        parts = [COMPARE_RE.match(TEMPLATE_RE.sub(r"\1", p)) for p in split_logic(cond)]
        parts = [(bare(p.group(1)), p.group(2), bare(p.group(3))) for p in parts if p]
        if kind == "if":
            leave = LEAVE_RE.match(code, end + 1)
            hit = None
            joined = len(parts) > 1 or "&&" in cond or "||" in cond
            for left, op, right in parts if leave else []:
                if op not in (">=", ">", "==") or (joined and leave.group(1) != "break"):
                    continue
                name = scope.count(right)
                counter = COUNTER_RE.match(left)
                counting = counter and ("++" in left or leave.group(1) == "break")
                if name and ("size()" in left or counting):
                    hit = name
                    break
            if hit:
                found.append((at, hit, "if (" + cond + ")"))
                continue
        below = None
        for left, op, right in parts:
            if op in ("<", "<=") and "size()" in left:
                below = below or scope.count(right)
        if below:
            if kind != "for" and not ADD_RE.search(code, end + 1, statement_end(code, end + 1) + 1):
                continue
            found.append((at, below, kind + " (" + cond + ")"))
            continue
        if kind == "if":
            continue
        # An index run to a count, over a list it also runs to the end of, or that its body reads.
        bounded = {}
        ended = set()
        walks = any(END_RE.search(p) for p in split_logic(cond))
        for left, op, right in parts:
            if op in ("<", "<=") and re.fullmatch(r"\w+", left):
                if scope.is_size(right):
                    ended.add(left)
                else:
                    name = scope.count(right)
                    if name:
                        bounded[left] = name
        for index, name in bounded.items():
            body_end = statement_end(code, end + 1)
            body = code[end + 1 : body_end + 1]
            if index in ended or walks or reads_list(code[start:stop], body, index):
                found.append((at, name, kind + " (" + cond + ")"))
    return found


def reads_list(scope_text, body, index):
    """Whether a loop's body reads a list's entry by the index: a list whose size the function
    takes, an entry whose fields it reads, or a read by at(i) (not an array of places of our
    own read by [i])."""
    # A bounds-checked read (list.at(i), list->at(i)) says the list may hold fewer entries than
    # the count: it is a list, not places of our own.
    if re.search(r"(?:\.|->)\s*at\s*\(\s*(?:static_cast\s*<[^<>]*>\s*\()?\s*" + index +
                 r"\b", body):
        return True
    for m in re.finditer(r"\b(\w+)\s*\[\s*(?:static_cast\s*<[^<>]*>\s*\()?\s*" + index + r"\b",
                         body):
        name = m.group(1)
        close = matching(body, body.index("[", m.start()), "[", "]")
        after = body[close + 1 : close + 12]
        if re.search(r"\b" + name + r"\s*(?:\.|->)\s*size\(\)", scope_text):
            return True
        if re.match(r"\s*(?:\[\s*\"|\.isTable\(\))", after):
            return True
    return False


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
