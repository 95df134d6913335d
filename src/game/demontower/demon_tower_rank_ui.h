#pragma once

#include <cstdint>
#include <memory>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "game/demontower/demon_tower_dialog.h"

namespace common {
class RichLabel;
class TabSelectBar;
}  // namespace common

namespace game {

// The best teams of a floor: a tab per team (three at most), the chosen team's name line,
// floor and place, turns, clear time and members; a member opens the ranking's role popup.
class DemonTowerRankUI : public DemonTowerDialog {
  public:
    static std::shared_ptr<DemonTowerRankUI> New();
    ~DemonTowerRankUI() override;

    void setData(const engine::Value& team_list);
    void updateData(int64_t index);

    engine::Value list;
    std::shared_ptr<common::TabSelectBar> tabBar;
    std::shared_ptr<common::RichLabel> rank_info;
    base::SizedLabelPtr huihe_num;
    base::SizedLabelPtr pass_time;
    engine::LayoutPtr member_ct;
    // The role popup's state: made on the first member touch, shown or hidden per touch.
    bool oper_made = false;
    bool oper_visible = false;

  protected:
    DemonTowerRankUI();
    void initView() override;
    void closeCallBack() override;

  private:
    void openTabByList();
    void onMemberTouched(const engine::Value& member);
};

}  // namespace game
