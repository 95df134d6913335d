#pragma once

#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "common/side_fold.h"
#include "common/tab_bar_button.h"
#include "engine/core/geometry.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

// The contest's side panel at the upper right: the area, countdown, floor, score, income, the
// next floor's score, the floor reward and the exit button. It folds away during battles.
class ChiefSideViwe : public std::enable_shared_from_this<ChiefSideViwe> {
  public:
    static constexpr double kWidth = 275;
    static constexpr double kHeight = 268;
    static constexpr double kMoveTime = 0.2;

    static std::shared_ptr<ChiefSideViwe> New();
    static engine::Size getVSize() { return {kWidth, kHeight}; }
    ~ChiefSideViwe();

    void updateSceneInfo();
    void hideSideView();
    void moveUiAction();
    void onRewardTap();
    bool isExpanded() const { return !fold.isFolded(); }
    bool isMoving() const { return fold.isSliding(); }

    const engine::LayoutPtr& getRoot() const { return root; }
    engine::LayoutPtr slide, ready_group, floor_group, reward_box;
    std::shared_ptr<common::TabBarButton> title_bar;
    base::SizedLabelPtr ready_time, floor_num, score_label, floor_time, bottom_line;
    std::shared_ptr<common::RichLabel> income;
    std::shared_ptr<engine::Node> reward_cell;

  private:
    void build();
    void buildReady();
    void setTitle(const std::string& text);
    void buildFloor();
    void fillFloor();
    void setLessTime(const base::SizedLabelPtr& label);
    void onEnterFight();
    void onExitFight();
    void unbind();

    engine::LayoutPtr root;
    std::shared_ptr<engine::Node> arrow;
    common::SideFold fold{kMoveTime};
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
