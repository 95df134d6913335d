#include "common/common_tips_ii.h"

#include "base/feature_links.h"
#include "common/common_tips.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "engine/drawing/scale9_sprite.h"
#include "services/view_manager.h"

namespace common {

namespace {

void hideAllTips() {
    base::FeatureLinks::call("CommonTipsManager.hideTips");
}

}  // namespace

std::shared_ptr<CommonTipsII> CommonTipsII::New(double delay) {
    auto tips = std::make_shared<CommonTipsII>(Token{}, delay > 0 ? delay : kDefaultDelay);
    tips->build();
    return tips;
}

CommonTipsII::CommonTipsII(Token, double delay) : delay(delay) {}

CommonTipsII::~CommonTipsII() {
    // The layer is held here while it is off screen.
    engine::releaseHeld(screen_bg);
}

void CommonTipsII::build() {
    const GlobalConstants& k = GlobalConstants::getInstance();
    screen_bg = engine::Layout::create();
    screen_bg->retain();
    screen_bg->setContentSize(k.SCREEN_WIDTH, k.SCREEN_HEIGHT);
    screen_bg->setAnchorPoint(0, 0);
    screen_bg->setTouchEnabled(true);
    screen_bg->setSwallowTouches(false);
    screen_bg->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::BEGAN) hideAllTips();
    });

    root_wnd = engine::Widget::create();
    root_wnd->setTouchEnabled(true);
    root_wnd->setScale(k.SCALE_RATE);
    screen_bg->addChild(root_wnd);
    background = createScale9Sprite(PathTool::getBgRes("bg_29"));
    background->setAnchorPoint(0, 0);
    root_wnd->addChild(background);
}

void CommonTipsII::open() {
    if (!engine::isLive(screen_bg)) return;
    if (screen_bg->getParent() == nullptr) {
        services::ViewManager::getInstance().addToLayerByTag(screen_bg,
                                                             services::ViewMgrTag::MSG_TAG);
    }
    screen_bg->stopAllActions();
    delayRun(screen_bg, delay, [] { hideAllTips(); });
}

void CommonTipsII::close() {
    if (!engine::isLive(screen_bg)) return;
    screen_bg->stopAllActions();
    screen_bg->removeFromParent();
}

void CommonTipsII::showTips(const std::string& text, double maxWidth, double fontSize) {
    if (!root_wnd || !background) return;
    fillTipsBox(*root_wnd, *background, tips_label, text, maxWidth, fontSize);
}

void CommonTipsII::setPosition(double x, double y) {
    if (!root_wnd) return;
    root_wnd->setAnchorPoint(0, 1);
    root_wnd->setPosition(x, y);
}

void CommonTipsII::setPos(double x, double y) {
    if (root_wnd) root_wnd->setPosition(x, y);
}

engine::Size CommonTipsII::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

void CommonTipsII::addToParent(const engine::NodePtr& parent, int z) {
    if (root_wnd) moveToParent(root_wnd, parent, z);
}

}  // namespace common
