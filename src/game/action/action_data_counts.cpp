/*
 * Looks up a group's filed counts, giving null when there are none.
 */
#include "game/action/action_data.h"

namespace game {

const ActionData::RewardCounts* ActionData::getRewardListOf(int64_t group) const {
    const auto it = reward_list.find(group);
    return it == reward_list.end() ? nullptr : &it->second;
}

}  // namespace game
