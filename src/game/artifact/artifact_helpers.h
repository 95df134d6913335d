#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/value.h"

// Small formatters the artifact files share.
namespace game::artifact_helpers {

inline constexpr double kTipsFont = 20;
inline constexpr double kTipsDelay = 5;

// A whole number as its digits, anything else as %.14g.
inline std::string numText(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
    return engine::Value(v).toText();
}

}  // namespace game::artifact_helpers
