#!/usr/bin/env python3
"""scripts/check_self_contained.py over a small tree: a file that leans on its unity batch or on
the forced precompiled header for an include fails, named; so does a header that leans on its
includers; a file that includes what it uses passes, and a second run compiles nothing that did
not change."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                    "check_self_contained.py")
COMPILER = shutil.which("g++") or shutil.which("clang++") or "c++"

FILES = {
    "src/shape.h": "#pragma once\nstruct Shape { int sides = 4; };\n",
    # Includes what it uses.
    "src/square.cpp": '#include "shape.h"\nint squareSides() { return Shape{}.sides; }\n',
    # Uses Shape, which only the batch's file before it includes.
    "src/triangle.cpp": "int triangleSides() { return Shape{}.sides - 1; }\n",
    # Uses Shape, which only the forced header includes.
    "src/circle.cpp": "int circleSides() { return Shape{}.sides * 0; }\n",
    # A header that uses Shape and includes it; one that leans on its includers for it.
    "src/square.h": '#pragma once\n#include "shape.h"\ninline Shape unitSquare() { return {}; }\n',
    "src/triangle.h": "#pragma once\ninline int halfSides() { return Shape{}.sides / 2; }\n",
}


class SelfContainedCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for path, text in FILES.items():
            self.write(path, text)
        build = os.path.join(self.root, "build")
        unity = os.path.join(build, "CMakeFiles", "lib.dir", "Unity", "unity_src_0_cxx.cxx")
        self.write(unity, "".join('#include "%s"\n' % os.path.join(self.root, "src", name)
                                  for name in ("square.cpp", "triangle.cpp")))
        pch = os.path.join(build, "CMakeFiles", "lib.dir", "cmake_pch.hxx")
        self.write(pch, '#include "%s"\n' % os.path.join(self.root, "src", "shape.h"))
        flags = "%s -I%s/src -std=c++20 -Wall -Werror -Winvalid-pch -include %s" % (
            COMPILER, self.root, pch)
        commands = [
            {"directory": build, "file": unity,
             "command": "%s -o lib.dir/unity.o -c %s" % (flags, unity)},
            {"directory": build, "file": os.path.join(self.root, "src", "circle.cpp"),
             "command": "%s -o lib.dir/circle.o -c %s/src/circle.cpp" % (flags, self.root)},
        ]
        self.write(os.path.join(build, "compile_commands.json"), json.dumps(commands))
        self.build = build

    def tearDown(self):
        self.dir.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def run_check(self):
        done = subprocess.run([sys.executable, TOOL, "--build", self.build, "--root", self.root,
                               "--jobs", "2"], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def test_a_missing_include_fails_and_its_fix_passes(self):
        rc, out = self.run_check()
        self.assertEqual(rc, 1, out)
        self.assertIn("src/triangle.cpp does not compile on its own", out)
        self.assertIn("src/circle.cpp does not compile on its own", out)
        self.assertIn("src/triangle.h does not compile on its own", out)
        self.assertNotIn("src/square.cpp does not", out)
        self.assertNotIn("src/square.h does not", out)
        self.assertNotIn("src/shape.h does not", out)
        self.assertNotIn("#pragma once", out)
        self.assertIn("6 files, 6 compiled now, 3 failed", out)

        for name in ("triangle.cpp", "circle.cpp"):
            self.write("src/" + name, '#include "shape.h"\n' + FILES["src/" + name])
        self.write("src/triangle.h", FILES["src/triangle.h"].replace(
            "#pragma once\n", '#pragma once\n#include "shape.h"\n'))
        rc, out = self.run_check()
        self.assertEqual(rc, 0, out)
        self.assertIn("6 files, 3 compiled now, 0 failed", out)

        # Nothing changed: nothing is compiled again; a changed header compiles its includers,
        # headers among them.
        rc, out = self.run_check()
        self.assertEqual(rc, 0, out)
        self.assertIn("6 files, 0 compiled now", out)
        self.write("src/shape.h", FILES["src/shape.h"] + "struct Other {};\n")
        rc, out = self.run_check()
        self.assertEqual(rc, 0, out)
        self.assertIn("6 files, 6 compiled now", out)


if __name__ == "__main__":
    unittest.main()
