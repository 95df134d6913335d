/*
 * Builds the world that goal screen tests run in and gives them tools to feed, touch and read it.
 * SetUp fills the tables from JSON text, resets the model and logs in; tests then send server
 * frames with state() and recharge(), record events with trace(), and press buttons with tap() or
 * tapButton(). The text and visibility helpers walk the node tree to report what a player would
 * see. TearDown unbinds the recorders and closes the recharge window before the base class cleans
 * up.
 */
#include "game/dailygoal/goal_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "base/base_controller.h"
#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"

namespace goal_testing {

using engine::Value;

namespace {

// JSON has only text keys, so keys made of digits alone become integers: "8" is stored under 8, as
// lookups by day need. An empty key or one like "-1" stays text. Null becomes a nil value.
Value fromJson(const nlohmann::json& j) {
    if (j.is_object()) {
        Value t = Value::table();
        for (const auto& [k, v] : j.items()) {
            const bool numeric =
                !k.empty() && k.find_first_not_of("0123456789") == std::string::npos;
            if (numeric)
                t.set(static_cast<int64_t>(std::stoll(k)), fromJson(v));
            else
                t.set(k, fromJson(v));
        }
        return t;
    }
    if (j.is_array()) {
        Value t = Value::table();
        for (const auto& v : j)
            t.append(fromJson(v));
        return t;
    }
    if (j.is_boolean()) return Value(j.get<bool>());
    // The integer test has to come before is_number, which is also true for integers and would
    // turn ids into doubles.
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    return Value();
}

// A table is written as its keys alone, so one with entries under 1 and 8 reads {1,8}; the values
// inside it are not recorded.
std::string argText(const Value& v) {
    if (v.isTable()) {
        std::string out;
        v.forEach([&out](const engine::Key& k, const Value&) {
            out += (out.empty() ? "" : ",") + (k.isInt() ? std::to_string(k.asInt()) : k.asText());
        });
        return "{" + out + "}";
    }
    return v.isNil() ? "nil" : v.toText();
}

}  // namespace

Value GoalTest::json(const std::string& text) {
    // Malformed text makes parse throw, so a typing error in a table fails the test instead of
    // giving a partly filled table.
    return fromJson(nlohmann::json::parse(text));
}

// The base SetUp runs first, then the tables, then the reset and login, so the login already works
// with the replaced rows.
void GoalTest::SetUp() {
    ActivityTest::SetUp();
    replaceTable("RegisterTaskStatic", json(R"({"total": 14})"));
    Value loginRows = Value::table();
    for (int64_t day = 1; day <= 14; ++day)
        loginRows.set(day,
                      json(R"({"items": [[10001, 2]], "assets": [["gold", 5], ["nokey", 1]]})"));
    replaceTable("RegisterTaskLogin", loginRows);
    // Only days 1 and 8, the first of each week, have a level row.
    replaceTable("RegisterTaskLevel", json(R"({"1": {"reward": [[10002, 1]], "level": 40},
                                              "8": {"reward": [[10002, 1]], "level": 60}})"));
    // Rows differ on purpose in what they leave out. go_event is the text "7701" in 101 but a
    // number in 102, and 301 has none; 102 has no event_name, so the group name comes from 101.
    replaceTable("RegisterTaskTask", json(R"({
      "1": {"1": {"1": {"id": 101, "sort": 1, "reward": [[10001, 1]], "task_desc": "击败妖怪",
                        "finish_num": 5, "open_lev": 0, "go_event": "7701",
                        "event_name": "今日目标"},
                  "2": {"id": 102, "sort": 2, "reward": [[10001, 1]], "task_desc": "升级",
                        "finish_num": 1, "open_lev": 50, "go_event": 7701}},
            "2": {"1": {"id": 201, "sort": 1, "reward": [[10001, 1]], "task_desc": "成长",
                        "finish_num": 3, "go_event": 7702, "event_name": "成长之路"}}},
      "3": {"1": {"1": {"id": 301, "sort": 1, "task_desc": "三", "finish_num": 2,
                        "event_name": "第三天"}}},
      "8": {"1": {"1": {"id": 801, "sort": 1, "task_desc": "八", "finish_num": 2,
                        "go_event": 7701, "event_name": "第八天"}}}})"));
    // Day 2 has no assets, show_cost or limit, which covers an offer with the optional fields
    // absent.
    replaceTable("RegisterTaskBuy", json(R"({
      "1": {"reward": [[10001, 1], [10002, 2]], "assets": [["gold", 100], ["nokey", 3]],
            "cost": 300, "show_cost": 600, "limit": 100},
      "2": {"reward": [[10001, 1]], "cost": 100}})"));
    replaceTable("RegisterTaskProcess", json(R"({"1": [{"num": 10, "reward": [[10001, 1]]},
                                                      {"num": 20, "reward": [[10001, 1]]},
                                                      {"num": 40, "reward": [[10001, 1]],
                                                       "assets": [["gold", 8], ["nokey", 1]]}],
                                                "2": [{"num": 5}, {"num": 50}]})"));
    replaceTable("SourceData", json(R"({"7701": {"name": "仙魔", "source": "xianmo", "args": []},
                                      "7702": {"name": "南天门", "source": "nantianmen",
                                               "args": []}})"));
    // The daily recharge tiers: tier 1 reached with 60 gold, tier 2 without an amount.
    replaceTable("TypeGold", json(R"({"normal": [60]})"));
    // The day rows are built from the tables above on first use.
    model().reset();
    login(30);
    frame();
    // Drops what the login itself sent, so a test that looks at received frames finds only its
    // own.
    peer.clearReceived();
}

// Screens left open are checked before anything is closed here, and handlers are unbound before
// the recharge window closes, so closing it adds no lines to `events`.
void GoalTest::TearDown() {
    checkScreensLeftOpen();
    for (const auto h : handles)
        services::GlobalEvent::getInstance().UnBind(h);
    handles.clear();
    common::CommonAlert::clearLast();
    // The recharge window a test opened closes with it.
    if (const auto recharge = game::ChongzhiCtrl::getInstance().getChongzhiPanel();
        recharge && recharge->isOpen())
        recharge->close();
    // Gives the close a few frames to run while the base fixture is still up.
    frame(3);
    ActivityTest::TearDown();
}

// `days` is the JSON array for day_list. `more` is pasted right after it inside the fields object,
// so it must be empty or begin with a comma, as in `, "target_num": 20`.
void GoalTest::state(int64_t day, const std::string& days, const std::string& more,
                     int64_t endTime) {
    play(R"([{"send": 17110, "fields": {"code": 1, "msg": "", "day": )" + std::to_string(day) +
         R"(, "end_time": )" + std::to_string(endTime) + R"(, "day_list": )" + days + more + "}}]");
}

// `claimed` is the inside of type_list, such as {"type": 1}, or empty for no claimed tier. With
// the TypeGold table from SetUp, 60 gold reaches tier 1.
void GoalTest::recharge(int64_t day, int64_t gold, const std::string& claimed) {
    Value days = Value::table();
    days.set(day, json(R"({"1": {"item": [[10001, 1], [10002, 1]], "effect_pos": [0, 1]},
                           "2": {"item": [[10003, 1]]}})"));
    Value table = Value::table();
    table.set("normal", days);
    // Replaces the whole table, so a second call with another day removes the tiers of the first.
    replaceTable("EveryCharge", table);
    play(R"([{"send": 17100, "fields": {"day": )" + std::to_string(day) + R"(, "gold_num": )" +
         std::to_string(gold) + R"(, "type_list": [)" + claimed + "]}}]");
}

void GoalTest::frame(int n) {
    for (int i = 0; i < n; ++i)
        step(1.0 / 60);
}

void GoalTest::trace(const char* event) {
    // The handler outlives this call, so it captures a copy of the name and not the pointer.
    const std::string name = event;
    handles.push_back(services::GlobalEvent::getInstance().Bind(
        event, [this, name](const services::EventArgs& a) {
            std::string line = name.substr(name.rfind('.') + 1);
            for (const Value& v : a)
                line += " " + argText(v);
            events.push_back(line);
        }));
}

// A null node fails the test but only leaves this function; the caller carries on.
void GoalTest::tap(const engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    // Only a point is passed on, the middle of the node in world space: for a 200 by 80 node that
    // is its local (100, 40). The node must therefore be laid out where a touch can reach it.
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
    frame();
}

// Finds a visible node whose text is exactly `word`, then takes the first button under that node's
// parent, the parent included. This covers a caption inside its button as well as one placed
// beside it. If the parent holds several buttons, the first in tree order is pressed, whichever
// the caption belongs to.
void GoalTest::tapButton(const std::string& word) {
    const engine::Node* found = nullptr;
    std::function<const engine::Node*(const engine::Node&)> buttonIn =
        [&](const engine::Node& n) -> const engine::Node* {
        if (dynamic_cast<const engine::Button*>(&n)) return &n;
        for (const auto& child : n.getChildren())
            if (const engine::Node* b = buttonIn(*child)) return b;
        return nullptr;
    };
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (!n.isVisible()) return;
        // Later matches overwrite earlier ones, so when a word appears twice the last in tree
        // order wins. A match with no button near it leaves the earlier one in place.
        if (nodeText(&n) == word && n.getParent())
            if (const engine::Node* b = buttonIn(*n.getParent())) found = b;
        for (const auto& child : n.getChildren())
            walk(*child);
    };
    walk(*engine::Director::getInstance().getRunningScene());
    ASSERT_TRUE(found) << "no button " << word;
    tap(found);
}

// Looks for `part` within the text of single nodes, so a phrase split over two labels is not
// found. Hidden nodes are skipped with everything below them.
bool GoalTest::sceneText(const std::string& part) {
    bool hit = false;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (!n.isVisible() || hit) return;
        if (nodeText(&n).find(part) != std::string::npos) hit = true;
        for (const auto& child : n.getChildren())
            walk(*child);
    };
    walk(*engine::Director::getInstance().getRunningScene());
    return hit;
}

// Trailing line breaks are cut so that callers can compare with plain words; those inside the text
// stay. A null node, like one that is not a label, gives an empty string.
std::string nodeText(const engine::Node* node) {
    if (const auto* rich = dynamic_cast<const common::RichLabel*>(node)) {
        std::string t = rich->getString();
        while (!t.empty() && t.back() == '\n')
            t.pop_back();
        return t;
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        std::string t = label->getString();
        while (!t.empty() && t.back() == '\n')
            t.pop_back();
        return t;
    }
    return "";
}

// A node counts as shown only if it and all its ancestors are visible. Being attached to the
// running scene is not checked.
bool shown(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node != nullptr;
}

// Returns the last non-empty text in tree order, so a child's caption replaces text found on its
// parent. Hidden branches do not count, which matters for buttons that switch between captions.
std::string buttonText(const engine::Node* root) {
    std::string out;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (!n.isVisible()) return;
        if (const std::string t = nodeText(&n); !t.empty()) out = t;
        for (const auto& c : n.getChildren())
            walk(*c);
    };
    if (root) walk(*root);
    return out;
}

// Searches depth first and returns `root` itself if it is a button. Visibility is not looked at,
// so a hidden button can be returned; use shown() to check that.
const engine::Button* innerButton(const engine::Node* root) {
    if (!root) return nullptr;
    if (const auto* b = dynamic_cast<const engine::Button*>(root)) return b;
    for (const auto& c : root->getChildren())
        if (const auto* b = innerButton(c.get())) return b;
    return nullptr;
}

}  // namespace goal_testing
