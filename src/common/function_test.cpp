#include "common/function_test.h"

#include <cmath>

#include "common/node_factories.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/touch.h"
#include "engine/drawing/layer_color.h"
#include "engine/text/label.h"
#include "services/view_manager.h"

namespace common {

namespace {

std::string readOut(const engine::Node& n) {
    return "x:" + std::to_string(static_cast<long long>(std::floor(n.getPositionX()))) +
           "\ny:" + std::to_string(static_cast<long long>(std::floor(n.getPositionY())));
}

}  // namespace

void FunctionTest::clear() {
    auto& views = services::ViewManager::getInstance();
    for (const auto tag : {services::ViewMgrTag::MSG_TAG, services::ViewMgrTag::TOP_TAG}) {
        if (const auto layer = views.getLayerByTag(tag)) layer->removeAllChildren();
    }
}

engine::NodePtr FunctionTest::dragTargetTest(const engine::NodePtr& target, double x, double y) {
    if (!target || !target->getParent()) return nullptr;
    auto handle = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, 100, 100);
    handle->setName("drag_handle");
    handle->setPosition(target->getPosition());
    target->getParent()->addChild(handle, 999);
    auto label = createLabel(23, engine::Color4B{255, 0, 0, 255}, std::nullopt, x, y,
                             readOut(*target), handle, 2, {0, 0});
    std::weak_ptr<engine::Node> wt = target;
    std::weak_ptr<engine::Label> wl = label;
    auto offset = std::make_shared<engine::Vec2>();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    std::weak_ptr<engine::Node> wh = handle;
    listener->onTouchBegan = [wt, wh, offset](engine::Touch& t, engine::Event&) {
        const auto n = wt.lock();
        const auto h = wh.lock();
        if (!n || !h) return false;
        const engine::Vec2 local = h->convertToNodeSpace(t.getLocation());
        const engine::Size s = h->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > s.width || local.y > s.height) return false;
        const engine::Vec2 p = n->getParent()->convertToNodeSpace(t.getLocation());
        *offset = {p.x - n->getPositionX(), p.y - n->getPositionY()};
        return true;
    };
    listener->onTouchMoved = [wt, wl, offset](engine::Touch& t, engine::Event&) {
        const auto n = wt.lock();
        if (!n || !n->getParent()) return;
        const engine::Vec2 p = n->getParent()->convertToNodeSpace(t.getLocation());
        n->setPosition(p.x - offset->x, p.y - offset->y);
        if (const auto l = wl.lock()) l->setString(readOut(*n));
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener,
                                                                                  handle.get());
    return handle;
}

}  // namespace common
