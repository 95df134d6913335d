#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace common {

// The node a particle effect is shown on, for a backdrop name: an empty image for "nil"; for a
// skeleton name (a kind letter of SpineTypeByFristLetter and digits in characters 2 to 6) whose
// own json exists, that skeleton ("stand" variant for R and W) playing its own name once for E,
// else "stand" looping; otherwise an image of the particle backdrop of the name. Always a node.
engine::NodePtr getPtBg(std::string_view name);

}  // namespace common
