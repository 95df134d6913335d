#!/usr/bin/env python3
"""The calendar clock check of tools/check_wall_clock.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_wall_clock.py")
# The engine's clocks, the one place that reads the system.
THE_CLOCK = """
struct RealClock {
    double now() const { return since(std::chrono::steady_clock::now()); }
    double calendarNow() const { return since(std::chrono::system_clock::now()); }
};
"""


class WallClockCheck(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            files = dict(files)
            files.setdefault("src/engine/core/clock.h", THE_CLOCK)
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, TOOL, "--root", root],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_a_read_of_its_own_fails_naming_the_line(self):
        cases = [
            ("src/services/game_net.cpp", "double t() {\n  return system_clock::now(); }\n", 2),
            ("src/game/gang/scroll.cpp", "void f() {\n\n  std::time_t t = std::time(nullptr);\n}", 3),
            ("src/common/globals.cpp", "void f() { srand(time(0)); }\n", 1),
            ("src/common/globals.cpp", "void f() { std::time(&t); }\n", 1),
            ("src/engine/a.cpp", "void f() { gettimeofday(&tv, nullptr); }\n", 1),
            ("src/engine/a.cpp", "void f() { clock_gettime(CLOCK_REALTIME, &ts); }\n", 1),
            ("tests/game/chief_test.cpp", "int64_t n = time(nullptr) + 600;\n", 1),
            ("tests/game/daily_test.cpp", "auto n = std::chrono::system_clock::now();\n", 1),
            ("src/game/a.cpp", "auto n = std::chrono::high_resolution_clock::now();\n", 1),
            ("src/game/a.cpp", "auto n = std::chrono::steady_clock::now();\n", 1),
            ("app/main.cpp", "auto n = std::chrono::steady_clock::now();\n", 1),
        ]
        for path, text, line in cases:
            with self.subTest(path=path, text=text):
                code, out = self.run_check({path: text})
                self.assertEqual(code, 1, out)
                self.assertIn("%s:%d:" % (path, line), out)

    def test_the_engine_clock_converters_comments_and_waits_pass(self):
        files = {
            "src/services/time_zone.cpp": "void f() { localtime_r(&t, &tm); mktime(&tm); }\n",
            "src/game/a.cpp": ("// not std::time(nullptr) here\n"
                               "double t = director.getCalendarTime();\n"
                               "const char* s = \"system_clock\";\n"
                               "double x = item.time(); int y = ctime(a); int z = runtime(0);\n"
                               "double time() const;\n"),
            "tests/engine/http_test.cpp": "auto limit = std::chrono::steady_clock::now() + 10s;\n",
            "bench/bench_battle.cpp": "const auto begin = std::chrono::steady_clock::now();\n",
        }
        code, out = self.run_check(files)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
