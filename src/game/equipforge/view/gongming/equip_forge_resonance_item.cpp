/*
 * Builds one stone row of the picker and decides what its button does. create makes the row, then
 * setDataVo fills it from a config row and compares the backpack count with the price. The result,
 * kept in is_enougth, sets both the button's look and the path onButton takes, so a tap follows
 * the count seen at the last setDataVo, not a fresh one.
 */
#include "game/equipforge/view/gongming/equip_forge_resonance_item.h"

#include <string>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_sources.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kMidY = EquipForgeResonanceItem::Height / 2;

}  // namespace

// A shared_ptr must own the object before build runs, because build calls shared_from_this, which
// fails inside a constructor.
std::shared_ptr<EquipForgeResonanceItem> EquipForgeResonanceItem::create() {
    auto self = std::make_shared<EquipForgeResonanceItem>();
    self->build();
    return self;
}

void EquipForgeResonanceItem::build() {
    setContentSize({kWidth, Height});
    setAnchorPoint({0.5, 0});
    const engine::NodePtr me = shared_from_this();
    parts = ForgeTopRows::buildStoneRowParts(me, kWidth, kMidY);
    cost_label = common::createRichLabel(20, 302, {0, 0.5}, {130, kMidY}, 0, 0, 300);
    cost_label->setName("cost_label");
    addChild(cost_label);
    desc_label = common::createRichLabel(18, 308, {0, 0.5}, {130, kMidY - 30}, 0, 0, 300);
    desc_label->setName("desc_label");
    addChild(desc_label);
    btn = common::createButton2(common::PathTool::getBtnRes("btn1"), me, 144, 56, 24, 304, "选择",
                                kWidth - 170, kMidY - 28);
    btn->getRoot()->setName("btn");
    // The row holds btn and btn holds this listener, so a strong capture would form a cycle and
    // the row would never be freed.
    const std::weak_ptr<EquipForgeResonanceItem> weak =
        std::static_pointer_cast<EquipForgeResonanceItem>(shared_from_this());
    btn->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (type != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onButton();
    });
}

void EquipForgeResonanceItem::setDataVo(const Value& row) {
    goodsVo = row;
    const int64_t bid = row["item_bid"].toInt(0);
    const Value item = config::ItemTable::get(bid);
    // An item_bid that is missing from the item table hides the button, so such a row cannot be
    // chosen.
    btn->setVisible(item.isTable());
    if (!item.isTable()) return;
    const int64_t owned = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
    // The picture number is arg_level plus 2: level 1, also taken when the field is missing, gives
    // equipforge_stone3, and level 2 gives equipforge_stone4.
    ForgeTopRows::fillStoneRowParts(
        parts, bid, item, "equipforge_stone" + std::to_string(row["arg_level"].toInt(1) + 2),
        Value(owned));
    const int64_t need = row["item_num"].toInt(0);
    // Equal counts are enough: with a need of 5, owning 5 shows 选择 and owning 4 shows 获得. A
    // missing item_num reads as 0, which an owned count of 0 already meets.
    is_enougth = owned >= need;
    cost_label->setString(
        common::StringFormat("消耗：<div fontcolor={0}>{1}</div>个",
                             {Value(ForgeTopRows::colorOf(is_enougth ? 310 : 311)), Value(need)}));
    desc_label->setString(row["desc"].toText());
    const std::string image = common::PathTool::getBtnRes(is_enougth ? "btn1" : "btn2");
    btn->setBtnStateImg(image, image);
    btn->setBtnLabel(is_enougth ? "选择" : "获得");
    btn->setBtnLableColor(config::ConfigColor::labelColor(is_enougth ? 304 : 302));
}

void EquipForgeResonanceItem::onButton() {
    // Until setDataVo has stored a table row there is nothing to choose or look up, so a tap does
    // nothing.
    if (!goodsVo.isTable()) return;
    if (is_enougth) {
        if (call_back) call_back(goodsVo);
        return;
    }
    common::showGoodsTipsWithSources(goodsVo["item_bid"].toInt(0));
}

}  // namespace game
