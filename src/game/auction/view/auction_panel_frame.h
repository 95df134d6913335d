#pragma once

#include <functional>
#include <memory>

#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

// The frame both auction panels build: a dimmed full-screen layer that closes the panel on a
// touch outside the window, and a touchable window of the given size 10 above the screen's
// centre with the background "bg_13", gradient bars at its top and bottom and a close button
// at its top right.
struct AuctionPanelFrame {
    std::shared_ptr<engine::Layout> layer;
    std::shared_ptr<engine::ImageView> window;

    static AuctionPanelFrame make(double width, double height, const std::function<void()>& close);
};

}  // namespace game
