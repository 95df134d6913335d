#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/base_view.h"
#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/one_shot_waits.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class GoodsItem;
class TabSelectBar;
}  // namespace common

namespace game {

class DemonTowerLevel;
class DemonTowerMonForm;
class DemonTowerTeamForm;

// The tower window: three tower tabs, the floor list, both line-ups, the floor's drops and
// best teams, and the buttons to enter, match and watch the clear replay. A leader's tower and
// floor choices go to the team as window commands; the server checks that they come from the
// leader.
class DemonTowerView : public base::BaseView, public std::enable_shared_from_this<DemonTowerView> {
  public:
    static constexpr double kFloorStep = 114.5;
    static constexpr double kTowerBase = 118;

    DemonTowerView();
    ~DemonTowerView() override;

    void close() override;
    void openTower(int64_t tab);
    void setSelected(const std::shared_ptr<DemonTowerLevel>& cell);
    // Selects the cell of that floor; nothing for a floor without a cell.
    void selectFloor(int64_t floor);
    int64_t getCurDungBid() const;
    // The player's taps.
    void onFloorTapped(const std::shared_ptr<DemonTowerLevel>& cell);
    void onEnterTapped();
    void onReplayTapped();
    void autoTeamBtnHandle();

    int64_t index = 0;
    std::vector<std::shared_ptr<DemonTowerLevel>> item_list;
    std::shared_ptr<DemonTowerLevel> pre_sel_item;
    std::vector<std::shared_ptr<common::GoodsItem>> drop_list;
    std::map<int64_t, engine::Value> tower_data;
    bool is_open = false;
    bool showCircle = false;

    // Nodes the tests and the controller reach.
    std::shared_ptr<common::TabSelectBar> tabBar;
    base::SizedLabelPtr title_label;
    base::SizedLabelPtr header_label;
    base::SizedLabelPtr count_label;
    engine::LayoutPtr rank_panel;
    engine::LayoutPtr first_kill_panel;
    std::shared_ptr<common::GoodsItem> first_kill_item;
    engine::ScrollViewPtr drop_scroll;
    engine::ScrollViewPtr tower_list;
    std::shared_ptr<engine::ImageView> line;
    std::shared_ptr<DemonTowerMonForm> mon_form;
    std::shared_ptr<DemonTowerTeamForm> team_form;
    std::shared_ptr<common::CustomButton> vedio_btn;
    std::shared_ptr<common::CustomButton> match_btn;
    std::shared_ptr<common::CustomButton> enter_btn;

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void createTabBar();
    void changeTabBarIndex(int64_t tab);
    void changeView(int64_t tab);
    void createTowerList();
    void updateTowerList(const engine::Value& rec);
    void cancelSelect();
    void updateInfo();
    void updateDropList();
    void createReward();
    void updateRankList(const engine::Value& rec);
    void createBtn();
    void updateLinePos();
    void updateBigBgPos();
    void clearItemList();
    void bindEvents();
    void unbindEvents();
    void onSizeBack();
    void openReward(const std::shared_ptr<DemonTowerLevel>& cell);

    engine::LayoutPtr content;
    std::shared_ptr<engine::ImageView> big_bg;
    std::shared_ptr<engine::ImageView> name_plate;
    std::shared_ptr<engine::ImageView> tip_mark;
    engine::Value rank_list;
    services::GlobalEvent::Handle pass_event_ = 0;
    services::GlobalEvent::Handle rank_event_ = 0;
    services::GlobalEvent::Handle team_event_ = 0;
    // "创建队伍": the matching that waits for the team of its own 13201 request.
    OneShotWaits<PendingRequestsBase::Ticket> team_created_{"tower team matching"};
    services::GlobalEvent::Handle vedio_event_ = 0;
    bool line_shown_ = false;
};

}  // namespace game
