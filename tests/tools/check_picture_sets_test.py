#!/usr/bin/env python3
"""The one-set-per-picture check of tools/check_picture_sets.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_picture_sets.py")

# The phrase cell and the mission cell as they were: "bg_9" from the common set in one, from
# the background set in the other.
PHRASE = """
RefWordUI::RefWordUI() {
    root_ = engine::Button::create(common::PathTool::getCommonRes("bg_9"),
                                   common::PathTool::getCommonRes("bg_9_1"));
}
"""
TASK = """
void RefTaskUI::selected(bool flag) {
    bg->loadTexture(common::PathTool::getBgRes(flag ? "bg_9_1" : "bg_9"));
}
"""
# Names completed at run time, and a name only a comment or a later argument gives.
PREFIX_COMMON = """
auto frame = PathTool::getCommonRes("qualitycell" + std::to_string(quality));
"""
PREFIX_BG = """
auto frame = PathTool::getBgRes("qualitycell" + std::to_string(q), true);
"""
ONE_SET = """
// not PathTool::getCommonRes("bg_9") here
auto strip = common::createImage(root, PathTool::getBgRes("bg_9"), 0, 0, "bg_19");
auto line = common::createImage(root, PathTool::getCommonRes("line6"), 0, 0, "bg_9");
"""


class PictureSetsCheck(unittest.TestCase):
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

    def test_a_name_from_two_sets_fails_with_both_places(self):
        code, out = self.run_check({"src/game/chat/ref/ref_pages.cpp": PHRASE,
                                    "src/game/chat/ref/ref_task_pages.cpp": TASK})
        self.assertEqual(code, 1)
        self.assertIn("picture 'bg_9' is loaded from two sets", out)
        self.assertIn("picture 'bg_9_1' is loaded from two sets", out)
        self.assertIn("ref_pages.cpp:3", out)
        self.assertIn("ref_task_pages.cpp:3", out)

    def test_a_prefix_counts_as_its_name(self):
        code, out = self.run_check({"src/a.cpp": PREFIX_COMMON, "src/b.cpp": PREFIX_BG})
        self.assertEqual(code, 1)
        self.assertIn("'qualitycell'", out)

    def test_names_of_one_set_pass(self):
        code, out = self.run_check({"src/a.cpp": ONE_SET, "src/b.cpp": TASK})
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
