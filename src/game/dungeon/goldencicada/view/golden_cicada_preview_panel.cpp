/*
 * Builds a framed scrolling list of reward rows and fills it gradually. overrideView makes the
 * lines, the scroll view and the arrow; setRankData then reads the preview config, sizes the inner
 * area and schedules one delayed callback per row, so it has nothing to fill until overrideView
 * has run. Each callback makes a cell through New and hands it its config row. The panel's serial
 * ties the callbacks to the fill that scheduled them, and the cell adapts the row's title before
 * the base class draws it.
 */
#include "game/dungeon/goldencicada/view/golden_cicada_preview_panel.h"

#include <algorithm>
#include <string>

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kListBottom = 40;
constexpr double kLineWidth = 615;
constexpr double kCaptionSize = 20;
constexpr double kCaptionWidth = 185;
constexpr double kBottomStripHeight = 2;
constexpr double kArrowOut = 15;

}  // namespace

std::shared_ptr<GoldenCicadaPreviewCell> GoldenCicadaPreviewCell::New(const engine::NodePtr& parent,
                                                                      engine::Vec2 position) {
    auto cell = std::make_shared<GoldenCicadaPreviewCell>();
    cell->build(parent, position);
    const engine::LayoutPtr& root = cell->getRoot();
    if (const auto bg = std::dynamic_pointer_cast<engine::ImageView>(root->getChildByName("bg")))
        bg->loadTexture(common::PathTool::getBgRes("bg_16"));
    auto strip = common::createSizedImage(root, common::PathTool::getBgRes("bg_15"),
                                          {kWidth, kBottomStripHeight}, kWidth / 2, 0, {0.5, 0});
    strip->setName("bottom_strip");
    // The caption is made here at its own size; the base's setCaption reuses it.
    cell->caption = common::createRichLabel(kCaptionSize, 302, {0, 0.5}, {20, kHeight / 2}, 2, 0,
                                            kCaptionWidth);
    cell->caption->setName("caption");
    root->addChild(cell->caption);
    // The arrows flanking a scrolling strip, hidden until one has more than four rewards.
    for (const char* name : {"arrow_left", "arrow_right"}) {
        auto arrow = common::createImage(root, common::PathTool::getCommonRes("btn_jiantou1"), 0,
                                         kHeight / 2);
        arrow->setName(name);
        arrow->setVisible(false);
        // Wrapping the literal in std::string compares the text; two char pointers would be
        // compared by address. The one picture serves both sides, mirrored for the right.
        if (name == std::string("arrow_right")) arrow->setScaleX(-1);
        // setRankData reads this list by index, left at 0 and right at 1, so the order of the
        // names above matters and a cell has to come from New.
        cell->side_arrows.push_back(arrow);
    }
    return cell;
}

// A nil row leaves the cell as it was.
void GoldenCicadaPreviewCell::setRankData(const Value& row) {
    if (row.isNil()) return;
    // The table gives the title as a number; the base reads a list.
    Value copy = row.shallowCopy();
    // A title of 5 becomes the list {5}, while a title that is already a table passes unchanged.
    // The change goes into the copy, so the config's own row keeps its number.
    const Value title = row["title"];
    copy.set("title", title.isTable() ? title : Value::array({title}));
    DeviltrainPreviewCell::setRankData(copy);
    // The base's own arrow pictures give way to the row's pair, 15 outside the strip.
    for (const char* name : {"arrow_left", "arrow_right"})
        for (const auto& child : root->getChildren())
            if (child->getName() == name &&
                std::find(side_arrows.begin(), side_arrows.end(), child) == side_arrows.end()) {
                // The cell's own arrows bear the same names, hence the search in side_arrows
                // before removing. The loop ends right after a removal because the child list it
                // walks has just changed.
                child->removeFromParent();
                break;
            }
    if (!arrows || !strip) return;
    const double left = strip->getPositionX();
    const double right = left + strip->getContentSize().width;
    // The strip's x counts as its left edge: with x 200 and width 300 the arrows stand at 185 and
    // 515.
    side_arrows[0]->setPosition(left - kArrowOut, kHeight / 2);
    side_arrows[1]->setPosition(right + kArrowOut, kHeight / 2);
    for (const auto& arrow : side_arrows)
        arrow->setVisible(true);
}

void GoldenCicadaPreviewPanel::init() {
    DeviltrainMsgPreview::init();
    title_assets = common::PathTool::getTxtRes("jianlizonglan");
}

void GoldenCicadaPreviewPanel::overrideView() {
    rows_.clear();
    // The list spans 40 to 401, which puts the top line at 405, the bottom line at 36 and the
    // arrow at 24.
    const double top = kListBottom + kListHeight;
    top_line = common::createSizedImage(root_panel, common::PathTool::getCommonRes("line1"),
                                        {kLineWidth, 2}, WIDTH / 2, top + 4);
    top_line->setName("top_line");
    scrollView = common::createScrollView(WIDTH, kListHeight, 0, kListBottom, root_panel);
    scrollView->setName("reward_list");
    bottom_line = common::createSizedImage(root_panel, common::PathTool::getCommonRes("line1"),
                                           {kLineWidth, 2}, WIDTH / 2, kListBottom - 4);
    bottom_line->setName("bottom_line");
    arrow = common::createImage(root_panel, common::PathTool::getCommonRes("btn_jiantou1"),
                                WIDTH / 2, kListBottom - 16);
    arrow->setRotation(90);
    arrow->setName("arrow");
}

void GoldenCicadaPreviewPanel::setRankData() {
    if (!scrollView) return;
    clearRows();
    const std::vector<Value> rows = GoldenCicadeCtrl::getInstance().getData().getPreviewConfig();
    setInnerRows(static_cast<int64_t>(rows.size()));
    const uint64_t mine = serial;
    const std::weak_ptr<MineGuildRank> weak = weak_from_this();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int64_t r = static_cast<int64_t>(i) + 1;
        // The delay grows with the row number, 1/30 for row 1 and 10/30 for row 10, so the rows
        // appear from the top down.
        common::delayRun(root_panel, static_cast<double>(r) / 30, [weak, mine, r, row = rows[i]] {
            const auto self = std::static_pointer_cast<GoldenCicadaPreviewPanel>(weak.lock());
            // The panel may be gone, or filled anew, by the time this runs; a row from an earlier
            // fill must not land in the current list.
            if (!self || self->serial != mine || !self->scrollView) return;
            // Row 1 sits one step below the top of the inner area and each later row one step
            // lower, so innerHeight has to be set by setInnerRows first.
            const double y = self->innerHeight - kRowStep * static_cast<double>(r);
            auto cell = GoldenCicadaPreviewCell::New(self->scrollView, {0, y});
            self->rows_.push_back(cell);
            cell->setRankData(row);
        });
    }
}

}  // namespace game
