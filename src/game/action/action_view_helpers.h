#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "config/config_color.h"
#include "engine/core/value.h"
#include "services/game_net.h"

// Small steps the timed-event screens share.
namespace game::action_view {

// The language of language-bound images.
inline constexpr const char* kLang = "cn";

inline engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

inline engine::Value link(const char* name, const std::vector<engine::Value>& args = {}) {
    return base::FeatureLinks::call(name, args);
}

inline int64_t serverNow() {
    return static_cast<int64_t>(services::GameNet::getInstance().getTime());
}

// A time field that may come as a number or as decimal text; anything else is 0.
inline int64_t secondsOf(const engine::Value& v) {
    if (v.isNumber()) return v.toInt(0);
    const std::string t = v.toText("");
    char* end = nullptr;
    const long long n = std::strtoll(t.c_str(), &end, 10);
    return end && *end == '\0' && !t.empty() ? n : 0;
}

}  // namespace game::action_view
