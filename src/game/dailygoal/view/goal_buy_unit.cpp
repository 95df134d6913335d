/*
 * Shows one day's discounted gift pack and starts its purchase. create builds the fixed nodes
 * once; setConf then fills them from the day's design row and ends in checkServerData, which lays
 * the server's view over it: already bought, or how many are left. A tap on the button leads to
 * showAlert, which quotes the price in a confirmation and sends request 17114 from the confirm
 * callback. checkServerData can also run alone when only the server state has changed, since
 * setConf has stored the day and the limit.
 */
#include "game/dailygoal/view/goal_buy_unit.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "engine/core/alive_binding.h"
#include "engine/drawing/draw_node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_tool.h"
#include "game/dailygoal/goal_ctrl.h"
#include "game/dailygoal/goal_model.h"
#include "game/dailygoal/view/goal_view_consts.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

// Geometry of the unit (579 x 373).
constexpr double kTitleY = 345;
constexpr double kBandY = 170;
constexpr double kBandHeight = 140;
constexpr double kCellStep = 120;
constexpr double kCellY = 40;
constexpr double kNameY = 16;
constexpr double kTimesY = 150;
constexpr double kPriceY = 112;
// Captions end at these x positions because they are anchored on the right; the values start
// kValueGap later, at 126 and 326.
constexpr double kCaptionX = 120;
constexpr double kNowCaptionX = 320;
constexpr double kValueGap = 6;
constexpr double kIconGap = 10;
constexpr double kLineOver = 5;
constexpr double kLineFall = 4;
constexpr double kBuyY = 50;
constexpr double kBuyWidth = 150;
constexpr double kBuyHeight = 56;
// Shown for an asset whose name has no integer code in AssetsEnToCode, so the reward still gets a
// cell.
constexpr int64_t kFallbackAssetCode = 2;

using goal_view::ingotIcon;

// Empty for a missing or non-numeric field, which lets showAlert tell an absent price from a price
// of 0.
std::optional<int64_t> intField(const Value& row, const char* field) {
    return row[field].isNumber() ? std::optional(row[field].toInt()) : std::nullopt;
}

// The second number is wrapped in colour markup, so the result belongs in a rich label such as
// richTimes.
std::string limitsText(int64_t limit, int64_t left) {
    return common::tipsFormat("今日全服限购次数: %s (剩余:<div fontcolor=#00ff00>%s</div>)",
                              {Value(limit), Value(left)});
}

}  // namespace

std::shared_ptr<GoalBuyUnit> GoalBuyUnit::create() {
    auto unit = make<GoalBuyUnit>();
    // Kept out of the constructor because build calls shared_from_this, which needs a shared_ptr
    // that already owns the unit.
    unit->build();
    return unit;
}

void GoalBuyUnit::build() {
    setContentSize({kWidth, kHeight});
    setName("goal_buy_unit");
    const engine::NodePtr self = shared_from_this();
    common::createImage(self, common::PathTool::getImage("dailygoal", "dailygoal_cost"), kWidth / 2,
                        kTitleY)
        ->setName("title");
    // showItems empties this layout on each call, so nodes that must last belong on the unit
    // itself.
    band = common::createLayout(self, 0, kBandY, engine::Size{kWidth, kBandHeight});
    band->setName("band");

    richTimes = common::createRichLabel(20, 302, {0.5, 0.5}, {kWidth / 2, kTimesY}, 0, 0, kWidth);
    richTimes->setName("richTimes");
    addChild(richTimes);

    const auto caption = [&](const char* text, double x) {
        return common::createLabel(22, config::ConfigColor::labelColor(302), {}, x, kPriceY, text,
                                   self, 2, {1, 0.5});
    };
    caption("价值：", kCaptionX);
    caption("现价：", kNowCaptionX);
    lblPrice = common::createLabel(22, config::ConfigColor::labelColor(302), {},
                                   kCaptionX + kValueGap, kPriceY, "", self, 2, {0, 0.5});
    lblPrice->setName("lblPrice");
    lblPriceNow = common::createLabel(22, config::ConfigColor::labelColor(304), {},
                                      kNowCaptionX + kValueGap, kPriceY, "", self, 2, {0, 0.5});
    lblPriceNow->setName("lblPriceNow");
    // Both icons start at x 0; setConf moves them once the price texts have a width.
    priceIcon = common::createImage(self, ingotIcon(), 0, kPriceY, {0, 0.5});
    priceNowIcon = common::createImage(self, ingotIcon(), 0, kPriceY, {0, 0.5});
    line = engine::DrawNode::create(1);
    line->setName("line");
    addChild(line);

    buyBtn = common::CustomButton::New(self, common::PathTool::getBtnRes("btn_2"));
    buyBtn->setSize(kBuyWidth, kBuyHeight);
    buyBtn->setLabelSize(24);
    buyBtn->setBtnLabel("购 买");
    buyBtn->setAnchorPoint(0.5, 0.5);
    buyBtn->setPosition(kWidth / 2, kBuyY);
    buyBtn->getRoot()->setName("buyBtn");
    // The unit owns the button and the button keeps the listener, so a strong capture would form a
    // cycle and the unit would never be freed.
    const std::weak_ptr<GoalBuyUnit> weak =
        std::static_pointer_cast<GoalBuyUnit>(shared_from_this());
    buyBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto unit = weak.lock(); unit && engine::isLive(unit))
            common::runMethod({unit, {}}, "GoalBuyUnit.showAlert", [&unit] { unit->showAlert(); });
    });
}

void GoalBuyUnit::setConf(const GoalVOPtr& vo, int64_t d, int64_t g) {
    unitD = vo;
    day = d;
    group = g;
    if (vo && vo->config.isTable()) {
        const Value& row = vo->config;
        costPrice = intField(row, "cost");
        // A missing limit counts as 0, so nothing remains on sale. An empty limit is kept for the
        // branch without a row, where checkServerData must skip the stock.
        limit = intField(row, "limit").value_or(0);
        const int64_t cost = costPrice.value_or(0);
        // The full limit stands in as the remaining count until checkServerData has a record to
        // work from.
        richTimes->setString(limitsText(*limit, *limit));
        lblPrice->setString(std::to_string(intField(row, "show_cost").value_or(0)));
        lblPriceNow->setString(std::to_string(cost));
        // Measured after setString, since the width depends on the new text. A price 60 wide
        // starts at 126 and ends at 186, which puts the icon at 196.
        const double priceEnd = lblPrice->getPositionX() + lblPrice->getContentSize().width;
        priceIcon->setPositionX(priceEnd + kIconGap);
        priceNowIcon->setPositionX(lblPriceNow->getPositionX() +
                                   lblPriceNow->getContentSize().width + kIconGap);
        // A draw node keeps what was drawn before, so without clearing, the strike of an earlier
        // price would stay under the new one.
        line->clear();
        // The strike sticks out 5 on each side of the price and falls from y 114 to y 110.
        line->drawLine({lblPrice->getPositionX() - kLineOver, kPriceY + kLineFall / 2},
                       {priceEnd + kLineOver, kPriceY - kLineFall / 2},
                       engine::Color4F{1, 0, 0, 1});
        showItems(row["reward"], row["assets"]);
    } else {
        // A day without an offer row: nothing to buy.
        costPrice.reset();
        // With no limit checkServerData stops before its stock step, so the sold-out button set
        // below stays, unless the record marks the day as bought.
        limit.reset();
        remain.reset();
        richTimes->setString("");
        lblPrice->setString("0");
        lblPriceNow->setString("0");
        line->clear();
        showItems({}, {});
        buyBtn->setBtnLabel("已售罄");
        buyBtn->setGrayAndUnClick(true);
    }
    checkServerData();
}

void GoalBuyUnit::showItems(const Value& items, const Value& assets) {
    // The cells are released through DeleteMe before the band drops its nodes. The name labels are
    // held by the band alone, so removeAllChildren is what takes them away.
    for (const auto& cell : itemList)
        cell->DeleteMe();
    itemList.clear();
    band->removeAllChildren();
    struct Entry {
        int64_t bid;
        int64_t num;
        bool named;
    };
    std::vector<Entry> entries;
    // Each pair holds the item id at 1 and the amount at 2. A pair without an integer id is
    // skipped, and a missing amount becomes 0.
    if (items.isTable())
        for (const Value& pair : items.elements())
            if (pair[1].isInt()) entries.push_back({pair[1].toInt(), pair[2].toInt(0), true});
    const Value codes = base::Config::get("AssetsEnToCode");
    if (assets.isTable())
        for (const Value& pair : assets.elements()) {
            // Assets are given by name and turned into item codes here; they get a cell but no
            // name label.
            const Value code = codes[pair[1]];
            entries.push_back(
                {code.isInt() ? code.toInt() : kFallbackAssetCode, pair[2].toInt(0), false});
        }
    // Centres the row in the unit. Three entries start at 289.5 - 120 = 169.5 and follow at 289.5
    // and 409.5; a single one sits at 289.5.
    const double n = static_cast<double>(entries.size());
    const double first = kWidth / 2 - (n - 1) * kCellStep / 2;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        auto cell = common::AwardItem::New(band);
        cell->setAnchorPoint(0.5, 0.5);
        const double x = first + kCellStep * static_cast<double>(i);
        // The cell is anchored at its centre, so half its height is added to rest its lower edge
        // on kCellY, above the names.
        cell->setPosition(x, kCellY + common::AwardItem::kHeight / 2);
        cell->setData(e.bid, e.num);
        cell->addDefaultTip(true);
        cell->getRoot()->setName("item_" + std::to_string(i + 1));
        if (e.named) {
            auto name = common::createLabel(
                20, config::ConfigColor::color4Of(BackPackTool::getItemColor(e.bid, false)), {}, x,
                kNameY, BackPackTool::getItemName(e.bid), band, 2, {0.5, 0.5});
            name->setName("name_" + std::to_string(i + 1));
        }
        itemList.push_back(std::move(cell));
    }
}

void GoalBuyUnit::checkServerData() {
    if (!day) return;
    const GoalModel& model = GoalModel::getInstance();
    const Value record = model.getDailyData(*day);
    // Without a record for the day, the texts and button stay as setConf left them.
    if (!record.isTable()) return;
    const bool bought = record["is_buy"].toInt(0) == 1;
    if (bought) {
        buyBtn->setBtnLabel("已购买");
        buyBtn->setGrayAndUnClick(true);
    }
    if (!limit) return;
    // The count may exceed the limit: with a limit of 50 and 53 bought this gives 0, not -3.
    remain = std::max<int64_t>(0, *limit - model.getShopItemNum(*day));
    richTimes->setString(limitsText(*limit, *remain));
    // The count above is refreshed even for a buyer, but the stock must not replace the bought
    // label or enable the button again.
    if (bought) return;
    buyBtn->setBtnLabel(*remain > 0 ? "购 买" : "已售罄");
    buyBtn->setGrayAndUnClick(*remain <= 0);
}

void GoalBuyUnit::showAlert() {
    // A price the window cannot show buys nothing.
    if (!day || !costPrice) return;
    // Copied by value, so the question, the quote and the request keep the figures of this moment
    // while the dialog is open.
    const int64_t price = *costPrice;
    const int64_t d = *day;
    const PaidRequests::Quote shown{price, {d}};
    if (!PaidRequests::canShow(shown, "the goals' offer")) return;
    // The offer's day and its price read again from its row at the tap.
    const auto now = [weak = engine::weakSelf(this)]() -> std::optional<PaidRequests::Quote> {
        const auto unit = weak.lock();
        // An empty quote stands for a unit that is gone or has no day or row. Another setConf
        // while the dialog is open changes both day and price, so this quote can differ from
        // `shown`.
        if (!unit || !unit->day || !unit->unitD || !unit->unitD->config.isTable())
            return std::nullopt;
        const std::optional<int64_t> cost = intField(unit->unitD->config, "cost");
        if (!cost) return std::nullopt;
        return PaidRequests::Quote{*cost, {*unit->day}};
    };
    const std::string text = common::tipsFormat(
        "是否花费<div fontcolor=#FFFF00>%s</div><img src='%s' scale=0.35 />抢购半价礼包？",
        {Value(price), Value(ingotIcon())});
    common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        PaidRequests::onTap(shown, now,
                            [price, d](const PaidRequests::Quote&) {
                                // The request leaves only if the money check passes for the price
                                // that was displayed, and it carries the day that was displayed.
                                if (common::isMoneyIn(1, Value(price)))
                                    GoalCtrl::getInstance().send17114(d);
                            }),
        std::string("抢购"), {}, common::CommonAlert::type::rich);
}

}  // namespace game
