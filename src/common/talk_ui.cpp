/*
 * Builds a speech bubble whose background is resized to its rich text. Creation builds the child
 * nodes first and sets the message afterwards, because the layout step returns early until the
 * nodes exist; later messages go through that same step. An empty message is stored but leaves the
 * drawn text and size alone.
 */
#include "common/talk_ui.h"

#include <algorithm>

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/scale9_sprite.h"

namespace common {

namespace {
constexpr double kFactoryWrap = 300;
}

std::shared_ptr<TalkUI> TalkUI::create(const engine::NodePtr& parent, const std::string& msg) {
    auto bubble = make<TalkUI>();
    bubble->build();
    if (engine::isLive(parent)) parent->addChild(bubble, kZOrder);
    bubble->setMsg(msg);
    return bubble;
}

void TalkUI::build() {
    setContentSize({minW, minH});
    const std::string image = PathTool::getCommonRes("talk");
    bg = createScale9Sprite(image);
    bg->setScale9Enabled(true);
    bg->setCapInsets({32, 24, 46, 4});
    bg->setAnchorPoint({0, 0});
    bg->setPosition({minW / 2, minH / 2});
    bg->setPreferredSize({minW, minH});
    addChild(bg);
    txt = createRichLabel(18, 302, {0, 0}, {labelOffX, labelOffY}, 0, 0, kFactoryWrap);
    bg->addChild(txt);
    isCompleted = true;
}

void TalkUI::setMsg(const std::string& text) {
    msg = text;
    layoutText();
}

void TalkUI::layoutText() {
    if (!isCompleted || msg.empty()) return;
    // Measured at the factory's wrap width every time, so a longer text after a short one is
    // not squeezed into the short one's width.
    txt->setMaxWidth(kFactoryWrap, false);
    txt->setString(msg);
    const double width = txt->getSize().width;
    // Text 60 wide is below 110 - 22, so it wraps at 88 and the bubble is 110 wide; text 120 wide
    // keeps 120 and gives 142.
    double wrap = width;
    if (width > maxW - kPadding)
        wrap = maxW;
    else if (width + kPadding < minW)
        wrap = minW - kPadding;
    txt->setMaxWidth(wrap);
    // Measured again because the new wrap width can change the number of lines and so the height.
    const engine::Size text = txt->getSize();
    const engine::Size size{wrap + kPadding, std::max(minH, text.height + kPadding)};
    setContentSize(size);
    bg->setPreferredSize(size);
    txt->setAnchorPoint({0.5, 0.5});
    txt->setPosition({size.width / 2, size.height / 2 + 3});
}

void TalkUI::setCallback(std::function<void(TalkUI*)> fn) {
    callBack = std::move(fn);
    setTouchEnabled(true);
    addClickEventListener([this](engine::Widget*) {
        if (callBack) callBack(this);
    });
}

}  // namespace common
