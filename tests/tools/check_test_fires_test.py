#!/usr/bin/env python3
"""The test fires check of tools/check_test_fires.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_test_fires.py")
EVENTS = """
namespace game::SceneEvent {
inline constexpr const char* EXIT_FIGHT = "SceneEvent.EXIT_FIGHT";
inline constexpr const char* WALKEND = "SceneEvent.WALKEND";
inline constexpr const char* NOBODY = "SceneEvent.NOBODY";
}
"""
CLIENT = """
void Battle::end() { fire(SceneEvent::EXIT_FIGHT, {Value(true)}); }
void Map::open() { bus.Bind(SceneEvent::WALKEND, [](const EventArgs&) {}); }
"""


class TestFiresCheck(unittest.TestCase):
    def run_check(self, files, allow=None, update=False):
        with tempfile.TemporaryDirectory() as root:
            files = dict(files)
            files.setdefault("src/game/game_events.h", EVENTS)
            files.setdefault("src/game/battle.cpp", CLIENT)
            if allow is not None:
                files["tools/test_fires_allow.txt"] = allow
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            args = [sys.executable, TOOL, "--root", root] + (["--update"] if update else [])
            done = subprocess.run(args, capture_output=True, text=True)
            written = None
            path = os.path.join(root, "tools", "test_fires_allow.txt")
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    written = f.read()
            return done.returncode, done.stdout, written

    def test_a_test_firing_what_the_client_fires_or_only_waits_for_fails(self):
        cases = [
            ("events.Fire(game::SceneEvent::EXIT_FIGHT, {Value(true)});", "reach it by that path"),
            ('bus.Fire("SceneEvent.EXIT_FIGHT");', "reach it by that path"),
            ("events.Fire(SceneEvent::WALKEND);", "its listener never runs"),
        ]
        for text, why in cases:
            with self.subTest(text=text):
                rc, out, _ = self.run_check({"tests/game/a_test.cpp": "void f() {\n  %s\n}\n" % text})
                self.assertEqual(rc, 1, out)
                self.assertIn("tests/game/a_test.cpp", out)
                self.assertIn(why, out)

    def test_the_bus_own_names_and_comments_are_not_judged(self):
        rc, out, _ = self.run_check({
            "tests/services/global_event_test.cpp": 'bus.Fire("nested"); bus.Fire(SceneEvent::NOBODY);\n'
                                                    "// events.Fire(SceneEvent::EXIT_FIGHT);\n"})
        self.assertEqual(rc, 0, out)

    def test_an_entry_keeps_as_many_fires_as_it_names_and_no_more(self):
        test = {"tests/game/a_test.cpp": "void f() { bus.Fire(SceneEvent::EXIT_FIGHT); }\n"}
        entry = "tests/game/a_test.cpp SceneEvent.EXIT_FIGHT %d  # the battle is not in this binary\n"
        self.assertEqual(self.run_check(test, entry % 1)[0], 0)
        twice = {"tests/game/a_test.cpp": test["tests/game/a_test.cpp"] * 2}
        rc, out, _ = self.run_check(twice, entry % 1)
        self.assertEqual(rc, 1, out)
        rc, out, _ = self.run_check(test, entry % 2)
        self.assertEqual(rc, 1, out)
        self.assertIn("lower the entry", out)

    def test_update_writes_the_tree_and_keeps_reasons(self):
        test = {"tests/game/a_test.cpp": "void f() { bus.Fire(SceneEvent::EXIT_FIGHT); }\n",
                "tests/game/b_test.cpp": "void f() { bus.Fire(SceneEvent::WALKEND); }\n"}
        allow = ("tests/game/a_test.cpp SceneEvent.EXIT_FIGHT 3  # kept: no battle here\n"
                 "tests/game/gone_test.cpp SceneEvent.EXIT_FIGHT 1  # gone\n")
        rc, _, written = self.run_check(test, allow, update=True)
        self.assertEqual(rc, 0)
        self.assertIn("tests/game/a_test.cpp SceneEvent.EXIT_FIGHT 1  # kept: no battle here", written)
        self.assertIn("tests/game/b_test.cpp SceneEvent.WALKEND 1  #", written)
        self.assertNotIn("gone_test", written)


if __name__ == "__main__":
    unittest.main()
