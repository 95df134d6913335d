#pragma once

#include <cstdint>
#include <string>

#include "common/game_data.h"
#include "common/path_tool.h"

// Small readers the daily activity modules share.
namespace game::daily_helpers {

inline int64_t roleLevel() {
    return common::GameData::getInstance().getRoleVo()["lev"].toInt(1);
}

inline std::string img(const std::string& name) {
    return common::PathTool::getImage("daily", name);
}

}  // namespace game::daily_helpers
