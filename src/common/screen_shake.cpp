/*
 * Builds a shake as a chain of placements and waits around an origin. ShakePreset::of() settles
 * the numbers from the configuration, and shakeSequence() turns them into steps without touching a
 * node: the caller's place() decides what moves. Each pass is weaker by a fixed amount.
 */
#include "common/screen_shake.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "engine/core/actions_interval.h"

namespace common {

using engine::Value;

namespace {

// A shake's directions over a 3 x 3 grid, numbered from the top left row by row.
constexpr engine::Vec2 kShakeDirs[9] = {{-0.7, 0.7}, {0, 1},       {0.7, 0.7}, {-1, 0},    {0, 0},
                                        {1, 0},      {-0.7, -0.7}, {0, -1},    {0.7, -0.7}};

double confNumber(const Value& row, const Value& test, const char* key, double fallback) {
    if (row[key].isNumber()) return row[key].toNumber();
    if (test[key].isNumber()) return test[key].toNumber();
    return fallback;
}

}  // namespace

ShakePreset ShakePreset::of(const Value& shakeId) {
    const Value table = base::Config::get("Shake");
    const Value row = table[shakeId].isTable() ? table[shakeId] : Value::table();
    const Value test = base::Config::get("BattleTestConf");
    ShakePreset p;
    // The order comes whole from one source: an empty table in the row still wins over the
    // tuning's and then gets the built-in order.
    if (const Value& o = row["shake_order"].isTable() ? row["shake_order"] : test["shake_order"];
        o.isTable()) {
        for (int64_t i = 1; i <= o.size(); ++i)
            p.order.push_back(o[i].toInt(5));
    }
    if (p.order.empty()) p.order = {1, 4, 7, 8, 9, 6, 3, 2};
    p.strength = confNumber(row, test, "shake_strength", p.strength);
    p.damp = confNumber(row, test, "shake_damp", p.damp);
    p.rate = confNumber(row, test, "shake_rate", p.rate);
    p.xTime = confNumber(row, test, "shakex_time", p.xTime);
    p.yTime = confNumber(row, test, "shakey_time", p.yTime);
    // A fraction is cut off, so 2.9 gives 2 passes.
    p.cycles = static_cast<int64_t>(confNumber(row, test, "shake_time", 3));
    return p;
}

engine::FiniteActionPtr shakeSequence(
    const ShakePreset& p, engine::Vec2 origin,
    const std::function<engine::FiniteActionPtr(engine::Vec2 to)>& place) {
    std::vector<engine::FiniteActionPtr> steps;
    for (int64_t c = 1; c <= p.cycles; ++c) {
        // Strength 10 and damp 3 give 10, 7 and 4; a fifth pass would get -2 and swing the
        // opposite way.
        const double a = p.strength - static_cast<double>(c - 1) * p.damp;
        for (const int64_t k : p.order) {
            // An index outside the grid is clamped: 12 counts as 9.
            const engine::Vec2 d = kShakeDirs[std::clamp<int64_t>(k, 1, 9) - 1];
            // xTime scales the vertical offset and yTime the horizontal one: with the defaults,
            // index 1 in the first pass lands at origin.x - 7, origin.y - 1.75.
            steps.push_back(place({origin.x + a * p.yTime * d.x, origin.y - a * p.xTime * d.y}));
            steps.push_back(engine::DelayTime::create(p.rate));
        }
    }
    steps.push_back(place(origin));
    return engine::Sequence::create(std::move(steps));
}

}  // namespace common
