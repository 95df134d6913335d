#pragma once

#include <vector>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "engine/core/value.h"

// Short hands that many common modules use, kept once so the modules can build together.
namespace common::module_helpers {

inline const GlobalConstants& consts() {
    return GlobalConstants::getInstance();
}

inline engine::Value link(const char* name, std::vector<engine::Value> args = {}) {
    return base::FeatureLinks::call(name, args);
}

}  // namespace common::module_helpers
