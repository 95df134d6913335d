#pragma once

#include <memory>

#include "common/side_fold.h"
#include "engine/core/geometry.h"
#include "game/dungeon/ui/fb_ui_node.h"

namespace common {
class TabBarButton;
}  // namespace common

namespace engine {
class ImageView;
class Layout;
}  // namespace engine

namespace game {

class ActionAnswerCtrl;
class ActionAnswerSideUI;

// The balloon quiz's side panel: a sliding part with a one-tab bar and the information panel,
// and the arrow that slides it out of the way and back. Hidden during fights.
class ActionAnswerFloorUi : public FbUINode {
  public:
    static constexpr double kBgWidth = 260;
    static constexpr double kBgHeight = 340;
    static constexpr double kSlideTime = 0.2;
    static constexpr double kTabWidth = 110;
    static constexpr double kTabHeight = 40;

    explicit ActionAnswerFloorUi(ActionAnswerCtrl& ctrl) : ctrl(ctrl) {}
    static std::shared_ptr<ActionAnswerFloorUi> New(ActionAnswerCtrl& ctrl) {
        return FbUINode::create<ActionAnswerFloorUi>(ctrl);
    }
    const char* kind() const override { return "ActionAnswerFloorUi"; }

    engine::Size getVSize() const { return {kBgWidth, kBgHeight}; }
    void moveUiAction();
    void updateFloorUi();
    void showMonUI(bool flag);
    void changeIndexHander(int index);
    bool isSliding() const { return fold.isSliding(); }
    bool isOut() const { return fold.isFolded(); }

  protected:
    void ctor() override;

  private:
    ActionAnswerCtrl& ctrl;
    std::shared_ptr<engine::Layout> slide;
    std::shared_ptr<common::TabBarButton> tab_bar;
    std::shared_ptr<engine::ImageView> arrow;
    std::shared_ptr<ActionAnswerSideUI> monUi;
    int cur_index = 0;
    common::SideFold fold{kSlideTime};
};

}  // namespace game
