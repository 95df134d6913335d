#include "common/story_bubble.h"

#include <algorithm>

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/scale9_sprite.h"

namespace common {

namespace {
constexpr double kBubbleFontSize = 18;
constexpr int64_t kBubbleTextColour = 302;
}  // namespace

StoryBubble::StoryBubble(const engine::NodePtr& parent, const std::string& background) {
    root = engine::Node::make<engine::Node>();
    root->setAnchorPoint({0, 0});
    root->setContentSize({kMinWidth, kMinHeight});
    bg = createScale9Sprite(background.empty() ? PathTool::getCommonRes("talk") : background);
    bg->setScale9Enabled(true);
    bg->setCapInsets({32, 24, 46, 4});
    bg->setAnchorPoint({0, 0});
    bg->setPreferredSize({kMinWidth, kMinHeight});
    root->addChild(bg);
    label = createRichLabel(kBubbleFontSize, kBubbleTextColour, {0.5, 0.5}, {0, 0}, 0, 0,
                            kMaxTextWidth);
    root->addChild(label, 1);
    if (engine::isLive(parent)) parent->addChild(root);
}

StoryBubble::~StoryBubble() {
    // The owner let go without deleting: the node leaves with it, the callback stays unrun.
    if (!deleted && root) root->removeFromParent();
}

void StoryBubble::setData(const std::string& text, bool tailLeft) {
    if (deleted) return;
    // Measured at the full wrap width each time, so a long text after a short one is not
    // squeezed into the short one's width.
    label->setMaxWidth(kMaxTextWidth, false);
    label->setString(text);
    const engine::Size textSize = label->getSize();
    const engine::Size size{std::max(kMinWidth, textSize.width + kPadding),
                            std::max(kMinHeight, textSize.height + kPadding)};
    root->setContentSize(size);
    bg->setPreferredSize(size);
    bg->setFlippedX(!tailLeft);
    // A little above the centre: the tail takes the bottom of the image.
    label->setPosition({size.width / 2, size.height / 2 + 3});
}

void StoryBubble::setPosition(engine::Vec2 pos) {
    root->setPosition(pos);
}

engine::Size StoryBubble::getSize() const {
    return root->getContentSize();
}

void StoryBubble::DeleteMe() {
    if (deleted) return;
    deleted = true;
    root->stopAllActions();
    root->removeFromParent();
    // The callback may drop the last owner of this bubble: nothing of it is touched after.
    if (auto fn = std::move(closeCallBack)) fn();
}

}  // namespace common
