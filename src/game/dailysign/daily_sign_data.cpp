/*
 * Merges each sign-in record into the kept state, derives can_get from it and only then fires the
 * two events, so listeners read finished values. The asset lists are looked up by type and id.
 */
#include "game/dailysign/daily_sign_data.h"

#include "common/global_constants.h"
#include "game/dailysign/daily_sign_events.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

void DailySignData::updateSignData(const Value& in) {
    Value info = in.isTable() ? in : Value::table();
    if (common::GlobalConstants::getInstance().IS_SHENHE) info.set("is_charge", Value(0));
    days = info["days"].toInt(days);
    // A status or is_charge that is no integer keeps the earlier value, while a missing tipsStatus
    // becomes false.
    if (info["status"].isInt()) is_get = info["status"].toInt();
    if (info["is_charge"].isInt()) pre_charge_val = info["is_charge"].toInt();
    tipsStatus = info["tipsStatus"].truthy();
    if (is_get == 0) {
        can_get = true;
    } else if (is_get == 1) {
        // With status 1, can_get follows is_charge; while no is_charge has ever come, it stays as
        // it was.
        if (pre_charge_val) can_get = *pre_charge_val == 1;
    } else {
        can_get = false;
    }
    auto& bus = services::GlobalEvent::getInstance();
    bus.Fire(DailySignEvent::UPDATE_SIGN_TIME, {});
    bus.Fire(DailySignEvent::UPDATE_REWARD_BTN, {});
}

Value DailySignData::getAssetsData(int64_t type) const {
    const auto it = assetsData.find(type);
    return it == assetsData.end() ? Value() : it->second;
}

Value DailySignData::getAssetsInfoById(int64_t type, int64_t id) const {
    const Value list = getAssetsData(type);
    if (!list.isTable()) return {};
    // The list counts from 1, and the first match wins.
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["id"].isInt() && list[i]["id"].toInt() == id) return list[i];
    return {};
}

}  // namespace game
