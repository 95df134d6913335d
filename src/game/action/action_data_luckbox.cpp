/*
 * Answers questions about the secret orders by walking the groups in secret_data and, where
 * needed, the missions inside each. Nothing is changed here, and the first match ends each search.
 */
#include "game/action/action_data.h"

namespace game {

using engine::Value;

bool ActionData::isSecretMissionGet() const {
    for (const Value& group : secret_data["list"].elements()) {
        // A group with status 0 is passed over, whatever flags its missions carry.
        if (!group.isTable() || group["status"].toInt() == 0) continue;
        for (const Value& m : group["mission_list"].elements()) {
            // A flag of 1 or 2 counts as a running order; other values do not.
            const int64_t flag = m["flag"].toInt();
            if (flag == 1 || flag == 2) return true;
        }
    }
    return false;
}

Value ActionData::getMissionDataByType(int64_t missionType) const {
    for (const Value& group : secret_data["list"].elements())
        if (group.isTable() && group["mission_type"].toInt() == missionType) return group;
    return Value();
}

int64_t ActionData::getMissionTypeByMisBid(int64_t missionBid) const {
    for (const Value& group : secret_data["list"].elements()) {
        for (const Value& m : group["mission_list"].elements())
            if (m["mission_bid"].toInt() == missionBid) return group["mission_type"].toInt();
    }
    return 0;
}

}  // namespace game
