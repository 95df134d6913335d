#pragma once

#include <cstdint>
#include <string>

#include "common/tips_format.h"
#include "engine/core/value.h"
#include "game/achieve/achieve_ctrl.h"

// Small readers the achievement files share.
namespace game::achieve_helpers {

inline int64_t field(const engine::Value& row, const char* name) {
    return row[name].toInt(0);
}

inline std::string rateText(int64_t rate) {
    return rate > 0 ? common::tipsFormat("%s%%", {engine::Value(rate)})
                    : common::tipsFormat("<%s%%", {engine::Value(1)});
}

inline AchieveData& data() {
    return AchieveCtrl::getInstance().getData();
}

}  // namespace game::achieve_helpers
