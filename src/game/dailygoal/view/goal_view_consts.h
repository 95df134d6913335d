#pragma once

#include <string>

#include "base/lazy_loader.h"
#include "common/path_tool.h"

// What the daily goal units share.
namespace game::goal_view {

// The icon of the currency with asset code 1.
inline std::string ingotIcon() {
    return common::PathTool::getItemRes(base::Config::get("CodeToAssets")[1].toText(""));
}

}  // namespace game::goal_view
