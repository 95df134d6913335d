#include "game/alchemy/alchemy_right_view.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

std::pair<std::shared_ptr<engine::Widget>, std::shared_ptr<base::SizedLabel>>
AlchemyRightView::createTitleTxt(const std::string& text, double x, double y) {
    auto strip = engine::Layout::create();
    strip->setContentSize(kTitleWidth, kTitleHeight);
    strip->setAnchorPoint({0.5, 1});
    strip->setPosition(x, y);
    const std::string line = common::PathTool::getCommonRes("line7");
    common::createImage(strip, line, 60, kTitleHeight / 2);
    common::createImage(strip, line, kTitleWidth - 60, kTitleHeight / 2)->setScaleX(-1);
    auto label = common::createLabel(22, config::ConfigColor::labelColor(301), {}, kTitleWidth / 2,
                                     kTitleHeight / 2, text, strip, 2, {0.5, 0.5});
    return {strip, label};
}

}  // namespace game
