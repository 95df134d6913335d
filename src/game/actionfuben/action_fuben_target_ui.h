#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace game {

class ActionFuBenCtrl;
class ActionFuBenTargetItem;

// The mid-autumn target bar at the top of the screen: the targets in their search order, the
// stars of a beaten target flying into its cell, and the cells dealt out at a fresh run.
class ActionFuBenTargetUi : public engine::Layout {
  public:
    static constexpr double kWidth = 461;
    static constexpr double kHeight = 100;
    static constexpr double kFirstX = 50;
    static constexpr double kPitch = 70;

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

    const std::vector<std::shared_ptr<ActionFuBenTargetItem>>& cells() const { return targetList; }
    const engine::Value& shown() const { return targetInfo; }

  private:
    void init();

    ActionFuBenCtrl* ctrl;
    engine::Value targetInfo;
    std::vector<std::shared_ptr<ActionFuBenTargetItem>> targetList;
    std::mt19937 random{std::random_device{}()};
};

}  // namespace game
