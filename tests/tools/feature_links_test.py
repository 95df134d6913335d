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


def run_in_tree(files, allow_name, args, allow):
    """(exit code, output, allow-list after the run) of the tool run over a tree of `files`
    with tools/<allow_name> holding `allow` (none when None)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        allow_path = os.path.join(root, "tools", allow_name)
        os.makedirs(os.path.dirname(allow_path), exist_ok=True)
        if allow is not None:
            with open(allow_path, "w", encoding="utf-8") as f:
                f.write(allow)
        done = subprocess.run([sys.executable, TOOL, "--root", root] + list(args),
                              capture_output=True, text=True)
        written = None
        if os.path.isfile(allow_path):
            with open(allow_path, encoding="utf-8") as f:
                written = f.read()
        return done.returncode, done.stdout + done.stderr, written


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

    def test_a_function_object_member_counts(self):
        row = ("class TeamSideBarItem : public engine::Widget {\n"
               "  public:\n"
               "    std::function<void(const engine::Value& member)> clickEventFn;\n"
               "    std::map<int, std::function<void()>> handlers;\n"
               "    std::vector<std::pair<int, int>> rows() const;\n"
               "    std::function<bool(int)> test = nullptr;\n"
               "};\n")
        for link, fails in [("TeamSideBarItem.clickEventFn", True),
                            ("TeamSideBarItem.handlers", True),
                            ("TeamSideBarItem.rows", True),
                            ("TeamSideBarItem.test", True),
                            ("TeamSideBarItem.void", False),
                            ("TeamSideBarItem.bool", False)]:
            with self.subTest(link=link):
                rc, out = self.run_check({"src/game/team/team_side_bar_item.h": row,
                                          "src/common/menu.cpp": self.caller(link)})
                self.assertEqual(rc, 1 if fails else 0, out)

    def test_an_owner_no_class_carries_served_by_a_built_sibling(self):
        data = ("class AutomateData {\n  public:\n"
                "    void setGuaJi(bool flag) { is_guaji = flag; }\n"
                "  private:\n    bool is_guaji = false;\n};\n")
        cases = [
            ("AutomateModel.setGuaJi", True),     # AutomateData serves it
            ("AutomateCtrl.setGuaJi", True),      # any of the usual suffixes
            ("AutomateModel.openPanel", False),   # the sibling lacks the member
            ("AutoModel.setGuaJi", False),        # another stem
            ("AutomateDataView.setGuaJi", False),  # not a sibling's suffix
        ]
        for link, fails in cases:
            with self.subTest(link=link):
                rc, out = self.run_check({"src/game/automate/automate_data.h": data,
                                          "src/game/backpack/source.cpp": self.caller(link)})
                self.assertEqual(rc, 1 if fails else 0, out)
                if fails:
                    self.assertIn("AutomateData", out)
        # The owner's own class decides when there is one: no sibling stands in for it.
        model = "class AutomateModel {\n  public:\n    void other();\n};\n"
        rc, out = self.run_check({"src/game/automate/automate_data.h": data,
                                  "src/game/automate/automate_model.h": model,
                                  "src/game/backpack/source.cpp":
                                      self.caller("AutomateModel.setGuaJi")})
        self.assertEqual(rc, 0, out)


class DirectCallCheck(unittest.TestCase):
    """--check-direct: a link filled and called inside src/game whose owner stands below its
    caller (or in its folder) fails unless the allow-list keeps it."""

    # The bag stands below the chat: the chat includes the bag's controller.
    TREE = {
        "src/game/backpack/back_pack_ctrl.h": "#pragma once\nclass BackPackCtrl {};\n",
        "src/game/backpack/back_pack_ctrl.cpp":
            '#include "game/backpack/back_pack_ctrl.h"\n'
            'void fill() {\n'
            '    base::FeatureLinks::fill("BackPackCtrl.getBag", [](auto&) { return 1; });\n'
            '}\n',
        "src/game/chat/chat_ctrl.h": "#pragma once\nclass ChatCtrl {};\n",
        "src/game/chat/chat_ctrl.cpp":
            '#include "game/backpack/back_pack_ctrl.h"\n'
            'void fill() {\n'
            '    base::FeatureLinks::fill("ChatCtrl.openChat", [](auto&) { return 1; });\n'
            '}\n',
    }

    def run_tool(self, files, *args, allow=None):
        return run_in_tree(dict(self.TREE, **files), "links_direct_allow.txt", args, allow)

    @staticmethod
    def call_from(path, link):
        return {path: 'void menu() {\n    base::FeatureLinks::call("%s");\n}\n' % link}

    def test_which_calls_fail(self):
        cases = [
            # (calling file, link, fails)
            ("src/game/chat/chat_view.cpp", "BackPackCtrl.getBag", True),       # owner below
            ("src/game/backpack/bag_view.cpp", "BackPackCtrl.getBag", True),    # same folder
            ("src/game/backpack/bag_view.cpp", "ChatCtrl.openChat", False),     # owner above
            ("src/common/menu.cpp", "BackPackCtrl.getBag", False),              # not in src/game
            ("src/game/chat/chat_view.cpp", "RankCtrl.openRank", False),        # open link
        ]
        for caller, link, fails in cases:
            with self.subTest(caller=caller, link=link):
                rc, out, _ = self.run_tool(self.call_from(caller, link), "--check-direct")
                self.assertEqual(rc, 1 if fails else 0, out)
                if fails:
                    self.assertIn("%s %s" % (link, caller), out)

    def test_the_allow_list_keeps_a_link_and_only_shrinks(self):
        planted = self.call_from("src/game/chat/chat_view.cpp", "BackPackCtrl.getBag")
        entry = "BackPackCtrl.getBag src/game/chat/chat_view.cpp  # kept for a reason\n"
        rc, out, _ = self.run_tool(planted, "--check-direct", allow=entry)
        self.assertEqual(rc, 0, out)
        # The call went direct: the entry no longer occurs and must go.
        rc, out, _ = self.run_tool({}, "--check-direct", allow=entry)
        self.assertEqual(rc, 1, out)
        self.assertIn("no longer occurs", out)

    def test_update_writes_the_entries_and_keeps_their_reasons(self):
        files = dict(self.call_from("src/game/chat/chat_view.cpp", "BackPackCtrl.getBag"),
                     **self.call_from("src/game/backpack/bag_view.cpp", "BackPackCtrl.getBag"))
        old = "BackPackCtrl.getBag src/game/chat/chat_view.cpp  # kept for a reason\n"
        rc, out, written = self.run_tool(files, "--update-direct", allow=old)
        self.assertEqual(rc, 0, out)
        self.assertIn("BackPackCtrl.getBag src/game/chat/chat_view.cpp  # kept for a reason",
                      written)
        self.assertIn("BackPackCtrl.getBag src/game/backpack/bag_view.cpp  # same folder",
                      written)

    def test_update_names_a_loop_the_direct_include_would_close(self):
        # chat -> backpack -> battle -> chat is a loop; chat stands high on a chain of services;
        # the furnace stands low on the bag, so a chat include of the furnace would join it to
        # the loop through the bag.
        inc = lambda *hs: "".join('#include "game/%s"\n' % h for h in hs)
        files = {
            "src/game/chat/chat_ctrl.cpp":
                inc("backpack/back_pack_ctrl.h", "role/role_ctrl.h") +
                'void menu() {\n    base::FeatureLinks::call("AlchemyCtrl.open");\n}\n',
            "src/game/backpack/bag.cpp": inc("battle/battle_ctrl.h"),
            "src/game/battle/battle_ctrl.h": "#pragma once\n" + inc("chat/chat_ctrl.h"),
            "src/game/role/role_ctrl.h": "#pragma once\n" + inc("scene/scene_ctrl.h"),
            "src/game/scene/scene_ctrl.h": "#pragma once\n" + inc("team/team_ctrl.h"),
            "src/game/team/team_ctrl.h": "#pragma once\n",
            "src/game/alchemy/alchemy_ctrl.h": "#pragma once\nclass AlchemyCtrl {};\n",
            "src/game/alchemy/alchemy_ctrl.cpp":
                inc("backpack/back_pack_ctrl.h") +
                'void f() { base::FeatureLinks::fill("AlchemyCtrl.open", [](auto&) { return 1; }); }\n',
        }
        # every folder shows its controller as its face
        for folder, ctrl in (("chat", "chat_ctrl.h"), ("backpack", "back_pack_ctrl.h"),
                             ("battle", "battle_ctrl.h"), ("role", "role_ctrl.h"),
                             ("scene", "scene_ctrl.h"), ("team", "team_ctrl.h"),
                             ("alchemy", "alchemy_ctrl.h")):
            files["src/game/%s/%s.h" % (folder, folder)] = "#pragma once\n" + inc(
                "%s/%s" % (folder, ctrl))
        rc, out, written = self.run_tool(files, "--update-direct", allow="")
        self.assertEqual(rc, 0, out)
        self.assertIn("AlchemyCtrl.open src/game/chat/chat_ctrl.cpp  # an include chat -> alchemy "
                      "would close a loop", written)


class TestFillCheck(unittest.TestCase):
    """--check-test-fills: a test that fills a link whose owner is built fails unless the
    allow-list keeps it; a binary that does not link the owner is exempt."""

    TREE = {
        "src/CMakeLists.txt": "kestrava_layer(common common DEPS kestrava_config)\n"
                              "kestrava_layer(game game DEPS kestrava_common)\n",
        "tests/CMakeLists.txt": "kestrava_tests(common common DEPS kestrava_common)\n"
                                "kestrava_tests(game game DEPS kestrava_game)\n",
        "src/game/friend/friend_ctrl.h": OWNER_H,
        # The owner fills one link it declares no member for.
        "src/game/friend/friend_ctrl.cpp":
            'void FriendCtrl::config() {\n'
            '    base::FeatureLinks::fill("FriendCtrl.openGive", [](auto&) { return 1; });\n'
            '}\n',
        "tests/game/friend/friend_fixture.h":
            "#pragma once\nclass FriendTest {\n  protected:\n"
            "    void recordLink(const std::string& link, engine::Value result = {});\n"
            "    void recordAll(std::initializer_list<const char*> names);\n"
            "    void answer(const std::string& link, engine::Value v) { recordLink(link, v); }\n"
            "};\n",
        "tests/game/friend/friend_fixture.cpp":
            '#include "game/friend/friend_fixture.h"\n'
            'void FriendTest::recordLink(const std::string& link, Value result) {\n'
            '    base::FeatureLinks::fill(link, [this, link, result](const Args&) {\n'
            '        calls.push_back(link);\n        return result;\n    });\n}\n'
            'void FriendTest::recordAll(std::initializer_list<const char*> names) {\n'
            '    for (const char* name : names)\n        recordLink(name);\n}\n',
    }

    def run_tool(self, files, *args, allow=None):
        return run_in_tree(dict(self.TREE, **files), "test_fills_allow.txt", args, allow)

    @staticmethod
    def planted_test(body, path="tests/game/friend/friend_test.cpp"):
        return {path: '#include "game/friend/friend_fixture.h"\n'
                      'TEST_F(FriendTest, Case) {\n%s}\n' % body}

    def test_which_fills_fail(self):
        cases = [
            # (test body, link reported or None)
            ('    base::FeatureLinks::fill("FriendCtrl.isFriend", [](auto&) { return 1; });\n',
             "FriendCtrl.isFriend"),
            # the owner's own fill serves it, though it declares no such member
            ('    base::FeatureLinks::fill("FriendCtrl.openGive", [](auto&) { return 1; });\n',
             "FriendCtrl.openGive"),
            # a member the owner lacks, and an owner that is not built
            ('    base::FeatureLinks::fill("FriendCtrl.openChat", [](auto&) { return 1; });\n'
             '    base::FeatureLinks::fill("RankCtrl.openRank", [](auto&) { return 1; });\n', None),
            # only called, expected or logged: no fill
            ('    EXPECT_EQ(base::FeatureLinks::call("FriendCtrl.isFriend"), Value(1));\n'
             '    EXPECT_TRUE(base::FeatureLinks::has("FriendCtrl.kLimit"));\n'
             '    EXPECT_EQ(calls, (Strings{"FriendCtrl.isFriend 3"}));\n'
             '    EXPECT_TRUE(logged("FriendCtrl.appCount is not filled"));\n', None),
            # through the fixture's recorder, one name or a list of them (with arguments)
            ('    recordLink("FriendCtrl.isFriend", Value(true));\n', "FriendCtrl.isFriend"),
            ('    recordAll({"FriendCtrl.openChat", "FriendCtrl.appCount"});\n',
             "FriendCtrl.appCount"),
            ('    answer("FriendCtrl.kLimit", Value(2));\n', "FriendCtrl.kLimit"),
            # a table of names handed to the recorder, and one a function of the file returns
            ('    for (const char* name : kLinks)\n        recordLink(name);\n',
             "FriendCtrl.kLimit"),
            ('    for (const auto& [name, answer] : friendLinks())\n'
             '        recordLink(name.substr(0, name.find(" ")), answer);\n',
             "FriendCtrl.isFriend"),
            # a local lambda forwarding its parameter
            ('    const auto watch = [&](std::string name) {\n'
             '        base::FeatureLinks::fill(name, [&](auto&) { return Value(); });\n'
             '    };\n    watch("FriendCtrl.appCount");\n', "FriendCtrl.appCount"),
        ]
        tables = ('const char* const kLinks[] = {"FriendCtrl.kLimit", "RankCtrl.openRank"};\n'
                  'const std::map<std::string, Value>& friendLinks() {\n'
                  '    static const std::map<std::string, Value> links = {\n'
                  '        {"FriendCtrl.isFriend 7", Value(1)}, {"RankCtrl.openRank", {}}};\n'
                  '    return links;\n}\n')
        for body, link in cases:
            with self.subTest(body=body):
                files = self.planted_test(body)
                files["tests/game/friend/friend_test.cpp"] = (
                    tables + files["tests/game/friend/friend_test.cpp"])
                rc, out, _ = self.run_tool(files, "--check-test-fills")
                self.assertEqual(rc, 1 if link else 0, out)
                if link:
                    self.assertIn("tests/game/friend/friend_test.cpp", out)
                    self.assertIn("fills %s," % link, out)
                    self.assertNotIn("RankCtrl", out)
                    self.assertNotIn("friend_fixture", out)

    def test_a_binary_that_does_not_link_the_owner_is_exempt(self):
        files = self.planted_test(
            '    base::FeatureLinks::fill("FriendCtrl.isFriend", [](auto&) { return 1; });\n',
            path="tests/common/menu_test.cpp")
        rc, out, _ = self.run_tool(files, "--check-test-fills")
        self.assertEqual(rc, 0, out)
        self.assertIn("exempt by rule", out)
        self.assertIn("tests/common (1)", out)

    def test_the_allow_list_keeps_a_fill_and_only_shrinks(self):
        planted = self.planted_test('    recordLink("FriendCtrl.isFriend");\n')
        entry = "FriendCtrl.isFriend tests/game/friend/friend_test.cpp  # kept for a reason\n"
        rc, out, _ = self.run_tool(planted, "--check-test-fills", allow=entry)
        self.assertEqual(rc, 0, out)
        rc, out, _ = self.run_tool(self.planted_test(""), "--check-test-fills", allow=entry)
        self.assertEqual(rc, 1, out)
        self.assertIn("no longer occurs", out)
        self.assertIn("FriendCtrl.isFriend tests/game/friend/friend_test.cpp", out)

    def test_update_writes_the_entries_and_keeps_their_reasons(self):
        files = dict(self.planted_test('    recordLink("FriendCtrl.isFriend");\n'),
                     **self.planted_test('    recordLink("FriendCtrl.appCount");\n',
                                      path="tests/game/friend/friend_more_test.cpp"))
        old = ("FriendCtrl.isFriend tests/game/friend/friend_test.cpp  # kept for a reason\n"
               "FriendCtrl.kLimit tests/game/friend/friend_test.cpp  # gone\n")
        rc, out, written = self.run_tool(files, "--update-test-fills", allow=old)
        self.assertEqual(rc, 0, out)
        self.assertIn(
            "FriendCtrl.isFriend tests/game/friend/friend_test.cpp  # kept for a reason\n", written)
        self.assertIn("FriendCtrl.appCount tests/game/friend/friend_more_test.cpp  "
                      "# not converted yet\n", written)
        self.assertNotIn("kLimit", written)
        rc, out, _ = self.run_tool(files, "--check-test-fills", allow=written)
        self.assertEqual(rc, 0, out)


if __name__ == "__main__":
    unittest.main()
