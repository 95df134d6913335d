/*
 * Assembles the modal skeleton that an auction panel fills with its own content, and hands the
 * layer and the window back together, with the layer and the close button both running the
 * caller's close function when a touch ends.
 */
#include "game/auction/view/auction_panel_frame.h"

#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/path_tool.h"

namespace game {

AuctionPanelFrame AuctionPanelFrame::make(double width, double height,
                                          const std::function<void()>& close) {
    const auto& k = common::GlobalConstants::getInstance();
    AuctionPanelFrame frame;
    frame.layer = common::createModalLayer();
    // The listener outlives this call, so it copies close; capturing the reference parameter would
    // leave it dangling once make returns.
    frame.layer->addTouchEventListener([close](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) close();
    });
    frame.window = engine::ImageView::create(common::PathTool::getBgRes("bg_13"));
    frame.window->setName("window");
    common::sizeImage(*frame.window, {width, height});
    frame.window->setTouchEnabled(true);  // touches inside stay inside
    frame.window->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0 + 10);
    frame.layer->addChild(frame.window);
    // Both bars sit 25 from their edge and stop 5 short of each side: for a 650 by 555 window they
    // are 640 wide, at y 530 and 25. The lower one is flipped so that the gradients mirror each
    // other.
    const auto bar = [&](double y, bool mirrored) {
        auto image = common::createImage(
            frame.window, common::PathTool::getBgRes("bg_jianbian_520w"), width / 2, y);
        common::sizeImage(*image, {width - 10, 40});
        if (mirrored) image->setScaleY(-1);
    };
    bar(height - 25, false);
    bar(25, true);
    auto closeBtn = common::createButton(frame.window, "", width - 10, height - 10, {},
                                         common::PathTool::getBtnRes("close"));
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener([close](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) close();
    });
    return frame;
}

}  // namespace game
