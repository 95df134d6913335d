/*
 * Runs the dialog that asks how many items of a stack to use. New opens it, then setDataVo stores
 * the item and target and refreshes the cell, the name and the count bar that buildPanel laid out.
 * The use button leads to onUse, which gives the count to the caller's action if one is set, or
 * else sends the use request from the stored values and closes.
 */
#include "game/backpack/tips/goods_use_view.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "engine/drawing/sprite.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/tips/dialog_parts.h"

namespace game {

namespace {

// Panel geometry.
constexpr double kUseCellX = 222, kUseCellY = 235;
constexpr double kUseNameY = 180;
constexpr double kBarLabelX = 60, kBarX = 140, kBarY = 130;
constexpr double kUseCancelX = 120, kUseX = 324, kUseButtonY = 50;

}  // namespace

std::shared_ptr<GoodsUseView> GoodsUseView::New() {
    auto view = std::make_shared<GoodsUseView>();
    view->open();
    return view;
}

GoodsUseView::GoodsUseView() : ItemDialog(kWidth, kHeight) {}

void GoodsUseView::buildPanel() {
    common::createSprite(common::PathTool::getTxtRes("backpack_plcs"), WIDTH / 2, HEIGHT - 25,
                         root_panel);
    goodsBg = common::createSprite(common::PathTool::getBgRes("bg_goods"), kUseCellX, kUseCellY,
                                   root_panel);
    numBarLabel = dialog_parts::label(root_panel, kBarLabelX, kBarY, "数量");
    num_bar = dialog_parts::countBar(root_panel, kBarX, kBarY, 1);
    cancel_btn = dialog_parts::button(root_panel, kUseCancelX, kUseButtonY, "取 消", "cancel_btn");
    use_btn = dialog_parts::button(root_panel, kUseX, kUseButtonY, "使 用", "use_btn");

    // The click handlers hold the dialog weakly, so a click that comes after it is gone does
    // nothing.
    const auto weak = weakSelf<GoodsUseView>();
    dialog_parts::onClick(cancel_btn, [weak] {
        if (const auto self = weak.lock()) self->close();
    });
    dialog_parts::onClick(use_btn, [weak] {
        if (const auto self = weak.lock()) self->onUse();
    });
}

void GoodsUseView::setDataVo(const engine::Value& goodsVo, bool isRole,
                             const engine::Value& target) {
    goods_vo = goodsVo;
    is_role = isRole;
    roleVo = target;
    // Without a panel only the three values are kept; nothing below can be drawn yet.
    if (!root_panel) return;
    // A repeated call replaces the old cell and name label instead of stacking new ones on them.
    if (goods_item) goods_item->DeleteMe();
    goods_item = dialog_parts::itemCell(root_panel, kUseCellX, kUseCellY, goodsVo);
    if (name_label) name_label->removeFromParent();
    name_label =
        dialog_parts::nameLabel(root_panel, WIDTH / 2, kUseNameY, common::itemBidOf(goodsVo));
    // The bar starts at the largest count allowed: a stack of 400 gives 255, a stack of 12 gives
    // 12, and a quantity of 0 still gives 1.
    const int64_t most = std::min(common::itemQuantityOf(goodsVo), kMaxUseCount);
    num_bar->setMaxSuffix(std::max<int64_t>(1, most));
    num_bar->setNum(std::max<int64_t>(1, most));
}

void GoodsUseView::onUse() {
    const int64_t count = num_bar ? num_bar->getNum() : 0;
    // The caller's action gets the count unchecked, even 0, and the dialog stays open unless the
    // action closes it.
    if (single_call_back) {
        single_call_back(count);
        return;
    }
    if (count <= 0) {
        common::message("请选择使用数量！");
        return;
    }
    // The last two arguments are 0 and 0 for the own role, else 1 and the target's id.
    BackPackCtrl::getInstance().send_10505(
        BackPackConst::Bag_Code::BACKPACK, dialog_parts::itemIdOf(goods_vo),
        std::min(count, kMaxUseCount), is_role ? 0 : 1, is_role ? 0 : roleVo["id"].toInt());
    close();
}

void GoodsUseView::closeCallback() {
    if (num_bar) num_bar->DeleteMe();
    if (goods_item) goods_item->DeleteMe();
    ItemDialog::closeCallback();
}

}  // namespace game
