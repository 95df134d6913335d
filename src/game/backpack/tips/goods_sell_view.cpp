/*
 * Asks how many of one bag item to sell, shows the unit price and the total, and sends the sale.
 * New() opens the dialog without an item, and setDataVo() must follow to give it the item, its
 * price and the range of the count. From then on changes of the count bar drive updateTotal(), and
 * onSell() reads the bar once more when the button is clicked.
 */
#include "game/backpack/tips/goods_sell_view.h"

#include <algorithm>
#include <array>

#include "base/label_sizing.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/item_table.h"
#include "engine/drawing/sprite.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/tips/dialog_parts.h"

namespace game {

namespace {

// Panel geometry.
constexpr double kSellCellX = 222, kSellCellY = 285;
constexpr double kSellNameY = 230;
constexpr double kRowLabelX = 60, kRowValueX = 160;
constexpr double kCountY = 180, kUnitY = 135, kTotalY = 95;
constexpr double kIconX = 145;
constexpr double kSellX = 222, kSellButtonY = 40;

struct PriceKind {
    const char* key;
    const char* icon;
};
// The order is a priority: priceOf() takes the first key that holds a number. A row with
// sell_sys_gold 5 and sell_market_silver 8 sells for 5 with the gold icon.
constexpr std::array<PriceKind, 3> kPriceKinds{{
    {"sell_sys_coin", "coin"},
    {"sell_sys_gold", "gold"},
    {"sell_market_silver", "coupon"},
}};

}  // namespace

std::shared_ptr<GoodsSellView> GoodsSellView::New() {
    auto view = std::make_shared<GoodsSellView>();
    view->open();
    return view;
}

GoodsSellView::GoodsSellView() : ItemDialog(kWidth, kHeight) {}

GoodsSellView::Price GoodsSellView::priceOf(const engine::Value& itemRow) {
    const engine::Value value = itemRow["value"];
    for (const PriceKind& kind : kPriceKinds) {
        if (value.isTable() && value[kind.key].isNumber()) {
            return Price{value[kind.key].toInt(), kind.icon};
        }
    }
    // Reached when no key holds a number; setDataVo() draws no currency icons when the icon's name
    // is empty.
    return {};
}

void GoodsSellView::buildPanel() {
    common::createSprite(common::PathTool::getTxtRes("backpack_plcs"), WIDTH / 2, HEIGHT - 25,
                         root_panel);
    dialog_parts::label(root_panel, kRowLabelX, kCountY, "数   量");
    dialog_parts::label(root_panel, kRowLabelX, kUnitY, "单   价");
    dialog_parts::label(root_panel, kRowLabelX, kTotalY, "总   价");
    num_bar = dialog_parts::countBar(root_panel, kRowValueX, kCountY, 1);
    single_label = dialog_parts::label(root_panel, kRowValueX + 10, kUnitY, "0");
    single_label->setName("single_label");
    sum_label = dialog_parts::label(root_panel, kRowValueX + 10, kTotalY, "0");
    sum_label->setName("sum_label");
    sell_btn = dialog_parts::button(root_panel, kSellX, kSellButtonY, "出 售", "sell_btn");

    const auto weak = weakSelf<GoodsSellView>();
    // The new count passed in is ignored, as updateTotal() reads the bar itself.
    num_bar->addChangeEventListener([weak](int64_t) {
        if (const auto self = weak.lock()) self->updateTotal();
    });
    dialog_parts::onClick(sell_btn, [weak] {
        if (const auto self = weak.lock()) self->onSell();
    });
}

// Can be called again: the cell and the name of the item before are taken away first. Without a
// panel only goods_vo is stored.
void GoodsSellView::setDataVo(const engine::Value& goodsVo) {
    goods_vo = goodsVo;
    if (!root_panel) return;
    const int64_t bid = common::itemBidOf(goodsVo);
    if (goods_item) goods_item->DeleteMe();
    goods_item = dialog_parts::itemCell(root_panel, kSellCellX, kSellCellY, goodsVo);
    if (name_label) name_label->removeFromParent();
    name_label = dialog_parts::nameLabel(root_panel, WIDTH / 2, kSellNameY, bid);

    const Price price = priceOf(config::ItemTable::get(bid));
    unit_price = price.unit;
    if (!price.icon.empty()) {
        const std::string icon = common::PathTool::getCommonRes(price.icon);
        common::createSprite(icon, kIconX, kUnitY, root_panel)->setName("single_icon");
        common::createSprite(icon, kIconX, kTotalY, root_panel)->setName("sum_icon");
    }
    single_label->setString(std::to_string(unit_price));
    // The whole stack is preselected, up to kMaxSellCount. A quantity of 0 still gives 1, so the
    // bar's upper limit does not fall below one.
    const int64_t most = std::min(common::itemQuantityOf(goodsVo), kMaxSellCount);
    num_bar->setMaxSuffix(std::max<int64_t>(1, most));
    num_bar->setNum(std::max<int64_t>(1, most));
    // Called directly, so the total also follows a new unit price when the count stays the same:
    // 30 pieces at 20 show 600.
    updateTotal();
}

void GoodsSellView::updateTotal() {
    if (!sum_label || !num_bar) return;
    sum_label->setString(std::to_string(unit_price * num_bar->getNum()));
}

void GoodsSellView::onSell() {
    const int64_t count = num_bar ? num_bar->getNum() : 0;
    // The keypad can leave 0, which would sell nothing and still ask the server.
    if (count <= 0) {
        common::message("请选择出售数量！");
        return;
    }
    // The upper limit is applied once more to the number sent. The dialog then closes without
    // waiting for an answer.
    BackPackCtrl::getInstance().send_10504(
        BackPackConst::Bag_Code::BACKPACK, dialog_parts::itemIdOf(goods_vo),
        common::itemBidOf(goods_vo), std::min(count, kMaxSellCount));
    close();
}

// The bar and the cell are released before the base class does its own closing. The cell is
// missing if no item was ever set, hence the checks.
void GoodsSellView::closeCallback() {
    if (num_bar) num_bar->DeleteMe();
    if (goods_item) goods_item->DeleteMe();
    ItemDialog::closeCallback();
}

}  // namespace game
