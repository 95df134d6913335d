#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/side_fold.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "services/global_event.h"

namespace engine {
class Button;
class ImageView;
}  // namespace engine

namespace common {
class TabBarButton;
struct TabBarEntry;
}  // namespace common

namespace game {

class ActionFenMoCtrl;
class ActionFengMoMonUI;

// The in-dungeon floor bar of a holiday dungeon at the right edge: a sliding holder with the
// dark background, the floor container, the team container with its member list and two tabs
// (floor, team), and an arrow above that slides the holder out to the right or back. Hidden in
// fights by its FbUINode base. The seal-demon bar fills the floor tab with the kill target and
// carries the floor title on tab 1; the mid-autumn bar derives and changes only the hooks.
class ActionFenMoFloorUi : public FbUINode {
  public:
    static constexpr double kWidth = 275;
    static constexpr double kHeight = 264;
    static constexpr double kSlideTime = 0.2;

    explicit ActionFenMoFloorUi(ActionFenMoCtrl* ctrl = nullptr) : ctrl(ctrl) {}
    ~ActionFenMoFloorUi() override;
    const char* kind() const override { return "ActionFenMoFloorUi"; }

    engine::Size getVSize() const { return {kWidth, kHeight}; }
    void checkViewStyle();
    virtual void showMonUI(bool show);
    void setTitleLabel(const std::string& text);
    virtual void changeIndexHander(int index);
    void onTeamUpdate();
    void onTeamInit();
    void checkBlackBg();
    void moveUiAction();
    void registerEvents(bool bind);

    int getCurIndex() const { return cur_index; }
    bool isSliding() const { return fold.isSliding(); }
    const std::optional<std::string>& getTitle() const { return titleStr; }
    const std::shared_ptr<ActionFengMoMonUI>& getMonUi() const { return monUi; }
    const std::vector<engine::NodePtr>& teamRows() const { return rows; }
    const std::shared_ptr<common::TabBarButton>& tabBar() const { return tab_bar; }

  protected:
    void ctor() override;
    // The first tab's look; the seal-demon one carries the floor title as its label.
    virtual common::TabBarEntry floorTabEntry() const;
    // A tap on the tab already selected.
    virtual void onRetap(int index);
    void restoreTitle();
    void onListTapped();

    int cur_index = 0;
    std::optional<std::string> titleStr;
    common::SideFold fold{kSlideTime};
    engine::NodePtr actionNode;
    std::shared_ptr<engine::ImageView> bg;
    engine::LayoutPtr floorContainer;
    engine::LayoutPtr teamContainer;
    engine::ScrollViewPtr list;
    std::shared_ptr<engine::Button> arrow;
    std::shared_ptr<common::TabBarButton> tab_bar;
    std::vector<engine::NodePtr> rows;
    services::GlobalEvent::Handle team_evt = 0;

  private:
    ActionFenMoCtrl* ctrl;
    std::shared_ptr<ActionFengMoMonUI> monUi;
};

}  // namespace game
