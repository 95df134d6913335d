/*
 * Joins the tiers of up to three holidays into one scrolling list under the ranking's top area.
 * The setters store each detail as it arrives; once the needed ones are present updateDataVo lays
 * the whole list out, while an unasked answer for a linked holiday just refreshes its rows in
 * place. Rows stand in the fixed order own, second, third, and the other methods find a holiday's
 * rows by counting the tiers before it. Row objects are kept and reused from one rebuild to the
 * next.
 */
#include "game/action/rank/action_rank_right_view.h"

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
#include "game/action/action_events.h"
#include "game/action/kaifu/action_rank_head.h"
#include "game/action/kaifu/action_rank_item.h"
#include "game/action/rank/rank_tools.h"

namespace game {

using engine::Value;

namespace {

// Under the 34 high header strip.
constexpr double kListH = 270 - 34 - 15;
// The distance from one row to the next: a row's height and a gap of 5.
constexpr double kRowStep = ActionRankItem::HEIGHT + 5;

}  // namespace

ActionRankRightView::ActionRankRightView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t bid)
    : ActionRankBaseView(ctrl, std::move(parent), bid) {}

ActionRankRightView::~ActionRankRightView() {
    // Inside a destructor the call runs this class's version; once the base destructor runs, this
    // override is out of reach. A repeat after an earlier onDelete finds a zero handle and no
    // rows.
    onDelete();
}

void ActionRankRightView::initData() {
    item_list.clear();
}

void ActionRankRightView::overrideView() {
    scroll_view = rank::buildTierList(bottom_container, kListH);
}

void ActionRankRightView::registerEvents() {
    get_reward_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS,
        common::bindAlive(this, [this](const services::EventArgs& a) {
            if (a.size() < 2) return;
            const int64_t bid = a[0].toInt();
            // Rows of the ranking holiday itself have nothing to claim, so a reward counts here
            // just for the second or third holiday.
            const bool linked = (holiday_sec_vo && holiday_sec_vo->bid == bid) ||
                                (holiday_third_vo && holiday_third_vo->bid == bid);
            if (!linked) return;
            // The search starts after the ranking's own tiers, so an own tier with the same aim
            // number is not taken for the claimed one.
            const size_t own = holiday_vo ? holiday_vo->aim_list.size() : 0;
            if (ActionRankItem* row = rowOfAim(own, a[1].toInt())) row->flyToBackPack();
        }));
}

void ActionRankRightView::onDelete() {
    services::GlobalEvent::getInstance().UnBind(get_reward_evt);
    get_reward_evt = 0;
    for (auto& row : item_list)
        if (row) row->DeleteMe();
    item_list.clear();
}

// The third detail is waited for only while a third holiday is set.
bool ActionRankRightView::readyToRebuild() const {
    return holiday_vo && holiday_sec_vo && (!hasThird() || holiday_third_vo);
}

// The result points into item_list, which keeps ownership; it is null when no row from that index
// on has the aim.
ActionRankItem* ActionRankRightView::rowOfAim(size_t from, int64_t aim) const {
    for (size_t i = from; i < item_list.size(); ++i)
        if (item_list[i]->getAim() == aim) return item_list[i].get();
    return nullptr;
}

// Updates matching rows without moving or adding any, which keeps the scroll position. Tiers
// without a row are skipped. The rows are marked claimable, as the callers pass the second or
// third holiday.
void ActionRankRightView::refreshRows(const HolidayDetailPtr& detail, size_t from) {
    for (const HolidayAim& tier : detail->aim_list) {
        if (ActionRankItem* row = rowOfAim(from, tier.aim)) {
            row->updateHolidayVo(tier, item_effects, true);
            row->setHolidayBid(detail->bid);
        }
    }
}

void ActionRankRightView::setDataVo(const HolidayDetailPtr& detail, bool asked) {
    if (!detail) return;
    holiday_vo = detail;
    if (readyToRebuild()) updateDataVo(asked);
    // The countdown, own place and first head depend on this detail alone, so they are shown even
    // while the list still waits for a linked holiday.
    setLessTime(detail->remain_sec);
    // A finish of 0 means no place, shown as the not-ranked text.
    rank_label->setString(detail->finish > 0 ? std::to_string(detail->finish) : "暂未上榜");
    updateRankData(detail->rank_list);
}

void ActionRankRightView::setSecDataVo(const HolidayDetailPtr& detail, bool asked) {
    if (!detail) return;
    holiday_sec_vo = detail;
    // An answer the player did not ask for must not rebuild the list, since that could scroll it
    // away under the finger.
    if (!asked) {
        if (holiday_vo) refreshRows(detail, holiday_vo->aim_list.size());
        return;
    }
    if (readyToRebuild()) updateDataVo(asked);
}

void ActionRankRightView::setThirdDataVo(const HolidayDetailPtr& detail, bool asked) {
    if (!detail) return;
    holiday_third_vo = detail;
    if (!asked) {
        // The third holiday's rows follow those of the other two: with 5 own tiers and 3 of the
        // second, they start at index 8.
        const size_t a = holiday_vo ? holiday_vo->aim_list.size() : 0;
        const size_t b = holiday_sec_vo ? holiday_sec_vo->aim_list.size() : 0;
        refreshRows(detail, a + b);
        return;
    }
    if (holiday_vo && holiday_sec_vo) updateDataVo(asked);
}

void ActionRankRightView::updateDataVo(bool) {
    if (!holiday_vo || !holiday_sec_vo) return;
    const bool useThird = hasThird() && holiday_third_vo;
    struct Source {
        const HolidayDetailPtr* detail;
        bool claimable;
    };
    // The order here is the order on screen, and the offsets used elsewhere depend on it. A null
    // detail drops the third source.
    const std::vector<Source> sources = {{&holiday_vo, false},
                                         {&holiday_sec_vo, true},
                                         {useThird ? &holiday_third_vo : nullptr, true}};
    size_t n = 0;
    for (const Source& s : sources)
        if (s.detail) n += (*s.detail)->aim_list.size();
    const engine::Size view = scroll_view->getContentSize();
    // Never less than the visible height, so a short list still starts at the top of the view.
    const double inner = std::max(view.height, kRowStep * static_cast<double>(n) + 5);
    scroll_view->setInnerContainerSize(engine::Size{view.width, inner});
    // The marks of all sources are merged before any row is filled, because each row is given the
    // joined map.
    item_effects.clear();
    for (const Source& s : sources)
        if (s.detail) rank::mergeEffects(item_effects, *s.detail);
    // Rows are hidden first and shown again as they are filled, so those left over from a longer
    // list stay hidden.
    clearItem();
    size_t i = 0;
    std::optional<size_t> firstClaimable;
    for (const Source& s : sources) {
        if (!s.detail) continue;
        const HolidayDetailPtr& detail = *s.detail;
        for (const HolidayAim& tier : detail->aim_list) {
            if (i >= item_list.size())
                item_list.push_back(ActionRankItem::New(ctrl, scroll_view, holiday_bid));
            ActionRankItem& row = *item_list[i];
            row.setVisible(true);
            // Heights count from the bottom, so the first row stands one step below the top: with
            // an inner height of 500 and a step of 100, rows stand at 400, 300 and so on.
            row.setPosition({view.width / 2, inner - kRowStep * static_cast<double>(i + 1)});
            row.updateHolidayVo(tier, item_effects, s.claimable);
            row.setHolidayBid(detail->bid);
            // Raised before the check below, so firstClaimable is a count from 1 and not an index.
            ++i;
            if (s.claimable && !firstClaimable && tier.status == ActionGoalStatus::CLAIMABLE)
                firstClaimable = i;
        }
    }
    if (firstClaimable) {
        // Row 3 of 8 gives 37.5, rounded up to 38 percent. n cannot be 0 here, as a claimable row
        // was found.
        const double percent =
            std::ceil(static_cast<double>(*firstClaimable) / static_cast<double>(n) * 100);
        scrolled_percent = percent;
        scroll_view->scrollToPercentVertical(percent, 0.1, true);
    }
}

void ActionRankRightView::updateRankData(const Value& rankList) {
    // Value lists count from 1, so this is the record in first place; an empty or missing list
    // puts the head in its default state.
    const Value first = rankList.isTable() ? rankList[1] : Value();
    if (first.isTable())
        rank_head1->setHeadVo(first, holiday_bid);
    else
        rank_head1->setDefaultState();
}

void ActionRankRightView::clearItem() {
    for (auto& row : item_list)
        row->setVisible(false);
}

}  // namespace game
