#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/value.h"

namespace game {

// The tower's data record: it holds nothing, the controller keeps the state.
class DemonTowerData {};

// One boss of the floor the party is in.
struct TowerBossState {
    int64_t boss_bid = 0;
    int64_t kill_num = 0;
    int64_t max_num = 0;
};

// The side-bar state of the floor the party is in (13032).
struct TowerSideRecord {
    int64_t dung_bid = 0;
    int64_t floor = 0;
    std::vector<TowerBossState> BossList;

    // Takes over the readable fields of a 13032; false when the record is not usable.
    bool setObjectAttr(const engine::Value& msg);
};

}  // namespace game
