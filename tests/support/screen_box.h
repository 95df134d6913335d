#pragma once

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace testing_support {

// A node's drawn box on the screen: its own (engine) size through its transform.
engine::Rect screenBox(const engine::Node& node);

// The two boxes share some area; boxes that only touch at an edge do not overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b);
// The inner box lies wholly in the outer one, half a point of rounding allowed at each edge.
bool inside(const engine::Rect& inner, const engine::Rect& outer);

}  // namespace testing_support
