/*
 * Builds a small, fully known artifact world for tests: it logs in over the loopback peer, swaps
 * design tables for literals and records artifact events. Server messages are JSON text spliced
 * into scripts for play(), while table contents go through fromJson or upgradeRows into
 * replaceTable(). The remaining helpers drive and inspect the screen: a tap goes to the event
 * dispatcher and is followed by a frame, and nodes are found by name or by visible text. SetUp
 * binds handlers that hold the fixture's pointer, so TearDown has to unbind them.
 */
#include "game/artifact/artifact_fixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/base_controller.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "common/common_alert.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/text/label.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_events.h"
#include "game/artifact/artifact_model.h"
#include "game/role/role_ctrl.h"

namespace artifact_testing {

using engine::Value;

namespace {

// Converts recursively, so the key rule holds at every depth: {"1": {"7": 2}} becomes a table
// whose integer key 1 holds a table with integer key 7. A JSON null matches none of the branches
// and ends as an empty Value.
Value fromJson(const nlohmann::json& j) {
    if (j.is_object()) {
        Value t = Value::table();
        for (const auto& [k, v] : j.items()) {
            // The empty key needs its own test, since find_first_not_of also returns npos for it
            // and std::stoll would then throw. A key such as "-1" contains a non-digit and stays a
            // string.
            if (!k.empty() && k.find_first_not_of("0123456789") == std::string::npos)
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
    // Integers are tested before numbers in general because is_number() is true for them too; in
    // the other order ids and counts would be stored as doubles.
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    return Value();
}

constexpr const char* kPositionKeys[] = {"hp_max", "atk_s",    "def_s",    "def_p",
                                         "crit",   "tenacity", "red_def_s"};

// Nests layer, then star position, then row, with both levels appended in order from 1. Layer 2,
// position 3 gets def_s 23, costs 2 of item 30002 and 200 coins, and has print_per 800. Every
// value thus tells which layer and position it was read from.
Value upgradeRows(int64_t count = 3) {
    Value layers = Value::table();
    for (int64_t l = 1; l <= count; ++l) {
        Value stars = Value::table();
        for (int64_t p = 1; p <= 7; ++p) {
            Value row = Value::table();
            // The attributes are a list of key and value pairs, here with a single pair. Positions
            // count from 1 and the key array from 0, hence p - 1.
            row.set("attr",
                    Value::array({Value::array({Value(kPositionKeys[p - 1]), Value(10 * l + p)})}));
            row.set("item_cost", Value::array({Value(30002), Value(l)}));
            row.set("coin_cost", Value(100 * l));
            row.set("print_per", Value(1000 - 100 * l));
            stars.append(row);
        }
        layers.append(stars);
    }
    return layers;
}

}  // namespace

Value ArtifactTest::json(const std::string& text) {
    return fromJson(nlohmann::json::parse(text));
}

// Writes straight into the role object without a server message, so a test can change one
// attribute and leave the others as they are.
void ArtifactTest::role(const char* key, Value value) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute(key, std::move(value));
}

// The level is sent again as 50, the one SetUp logs in with, so that changing the money does not
// change the level.
void ArtifactTest::assets(int64_t coin, int64_t gold) {
    play(R"([{"send": 10302, "fields": {"lev": 50, "gold": )" + std::to_string(gold) +
         R"(, "coin": )" + std::to_string(coin) + "}}]");
}

// The base fixture and the login come first, then the tables, the role and the controller. The
// event handlers are bound last, so nothing raised by these steps lands in the trace and a test
// starts with an empty one.
void ArtifactTest::SetUp() {
    ActivityTest::SetUp();
    login(50);
    // This store is reached through a static function and outlives a single test. It is emptied
    // here and again in TearDown, so no entry passes from one test to another.
    common::CommonAlert::SaveLocalTime().clear();
    replaceTable("Shenqi", json(R"({
      "1001": {"id": 1001, "name": "轩辕剑", "open": 1, "show_res": "W1001",
               "attr": {"hp_max": 100, "atk_s": 10, "red_def_s": 3, "red_def_p": 4, "mp": 9},
               "medal_id": 1, "medal_condition": 2, "medal_condition_srv": [2, 3],
               "item": [30001, 2], "source": 501, "active_tips": "剑之描述"},
      "1002": {"id": 1002, "name": "昆仑镜", "open": 1, "show_res": "W1002",
               "attr": {"hp_max": 50}, "medal_id": 2, "medal_condition": 1,
               "medal_condition_srv": [1, 0], "item": [30003, 1], "source": 502,
               "active_tips": "镜之描述"},
      "1003": {"id": 1003, "name": "未开", "open": 0, "show_res": "W1003", "attr": {},
               "medal_id": 0, "item": [30004, 1]},
      "2001": {"id": 2001, "name": "二一", "open": 1, "show_res": "W2001", "attr": {},
               "medal_id": 1},
      "2002": {"id": 2002, "name": "二二", "open": 1, "show_res": "W2002", "attr": {},
               "medal_id": 2}})"));
    replaceTable("ShenqiList", json(R"({"1": [1003, 1001, 1002, 9999], "2": [2001, 2002, 2003]})"));
    Value upgrade = Value::table();
    for (const int64_t id : {1001, 1002, 2001, 2002})
        upgrade.set(id, upgradeRows());
    replaceTable("ShenqiUpgrade", upgrade);
    // Only artifact 1001 has mark rows, and only for layers 1 and 2 with a few stars. The gaps let
    // tests ask for a missing star, layer and artifact.
    replaceTable("ShenqiMark", json(R"({"1001": {"1": {"1": 1, "7": 2}, "2": {"1": 3}}})"));
    replaceTable("ShenqiMedal", json(R"({
      "1": {"name": "神威", "attr": [["hp_max", 50], ["reduce", 55]]},
      "2": {"name": "镜光", "attr": [["atk_s", 10]]}})"));
    replaceTable("ShenqiMedalList", json("[1, 2]"));
    replaceTable("ShenqiOther", json(R"({"grow": {"hp_max": 2, "atk_s": 1}})"));
    replaceTable("FlyUpData", json(R"({"1": {"1": {"effect": [["shenqi_mark_max", 2]]}}})"));
    role("career", Value(1));
    assets(1000, 500);
    game::ArtifactCtrl::getInstance();
    using namespace game::ArtifactEvent;
    for (const auto& [event, name] :
         std::vector<std::pair<const char*, const char*>>{{MY_INFO_CHANGE, "MY_INFO_CHANGE"},
                                                          {MY_USE_SUC, "MY_USE_SUC"},
                                                          {MY_UP_SUC, "MY_UP_SUC"},
                                                          {ACTIVITE_SUCCESS, "ACTIVITE_SUCCESS"},
                                                          {PULL_BACK, "PULL_BACK"}}) {
        // The handle is kept for UnBind, and the name is copied into the closure as a string that
        // the handler owns.
        handles.push_back(services::GlobalEvent::getInstance().Bind(
            event, [this, name = std::string(name)](const auto&) { trace.push_back(name); }));
    }
}

void ArtifactTest::TearDown() {
    // The handlers capture this and push into trace, so they are released before the base teardown
    // and before the fixture is destroyed.
    for (const auto h : handles)
        services::GlobalEvent::getInstance().UnBind(h);
    common::CommonAlert::SaveLocalTime().clear();
    ActivityTest::TearDown();
}

// The records are pasted in unchanged, so they must be the text of a JSON array; "[]" stands for a
// player without artifacts.
void ArtifactTest::list(const std::string& records, int64_t useId) {
    play(R"([{"send": 15700, "fields": {"use_id": )" + std::to_string(useId) +
         R"(, "shenqi_list": )" + records + "}}]");
}

void ArtifactTest::bag(int64_t bid, int64_t count, int64_t itemId) {
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": )" +
         std::to_string(itemId) + R"(, "bid": )" + std::to_string(bid) + R"(, "quantity": )" +
         std::to_string(count) + "}]}}]");
}

// A number without a client message in the catalogue gives an empty list. Frames that fail to
// decode are left out, so the result can be shorter than the number of frames received.
std::vector<Value> ArtifactTest::sent(uint16_t number) const {
    std::vector<Value> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    if (!cls) return out;
    for (const test_peer::Frame& f : peer.received()) {
        if (f.number != number) continue;
        if (auto decoded = base::MessageCodec::decode(*cls, f.body.data(), f.body.size()))
            out.push_back(*decoded);
    }
    return out;
}

// Swapping empties the trace, so each call returns only the events since the previous one.
std::vector<std::string> ArtifactTest::take() {
    std::vector<std::string> out;
    out.swap(trace);
    return out;
}

// Replaces the whole table, so the rows made in SetUp are gone afterwards, also when fewer layers
// are asked for.
void ArtifactTest::upgradeLayers(int64_t layers) {
    Value upgrade = Value::table();
    for (const int64_t id : {1001, 1002, 2001, 2002})
        upgrade.set(id, upgradeRows(layers));
    replaceTable("ShenqiUpgrade", upgrade);
}

void ArtifactTest::frame(int n) {
    for (int i = 0; i < n; ++i)
        step(1.0 / 60);
}

void ArtifactTest::tapAt(engine::Vec2 point) {
    engine::EventDispatcher::getInstance().tap(point);
    frame();
}

// The centre is taken in the node's own coordinates and then converted, so the tap lands on it
// wherever its parents are placed. A null node fails the assertion and returns from this helper
// only; the calling test goes on.
void ArtifactTest::tap(const engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

bool ArtifactTest::sceneText(const std::string& part) {
    bool hit = false;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        // A hidden node ends the walk for its whole subtree, so text below a hidden parent does
        // not count even if the label itself is visible. Once a hit is found, the remaining calls
        // return at once.
        if (!n.isVisible() || hit) return;
        if (nodeText(&n).find(part) != std::string::npos) hit = true;
        for (const auto& child : n.getChildren())
            walk(*child);
    };
    walk(*engine::Director::getInstance().getRunningScene());
    return hit;
}

// A null node also gives "", because dynamic_cast of a null pointer is null. A failed lookup
// passed in here shows up as a text mismatch.
std::string nodeText(const engine::Node* node) {
    if (const auto* rich = dynamic_cast<const common::RichLabel*>(node)) return rich->getString();
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) return label->getString();
    return "";
}

// Resolves one name at a time, each search starting below the node found before; the root itself
// is never matched. There is no backtracking: if the nearest "upgrade" has no "layer_num" below
// it, the result is null even when another "upgrade" has one.
engine::Node* findPath(const engine::Node* root, const std::string& path) {
    // Each name is looked for among the descendants, nearest first, so that the inner
    // containers of scroll views need no name of their own.
    const auto below = [](const engine::Node* from, const std::string& name) -> engine::Node* {
        std::vector<const engine::Node*> level = {from};
        while (!level.empty()) {
            std::vector<const engine::Node*> next;
            for (const engine::Node* n : level)
                for (const auto& child : n->getChildren()) {
                    if (child->getName() == name) return child.get();
                    next.push_back(child.get());
                }
            level.swap(next);
        }
        return nullptr;
    };
    const engine::Node* at = root;
    size_t from = 0;
    while (at) {
        const size_t slash = path.find('/', from);
        at = below(
            at, path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return const_cast<engine::Node*>(at);
}

bool shown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace artifact_testing
