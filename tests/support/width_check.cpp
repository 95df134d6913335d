#include "support/width_check.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/size_check.h"
#include "engine/widgets/widget.h"
#include "support/screen_box.h"

namespace testing_support {
namespace {

// The box cut by another; empty when they do not meet.
engine::Rect cut(const engine::Rect& a, const engine::Rect& b) {
    const double minX = std::max(a.getMinX(), b.getMinX());
    const double minY = std::max(a.getMinY(), b.getMinY());
    const double maxX = std::min(a.getMaxX(), b.getMaxX());
    const double maxY = std::min(a.getMaxY(), b.getMaxY());
    if (maxX <= minX || maxY <= minY) return {};
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

}  // namespace

double screenCheckWidth() {
    const char* text = std::getenv("KESTRAVA_SCREEN_CHECK_WIDTH");
    if (text == nullptr) return 0;
    const double width = std::atof(text);
    return width > 0 ? width : 0;
}

std::vector<std::string> offScreenControls() {
    std::vector<std::string> out;
    if (screenCheckWidth() <= 0) return out;
    const auto& director = engine::Director::getInstance();
    const auto scene = director.getRunningScene();
    if (!scene) return out;
    const engine::Rect visible{director.getVisibleOrigin(), director.getVisibleSize()};
    const std::function<void(const engine::Node&, engine::Rect, bool)> walk =
        [&](const engine::Node& node, engine::Rect shownIn, bool moving) {
            if (!node.isVisible()) return;
            moving = moving || node.getNumberOfRunningActions() > 0;
            const auto* widget = dynamic_cast<const engine::Widget*>(&node);
            const engine::Rect box = screenBox(node);
            if (widget != nullptr && !moving && widget->isTouchEnabled() && widget->isEnabled() &&
                box.size.width > 0 && box.size.height > 0) {
                const engine::Rect shows = cut(box, shownIn);
                if (shows.size.width > 0 &&
                    !visible.containsPoint({shows.getMidX(), shows.getMidY()})) {
                    std::ostringstream line;
                    line << engine::sizeCheckNodePath(node) << " at (" << box.getMinX() << ", "
                         << box.getMinY() << ") " << box.size.width << " x " << box.size.height
                         << " on a screen from " << visible.getMinX() << " to "
                         << visible.getMaxX();
                    out.push_back(line.str());
                }
            }
            if (widget != nullptr && widget->isClippingEnabled()) shownIn = cut(shownIn, box);
            for (const auto& child : node.getChildren())
                walk(*child, shownIn, moving);
        };
    // What a clip shows is judged against the visible band itself, so nothing cuts at first.
    walk(*scene, {{-1e6, -1e6}, {2e6, 2e6}}, false);
    return out;
}

}  // namespace testing_support
