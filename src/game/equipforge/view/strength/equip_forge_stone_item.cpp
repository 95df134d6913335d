/*
 * Runs one row of the stone picker, from a candidate stone to the count and total rate reported
 * for it. create builds the bar, labels and button, and setDataVo then sets the limit and the rate
 * for the stone. A press on the bar goes through onCountChanged to the rate text and the small
 * callback, while the select button goes through choose to the main callback. resetNum sets the
 * bar to 1 outside that path.
 */
#include "game/equipforge/view/strength/equip_forge_stone_item.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/forge_tables.h"
#include "config/item_table.h"
#include "engine/core/value.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kMidY = EquipForgeStoneItem::Height / 2;
constexpr int64_t kToastFrom = 4;
constexpr int64_t kNoRowRate = 1000;

}  // namespace

std::shared_ptr<EquipForgeStoneItem> EquipForgeStoneItem::create() {
    auto self = std::make_shared<EquipForgeStoneItem>();
    // build calls shared_from_this, which works only once make_shared has given the widget an
    // owner.
    self->build();
    return self;
}

void EquipForgeStoneItem::build() {
    setContentSize({kWidth, Height});
    setAnchorPoint({0.5, 0});
    const engine::NodePtr me = shared_from_this();
    parts = ForgeTopRows::buildStoneRowParts(me, kWidth, kMidY);
    auto rateTitle =
        common::createLabel2(20, 302, {}, 130, kMidY - 20, std::string("成功率："), me);
    rateTitle->setAnchorPoint(0, 0.5);
    rate_label = common::createLabel2(20, 310, {}, 130 + rateTitle->getContentSize().width,
                                      kMidY - 20, std::string(""), me);
    rate_label->setAnchorPoint(0, 0.5);
    rate_label->setName("rate_label");

    num_bar = common::CommonNumBar::New(me, {158, 39}, 20);
    num_bar->setAnchorPoint(0.5, 0.5);
    num_bar->setPosition(360, kMidY);
    num_bar->unRegisterEvents();  // plus and minus only
    num_bar->setMinSuffix(1);
    // The bar and the button belong to this row, so their listeners hold it weakly; a strong
    // pointer would keep the row alive through its own children.
    const std::weak_ptr<EquipForgeStoneItem> weak =
        std::static_pointer_cast<EquipForgeStoneItem>(shared_from_this());
    num_bar->addChangeEventListener([weak](int64_t n) {
        if (auto self = weak.lock()) self->onCountChanged(n);
    });

    select_btn = common::createButton2(common::PathTool::getBtnRes("btn1"), me, 144, 56, 24, 304,
                                       "选择", kWidth - 170, kMidY - 28);
    select_btn->getRoot()->setName("select_btn");
    select_btn->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (type != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->choose();
    });
}

void EquipForgeStoneItem::setDataVo(const StoneCandidate& candidate) {
    goodsVo = candidate;
    const Value row = config::ItemTable::get(candidate.bid);
    // A stone without an item row shows nothing and cannot be chosen.
    select_btn->setVisible(row.isTable());
    if (!row.isTable()) return;
    const int64_t quality = row["quality"].toInt(1);
    // Quality 4 and up takes one picture and lower ones the other. A single stone gets an empty
    // text in place of a quantity.
    ForgeTopRows::fillStoneRowParts(parts, candidate.bid, row,
                                    quality >= 4 ? "equipforge_stone4" : "equipforge_stone3",
                                    candidate.quantity > 1 ? Value(candidate.quantity) : Value(""));
    const Value stone = config::ForgeTables::intensifyStone(candidate.bid);
    if (stone.isTable()) {
        success_rate = stone["rate"].toInt(0);
        // The count is bounded by both the table limit and the stones owned, but never falls below
        // 1: limit 4 with 2 owned gives 2.
        max_limit = std::max<int64_t>(1, std::min(stone["limit"].toInt(1), candidate.quantity));
    } else {
        // A stone with no strengthen row counts as 1000 per mille, shown as 100 percent, and is
        // held to a single piece.
        success_rate = kNoRowRate;
        max_limit = 1;
    }
    num_bar->setMaxSuffix(max_limit);
    resetNum();
}

void EquipForgeStoneItem::showRate(int64_t count) {
    // Rates are per mille, so dividing by 10 gives percent: a rate of 125 with 2 stones is 250,
    // shown as 25 percent.
    rate_label->setString(
        std::string("+")
            .append(ForgeTopRows::numText(static_cast<double>(success_rate * count) / 10))
            .append("%"));
}

void EquipForgeStoneItem::resetNum() {
    // A reset is no press: the bar's listener stays quiet.
    auto listener = std::exchange(num_bar->counter.call_back, {});
    num_bar->setNum(1);
    num_bar->counter.call_back = std::move(listener);
    // The silent listener did not refresh the rate text, so it is done by hand.
    showRate(1);
}

void EquipForgeStoneItem::onCountChanged(int64_t count) {
    showRate(count);
    // The toast already appears at 4, and the count is kept as it is.
    if (count >= kToastFrom) common::message2(std::string(kTooManyToast));
    if (small_call_back) small_call_back(*this);
}

void EquipForgeStoneItem::choose() {
    // choose is public and can run without the button, so it checks the item row itself instead of
    // relying on the button being hidden.
    if (!config::ItemTable::hasRow(goodsVo.bid)) return;
    const int64_t count = num_bar->getNum();
    if (call_back) call_back(goodsVo, count, success_rate * count);
}

}  // namespace game
