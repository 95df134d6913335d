/*
 * Shared building blocks for the endless views: mode words and image names, a reusable strip of
 * reward cells, a dimmed root with a centred window on it, and medal images. The functions keep no
 * state of their own; showAwardCells works on a cell vector that the caller keeps between calls.
 * The text and image lookups answer an unmatched mode or place with an empty string.
 */
#include "game/endless/view/endless_view_common.h"

#include <algorithm>

#include "common/award_item.h"
#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/screen_root.h"
#include "game/endless/endless_const.h"

namespace game::endless_view {

std::string modeWord(int64_t type) {
    if (type == EndlessMode::Hard) return "困难";
    if (type == EndlessMode::Hell) return "地狱";
    return "";
}

// A mode without a word leaves just the count: wave 30 gives 困难30波 for Hard and 30波 for a mode
// that is neither Hard nor Hell.
std::string waveText(int64_t type, int64_t wave) {
    return modeWord(type) + std::to_string(wave) + "波";
}

std::string modeImage(int64_t type) {
    if (type == EndlessMode::Hard) return "difficult";
    if (type == EndlessMode::Hell) return "diyu";
    return "";
}

double showAwardCells(const engine::NodePtr& parent,
                      std::vector<std::shared_ptr<common::AwardItem>>& cells,
                      const std::vector<config::AwardCell>& list, double x, double y, double pitch,
                      double scale) {
    for (size_t i = 0; i < list.size(); ++i) {
        // The vector grows when the list is longer than before. Parent, scale and anchor are
        // applied at creation, so a later call with other values does not change existing cells.
        if (i >= cells.size()) {
            auto cell = common::AwardItem::New(parent);
            cell->setScale(scale);
            cell->setAnchorPoint(0, 0.5);
            cell->addDefaultTip();
            cells.push_back(cell);
        }
        auto& cell = cells[i];
        cell->setData(list[i].id, list[i].count);
        cell->setPosition(x + pitch * static_cast<double>(i), y);
        cell->setVisible(true);
    }
    // Surplus cells stay for reuse: with 4 cells and a list of 2, the last two are hidden.
    for (size_t i = list.size(); i < cells.size(); ++i)
        cells[i]->setVisible(false);
    return x + pitch * static_cast<double>(list.size());
}

engine::LayoutPtr createDimRoot(const std::string& name, int opacity,
                                std::function<void()> outside) {
    // Clamped before the cast, as 300 would otherwise wrap to 44.
    auto root = common::ScreenRoot::create(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    root->setName(name);
    // Without a callback no handler is installed, since calling an empty std::function throws.
    if (outside) common::handleTouchEnded(root, [outside](engine::Widget*) { outside(); });
    return root;
}

// How far past a window's edge the button at its corner reaches.
constexpr double kCornerReach = 30;

// The corner button counts on both sides in the width test below: a 410 wide window needs 410 + 2
// * 30 = 470.
engine::LayoutPtr createWindow(const engine::NodePtr& root, double width, double height,
                               const std::string& name, const std::string& background) {
    const auto& g = common::GlobalConstants::getInstance();
    auto panel = engine::Layout::create();
    panel->setName(name);
    panel->setContentSize(width, height);
    panel->setAnchorPoint(0.5, 0.5);
    panel->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    // A narrow screen that does not hold the window with the close button at its corner shrinks
    // it as it shrinks the design frame, by the screen's rate.
    if (g.SCALE_RATE > 0 && g.SCALE_RATE < 1 && width + 2 * kCornerReach > g.VISIBLE_WIDTH)
        panel->setScale(g.SCALE_RATE);
    panel->setTouchEnabled(true);
    // Keeps a touch on the window from also reaching the root behind it, where it would count as a
    // touch outside.
    panel->setSwallowTouches(true);
    if (!background.empty()) {
        panel->setBackGroundImageScale9Enabled(true);
        panel->setBackGroundImage(background);
    }
    root->addChild(panel);
    return panel;
}

std::string medalImage(int64_t place) {
    if (place < 1 || place > 3) return "";
    return common::PathTool::getRankRes(std::string("r").append(std::to_string(place)));
}

}  // namespace game::endless_view
