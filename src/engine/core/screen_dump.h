#pragma once

#include <string>

namespace engine {

class Node;

// The screen tree below a node, one line per node, indented by depth:
//   Kind "name" #tag pos=(x,y) size=(w,h) z=z [hidden] text
// Tags, z-orders and names are shown only when set; numbers are rounded to 2 decimals.
std::string dumpScreenTree(const Node& root);
// The same tree as JSON: {"kind","name","tag","x","y","width","height","z","visible",
// "opacity","text","children":[...]}.
std::string dumpScreenTreeJson(const Node& root, int indent = 2);

}  // namespace engine
