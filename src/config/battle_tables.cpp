/*
 * Supplies battle playback with tuning numbers, formation places, skill chains, element
 * percentages and buff rows. The tuning record from testConf is handed back in as conf, and
 * numbers it lacks come from the fallbacks below. formationGrid yields a place in grid units,
 * which gridToScreen then scales to the screen. The other lookups read their tables directly and
 * do not use conf.
 */
#include "config/battle_tables.h"

#include <array>
#include <string>

#include "base/lazy_loader.h"

namespace config {

namespace {

using base::Config;
using engine::Value;

struct Default {
    std::string_view key;
    double value;
};

// What the playback uses when the tuning record lacks a key.
constexpr Default kDefaults[] = {
    {"back_grid", 4},        {"back_time", 0.5},        {"back_wait", 0},
    {"return_time", 0.2},    {"hurt_delay", 0.1},       {"hurt_jump_time", 5},
    {"hurt_jump_height", 5}, {"miss_back_grid", 4},     {"miss_back_time", 0.2},
    {"miss_back_wait", 0},   {"miss_return_time", 0.1}, {"black_screen_deley", 0},
    {"max_grid", 24},        {"shakeStrength", 10},     {"shakeDamp", 3},
    {"shakeRate", 0.015},    {"shakeXTime", 0.25},      {"shakeYTime", 1},
    {"shakeTime", 3},
};

constexpr std::array<double, 3> kDistanceX = {1, 3, 5};
constexpr std::array<double, 3> kDistanceY = {1, 3, 5};
// In both offset lists entries 1 to 3 set x for each row, while entry 4 is the base height shared
// by all rows.
constexpr std::array<double, 4> kLeftOffset = {8, 8, 8, 5};
constexpr std::array<double, 4> kRightOffset = {9, 9, 9, 5};

template <size_t N>
double listEntry(const Value& conf, const char* key, const std::array<double, N>& fallback,
                 size_t i) {
    // i counts from 1 like the config list and must lie within 1 to N, hence the i - 1 for the
    // array.
    const Value& v = conf[key][static_cast<int64_t>(i)];
    return v.isNumber() ? v.toNumber() : fallback[i - 1];
}

// Ordered by defender number, 1 to 5; elementDamage indexes it with defender - 1.
constexpr std::array<const char*, 5> kElementFields = {"fire_opp", "water_opp", "wind_opp",
                                                       "light_opp", "dark_opp"};

}  // namespace

Value BattleTables::testConf() {
    return base::LazyLoader::getInstance().getGlobal("BattleTestConf");
}

double BattleTables::testConfNumber(const Value& conf, std::string_view key) {
    const Value& v = conf[key];
    // A cell that is not a number is treated like a missing one; a key without a fallback either
    // gives 0.
    if (v.isNumber()) return v.toNumber();
    for (const Default& d : kDefaults)
        if (d.key == key) return d.value;
    return 0;
}

std::optional<engine::Vec2> BattleTables::formationGrid(int64_t position, bool ownSide,
                                                        const Value& conf) {
    if (position < 1 || position > 10) return std::nullopt;
    // 1-3 column 1, 4-6 column 2, 7-9 column 3, rows top-down; 10 stands in the middle.
    const size_t column = position == 10 ? 2 : static_cast<size_t>((position - 1) / 3 + 1);
    // Position 6 gives column 5 / 3 + 1 = 2 and row 5 % 3 + 1 = 3.
    const size_t row = position == 10 ? 2 : static_cast<size_t>((position - 1) % 3 + 1);
    const double dx = listEntry(conf, "distance_x", kDistanceX, column);
    const double dy = listEntry(conf, "distance_y", kDistanceY, row);
    engine::Vec2 p;
    if (ownSide) {
        // The sides mirror each other: with the fallbacks, position 1 stands at x 8 - 1 = 7 here
        // and at 9 + 1 = 10 on the other side, both at y 5 - 1 = 4. Higher columns move outwards.
        p.x = listEntry(conf, "left_offset", kLeftOffset, row) - dx;
        p.y = listEntry(conf, "left_offset", kLeftOffset, 4) - dy;
    } else {
        p.x = listEntry(conf, "right_offset", kRightOffset, row) + dx;
        p.y = listEntry(conf, "right_offset", kRightOffset, 4) - dy;
    }
    // Comes after both branches because it replaces the height worked out for either side; x is
    // kept.
    if (const Value& fixedY = conf["special_form_gridY"][position]; fixedY.isNumber())
        p.y = fixedY.toNumber();
    return p;
}

engine::Vec2 BattleTables::gridToScreen(engine::Vec2 grid, engine::Size screen, const Value& conf) {
    double maxGrid = testConfNumber(conf, "max_grid");
    if (maxGrid <= 0) maxGrid = 24;  // a broken record must not divide by zero
    // Both axes are divided by the same grid count. The 190 is added after scaling, so it does not
    // change with the screen: grid y 4 at height 600 gives 100 + 190 = 290.
    return {grid.x * screen.width / maxGrid, grid.y * screen.height / maxGrid + 190};
}

int64_t BattleTables::autoSkillTurns(int64_t group) {
    const Value turns = Config::get("AutoSkill")[group];
    // A group without a number counts as one turn.
    return turns.isNumber() ? turns.toInt() : 1;
}

Value BattleTables::playOrderChain(int64_t actListBid) {
    const Value chain = Config::get("PlayOrder")[actListBid];
    // Copied so that a caller can change its chain without altering the loaded table.
    return chain.isTable() ? chain.deepCopy() : Value();
}

Value BattleTables::playOrderRow(int64_t rowId) {
    return Config::get("PlayOrderData")[rowId];
}

Value BattleTables::playRowArguments(const Value& row) {
    const Value& args = row[2];
    // An empty or missing argument list becomes a list holding a single 0, so the result is never
    // empty.
    if (args.isTable() && !args.empty()) return args;
    return Value::array({0});
}

std::optional<int64_t> BattleTables::elementDamage(int64_t flag, int64_t attack, int64_t defender) {
    // Keeps the index into kElementFields within its five entries.
    if (defender < 1 || defender > 5) return std::nullopt;
    const Value record = Config::get("HeroModifyDamage")[1][flag][attack];
    const Value& pct = record[kElementFields[static_cast<size_t>(defender - 1)]];
    // nullopt lets the caller tell a missing percentage from a real 0.
    if (!pct.isNumber()) return std::nullopt;
    return pct.toInt();
}

Value BattleTables::buff(int64_t buffId) {
    return Config::get("BuffData")[buffId];
}

}  // namespace config
