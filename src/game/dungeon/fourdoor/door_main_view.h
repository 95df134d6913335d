#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/base_view.h"
#include "game/dungeon/dungeon_const.h"

namespace common {
class RichLabel;
class CommonAlert;
}  // namespace common

namespace game {

class DungeonCtrl;

// The four-door lobby: the dungeon's description, each floor's reward times or the world level
// that opens it, team finding and the entry.
class DoorMainView : public base::BaseView, public std::enable_shared_from_this<DoorMainView> {
  public:
    // The four-door dungeon, whose results the controller routes by the same bid.
    static constexpr int64_t kDungBid = DungeonConst::DungList::DOOR;
    static constexpr int64_t kTeamDest = 13;
    static constexpr double kFrameW = 794;
    static constexpr double kFrameH = 594;

    explicit DoorMainView(DungeonCtrl& ctrl);
    static std::shared_ptr<DoorMainView> New(DungeonCtrl& ctrl) {
        return std::make_shared<DoorMainView>(ctrl);
    }

    void updateTimes();
    void autoWithTeam();
    void onEnterTapped();
    void closeView();

    // The floor-times text shown.
    std::string timesText() const;
    std::shared_ptr<common::CommonAlert> team_alert;

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override { closeView(); }

  private:
    DungeonCtrl& ctrl;
    int64_t _cur_dung_bid = kDungBid;
    engine::NodePtr frame;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::RichLabel> times_label;
};

}  // namespace game
