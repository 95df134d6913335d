#!/usr/bin/env python3
"""The held-screen check of tools/check_held_screens.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_held_screens.py")

ENGINE = """
namespace engine {
class Node {};
class Widget : public Node {};
using NodePtr = std::shared_ptr<Node>;
}
namespace base {
class CommonUI {};
class BaseView : public CommonUI {};
}
"""
VIEWS = """
class BossView : public base::BaseView, public std::enable_shared_from_this<BossView> {
  public:
    void open() { std::shared_ptr<BossView> self = shared_from_this(); }
};
// No node by its base: a side bar that keeps its root.
class SideBar {
    engine::NodePtr root;
};
struct BossRecord {
    int64_t bid = 0;
};
"""

# A controller holding screens plainly, three ways.
PLAIN = """
class BossCtrl : public base::Controller<BossCtrl> {
  public:
    const std::shared_ptr<BossView>& getView() const { return view; }
    std::shared_ptr<BossView> makeView();

  private:
    std::shared_ptr<BossView> view;
    std::shared_ptr<SideBar> side = nullptr;
    engine::NodePtr effect;
    std::shared_ptr<BossRecord> record;
};
"""

HELD = """
class BossCtrl : public base::Controller<BossCtrl> {
  private:
    HeldScreen<BossView> view;
    HeldScreen<engine::Node> effect;
    std::weak_ptr<SideBar> side;
    std::shared_ptr<BossRecord> record;
    // std::shared_ptr<BossView> old;
};
// Not a controller: a window holds its parts.
class BossPanel : public base::BaseView {
    std::shared_ptr<SideBar> side;
};
"""

CTRL = "src/game/boss/boss_ctrl.h"


class HeldScreensCheck(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            files = dict(files)
            files.setdefault("src/engine/core/node.h", ENGINE)
            files.setdefault("src/game/boss/boss_view.h", VIEWS)
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, TOOL, "--root", root],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_a_plain_screen_member_fails(self):
        rc, out = self.run_check({CTRL: PLAIN})
        self.assertEqual(rc, 1, out)
        for line, member, kind in ((8, "view", "BossView"), (9, "side", "SideBar"),
                                   (10, "effect", "Node")):
            self.assertIn("%s:%d: BossCtrl::%s holds the screen %s" % (CTRL, line, member, kind),
                          out)
        self.assertNotIn("record", out)
        self.assertNotIn("makeView", out)
        self.assertIn("3 controller-held screen(s)", out)

    def test_held_weak_and_window_parts_pass(self):
        rc, out = self.run_check({CTRL: HELD})
        self.assertEqual(rc, 0, out)

    def test_every_controller_suffix_is_read(self):
        for name in ("AlchemyCrtl", "DungeonMgr", "ChatWindows"):
            with self.subTest(name):
                rc, out = self.run_check({CTRL: PLAIN.replace("BossCtrl", name)})
                self.assertEqual(rc, 1, out)
                self.assertIn(name + "::view", out)
        rc, out = self.run_check({CTRL: PLAIN.replace("BossCtrl", "BossPanel")})
        self.assertEqual(rc, 0, out)

    def test_an_allowed_member_passes_only_in_its_class(self):
        allow = "# reasons\nBossCtrl.view  a part of the window\nBossCtrl.side  same\n" \
                "BossCtrl.effect  same\n"
        rc, out = self.run_check({CTRL: PLAIN, "tools/held_screens_allow.txt": allow})
        self.assertEqual(rc, 0, out)
        rc, out = self.run_check({CTRL: PLAIN.replace("BossCtrl", "ArenaCtrl"),
                                  "tools/held_screens_allow.txt": allow})
        self.assertEqual(rc, 1, out)


if __name__ == "__main__":
    unittest.main()
