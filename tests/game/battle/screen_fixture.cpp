/*
 * Supplies the battle screen tests with design rows, a logged-in role, a scripted fight and ways
 * to look at and touch the result. Test data is written as JSON text, which convert turns into
 * engine values; server messages go in through play, and client requests are read back from the
 * peer through requests. SetUp has to run before login, and login before startFight, since the
 * fight record refers to the role that logged in. Node searches begin at the running scene, and
 * toasts gather in a list until a test takes them.
 */
#include "game/battle/screen_fixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/widgets/scroll_view.h"
#include "game/login/denglu_mgr.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/skeleton_files.h"

namespace battle_testing {

using engine::Value;

namespace {

// Recursive, so the key rule holds at any depth. A null, or another kind not handled here, becomes
// a default Value.
Value convert(const nlohmann::json& j) {
    if (j.is_object()) {
        const Value t = Value::table();
        for (const auto& [k, v] : j.items()) {
            // A key made of digits alone becomes an integer: "101" is stored under 101, while "-1"
            // and "1.5" stay text because of the sign and the dot. "07" and "7" would land on the
            // same key, and a number too large for long long makes stoll throw.
            const bool digits =
                !k.empty() && k.find_first_not_of("0123456789") == std::string::npos;
            if (digits)
                t.set(static_cast<int64_t>(std::stoll(k)), convert(v));
            else
                t.set(k, convert(v));
        }
        return t;
    }
    if (j.is_array()) {
        const Value t = Value::table();
        for (const auto& v : j)
            t.append(convert(v));
        return t;
    }
    if (j.is_boolean()) return Value(j.get<bool>());
    // Has to come before the is_number test, which is true for integers too; in this order 3 stays
    // an integer and 0.1 becomes a double.
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    return {};
}

// The children of a node, with a scroll view's inner container.
std::vector<engine::NodePtr> childrenOf(const engine::NodePtr& node) {
    // A scroll view's inner container is added after the direct children, so that nodes placed
    // inside the scrolled area can be found as well.
    std::vector<engine::NodePtr> out = node->getChildren();
    if (auto scroll = std::dynamic_pointer_cast<engine::ScrollView>(node))
        out.push_back(scroll->getInnerContainer());
    return out;
}

// Depth first, with a node tested before its children, so the outermost match on the earliest
// branch wins. A node that is not live ends the search of its whole subtree.
engine::NodePtr findIn(const engine::NodePtr& node, const std::string& name) {
    if (!engine::isLive(node)) return nullptr;
    if (node->getName() == name) return node;
    for (const auto& child : childrenOf(node)) {
        if (auto found = findIn(child, name)) return found;
    }
    return nullptr;
}

// Walks the tree in the same order as findIn but matches a substring of describe(), so a short
// part may hit an earlier node than the one meant.
engine::NodePtr findTextIn(const engine::NodePtr& node, const std::string& part) {
    if (!engine::isLive(node)) return nullptr;
    if (node->describe().find(part) != std::string::npos) return node;
    for (const auto& child : childrenOf(node)) {
        if (auto found = findTextIn(child, part)) return found;
    }
    return nullptr;
}

}  // namespace

// Malformed text makes parse throw, which fails the calling test at that point.
Value json(const std::string& text) {
    return convert(nlohmann::json::parse(text));
}

engine::ScenePtr BattleScreenTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void BattleScreenTest::SetUp() {
    GameServicesTest::SetUp();
    // Messages shown to the player arrive as events; the first argument is kept as text, and an
    // event without arguments leaves no entry.
    services::GlobalEvent::getInstance().Bind("Global_ShowMessage",
                                              [this](const services::EventArgs& a) {
                                                  if (!a.empty()) toasts.push_back(a[0].toText());
                                              });
    // Skills 101 to 103 are the ones startFight gives the own fighter by default. The names, icons
    // and cooldowns can be changed freely as long as the tests that read them follow.
    replaceTable("Skill", json(R"({
        "101": {"name": "斩", "icon": 1101, "icon_type": 1, "cd": 3, "group": 1010, "type": 1,
                "desc": "砍一刀", "cost_anger": 0},
        "102": {"name": "劈", "icon": 1102, "icon_type": 2, "cd": 4, "group": 1020, "type": 1,
                "desc": "劈一刀", "cost_anger": 0},
        "103": {"name": "刺", "icon": 1103, "icon_type": 1, "cd": 2, "group": 1030, "type": 1,
                "desc": "刺一刀", "cost_anger": 0},
        "104": {"name": "火", "icon": 1104, "icon_type": 2, "cd": 2, "group": 1040, "type": 2,
                "desc": "烧", "cost_anger": 0},
        "105": {"name": "雷", "icon": 1105, "icon_type": 3, "cd": 5, "group": 1050, "type": 2,
                "desc": "劈", "cost_anger": 0},
        "900": {"name": "法宝斩", "icon": 1900, "cd": 3, "group": 9000, "type": 2,
                "desc": "法宝", "cost_anger": 10, "attr_desc2": "消耗灵力"}})"));
    replaceTable("FabaoConstant", json(R"({"2": {"value": 3}, "5": {"value": 10}})"));
    // The formation pictures at a known size: a missing one draws 0 x 0, and the level plate
    // centred on its bottom edge would stand half over the screen's top.
    for (const char* type : {"type_12.png", "type_22.png"})
        testing_support::writePng(writableDir() / "resource/form" / type, 60, 60);
}

// The script alternates between waiting for a client request and answering it, so the role data is
// not sent until the client has asked for it.
void BattleScreenTest::login(int64_t level) {
    game::DengluMgr::getInstance().loginRole(7, "s1_3");
    play(R"([{"expect": 10102},
             {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000}},
             {"expect": 10301},
             {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "career": 1,
                                        "lev": )" +
         std::to_string(level) + "}}]");
    // Called for its side effect: it empties the peer's list, so the login traffic does not appear
    // in what a test reads later.
    requests(0);
}

void BattleScreenTest::startFight(const std::string& ownSkills, const std::string& extra) {
    nlohmann::json record =
        nlohmann::json::parse(R"({"round": 1, "order_list": [{"id": 1}, {"id": 2}],
        "fighter_info_list": [
          {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "pos": 5, "group": 0,
           "hp_max": 100, "hp": 100, "is_auto": 0},
          {"id": 2, "rid": 0, "srv_id": "mon", "name": "妖", "pos": 5, "group": 1,
           "hp_max": 100, "hp": 100}]})");
    // The skills go in before the extra fields are merged, so an extra "fighter_info_list" would
    // replace both fighters and these skills with them.
    record["fighter_info_list"][0]["skills"] = nlohmann::json::parse(ownSkills);
    // Kept in a named variable because items() refers to the object it walks, which therefore has
    // to outlive the loop.
    const nlohmann::json fields = nlohmann::json::parse(extra);
    // A shallow merge: a key already in the record is replaced as a whole, and a new one is added.
    for (const auto& [k, v] : fields.items())
        record[k] = v;
    nlohmann::json script = nlohmann::json::array();
    script.push_back({{"send", 20010}, {"fields", record}});
    play(script.dump());
}

engine::NodePtr BattleScreenTest::find(const std::string& name) const {
    return findIn(engine::Director::getInstance().getRunningScene(), name);
}

engine::NodePtr BattleScreenTest::findText(const std::string& part) const {
    return findTextIn(engine::Director::getInstance().getRunningScene(), part);
}

// The point is half the content size in the node's own coordinates; converting it to world space
// takes the node's place, scale and parents into account.
engine::Vec2 BattleScreenTest::centreOf(const engine::NodePtr& node) const {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

void BattleScreenTest::tapNode(const engine::NodePtr& node) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on without the tap
    // having been sent.
    ASSERT_TRUE(engine::isLive(node));
    engine::EventDispatcher::getInstance().tap(centreOf(node));
}

std::vector<Value> BattleScreenTest::requests(uint16_t number) {
    // Lets traffic still under way reach the peer first; without it a request made just before the
    // call could be missed.
    drain();
    std::vector<Value> out;
    for (const auto& f : peer.received()) {
        if (f.number != number) continue;
        const base::MessageClass* cls =
            base::ProtocalCatalogue::getInstance().find(f.number, base::Direction::Client);
        const auto decoded =
            cls ? base::MessageCodec::decode(*cls, f.body.data(), f.body.size()) : std::nullopt;
        // A request that is not in the catalogue or does not decode still counts, as an empty
        // table, so the size of the result stays the number of requests sent.
        out.push_back(decoded ? *decoded : Value::table());
    }
    // Clears requests of every number, not just the one asked for. A test that needs two numbers
    // from the same moment cannot get the second one by calling again.
    peer.clearReceived();
    return out;
}

std::vector<std::string> BattleScreenTest::takeToasts() {
    std::vector<std::string> out;
    out.swap(toasts);
    return out;
}

}  // namespace battle_testing
