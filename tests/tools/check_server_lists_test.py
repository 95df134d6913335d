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


# Lists kept first and walked later: in a record field, in a member holding the whole message,
# and an answer's list walked where it is read.
KEPT_IN_A_RECORD = {
    "src/game/stage/stage_ctrl.cpp": """
void StageCtrl::onInfo(const Value& msg) {
    const Answer a(20800, msg);
    if (a.has("items")) record.items = a.list("items");
    record.looks = msg["surface_list"];
    model().setRecord(record);
}
""",
    "src/game/stage/view/stage_view.cpp": """
void StageView::refresh() {
    for (const Value& item : model().getRecord().items)
        addCell(item);
    for (int64_t i = 1; i <= rec->looks.size(); ++i)
        addLook(rec->looks[i]);
}
""",
}
KEPT_WHOLE = {
    "src/game/dungeon/dungeon_ctrl.h": "class DungeonCtrl {\n    engine::Value acc_data;\n};\n",
    "src/game/dungeon/dungeon_ctrl.cpp": """
void DungeonCtrl::analyseAccType(const Value& record, const std::string& kind) {
    acc_data = record;
}
""",
    "src/game/dungeon/ui/win_panel.cpp": """
void WinPanel::fill() {
    ctrl.acc_data["items"].forEach([&](const engine::Key&, const Value& e) { addCell(e); });
}
""",
}
ANSWER_WALK = """
void EquipforgeCtrl::on11089(const Value& msg) {
    const Answer a(11089, msg);
    for (const Value& entry : a.list("item_list").elements())
        data->add(entry);
}
"""
KEPT_TAKEN = {
    "src/game/stage/stage_ctrl.cpp": """
void StageCtrl::onInfo(const Value& msg) {
    record.items = takeList(20800, msg["items"], "items");
}
""",
    "src/game/stage/view/stage_view.cpp": KEPT_IN_A_RECORD["src/game/stage/view/stage_view.cpp"],
}

CHIEF = "src/game/chief/chief_ctrl.cpp"

# A catalogue of one server class with a list, a list inside its entries and a record field, and
# the caps rows that name them.
CATALOGUE = {
    "src/config/protocal/cmd_resolve_166.cpp": """
constexpr MessageClassDef kClasses[] = {
    {"CS_16679", "cs", 16679, "index__C"},
    {"SC_16679", "sc", 16679,
     "code__C;reward_list__T__index@C##rewards@D|Dsc16679rewards|;"
     "index_list__T__index@C##status@C"},
};
constexpr RecordClassDef kRecords[] = {
    {"Dsc16679rewards", "item_bid@I##cnt@I"},
};
""",
}
ROWS = """
constexpr ServerListCap kCaps[] = {
    {16679, "reward_list", 8, "the wheel's eight rows"},
    {16679, "reward_list.rewards", 4, "a row's cells"},
    {16679, "rewards", 4, "a row's cells, by its own name"},
    {16679, "index_list", 8, "the wheel's eight cells"},
%s};
"""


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


    def test_a_list_kept_first_fails_where_it_is_walked(self):
        view = "src/game/stage/view/stage_view.cpp"
        for name, files, expected in (
                ("record fields", KEPT_IN_A_RECORD,
                 ['%s:3: the list "items"' % view, '%s:5: the list "surface_list"' % view]),
                ("the whole message in a member", KEPT_WHOLE,
                 ['src/game/dungeon/ui/win_panel.cpp:3: the list "items"']),
                ("an answer's list", {"src/game/equipforge/equipforge_ctrl.cpp": ANSWER_WALK},
                 ['src/game/equipforge/equipforge_ctrl.cpp:4: the list "item_list"'])):
            with self.subTest(name):
                rc, out = self.run_check(files)
                self.assertEqual(rc, 1, out)
                for line in expected:
                    self.assertIn(line, out)

    def test_a_list_kept_after_its_take_walks_freely(self):
        rc, out = self.run_check(KEPT_TAKEN)
        self.assertEqual(rc, 0, out)

    def test_a_row_naming_no_list_of_its_message_fails(self):
        caps = "src/game/server_list_caps.cpp"
        rc, out = self.run_check({**CATALOGUE, caps: ROWS % ""})
        self.assertEqual(rc, 0, out)
        for name, row in (("a list of another message", '{16680, "index_list", 8, "x"},'),
                          ("a misspelt path", '{16679, "reward_list.reward", 4, "x"},'),
                          ("a client field", '{16679, "index", 4, "x"},')):
            with self.subTest(name):
                rc, out = self.run_check({**CATALOGUE, caps: ROWS % ("    " + row + "\n")})
                self.assertEqual(rc, 1, out)
                self.assertIn("%s:7: the row of" % caps, out)


if __name__ == "__main__":
    unittest.main()
