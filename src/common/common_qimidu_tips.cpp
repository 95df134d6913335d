/*
 * Builds a fixed box that tells players how intimacy between friends grows and that befriended
 * teams get a buff from it. The constructor makes the root, the background, the line and three
 * texts once, with positions fixed for a box of 350 by 300. Opening hangs the finished root on a
 * layer, closing empties and detaches it, and the destructor gives up the hold taken on the root
 * in the constructor.
 */
#include "common/common_qimidu_tips.h"

#include <string>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/window_placement.h"
#include "engine/drawing/scale9_sprite.h"
#include "services/view_manager.h"

namespace common {

namespace {

constexpr int64_t kTextColour = 5;

std::shared_ptr<base::SizedLabel> addText(const engine::NodePtr& parent, double size, double x,
                                          double y, const std::string& text) {
    auto label = createLabel2(size, kTextColour, {}, x, y, text, parent);
    // Anchored at the top left, so y is the upper edge of the text: the title at 295 starts 5
    // below the top of the 300 high box, and longer texts grow downwards.
    label->setAnchorPoint(engine::Vec2{0, 1});
    return label;
}

}  // namespace

std::shared_ptr<CommonQimiduTips> CommonQimiduTips::New() {
    return std::make_shared<CommonQimiduTips>();
}

CommonQimiduTips::CommonQimiduTips() {
    root_wnd = engine::Layout::create();
    // Held here while it is off screen.
    root_wnd->retain();
    root_wnd->setContentSize(kWidth, kHeight);
    root_wnd->setAnchorPoint(0, 0);

    back = createScale9Sprite(PathTool::getBgRes("bg_4"));
    back->setAnchorPoint(0, 0);
    back->setContentSize({kWidth, kHeight});
    root_wnd->addChild(back);

    line = createScale9Sprite(PathTool::getCommonRes("line"));
    line->setAnchorPoint(0, 1);
    line->setPosition(10, 250);
    root_wnd->addChild(line);

    title_label = addText(root_wnd, 30, 10, 295, "亲密度效果说明");
    desc_label = addText(root_wnd, 18, 10, 245,
                         "成为好友后，可通过赠花，双修，\n组队打ＢＯＳＳ等方式增加亲密度.");
    buff_label = addText(root_wnd, 18, 10, 185, "好友组队获得亲密度ＢＵＦＦ");
}

CommonQimiduTips::~CommonQimiduTips() {
    engine::releaseHeld(root_wnd);
}

void CommonQimiduTips::open(const engine::Node* opener) {
    // A box that already hangs somewhere is left where it is, so a repeated open does nothing.
    if (!engine::isLive(root_wnd) || root_wnd->getParent() != nullptr) return;
    openAbove(root_wnd, opener, services::ViewMgrTag::TOP_TAG);
}

void CommonQimiduTips::close() {
    if (!engine::isLive(root_wnd)) return;
    // The children are built only in the constructor, so a closed box stays empty; showing the
    // text again takes a new instance.
    root_wnd->removeAllChildren();
    root_wnd->removeFromParent();
}

void CommonQimiduTips::setPosition(double x, double y) {
    if (!engine::isLive(root_wnd)) return;
    root_wnd->setAnchorPoint(0, 1);
    root_wnd->setPosition(x, y);
}

void CommonQimiduTips::setPos(double x, double y) {
    if (engine::isLive(root_wnd)) root_wnd->setPosition(x, y);
}

}  // namespace common
