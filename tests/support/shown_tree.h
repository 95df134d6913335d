#pragma once

#include <string>

#include "engine/core/node.h"

namespace testing_support {

// The screen tree below a node as engine::dumpScreenTree writes it, without the hidden nodes and
// what they hold: what the node draws.
std::string shownTree(const engine::Node& root);
// The lines of shownTree(root) that hold `part` (a picture's path, an effect, a text), joined.
std::string shownLinesWith(const engine::Node& root, const std::string& part);
// The text of the labels directly under a node read as vertical text: top to bottom when they
// stand in one column (one x, each lower than the one before), in the order they were made.
// Anything else reads as "<not one column: ...>" with the labels' positions.
std::string columnText(const engine::Node& node);

}  // namespace testing_support
