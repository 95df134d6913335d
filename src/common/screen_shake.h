#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace common {

// A shake of the screen or of a node: the row of Shake for an id, each missing field from the
// battle tuning (BattleTestConf), else the built-in defaults.
struct ShakePreset {
    std::vector<int64_t> order;  // direction grid indexes 1 to 9
    double strength = 10;
    double damp = 3;      // strength lost after each pass
    double rate = 0.015;  // seconds per step
    double xTime = 0.25;
    double yTime = 1;
    int64_t cycles = 3;

    static ShakePreset of(const engine::Value& shakeId);
};

// The steps of a shake around `origin`: for every pass and every direction of the order,
// place(point) and a wait of `rate`; the last step is place(origin).
engine::FiniteActionPtr shakeSequence(
    const ShakePreset& preset, engine::Vec2 origin,
    const std::function<engine::FiniteActionPtr(engine::Vec2 to)>& place);

}  // namespace common
