#pragma once

#include <cstdint>

#include "common/game_data.h"

// What the home-building pages share: the goods grid and the role reader.
namespace game::build_ui {

constexpr double kGridX = 49;
constexpr double kGridY = 385;
constexpr double kGridDx = 89;
constexpr double kGridDy = 82;
constexpr double kCellsPerSecond = 60;

inline int64_t roleField(const char* key) {
    return common::GameData::getInstance().getRoleVo()[key].toInt(0);
}

}  // namespace game::build_ui
