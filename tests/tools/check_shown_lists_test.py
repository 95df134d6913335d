#!/usr/bin/env python3
"""The shown-lists check of tools/check_shown_lists.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_shown_lists.py")

# The preview row as it once was: 20 of a row's rewards, the rest dropped.
CAPPED = """
constexpr size_t kMaxRewards = 20;
void DeviltrainPreviewCell::createGoods(const std::vector<Value>& entries, double x, double y) {
    const size_t n = std::min(entries.size(), kMaxRewards);
    for (size_t i = 0; i < n; ++i) make(entries[i]);
}
"""

# Cells made until a count of our own, the loop left there.
LEFT = """
void Strip::fill(const Value& list) {
    for (const Value& e : list.elements()) {
        if (cells.size() >= kMaxCells) return;
        cells.push_back(make(e));
    }
    int k = 0;
    for (const Value& e : list.elements()) {
        if (k >= MAX_HEADS) break;
        ++k;
    }
}
"""

# A list grown only while it is short of a count: in the loop's condition, and in an if that adds.
GROWN_BELOW = """
std::vector<Value> elements(const Value& list) {
    std::vector<Value> out;
    for (int64_t i = 1; i <= list.size() && out.size() < kMaxCells; ++i)
        if (list[i].isTable()) out.push_back(list[i]);
    for (const Value& e : list.elements())
        if (e.isTable() && offers.size() < kMaxOffers) offers.push_back(e);
    if (queue.size() < MAX_QUEUE) {
        queue.push_back(e);
    }
    return out;
}
"""

# What cuts no entry: a range guard, a scroll area's height from its rows, a count of another kind
# of thing, the lesser of two sizes.
NOT_A_CUT = """
void Page::open(int tab, const Value& list) {
    if (tab < 1 || tab > kTabs) return;
    if (requestTimes >= kMaxRequests) return;
    const double h = std::min(kStep * static_cast<double>(list.size()), kMaxHeight);
    const size_t n = std::min(names.size(), labels.size());
    if (pieces.size() < kFields) return;
    // const size_t cut = std::min(list.size(), kMaxRows);
}
"""


# Each form a cut takes, one small source apiece: (what it is, source, line, count named).
FORMS = [
    ("a literal count", """
void Strip::fill(const Value& list) {
    const int64_t n = std::min<int64_t>(list.size(), 16);
    for (int64_t i = 1; i <= n; ++i) add(list[i]);
}
""", 3, "16"),
    ("a count made a size's type", """
void Strip::fill(const std::vector<Value>& list) {
    for (size_t i = 0; i < std::min(list.size(), size_t{16}); ++i) add(list[i]);
}
""", 3, "16"),
    ("a lower-case count", """
void Strip::fill(const std::vector<Value>& list, size_t maxShown) {
    for (size_t i = 0; i < std::min(list.size(), maxShown); ++i) add(list[i]);
}
""", 3, "maxShown"),
    ("a local count", """
void Strip::fill(const Value& list) {
    constexpr int kept = 5;
    int k = 0;
    for (const Value& e : list.elements()) {
        if (k >= kept) break;
        add(e);
        ++k;
    }
}
""", 6, "kept"),
    ("a size held in a variable first", """
void Strip::fill(const Value& list) {
    const int64_t n = list.isTable() ? list.size() : 0;
    for (int64_t i = 1; i <= std::min<int64_t>(n, kMaxRows); ++i) add(list[i]);
}
""", 4, "kMaxRows"),
    ("a loop to a named count over a list", """
void Board::show(const Value& list) {
    for (int64_t i = 1; i <= kMaxRows; ++i) {
        if (!list[i].isTable()) break;
        addRow(list[i]["name"].toText());
    }
}
""", 3, "kMaxRows"),
    ("a loop to a named count reading the list by at(i)", """
void Strip::fill(const std::vector<Value>& list) {
    for (size_t i = 0; i < kMaxShown; ++i) show(list.at(i));
}
""", 3, "kMaxShown"),
    ("a loop to a number reading the list by ->at(i)", """
void Strip::fill(const std::vector<Value>* list) {
    for (int i = 0; i < 8; ++i) {
        show(list->at(static_cast<size_t>(i)));
    }
}
""", 3, "8"),
    ("a counter reaching the count as it counts", """
void Strip::fill(const Value& list) {
    size_t shown = 0;
    for (const Value& e : list.elements()) {
        add(e);
        if (++shown == kMax) break;
    }
}
""", 6, "kMax"),
    ("a counter counted as it is tested, leaving the function", """
void Strip::fill(const Value& list) {
    size_t shown = 0;
    for (const Value& e : list.elements()) {
        add(e);
        if (++shown >= kMax) return;
    }
}
""", 6, "kMax"),
    ("a list resized to the count", """
void Strip::fill(const Value& list) {
    cells = makeCells(list);
    cells.resize(kMax);
}
""", 4, "kMax"),
    ("a counter test joined with &&", """
void Strip::fill(const Value& list, bool wrap) {
    int k = 0;
    for (const Value& e : list.elements()) {
        if (k >= kMaxHeads && !wrap) break;
        add(e);
        ++k;
    }
}
""", 5, "kMaxHeads"),
    ("an index bound joined with && to the end of the list", """
void Strip::fill(const std::vector<Value>& list) {
    for (size_t i = 0; i < list.size() && i < kMaxHeads; ++i) add(list[i]);
}
""", 3, "kMaxHeads"),
    ("a counter joined with && to an iterator over the list", """
void Strip::fill(const std::vector<Value>& list) {
    size_t n = 0;
    for (auto it = list.begin(); it != list.end() && n < kMaxHeads; ++it, ++n) add(*it);
}
""", 4, "kMaxHeads"),
]

# What the forms above must not take for a cut: places of our own run to their count, a clamp
# of an index to a list, a page's end, a text's length checked or cut, a list resized to its own
# size.
NOT_A_CUT_EITHER = """
void Page::build() {
    for (int k = 1; k <= kCards; ++k) cards[k - 1].node = find(std::to_string(k));
    for (int64_t f = 1; f <= 3; ++f) hands[f - 1]->setGrayAndUnClick(true);
}
void Page::show(const Value& list, int64_t page, const std::string& name) {
    const int64_t last = std::min<int64_t>(list.size(), page * perPage);
    const size_t next = std::min(selected + 1, rows.size());
    if (name.empty() || name.size() > 6) return;
    std::string shown = name;
    shown.resize(kShown);
    std::printf("%.*s", static_cast<int>(std::min<size_t>(name.size(), 80)), name.data());
    rows.resize(list.size());
    for (int64_t i = 1; i <= list.size(); ++i) rows[i - 1] = list[i];
}
"""

class ShownListsCheck(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, TOOL, "--root", root],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_a_list_cut_to_a_count_of_our_own_fails(self):
        cases = [
            (CAPPED, "src/game/deviltrain/view/message/deviltrain_preview_cell.cpp",
             ["deviltrain_preview_cell.cpp:4:", "kMaxRewards"]),
            (LEFT, "src/common/strip.cpp", ["strip.cpp:4:", "kMaxCells", "strip.cpp:9:",
                                             "MAX_HEADS"]),
            (GROWN_BELOW, "src/game/deviltrain/view/message/deviltrain_msg_view.cpp",
             ["deviltrain_msg_view.cpp:4:", "kMaxCells", "deviltrain_msg_view.cpp:7:",
              "kMaxOffers", "deviltrain_msg_view.cpp:8:", "MAX_QUEUE"]),
        ]
        for source, path, named in cases:
            with self.subTest(path=path):
                rc, out = self.run_check({path: source})
                self.assertEqual(rc, 1, out)
                for n in named:
                    self.assertIn(n, out)

    def test_what_cuts_no_entry_passes(self):
        rc, out = self.run_check({"src/game/page.cpp": NOT_A_CUT})
        self.assertEqual(rc, 0, out)

    def test_each_form_of_a_cut_fails(self):
        for what, source, line, name in FORMS:
            with self.subTest(what):
                rc, out = self.run_check({"src/game/strip.cpp": source})
                self.assertEqual(rc, 1, out)
                self.assertIn("strip.cpp:%d:" % line, out)
                self.assertIn("to %s, a count" % name, out)

    def test_each_form_is_found_once_at_its_line(self):
        import importlib.util
        spec = importlib.util.spec_from_file_location("check_shown_lists", TOOL)
        check = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(check)
        for what, source, line, name in FORMS:
            with self.subTest(what):
                self.assertEqual([(line, name)], [(l, n) for l, n, _ in check.cuts(source)])

    def test_a_count_in_the_table_passes_in_its_own_file_only(self):
        summary = """
void DemonTowerView::updateRankList(const Value& teams) {
    for (int64_t i = 1; i <= std::min<int64_t>(teams.size(), 3); ++i) line(teams[i]);
}
"""
        rc, out = self.run_check({"src/game/demontower/demon_tower_view.cpp": summary})
        self.assertEqual(rc, 0, out)
        rc, out = self.run_check({"src/game/demontower/demon_tower_rank_ui.cpp": summary})
        self.assertEqual(rc, 1, out)
        self.assertIn("demon_tower_rank_ui.cpp:3:", out)

    def test_places_clamps_pages_and_texts_pass(self):
        rc, out = self.run_check({"src/game/page.cpp": NOT_A_CUT_EITHER})
        self.assertEqual(rc, 0, out)

    def test_only_game_and_common_sources_count(self):
        rc, out = self.run_check({"src/engine/widgets/list.cpp": CAPPED,
                                  "tests/game/strip_test.cpp": CAPPED})
        self.assertEqual(rc, 0, out)


if __name__ == "__main__":
    unittest.main()
