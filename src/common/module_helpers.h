#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/value.h"

// Short hands that many common modules use, kept once so the modules can build together.
namespace common::module_helpers {

inline const GlobalConstants& consts() {
    return GlobalConstants::getInstance();
}

inline GlobalConstants& constants() {
    return GlobalConstants::getInstance();
}

inline engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

// The colour as markup text, for rich labels.
inline std::string paletteText(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

inline engine::FiniteActionPtr call(std::function<void()> fn) {
    return engine::CallFunc::create(std::move(fn));
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline std::optional<int64_t> optInt(const engine::Value& v) {
    if (!v.isNumber()) return std::nullopt;
    return v.toInt();
}

inline engine::Value link(const char* name, std::vector<engine::Value> args = {}) {
    return base::FeatureLinks::call(name, args);
}

}  // namespace common::module_helpers
