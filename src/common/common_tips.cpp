/*
 * Builds a text box whose root widget carries a stretched background and one rich label, sized to
 * the text each time it is filled. createRootWnd makes the root and background, and until then the
 * other methods of the view do nothing or report a zero size. fillTipsBox does the measuring and
 * can be used with any root and background pair.
 */
#include "common/common_tips.h"

#include <algorithm>

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/scale9_sprite.h"

namespace common {

namespace {

constexpr double kMarginW = 40;
constexpr double kMarginH = 30;
constexpr double kTextLeft = 17;
constexpr double kTextTop = 16;

}  // namespace

void fillTipsBox(engine::Widget& root, engine::Scale9Sprite& background,
                 std::shared_ptr<RichLabel>& label, const std::string& text, double maxWidth,
                 double fontSize) {
    // The old label leaves the root first, or its text would stay drawn under the new one.
    if (label) label->removeFromParent();
    RichLabelOptions options;
    options.fontName = GlobalConstants::getInstance().DEFAULT_FONT;
    options.fontSize = fontSize;
    options.lineSpace = 0;
    options.maxWidth = maxWidth;
    label = RichLabel::create(options);
    label->setString(text);
    label->setAnchorPoint(engine::Vec2{0, 1});
    // The background image's own size is the smallest box.
    const engine::Size image = background.getOriginalSize();
    const engine::Size text_size = label->getSize();
    // Each axis is chosen on its own: a 200 by 50 text asks for 240 by 80, and an image 100 high
    // still makes the box 100 high.
    const engine::Size box{std::max(text_size.width + kMarginW, image.width),
                           std::max(text_size.height + kMarginH, image.height)};
    root.setContentSize(box);
    background.setContentSize(box);
    // The label hangs from its top-left corner and y grows upwards, so in a box 80 high its top is
    // at 64.
    label->setPosition(kTextLeft, box.height - kTextTop);
    root.addChild(label);
}

std::shared_ptr<CommonTips> CommonTips::New() {
    return std::make_shared<CommonTips>();
}

CommonTips::CommonTips() = default;

void CommonTips::createRootWnd() {
    root = engine::Widget::create();
    root->setScale(GlobalConstants::getInstance().SCALE_RATE);
    background = createScale9Sprite(PathTool::getBgRes("bg_29"));
    background->setAnchorPoint(0, 0);
    root->addChild(background);
    root_wnd = root;
}

void CommonTips::showTips(const std::string& text, double maxWidth, double fontSize) {
    if (!root || !background) return;
    fillTipsBox(*root, *background, tips_label, text, maxWidth, fontSize);
}

void CommonTips::setPosition(double x, double y) {
    if (!root) return;
    root->setAnchorPoint(0, 1);
    root->setPosition(x, y);
}

void CommonTips::setPos(double x, double y) {
    if (root) root->setPosition(x, y);
}

engine::Size CommonTips::getContentSize() const {
    return root ? root->getContentSize() : engine::Size{};
}

void CommonTips::addToParent(const engine::NodePtr& parent, int z) {
    if (root) moveToParent(root, parent, z);
}

}  // namespace common
