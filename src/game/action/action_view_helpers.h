#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/module_helpers.h"
#include "common/path_tool.h"
#include "engine/core/value.h"

// Small steps the timed-event screens share.
namespace game::action_view {

// The language of language-bound images.
inline constexpr const char* kLang = common::PathTool::kLang;

using common::module_helpers::link;
using common::module_helpers::palette;

// A time field that may come as a number or as decimal text; anything else is 0.
inline int64_t secondsOf(const engine::Value& v) {
    if (v.isNumber()) return v.toInt(0);
    const std::string t = v.toText("");
    char* end = nullptr;
    const long long n = std::strtoll(t.c_str(), &end, 10);
    return end && *end == '\0' && !t.empty() ? n : 0;
}

}  // namespace game::action_view
