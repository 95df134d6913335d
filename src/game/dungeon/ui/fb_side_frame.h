#pragma once

#include <memory>
#include <string>

#include "common/side_fold.h"
#include "game/dungeon/ui/fb_ui_node.h"

namespace engine {
class ImageView;
}
namespace base {
class SizedLabel;
}

namespace game {

// The frame of an in-dungeon side bar at the right edge: two tabs over a panel (the dungeon's
// panel, then the own team), and an arrow that stays in place and slides the rest out to the
// right, or back, in 0.2 s; taps on the arrow while it slides are ignored. Tapping the team tab
// again opens the own team's window. Hidden during fights (FbUINode).
class FbSideFrame : public FbUINode {
  public:
    static constexpr double kTabW = 110;
    static constexpr double kTabH = 48;
    static constexpr double kTabTitle = 21;
    static constexpr double kSlideTime = 0.2;
    static constexpr double kSlideGap = 20;

    const char* kind() const override { return "FbSideFrame"; }

    // Tab 1 (the dungeon's panel) or 2 (the team).
    void changeIndexHander(int index);
    void moveUiAction();
    void setTabTitle(const std::string& text);

    int selectedTab() const { return cur_index; }
    bool isSlidOut() const { return fold.isFolded(); }
    bool isSliding() const { return fold.isSliding(); }
    const engine::NodePtr& getPanel() const { return panel; }
    const engine::NodePtr& getTeamNode() const { return team; }

  protected:
    // Builds the frame for a panel of that size, tabs labelled as given.
    void buildFrame(double panelWidth, double panelHeight, const std::string& tab1,
                    const std::string& tab2);
    // The team tab was selected (each time it becomes selected).
    virtual void onTeamShown() {}

  private:
    double panel_w = 0;
    int cur_index = 1;
    common::SideFold fold{kSlideTime};
    engine::NodePtr moving, panel, team;
    std::shared_ptr<engine::ImageView> arrow, tab1_bg, tab2_bg;
    std::shared_ptr<base::SizedLabel> tab1_title;
};

}  // namespace game
