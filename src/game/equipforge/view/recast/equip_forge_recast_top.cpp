/*
 * Shows an item in the left column and, on the right, either its pending recast result or a
 * preview of what a recast can give. setDataVo fills the stand and the left column, then
 * setRecastEquipVo derives the right column from the cache fields of the same item. That second
 * step reads only the stored item, so it can also be called alone when just the pending result has
 * changed. The skill button here and the link inside the preview column both open their tips
 * through the static showRecastTips.
 */
#include "game/equipforge/view/recast/equip_forge_recast_top.h"

#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/view/recast/equip_forge_recast_attr.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;
namespace rows = ForgeTopRows;

constexpr double kRecastTopWidth = rows::kTopWidth;
constexpr double kRecastTopHeight = rows::kTopHeight;
constexpr engine::Vec2 kCellPos{90, 140};
constexpr engine::Vec2 kCurPos{190, 250};
constexpr engine::Vec2 kNextPos{450, 250};

}  // namespace

std::shared_ptr<EquipForgeRecastTop> EquipForgeRecastTop::New(EquipForgeCtrl* ctrl,
                                                              const engine::NodePtr& parent) {
    auto made = std::make_shared<EquipForgeRecastTop>(ctrl, parent);
    // Kept out of the constructor because the button handler is bound to this object's lifetime,
    // and shared ownership starts only after make_shared returns.
    made->build();
    return made;
}

EquipForgeRecastTop::EquipForgeRecastTop(EquipForgeCtrl* c, const engine::NodePtr& parent)
    : ctrl(c), parent_wnd(parent) {}

EquipForgeRecastTop::~EquipForgeRecastTop() {
    DeleteMe();
    rows::releaseTopRoot(root_wnd);
}

void EquipForgeRecastTop::build() {
    root_wnd = rows::createTopRoot(parent_wnd, "recast_top");
    skill_effect = common::createButton(root_wnd, "", kRecastTopWidth - 60, kRecastTopHeight - 40,
                                        {}, common::PathTool::getTxtRes("equipforge_yl"));
    skill_effect->getRoot()->setName("skill_effect");
    skill_effect->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, TouchType type) {
            // Until setDataVo has stored an item with a positive bid, the button does nothing.
            if (type != TouchType::ENDED || !equip_vo || equip_vo->bid <= 0) return;
            const engine::Vec2 at = skill_effect->getPosition();
            showRecastTips(equip_vo->bid, at.x - 60, at.y, root_wnd);
        }));
    stand.build(root_wnd, kCellPos, common::PathTool::getBgRes("bg_equip"));
    cur_equip = EquipForgeRecastAttr::create();
    rows::placeColumn(root_wnd, cur_equip, kCurPos, "cur_equip");
    next_equip = EquipForgeRecastAttr::create();
    rows::placeColumn(root_wnd, next_equip, kNextPos, "next_equip");
    // The arrow lands at x = (190 + 450) / 2 + 60 = 380.
    arrow = common::createImage(root_wnd, common::PathTool::getCommonRes("jiantou4"),
                                (kCurPos.x + kNextPos.x) / 2 + 60, kCellPos.y);
    arrow->setName("arrow");
}

void EquipForgeRecastTop::setDataVo(const common::GoodsVoPtr& vo) {
    // The page may have released the top's nodes already.
    if (!engine::isLive(root_wnd)) return;
    // Stored before the right column is filled, because setRecastEquipVo takes its item from here.
    equip_vo = vo;
    if (!rows::itemRow(vo).isTable()) return;
    stand.fill(vo);
    cur_equip->setDataVo(vo);
    setRecastEquipVo();
}

void EquipForgeRecastTop::setRecastEquipVo() {
    if (!equip_vo) return;
    // The pending values are written into a clone, so the real item keeps its present rate, skill,
    // attributes and power for the comparison.
    const common::GoodsVoPtr copy = equip_vo->clone();
    const int64_t rate = copy->getAttrExtByCode(GoodsVo::AttrExt::extract_rate_cache);
    const int64_t skill = copy->getAttrExtByCode(GoodsVo::AttrExt::xilian_skill_cache);
    const Value attrs = copy->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr_cache);
    // Only when all three caches are empty is there no pending result. A rate of 90 with no skill
    // and no attributes still counts as one, and the empty skill and list then replace the clone's
    // own.
    if (rate == 0 && skill == 0 && attrs.size() == 0) {
        next_equip->setFreeDataVo(copy, true, equip_vo);
        return;
    }
    copy->setAttrExtByCode(GoodsVo::AttrExt::extract_rate, rate);
    copy->setAttrExtByCode(GoodsVo::AttrExt::xilian_skill, skill);
    copy->setAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr, attrs);
    // Must follow the three setters, since the power is computed from the clone and would
    // otherwise reflect the old values.
    copy->setAttrExtByCode(GoodsVo::AttrExt::power, EquipForgeCalculate::countEquipPower(*copy));
    next_equip->setDataVo(copy, true, equip_vo);
}

// A bid that isn't positive or has no config row gives an empty list. A missing type or level is
// read as 0.
std::vector<int64_t> EquipForgeRecastTop::recastSkillList(int64_t bid) {
    const Value item = config::ItemTable::get(bid);
    if (bid <= 0 || !item.isTable()) return {};
    return config::EquipRuleTables::refineSkillPreview(item["type"].toInt(0), item["lev"].toInt(0));
}

void EquipForgeRecastTop::showRecastTips(int64_t bid, double x, double y,
                                         const engine::NodePtr& node) {
    if (bid <= 0 || !config::ItemTable::hasRow(bid) || !engine::isLive(node)) return;
    // x and y are relative to the node: the button passes a point inside the root, the preview
    // link passes 0, 0 on its own label.
    const engine::Vec2 at = node->convertToWorldSpace({x, y});
    const std::vector<int64_t> skills = recastSkillList(bid);
    auto& tips = common::CommonTipsManager::getInstance();
    // No skills leads to a plain text tip in place of an empty skill list.
    if (skills.empty()) {
        tips.showCommonTipsII(kNoPreview, at);
        return;
    }
    Value list = Value::table();
    for (const int64_t id : skills)
        list.append(Value(id));
    tips.showXilianSkillTips(list, at);
}

void EquipForgeRecastTop::setVisible(bool flag) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(flag);
}

// Clears only the columns' row references; the root node is released by the destructor, which
// calls this first. A repeated call finds empty vectors and does no harm.
void EquipForgeRecastTop::DeleteMe() {
    if (cur_equip) cur_equip->DeleteMe();
    if (next_equip) next_equip->DeleteMe();
}

}  // namespace game
