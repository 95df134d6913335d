#pragma once

#include "engine/widgets/layout.h"
#include "services/view_manager.h"

namespace game_testing {

// The root of the window a page lives in, for a test that shows the page without it (a page of
// the role window, which this client does not build, or a part of a window made alone): as wide
// and as tall as the screen, on the layer the window opens on, drawing nothing and taking no
// touch, noted by the view manager as the window it stands in for. The page hangs in it as in its
// window, over the main screen's icons; the test removes it.
engine::LayoutPtr standInWindow(services::ViewMgrTag layer);

}  // namespace game_testing
