/*
 * Stands a panel on the ui layer and slides its container in and out at the touch of an arrow. The
 * panel itself keeps its place and only the container moves, so the arrow stays within reach while
 * the content is away. layoutBase must come first: it makes the arrow and the container, and until
 * then onArrowBtnTouched does nothing. When a slide ends, its last step clears the moving flag,
 * sets the container's visibility and fires SHOW_CHANGE_EVENT.
 */
#include "common/sidebar.h"

#include "common/alive_binding.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace common {

namespace {
constexpr int kSidebarZArrow = 10;
}

std::shared_ptr<Sidebar> Sidebar::create() {
    return make<Sidebar>();
}

void Sidebar::layoutBase(Type edge, const engine::Size& size, double offsetX, double offsetY) {
    const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName("ui");
    if (!engine::isLive(layer)) {
        engine::logError("Sidebar: no ui layer to stand on");
        return;
    }
    type = edge;
    const auto& g = GlobalConstants::getInstance();
    layer->addChild(shared_from_this());
    setContentSize(size);
    setScale(g.SCALE_RATE);
    // The right edge needs the drawn width: with SCREEN_RIGHT_X 720, offset 20, width 200 and
    // scale 0.5, x is 720 - 20 - 100 = 600. The offset itself is not scaled.
    orderX = edge == Type::RIGHT ? g.SCREEN_RIGHT_X - offsetX - size.width * g.SCALE_RATE
                                 : offsetX + g.SCREEN_X;
    orderY = offsetY;
    setPosition({orderX, orderY});

    const std::string image = PathTool::getSidebarRes("sidebar_arrow");
    arrawBtn = engine::Button::create(image);
    const engine::Size arrow = arrawBtn->getContentSize();
    if (edge == Type::RIGHT) {
        arrawBtn->setPosition({size.width - arrow.width / 2, size.height - arrow.height / 2});
        arrawBtn->setScaleX(-1);
    } else {
        arrawBtn->setPosition({arrow.width / 2, size.height - arrow.height / 2});
    }
    addChild(arrawBtn, kSidebarZArrow);
    arrawBtn->addClickEventListener(bindAlive(this, [this] { onArrowBtnTouched(); }));
    container = createLayout(shared_from_this(), 0, 0, size, 0, 0, false);
}

void Sidebar::onArrowBtnTouched(double duration) {
    if (is_side_moving || !container) return;
    container->stopAllActions();
    is_side_moving = true;
    // Flipped at the start, so during a slide it tells the side the container is heading for.
    is_side_show = !is_side_show;
    // The slide out left the container hidden; it has to show before it moves back in.
    if (is_side_show) container->setVisible(true);
    const double width = container->getContentSize().width;
    // A container 200 wide goes to x -200 at the left edge and to 200 at the right.
    const engine::Vec2 to = is_side_show         ? engine::Vec2{0, 0}
                            : type == Type::LEFT ? engine::Vec2{-width, 0}
                                                 : engine::Vec2{width, 0};
    container->runAction(engine::Sequence::create(
        {engine::MoveTo::create(duration, to), engine::CallFunc::create(bindAlive(this, [this] {
             is_side_moving = false;
             if (arrawBtn) arrawBtn->setScaleX(is_side_show ? 1 : -1);
             container->setVisible(arrawBtn && arrawBtn->getScaleX() == 1);
             services::GlobalEvent::getInstance().Fire(SHOW_CHANGE_EVENT,
                                                       {engine::Value(is_side_show)});
         }))}));
}

void Sidebar::showDebug() {
    if (container) showLayoutRect(container, 128);
    showLayoutRect(std::static_pointer_cast<engine::Layout>(shared_from_this()), 40);
}

}  // namespace common
