/*
 * Builds a framed head whose parts are created once in init and then only refilled. setBossData
 * fills the icon and texts from the monster table, setIsDie switches between the living and killed
 * look, and a tap hands the boss's current scene position to DungeonCtrl. The stored bid and the
 * killed flag are what the tap handler goes by.
 */
#include "game/dungeon/ui/fb_boss_head_ui.h"

#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/ui/dungeon_ui_shared.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kFrameSize = 100;
constexpr double kIconScale = 0.56;
constexpr int64_t kCyan = 303;  // (6, 255, 234)
constexpr int64_t kGrey = 3;    // (102, 102, 102)
using dungeon_ui::kWhite;

}  // namespace

std::shared_ptr<FbBossHeadUI> FbBossHeadUI::create() {
    auto head = engine::Node::make<FbBossHeadUI>();
    head->init();
    return head;
}

void FbBossHeadUI::init() {
    // The extra 30 below the frame hold the name: its strip is 24 high about y 12, so it spans 0
    // to 24, and the frame starts at 30.
    setContentSize(kFrameSize, kFrameSize + 30);
    setAnchorPoint(0.5, 0.5);
    head_bg = common::createLayout(shared_from_this(), 0, 30, engine::Size{kFrameSize, kFrameSize},
                                   {}, {}, true);
    head_bg->setBackGroundImage(PathTool::getBgRes("qualitycell1"));
    head_bg->setName("head_bg");
    icon = common::createImage(head_bg, "", kFrameSize / 2, kFrameSize / 2);
    icon->setScale(kIconScale);
    icon->setName("icon");

    // Inside head_bg the badge has order 2, its number 3 and the killed stamp 4, so the stamp
    // covers both.
    auto badge = common::createSprite(PathTool::getCommonRes("head_lev"), 16, kFrameSize - 14,
                                      head_bg, {}, {}, 2);
    badge->setName("lev_badge");
    lev_badge = badge;
    lev_label = common::createLabel2(18, kCyan, {}, 16, kFrameSize - 14, "1", head_bg);
    lev_label->setAnchorPoint({0.5, 0.5});
    lev_label->setLocalZOrder(3);
    lev_label->setName("lev");

    auto strip = common::createScale9Sprite(PathTool::getCommonRes("name_bg"), kFrameSize / 2, 12);
    strip->setContentSize(115, 24);
    addChild(strip);
    name_label = common::createLabel2(18, kWhite, {}, kFrameSize / 2, 12, "1", shared_from_this());
    name_label->setAnchorPoint({0.5, 0.5});
    name_label->setLocalZOrder(1);
    name_label->setName("name");

    // A strong pointer here would close a cycle from this node through head_bg and its listener
    // back to the node.
    const std::weak_ptr<FbBossHeadUI> weak =
        std::static_pointer_cast<FbBossHeadUI>(shared_from_this());
    head_bg->addTouchEventListener([weak](engine::Widget*, TouchEventType type) {
        if (type != TouchEventType::ENDED) return;
        if (auto self = weak.lock()) self->onHeadTouched();
    });
}

void FbBossHeadUI::setBossData(int64_t monBid) {
    // Stored before the lookup, so a bid without a table row is still reported and used by taps,
    // while the icon and texts keep their earlier content.
    mon_bid = monBid;
    const Value row = base::Config::get("Mon")[monBid];
    if (!row.isTable()) return;
    // The linked call may supply another resource id; a nil answer falls back to the row's own.
    Value res = base::FeatureLinks::call("DemonTowerCtrl.comfuseRes", {row["res_id"]});
    if (res.isNil()) res = row["res_id"];
    common::updateImage(icon, PathTool::getHeadRes(res.toText("")), kFrameSize / 2, kFrameSize / 2);
    lev_label->setString(std::to_string(row["lev"].toInt(0)));
    name_label->setString(row["name"].toText(""));
}

void FbBossHeadUI::setIsDie(int64_t status) {
    _die = status > 0;
    // Only the icon is passed here; taps on a dead boss are refused in onHeadTouched.
    common::setChildUnEnabled(_die, icon);
    lev_label->setTextColor(config::ConfigColor::labelColor(_die ? kGrey : kCyan));
    // Repeated calls with a killed status keep the one live stamp; a status of 0 or less removes
    // it, so a head can go back to living.
    if (_die && !engine::isLive(killed)) {
        killed = common::createSprite(PathTool::getTxtRes("killed"), kFrameSize / 2, kFrameSize / 2,
                                      head_bg, {}, {}, 4);
        killed->setName("killed");
    } else if (!_die && killed) {
        if (engine::isLive(killed)) killed->removeFromParent();
        killed.reset();
    }
}

void FbBossHeadUI::setLevVisible(bool flag) {
    lev_badge->setVisible(flag);
    lev_label->setVisible(flag);
}

void FbBossHeadUI::onHeadTouched() const {
    if (_die) return;
    const Value mon = dungeon_scene::monsterByBid(mon_bid);
    if (!mon.isTable()) return;
    // The position is read at the moment of the tap, and a missing coordinate counts as 0.
    DungeonCtrl::FindArgs args;
    args.bid = mon_bid;
    args.x = mon["x"].toInt(0);
    args.y = mon["y"].toInt(0);
    args.keepAutoWalk = true;
    DungeonCtrl::getInstance().findTarget(args);
}

}  // namespace game
