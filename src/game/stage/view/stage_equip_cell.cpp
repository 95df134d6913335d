/*
 * Shows one equipment slot that is either empty, with a frame, a name and a plus mark, or filled
 * with a worn piece. create() builds the widgets and puts them in the empty state, and update()
 * switches between the two from then on. The stored data decides which part answers a tap: the
 * frame leads an empty slot to the bag, while the piece opens its tips and may report a selection.
 * create() sets the name but not type, which an empty slot's tap compares with the bag pieces.
 */
#include "game/stage/view/stage_equip_cell.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/shortcut_equip_panel.h"
#include "common/toasts.h"
#include "config/item_table.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_tool.h"
#include "game/stage/stage_ctrl.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kStrengthInset = 5;

// The quality becomes part of the image name, so 3 gives "qualitycell3". An empty slot uses the
// frame of quality 1.
std::string frameOf(int64_t quality) {
    return common::PathTool::getItemRes("qualitycell" + std::to_string(quality));
}

}  // namespace

StageEquipCell::StageEquipCell(StageCtrl& ctrl) : ctrl_(ctrl) {}

std::shared_ptr<StageEquipCell> StageEquipCell::create(StageCtrl& ctrl,
                                                       const engine::NodePtr& parent,
                                                       engine::Vec2 position,
                                                       const std::string& name) {
    auto cell = std::make_shared<StageEquipCell>(ctrl);
    // The name has to be set before build(), which uses it for the node name and the label.
    cell->name = name;
    cell->build(parent, position);
    cell->update(nullptr);
    return cell;
}

void StageEquipCell::build(const engine::NodePtr& parent, engine::Vec2 position) {
    root_ = engine::Node::make<engine::Layout>();
    root_->setName("equip_cell_" + name);
    root_->setContentSize({kSize, kSize});
    root_->setAnchorPoint(0.5, 0.5);
    root_->setPosition(position);
    // The tap callbacks below hold weak pointers and work only while something owns the cell, so
    // root_ is handed a shared one here.
    common::keepAliveWith(root_, shared_from_this());
    // Without a parent the slot is still built, and its root stays unattached.
    if (parent) parent->addChild(root_);
    frame_ = common::createImage(root_, frameOf(1), kSize / 2, kSize / 2);
    frame_->setName("frame");
    frame_->setTouchEnabled(true);
    nameLabel_ = common::createLabel2(20, 306, {}, 0, 0, name, root_);
    nameLabel_->setName("slot_name");
    nameLabel_->setAnchorPoint(0.5, 0.5);
    nameLabel_->setPosition(kSize / 2, kSize / 2);
    plus_ =
        common::createImage(root_, common::PathTool::getCommonRes("common_plus"), kSize - 12, 12);
    plus_->setName("plus");
    item_ = common::GoodsItem::New(root_);
    item_->getRootWnd()->setName("piece");
    item_->getRootWnd()->setPosition(0, 0);

    const std::weak_ptr<StageEquipCell> weak = weak_from_this();
    item_->addCallBack([weak](const Value&, common::GoodsItem&) {
        if (auto self = weak.lock()) self->onPieceTapped();
    });
    frame_->addTouchEventListener([weak](engine::Widget* w, TouchType type) {
        if (type != TouchType::ENDED) return;
        // Emptiness is checked at release, since the slot may have been filled after the touch
        // began.
        if (auto self = weak.lock(); self && self->isEmpty())
            self->onEmptyReleased(w->getTouchEndPosition());
    });
}

// A tap reports a selection only with both the flag set and a callable function, so enabling with
// an empty one has no effect.
void StageEquipCell::setEquipSelectEnabled(bool enabled, SelectFn fn) {
    selecte_state = enabled;
    selecte_fun = std::move(fn);
}

// A null piece empties the slot. Each branch resets what the other one set, the frame, name and
// strength, so the slot can switch either way any number of times.
void StageEquipCell::update(common::GoodsVoPtr vo) {
    if (vo) {
        item_->setData(common::GoodsVo::wrap(vo));
        // The number text is blanked with every new piece, so setLabel() has to be called after
        // update(), not before.
        item_->setNum(Value(""));
        frame_->loadTexture(frameOf(vo->getQuality()));
        nameLabel_->setString("");
        item_->setStrengthLev(vo->intensify_lev);
        // The slot shows its strength digits in the top-left corner of the inner cell.
        if (const auto& digits = item_->strength_lev) {
            digits->setAnchorPoint(0, 1);
            digits->setPosition(kStrengthInset, common::GoodsItem::GOODS_HEIGHT - kStrengthInset);
        }
    } else {
        frame_->loadTexture(frameOf(1));
        nameLabel_->setString(name);
        item_->setStrengthLev(std::nullopt);
    }
    // vo is moved from here on, so the lines below must test data instead.
    data = std::move(vo);
    item_->getRootWnd()->setVisible(data != nullptr);
    plus_->setVisible(data == nullptr);
    // The frame answers an empty slot only; a worn piece over it takes the slot's taps.
    frame_->setTouchEnabled(data == nullptr);
}

// An empty slot ignores the text and does not keep it for a later piece.
void StageEquipCell::setLabel(const std::string& text) {
    if (data) item_->setNum(Value(text));
}

void StageEquipCell::DeleteMe() {
    if (root_) root_->removeFromParent();
}

// The tips are held back while the eat tab is the current view tag. The selection callback is
// independent of that and can run together with the tips on other tabs.
void StageEquipCell::onPieceTapped() {
    if (!data) return;
    if (!ctrl_.isViewTag(std::string(StageSubTab::eat)))
        base::FeatureLinks::call("RoleEquipTips.openByVo",
                                 {common::GoodsVo::wrap(data), Value("take_off"), Value(true),
                                  common::GameData::getInstance().getRoleVo()});
    if (selecte_state && selecte_fun) selecte_fun(*item_);
}

// Only whether the bag holds a piece of this slot's type matters, so the search stops at the first
// match. With one, the shortcut panel opens at the release point; with none, the player gets the
// tips and message for that type instead.
void StageEquipCell::onEmptyReleased(engine::Vec2 at) {
    bool fits = false;
    for (const auto& [id, vo] : BackPackCtrl::getInstance().getData().getBagItemList(1)) {
        const Value row = config::ItemTable::get(vo->bid);
        if (!row.isNil() && row["type"].toInt(-1) == type) {
            fits = true;
            break;
        }
    }
    if (!fits) {
        BackPackTool::ShowTips(common::GoodsVo::getEquipFromBid(type), true);
        common::showRichMsg(common::GoodsVo::getEquipFrom(type));
        return;
    }
    common::ShortcutEquipPanel::show(type, at);
}

}  // namespace game
