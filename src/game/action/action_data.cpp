/*
 * Stores each group's holiday summaries, the latest detail record of each holiday and the
 * claimable counts, and lights icon red dots as records and counts come in. Summary and count
 * lookups answer for cur_action_id, so they give nothing until a current group is set. A new list,
 * record or set of counts replaces the one held under its group or bid. The dots for doublemoney
 * and godsend are also guarded by flags that stay set once raised.
 */
#include "game/action/action_data.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "game/action/action_const.h"
#include "game/action/action_ctrl_parts.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "services/global_event.h"

namespace game {

using action_parts::iconExists;
using action_parts::iconRedPoint;

using engine::Value;

namespace {

// Fires the icon record {name, effect[, label]} with the show flag.
void fireIcon(const char* name, bool effect, const char* label = nullptr) {
    Value icon = Value::table();
    icon.set("name", Value(name));
    if (label) icon.set("label", Value(label));
    icon.set("effect", Value(effect));
    services::GlobalEvent::getInstance().Fire(ActivityContants::ACTIVITIES_ICON,
                                              {icon, Value(true)});
}

bool isRankReverseLink(int64_t bid) {
    return actionRankReverseLink(bid) != nullptr;
}

}  // namespace

void ActionData::setHolidayList(int64_t group, HolidayList list) {
    holiday_list[group] = std::move(list);
}

// The shared empty list lets callers hold a reference even when no group is current or its list
// has not been stored.
const ActionData::HolidayList& ActionData::getHolidayList() const {
    static const HolidayList kNone;
    if (!cur_action_id) return kNone;
    const auto it = holiday_list.find(*cur_action_id);
    return it == holiday_list.end() ? kNone : it->second;
}

// The pointer leads into the stored list, so it must not be kept past the next setHolidayList for
// that group.
const HolidaySummary* ActionData::getHolidayByBid(int64_t bid) const {
    for (const HolidaySummary& s : getHolidayList())
        if (s.bid == bid) return &s;
    return nullptr;
}

void ActionData::updateSingleHoliday(HolidayDetailPtr record) {
    if (!record) return;
    // The former record is handed to carryEnd before the map entry is overwritten, because that
    // entry may be its last owner.
    if (const auto was = single_holidays.find(record->bid); was != single_holidays.end())
        record->carryEnd(was->second.get());
    const HolidayDetail& r = *record;
    single_holidays[r.bid] = record;
    if (r.bid == 1015 && iconExists("skypresent")) iconRedPoint("skypresent", true);
    if (r.bid == 1017 && !isDoubleMoneyRedPoint) {
        for (const HolidayAim& aim : r.aim_list) {
            // The empty check must come first, since front() on an empty vector is undefined.
            if (aim.int_args.empty() || aim.int_args.front().val <= 0) continue;
            if (!iconExists("doublemoney")) continue;
            iconRedPoint("doublemoney", true);
            // Set only after an icon was there to light, so a record that comes before the icon
            // leaves the dot to a later one.
            isDoubleMoneyRedPoint = true;
        }
    }
    if ((r.bid == 5076 || r.bid == 95076) && !isGodSendRedPoint && !r.aim_list.empty()) {
        const HolidayAim& first = r.aim_list.front();
        // Only the first aim decides. A NOT_MET aim lights the dot when its third argument is 0:
        // arguments 5, 1, 0 light it, while 5, 1 do not, and the size check keeps the index in
        // range.
        const bool lit = first.status == ActionGoalStatus::CLAIMABLE ||
                         (first.status == ActionGoalStatus::NOT_MET && first.int_args.size() >= 3 &&
                          first.int_args[2].val == 0);
        if (lit) {
            if (iconExists("godsend")) iconRedPoint("godsend", true);
            isGodSendRedPoint = true;
        }
    }
}

HolidayDetailPtr ActionData::getSingleHolidayByBid(int64_t bid) const {
    const auto it = single_holidays.find(bid);
    return it == single_holidays.end() ? nullptr : it->second;
}

void ActionData::updateRewardList(int64_t group, const std::vector<HolidayRewardCount>& list) {
    RewardCounts& counts = reward_list[group];
    // Clearing first drops the bids that the new list no longer names.
    counts.clear();
    int64_t plain = 0;
    int64_t ranking = 0;
    for (const HolidayRewardCount& c : list) {
        counts[c.bid] = c.can_get_num;
        const HolidaySummary* s = getHolidayByBid(c.bid);
        // The panel type is read from the current group's list; a bid not found there counts as
        // ranking only through its reverse link. Plain counts of 2 and 0 with a ranking count of 3
        // give plain 2 and ranking 3, so a plain icon never lights for a ranking reward.
        const bool isRank = (s && s->panel_type == ActionSplitRankType) || isRankReverseLink(c.bid);
        (isRank ? ranking : plain) += c.can_get_num;
    }
    if (group == ActionIDConstants::YunYing) {
        if (iconExists("6")) iconRedPoint("6", plain > 0);
    } else if (group == ActionIDConstants::KaiFu) {
        if (iconExists("11")) fireIcon("11", plain > 0, "开服");
        if (iconExists("actionrank")) fireIcon("actionrank", ranking > 0);
    } else if (group == ActionIDConstants::HeFu) {
        if (iconExists("hefu")) fireIcon("hefu", plain > 0, ActionConstants::Hefu_name);
    } else if (group == ActionIDConstants::Recruit) {
        if (iconExists("recruit")) fireIcon("recruit", plain > 0);
    }
    // Checked for every group: a count of 0 turns the effect off, while a list without this bid
    // leaves the icon as it was.
    const auto box = counts.find(5013);
    if (box != counts.end() && iconExists("luckbox"))
        fireIcon("luckbox", box->second > 0, "幸运宝箱");
}

// Null means no current group or no counts filed for it; an empty map means an empty list was
// filed.
const ActionData::RewardCounts* ActionData::getRewardList() const {
    if (!cur_action_id) return nullptr;
    const auto it = reward_list.find(*cur_action_id);
    return it == reward_list.end() ? nullptr : &it->second;
}

}  // namespace game
