#pragma once

// A screen of another width for a test: the widths the client is laid out for at its design
// height of 720, and a guard that sets one while it lives. Header only: the binaries that use
// it link the common widgets (the global constants) themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/global_constants.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"

namespace testing_support {

// 4:3, the design's 16:9, 18:9, 19.5:9 and 20:9.
inline constexpr double kScreenWidths[] = {960, 1280, 1440, 1560, 1600};

// The screen of the given width: the visible size, and the band and scale the client computes
// from it at start-up; the design frame centred on it, as the platform lays it.
inline void setScreenWidth(double width) {
    auto& g = common::GlobalConstants::getInstance();
    const double design = g.SCREEN_WIDTH;
    g.VISIBLE_WIDTH = width;
    g.SCALE_RATE = width / design;
    g.SCREEN_X = std::floor(design * (1 - g.SCALE_RATE) * 0.5);
    g.SCREEN_RIGHT_X = std::ceil((1 - (1 - g.SCALE_RATE) * 0.5) * design);
    auto& director = engine::Director::getInstance();
    director.setVisibleSize({width, g.VISIBLE_HEIGHT});
    director.setVisibleOrigin({(design - width) / 2, 0});
}

// A screen of another width while it lives: the visible size and the band and scale the client
// computes from it at start-up; the screen that stood before comes back at the end (the design's,
// or the width mode's, which the screens the test did not open were laid out for).
class ScreenWidth {
  public:
    explicit ScreenWidth(double width)
        : before_(engine::Director::getInstance().getVisibleSize().width) {
        setScreenWidth(width);
    }
    ~ScreenWidth() { setScreenWidth(before_); }
    ScreenWidth(const ScreenWidth&) = delete;
    ScreenWidth& operator=(const ScreenWidth&) = delete;

  private:
    double before_;
};

// The part of the design frame the screen shows.
inline engine::Rect visibleArea() {
    const auto& director = engine::Director::getInstance();
    return {director.getVisibleOrigin(), director.getVisibleSize()};
}

// A holder on the parent for a page that a window not built in this client hosts (the role
// window's tabs): the design frame stands where a window's frame stands on the screen, at the
// middle of the visible area and scaled down to the visible width on a narrower screen, so the
// page stands where a player would see it. On the design's screen it is the parent's own frame.
inline engine::NodePtr windowPageHost(const engine::NodePtr& parent) {
    const auto& g = common::GlobalConstants::getInstance();
    const double width = g.SCREEN_WIDTH;
    const double height = g.SCREEN_HEIGHT;
    const engine::Rect area = visibleArea();
    auto host = engine::Node::create();
    host->setName("page_host");
    host->setContentSize({width, height});
    host->setAnchorPoint({0.5, 0.5});
    host->setScale(std::min(1.0, area.size.width / width));
    parent->addChild(host);
    // The screen's middle in the parent's own frame: a window's root may stand at the visible
    // origin rather than at the design frame's.
    host->setPosition(parent->convertToNodeSpace({area.getMidX(), area.getMidY()}));
    return host;
}

// Whether the node, or a shown layout it holds, draws a colour over the whole visible area (a
// window's dim that leaves no side of the screen bright).
inline bool dimsVisibleArea(const engine::Node& root) {
    const std::function<bool(const engine::Node&)> dims = [&dims](const engine::Node& node) {
        if (!node.isVisible()) return false;
        const auto* layout = dynamic_cast<const engine::Layout*>(&node);
        if (layout != nullptr &&
            layout->getBackGroundColorType() != engine::Layout::BackGroundColorType::NONE &&
            layout->getBackGroundColorOpacity() > 0 && inside(visibleArea(), screenBox(node)))
            return true;
        for (const auto& child : node.getChildren())
            if (dims(*child)) return true;
        return false;
    };
    return dims(root);
}

// A finger on the centre of what the node draws, where the screen shows it: false (with a
// failure naming the box) when that centre lies off the screen, and nothing is tapped.
inline bool fingerOnScreen(const engine::Node& node) {
    const engine::Rect box = screenBox(node);
    const engine::Vec2 centre{box.getMidX(), box.getMidY()};
    const bool shown = visibleArea().containsPoint(centre);
    EXPECT_TRUE(shown) << node.getName() << " " << ::testing::PrintToString(box)
                       << " is off the screen " << ::testing::PrintToString(visibleArea());
    if (shown) engine::EventDispatcher::getInstance().tap(centre);
    return shown;
}

}  // namespace testing_support
