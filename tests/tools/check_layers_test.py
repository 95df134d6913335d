#!/usr/bin/env python3
"""tools/check_layers.py over small source trees: the face rule, loops, upward includes, the
allow-list, the folder order and the drawing."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_layers.py")

DOC = ("# Architecture\n\n## Features\n\n"
       "<!-- layers:begin: written by tools/check_layers.py --draw -->\n<!-- layers:end -->\n\n"
       "## Backpack\n")

# A service (role), two features and the headers other folders may or may not include.
TREE = {
    "docs/architecture.md": DOC,
    "src/game/service_modules.cpp": '#include "game/role/role_ctrl.h"\n',
    "src/game/game_events.h": "#pragma once\n",
    "src/game/role/role_ctrl.h": "#pragma once\n",
    "src/game/alpha/alpha_ctrl.h": '#pragma once\n#include "game/role/role_ctrl.h"\n',
    # alpha's face: the header itself and the headers of alpha it includes.
    "src/game/alpha/alpha.h": ('#pragma once\n#include "game/alpha/alpha_ctrl.h"\n'
                               '#include "alpha_constants.h"\n#include "game/alpha/alpha_mgr.h"\n'
                               '#include "game/alpha/sub/sub_ctrl.h"\n'
                               '#include "game/alpha/alpha_events.h"\n'
                               '// #include "game/alpha/alpha_data.h"\n'),
    "src/game/alpha/alpha_data.h": "#pragma once\n",
    "src/game/alpha/alpha_constants.h": "#pragma once\n",
    "src/game/alpha/alpha_events.h": "#pragma once\n",
    "src/game/alpha/alpha_modules.h": "#pragma once\n",
    "src/game/alpha/alpha_tool.h": "#pragma once\n",
    "src/game/alpha/alpha_mgr.h": ("#pragma once\nclass AlphaMgr final : public base::Controller"
                                   "<AlphaMgr> {\n};\n"),
    "src/game/alpha/other_ctrl.h": ("#pragma once\nclass OtherCtrl final : public base::Controller"
                                    "<OtherCtrl> {\n};\n"),
    "src/game/alpha/sub/sub_ctrl.h": "#pragma once\n",
    "src/game/alpha/sub/sub.h": '#pragma once\n#include "game/alpha/view/alpha_panel.h"\n',
    "src/game/alpha/view/alpha_panel.h": "#pragma once\n",
    "src/game/beta/beta.h": '#pragma once\n#include "game/beta/beta_ctrl.h"\n',
    "src/game/beta/beta_ctrl.h": '#pragma once\n#include "game/game_events.h"\n',
    "src/game/beta/beta_tool.h": "#pragma once\n",
    "src/game/role/role.h": '#pragma once\n#include "game/role/role_ctrl.h"\n',
    "src/game/lone/lone.cpp": '#include "common/node_utils.h"\n',  # no game folder
    # Each face opens its folder's README.
    "src/game/alpha/README.md": ("# Alpha\n\n## Face\n\n- `alpha_constants.h`: `AlphaConst`\n"
                                 "- `alpha_ctrl.h`: `AlphaCtrl`\n- `alpha_events.h`: `AlphaEvent`\n"
                                 "- `alpha_mgr.h`: `AlphaMgr`\n- `sub/sub_ctrl.h`: `SubCtrl`\n\n"
                                 "## Notes\n\n- `alpha_tool.h`: the folder's own\n"),
    "src/game/beta/README.md": "# Beta\n\n## Face\n\n- `beta.h`: `betaRule()`\n- `beta_ctrl.h`\n",
    "src/game/role/README.md": "# Role\n\n## Face\n\n- `role_ctrl.h`: `RoleCtrl`\n",
}


class Tree(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.write(TREE)

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, files):
        for path, text in files.items():
            full = os.path.join(self.root, path)
            if text is None:
                os.remove(full)
                continue
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)

    def run_tool(self, *args):
        done = subprocess.run([sys.executable, TOOL, "--root", self.root] + list(args),
                              capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def check(self, files=None):
        """The check over the tree with `files` added, its drawing brought up to date first."""
        if files:
            self.write(files)
        self.run_tool("--draw", "--quiet")
        return self.run_tool("--quiet")

    def allow_list(self):
        path = os.path.join(self.root, "tools", "check_layers_allow.txt")
        with open(path, encoding="utf-8") as f:
            return [l for l in f.read().splitlines() if l and not l.startswith("#")]


class FaceRule(Tree):
    def test_an_include_of_another_folder_passes_only_through_its_face(self):
        cases = [
            # (the line in beta/beta.cpp, fails)
            ('#include "game/alpha/view/alpha_panel.h"', True),
            ('#include "game/alpha/alpha_tool.h"', True),
            ('#include "../alpha/view/alpha_panel.h"', True),   # beside the file, not from src/
            ('#include "game/alpha/alpha_ctrl.h"', False),
            ('#include "game/alpha/alpha.h"', False),
            ('#include "game/alpha/alpha_constants.h"', False),  # named beside the face header
            ('#include "game/alpha/alpha_mgr.h"', False),
            ('#include "game/alpha/sub/sub_ctrl.h"', False),
            # Only what the face header names counts, whatever a header's name or content.
            ('#include "game/alpha/alpha_data.h"', True),        # named in a comment only
            ('#include "game/alpha/other_ctrl.h"', True),        # a controller, not named
            ('#include "game/alpha/view/alpha_panel.h"', True),  # a subfolder's header names it
            ('#include "game/alpha/sub/sub.h"', True),
            ('// #include "game/alpha/view/alpha_panel.h"', False),
            ('/*\n#include "game/alpha/view/alpha_panel.h"\n*/', False),
            ('#include "game/beta/view/beta_panel.h"', False),  # its own folder
        ]
        for line, fails in cases:
            with self.subTest(line=line):
                rc, out = self.check({"src/game/beta/beta.cpp": line + "\n",
                                      "src/game/beta/view/beta_panel.h": "#pragma once\n"})
                self.assertEqual(rc, 1 if fails else 0, out)
                if fails:
                    self.assertIn("new: face src/game/beta/beta.cpp -> game/alpha/", out)

    def test_a_folder_without_a_face_header_shows_nothing(self):
        self.assertEqual(self.check({"src/game/alpha/a.cpp": '#include "game/beta/beta_ctrl.h"\n'}),
                         (0, ""))
        rc, out = self.check({"src/game/beta/beta.h": None})
        self.assertEqual(rc, 1, out)
        self.assertIn("new: face src/game/alpha/a.cpp -> game/beta/beta_ctrl.h", out)
        _, out = self.run_tool()
        self.assertIn("faces: 2 folders declare one in <folder>/<folder>.h; 2 show none: beta, lone",
                      out)

    def test_a_face_naming_a_header_that_is_gone_fails(self):
        rc, out = self.check({"src/game/alpha/alpha_mgr.h": None})
        self.assertEqual(rc, 1, out)
        self.assertIn("src/game/alpha/alpha.h names game/alpha/alpha_mgr.h, which does not exist",
                      out)

    def test_includes_reaching_up_from_below_the_folders_fail(self):
        cases = [
            # (file, include, fails)
            ("src/game/goods.cpp", "game/alpha/alpha_events.h", True),   # the base
            ("src/common/gm.cpp", "game/alpha/alpha_ctrl.h", True),      # a layer below
            ("src/game/beta/beta.cpp", "game/feature_modules.h", True),  # the boot list
            ("src/game/feature_modules.cpp", "game/alpha/alpha_modules.h", False),
            ("app/main.cpp", "game/alpha/alpha_ctrl.h", False),
            ("src/game/beta/beta.cpp", "game/game_events.h", False),
        ]
        for path, header, fails in cases:
            with self.subTest(path=path, header=header):
                rc, out = self.check({path: '#include "%s"\n' % header,
                                      "src/game/feature_modules.h": "#pragma once\n"})
                self.assertEqual(rc, 1 if fails else 0, out)
                if fails:
                    self.assertIn("new: up %s -> %s" % (path, header), out)
                self.write({path: None})


class FaceLists(Tree):
    def test_a_readme_opens_with_exactly_what_its_face_header_gathers(self):
        alpha = TREE["src/game/alpha/README.md"]
        cases = [
            # (alpha's README, what the check says)
            (alpha, None),
            (alpha.replace("- `alpha_mgr.h`: `AlphaMgr`\n", ""),
             "src/game/alpha/README.md leaves out alpha_mgr.h, which alpha.h gathers"),
            (alpha.replace("- `alpha_mgr.h`", "- `alpha_data.h`: `AlphaData`\n- `alpha_mgr.h`"),
             "src/game/alpha/README.md lists alpha_data.h, which alpha.h does not gather"),
            (alpha.replace("`sub/sub_ctrl.h`", "`sub_ctrl.h`"),  # named from the folder
             "src/game/alpha/README.md lists sub_ctrl.h, which alpha.h does not gather\n"
             "src/game/alpha/README.md leaves out sub/sub_ctrl.h, which alpha.h gathers"),
            (alpha.replace("## Notes", "- `alpha_ctrl.h`: again\n\n## Notes"),
             "src/game/alpha/README.md lists alpha_ctrl.h twice"),
            (alpha.replace("## Face", "## Notes first\n\n## Face"),
             "src/game/alpha/README.md does not open with its face"),
            (None, "src/game/alpha/README.md is missing"),
        ]
        for readme, says in cases:
            with self.subTest(says=says):
                rc, out = self.check({"src/game/alpha/README.md": readme})
                self.assertEqual(rc, 1 if says else 0, out)
                if says:
                    lines = out.strip().splitlines()
                    self.assertEqual(len(lines), len(says.splitlines()), out)
                    for line, said in zip(lines, says.splitlines()):
                        self.assertTrue(line.startswith(said), out)
                self.write({"src/game/alpha/README.md": alpha})

    def test_a_folder_without_a_face_header_needs_no_face_list(self):
        self.assertEqual(self.check({"src/game/beta/beta.h": None,
                                     "src/game/beta/README.md": "# Beta\n"}), (0, ""))


class Loops(Tree):
    def test_folders_reaching_each_other_fail_pair_by_pair(self):
        cases = [
            ({"src/game/alpha/a.cpp": '#include "game/beta/beta_ctrl.h"\n',
              "src/game/beta/b.cpp": '#include "game/alpha/alpha_ctrl.h"\n'},
             ["alpha -> beta", "beta -> alpha"]),
            ({"src/game/alpha/a.cpp": '#include "game/beta/beta_ctrl.h"\n',
              "src/game/beta/b.cpp": '#include "game/gamma/gamma_ctrl.h"\n',
              "src/game/gamma/gamma_ctrl.h": '#include "game/alpha/alpha_events.h"\n',
              "src/game/gamma/gamma.h": '#include "game/gamma/gamma_ctrl.h"\n'},
             ["alpha -> beta", "beta -> gamma", "gamma -> alpha"]),
        ]
        for files, pairs in cases:
            with self.subTest(pairs=pairs):
                rc, out = self.check(files)
                self.assertEqual(rc, 1, out)
                self.assertEqual(sorted(re.findall(r"new: loop (\w+ -> \w+)", out)), pairs)
                self.write({p: None for p in files})
        # The same folders one way only form no loop.
        rc, out = self.check({"src/game/alpha/a.cpp": '#include "game/beta/beta_ctrl.h"\n'})
        self.assertEqual(rc, 0, out)

    @staticmethod
    def includes(frm, to, count):
        files = {"src/game/%s/%s%d.cpp" % (frm, to, i): '#include "game/%s/%s_ctrl.h"\n' % (to, to)
                 for i in range(count)}
        files["src/game/%s/%s.h" % (to, to)] = '#include "game/%s/%s_ctrl.h"\n' % (to, to)
        return files

    def test_the_order_cuts_a_loop_where_fewest_includes_run_up(self):
        # beta includes alpha from three files, alpha includes beta once: alpha lies below.
        self.write({**self.includes("beta", "alpha", 3), **self.includes("alpha", "beta", 1),
                    **self.includes("gamma", "beta", 1)})
        _, out = self.run_tool("--draw")  # fails on the loop, draws it all the same
        order = dict(re.findall(r"^\s+(\d+): (.*)$", out, re.M))
        self.assertEqual(order, {"0": "lone role*", "1": "alpha^", "2": "beta", "3": "gamma"})
        self.assertIn("1 includes over 1 folder pairs run back up", out)
        self.assertIn("1 pairs include each other: alpha<->beta", out)
        with open(os.path.join(self.root, "docs", "architecture.md"), encoding="utf-8") as f:
            doc = f.read()
        self.assertIn("| 1 | `alpha` | role ↑ beta |", doc)
        self.assertIn("| 2 | `beta` | alpha |", doc)
        self.assertIn("| 0 | `role` (service) | — |", doc)
        self.assertIn("| 0 | `lone` | — |", doc)
        self.assertTrue(doc.endswith("<!-- layers:end -->\n\n## Backpack\n"), doc)

    def test_a_ring_is_cut_at_its_lightest_pair(self):
        # Taking the folders one by one by their own balance cuts two light pairs here.
        self.write({**self.includes("alpha", "beta", 4), **self.includes("beta", "gamma", 1),
                    **self.includes("gamma", "omega", 4), **self.includes("omega", "alpha", 1)})
        _, out = self.run_tool("--draw")
        self.assertIn("loops: 1 (4 folders), 4 folder pairs on them; 0 pairs include each other",
                      out)
        self.assertIn("floors: 4, with the loops cut where 1 includes over 1 folder pairs run "
                      "back up", out)


class AllowList(Tree):
    def test_listed_violations_pass_and_entries_that_went_fail_until_updated(self):
        bad = {"src/game/beta/b.cpp": '#include "game/alpha/view/alpha_panel.h"\n',
               "src/game/alpha/a.cpp": '#include "game/beta/beta_ctrl.h"\n'}
        self.write(bad)
        rc, out = self.run_tool("--update", "--quiet")
        self.assertEqual(rc, 0, out)
        self.assertEqual(self.allow_list(), [
            "loop alpha -> beta", "loop beta -> alpha",
            "face src/game/beta/b.cpp -> game/alpha/view/alpha_panel.h"])
        self.assertEqual(self.run_tool("--quiet"), (0, ""))
        # A new violation of the same kind still fails.
        rc, out = self.check({"src/game/beta/c.cpp": '#include "game/alpha/alpha_tool.h"\n'})
        self.assertEqual(rc, 1, out)
        self.assertIn("new: face src/game/beta/c.cpp -> game/alpha/alpha_tool.h", out)
        self.write({"src/game/beta/c.cpp": None})
        # Fixed code leaves entries behind: the check names them until --update drops them.
        rc, out = self.check({"src/game/beta/b.cpp": '#include "game/role/role_ctrl.h"\n'})
        self.assertEqual(rc, 1, out)
        self.assertIn("no longer occurs (run --update to drop it): face src/game/beta/b.cpp", out)
        self.assertIn("no longer occurs (run --update to drop it): loop beta -> alpha", out)
        self.run_tool("--update", "--quiet")
        self.assertEqual(self.allow_list(), [])
        self.assertEqual(self.run_tool("--quiet"), (0, ""))

    def test_a_reason_written_beside_an_entry_survives_an_update(self):
        self.write({"src/game/beta/b.cpp": '#include "game/alpha/alpha_tool.h"\n'})
        self.run_tool("--update", "--quiet")
        path = os.path.join(self.root, "tools", "check_layers_allow.txt")
        with open(path, encoding="utf-8") as f:
            text = f.read().replace("alpha_tool.h\n", "alpha_tool.h  # moves with the tool\n")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.write({"src/game/beta/c.cpp": '#include "game/alpha/view/alpha_panel.h"\n'})
        self.run_tool("--update", "--quiet")
        self.assertIn("face src/game/beta/b.cpp -> game/alpha/alpha_tool.h  # moves with the tool",
                      self.allow_list())


class Drawing(Tree):
    def test_a_stale_or_missing_drawing_fails(self):
        self.assertEqual(self.check(), (0, ""))
        # A face include changes no rule but the drawing: beta now stands on alpha.
        self.write({"src/game/beta/b.cpp": '#include "game/alpha/alpha_ctrl.h"\n'})
        rc, out = self.run_tool("--quiet")
        self.assertEqual(rc, 1, out)
        self.assertIn("stale", out)
        self.assertEqual(self.run_tool("--draw", "--quiet"), (0, ""))
        self.assertEqual(self.run_tool("--quiet"), (0, ""))
        self.write({"docs/architecture.md": "# Architecture\n"})
        rc, out = self.run_tool("--draw", "--quiet")
        self.assertEqual(rc, 1, out)
        self.assertIn("no drawing section", out)


if __name__ == "__main__":
    unittest.main()
