/*
 * Shows the first kill target of the current floor, the floor's text and a button for automatic
 * pathfinding. init builds the nodes once; onDataUpdate then reads the scene info from the
 * controller's data, composes the kill line and passes the done state to showKilled, which adds or
 * removes the stamp. The button is only the visible face of the toggle: touches are handled by the
 * FBAutoNode around it, whose callback changes the button's label.
 */
#include "game/actionfenmo/action_fengmo_mon_ui.h"

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/toasts.h"
#include "config/seal_demon_tables.h"
#include "engine/widgets/image_view.h"
#include "game/actionfenmo/action_fenmo_ctrl.h"
#include "game/actionfenmo/action_fenmo_data.h"
#include "game/dungeon/ui/fb_auto_node.h"
#include "game/team/team_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kStripWidthShare = 0.8;
constexpr double kStripY = 180;
constexpr double kTextWrap = 260;
constexpr double kAutoW = 125;
constexpr double kAutoH = 49;
constexpr const char* kAutoOff = "自动寻路";
constexpr const char* kAutoOn = "取消自动";
const engine::Color4B kWhite{255, 255, 255, 255};

}  // namespace

// init() needs shared_from_this() and so runs after construction. The controller is kept as a
// plain pointer, which this panel does not own.
std::shared_ptr<ActionFengMoMonUI> ActionFengMoMonUI::create(ActionFenMoCtrl* ctrl) {
    auto ui = engine::Node::make<ActionFengMoMonUI>(ctrl);
    ui->init();
    return ui;
}

void ActionFengMoMonUI::init() {
    setName("mon_ui");
    setContentSize({kWidth, kHeight});
    const engine::NodePtr self = shared_from_this();
    auto heading =
        common::createLabel2(20, {}, {}, 10, kHeight - 30, std::string("副本目标"), self);
    heading->setTextColor(kWhite);
    heading->setName("heading");
    strip = common::createSizedImage(self, PathTool::getBgRes("bg_jianbian22"),
                                     {kWidth * kStripWidthShare, 40}, kWidth / 2, kStripY);
    strip->setName("strip");
    kill_label = common::createRichLabel(20, 5, {0.5, 0.5}, {kWidth / 2, kStripY}, 0, 0, kWidth);
    kill_label->setName("kill_line");
    // Order 1 puts the kill line above the strip, which lies at the same place with the default
    // order.
    addChild(kill_label, 1);
    desc_label = common::createLabel2(18, {}, {}, 0, 0, std::string(), self);
    desc_label->setTextColor(kWhite);
    desc_label->setAnchorPoint({0.5, 1});
    desc_label->setPosition(kWidth / 2, kStripY - 30);
    desc_label->setMaxLineWidth(kTextWrap);
    desc_label->setName("floor_text");

    // The panel holds auto_node and auto_node holds the callback, so a strong pointer here would
    // keep both alive for good.
    const std::weak_ptr<ActionFengMoMonUI> weak = std::static_pointer_cast<ActionFengMoMonUI>(self);
    auto_node = FBAutoNode::create(
        [weak](bool on) {
            if (auto ui = weak.lock()) ui->auto_btn->setBtnLabel(on ? kAutoOn : kAutoOff);
        },
        [] {
            // Gives false for a team's leader and true for everyone else, after showing the
            // message. A player without a team is also turned away.
            const TeamCtrl& team = TeamCtrl::getInstance();
            if (team.isMyselfOnTeam() && team.isLeader()) return false;
            common::message2(std::string("不是队长不能够寻路！"));
            return true;
        });
    auto_node->setContentSize({kAutoW, kAutoH});
    auto_node->setPosition(kWidth / 2, 35);
    auto_node->setName("auto_node");
    addChild(auto_node);
    auto_btn = common::CustomButton::New(auto_node, PathTool::getBtnRes("btn1"));
    auto_btn->setSize(kAutoW, kAutoH);
    auto_btn->setLabelSize(24);
    auto_btn->setBtnLableColor({125, 67, 4, 255});
    auto_btn->setBtnLabel(kAutoOff);
    auto_btn->setPosition(kAutoW / 2, kAutoH / 2);
    // The button covers the whole node, so its own touch is switched off and the touch is left to
    // auto_node.
    auto_btn->setTouchEnabled(false);
    // Opened last, because the toggle callback uses auto_btn, which is not set until the lines
    // above have run.
    auto_node->setTouchOpen();
}

std::string ActionFengMoMonUI::getNormalDesc(int64_t dungeonBid, int64_t floor) {
    return config::sealDemonFloorText(dungeonBid, floor);
}

// Line, text and done start out empty, so a null controller, missing scene info or an empty target
// list clears the panel and takes the stamp away. In that case mon_bid keeps its last value.
void ActionFengMoMonUI::onDataUpdate() {
    std::string line;
    std::string text;
    bool done = false;
    const Value info = ctrl ? ctrl->getData().getSceneInfo() : Value();
    if (info.isTable() && info["mon_list"].isTable() && info["mon_list"].size() > 0) {
        // The list counts from 1, so this is its first entry; further targets are not shown.
        const Value target = info["mon_list"][1];
        mon_bid = target["mon_bid"].toInt(0);
        const Value mon = base::Config::get("Mon")[mon_bid];
        // A target without a row in the Mon table gets no kill line and does not count as done,
        // but the floor's text is still set.
        if (mon.isTable()) {
            const int64_t finish = target["finish_num"].toInt(0);
            const int64_t total = target["total"].toInt(0);
            // A count of 3/5 is open, 5/5 is done, and a count above the total is done as well.
            done = finish >= total;
            // The name goes into rich-text markup, so it is escaped to keep characters in it from
            // being read as tags.
            line = "<div>击杀  </div><div fontcolor=#fce54a>" +
                   common::escapeRichText(mon["name"].toText()) +
                   "   </div><div fontcolor=#ff0000>" + std::to_string(finish) + "/" +
                   std::to_string(total) + "</div>";
        }
        text = getNormalDesc(info["dungeon_bid"].toInt(0), info["index"].toInt(0));
    }
    kill_label->setString(line);
    desc_label->setString(text);
    showKilled(done);
}

void ActionFengMoMonUI::showKilled(bool done) {
    if (done) {
        // Repeated updates of a finished target keep the one stamp instead of stacking new ones on
        // the strip.
        if (!stamp) {
            stamp = common::createImage(strip, PathTool::getTxtRes("killed"), 0,
                                        strip->getContentSize().height / 2);
            stamp->setName("killed");
        }
        common::setChildUnEnabled(true, strip);
        return;
    }
    if (stamp) {
        // The stamp is detached only if its node is still live, but the pointer is dropped either
        // way, so the next finished target creates a new one.
        if (engine::isLive(stamp)) stamp->removeFromParent();
        stamp.reset();
    }
    common::setChildUnEnabled(false, strip);
}

}  // namespace game
