/*
 * Draws one jewel socket as filled, empty or locked and holds the records behind it. setDataVo,
 * unInsertInlayVo and lockInlayVo each replace the jewel, the worn item and the status together
 * and then restyle the cell and both labels, so a socket can go from one state to another in any
 * order. A tap on the root goes to the single callback, while playEffect animates the icon and
 * leaves the state alone.
 */
#include "game/equip/ui/inlay/inlay_list_item.h"

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/effects.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/ui/inlay/inlay_item_cell.h"
#include "game/equip/ui/inlay/inlay_view_consts.h"

namespace game {

namespace {

using engine::Value;

using inlay_view::kCellY;
constexpr double kNameY = 40;
// Negative, so the attribute line is centred 14 below the root's lower edge.
constexpr double kAttrY = -14;
constexpr double kFontSize = 22;
constexpr int64_t kNameColor = 302;
constexpr int64_t kAttrColor = 308;

// "名称  +值" of the first attribute the jewel's row carries (the label has room for one).
std::string firstAttrText(const Value& attrs) {
    // Returns on its first pass; a row without attributes falls through to the empty text. The
    // cast cuts fractions, so 12.7 would show as +12.
    for (const config::AttrLine& line : config::attrLines(attrs)) {
        return common::StringFormat("{0}  +{1}",
                                    {Value(line.name), Value(static_cast<int64_t>(line.value))});
    }
    return "";
}

}  // namespace

std::shared_ptr<InlayListItem> InlayListItem::New(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                                  const Value& type) {
    return std::make_shared<InlayListItem>(ctrl, parent, type);
}

InlayListItem::InlayListItem(EquipCtrl* owner, const engine::NodePtr& parent, const Value& tab)
    : ctrl(owner), type(tab) {
    root_wnd = engine::Layout::create();
    root_wnd->setContentSize({WIDTH, HEIGHT});
    // Lets a fade of the root carry over to the background, cell and labels.
    root_wnd->setCascadeOpacityEnabled(true);
    background = common::createScale9Sprite(common::PathTool::getEquipRes("equip_jewel_bg"));
    background->setAnchorPoint({0, 0});
    background->setPreferredSize({WIDTH, HEIGHT});
    root_wnd->addChild(background);
    equip_cell = InlayItemCell::New(root_wnd);
    equip_cell->setAnchorPoint(0.5, 0.5);
    equip_cell->setPosition(WIDTH / 2, kCellY);
    equip_cell->getRootWnd()->setName("cell");
    // Both labels start empty; their text comes with the first of the three state calls.
    equip_name = common::createLabel2(kFontSize, kNameColor, {}, {}, {}, "", root_wnd);
    equip_name->setAnchorPoint({0.5, 0.5});
    equip_name->setPosition({WIDTH / 2, kNameY});
    equip_name->setName("name");
    attr_value = common::createLabel2(kFontSize, kAttrColor, {}, {}, {}, "", root_wnd);
    attr_value->setAnchorPoint({0.5, 0.5});
    attr_value->setPosition({WIDTH / 2, kAttrY});
    attr_value->setName("attr");
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

InlayListItem::~InlayListItem() {
    // The parent holds the root as well, so it has to be removed explicitly or it would stay on
    // screen after the socket is gone.
    if (root_wnd) {
        root_wnd->addTouchEventListener(nullptr);
        root_wnd->removeFromParent();
    }
}

void InlayListItem::setDataVo(const Value& jewel, const common::GoodsVoPtr& item) {
    jewel_vo = jewel;
    equip_vo = item;
    status = InlayItemType::ALREADY_INLAY;
    const int64_t bid = jewel["bid"].toInt();
    // The cell gets a fresh table with the bid alone, so nothing else in the jewel record can
    // affect the picture.
    Value shown = Value::table();
    shown.set("bid", bid);
    equip_cell->setDataVo(shown);
    // The arrow depends on the worn item as well as the jewel; without an item it is hidden and
    // the check is not run.
    equip_cell->isShowUpperArrow(item && EquipCalculate::isJewelUpLev(item, jewel).ok);
    const Value row = config::ItemTable::get(bid);
    equip_name->setString(row["name"].toText(""));
    // Set on each fill, because the empty and locked looks put the label back to its plain colour.
    if (auto color = config::ConfigColor::quality4BColor(row["quality"].toInt(1)))
        equip_name->setTextColor(*color);
    attr_value->setString(firstAttrText(row["attr"]));
    // The other two looks hide this label, so a socket that gets a jewel has to show it again.
    attr_value->setVisible(true);
}

void InlayListItem::unInsertInlayVo(const common::GoodsVoPtr& item) {
    // Dropped so that getJewelVo and getJewelBid do not go on answering with the jewel that was
    // here.
    jewel_vo = Value();
    equip_vo = item;
    status = InlayItemType::WITHOUT_INLAY;
    attr_value->setVisible(false);
    equip_cell->unInsertInlayVo();
    equip_cell->isShowUpperArrow(false);
    // Undoes the quality colour that a previous jewel may have left on the label.
    equip_name->setTextColor(config::ConfigColor::labelColor(kNameColor));
    equip_name->setString("点击镶嵌宝石");
}

void InlayListItem::lockInlayVo(int64_t openLevel, const common::GoodsVoPtr& item) {
    jewel_vo = Value();
    equip_vo = item;
    status = InlayItemType::ON_LOCK;
    attr_value->setVisible(false);
    equip_cell->lockInlayVo();
    equip_cell->isShowUpperArrow(false);
    equip_name->setTextColor(config::ConfigColor::labelColor(kNameColor));
    // An openLevel of 40 reads 40级装备解锁.
    equip_name->setString(std::to_string(openLevel) + "级装备解锁");
}

void InlayListItem::playEffect() {
    const auto& icon = equip_cell->item_icon;
    if (!engine::isLive(icon)) return;
    // The icon jumps to 1.4, shrinks to 0.7 in 0.15 seconds, starts the effect there and grows
    // back to 1 in 0.2 seconds, 0.35 in all.
    icon->setScale(1.4);
    const engine::Vec2 at = icon->getPosition();
    // Held weakly, so the pending action does not keep the cell alive; if the cell has gone by
    // then, the effect is skipped.
    const std::weak_ptr<engine::Widget> cell = equip_cell->getRootWnd();
    icon->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.15, 0.7), engine::CallFunc::create([cell, at] {
             if (auto node = cell.lock(); engine::isLive(node))
                 common::playEffectOnce("E60510", at.x, at.y, engine::NodePtr(node));
         }),
         engine::ScaleTo::create(0.2, 1)}));
}

int64_t InlayListItem::getJewelBid() const {
    return jewel_vo["bid"].toInt();
}

void InlayListItem::setSelected(bool selected) {
    // The cell alone keeps the selected flag, and isSelected reads it back from there, so the two
    // cannot differ.
    equip_cell->setSelected(selected);
}

bool InlayListItem::isSelected() const {
    return equip_cell->getSelected();
}

void InlayListItem::setPosition(double x, double y) {
    root_wnd->setPosition({x, y});
}

void InlayListItem::setVisible(bool visible) {
    root_wnd->setVisible(visible);
}

void InlayListItem::addCallBack(Callback fn) {
    // Replaces any earlier callback. The list view calls this on each layout, and a tap uses
    // whichever callback is set when the touch ends.
    callback = std::move(fn);
    root_wnd->setTouchEnabled(true);
    root_wnd->addTouchEventListener(common::bindAlive(
        this, [](InlayListItem& self, engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED && self.callback) self.callback(self);
        }));
}

}  // namespace game
