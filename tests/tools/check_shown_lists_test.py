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

    def test_only_game_and_common_sources_count(self):
        rc, out = self.run_check({"src/engine/widgets/list.cpp": CAPPED,
                                  "tests/game/strip_test.cpp": CAPPED})
        self.assertEqual(rc, 0, out)


if __name__ == "__main__":
    unittest.main()
