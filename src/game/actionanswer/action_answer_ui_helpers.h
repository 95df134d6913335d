#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "config/config_color.h"
#include "services/game_net.h"

// Small steps the answer event's side panels share.
namespace game::action_answer_ui {

inline int64_t secondsTo(int64_t endTime) {
    return endTime - static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

inline std::string colour(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

}  // namespace game::action_answer_ui
