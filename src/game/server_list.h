#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/value.h"

namespace game {

// The one way to take a list out of a server message: with a cap, before any record, node or
// timer grows with it. A list carries up to 65,535 entries on the wire, so a feature that
// makes a row, a cell or a timer per entry takes at most `cap` of them: the design's own count
// where it has one (a page, the slots, a star type), else the most the feature's screen shows.
// A longer list keeps its first `cap` entries and the cut is logged, naming the message and the
// list. Anything but a list reads as an empty one.
engine::Value takeList(uint32_t number, const engine::Value& list, const char* name, size_t cap);

}  // namespace game
