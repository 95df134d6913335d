#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

// Small helpers the festival, gift and mission windows share.
namespace game::festival {

// Replaces the first "%s" marks of `text`, one per value, literally: nothing else of the text
// is read as a format (a server template with "%d" or "%%" keeps them as written), and marks
// beyond the values stay.
std::string fillMarks(std::string_view text, const std::vector<std::string>& values);

// Shows `seconds` through `show` now and counts down once a second on the node (the count ends
// with the node); below 0 it stops without showing. A new call on the node replaces the count.
void countdown(const engine::NodePtr& node, int64_t seconds, std::function<void(int64_t)> show);
void stopCountdown(const engine::NodePtr& node);

// The `val` of the entry at `index` (from 1) of an `int_args` list, none when absent.
std::optional<int64_t> argAt(const engine::Value& intArgs, int64_t index);

// The palette colour of an index as the markup's colour text.
std::string colourText(int64_t index);

}  // namespace game::festival
