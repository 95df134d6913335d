/*
 * Puts a role into the booted game for the draw window tests and lets them act as the player and
 * look at the screen. SetUp delivers the role as a server message and only then sets its gold,
 * because the setters do nothing while there is no role. Searches for nodes rest on one
 * depth-first walk, whose result can be tapped or read as text. The window list and the alert
 * memory are shared between tests, so TearDown closes windows, steps a few frames and empties both
 * before the base fixture ends.
 */
#include "game/action/draws/draws_fixture.h"

#include <gtest/gtest.h>

#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "game/action/breakeggs/action_break_eggs_panel.h"
#include "game/action/goldentower/action_golden_tower_panel.h"
#include "game/action/integralrotate/integral_rotate_ctrl.h"
#include "game/action/integralrotate/integral_rotate_panel.h"
#include "game/action/luckbox/luck_box_panel.h"
#include "game/action/rotate/action_rotate_panel.h"
#include "game/action/yearrotate/year_rotate_ctrl.h"
#include "game/action/yearrotate/year_rotate_panel.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace draws_testing {

using engine::Value;

namespace {
// Raised before use, so the first item gets 900001. It is not reset between tests, which keeps
// entry ids distinct for the whole run.
int64_t nextId = 900000;
}

void DrawsTest::SetUp() {
    ActionTest::SetUp();
    common::CommonAlert::SaveLocalTime().clear();
    Value role = Value::table();
    role.set("rid", Value(7));
    role.set("srv_id", Value("s1"));
    role.set("lev", Value(60));
    role.set("name", Value("我"));
    net.deliver(10301, role);
    setGold(100000);
}

void DrawsTest::TearDown() {
    // Must come before the closing below, which would hide a window that a test left open.
    checkScreensLeftOpen();
    common::CommonAlert::clearLast();
    const auto closeIf = [](auto w) {
        // The qualified name calls the base close directly and passes by a window's own close,
        // which may refuse, for example during a spin.
        if (w && w->isOpen()) w->common::CommonBackground::close();
    };
    closeIf(ctrl().getRotatePanel());
    closeIf(ctrl().getBreakEggsPanel());
    closeIf(ctrl().getFirecrackerPanel());
    closeIf(ctrl().getLuckBoxPanel());
    closeIf(game::IntegralRotateCtrl::getInstance().getIntegralRotatePanel());
    closeIf(game::YearRotateCtrl::getInstance().getRotatePanel());
    // Three frames (0.1 * 30 + 0.5, cut to 3) for the closes to finish before the shared lists are
    // emptied.
    run(0.1);
    common::CommonBackground::view_tag_list().clear();
    common::CommonAlert::SaveLocalTime().clear();
    // Asking hasInstance first avoids creating the singleton just to clear it.
    if (game::PaidRequests::hasInstance()) game::PaidRequests::getInstance().clear();
    ActionTest::TearDown();
}

void DrawsTest::setGold(int64_t gold) {
    if (auto* vo = game::RoleCtrl::getInstance().getRoleVo())
        vo->setRoleAttribute("gold", Value(gold));
}

void DrawsTest::setLevel(int64_t lev) {
    if (auto* vo = game::RoleCtrl::getInstance().getRoleVo())
        vo->setRoleAttribute("lev", Value(lev));
}

void DrawsTest::give(int64_t bid, int64_t n) {
    auto vo = common::GoodsVo::New();
    vo->setGoodsAttr("id", Value(++nextId));
    vo->setGoodsAttr("bid", Value(bid));
    vo->setGoodsAttr("quantity", Value(n));
    Value data = Value::table();
    data.set("bag_code", Value(game::BackPackConst::Bag_Code::BACKPACK));
    data.set("items", Value::array({common::GoodsVo::wrap(vo)}));
    game::BackPackCtrl::getInstance().getData().addItemInBagCode(data);
}

// Collects the ids first and deletes them in one call, so the bag is not changed while it is being
// walked. Since give adds a new entry each time, one bid may yield several ids.
void DrawsTest::take(int64_t bid) {
    auto& bag = game::BackPackCtrl::getInstance().getData();
    Value ids = Value::table();
    for (const auto& item : bag.getAllBackPackArray(game::BackPackConst::Bag_Code::BACKPACK)) {
        if (item->bid != bid) continue;
        Value entry = Value::table();
        entry.set("item_id", Value(item->id));
        ids.append(entry);
    }
    Value data = Value::table();
    data.set("code", Value(game::BackPackConst::Bag_Code::BACKPACK));
    data.set("del_ids_arr", ids);
    bag.deleteBagItems(data);
}

size_t DrawsTest::sent(uint16_t number) {
    drain();
    return sentField(number, "").size();
}

void DrawsTest::run(double seconds) {
    std::string script = "[";
    // Rounds to the nearest frame: 8.2 s gives 246 frames. Anything under a sixtieth of a second
    // gives none, and the script is then an empty list.
    const int frames = static_cast<int>(seconds * 30 + 0.5);
    for (int i = 0; i < frames; ++i)
        script += std::string(i ? "," : "") + R"({"wait": 0.0333334})";
    play(script + "]");
}

// Tests a node before its children and stops at the first match. A node that is null or no longer
// live ends that branch.
engine::NodePtr DrawsTest::findNode(const engine::NodePtr& root,
                                    const std::function<bool(const engine::NodePtr&)>& match) {
    if (!engine::isLive(root)) return nullptr;
    if (match(root)) return root;
    for (const auto& c : root->getChildren())
        if (auto found = findNode(c, match)) return found;
    return nullptr;
}

engine::NodePtr DrawsTest::named(const engine::NodePtr& root, const std::string& name) {
    return findNode(root, [&name](const auto& n) { return n->getName() == name; });
}

std::string DrawsTest::text(const engine::NodePtr& node) {
    if (const auto l = std::dynamic_pointer_cast<engine::Label>(node)) return l->getString();
    if (const auto r = std::dynamic_pointer_cast<common::RichLabel>(node)) return r->getString();
    // Marks a node that carries no text, so that callers can tell it from a label whose string is
    // empty.
    return "<none>";
}

engine::NodePtr DrawsTest::withText(const std::string& part) {
    return findNode(engine::Director::getInstance().getRunningScene(), [&part](const auto& n) {
        const std::string t = text(n);
        return t != "<none>" && t.find(part) != std::string::npos;
    });
}

void DrawsTest::tapNode(const engine::NodePtr& node) {
    // A failed ASSERT returns from this helper only; the calling test goes on, so a test that
    // depends on the tap must check its result.
    ASSERT_NE(node, nullptr);
    const engine::Size s = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

bool DrawsTest::answer(const std::string& label) {
    // The whole text must equal the label, unlike withText and asked, which accept a part of it.
    const auto node = findNode(engine::Director::getInstance().getRunningScene(),
                               [&label](const auto& n) { return text(n) == label; });
    if (!node) return false;
    tapNode(node);
    drain();
    return true;
}

bool DrawsTest::asked(const std::string& part) {
    bool found = false;
    findNode(engine::Director::getInstance().getRunningScene(), [&](const engine::NodePtr& n) {
        // Returning false keeps the walk going. An alert without the text also returns false
        // below, so a second open alert is still looked at; the result travels out through
        // `found`.
        if (n->getName() != common::CommonAlert::kRootName) return false;
        found = findNode(n, [&part](const auto& m) {
                    const std::string t = text(m);
                    return t != "<none>" && t.find(part) != std::string::npos;
                }) != nullptr;
        return found;
    });
    return found;
}

}  // namespace draws_testing
