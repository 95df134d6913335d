#!/usr/bin/env python3
"""The server-list check of tools/check_server_lists.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_server_lists.py")

# A page of rows kept straight from the message, three ways.
RANGE_FOR = """
void ChiefCtrl::handle18865(const Value& msg) {
    for (const Value& row : msg["rank_list"].elements())
        data->addRow(row);
}
"""
COUNTED_THROUGH_A_LOCAL = """
void ChiefCtrl::handle18865(const engine::Value& msg) {
    const Value& rows = msg["rank_list"];
    for (int64_t i = 1; i <= rows.size(); ++i)
        data->addRow(rows[i]);
}
"""
IN_A_LAMBDA = """
void ChiefCtrl::registerProtocals() {
    defineHandler("handle18865", [this](const Value& msg) {
        msg["rank_list"].forEach([&](const engine::Key&, const Value& row) { data->addRow(row); });
    });
}
"""

# The same page taken with its cap: the taken list walks freely, a field read is no walk.
TAKEN = """
void ChiefCtrl::handle18865(const Value& msg) {
    const Value rows = takeList(18865, msg["rank_list"], "rank_list", kMaxRows);
    for (const Value& row : rows.elements())
        data->addRow(row);
    for (const Value& e : takeList(18865, msg["award"], "award", 4))
        data->addAward(e);
    if (msg["rank_list"].size() > 0) data->setMine(msg["my_rank"].toInt(0));
}
"""

CHIEF = "src/game/chief/chief_ctrl.cpp"


class ServerListsCheck(unittest.TestCase):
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

    def test_a_walk_over_a_message_list_fails(self):
        for name, source, line in (("range for", RANGE_FOR, 3),
                                   ("counted through a local", COUNTED_THROUGH_A_LOCAL, 4),
                                   ("in a lambda", IN_A_LAMBDA, 4)):
            with self.subTest(name):
                rc, out = self.run_check({CHIEF: source})
                self.assertEqual(rc, 1, out)
                self.assertIn('%s:%d: the list "rank_list"' % (CHIEF, line), out)

    def test_taken_lists_and_comments_pass(self):
        commented = "".join("// " + line + "\n" for line in RANGE_FOR.splitlines())
        rc, out = self.run_check({CHIEF: TAKEN + commented})
        self.assertEqual(rc, 0, out)

    def test_an_allowed_walk_passes_only_in_its_file(self):
        summed = RANGE_FOR.replace("rank_list", "MonList")
        rc, out = self.run_check({"src/game/dungeon/sworn/sworn_side_ui.cpp": summed})
        self.assertEqual(rc, 0, out)
        rc, out = self.run_check({CHIEF: summed})
        self.assertEqual(rc, 1, out)


if __name__ == "__main__":
    unittest.main()
