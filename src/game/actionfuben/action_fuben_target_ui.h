#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "common/rows_near_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace game {

class ActionFuBenCtrl;
class ActionFuBenTargetItem;

// The mid-autumn target bar at the top of the screen: the targets in their search order, the
// stars of a beaten target flying into its cell, and the cells dealt out at a fresh run. The
// cells run on past the bar as far as the screen reaches; only a longer row scrolls, and it
// makes only the cells near the part shown.
class ActionFuBenTargetUi : public engine::Layout {
  public:
    static constexpr double kWidth = 461;
    static constexpr double kHeight = 100;
    static constexpr double kFirstX = 50;
    static constexpr double kPitch = 70;
    static constexpr double kLeaveGap = 8;
    // The row's least visible width: its cells end before the rules button.
    static constexpr double kRowWidth = kWidth - 50;

    static std::shared_ptr<ActionFuBenTargetUi> create(ActionFuBenCtrl* ctrl);
    explicit ActionFuBenTargetUi(ActionFuBenCtrl* ctrl) : ctrl(ctrl) {}
    const char* kind() const override { return "ActionFuBenTargetUi"; }

    void updateTargetUi(const engine::Value& floorData);
    void updateTargetList(const engine::Value& list);
    void playReflashEffect();
    void playFloatStarNum(int64_t stars, int64_t position);
    void floatStarPartical(int64_t count, engine::Vec2 from, engine::Vec2 to,
                           std::function<void()> done);
    void onCellTapped();

    // The cells by position, null where a position lies far from the part shown.
    const std::vector<std::shared_ptr<ActionFuBenTargetItem>>& cells() const { return targetList; }
    const engine::Value& shown() const { return targetInfo; }
    const engine::ScrollViewPtr& row() const { return cellRow; }

  private:
    void init();
    // Makes the cells near the shown part of the row and drops those far from it.
    void makeCellsNearView();
    engine::NodePtr makeCell(size_t at);
    engine::Vec2 placeOf(size_t at) const;
    // How many cells the row holds before the corner of the dungeon's leave button.
    size_t cellsToLeaveButton() const;

    ActionFuBenCtrl* ctrl;
    engine::Value targetInfo;
    std::vector<std::shared_ptr<ActionFuBenTargetItem>> targetList;
    // The element each position shows; positions past a shorter list keep theirs.
    std::vector<engine::Value> cellInfo;
    engine::ScrollViewPtr cellRow;
    // The positions' cells near the part shown, each filled from cellInfo when it is made.
    std::unique_ptr<common::NearViewRows> near_;
    double rowWidth = kRowWidth;  // to the screen's right edge, in whole cells
    std::mt19937 random{std::random_device{}()};
};

}  // namespace game
