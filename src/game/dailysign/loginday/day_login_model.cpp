/*
 * Holds the server's login-day record and answers which days are claimed, claimable or still to
 * come. A new record or a confirmed claim changes the state first and fires an event afterwards,
 * so listeners that read the model back see the new values. Requests go out through DailySignCtrl.
 * The icon rule combines the role's level with the claim checks, and the two view bindings are
 * kept in named slots that are emptied before reuse.
 */
#include "game/dailysign/loginday/day_login_model.h"

#include <algorithm>

#include "common/game_data.h"
#include "engine/core/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_events.h"

namespace game {

using engine::Value;

namespace {

constexpr int64_t kMaxDays = 64;  // seven in the design; more is a broken record

// The name is the same key that showActivityIcon uses to look up the existing icon item.
Value iconRecord() {
    Value r = Value::table();
    r.set("label", Value("七天登录"));
    r.set("name", Value("7day"));
    return r;
}

}  // namespace

DayLoginModel& DayLoginModel::getInstance() {
    static DayLoginModel instance;
    return instance;
}

void DayLoginModel::open() {
    DailySignCtrl::getInstance().openViewByName("qitian_denglu");
}

// A missing get_day list is accepted and counts as zero days, while a list of another type or
// above kMaxDays is refused. On refusal the previous record stays and no event is fired.
void DayLoginModel::setSevenLoginData(const Value& record) {
    const Value list = record["get_day"];
    if (!record.isTable() || !record["days"].isInt() || (!list.isNil() && !list.isTable()) ||
        (list.isTable() && list.size() > kMaxDays)) {
        engine::logError("seven-day record 14600 unreadable, dropped");
        return;
    }
    sevenData = record;
    services::GlobalEvent::getInstance().Fire(DailySignEvent::SEVEN_DATA_CHANGE, {});
}

void DayLoginModel::getSevenGift(int64_t day) {
    DailySignCtrl::getInstance().request14601(day);
}

// Marks the day in the held record without waiting for a fresh one. This relies on element sharing
// its table with sevenData. The event fires even if the day is out of range or no record is held.
void DayLoginModel::successGetSevenGift(int64_t day) {
    if (sevenData.isTable() && day >= 1 && day <= dayCount()) {
        Value element = sevenData["get_day"][day];
        if (element.isTable()) element.set("type", Value(1));
    }
    services::GlobalEvent::getInstance().Fire(DailySignEvent::SEVEN_SUCCESS_GET_GIFT, {Value(day)});
}

int64_t DayLoginModel::dayCount() const {
    const Value list = sevenData["get_day"];
    return list.isTable() ? list.size() : 0;
}

// An out-of-range day gives the same 0 as an unclaimed one, so callers that must tell them apart
// have to check dayCount first.
int64_t DayLoginModel::dayType(int64_t day) const {
    if (day < 1 || day > dayCount()) return 0;
    return sevenData["get_day"][day]["type"].toInt(0);
}

int64_t DayLoginModel::reachedDays() const {
    return sevenData["days"].toInt(0);
}

std::optional<int64_t> DayLoginModel::checkSevenCanGet() const {
    // Limited by both numbers: with 3 days reached and types 1, 0, 0, 0 the answer is 2, and 9
    // reached days against 7 entries stop at 7.
    const int64_t last = std::min(reachedDays(), dayCount());
    for (int64_t day = 1; day <= last; ++day)
        if (dayType(day) == 0) return day;
    return std::nullopt;
}

// Looks at days not reached yet as well, and is true for an empty record.
bool DayLoginModel::checkSevenAllGet() const {
    for (int64_t day = 1; day <= dayCount(); ++day)
        if (dayType(day) == 0) return false;
    return true;
}

// True when nothing can be claimed right now, which includes a missing role or one below the level
// limit. With 3 of 7 days reached and claimed this is true while checkSevenAllGet is false.
bool DayLoginModel::checkSevenAllGet2() const {
    const auto& role = common::GameData::getInstance();
    if (!role.hasRoleVo() || role.getRoleLev() < sevenLimitLev) return true;
    return !checkSevenCanGet().has_value();
}

void DayLoginModel::showActivityIcon() {
    const auto& role = common::GameData::getInstance();
    if (!role.hasRoleVo() || role.getRoleLev() < sevenLimitLev) return;
    auto& bus = services::GlobalEvent::getInstance();
    if (checkSevenAllGet()) {
        bus.Fire(ActivityContants::ACTIVITIES_ICON, {iconRecord(), Value(false)});
        return;
    }
    // Without an item the event is fired with true and the call ends there; the particle is set
    // only on a pass that finds the item.
    const ActivityItemPtr item = ActivityCtrl::getInstance().getActivityItem("7day");
    if (!item) {
        bus.Fire(ActivityContants::ACTIVITIES_ICON, {iconRecord(), Value(true)});
        return;
    }
    if (!checkSevenAllGet2())
        item->createParticle();
    else
        item->removeParticle();
}

// Clearing first keeps at most one live binding per slot. Any name other than seven_data_change
// selects the second slot.
void DayLoginModel::setViewEventId(const std::string& name, services::GlobalEvent::Handle handle) {
    clearViewEventId(name);
    (name == "seven_data_change" ? seven_data_change : got_data_change) = handle;
}

void DayLoginModel::clearViewEventId(const std::string& name) {
    auto& slot = name == "seven_data_change" ? seven_data_change : got_data_change;
    // Handle 0 means unbound, so clearing a slot twice is harmless.
    if (slot != 0) services::GlobalEvent::getInstance().UnBind(slot);
    slot = 0;
}

void DayLoginModel::reset() {
    clearViewEventId("seven_data_change");
    clearViewEventId("got_data_change");
    sevenData = Value();
}

}  // namespace game
