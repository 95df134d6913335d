/*
 * Gives the achievement sources shared readers for design rows and the controller's data, and one
 * wording for rates.
 */
#pragma once

#include <cstdint>
#include <string>

#include "common/tips_format.h"
#include "config/world_table_support.h"
#include "engine/core/value.h"
#include "game/achieve/achieve_ctrl.h"

// Small readers the achievement files share.
namespace game::achieve_helpers {

inline engine::Value designRow(int64_t bid) {
    return config::worldRow("ChengJiuData", engine::Value(bid));
}

// A cell without a usable number reads as 0.
inline int64_t field(const engine::Value& row, const char* name) {
    return row[name].toInt(0);
}

// A rate of 7 reads "7%", while 0 or less reads "<1%" rather than "0%".
inline std::string rateText(int64_t rate) {
    return rate > 0 ? common::tipsFormat("%s%%", {engine::Value(rate)})
                    : common::tipsFormat("<%s%%", {engine::Value(1)});
}

inline AchieveData& data() {
    return AchieveCtrl::getInstance().getData();
}

}  // namespace game::achieve_helpers
