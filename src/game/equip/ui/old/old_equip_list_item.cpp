/*
 * Builds one fixed-size row in its constructor and refills the same nodes on every setDataVo. The
 * tab decides what the middle line shows: the slot name with or without a level, refine
 * information, or a jewel strip in place of the label. Names, refine text, jewels and the red dot
 * are drawn by static helpers of EquipListItem. A finished touch passes the row and its current
 * record to the stored callback.
 */
#include "game/equip/ui/old/old_equip_list_item.h"

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/equip/equip_const.h"
#include "game/equip/ui/left_side/equip_list_item.h"

namespace game {

namespace {

using engine::Value;
namespace Tab = EQUIP_OPEN_TYPE;

// Positions inside the 293 by 118 row: the icon is centred at x 50, the text starts at x 100, and
// the three text lines sit at y 92, 60 and 26.
constexpr double kGoodsX = 50;
constexpr double kTextX = 100;
constexpr double kNameY = 92;
constexpr double kLevY = 60;
constexpr double kPowerY = 26;

bool is(const Value& type, const char* tab) {
    return type.toText("") == tab;
}

std::shared_ptr<base::SizedLabel> label(const std::shared_ptr<engine::Widget>& root,
                                        const char* name, double x, double y,
                                        const std::string& text = "") {
    auto l = common::createLabel(20, {}, {}, x, y, text, root, 2, {0, 0.5});
    l->setName(name);
    return l;
}

}  // namespace

std::shared_ptr<OldEquipListItem> OldEquipListItem::New(EquipCtrl* ctrl,
                                                        const engine::NodePtr& parent,
                                                        const Value& type) {
    return std::make_shared<OldEquipListItem>(ctrl, parent, type);
}

OldEquipListItem::OldEquipListItem(EquipCtrl* owner, const engine::NodePtr& parent,
                                   const Value& tab)
    : ctrl(owner), type(tab) {
    root_wnd = engine::Layout::create();
    root_wnd->setContentSize({WIDTH, HEIGHT});
    auto background = common::createScale9Sprite(common::PathTool::getBgRes("bg_7"));
    background->setAnchorPoint({0, 0});
    background->setPreferredSize({WIDTH, HEIGHT});
    root_wnd->addChild(background);
    select_frame = common::createSprite(common::PathTool::getBgRes("cell_select2"), WIDTH / 2,
                                        HEIGHT / 2, root_wnd, engine::Vec2{0.5, 0.5}, {}, 3);
    select_frame->setVisible(false);
    goods = common::GoodsItem::New(root_wnd);
    goods->setAnchorPoint(0.5, 0.5);
    goods->setPosition(kGoodsX, HEIGHT / 2);
    goods->setScale(0.9);
    name_label = label(root_wnd, "name", kTextX, kNameY);
    // Starts at the same point as the name label; showName receives both on each fill.
    strength_label = label(root_wnd, "strength", kTextX, kNameY);
    lev_label = label(root_wnd, "lev", kTextX, kLevY);
    power_caption = label(root_wnd, "power_caption", kTextX, kPowerY, "战力：");
    power_value = label(root_wnd, "power", kTextX + 60, kPowerY);
    jewel_strip = engine::Layout::create();
    jewel_strip->setName("jewels");
    jewel_strip->setContentSize({150, 36});
    // 18 is half the strip's height of 36, so measured from its lower edge the strip spans y 42 to
    // 78 and is centred on the level line at 60.
    jewel_strip->setPosition({kTextX, kLevY - 18});
    jewel_strip->setVisible(false);
    root_wnd->addChild(jewel_strip);
    // Attached last, when the children are in place. If the parent is not live the row stays
    // detached, and root_wnd keeps its nodes alive.
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

OldEquipListItem::~OldEquipListItem() {
    if (goods) goods->DeleteMe();
    if (root_wnd) {
        // getRootWnd hands out shared pointers, so the widget can outlive this row; clearing the
        // listener first keeps it from calling back.
        root_wnd->addTouchEventListener(nullptr);
        root_wnd->removeFromParent();
    }
}

// A nil tab keeps the earlier type. A null record is stored, so the ids read 0, but the method
// stops there and the labels, icon and strip keep their previous content.
void OldEquipListItem::setDataVo(const common::GoodsVoPtr& record, const Value& tab) {
    if (!tab.isNil()) type = tab;
    equip_vo = record;
    if (!record) return;
    // The level label and the jewel strip share one line, so showing one hides the other. A type
    // outside these five leaves both as they were.
    if (is(type, Tab::UPDATE_LEV) || is(type, Tab::STRENGTHEN) || is(type, Tab::XI_LIAN) ||
        is(type, Tab::REFINE)) {
        lev_label->setVisible(true);
        jewel_strip->setVisible(false);
    } else if (is(type, Tab::INLAY)) {
        lev_label->setVisible(false);
        jewel_strip->setVisible(true);
    }
    power_caption->setVisible(true);
    power_value->setVisible(true);
    goods->setData(common::GoodsVo::wrap(record));
    goods->setNum(Value(""));
    EquipListItem::showName(*name_label, *strength_label, record, false);

    const Value row = config::ItemTable::get(record->bid);
    const std::string slot = EquipListItem::slotName(row["type"].toInt());
    // With a lev of 40 this gives the slot name, four spaces and "40级"; a missing lev reads as 0.
    const std::string withLev = slot + "    " + row["lev"].toText("0") + "级";
    // Tabs share this one label, so its colour is set on every fill, before the branches below
    // write to it.
    lev_label->setTextColor(config::ConfigColor::labelColor(302));
    if (is(type, Tab::UPDATE_LEV) || is(type, Tab::STRENGTHEN)) {
        lev_label->setString(withLev);
    } else if (is(type, Tab::XI_LIAN)) {
        // A skill_score above 0 shows the level as well; otherwise the slot name stands alone.
        const bool washed = record->getAttrExtByCode(common::GoodsVo::AttrExt::skill_score) > 0;
        lev_label->setString(washed ? withLev : slot);
    } else if (is(type, Tab::REFINE)) {
        EquipListItem::showRefine(*lev_label, *record);
    } else if (is(type, Tab::INLAY)) {
        setInlayJewel(record);
    }
    power_value->setString(
        std::to_string(record->getAttrExtByCode(common::GoodsVo::AttrExt::power)));
    EquipListItem::runTabCheck(type, record);
}

void OldEquipListItem::setInlayJewel(const common::GoodsVoPtr& record) {
    EquipListItem::fillJewelStrip(*jewel_strip, record, {"bg_19", 0, 0.3, false});
}

// The constructor makes no dot, so red_dot is still null when this is first called.
void OldEquipListItem::showCircleVisible(bool flag) {
    EquipListItem::showRedDot(red_dot, root_wnd, flag);
}

// The record is read when the touch ends, not when the callback is added, so refilling the row
// needs no new registration. The callback must accept a null record, since the row may hold none.
// A later call replaces the earlier callback.
void OldEquipListItem::addCallBack(Callback fn) {
    callback = std::move(fn);
    root_wnd->setTouchEnabled(true);
    root_wnd->addTouchEventListener(common::bindAlive(
        this, [](OldEquipListItem& self, engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED && self.callback)
                self.callback(self, self.equip_vo);
        }));
}

// The frame's visibility is itself the selection state, and isSelected reads it back; no separate
// flag has to be kept in step.
void OldEquipListItem::setSelected(bool selected) {
    select_frame->setVisible(selected);
}

bool OldEquipListItem::isSelected() const {
    return select_frame->isVisible();
}

// 0 stands for a row without a record.
int64_t OldEquipListItem::getEquipId() const {
    return equip_vo ? equip_vo->id : 0;
}

int64_t OldEquipListItem::getEquipBid() const {
    return equip_vo ? equip_vo->bid : 0;
}

void OldEquipListItem::setPosition(double x, double y) {
    root_wnd->setPosition({x, y});
}

void OldEquipListItem::setVisible(bool visible) {
    root_wnd->setVisible(visible);
}

bool OldEquipListItem::isVisible() const {
    return root_wnd->isVisible();
}

}  // namespace game
