#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class ScrollView;
class TextAtlas;
class Sprite;
}  // namespace engine

namespace common {
class CommonAlert;
class RichLabel;
}  // namespace common

namespace game {

class DungeonCtrl;
class DungButton;

// The fire-trial lobby: a tab per fire dungeon within ten levels of the role, the selected
// dungeon's picture, description and best wave, award marks on the tabs, the score rewards
// left today, help, the score shop, team matching and the entry button. The records and the
// day counter are the controller's; the lobby only shows them.
class FireMainUI : public base::BaseView, public std::enable_shared_from_this<FireMainUI> {
  public:
    static constexpr double kWidth = 982;
    static constexpr double kHeight = 594;

    static std::shared_ptr<FireMainUI> New(DungeonCtrl& ctrl);
    explicit FireMainUI(DungeonCtrl& ctrl);
    ~FireMainUI() override;

    void openDung(std::optional<int64_t> bid);
    void showData();
    void initTabs();
    void selectFbItem(int64_t index, bool force = false);
    void judgeTabIcon();
    void updateTimes();
    void autoWithTeam();
    void onEnterTapped();
    static engine::NodePtr createTitle(const engine::NodePtr& parent, double x, double y,
                                       const std::string& text);

    // Read by tests and the controller.
    const std::vector<int64_t>& tabBids() const { return tab_bids; }
    int64_t selectedIndex() const { return select_index; }
    std::optional<int64_t> selectedBid() const { return select_bid; }
    std::optional<int64_t> pendingTarget() const { return target_index; }
    const std::string& mapName() const { return map_name; }
    std::shared_ptr<DungButton> tab(int64_t index) const;
    // The team suggestion of the last entry tap, while it is up.
    std::shared_ptr<common::CommonAlert> teamAlert() const { return team_alert.lock(); }

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void addTab(int64_t index);
    void bindControls(const engine::NodePtr& panel);

    DungeonCtrl& ctrl;
    std::vector<int64_t> tab_bids;
    std::vector<std::shared_ptr<DungButton>> tabs;  // made so far, index - 1
    int64_t select_index = 0;
    std::optional<int64_t> select_bid;
    engine::Value select_row;
    std::string map_name = "bg_1";
    std::optional<int64_t> target_index;
    services::GlobalEvent::Handle times_evt = 0;
    std::weak_ptr<common::CommonAlert> team_alert;

    std::shared_ptr<engine::ScrollView> tab_list;
    std::shared_ptr<engine::Sprite> map_sprite;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::RichLabel> times_label;
    std::shared_ptr<engine::TextAtlas> wave_num;
};

}  // namespace game
