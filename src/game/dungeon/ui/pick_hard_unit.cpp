/*
 * Builds one difficulty cell once, then dresses it for whichever dungeon setData() is given.
 * create() makes the node and its children. setData() reads the dungeon's config row and the
 * role's level, and stores the id and the open flag. The tap handler on bg reads both at touch
 * time, so a cell given another dungeon needs no new listener, and before the first setData() a
 * tap enters nothing.
 */
#include "game/dungeon/ui/pick_hard_unit.h"

#include <string>

#include "common/alive_binding.h"
#include "common/dungeon_ui_common.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_util.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "config/dungeon_tables.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/role/role_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kBgScale = 1.95;
constexpr double kHardPressedScale = 1.03;
constexpr int64_t kLockedColour = 3;  // grey (102, 102, 102)
constexpr int64_t kOpenColour = 309;  // gold (255, 198, 2)

}  // namespace

std::shared_ptr<PickHardUnit> PickHardUnit::create() {
    // init() is kept out of the constructor because it calls shared_from_this(), which works only
    // once a shared_ptr owns the node.
    auto unit = engine::Node::make<PickHardUnit>();
    unit->init();
    return unit;
}

void PickHardUnit::init() {
    setContentSize(kWidth, kHeight);
    setAnchorPoint(0.5, 0.5);
    bg = common::createImage(shared_from_this(), PathTool::getFbCommon("bg_btn"), kWidth / 2,
                             kHeight / 2 + 10);
    bg->setScale(kBgScale);
    bg->setTouchEnabled(true);
    bg->setName("bg");
    icon_img = common::createImage(shared_from_this(), "", kWidth / 2, kHeight / 2 + 20);
    icon_img->setName("icon");
    label = common::createLabel2(18, kOpenColour, {}, kWidth / 2, 18, "", shared_from_this());
    label->setAnchorPoint({0.5, 0.5});
    label->setName("label");

    // scaleOnPress() stands first in the condition so that it sees every touch event, on a locked
    // cell too; with is_open first, a locked cell would get no press scaling.
    bg->addTouchEventListener(common::bindAlive(this, [this](engine::Widget*, TouchEventType type) {
        // A locked cell does nothing and says nothing.
        if (dungeon_ui::scaleOnPress(*this, type, kHardPressedScale) && is_open)
            DungeonCtrl::getInstance().enterDung(dung_bid);
    }));
}

void PickHardUnit::setData(int64_t bid, int64_t icon, int64_t order) {
    dung_bid = bid;
    icon_no = icon;
    const Value row = config::dungeonRow(bid);
    const int64_t levelLow = row["level_low"].toInt(0);
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    // The opening level itself counts as open: with level_low 50, a role of level 50 may enter and
    // one of 49 may not.
    is_open = role["lev"].toInt(0) >= levelLow;
    common::updateImage(icon_img, PathTool::getFbCommon("hard_" + std::to_string(icon)), kWidth / 2,
                        kHeight / 2 + 20);
    common::setChildUnEnabled(!is_open, bg);
    common::setChildUnEnabled(!is_open, icon_img);
    if (is_open) {
        label->setString(
            common::tipsFormat("难度%s", {Value(common::StringUtil::numToChinese(order))}));
        label->setTextColor(config::ConfigColor::labelColor(kOpenColour));
        if (engine::isLive(lock)) lock->removeFromParent();
        lock.reset();
    } else {
        label->setString(common::tipsFormat("%s级开启", {Value(levelLow)}));
        label->setTextColor(config::ConfigColor::labelColor(kLockedColour));
        // A cell that stays locked keeps the sprite it has; without this check each setData()
        // would put another lock on top.
        if (!engine::isLive(lock)) {
            lock = common::createSprite(PathTool::getCommonRes("lock"), kWidth / 2,
                                        kHeight / 2 + 20, shared_from_this(), {}, {}, 2);
            lock->setName("lock");
        }
    }
}

}  // namespace game
