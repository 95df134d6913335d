#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "services/game_net.h"

// Small steps the answer event's side panels share.
namespace game::action_answer_ui {

inline int64_t secondsTo(int64_t endTime) {
    return endTime - static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

}  // namespace game::action_answer_ui
