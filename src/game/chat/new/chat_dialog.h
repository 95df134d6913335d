#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

// The frame of the chat's small dialogs: a dimmed full-screen layer that closes the dialog on a
// touch, and a window of the given size 10 above the screen's centre that keeps its touches.
struct ChatDialog {
    static engine::LayoutPtr createLayer(const std::string& name);
    static std::shared_ptr<engine::ImageView> createWindow(const engine::NodePtr& layer,
                                                           double width, double height,
                                                           std::function<void()> onOutside);
};

}  // namespace game
