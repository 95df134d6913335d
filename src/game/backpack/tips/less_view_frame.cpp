/*
 * Builds the dimmed layer and centred panel of a popup and wires both ways it closes: a finished
 * touch on the layer and the CloseOtherPanel event. Each runs the same close function. The
 * returned frame carries the event's handle, which has to go back through unbind when the popup
 * closes.
 */
#include "game/backpack/tips/less_view_frame.h"

#include "common/common_background.h"
#include "common/global_constants.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/drawing/scale9_sprite.h"

namespace game {

LessViewFrame LessViewFrame::make(double width, double height, std::shared_ptr<void> keepAlive,
                                  std::function<void()> close) {
    const auto& k = common::GlobalConstants::getInstance();
    LessViewFrame frame;
    frame.layer = common::createModalLayer();
    // The open popup lives while its layer does, also when the caller drops it.
    common::keepAliveWith(frame.layer, std::move(keepAlive));

    frame.panel = engine::Widget::create();
    frame.panel->setName("panel");
    frame.panel->setContentSize(width, height);
    frame.panel->setTouchEnabled(true);
    frame.panel->setAnchorPoint(0.5, 0.5);
    frame.panel->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    frame.layer->addChild(frame.panel);

    // The background is placed in the panel's own coordinates, so half the size centres it: a 400
    // by 300 panel puts it at (200, 150).
    auto bg =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_13"), width / 2, height / 2);
    bg->setContentSize(width, height);
    frame.panel->addChild(bg);

    // A touch on the dimmed area outside the panel closes the popup.
    frame.layer->addTouchEventListener([close](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) close();
    });
    frame.close_other =
        services::GlobalEvent::getInstance().Bind(common::CommonBackground::CloseOtherPanel,
                                                  [close](const services::EventArgs&) { close(); });
    return frame;
}

// Zero means no binding is held, so a second call, or one on a frame that make never filled, does
// nothing.
void LessViewFrame::unbind() {
    if (close_other == 0) return;
    services::GlobalEvent::getInstance().UnBind(close_other);
    close_other = 0;
}

}  // namespace game
