/*
 * Builds a tips box inside a full-screen layer and runs its life: open shows the layer and arms
 * the delayed closing, while touches and the delay ask the tips manager to hide the tips. Closing
 * detaches the layer without giving it up. The constructor's retain and the destructor's
 * releaseHeld bracket its life, so a closed box can open again.
 */
#include "common/floating_tips.h"

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/screen_root.h"
#include "common/window_placement.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace common {

namespace {

void hideAllTips() {
    base::FeatureLinks::call("CommonTipsManager.hideTips");
}

}  // namespace

FloatingTips::FloatingTips(const Style& style, double d) : delay(d) {
    const GlobalConstants& k = GlobalConstants::getInstance();
    bg_root = ScreenRoot::create(0);
    bg_root->retain();  // held here while off screen
    if (style.name) bg_root->setName(style.name);
    bg_root->setAnchorPoint(0, 0);
    bg_root->setSwallowTouches(style.takesTouch);
    if (style.takesTouch) {
        handleTouchEnded(bg_root, [](engine::Widget*) { hideAllTips(); });
    } else {
        bg_root->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::BEGAN) hideAllTips();
        });
    }
    root_wnd = engine::Widget::create();
    root_wnd->setName("box");
    // The box takes touches just when the layer does not, which keeps a touch on the box from
    // reaching the layer's listener. Otherwise it leaves them to the layer, which then closes.
    root_wnd->setTouchEnabled(!style.takesTouch);
    root_wnd->setAnchorPoint(0, 1);
    if (style.scaled) root_wnd->setScale(k.SCALE_RATE);
    bg_root->addChild(root_wnd);
    background = createScale9Sprite(PathTool::getBgRes(style.background));
    background->setAnchorPoint(0, 0);
    root_wnd->addChild(background);
}

FloatingTips::~FloatingTips() {
    engine::releaseHeld(bg_root);
}

void FloatingTips::open() {
    if (!engine::isLive(bg_root)) return;
    // Over the dialogs of the message layer, one of which it usually explains.
    if (bg_root->getParent() == nullptr) openAbove(bg_root, nullptr);
    // Dropping the earlier countdown leaves one pending: with a delay of 3, opening at 0 and again
    // at 2 hides at 5, not at 3.
    bg_root->stopAllActions();
    delayRun(bg_root, delay, [] { hideAllTips(); });
}

void FloatingTips::close() {
    if (!engine::isLive(bg_root)) return;
    bg_root->stopAllActions();
    bg_root->removeFromParent();
}

void FloatingTips::setPosition(double x, double y) {
    if (root_wnd) root_wnd->setPosition(x, y);
}

void FloatingTips::addToParent(const engine::NodePtr& parent, int z) {
    if (root_wnd) moveToParent(root_wnd, parent, z);
}

engine::Size FloatingTips::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

void FloatingTips::clearBox() {
    if (!root_wnd || !background) return;
    // This takes the background out too; the shared pointer in the member keeps it alive to be
    // added back.
    root_wnd->removeAllChildren();
    root_wnd->addChild(background);
}

void FloatingTips::sizeBox(engine::Size size) {
    if (root_wnd) root_wnd->setContentSize(size);
    if (background) background->setContentSize(size);
}

}  // namespace common
