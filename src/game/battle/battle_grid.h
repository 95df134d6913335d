#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/geometry.h"

namespace game {

// The battle's coarse grid: the screen is max_grid columns by max_grid rows, row 0 lying 190
// points above the bottom edge. Fighters stand on formation slots 1..10 of their side; all
// movement is planned in grid units and turned into screen points when an action is built.
class BattleGrid {
  public:
    // The grid point of a formation slot, on the own (left) side or the other (right) one. An
    // absent slot or one below 1 is slot 1 (slot 0 also toasts, as the server should not send
    // it); a slot above 10 is outside the formation table: logged and refused.
    static std::optional<engine::Vec2> pos2grid(std::optional<int64_t> slot, bool leftSide = false);

    // Points per column and per row on the design screen.
    static double gridSizeX();
    static double gridSizeY();
    static engine::Vec2 gridPosToScreenPos(engine::Vec2 grid);
    static engine::Vec2 screenPosToGridPos(engine::Vec2 screen);

    // Careers 1..4 stay, every other one counts as 3.
    static int64_t Career2Type(int64_t career);
};

}  // namespace game
