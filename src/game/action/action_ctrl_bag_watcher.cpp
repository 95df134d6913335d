// The bag watcher of the timed-event controller: while an event driven by a held item runs, the
// backpack's additions and removals light or clear that event's icon dot or group-0 count.
#include <map>

#include "base/lazy_loader.h"
#include "common/goods_vo.h"
#include "config/global_wish_tables.h"
#include "config/holiday_tables.h"
#include "engine/core/log.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_events.h"
#include "game/action/action_item_const.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/message_fields.h"

namespace game {

using action_parts::iconExists;
using action_parts::iconRedPoint;

using engine::Value;

namespace {

// The group number the watcher's counts are filed under (no server group uses it).
constexpr int64_t kWatcherGroup = 0;

BackPackData& bags() {
    return BackPackCtrl::getInstance().getData();
}

// A design value that names an item: none when absent or not a positive whole number.
std::optional<int64_t> itemBid(const Value& v) {
    // The type test comes first, so an absent value or a text is turned away before toInt. Zero
    // and negative numbers give none too, which leaves callers only presence to test.
    if (!v.isNumber() || v.toInt() <= 0) return std::nullopt;
    return v.toInt();
}

std::optional<int64_t> positive(int64_t bid) {
    return bid > 0 ? std::optional<int64_t>(bid) : std::nullopt;
}

bool held(int64_t bid) {
    return bags().getBackPackItemNumByBid(bid) > 0;
}

// The count the watcher files for a holiday: the id of one held item of the bid, 0 when none.
int64_t heldId(int64_t bid) {
    return bags().getBackPackBidToId(bid).value_or(0);
}

}  // namespace

// Forgets the binding handles without unbinding them. registerNotifers(false) does the unbinding
// and needs the handles still set, so while the watcher is bound it has to run before this.
void ActionCtrl::configBagWatcher() {
    add_pack_event = delete_pack_event = 0;
    halloweenItemBid.reset();
    RegisterProtocal(16688, "hander16688");
    defineHandler("hander16688", [this](const Value& msg) { hander16688(msg); });
}

// A handle of 0 means not bound: switching on twice binds nothing twice and only repeats the full
// check, and switching off twice does nothing.
void ActionCtrl::registerNotifers(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!on) {
        if (add_pack_event) bus.UnBind(add_pack_event);
        if (delete_pack_event) bus.UnBind(delete_pack_event);
        add_pack_event = delete_pack_event = 0;
        return;
    }
    // One watcher serves additions and removals alike, because onItemUpdate reads what the bag
    // holds now and uses the event only to see which items changed.
    const auto watch = [this](const services::EventArgs& a) {
        // Only the main bag drives the events; other bags' changes are not theirs.
        if (a.size() < 2 || a[0].toInt() != BackPackConst::Bag_Code::BACKPACK) return;
        // A payload that is no table becomes an empty table, not nil: isItemUpdate takes nil as a
        // hit for any configured item, while an empty table matches none.
        onItemUpdate(a[1].isTable() ? a[1] : Value::table());
    };
    if (!add_pack_event) add_pack_event = bus.Bind(BackPackEvent::ADD_GOODS, watch);
    if (!delete_pack_event) delete_pack_event = bus.Bind(BackPackEvent::DELETE_GOODS, watch);
    // The items may have been in the bag before the binding, so the state is worked out once right
    // away.
    onItemUpdate();
}

// A true result also promises that itemBid holds a value; callers dereference it on that promise.
bool ActionCtrl::isItemUpdate(std::optional<int64_t> itemBid, const Value& changed) {
    if (!itemBid) return false;
    if (changed.isNil()) return true;
    bool found = false;
    changed.forEach([&](const engine::Key&, const Value& item) {
        found = common::itemBidOf(item) == *itemBid;
        // Stops at the first match; going on would let a later item overwrite found with false.
        return !found;
    });
    return found;
}

void ActionCtrl::onActivityItemUpdate(const std::string& iconName, std::optional<int64_t> itemBid,
                                      const Value& changed) {
    if (!iconExists(iconName) || !isItemUpdate(itemBid, changed)) return;
    iconRedPoint(iconName, held(*itemBid));
}

// Only a positive bid is cached, so while the table gives none, each call asks it again.
std::optional<int64_t> ActionCtrl::getHalloweenItemBid() {
    if (!halloweenItemBid) halloweenItemBid = positive(config::halloweenCandyBid());
    return halloweenItemBid;
}

// Most events here get their icon dot set directly. Halloween and the Christmas candy go through
// counts, which gets an entry only when their item is concerned: an entry of 0 clears the count, a
// missing one leaves the stored count alone.
void ActionCtrl::onItemUpdate(const Value& changed) {
    std::map<int64_t, int64_t> counts;
    if (flags_.is_halloween) {
        const auto candy = getHalloweenItemBid();
        if (candy && isItemUpdate(candy, changed)) counts[5048] = heldId(*candy);
    }
    if (flags_.isChrisGift && isItemUpdate(ActionConstants::Item::CHRIS_CANDY, changed))
        counts[5053] = heldId(ActionConstants::Item::CHRIS_CANDY);
    if (isActOpenStatus(5056) || isActOpenStatus(95056)) {
        const auto wheelItem = itemBid(base::Config::get("YearTurntableStatic")["item_bid"]);
        if (isItemUpdate(wheelItem, changed)) {
            // The second icon stands in only while the first is absent.
            const char* icon = iconExists("yearrotate")    ? "yearrotate"
                               : iconExists("yearrotate2") ? "yearrotate2"
                                                           : nullptr;
            if (icon) iconRedPoint(icon, held(*wheelItem));
        }
    }
    if (flags_.isWishWallOpen)
        onActivityItemUpdate("zhufuqiang", positive(config::wishItemBid()), changed);
    // The warehouse only lights the dot: its emptying is the tower window's to show.
    if (flags_.isGoldenTower && iconExists("golden_tower") &&
        !bags().getBagItemList(BackPackConst::Bag_Code::FIRECRACKER).empty())
        iconRedPoint("golden_tower", true);
    if (flags_.isTravelShopOpen && iconExists("travel_shop")) {
        const auto refresh = itemBid(base::Config::get("MysteryShopConst")["refresh_item_bid"]);
        // Unlike the wheel's dot, this one is only lit here; using up the last refresh item does
        // not clear it.
        if (isItemUpdate(refresh, changed) && held(*refresh)) iconRedPoint("travel_shop", true);
    }

    std::map<int64_t, int64_t> merged;
    // Starts from a copy of what is stored, so an untouched holiday keeps its value. With 5048 at
    // 7 and 5053 at 9 stored and 5048 now 0, the list becomes 5048 at 0 and 5053 at 9.
    if (const ActionData::RewardCounts* stored = data->getRewardListOf(kWatcherGroup))
        merged = *stored;
    for (const auto& [bid, value] : counts)
        merged[bid] = value;
    std::vector<HolidayRewardCount> list;
    list.reserve(merged.size());
    for (const auto& [bid, value] : merged)
        list.push_back({bid, value});
    // Filed before the event goes out, so that listeners reading the group find the new values.
    data->updateRewardList(kWatcherGroup, list);
    services::GlobalEvent::getInstance().Fire(ActionConstants::GET_ACTION_REWARD_LIST,
                                              {Value(kWatcherGroup)});
}

void ActionCtrl::hander16688(const Value& msg) {
    const MessageFields fields(16688, msg);
    const Value* bidField = fields.find("bid");
    const Value* cntField = fields.find("cnt");
    if (!bidField || !cntField) return;
    const int64_t bid = bidField->toInt();
    const int64_t cnt = cntField->toInt();
    // A count of 0 leaves the dot as it is; this helper never clears one.
    const auto light = [cnt](const char* icon) {
        if (cnt > 0 && iconExists(icon)) iconRedPoint(icon, true);
    };
    if (bid == 5069 || bid == 95069) {
        light("luckycat");
    } else if (bid == 5076 || bid == 95076) {
        light("godsend");
    } else if (bid == 5080) {
        light("cjg");
    } else if ((bid == 1020 || bid == 91020) && iconExists("first_charge")) {
        Value icon = Value::table();
        icon.set("label", Value("首充壕礼"));
        icon.set("name", Value("first_charge"));
        // Here a count of 0 is passed on as false, so the first-charge icon is also told when
        // there is no effect to show.
        icon.set("effect", Value(cnt > 0));
        services::GlobalEvent::getInstance().Fire(ActivityContants::ACTIVITIES_ICON,
                                                  {icon, Value(true)});
    }
}

}  // namespace game
