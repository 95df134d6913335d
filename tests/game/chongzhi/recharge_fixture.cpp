/*
 * Prepares the state the recharge tests share and gives them short ways to build product lists,
 * tap nodes and read texts. SetUp saves the global constants, resets switches, store and call
 * record, then plays the server time and a role; TearDown puts the constants back after the base
 * class has finished its checks. Product lists are written as JSON text and go through the
 * scripted server, so the window receives them as messages.
 */
#include "game/chongzhi/recharge_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "common/common_background.h"
#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/platform/store_payment.h"
#include "engine/text/label.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge_switches.h"
#include "game/login/denglu_mgr.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace recharge_testing {

using engine::Value;

namespace {

// SetUp fills this by position, so the order here and in its brace list must stay the same: two
// swapped strings would compile and restore the wrong constants.
struct SavedConstants {
    std::string PLATFORM, APP_ROUTE, INNER_PLATFORM, COUNTRY, MONEY_SYMBOL, GVIP1, GVIP2, LB;
    bool IS_SHENHE = false, IS_IOS = false, IS_TW = false;
};
// One copy serves all tests; each SetUp overwrites it.
SavedConstants& saved() {
    static SavedConstants s;
    return s;
}

Value fromJson(const nlohmann::json& j) {
    if (j.is_object()) {
        Value t = Value::table();
        for (const auto& [k, v] : j.items())
            t.set(k, fromJson(v));
        return t;
    }
    if (j.is_array()) {
        Value t = Value::table();
        for (const auto& v : j)
            t.append(fromJson(v));
        return t;
    }
    if (j.is_boolean()) return Value(j.get<bool>());
    // Asked before is_number, which is true for integers as well and would turn them into doubles.
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    // Only what none of the kinds above matched, such as a JSON null, becomes an empty value.
    return Value();
}

}  // namespace

// Malformed text makes the parser throw, which fails the test at once.
Value RechargeTest::parse(const std::string& json) {
    return fromJson(nlohmann::json::parse(json));
}

void RechargeTest::SetUp() {
    ActionTest::SetUp();
    giveItemRows({10002});  // a reward of the recharge tiers the tests write
    auto& k = common::GlobalConstants::getInstance();
    // Saved before the test body can change anything.
    saved() = {k.PLATFORM,     k.APP_ROUTE,       k.INNER_PLATFORM, k.COUNTRY,
               k.MONEY_SYMBOL, k.GVIP1,           k.GVIP2,          k.LB,
               k.IS_SHENHE,    k.IS_IOS_PLATFORM, k.IS_TW};
    game::RechargeSwitches::reset();
    engine::StorePayment::install(nullptr);
    // pays() reads this record, so payments from an earlier test must not remain in it.
    engine::CallRecord::clear();
    play(R"([{"send": 10102, "fields": {"code": 1, "timestamp": 1700000000}}])");
    Value role = Value::table();
    role.set("rid", Value(7));
    role.set("srv_id", Value("s1"));
    role.set("lev", Value(50));
    // Tests rely on these 500 ingots, for example to ask for an exchange that costs more.
    role.set("gold", Value(500));
    role.set("gold_acc", Value(0));
    net.deliver(10301, role);
}

void RechargeTest::TearDown() {
    common::CommonBackground::view_tag_list().clear();
    game::DengluMgr::getInstance().setServerState(0);
    // The screen checks judge the window under the constants it was drawn with.
    ActionTest::TearDown();
    auto& k = common::GlobalConstants::getInstance();
    const SavedConstants& s = saved();
    k.PLATFORM = s.PLATFORM;
    k.APP_ROUTE = s.APP_ROUTE;
    k.INNER_PLATFORM = s.INNER_PLATFORM;
    k.COUNTRY = s.COUNTRY;
    k.MONEY_SYMBOL = s.MONEY_SYMBOL;
    k.GVIP1 = s.GVIP1;
    k.GVIP2 = s.GVIP2;
    k.LB = s.LB;
    k.IS_SHENHE = s.IS_SHENHE;
    k.IS_IOS_PLATFORM = s.IS_IOS;
    k.IS_TW = s.IS_TW;
    game::RechargeSwitches::reset();
    // Drops a store the test installed, which may point into the fixture, before the fixture's
    // members are destroyed.
    engine::StorePayment::install(nullptr);
}

// The price is in hundredths: product(1299, 888) is 12.99 for 888 ingots. The keys must match the
// message's spelling, including is_firset.
std::string RechargeTest::product(int64_t cents, int64_t gold, int64_t add, int64_t ico,
                                  int64_t pic, int64_t first) {
    return "{\"use_val\": " + std::to_string(cents) + ", \"get_val\": " + std::to_string(gold) +
           ", \"add_val\": " + std::to_string(add) + ", \"ico\": " + std::to_string(ico) +
           ", \"pic\": " + std::to_string(pic) + ", \"is_firset\": " + std::to_string(first) + "}";
}

// Takes whole units and gives ten ingots for each: 6 becomes a price of 600 with 60 ingots. An
// empty list gives "[]".
std::string RechargeTest::prices(const std::vector<int64_t>& units) {
    std::string out = "[";
    for (size_t i = 0; i < units.size(); ++i)
        out += (i ? ", " : "") + product(units[i] * 100, units[i] * 10);
    return out + "]";
}

// Waits for the window's own request before answering it. `extra` is pasted into the fields right
// after the list, so it must begin with a comma. The short wait leaves time for the cells to be
// drawn.
void RechargeTest::openWith(const std::string& chargeList, const std::string& extra) {
    game::ChongzhiCtrl::getInstance().openView(Value("YUANBAO"));
    play(R"([{"expect": 13901}, {"send": 13901, "fields": {"charge_list": )" + chargeList + extra +
         "}}, {\"wait\": 0.05}]");
}

std::vector<std::string> RechargeTest::pays() {
    std::vector<std::string> out;
    for (const auto& c : engine::CallRecord::calls("store.sdkPayMoney")) {
        std::string line = c.args.at(0).toText();
        // The kind may be absent from the call; it then counts as 0 and only the amount is
        // written.
        if (c.args.size() > 2 && c.args[2].toInt(0) != 0)
            line += " \"" + c.args[1].toText() + "\" " + c.args[2].toText();
        out.push_back(line);
    }
    return out;
}

void RechargeTest::tapNode(const engine::NodePtr& node) {
    // A fatal check in a helper leaves only the helper: the failure is recorded, but the calling
    // test goes on.
    ASSERT_NE(node, nullptr);
    const engine::Size s = node->getContentSize();
    // The middle is taken in the node's own coordinates and converted, so the tap lands right
    // wherever its parents stand.
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

// Searches depth first, the root included, and returns the first match. A node that is no longer
// live is skipped together with its children.
engine::NodePtr RechargeTest::findByName(const engine::NodePtr& root, const std::string& name) {
    if (!engine::isLive(root)) return nullptr;
    if (root->getName() == name) return root;
    for (const auto& c : root->getChildren())
        if (auto found = findByName(c, name)) return found;
    return nullptr;
}

engine::NodePtr RechargeTest::onScreen(const std::string& name) {
    return findByName(engine::Director::getInstance().getRunningScene(), name);
}

std::string RechargeTest::textOf(const engine::NodePtr& root, const std::string& name) {
    const auto node = findByName(root, name);
    if (const auto l = std::dynamic_pointer_cast<engine::Label>(node)) return l->getString();
    if (const auto r = std::dynamic_pointer_cast<common::RichLabel>(node)) return r->getString();
    // A missing node and a node without text both give this marker, which keeps them apart from a
    // label whose text is empty.
    return "<none>";
}

void RechargeTest::closeWindow() {
    game::ChongzhiCtrl::getInstance().closeChongzhiPanel();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
}

// Counts everything the peer holds, including requests sent while a window opened, so tests
// interested in later ones compare with an earlier count.
size_t RechargeTest::count(uint16_t number) const {
    size_t n = 0;
    for (const auto& f : peer.received())
        if (f.number == number) ++n;
    return n;
}

}  // namespace recharge_testing
