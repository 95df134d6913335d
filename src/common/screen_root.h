#pragma once

#include <cstdint>
#include <memory>

#include "engine/widgets/layout.h"

namespace common {

// The root of a full-screen window laid out in the design frame (1280 x 720, the frame a view's
// root of that size stands on at the screen's middle): it takes a touch anywhere on the visible
// area and dims all of it, so on a screen wider than the design's the sides are dimmed and a tap
// there reaches the root's listener as one beside its panel does, while what it holds keeps the
// design's coordinates.
class ScreenRoot : public engine::Layout {
  public:
    // Touch on and swallowed; `opacity` 0 dims nothing.
    static std::shared_ptr<ScreenRoot> create(uint8_t opacity);

    ScreenRoot() { setTouchReachesScreen(true); }
};

}  // namespace common
