/*
 * Converts formation slots to grid points, and grid points to screen points and back. The step
 * sizes are worked out at each call from the design screen and the tuned max_grid, so both
 * directions agree as long as those stay the same.
 */
#include "game/battle/battle_grid.h"

#include "common/global_constants.h"
#include "common/toasts.h"
#include "config/battle_tables.h"
#include "engine/core/log.h"

namespace game {

namespace {

constexpr double kBaseline = 190;

double maxGrid() {
    const double n = config::BattleTables::testConfNumber("max_grid");
    return n > 0 ? n : 24;  // a broken tuning record must not divide by zero
}

engine::Size screen() {
    const auto& g = common::GlobalConstants::getInstance();
    return {static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)};
}

}  // namespace

std::optional<engine::Vec2> BattleGrid::pos2grid(std::optional<int64_t> slot, bool leftSide) {
    int64_t s = slot.value_or(1);
    if (s == 0) common::message("pos位置不能为0");
    if (s < 1) s = 1;
    auto point = config::BattleTables::formationGrid(s, leftSide);
    if (!point)
        engine::logError("battle: formation slot %lld is outside the grid table", (long long)s);
    return point;
}

double BattleGrid::gridSizeX() {
    return screen().width / maxGrid();
}

double BattleGrid::gridSizeY() {
    return screen().height / maxGrid();
}

// On a 1200 by 720 screen with max_grid 24, a cell is 50 by 30, so grid (3, 2) becomes (150, 2 *
// 30 + 190) = (150, 250).
engine::Vec2 BattleGrid::gridPosToScreenPos(engine::Vec2 grid) {
    return {grid.x * gridSizeX(), grid.y * gridSizeY() + kBaseline};
}

engine::Vec2 BattleGrid::screenPosToGridPos(engine::Vec2 point) {
    // Both sizes are above zero: maxGrid() never gives 0 and the design screen is not empty.
    const double sx = gridSizeX();
    const double sy = gridSizeY();
    // The exact inverse: the baseline comes off before the division, so y = 250 gives (250 - 190)
    // / 30 = 2.
    return {sx > 0 ? point.x / sx : 0, sy > 0 ? (point.y - kBaseline) / sy : 0};
}

int64_t BattleGrid::Career2Type(int64_t career) {
    return career >= 1 && career <= 4 ? career : 3;
}

}  // namespace game
