/*
 * Wraps three lookups: a feature link called by name and read as a bool, the role's level, and an
 * image path under dailysign.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/path_tool.h"
#include "engine/core/value.h"

// Small helpers the welfare modules share.
namespace game::daily_sign_helpers {

// A nil answer counts as false.
inline bool linkTrue(const char* name, std::vector<engine::Value> args = {}) {
    return base::FeatureLinks::call(name, args).truthy();
}

inline int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

inline std::string welfareRes(const std::string& name) {
    return common::PathTool::getImage("dailysign", name);
}

}  // namespace game::daily_sign_helpers
