#pragma once

#include <string>

#include "engine/core/node.h"

namespace testing_support {

// The screen tree below a node as engine::dumpScreenTree writes it, without the hidden nodes and
// what they hold: what the node draws.
std::string shownTree(const engine::Node& root);

}  // namespace testing_support
