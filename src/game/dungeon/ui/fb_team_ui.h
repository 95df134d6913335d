#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/one_shot_waits.h"
#include "services/global_event.h"

namespace engine {
class Button;
}

namespace common {
class TabBarButton;
}

namespace game {

// The side bar of the team dungeons in the main screen's upper-left corner: the team's
// members, for the eagle gorge (type 2) also the dungeon's own page, and an arrow that slides
// the bar aside.
class FbTeamUI : public engine::Layout {
  public:
    static constexpr double kHeight = 352;

    // type 1 Gao village, 2 eagle gorge; pure: the team tab only.
    static std::shared_ptr<FbTeamUI> create(int64_t type, bool pure, double width = 280);
    FbTeamUI(int64_t type, bool pure, double width);
    ~FbTeamUI() override;
    const char* kind() const override { return "FbTeamUI"; }

    void open(const engine::NodePtr& parent, std::optional<double> x = {},
              std::optional<double> y = {});
    void changeTab(int64_t index);
    void clickTab(int64_t index);
    void moveView();
    void updateTeam();
    // Binds the team updates and asks for the team's data, or unbinds.
    void registerEvent(bool on);
    void DeleteMe();

    int64_t getCurIndex() const { return cur_index; }
    bool getIsLeft() const { return isLeft; }
    bool isMoving() const { return moving; }

  private:
    // What an ask for the team (13200) was made for: a touch on the team tab, or a switch to it.
    enum class Ask { Touch, Switch };

    void init();
    void askTeam(Ask ask);
    void onTeamCame();
    int64_t teamIndex() const { return _pure ? 1 : 2; }
    void showContent(bool show);

    int64_t _type;
    bool _pure;
    double root_width;
    int64_t cur_index = 1;
    // What the latest ask opens on its answer, handed the member count: the team window for a
    // touch; for a switch, the window only when the role has no team.
    OneShotWaits<Ask, int64_t> team_window{"team window"};
    double _x = 0;
    double _y = 0;
    bool isLeft = false;
    bool moving = false;
    std::shared_ptr<common::TabBarButton> tab_bar;
    std::shared_ptr<engine::Button> arrow_btn;
    engine::ScrollViewPtr scroll;
    std::vector<engine::NodePtr> _team_list;
    engine::NodePtr _view;
    services::GlobalEvent::Handle team_evt = 0;
    services::GlobalEvent::Handle form_evt = 0;
};

}  // namespace game
