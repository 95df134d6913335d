#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace config {

// The beast fight's icon (activity 74) follows the activity state only while the edition switch
// is on and from lev_limit on.
bool beastFightIconAllowed(bool switchOn, int64_t roleLev);
// The waiting map's scene carries the "killinggame" button; every other scene removes it.
bool beastFightButtonInScene(int64_t sceneId);
// The beast fight's level group; nil outside them.
engine::Value beastFightGroup(int64_t roleLev);
// The next weekly reward moment (reward_time) at or after `now`.
std::optional<int64_t> beastFightNextReward(int64_t now);

}  // namespace config
