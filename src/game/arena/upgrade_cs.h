#pragma once

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace game::upgrade_cs {

// The promotion page's layout as the editor gives it: the page view finds its nodes by name
// from `root` through the parents the layout fixes (the page 1060 x 590 in
// "container_bg_layout", the right column 730 wide, the guardian cards 242 x 361).
struct Layout {
    engine::NodePtr root;     // a plain node named "Layer"
    engine::Value animation;  // the editor's timeline {duration = 0, timeSpeed = 1}, unplayed
};

// A new tree on each call.
Layout create();

}  // namespace game::upgrade_cs
