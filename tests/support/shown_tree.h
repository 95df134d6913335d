#pragma once

#include <string>

#include "engine/core/node.h"

namespace testing_support {

// The screen tree below a node as engine::dumpScreenTree writes it, without the hidden nodes and
// what they hold: what the node draws.
std::string shownTree(const engine::Node& root);
// The lines of shownTree(root) that hold `part` (a picture's path, an effect, a text), joined.
std::string shownLinesWith(const engine::Node& root, const std::string& part);

}  // namespace testing_support
