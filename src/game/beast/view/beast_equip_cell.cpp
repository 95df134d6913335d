/*
 * Draws one slot by layering a quality background, a name for the empty state, an optional plus
 * sign and a goods item, and turns taps into tips, a selection callback or an equip shortcut.
 * create() builds the widgets once, and update() then switches them between the empty and the
 * filled look. The normal_ flag, fixed at creation, splits the behaviour: a display cell uses the
 * item's default tip and glows on its first fill, while a worn slot answers taps on its item or on
 * its empty background. Number texts must be set after update(), which blanks them when it
 * redraws.
 */
#include "game/beast/view/beast_equip_cell.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/shortcut_equip_panel.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/backpack/back_pack_tool.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_model.h"

namespace game {

using engine::Value;

namespace {

// Two plain records of the same item id (a bag record may have changed under the same object, so
// it is always drawn again).
bool sameItem(const Value& a, const Value& b) {
    if (a.toObject<common::GoodsVo>() || b.toObject<common::GoodsVo>()) return false;
    // A first record without a bid never matches, so two records lacking ids are not both taken
    // for item 0.
    return a.isTable() && b.isTable() && !a["bid"].isNil() &&
           a["bid"].toInt(0) == b["bid"].toInt(0);
}

constexpr double kHalf = BeastEquipCell::kSize / 2;
constexpr double kStrengthInset = 5;

std::string qualityCell(int64_t quality) {
    return common::PathTool::getItemRes("qualitycell" + std::to_string(quality));
}

// A GoodsVo reports its own quality, while a plain record is looked up in the item table by its
// id. An id with no row gives 1, the same background an empty cell has.
int64_t qualityOf(const Value& item) {
    if (const auto vo = item.toObject<common::GoodsVo>()) return vo->getQuality();
    const Value row = config::ItemTable::get(common::itemBidOf(item));
    return row.isNil() ? 1 : row["quality"].toInt(1);
}

}  // namespace

std::shared_ptr<BeastEquipCell> BeastEquipCell::create(const Value& data,
                                                       const engine::NodePtr& parent,
                                                       engine::Vec2 position,
                                                       const std::string& name, bool normal) {
    auto self = std::make_shared<BeastEquipCell>();
    // Both fields are set before build(), which reads them to fill the name label and to choose
    // the plus sign and the listeners.
    self->name_ = name;
    self->normal_ = normal;
    self->build(parent, position);
    self->update(data);
    return self;
}

void BeastEquipCell::build(const engine::NodePtr& parent, engine::Vec2 position) {
    root_ = engine::Layout::create();
    root_->setContentSize({kSize, kSize});
    root_->setAnchorPoint({0.5, 0.5});
    root_->setPosition(position);
    // shared_from_this() needs an owning shared_ptr, so build() has to run after make_shared and
    // cannot move into the constructor.
    common::keepAliveWith(root_, shared_from_this());
    clickObj_ = common::createImage(root_, qualityCell(1), kHalf, kHalf);
    clickObj_->setName("cell_bg");
    clickObj_->setTouchEnabled(true);
    nameLabel_ = common::createLabel(20, config::ConfigColor::labelColor(306), {}, kHalf, kHalf,
                                     name_, root_, 2, {0.5, 0.5});
    nameLabel_->setName("empty_name");
    if (!normal_) {
        plus_ =
            common::createImage(root_, common::PathTool::getCommonRes("add_small"), kSize - 12, 12);
        plus_->setName("plus");
    }
    goodsItem_ = common::GoodsItem::New(root_);
    goodsItem_->getRootWnd()->setName("goods_item");
    goodsItem_->setAnchorPoint(0.5, 0.5);  // placed by its centre
    goodsItem_->setPosition(kHalf, kHalf);
    if (normal_) {
        goodsItem_->setDefaultTip();
    } else {
        goodsItem_->addCallBack(common::bindAlive(this, [](BeastEquipCell& self) {
            common::runMethod({self.weak_from_this(), {}}, "BeastEquipCell.onItemTouched",
                              [&self] { self.onItemTouched(); });
        }));
    }
    clickObj_->addTouchEventListener(common::bindAlive(
        this, [](BeastEquipCell& self, engine::Widget* w, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            common::runMethod({self.weak_from_this(), {}}, "BeastEquipCell.onEmptyTouched",
                              [&self, w] { self.onEmptyTouched(w->getTouchEndPosition()); });
        }));
    if (parent) parent->addChild(root_);
}

void BeastEquipCell::update(const Value& item) {
    // A display cell given again what it shows keeps it as it stands (its first-fill glow
    // included): a redraw of the same record is no new item.
    const bool same = normal_ && hasAdd && !item.isNil() && sameItem(data_, item);
    // The new record is stored even when the drawing is kept, so getData() and the tap handlers
    // work on the latest one.
    data_ = item;
    isEmpty_ = item.isNil();
    if (same) return;
    goodsItem_->setVisible(!isEmpty_);
    // The background answers an empty slot only; the item over it takes the slot's taps.
    clickObj_->setTouchEnabled(isEmpty_ && !normal_);
    if (isEmpty_) {
        goodsItem_->setData(Value());
        clickObj_->loadTexture(qualityCell(1));
        nameLabel_->setString(name_);
        if (plus_) plus_->setVisible(true);
        return;
    }
    goodsItem_->setData(item);
    // The count starts blank on each redraw; setLabel() or setGoodsNum() fills it in afterwards.
    goodsItem_->setNum(Value(""));
    nameLabel_->setString("");
    clickObj_->loadTexture(qualityCell(qualityOf(item)));
    if (plus_) plus_->setVisible(false);
    const auto vo = item.toObject<common::GoodsVo>();
    goodsItem_->setStrengthLev(
        vo && vo->intensify_lev > 0 ? std::optional<int64_t>(vo->intensify_lev) : std::nullopt);
    // The slot shows its strength digits in the item's top-left corner.
    if (const auto& digits = goodsItem_->strength_lev) {
        // With the anchor at the text's own top-left corner, the digits start 5 units in from both
        // edges however many there are.
        digits->setAnchorPoint(0, 1);
        digits->setPosition(kStrengthInset, common::GoodsItem::GOODS_HEIGHT - kStrengthInset);
    }
    // hasAdd stays set after the first fill, so emptying the cell and filling it again adds no
    // second effect.
    if (normal_ && !hasAdd) {
        hasAdd = true;
        goodsItem_->addItemEffect("E60514");
        goodsItem_->setEffectScale(1.2);
    }
}

// Switching selection off also drops the stored callback and releases whatever it captured.
void BeastEquipCell::setEquipSelectEnabled(bool state, SelectFn callback) {
    selecte_state = state;
    selecte_fun = state ? std::move(callback) : SelectFn();
}

// Ignored on an empty slot, which has no visible item to carry the text.
void BeastEquipCell::setLabel(const std::string& text) {
    if (!isEmpty_) goodsItem_->setNum(Value(text));
}

// Only display cells take a count, and nil clears the text instead of printing a value.
void BeastEquipCell::setGoodsNum(const Value& count) {
    if (normal_) goodsItem_->setNum(count.isNil() ? Value("") : count);
}

void BeastEquipCell::onItemTouched() {
    if (isEmpty_) return;
    // In the EAT view a tap only picks the item for the callback below; in the other views it
    // opens the equipment tips first, and the callback still runs if selection is on.
    if (BeastModel::getInstance().getCurViewIdx() != BeastViewType::EAT) {
        base::FeatureLinks::call("RoleEquipTips.openByVo",
                                 {data_, Value(), Value("TAKE_OFF"), Value(true),
                                  common::GameData::getInstance().getRoleVo()});
    }
    if (selecte_state && selecte_fun) selecte_fun(*goodsItem_);
}

// Relies on type_, so setType() has to be called before the slot is tapped. With no fitting piece
// in the bag the player is told where to get one; otherwise the shortcut panel opens at the touch
// point.
void BeastEquipCell::onEmptyTouched(const engine::Vec2& at) {
    if (normal_ || !isEmpty_) return;
    if (BeastModel::bagPiecesFor(type_).empty()) {
        common::message(common::GoodsVo::getEquipFrom(type_));
        BackPackTool::ShowTips(common::GoodsVo::getEquipFromBid(type_), true);
        return;
    }
    common::ShortcutEquipPanel::show(type_, at);
}

void BeastEquipCell::DeleteMe() {
    // The goods item was built inside root_, so it is torn down before its parent is removed.
    if (goodsItem_) goodsItem_->DeleteMe();
    common::doRemoveFromParent(root_);
}

}  // namespace game
