#include "base/base_view.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>

#include "base/error.h"
#include "base/event_bus.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/size_check.h"
#include "engine/drawing/clipping_node.h"
#include "engine/widgets/ui_loader.h"
#include "engine/widgets/widget.h"

namespace base {
namespace {

using event_bus::bus;

engine::Widget* asWidget(const engine::NodePtr& node) {
    return dynamic_cast<engine::Widget*>(node.get());
}

std::string demangledKind(const char* name) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

// A layout file's touch root as large as the design frame is a full-screen window laid out in it:
// on a wider screen its sides must take the touch as its middle does, or a tap there passes the
// window to the screen beneath.
void reachScreenIfFullScreen(engine::Node& root) {
    auto* widget = dynamic_cast<engine::Widget*>(&root);
    if (widget == nullptr || !widget->isTouchEnabled()) return;
    const auto& director = engine::Director::getInstance();
    // The visible area centres the design frame.
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size frame{visible.width + 2 * origin.x, visible.height + 2 * origin.y};
    const engine::Size size = root.getContentSize();
    if (size.width >= frame.width && size.height >= frame.height)
        widget->setTouchReachesScreen(true);
}

}  // namespace

double fittedScale(const engine::Node& node, double rate) {
    // A narrower screen shrinks the design frame whole, and the design's own screen holds what
    // it was drawn for: only a wider screen's rate can put a frame past the 720 points of height.
    if (rate <= 1) return rate;
    const engine::Node* parent = node.getParent();
    if (parent == nullptr) return rate;
    // What the node draws unscaled, in its own space: its box and every shown node under it
    // (the close button, a title above the frame, a tab column at an edge); what a clipping
    // node holds shows only inside it.
    engine::Rect box{{0, 0}, node.getContentSize()};
    const auto add = [&box, &node](const engine::Node& shown) {
        const engine::Size size = shown.getContentSize();
        if (size.width <= 0 || size.height <= 0) return;
        const engine::Vec2 a = node.convertToNodeSpace(shown.convertToWorldSpace({0, 0}));
        const engine::Vec2 b =
            node.convertToNodeSpace(shown.convertToWorldSpace({size.width, size.height}));
        const double minX = std::min({box.getMinX(), a.x, b.x});
        const double minY = std::min({box.getMinY(), a.y, b.y});
        const double maxX = std::max({box.getMaxX(), a.x, b.x});
        const double maxY = std::max({box.getMaxY(), a.y, b.y});
        box = {{minX, minY}, {maxX - minX, maxY - minY}};
    };
    const std::function<void(const engine::Node&)> walk = [&](const engine::Node& at) {
        for (const auto& child : at.getChildren()) {
            if (!child->isVisible()) continue;
            add(*child);
            const auto* widget = dynamic_cast<const engine::Widget*>(child.get());
            if (widget != nullptr && widget->isClippingEnabled()) continue;
            if (dynamic_cast<const engine::ClippingNode*>(child.get()) != nullptr) continue;
            walk(*child);
        }
    };
    walk(node);
    const engine::Vec2 anchor = node.getAnchorPointInPoints();
    const engine::Vec2 at = parent->convertToWorldSpace(node.getPosition());
    const engine::Vec2 unitX = parent->convertToWorldSpace(node.getPosition() + engine::Vec2{1, 0});
    const engine::Vec2 unitY = parent->convertToWorldSpace(node.getPosition() + engine::Vec2{0, 1});
    const double kx = std::abs(unitX.x - at.x);
    const double ky = std::abs(unitY.y - at.y);
    if (kx <= 0 || ky <= 0) return rate;
    const auto& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    double scale = rate;
    // Each side of the drawn box grows away from the anchor with the scale; it may reach the
    // visible edge on that side and no further.
    const auto limit = [&scale](double room, double reach) {
        if (reach > 0) scale = std::min(scale, room / reach);
    };
    limit(at.x - origin.x, (anchor.x - box.getMinX()) * kx);
    limit(origin.x + visible.width - at.x, (box.getMaxX() - anchor.x) * kx);
    limit(at.y - origin.y, (anchor.y - box.getMinY()) * ky);
    limit(origin.y + visible.height - at.y, (box.getMaxY() - anchor.y) * ky);
    // One that does not fit the design's screen either stands as it does there.
    return std::max(1.0, scale);
}

BaseView::Services& BaseView::services() {
    static Services s;
    return s;
}

void BaseView::setServices(Services s) {
    services() = std::move(s);
}

BaseView::BaseView() = default;

BaseView::~BaseView() {
    // Open, not closing, its root shown on screen: whoever made the view let it go, and the
    // player loses the window it just saw open.
    if (is_load_finish && is_visible && !close_asked_ && root_wnd && root_wnd->isRunning() &&
        root_wnd->isVisible() && !engine::Director::getInstance().isResetting()) {
        const engine::NodePtr root = root_wnd;
        engine::logError("window dropped while open: %s at %s: nothing keeps it alive",
                         built_kind_.c_str(), engine::sizeCheckNodePath(*root).c_str());
        if (services().droppedOpen) services().droppedOpen(built_kind_, *root);
    }
    if (mis_close_event != 0) bus().UnBind(mis_close_event);
    mis_close_event = 0;
    // The root may outlive the view (held elsewhere): it must not call back into it.
    if (root_wnd) root_wnd->clearLifeHook();
    release();
}

// ---- opening

void BaseView::open() {
    const std::weak_ptr<int> alive = lifeToken();
    if (open_mode == OpenMode::OPEN_TOGGLE && root_wnd && root_wnd->isVisible()) {
        close();
    } else {
        openOnly();
    }
    if (alive.expired()) return;
    if (open_actionUi) openAction(open_actionUi);
    if (alive.expired()) return;
    // A handle from before a director reset names no binding any more.
    if (control_mode && !bus().isBound(mis_close_event)) bindCloseOther();
    bus().Fire(BASEVIEW_POPUP, {engine::Value(true), popup_data});
}

void BaseView::bindCloseOther() {
    mis_close_event = bus().Bind(CLOSE_OTHER_VIEW, [this](const services::EventArgs&) { close(); });
}

void BaseView::openOnly() {
    close_asked_ = false;
    if (is_opening) return;
    is_opening = true;
    is_visible = true;
    if (root_wnd) {
        // Hidden by CLOSE_VISIBLE: shown again, the open callback unprotected and first.
        const std::weak_ptr<int> alive = lifeToken();
        openCallback();
        if (alive.expired() || !root_wnd) return;
        if (root_wnd->getParent() == nullptr) {
            if (const engine::NodePtr parent = getRootParent()) parent->addChild(root_wnd);
        }
        if (root_wnd) services::ViewManager::getInstance().noteOpened(root_wnd);
        setRootWndVisible(true);
        setCommonUIZOrder(root_wnd);
        return;
    }
    if (is_loading) return;
    is_loading = true;
    const std::weak_ptr<int> alive = lifeToken();
    build();
    if (alive.expired()) return;
    if (is_full_screen) coverMainLayers(true);
}

void BaseView::build() {
    built_kind_ = demangledKind(typeid(*this).name());
    if (!layout_name.empty()) {
        root_wnd = engine::UiLoader::createNodeWithFile(layout_name);
        if (!root_wnd) {
            // The loader logged why; a view without its layout stays closed.
            engine::logError("BaseView: layout '%s' gave no root; the view stays closed",
                             layout_name.c_str());
            is_loading = false;
            is_opening = false;
            is_visible = false;
            return;
        }
    } else {
        createRootWnd();
        if (!root_wnd) error("without create self.root_wnd object!");
    }

    const std::weak_ptr<int> alive = lifeToken();
    root_wnd->setLifeHook([this, alive](engine::Node& node, engine::NodeEvent event) {
        if (alive.expired()) return;
        if (event == engine::NodeEvent::Enter) {
            onEnter();
        } else if (event == engine::NodeEvent::Exit) {
            onExit();
            if (!alive.expired() && root_wnd.get() == &node) root_wnd = nullptr;
        }
    });

    if (!layout_name.empty()) reachScreenIfFullScreen(*root_wnd);

    const engine::NodePtr root = root_wnd;
    if (const engine::NodePtr parent = getRootParent()) parent->addChild(root);
    if (alive.expired()) return;
    services::ViewManager::getInstance().noteOpened(root);
    root->setVisible(is_visible);
    root->setAnchorPoint(0.5, 0.5);
    is_load_finish = true;
    setCommonUIZOrder(root);
    // The window's middle: on a screen of another width the visible area starts off 0.
    const auto& director = engine::Director::getInstance();
    const engine::Size window = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    root->setPosition(origin.x + window.width / 2, origin.y + window.height / 2);

    loadCallback();
    if (alive.expired()) return;
    if (isAutoSize) autoCallback();
    if (alive.expired()) return;
    if (is_opening) {
        const std::function<void()> call = [this] { openCallback(); };
        if (services().safeCall) {
            services().safeCall(call, engine::SourceLocation::current());
        } else {
            try {
                call();
            } catch (const std::exception& e) {
                engine::logError("BaseView: the open callback failed: %s", e.what());
            }
        }
    }
    if (alive.expired()) return;
    is_loading = false;
}

// ---- closing

void BaseView::close() {
    close_asked_ = true;
    if (is_closeing) return;
    is_closeing = true;
    const std::weak_ptr<int> alive = lifeToken();
    if (services().closing && isOpen() && root_wnd && root_wnd->isRunning()) {
        const engine::NodePtr root = root_wnd;
        services().closing(*root);
        if (alive.expired()) return;
    }
    // A close callback that fails still ends closed; its error goes on once the close is done.
    std::exception_ptr failed;
    try {
        if (open_actionUi) {
            closeAction(open_actionUi, [this] { innerClose(); });
        } else {
            innerClose();
        }
    } catch (...) {
        failed = std::current_exception();
    }
    if (alive.expired()) {
        if (failed) std::rethrow_exception(failed);
        return;
    }
    if (failed && is_closeing) finishClose();
    if (mis_close_event != 0) bus().UnBind(mis_close_event);
    mis_close_event = 0;
    if (services().playCloseSound) services().playCloseSound();
    if (is_full_screen) coverMainLayers(false);
    bus().Fire(BASEVIEW_POPUP, {engine::Value(false), popup_data});
    if (failed) std::rethrow_exception(failed);
}

void BaseView::innerClose() {
    if (is_opening) {
        const std::weak_ptr<int> alive = lifeToken();
        closeCallback();
        if (alive.expired()) return;
    }
    finishClose();
}

void BaseView::finishClose() {
    if (close_mode == CloseMode::CLOSE_VISIBLE) {
        is_visible = false;
        if (root_wnd) setRootWndVisible(false);
    } else {
        release();
    }
    is_opening = false;
    is_closeing = false;
}

void BaseView::release() {
    is_visible = false;
    is_load_finish = false;
    is_loading = false;
    const engine::NodePtr root = std::move(root_wnd);
    root_wnd = nullptr;
    if (engine::isLive(root)) {
        root->stopAllActions();
        root->removeAllChildren();
        root->removeFromParent();
    }
}

// ---- the main-scene layers

void BaseView::coverMainLayers(bool cover) {
    if (cover == main_covered_) return;
    main_covered_ = cover;
    setMainLayersVisible(!cover);
}

void BaseView::setMainLayersVisible(bool show) {
    if (services().setMainLayersVisible) services().setMainLayersVisible(show);
}

// ---- the root

void BaseView::setVisible(bool visible) {
    if (!root_wnd) return;
    // Hiding a hidden root again must not take the disabled state of the first hide for the
    // state to restore (a second close of a CLOSE_VISIBLE view would reopen it disabled).
    const bool wasVisible = root_wnd->isVisible();
    root_wnd->setVisible(visible);
    engine::Widget* widget = asWidget(root_wnd);
    if (widget == nullptr) return;
    if (!visible) {
        if (wasVisible) root_enabled = widget->isEnabled();
        widget->setEnabled(false);
    } else {
        widget->setEnabled(root_enabled);
    }
}

void BaseView::setEnabled(bool enabled) {
    if (root_enabled == enabled || !root_wnd) return;
    if (engine::Widget* widget = asWidget(root_wnd)) widget->setEnabled(enabled);
    root_enabled = enabled;
}

engine::NodePtr BaseView::getRootParent() {
    if (!parent_wnd) parent_wnd = services::ViewManager::getInstance().getLayerByTag(view_tag);
    return parent_wnd;
}

void BaseView::addChild(const engine::NodePtr& node) {
    if (root_wnd && node) root_wnd->addChild(node);
}

void BaseView::removeChild(const engine::NodePtr& node) {
    if (root_wnd && node) root_wnd->removeChild(node.get());
}

void BaseView::removeAllChildren() {
    if (root_wnd) root_wnd->removeAllChildren();
}

void BaseView::setPosition(const engine::Vec2& point) {
    if (root_wnd) root_wnd->setPosition(point);
}

void BaseView::openAction(const engine::NodePtr& node) {
    if (!node) return;
    const double rate = services().scaleRate ? services().scaleRate() : 1.0;
    node->setScale(fittedScale(*node, rate));
    actionCallback();
}

void BaseView::closeAction(const engine::NodePtr& node, const std::function<void()>& done) {
    if (node && done) done();
}

}  // namespace base
