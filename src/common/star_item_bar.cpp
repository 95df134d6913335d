/*
 * Builds a small owned-against-needed bar once and then reuses it: the constructor lays out
 * background, fill, arrow and count with placeholder values, and show moves the same node and
 * refreshes the parts from one comparison.
 */
#include "common/star_item_bar.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/pieces_bar.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"

namespace common {

namespace {

// Six in from the background's left edge, counted from the origin the background and fill stand
// on: -90 / 2 + 6 = -39.
constexpr double kBarArrowX = -StarItemBar::kWidth / 2 + 6;
constexpr double kBarTextSize = 16;
constexpr int64_t kBarTextColour = 5;

}  // namespace

StarItemBar::StarItemBar(const engine::NodePtr& parent, const std::string& name, int z) {
    root_ = engine::Node::create();
    root_->setName(name);
    root_->setContentSize({kWidth, kHeight});
    parent->addChild(root_, z);
    auto back = createImage(root_, PathTool::getProgressRes("bg_loading"), 0, 0);
    common::sizeImage(*back, {kWidth, kHeight});
    fill_ = engine::LoadingBar::create(PathTool::getProgressRes("green1"), 0);
    fill_->setName("star_fill");
    common::sizeBar(*fill_, {kFillW, kFillH});
    root_->addChild(fill_);
    arrow_ = createImage(root_, "", kBarArrowX, 0);
    arrow_->setName("star_arrow");
    text_ = createLabel(kBarTextSize, config::ConfigColor::labelColor(kBarTextColour), {}, 0, 0,
                        "0/0", root_, 2, {0.5, 0.5});
    text_->setName("star_text");
}

void StarItemBar::show(double x, double y, int64_t owned, int64_t need) {
    root_->setVisible(true);
    root_->setPosition(x, y);
    // One call fills the bar, writes the count and tells whether the pieces suffice, so the arrow
    // follows the same verdict as the fill.
    const bool enough = showPiecesBar(*fill_, *text_, owned, need);
    updateImage(arrow_, PathTool::getCommonRes(enough ? "green_up" : "blue_up"), kBarArrowX, 0);
}

void StarItemBar::hide() {
    root_->setVisible(false);
}

}  // namespace common
