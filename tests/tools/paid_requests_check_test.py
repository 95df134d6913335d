#!/usr/bin/env python3
"""The paid-request check of tools/check_paid_requests.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_paid_requests.py")

CTRL = """
bool ActionCtrl::buy16686(int64_t index, int64_t kind) {
    return PaidRequests::getInstance()
        .send(16686, {{"index", Value(index)}, {"type", Value(kind)}})
        .value_or(false);
}
void ActionCtrl::sender16686(int64_t index, int64_t kind) {
    sendRequest(16686, {{"index", Value(index)}, {"type", Value(kind)}});
}
"""

TABLE = """
// free-form 16686 ActionCtrl::sender16686: an egg broken with a hammer
const std::vector<PaidCase> cases = {
    {"golden eggs broken all for gold (16686)", 16686, [&] { eggs(3, 1); }},
};
"""

RUNTIME = """
// paid-numbers begin
constexpr PaidNumber kPaidNumbers[] = {
    {16686, "golden eggs broken all for gold"},
};
// paid-numbers end
"""


GRAIN = """
# the grain list
one-per-number 16686: a break changes the board and the price of the rest
"""


class PaidRequestCheck(unittest.TestCase):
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

    def tree(self, ctrl=CTRL, table=TABLE, extra=None, runtime=RUNTIME, grain=GRAIN):
        files = {"src/game/action/action_ctrl_wheels.cpp": ctrl,
                 "src/game/paid_numbers.cpp": runtime,
                 "tests/game/paid_requests_test.cpp": table,
                 "tools/paid_requests_grain.txt": grain}
        files.update(extra or {})
        return files

    def test_a_clean_tree_passes(self):
        rc, out = self.run_check(self.tree())
        self.assertEqual(rc, 0, out)

    def test_planted_faults(self):
        cases = [
            # (what, files, the fault's words)
            ("a paid number without a row",
             self.tree(table=TABLE.replace("16686, [&]", "16687, [&]")),
             "paid request 16686 has no row"),
            ("a paid number sent plainly elsewhere",
             self.tree(extra={"src/game/action/breakeggs/panel.cpp":
                              "void ActionBreakEggsView::breakAll() {\n"
                              "    sendRequest(16686, {{\"index\", Value(1)}});\n}\n"}),
             "sent by sendRequest in ActionBreakEggsView::breakAll"),
            ("a free form that is not listed",
             self.tree(table=TABLE.replace("// free-form 16686", "// free form 16686")),
             "sent by sendRequest in ActionCtrl::sender16686"),
            ("a free form listed but gone",
             self.tree(ctrl=CTRL.replace("sendRequest(16686", "logOnly(16686")),
             "free form 16686 ActionCtrl::sender16686 is listed but sends nothing"),
            ("a paid number sent through a pairing of its number",
             self.tree(extra={"src/game/action/breakeggs/panel.cpp":
                              "struct ActionBreakEggsView {\n"
                              "    PendingRequests<int64_t> eggs{16686};\n};\n"
                              "void ActionBreakEggsView::breakAll() {\n"
                              "    eggs.send(1, {{\"index\", Value(1)}});\n}\n"}),
             "sent by sendRequest in ActionBreakEggsView::breakAll"),
            ("a number sent through PaidRequests that the runtime table lacks",
             self.tree(runtime=RUNTIME.replace("16686", "16687")),
             "paid request 16686 is not in the runtime table"),
            ("an unpaid send of a number that the runtime table lacks",
             self.tree(extra={"src/game/action/claim.cpp":
                              "void claim() {\n"
                              "    PaidRequests::getInstance().runUnpaid(16604, send);\n}\n"}),
             "paid request 16604 is not in the runtime table"),
            ("a number of the runtime table without a row",
             self.tree(runtime=RUNTIME.replace("};", '    {16687, "refresh"},\n};')),
             "paid request 16687 has no row"),
            ("a free send sent plainly elsewhere",
             self.tree(extra={"src/game/action/rotate/panel.cpp":
                              "void ActionRotatePanel::refresh() {\n"
                              "    PaidRequests::getInstance().sendFree(16686, {});\n"
                              "    sendRequest(16686, {});\n}\n"}),
             "sent by sendRequest in ActionRotatePanel::refresh"),
            ("a paid number keyed by its number alone and not listed",
             self.tree(grain="# nothing\n"),
             "paid request 16686 waits one per number"),
            ("a number listed as one per number that is keyed by its goods",
             self.tree(ctrl=CTRL.replace(".send(16686, {{", ".send(16686, {index}, {{")),
             "one-per-number 16686 is listed, but no send keys it by its number alone"),
            ("a grain line without its reason",
             self.tree(grain=GRAIN + "one-per-number 16687\n"),
             "not a grain line (a reason is required)"),
            ("an unpaid site not listed",
             self.tree(extra={"src/game/action/claim.cpp":
                              "void ActionCtrl::claim16686() {\n"
                              "    PaidRequests::getInstance().runUnpaid(16686, send);\n}\n"}),
             "unpaid form (runUnpaid) not listed in tools/paid_requests_grain.txt: add \"unpaid "
             "game/action/claim.cpp ActionCtrl::claim16686"),
            ("an unpaid site listed but gone",
             self.tree(grain=GRAIN + "unpaid game/action/claim.cpp ActionCtrl::claim16686: free\n"),
             "unpaid game/action/claim.cpp ActionCtrl::claim16686 is listed, but calls no unpaid"),
            ("a number chosen at run time and not listed",
             self.tree(extra={"src/game/equip/strip.cpp":
                              "void strip(uint32_t number) {\n"
                              "    PaidRequests::getInstance().run(number, send);\n}\n"}),
             "paid request number 'number' is not a literal"),
        ]
        for what, files, words in cases:
            with self.subTest(what):
                rc, out = self.run_check(files)
                self.assertEqual(rc, 1, out)
                self.assertIn(words, out)

    def test_a_run_time_number_takes_its_listed_rows(self):
        strip = {"src/game/equip/strip.cpp":
                 "void strip(uint32_t number) {\n"
                 "    PaidRequests::getInstance().run(number, send);\n}\n"}
        listed = TABLE + "// run-time game/equip/strip.cpp number -> 16686\n"
        rc, out = self.run_check(self.tree(table=listed, extra=strip))
        self.assertEqual(rc, 0, out)
        unrowed = TABLE + "// run-time game/equip/strip.cpp number -> 16686 10519\n"
        runtime = RUNTIME.replace("    {16686", '    {10519, "strengthen"},\n    {16686')
        rc, out = self.run_check(self.tree(table=unrowed, extra=strip, runtime=runtime))
        self.assertEqual(rc, 1, out)
        self.assertIn("paid request 10519 has no row", out)

    def test_listed_unpaid_sites_and_goods_keyed_sends_pass(self):
        claim = {"src/game/action/claim.cpp":
                 "void ActionCtrl::claim16686() {\n"
                 "    PaidRequests::getInstance().runUnpaid(16686, send);\n}\n"}
        grain = GRAIN + "unpaid game/action/claim.cpp ActionCtrl::claim16686: a claim\n"
        rc, out = self.run_check(self.tree(extra=claim, grain=grain))
        self.assertEqual(rc, 0, out)
        keyed = CTRL.replace(".send(16686, {{", ".send(16686, {index}, {{")
        rc, out = self.run_check(self.tree(ctrl=keyed, grain="# nothing coarse\n"))
        self.assertEqual(rc, 0, out)

    # Every way to reach the instance but a call on it where it is named: each fails, named,
    # so that no send goes unseen behind another name.
    OTHER_REACHES = [
        ("a local alias",
         "void ActionCtrl::flip() {\n"
         "    auto& paid = PaidRequests::getInstance();\n"
         "    paid.send(16686, {});\n}\n"),
        ("a const alias",
         "void ActionCtrl::flip() {\n"
         "    const auto &paid = game::PaidRequests::getInstance();\n"
         "    paid.waiting(16686);\n}\n"),
        ("a pointer",
         "void ActionCtrl::flip() {\n"
         "    auto* paid = &game::PaidRequests::getInstance();\n"
         "    paid->send(16686);\n}\n"),
        ("a helper",
         "namespace {\nPaidRequests& gate() { return PaidRequests::getInstance(); }\n}\n"
         "void ActionCtrl::flip() {\n    gate().send(16686);\n}\n"),
        ("a stored reference",
         "struct Flipper {\n    PaidRequests& paid_;\n"
         "    void flip() { paid_.runFree(16686, send); }\n};\n"),
        ("a member through this",
         "struct Flipper {\n    Flipper();\n    void flip() { this->paid_.send(16686); }\n"
         "    decltype(PaidRequests::getInstance()) paid_;\n};\n"),
        ("a lambda capture",
         "void ActionCtrl::flip() {\n"
         "    [&paid = PaidRequests::getInstance()] { paid.send(16686); }();\n}\n"),
        ("a std::function returning it",
         "std::function<PaidRequests&()> gate;\n"
         "void ActionCtrl::flip() {\n    gate().send(16686);\n}\n"),
        ("a using alias",
         "using Paid = PaidRequests;\n"
         "void ActionCtrl::flip() {\n    Paid::getInstance().send(16686);\n}\n"),
        ("a typedef",
         "typedef game::PaidRequests Paid;\n"
         "void ActionCtrl::flip() {\n    Paid::getInstance().send(16686);\n}\n"),
        ("a macro",
         "#define PAID PaidRequests::getInstance()\n"
         "void ActionCtrl::flip() {\n    PAID.send(16686);\n}\n"),
        ("a template taking it",
         "template <class Gate> void buy(Gate& gate) { gate.send(16686); }\n"
         "void ActionCtrl::flip() {\n    buy(PaidRequests::getInstance());\n}\n"),
        ("a reference wrapper",
         "void ActionCtrl::flip() {\n"
         "    auto paid = std::ref(PaidRequests::getInstance());\n"
         "    paid.get().send(16686);\n}\n"),
        ("a member pointer",
         "void ActionCtrl::flip() {\n"
         "    auto sendIt = &PaidRequests::send;\n}\n"),
        ("a parenthesised instance",
         "void ActionCtrl::flip() {\n"
         "    (PaidRequests::getInstance()).send(16686);\n}\n"),
    ]

    def test_every_other_reach_fails(self):
        keyed = CTRL.replace(".send(16686, {{", ".send(16686, {index}, {{")
        for what, source in self.OTHER_REACHES:
            with self.subTest(what):
                extra = {"src/game/action/flip.cpp": source}
                rc, out = self.run_check(self.tree(ctrl=keyed, extra=extra))
                self.assertEqual(rc, 1, out)
                self.assertIn("src/game/action/flip.cpp:", out)
                self.assertIn("PaidRequests is reached other than by "
                              "PaidRequests::getInstance().<call>(...)", out)

    def test_the_call_form_its_types_and_its_registration_pass(self):
        keyed = CTRL.replace(".send(16686, {{", ".send(16686, {index}, {{")
        source = ("void ActionCtrl::flip(bool free) {\n"
                  "    if (game::PaidRequests::getInstance()\n"
                  "            .waiting(16686, {1})) return;\n"
                  "    const PaidRequests::Quote shown{10, {1}};\n"
                  "    if (!PaidRequests::canShow(shown, \"a flip\")) return;\n"
                  "    logInfo(\"PaidRequests& is named in a string only\");\n"
                  "    ::game::PaidRequests::getInstance().runFree(16686, {1}, send);\n}\n"
                  "KESTRAVA_REGISTER_MANAGER(PaidRequests);\n")
        rc, out = self.run_check(self.tree(ctrl=keyed, grain="# nothing coarse\n",
                                           extra={"src/game/action/flip.cpp": source}))
        self.assertEqual(rc, 0, out)

    def test_sends_on_other_objects_are_not_paid_sends(self):
        # A send on a mailer named like a paid helper elsewhere is not a paid send: 99999 is in
        # no table and nothing fails.
        other = {"src/game/mail/mail.cpp":
                 "void MailCtrl::post(Mailer& paid) {\n    paid.send(99999, {});\n}\n"}
        rc, out = self.run_check(self.tree(extra=other))
        self.assertEqual(rc, 0, out)
        # The one form sends 16687, which the runtime table lacks: seen and named.
        unlisted = {"src/game/action/flip.cpp":
                    "void ActionCtrl::flip() {\n"
                    "    PaidRequests::getInstance()\n        .send(16687);\n}\n"}
        rc, out = self.run_check(self.tree(extra=unlisted))
        self.assertEqual(rc, 1, out)
        self.assertIn("src/game/action/flip.cpp:2: paid request 16687 is not in the runtime", out)

    def test_comments_neither_send_nor_list_rows(self):
        commented = CTRL + "// sendRequest(16686) was the old way\n"
        rc, out = self.run_check(self.tree(ctrl=commented))
        self.assertEqual(rc, 0, out)


if __name__ == "__main__":
    unittest.main()
