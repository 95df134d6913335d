#!/usr/bin/env python3
"""The raw-`this` check of tools/check_lifetime.py over small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "check_lifetime.py")

CTRL_H = """
#pragma once
class ShopCtrl : public base::Controller<ShopCtrl> {
  public:
    void config() override;
};
"""

CTRL_CPP = """
void ShopCtrl::config() {
    bus.Bind("open", [this](const Args&) { openPanel(); });
}
"""


def panel(body):
    return """
#include "shop_panel.h"
void ShopPanel::load() {
%s
}
""" % body


class RawThisCheck(unittest.TestCase):
    def run_check(self, files, allow=None, *extra):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            allow_path = os.path.join(root, "allow.txt")
            if allow is not None:
                with open(allow_path, "w", encoding="utf-8") as f:
                    f.write(allow)
            done = subprocess.run(
                [sys.executable, TOOL, "--root", root, "--allow", allow_path, *extra],
                capture_output=True, text=True)
            written = None
            if os.path.exists(allow_path):
                with open(allow_path, encoding="utf-8") as f:
                    written = f.read()
            return done.returncode, done.stderr, written

    def test_sites_by_how_the_handler_reaches_its_object(self):
        cases = [
            # (body of a panel member, fails)
            ("    btn->addTouchEventListener([this](Widget*, T t) { close(); });", True),
            ("    btn->addClickEventListener([=](Widget*) { close(); });", True),
            ("    common::delayRun(root, 1, [&] { refresh(); });", True),
            ("    bus.Bind(Ev::CHANGE, [this, id](const Args&) { fill(id); });", True),
            ("    timers.add([this] { tick(); }, 1, 0, \"clock\");", True),
            ("    cell->addCallBack([this](Cell& c) { select(c); });", True),
            ("    node->runAction(Sequence::create(DelayTime::create(1),\n"
             "        CallFunc::create([this] { hide(); })));", True),
            ("    label->addTouchLinkListener([this](const auto&...) { tips(); });", True),
            ("    const auto tips = [this](Button* b, T t) { show(b); };\n"
             "    btn->addTouchEventListener(tips);", True),
            # edit boxes, chat input, tickets kept in `tickets`, alert and tips callbacks
            ("    box->registerScriptEditBoxHandler([this](const std::string& e, EditBox*) {});",
             True),
            ("    input->setInputFunc([this](const std::string& t) { send(t); });", True),
            ("    input->setVoiceFunc([=](bool on) { record(on); });", True),
            ("    unit->setTouchFunc([this](int64_t id) { pick(id); });", True),
            ("    tickets.add([this] { tick(); }, 1, 0);", True),
            ("    common::CommonAlert::showLeftApply(text, \"取消\",\n"
             "        [this](common::CommonAlert&) { buy(); });", True),
            ("    alert->setApplyFun([this] { buy(); });", True),
            ("    BuyAlert::show(title, text, bid, [this] { buy(); });", True),
            # a default capture nested in a lambda that holds no `this` reaches none
            ("    CommonAlert::show(text, ok, [weak](CommonAlert&) {\n"
             "        if (auto s = weak.lock()) run([&] { s->buy(); });\n    });", False),
            # the helper, a weak reference, or no `this` at all
            ("    bus.Bind(Ev::CHANGE, common::bindAlive(this, [this](const Args&) { fill(); }));",
             False),
            ("    const auto tips = common::bindAlive(this, [this](Button* b, T t) { show(b); });\n"
             "    btn->addTouchEventListener(tips);", False),
            ("    btn->addTouchEventListener(common::bindAlive(this, &ShopPanel::onTouch));",
             False),
            ("    common::delayRun(root, 1, common::bindAlive(this, [](ShopPanel& p) {\n"
             "        p.refresh();\n    }));", False),
            ("    btn->addClickEventListener([weak](Widget*) { if (auto s = weak.lock()) s->x(); });",
             False),
            # the helper behind an earlier bracket or lambda in the same call; a raw one beside it
            ("    CommonAlert::show(texts[i], common::bindAlive(this, [this, i] { buy(i); }));",
             False),
            ("    CommonAlert::show(text, [weak = common::weakSelf(this)] { return weak.expired(); },\n"
             "        common::bindAlive(this, [this] { close(); }));", False),
            ("    BuyAlert::show(text, quoting([place](const V& v) { return v.quote(place); }),\n"
             "        common::bindAlive(this, [this] { buy(); }),\n"
             "        [this] { cancel(); });", True),
            ("    common::delayRun(root, 1, [&count] { ++count; });", False),
            ("    // btn->addTouchEventListener([this](Widget*, T) {});", False),
            ("    log(\"addClickEventListener([this]\");", False),
            ("    list.forEach([this](const Value& v) { add(v); });", False),
        ]
        for body, fails in cases:
            with self.subTest(body=body):
                rc, err, _ = self.run_check({"src/game/shop/shop_panel.cpp": panel(body)}, "")
                self.assertEqual(rc != 0, fails, err)
                if fails:
                    self.assertIn("src/game/shop/shop_panel.cpp", err)

    def test_callbacks_passed_through_helper_functions(self):
        helper = ("namespace {\n"
                  "void onTap(const NodePtr& n, std::function<void()> fn) {\n"
                  "    n->addClickEventListener([fn](Widget*) { fn(); });\n}\n"
                  "}  // namespace\n")
        cases = [
            # (files, the file that fails or None)
            ({"src/game/shop/shop_panel.cpp": helper + panel("    onTap(btn, [this] { buy(); });")},
             "src/game/shop/shop_panel.cpp"),
            ({"src/game/shop/shop_panel.cpp":
              helper + panel("    onTap(btn, common::bindAlive(this, [this] { buy(); }));")}, None),
            # a helper of another file reaches only callers that see it through its header
            ({"src/game/shop/tap.cpp": helper.replace("namespace {", "namespace shop {"),
              "src/game/shop/tap.h": "namespace shop {\nvoid onTap(const NodePtr&, Fn);\n}\n",
              "src/game/bag/bag_panel.cpp":
                  "void BagPanel::load() {\n    shop::onTap(btn, [this] { sell(); });\n}\n"},
             "src/game/bag/bag_panel.cpp"),
            ({"src/game/shop/tap.cpp": helper,
              "src/game/bag/bag_panel.cpp":
                  "void BagPanel::load() {\n    onTap(btn, [this] { sell(); });\n}\n"}, None),
            # a member of the same name is another function
            ({"src/game/shop/tap.cpp": helper,
              "src/game/shop/tap.h": "class Tap {\n  public:\n    void onTap(Fn fn);\n};\n",
              "src/game/bag/bag_panel.cpp":
                  "void BagPanel::load() {\n    onTap(btn, [this] { sell(); });\n}\n"}, None),
        ]
        for files, failing in cases:
            with self.subTest(files=sorted(files), failing=failing):
                rc, err, _ = self.run_check(files, "")
                self.assertEqual(rc != 0, failing is not None, err)
                if failing:
                    self.assertIn(failing, err)

    def test_a_node_registering_on_itself_is_no_site(self):
        header = ("class Glow : public engine::Widget {\n  public:\n    void start();\n};\n"
                  "class Halo : public Glow {\n  public:\n    void start();\n};\n"
                  "class Plain {\n  public:\n    void start();\n};\n")
        cases = [
            # (class, body of its start(), fails)
            ("Glow", "    scheduleUpdate([this](double dt) { step(dt); });", False),
            ("Halo", "    this->addClickEventListener([this](Widget*) { flash(); });", False),
            ("Halo", "    child->addClickEventListener([this](Widget*) { flash(); });", True),
            ("Plain", "    scheduleUpdate([this](double dt) { step(dt); });", True),
        ]
        for cls, body, fails in cases:
            with self.subTest(cls=cls, body=body):
                files = {"src/engine/widgets/widget.h": "class Widget : public Node {};\n",
                         "src/common/glow.h": header,
                         "src/common/glow.cpp": "void %s::start() {\n%s\n}\n" % (cls, body)}
                rc, err, _ = self.run_check(files, "")
                self.assertEqual(rc != 0, fails, err)

    def test_singletons_and_their_data_may_capture_this(self):
        files = {
            "src/game/shop/shop_ctrl.h": CTRL_H,
            "src/game/shop/shop_ctrl.cpp": CTRL_CPP,
            "src/game/shop/shop_data.cpp":
                "void ShopData::bind() { bus.Bind(\"x\", [this](const A&) { f(); }); }\n",
            "src/game/pay/pay_requests.h":
                "class PayRequests {\n public:\n    struct Quote {\n        int price = 0;\n    };\n"
                "    static PayRequests& getInstance();\n};\n",
            "src/game/pay/pay_requests.cpp":
                "PayRequests::PayRequests() { bus.Bind(\"x\", [this](const A&) { clear(); }); }\n",
            "src/services/clock.h":
                "class Clock {\n public:\n    static Clock& getInstance();\n"
                "    void start() { sched.schedule([this](double) { tick(); }, 1); }\n};\n",
        }
        rc, err, _ = self.run_check(files, "")
        self.assertEqual(rc, 0, err)

    def test_the_allow_list_bounds_each_file(self):
        two = panel("    bus.Bind(A, [this](const Args&) { f(); });\n"
                    "    bus.Bind(B, [this](const Args&) { g(); });")
        files = {"src/game/shop/shop_panel.cpp": two}
        cases = [
            # (allow-list, fails)
            ("src/game/shop/shop_panel.cpp 2 not moved yet\n", False),
            ("src/game/shop/shop_panel.cpp 3 not moved yet\n", False),
            ("src/game/shop/shop_panel.cpp 1 not moved yet\n", True),
            ("src/game/other/other_panel.cpp 2 not moved yet\n", True),
            ("", True),
        ]
        for allow, fails in cases:
            with self.subTest(allow=allow):
                rc, err, _ = self.run_check(files, allow)
                self.assertEqual(rc != 0, fails, err)

    def test_update_rewrites_the_list_keeping_reasons(self):
        files = {
            "src/game/shop/shop_panel.cpp": panel("    bus.Bind(A, [this](const Args&) {});"),
            "src/game/bag/bag_cell.cpp":
                "void BagCell::load() { delayRun(r, 1, [this] { f(); }); }\n",
        }
        allow = ("src/game/shop/shop_panel.cpp 4 waits for the shop rework\n"
                 "src/game/gone/gone_panel.cpp 1 not moved yet\n")
        rc, _, written = self.run_check(files, allow, "--update")
        self.assertEqual(rc, 0)
        entries = [l for l in written.splitlines() if l and not l.startswith("#")]
        self.assertEqual(entries, ["src/game/bag/bag_cell.cpp 1 not moved yet",
                                   "src/game/shop/shop_panel.cpp 1 waits for the shop rework"])


if __name__ == "__main__":
    unittest.main()
