#include "common/screen_root.h"

#include "common/global_constants.h"
#include "common/node_utils.h"
#include "engine/core/director.h"

namespace common {
namespace {

// Behind whatever the root is given.
constexpr int kDimZOrder = -10000;

}  // namespace

std::shared_ptr<ScreenRoot> ScreenRoot::create(uint8_t opacity) {
    const auto& g = GlobalConstants::getInstance();
    auto root = engine::Node::make<ScreenRoot>();
    root->setContentSize(g.SCREEN_WIDTH, g.SCREEN_HEIGHT);
    root->setTouchEnabled(true);
    root->setSwallowTouches(true);
    if (opacity > 0) {
        // The dim stands behind all the root holds, over the visible part of the design frame
        // and past its sides on a wider screen.
        const auto& director = engine::Director::getInstance();
        auto dim = engine::Layout::create();
        dim->setName("screen_dim");
        dim->setContentSize(director.getVisibleSize());
        dim->setPosition(director.getVisibleOrigin());
        showLayoutRect(dim, opacity);
        root->addChild(dim, kDimZOrder);
    }
    return root;
}

}  // namespace common
