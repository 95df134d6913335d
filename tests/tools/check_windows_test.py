#!/usr/bin/env python3
"""The window placement check of tools/check_windows.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_windows.py")

# The item tips as they were: added to the message layer by hand, at z-order 0.
BY_HAND = """
void GoodsTips::open() {
    const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName("msg");
    layer->addChild(root_wnd);
}
"""
# A view opened on its tag's layer, then given the next z-order by hand.
Z_BY_HAND = """
std::shared_ptr<AssetsLessView> AssetsLessView::show(int64_t code) {
    auto view = std::make_shared<AssetsLessView>();
    view->open();
    setCommonUIZOrder(view->root_wnd);
    return view;
}
"""
THROUGH_HELPER = """
void GoodsTips::open() {
    // not services::ViewManager::getInstance().getLayerByName("msg") by hand
    common::openAbove(root_wnd, opener_.lock().get());
    const char* note = "getLayerByTag(";
}
"""
# A screen of the view layer: no window opens it, and it is not a window's source.
SCREEN = """
void BossView::open() { services::ViewManager::getInstance().addToLayerByTag(root, UI_TAG); }
"""


class WindowsCheck(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            files = dict(files)
            files.setdefault("src/common/window_placement.cpp",
                             "void openAbove() { getLayerByTag(own)->addChild(w); }\n")
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, TOOL, "--root", root],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_a_window_placed_by_hand_fails(self):
        cases = {
            "src/game/backpack/tips/goods_tips.cpp": (BY_HAND, 3, "getLayerByName"),
            "src/game/backpack/tips/assets_less_view.cpp": (Z_BY_HAND, 5, "setCommonUIZOrder"),
            "src/common/common_skill_tips.cpp": (SCREEN, 2, "addToLayerByTag"),
            "src/common/buy_alert.cpp": (Z_BY_HAND, 5, "setCommonUIZOrder"),
            "src/common/numerickeyboard.cpp": (BY_HAND, 3, "getLayerByName"),
            "src/game/daily/daily_tip.cpp": (SCREEN, 2, "addToLayerByTag"),
            # Windows named for what they are, not for a tips box.
            "src/common/shortcut_equip_panel.cpp": (SCREEN, 2, "addToLayerByTag"),
            "src/game/guild/guild_invite_popup.cpp": (BY_HAND, 3, "getLayerByName"),
            "src/game/mail/mail_read_dialog.cpp": (Z_BY_HAND, 5, "setCommonUIZOrder"),
        }
        for path, (code, line, call) in cases.items():
            with self.subTest(path):
                rc, out = self.run_check({path: code})
                self.assertEqual(rc, 1, out)
                self.assertIn("%s:%d: a window placed by hand (%s)" % (path, line, call), out)

    def test_the_helper_comments_strings_and_screens_pass(self):
        rc, out = self.run_check({"src/game/backpack/tips/goods_tips.cpp": THROUGH_HELPER,
                                  "src/game/boss/boss_view.cpp": SCREEN})
        self.assertEqual(rc, 0, out)

    def test_the_allow_list_keeps_a_file_with_its_reason_and_only_shrinks(self):
        path = "src/game/backpack/ui/shortcut_alert.cpp"
        allow = "# why\n%s  the main screen's alert, opened by no window\n" % path
        rc, out = self.run_check({path: SCREEN, "tools/windows_allow.txt": allow})
        self.assertEqual(rc, 0, out)
        rc, out = self.run_check({path: THROUGH_HELPER, "tools/windows_allow.txt": allow})
        self.assertEqual(rc, 1, out)
        self.assertIn("places no window by hand any more", out)
        rc, out = self.run_check({path: SCREEN, "tools/windows_allow.txt": path + "\n"})
        self.assertEqual(rc, 1, out)
        self.assertIn("gives no reason", out)


if __name__ == "__main__":
    unittest.main()
