#pragma once

#include <cstdint>
#include <memory>

namespace game {

// The client copy of one achievement.
struct AchieveVo {
    uint32_t bid = 0;
    int64_t group = 0;      // the design chain
    int64_t val = 0;        // progress; the design target once finished
    int64_t is_finish = 0;  // 1 finished
    int64_t state = 0;
    int64_t time_out = 0;  // seconds since 1970, 0 for none
    int64_t rate = 0;      // percent of the server's players; 0 below 1 percent
};

using AchieveVoPtr = std::shared_ptr<AchieveVo>;

}  // namespace game
