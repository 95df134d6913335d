/*
 * Draws one recoverable entry, with its name, rewards, price and button, and turns a tap into a
 * recovery request. updateDataVo stores the entry and its kind and refreshes every widget, so a
 * row can be refilled with another entry at any time. onTouch works from that stored entry: it
 * refuses an unreadable price, sends at once for most currencies and asks first for ingots.
 * Because the row may change while the question is open, the request uses values copied at the
 * tap, and the current entry is read anew for comparison.
 */
#include "game/dailysign/assets/daily_sign_return_assets_item.h"

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/lev_gift_item.h"
#include "game/goods_flight.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCellStep = 84;
constexpr double kStripLeft = 230;
constexpr double kStripWidth = 430;
// The title moves up by 10 when the count line is shown beneath it at height 30.
constexpr double kTitleWithCount = 60;
constexpr double kTitleAlone = 50;

std::string assetIcon(int64_t code) {
    return common::PathTool::getItemRes(base::Config::get("CodeToAssets")[code].toText(""));
}

}  // namespace

// The row must be owned by a shared_ptr before build runs, since build takes shared and weak
// pointers to it.
std::shared_ptr<DailySignReturnAssetsItem> DailySignReturnAssetsItem::New() {
    auto row = std::make_shared<DailySignReturnAssetsItem>(Token{});
    row->build();
    return row;
}

void DailySignReturnAssetsItem::build() {
    root_ = engine::Layout::create();
    root_->setContentSize(WIDTH, HEIGHT);
    // The foot is the anchor, which the page relies on when it places rows by their lower edge.
    root_->setAnchorPoint({0.5, 0});
    root_->setName("return_assets_item");
    common::keepAliveWith(root_, shared_from_this());
    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_8"), WIDTH / 2, HEIGHT / 2);
    bg->setContentSize({WIDTH, HEIGHT});
    root_->addChild(bg);
    title = common::createLabel(24, {}, {}, 110, kTitleAlone, "", root_, 2, {0.5, 0.5});
    count = common::createRichLabel(20, 302, {0.5, 0.5}, {110, 30}, 0, 0, 200);
    root_->addChild(count);
    strip = common::createLayout(root_, kStripLeft, 0, engine::Size{kStripWidth, HEIGHT});
    price = common::createRichLabel(20, 302, {0.5, 0.5}, {WIDTH - 95, 82}, 0, 0, 200);
    root_->addChild(price);
    btn = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn2"));
    btn->setSize(144, 56);
    btn->setLabelSize(24);
    btn->setBtnLabel("找回");
    btn->setPosition(WIDTH - 95, 38);
    btn->getRoot()->setName("return_btn");
    // The row owns the button, so a strong pointer in its listener would keep the row alive
    // through itself.
    const std::weak_ptr<DailySignReturnAssetsItem> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->onTouch();
    });
}

void DailySignReturnAssetsItem::updateDataVo(const Value& entry, int64_t kind) {
    dataVo = entry;
    type = kind;
    const Value design = base::Config::get("RewardBack")[entry["id"].toInt(0)];
    title->setString(design["name"].toText(""));
    const int64_t times = entry["tot_time"].toInt(0);
    // The count line appears only from two recoveries up; a single one or a missing value shows
    // the title alone.
    const bool withCount = times > 1;
    count->setVisible(withCount);
    if (withCount)
        count->setString(
            common::StringFormat("(可找回<div fontcolor={0}>{1}</div>次)",
                                 {Value(common::tranformC3bTostr(310)), Value(times)}));
    title->setPositionY(withCount ? kTitleWithCount : kTitleAlone);

    // Cells are reused between entries, so all are hidden first; otherwise a change from four
    // rewards to two would leave the last two old cells showing.
    for (auto& [slot, cell] : items_list)
        cell->setVisible(false);
    const auto rewards = entry["reward_list"].elements();
    const double n = static_cast<double>(rewards.size());
    // The width of the whole run without the gap after the last cell. Three rewards give 84 * 3 -
    // 10 = 242, so the first cell starts at (430 - 242) / 2 = 94 and the next ones at 178 and 262.
    const double run = n > 0 ? kCellStep * n - 10 : 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const int64_t slot = static_cast<int64_t>(i) + 1;
        auto& cell = items_list[slot];
        if (!cell) {
            cell = common::AwardItem::New(strip);
            cell->setAnchorPoint(0, 0.5);
            cell->addDefaultTip();
        }
        cell->setPosition((kStripWidth - run) / 2 + kCellStep * static_cast<double>(i), HEIGHT / 2);
        cell->setData(rewards[i]["bid"].toInt(0), rewards[i]["cnt"].toInt(0));
        cell->setVisible(true);
    }
    price->setString(
        common::StringFormat("<img src='{0}' scale=0.35 /> {1}",
                             {Value(assetIcon(entry["coin_type1"].toInt(0))), entry["coin1"]}));
    // Only status 0 is open. A missing status reads as 1, which greys the button and stops its
    // touches.
    const bool open = entry["status"].toInt(1) == 0;
    btn->setBtnLabel(open ? "可找回" : "已找回");
    btn->setGrayAndUnClick(!open);
    btn->setTouchEnabled(open);
}

void DailySignReturnAssetsItem::onTouch() {
    // A kind of 0 or an entry that is not a table means the row has nothing to recover, either
    // before its first fill or after DeleteMe.
    if (!dataVo.isTable() || type == 0) return;
    // A price the client cannot show buys nothing.
    if (!dataVo["coin_type1"].isInt() || !dataVo["coin1"].isInt() ||
        !base::Config::get("CodeToAssets")[dataVo["coin_type1"].toInt()].isText()) {
        engine::logError("resource recovery entry without a readable price, nothing recovered");
        return;
    }
    const int64_t code = dataVo["coin_type1"].toInt();
    const Value cost = dataVo["coin1"];
    const int64_t id = dataVo["id"].toInt(0);
    const int64_t order = dataVo["order"].toInt(0);
    const int64_t kind = type;
    // Captures plain copies and not the row, so redrawing the row while the question is open can't
    // change what is requested. The money check runs when this is called, not when the question is
    // opened.
    const auto recover = [code, cost, id, kind, order] {
        if (common::isMoneyIn(code, cost))
            DailySignCtrl::getInstance().sender19601(id, kind, order);
    };
    // Other currencies skip the question and go straight to the money check.
    if (code != common::kChongZhiYuanBao) {
        recover();
        return;
    }
    // Ingots go only from the confirming tap of a question that shows the price.
    const std::string text = common::StringFormat(
        "是否花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />找回<div "
        "fontcolor={0}>{3}</div>？",
        {Value(common::tranformC3bTostr(309)), cost, Value(assetIcon(code)),
         Value(title->getString())});
    // The price comes first, then the currency, id and order that identify the entry. The lambda
    // below must list the same fields in the same order for the two quotes to be comparable.
    const PaidRequests::Quote shown{cost.toInt(), {code, id, order}};
    if (!PaidRequests::canShow(shown, "a resource recovery")) return;
    // The entry as the row holds it at the tap: still open, at that price.
    const auto now = [weak = weak_from_this()]() -> std::optional<PaidRequests::Quote> {
        const auto self = weak.lock();
        // Yields no quote once the row is gone, cleared by DeleteMe or refilled with a recovered
        // entry.
        if (!self || !self->dataVo.isTable() || self->dataVo["status"].toInt(0) != 0)
            return std::nullopt;
        const Value& d = self->dataVo;
        return PaidRequests::Quote{
            d["coin1"].toInt(0), {d["coin_type1"].toInt(0), d["id"].toInt(0), d["order"].toInt(0)}};
    };
    // onTap gets both the quote shown and the means to read the current one. The quote passed to
    // the callback is ignored, since recover already holds the values from the tap.
    alert_ = common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        PaidRequests::onTap(shown, now, [recover](const PaidRequests::Quote&) { recover(); }),
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

void DailySignReturnAssetsItem::flyToBackPack() {
    const double screenHeight = common::GlobalConstants::getInstance().SCREEN_HEIGHT;
    // Starts one flight from the centre of each visible cell that has an item. Cells whose centre
    // lies above or below the screen are passed over, so rows scrolled far out send nothing.
    for (const auto& [slot, cell] : items_list) {
        const auto& node = cell->getRoot();
        if (!node || !node->isVisible() || cell->bid <= 0) continue;
        const engine::Size s = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace({s.width / 2, s.height / 2});
        if (at.y >= 0 && at.y <= screenHeight) fireShowGoods(cell->bid, at);
    }
}

bool DailySignReturnAssetsItem::countShown() const {
    return count->isVisible();
}

double DailySignReturnAssetsItem::titleY() const {
    return title->getPositionY();
}

std::string DailySignReturnAssetsItem::priceText() const {
    return price->getString();
}

// Counts visible cells, because the map also keeps hidden ones from longer reward lists.
size_t DailySignReturnAssetsItem::shownRewards() const {
    size_t n = 0;
    for (const auto& [slot, cell] : items_list)
        n += cell->getRoot() && cell->getRoot()->isVisible() ? 1 : 0;
    return n;
}

void DailySignReturnAssetsItem::DeleteMe() {
    for (auto& [slot, cell] : items_list)
        cell->DeleteMe();
    items_list.clear();
    // Clearing the entry makes later taps return early and leaves an open question without a
    // current quote.
    dataVo = Value();
}

}  // namespace game
