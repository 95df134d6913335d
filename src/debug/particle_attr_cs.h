#pragma once

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace debug::particle_attr_cs {

// The multi-particle editor's layout as the editor gives it: the left column "MainLayout"
// (250 x 720 at the screen's left edge) with "load_txt", "export_txt", the group "NewLayout"
// ("new_txt", "func_txt", the page view "func_view"), "reset_btn" and "copy_btn"; and the record
// view "SinglePage", a page view 250 x 720 from x 1030.
struct Layout {
    engine::NodePtr root;     // a plain node named "Layer"
    engine::Value animation;  // the editor's timeline {duration = 0, timeSpeed = 1}, unplayed
};

// A new tree on each call.
Layout create();

}  // namespace debug::particle_attr_cs
