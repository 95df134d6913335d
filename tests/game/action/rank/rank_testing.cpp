/*
 * Helpers for the ranking tests: they find and read nodes of the scene tree, build JSON records
 * for the scripted server, and record calls that reach the ranking's role menu. Tree walks go
 * depth first from the node given. The fixture wraps the action fixture: its set-up adds a
 * listener for goods flying to the bag, and its tear-down removes the listener and closes the
 * windows before the base tears the game down.
 */
#include "game/action/rank/rank_testing.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/rank/action_rank_panel.h"
#include "game/action/view/action_panel.h"

namespace rank_testing {

// A node is tested before its children, so with duplicate names the outermost on the first branch
// wins. A dead node ends its branch, its children unvisited.
engine::NodePtr named(const engine::NodePtr& root, const std::string& name) {
    if (!engine::isLive(root)) return nullptr;
    if (root->getName() == name) return root;
    for (const auto& c : root->getChildren())
        if (auto found = named(c, name)) return found;
    return nullptr;
}

std::string text(const engine::NodePtr& node) {
    const auto l = std::dynamic_pointer_cast<engine::Label>(node);
    return l ? l->getString() : "<none>";
}

std::string firstLabel(const engine::Node* node) {
    if (!node) return "<none>";
    if (const auto* l = dynamic_cast<const engine::Label*>(node)) return l->getString();
    for (const auto& c : node->getChildren()) {
        const std::string t = firstLabel(c.get());
        if (t != "<none>") return t;
    }
    return "<none>";
}

void tapNode(const engine::Node* node) {
    if (!node) return;
    const engine::Size s = node->getContentSize();
    // The centre is in the node's own space and is converted before the tap: a node of 168 x 200
    // is tapped at its local (84, 100).
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

// A null node skips the loop, so the last line must test for it or nothing would count as shown.
bool shown(const engine::NodePtr& node) {
    for (const engine::Node* n = node.get(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node != nullptr;
}

size_t countNodes(const engine::NodePtr& root) {
    if (!root) return 0;
    size_t n = 1;
    for (const auto& c : root->getChildren())
        n += countNodes(c);
    return n;
}

std::string tier(int64_t aim, const std::string& title, int64_t status, const std::string& items,
                 const std::string& args) {
    // The title, items and args go in as they are, unescaped; items and args must already be valid
    // JSON.
    return R"({"aim": )" + std::to_string(aim) + R"(, "aim_str": ")" + title + R"(", "status": )" +
           std::to_string(status) + R"(, "item_list": )" + items + R"(, "int_args": )" + args + "}";
}

std::string entry(int64_t rid, const std::string& name, int64_t val, int64_t sex) {
    return R"({"rid": )" + std::to_string(rid) + R"(, "srv_id": "s1", "name": ")" + name +
           R"(", "sex": )" + std::to_string(sex) + R"(, "career": 1, "lev": 30, "val": )" +
           std::to_string(val) + "}";
}

std::shared_ptr<std::vector<std::string>> recordRoleMenu() {
    using engine::Value;
    // The handlers capture the pointer by value, which keeps the vector alive as long as one of
    // the links holds its handler.
    auto calls = std::make_shared<std::vector<std::string>>();
    for (const char* link :
         {"RankRoleOper.New", "RankRoleOper.createBtn", "RankRoleOper.setGuildVisible",
          "RankRoleOper.updateRoleData", "RankRoleOper.setVisible", "RankRoleOper.DeleteMe"})
        base::FeatureLinks::fill(link, [calls, link](const std::vector<Value>& a) {
            std::string line = link;
            if (!a.empty() && a[0].isTable()) line += " " + a[0]["name"].toText();
            if (!a.empty() && a[0].isBool()) line += a[0].truthy() ? " on" : " off";
            calls->push_back(line);
            return Value();
        });
    base::FeatureLinks::fill("RankCtrl.getMenuCfg", [](const std::vector<Value>&) {
        Value entry = Value::table();
        entry.set("name", Value("私聊"));
        return entry;
    });
    return calls;
}

void RankTest::SetUp() {
    // The base boots the game first; the listener is then bound on top of it.
    ActionTest::SetUp();
    fly_ = services::GlobalEvent::getInstance().Bind(
        game::NavContants::SHOW_GOODS, [this](const auto& a) { flown.push_back(a.at(0).toInt()); });
}

void RankTest::TearDown() {
    // This has to run before the windows are closed below, or it would find nothing left open.
    checkScreensLeftOpen();
    services::GlobalEvent::getInstance().UnBind(fly_);
    if (auto w = ctrl().getMainPanel(); w->isOpen()) w->close();
    if (auto w = ctrl().getActionRankPanel(); w->isOpen()) w->close();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    common::CommonBackground::view_tag_list().clear();
    common::GlobalConstants::getInstance().LB = "礼包";
    ActionTest::TearDown();
}

void RankTest::answerList(int64_t group, const std::string& holidays) {
    // The script waits for the window's own question about this group and then answers it.
    play(R"([{"expect": 16601, "fields": {"type": )" + std::to_string(group) + R"(}},
             {"send": 16601, "fields": {"holiday_list": )" +
         holidays + "}}]");
}

}  // namespace rank_testing
