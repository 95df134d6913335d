/*
 * Makes the two nodes a small chat dialog stands on: a named modal layer, and a window image
 * placed on that layer, which gets a touch listener for closing.
 */
#include "game/chat/new/chat_dialog.h"

#include "common/global_constants.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/path_tool.h"

namespace game {

engine::LayoutPtr ChatDialog::createLayer(const std::string& name) {
    auto layer = common::createModalLayer();
    layer->setName(name);
    return layer;
}

std::shared_ptr<engine::ImageView> ChatDialog::createWindow(const engine::NodePtr& root,
                                                            double width, double height,
                                                            std::function<void()> onOutside) {
    const auto& c = common::GlobalConstants::getInstance();
    // The cast is unchecked, so root must be a non-null Widget such as the layer from
    // createLayer().
    auto layer = std::static_pointer_cast<engine::Widget>(root);
    layer->setTouchEnabled(true);
    layer->addTouchEventListener(
        [onOutside = std::move(onOutside)](engine::Widget*, engine::Widget::TouchEventType t) {
            // Reacts to the release alone, so one tap calls onOutside once; an empty callback is
            // ignored.
            if (t == engine::Widget::TouchEventType::ENDED && onOutside) onOutside();
        });
    auto window = engine::ImageView::create(common::PathTool::getBgRes("bg"));
    window->setName("window");
    common::sizeImage(*window, {width, height});
    // The window takes touches itself, or a tap inside it would reach the layer and close the
    // dialog.
    window->setTouchEnabled(true);
    window->setPosition(c.SCREEN_WIDTH / 2.0, c.SCREEN_HEIGHT / 2.0 + 10);
    layer->addChild(window);
    return window;
}

}  // namespace game
