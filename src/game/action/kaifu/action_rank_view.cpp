/*
 * Builds one scrolling list from two records: the ranking's own reward tiers first, then the tiers
 * of the linked holiday. setDataVo stores the first record and setSecDataVo the second, in either
 * order, and updateDataVo lays out rows only once both are present. Rows are kept in item_list and
 * reused, so a row's index decides whose tier it shows; claim replies and unasked updates rely on
 * that same split to find a linked row.
 */
#include "game/action/kaifu/action_rank_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/action_rank_head.h"
#include "game/action/kaifu/action_rank_item.h"
#include "game/action/rank/rank_tools.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

// Under the 34 high header strip.
constexpr double kRankViewListH = 270 - 34 - 10;
constexpr double kRankViewRowStep = ActionRankItem::HEIGHT + 5;

}  // namespace

void ActionRankView::registerPanelTypes() {
    ActionPanelTypeView::add(
        ActionRankPanelTypes::RankView,
        [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
           const std::vector<HolidaySummary>& ranks) -> std::shared_ptr<ActionPage> {
            // The rankings share the window's tab; the page's own tabs
            // are the holidays the window gives it.
            return ActionPage::create<ActionRankView>(ctrl, area, bid, ranks);
        });
}

ActionRankView::ActionRankView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid,
                               std::vector<HolidaySummary> ranksList)
    : ActionRankBase(ctrl, std::move(parent), holidayBid, std::move(ranksList)) {}

// The call resolves to this class's onDelete even during destruction. A second run finds the
// handle zeroed and the row list empty.
ActionRankView::~ActionRankView() {
    onDelete();
}

void ActionRankView::initData() {
    item_list.clear();
}

void ActionRankView::overrideView() {
    scroll_view = rank::buildTierList(bottom_container, kRankViewListH);
}

void ActionRankView::registerEvents() {
    get_reward_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS,
        common::bindAlive(this, [this](const services::EventArgs& a) {
            if (a.size() < 2 || !holiday_sec_vo) return;
            // Only linked tiers carry a claim button, so a reward reply is matched against the
            // linked holiday's bid and not the ranking's.
            if (a[0].toInt() != holiday_sec_vo->bid) return;
            if (ActionRankItem* row = linkedRowOfAim(a[1].toInt())) row->flyToBackPack();
        }));
}

void ActionRankView::onDelete() {
    services::GlobalEvent::getInstance().UnBind(get_reward_evt);
    get_reward_evt = 0;
    for (auto& row : item_list)
        if (row) row->DeleteMe();
    item_list.clear();
}

void ActionRankView::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record) return;
    // The window keys the page by the ranking it was made for; a record of another tab's
    // ranking is not the one shown.
    if (record->bid != holiday_bid) {
        if (sec_holiday_bid && record->bid == *sec_holiday_bid) setSecDataVo(record, asked);
        return;
    }
    // Stored before updateDataVo, which reads it. The time, rank and heads below are refreshed
    // even while the linked record is still awaited.
    holiday_vo = record;
    if (holiday_sec_vo) updateDataVo();
    setLessTime(record->remain_sec);
    rank_label->setString(record->finish > 0 ? std::to_string(record->finish) : "暂未上榜");
    updateRankData(record->rank_list);
}

void ActionRankView::setSecDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record) return;
    holiday_sec_vo = record;
    // An unasked record refreshes the linked rows in place, found by aim, so the list is neither
    // laid out again nor scrolled under the player. The effects stay those merged by the last
    // updateDataVo.
    if (!asked) {
        if (!holiday_vo) return;
        for (const HolidayAim& tier : record->aim_list) {
            if (ActionRankItem* row = linkedRowOfAim(tier.aim)) {
                row->updateHolidayVo(tier, item_effects, true);
                row->setHolidayBid(record->bid);
            }
        }
        return;
    }
    if (holiday_vo) updateDataVo();
}

ActionRankItem* ActionRankView::linkedRowOfAim(int64_t aim) const {
    // Own tiers fill the first rows, so the search starts behind them: with 4 own tiers it begins
    // at index 4. An own tier with the same aim is therefore never returned.
    const size_t first = holiday_vo ? holiday_vo->aim_list.size() : 0;
    for (size_t i = first; i < item_list.size(); ++i)
        if (item_list[i]->getAim() == aim) return item_list[i].get();
    return nullptr;
}

void ActionRankView::updateDataVo() {
    if (!holiday_vo || !holiday_sec_vo) return;
    const auto& own = holiday_vo->aim_list;
    const auto& linked = holiday_sec_vo->aim_list;
    const size_t total = own.size() + linked.size();
    const engine::Size view = scroll_view->getContentSize();
    // Each row takes 92 (87 plus a gap of 5). Ten rows give 925: the first row's bottom is at 833
    // and the last at 5. A short list keeps at least the view's height, so its rows still start
    // from the top.
    const double inner = std::max(view.height, kRankViewRowStep * static_cast<double>(total) + 5);
    scroll_view->setInnerContainerSize(engine::Size{view.width, inner});
    item_effects.clear();
    rank::mergeEffects(item_effects, holiday_vo);
    rank::mergeEffects(item_effects, holiday_sec_vo);
    // Hides all rows and keeps them for reuse; the loop shows the ones it fills. When the total
    // drops from 10 to 8, the last two stay hidden.
    clearItem();
    std::optional<size_t> firstClaimable;
    for (size_t i = 0; i < total; ++i) {
        if (i >= item_list.size())
            item_list.push_back(ActionRankItem::New(ctrl, scroll_view, holiday_bid));
        ActionRankItem& row = *item_list[i];
        const bool isOwn = i < own.size();
        const HolidayAim& tier = isOwn ? own[i] : linked[i - own.size()];
        row.updateHolidayVo(tier, item_effects, !isOwn);
        row.setHolidayBid(isOwn ? holiday_vo->bid : holiday_sec_vo->bid);
        row.setVisible(true);
        row.setPosition({view.width / 2, inner - kRankViewRowStep * static_cast<double>(i + 1)});
        if (!isOwn && !firstClaimable && tier.status == ActionGoalStatus::CLAIMABLE)
            firstClaimable = i + 1;
    }
    if (firstClaimable) {
        // The position counts from 1, so the seventh row of nine gives 77.8, rounded up to 78. The
        // total can't be zero here, since a claimable row was found.
        const double percent =
            std::ceil(100.0 * static_cast<double>(*firstClaimable) / static_cast<double>(total));
        scrolled_percent = percent;
        scroll_view->scrollToPercentVertical(percent, 0.1, true);
    }
}

void ActionRankView::updateRankData(const Value& list) {
    for (size_t i = 0; i < rank_heads.size(); ++i) {
        // The rank list is indexed from 1, so head 0 reads entry 1. A missing entry, or a list
        // that is no table, puts the head in its default state.
        const Value entry = list.isTable() ? list[static_cast<int64_t>(i + 1)] : Value();
        if (entry.isTable())
            rank_heads[i]->setHeadVo(entry, holiday_bid);
        else
            rank_heads[i]->setDefaultState();
    }
}

void ActionRankView::clearItem() {
    for (auto& row : item_list)
        row->setVisible(false);
}

}  // namespace game
