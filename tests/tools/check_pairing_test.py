#!/usr/bin/env python3
"""The one-slot pairing check of tools/check_pairing.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_pairing.py")

# A flag set where 21109 goes out and read by its answer handler.
ONE_SLOT = """
void GangDungCtrl::send21109(int64_t hard) {
    useHard = hard;
    sendRequest(21109, {{"hard", Value(hard)}});
}

void GangDungCtrl::on21109(const Value& msg) {
    const std::optional<int64_t> hard = std::exchange(useHard, std::nullopt);
    if (hard) side->hard_index = *hard;
}
"""

# The same pairing through the helper.
PAIRED = """
void GangDungCtrl::send21109(int64_t hard) {
    useHard.send(hard, {{"hard", Value(hard)}});
}

void GangDungCtrl::on21109(const Value& msg) {
    const auto asked = useHard.take();
    if (asked) side->hard_index = asked->what;
}
"""

# A handler written in place, found by its registration.
IN_PLACE = """
void RefCtrl::registerProtocals() {
    bind(10525, "handle10525", [this](const Value& msg) {
        if (show_item_bid > 0) send(buildItemMsg(msg["uniq_id"].toInt(0), show_item_bid));
    });
}

void RefCtrl::showGoods(int64_t itemId, int64_t bid) {
    show_item_bid = bid;
    sendRequest(10525, {{"item_id", Value(itemId)}});
}
"""

# A handler registered by name, with another name than its number's.
BY_NAME = """
void EquipCtrl::registerProtocals() {
    RegisterProtocal(10558, "onSuitLevels");
}

void EquipCtrl::sender_10558() {
    is_require_protocal = true;
    sendRequest(10558);
}

void EquipCtrl::onSuitLevels(const Value& msg) {
    if (!is_require_protocal) return;
    fire(EquipEvents::GET_XILIXN_TAO);
}
"""

# What pairs nothing: a local beside the send, a member the answer only clears, a member read
# by the handler of another number.
NOT_A_PAIRING = """
void ActionCtrl::sender11718(int64_t payType) {
    const int64_t kind = payType;
    hander11718_info = Value();
    last_pay = payType;
    sendRequest(11718, {{"pay_type", Value(kind)}});
}

void ActionCtrl::hander11718(const Value& msg) {
    hander11718_info = msg;
    int64_t kind = 0;
    fire(ActionConstants::ROTATE_TABLE_EVT, {msg["id"], Value(kind)});
}

void ActionCtrl::hander11721(const Value& msg) {
    if (last_pay == 1) fire(ActionConstants::GET_ROTATE_REWARDS, {hander11718_info["id"]});
}
"""


class PairingCheck(unittest.TestCase):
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

    def test_one_slot_pairings_fail(self):
        cases = [
            # (source, file, member named, handler named)
            (ONE_SLOT, "src/game/dungeon/gang/gang_dung_ctrl.cpp", "useHard",
             "GangDungCtrl::on21109"),
            (BY_NAME, "src/game/equip/equip_ctrl.cpp", "is_require_protocal",
             "EquipCtrl::onSuitLevels"),
        ]
        for source, path, member, handler in cases:
            with self.subTest(member=member):
                rc, out = self.run_check({path: source})
                self.assertEqual(rc, 1, out)
                self.assertIn("%s:" % path, out)
                self.assertIn("`%s`" % member, out)
                self.assertIn(handler, out)

    def test_a_handler_written_in_place_counts(self):
        for cls, path in (("RefCtrl", "src/game/chat/ref/ref_ctrl.cpp"),
                          ("ShareCtrl", "src/game/share/share_ctrl.cpp")):
            with self.subTest(cls=cls):
                rc, out = self.run_check({path: IN_PLACE.replace("RefCtrl", cls)})
                self.assertEqual(rc, 1, out)
                self.assertIn("%s::showGoods sets `show_item_bid` beside request 10525" % cls,
                              out)

    def test_the_helper_and_what_pairs_nothing_pass(self):
        rc, out = self.run_check({"src/game/dungeon/gang/gang_dung_ctrl.cpp": PAIRED,
                                  "src/game/action/action_ctrl_wheels.cpp": NOT_A_PAIRING})
        self.assertEqual(rc, 0, out)

    def test_comments_are_not_code(self):
        commented = "/*\n" + ONE_SLOT + "*/\n" + "".join(
            "// " + line + "\n" for line in ONE_SLOT.splitlines())
        rc, out = self.run_check({"src/game/dungeon/gang/gang_dung_ctrl.cpp": commented})
        self.assertEqual(rc, 0, out)


if __name__ == "__main__":
    unittest.main()
