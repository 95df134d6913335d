/*
 * Builds two kinds of section title from layouts, images and labels, with the measures derived
 * from the size the caller gives. The ornament strip is returned with its label for the caller to
 * place, while the heading bar can attach itself to a parent.
 */
#include "common/title_strips.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace common {

TitleStrip ornamentTitle(const std::string& text, double x, double y) {
    return ornamentTitle(text, x, y, {360, 20}, 22);
}

TitleStrip ornamentTitle(const std::string& text, double x, double y, const engine::Size& size,
                         double fontSize) {
    auto strip = engine::Layout::create();
    strip->setContentSize(size.width, size.height);
    strip->setAnchorPoint({0.5, 1});
    strip->setPosition(x, y);
    const std::string line = PathTool::getCommonRes("line7");
    createImage(strip, line, 0, size.height / 2, {0, 0.5});
    // Both ornaments are anchored at their left middle. This one stands at x = width and is
    // flipped about that anchor, so it reaches back into the strip: at width 360 it runs leftwards
    // from 360.
    createImage(strip, line, size.width, size.height / 2, {0, 0.5})->setScaleX(-1);
    auto label = createLabel(fontSize, config::ConfigColor::labelColor(301), {}, size.width / 2,
                             size.height * 0.6, text, strip, 2, {0.5, 0.5});
    return {strip, label};
}

std::shared_ptr<engine::Widget> headingBar(const std::string& text, double width, double x,
                                           double y, const engine::NodePtr& parent) {
    constexpr double kHeight = 30;
    auto bar = engine::Widget::create();
    bar->setName("title_" + text);
    bar->setContentSize(width, kHeight);
    bar->setAnchorPoint(0, 1);
    bar->setPosition(x, y);
    auto bg = createScale9Sprite(PathTool::getBgRes("bg_jianbian9"));
    bg->setAnchorPoint(0, 0);
    bg->setContentSize({width, kHeight});
    bar->addChild(bg);
    createSprite(PathTool::getBgRes("bg_20"), width / 2 - 45, kHeight / 2, bar);
    auto title = createLabel2(20, 302, {}, 10, 0, text, bar);
    title->setName("text");
    title->setAnchorPoint(0, 0.5);
    title->setPosition(10, kHeight / 2);
    // With a null parent or one no longer live the bar is still returned, attached to nothing, and
    // the caller's pointer is what keeps it.
    if (engine::isLive(parent)) parent->addChild(bar);
    return bar;
}

}  // namespace common
