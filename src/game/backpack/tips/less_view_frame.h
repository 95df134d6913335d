#pragma once

#include <functional>
#include <memory>

#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace game {

// The frame both shortage popups share: a dimmed full-screen layer that keeps the popup alive
// while it stands, a touchable centred panel on the "bg_13" background, and the popup's closing
// on CloseOtherPanel of the window frames.
struct LessViewFrame {
    std::shared_ptr<engine::Layout> layer;
    std::shared_ptr<engine::Widget> panel;
    services::GlobalEvent::Handle close_other = 0;

    // keepAlive: the popup, held by the layer. close: how the popup closes.
    static LessViewFrame make(double width, double height, std::shared_ptr<void> keepAlive,
                              std::function<void()> close);
    // Forgets the CloseOtherPanel binding (a popup calls it when it closes).
    void unbind();
};

}  // namespace game
