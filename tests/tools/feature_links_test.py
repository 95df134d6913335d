#!/usr/bin/env python3
"""The open-link check of tools/feature_links.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "feature_links.py")

OWNER_H = """
#pragma once
namespace game {
class FriendCtrl : public base::Controller<FriendCtrl> {
  public:
    bool isFriend(const std::string& srvId, int64_t rid = defaultRid()) const;
    int64_t appCount() const { return static_cast<int64_t>(list_.count()); }
    static constexpr int kLimit = 5;

  private:
    friend class base::Controller<FriendCtrl>;
    void config() override;
    engine::Value list_;
};
}  // namespace game
"""


class OpenLinkCheck(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, TOOL, "--root", root, "--check-built"],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout

    def caller(self, *names):
        calls = "".join('    base::FeatureLinks::call("%s");\n' % n for n in names)
        return "void menu() {\n%s}\n" % calls

    def test_open_links_by_what_the_owner_declares(self):
        cases = [
            # (called link, fails)
            ("FriendCtrl.isFriend", True),       # a declared member function
            ("FriendCtrl.appCount", True),       # declared with an inline body
            ("FriendCtrl.kLimit", True),         # a data member
            ("FriendCtrl.openGive", False),      # the owner does not declare it
            ("FriendCtrl.count", False),         # only called inside an inline body
            ("FriendCtrl.defaultRid", False),    # only in a default argument
            ("FateStoneCtrl.openMainPanel", False),  # no such class
        ]
        for link, fails in cases:
            with self.subTest(link=link):
                rc, out = self.run_check({"src/game/friend/friend_ctrl.h": OWNER_H,
                                          "src/common/menu.cpp": self.caller(link)})
                self.assertEqual(rc, 1 if fails else 0, out)
                if fails:
                    self.assertIn(link, out)
                    self.assertIn("src/game/friend/friend_ctrl.h", out)

    def test_a_filled_link_passes(self):
        fill = ('void FriendCtrl::config() {\n'
                '    base::FeatureLinks::fill("FriendCtrl.isFriend", [](auto&) { return 1; });\n'
                '}\n')
        rc, out = self.run_check({"src/game/friend/friend_ctrl.h": OWNER_H,
                                  "src/game/friend/friend_ctrl.cpp": fill,
                                  "src/common/menu.cpp": self.caller("FriendCtrl.isFriend")})
        self.assertEqual(rc, 0, out)

    def test_a_member_of_a_local_class_counts(self):
        local = "namespace {\nstruct SceneModel {\n    Value getScene() const;\n};\n}\n"
        rc, out = self.run_check({"src/game/scene/scene_local.cpp": local,
                                  "src/game/dungeon/x.cpp": self.caller("SceneModel.getScene")})
        self.assertEqual(rc, 1, out)


if __name__ == "__main__":
    unittest.main()
