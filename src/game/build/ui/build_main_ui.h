#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/build/build_cost_item.h"
#include "game/build/ui/build_page.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace common {
class CommonAlert;
class CustomButton;
}  // namespace common

namespace game {

class BuildCtrl;
class RoleVo;

// The life-skill page of the skill window: the next level's costs with the two level-up buttons
// on the left, the vitality cost, the own vitality and the make button on the right, and one of
// the four skill pages over both.
class BuildMainUI : public std::enable_shared_from_this<BuildMainUI> {
  public:
    static constexpr double kWidth = 1000;
    static constexpr double kHeight = 560;
    static constexpr double kPageX = 22;
    static constexpr double kPageY = 22;

    static std::shared_ptr<BuildMainUI> New();

    void openCallback();
    void openTabView(int64_t index);
    void setVisible(bool flag);
    void closeCallBack();
    // The level-up check; levels paid with guild contribution are asked for with their price.
    void upgrade(int64_t times);
    void analyseLevelUp(int64_t times, int64_t flag);
    void registeNotifer(bool flag);

    BuildCtrl* ctrl = nullptr;
    engine::LayoutPtr root;
    int64_t tag_key = 0;
    BuildPagePtr select_view;
    BuildPagePtr mojo_ui, cook_ui, cut_ui, forge_ui;
    std::vector<BuildPagePtr> view_list;

    BuildCostItemPtr item_coin, contrib_need, contrib_own, cost_huoli, own_huoli;
    std::shared_ptr<common::CustomButton> btn_learn, btn_upgrade, btn_build;
    std::shared_ptr<engine::ImageView> help_contrib, help_huoli;
    engine::NodePtr buff_icon;

    services::GlobalEvent::Handle update_lev_evt = 0, succces_evt = 0;
    int64_t assets_evt = 0, buff_evt = 0;

    // The open level-up question, while it shows.
    std::shared_ptr<common::CommonAlert> question;

  private:
    // What a level-up of `times` levels would do now: the levels paid plainly, whether
    // contribution would be covered with coin, whether something is short, and the costs.
    struct LevelUpPlan {
        bool atTop = false, coveredFlag = false, shortFlag = false;
        int64_t plain = 0, covered = 0, coin = 0, contrib = 0;
        PaidRequests::Quote quote;
    };
    LevelUpPlan planLevelUp(int64_t times) const;
    void askLevelUp(int64_t times, const LevelUpPlan& plan);
    std::shared_ptr<common::CustomButton> button(const char* label, const char* name, double x,
                                                 void (BuildMainUI::*onTap)());
    void onLearn() { upgrade(5); }
    void onUpgrade() { upgrade(1); }
    void onBuild();
    RoleVo* bound_role = nullptr;
};

using BuildMainUIPtr = std::shared_ptr<BuildMainUI>;

}  // namespace game
