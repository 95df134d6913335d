#pragma once

#include "game/beast/beast_model.h"

// What the beast screens share.
namespace game::beast_view {

constexpr double kLookX = 260;

inline BeastModel& model() {
    return BeastModel::getInstance();
}

}  // namespace game::beast_view
