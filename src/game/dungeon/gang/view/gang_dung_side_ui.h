#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/side_fold.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
}
namespace common {
class CustomButton;
class RichLabel;
class ScrollVerticalView;
}  // namespace common

namespace game {

class SidebarTeamUI;

// The guild defence's side bar, 275 x 326: the rules and the difficulty button outside the
// run, the guild's live point ranking during it, and a tab with the own team. It stays on
// screen in fights and folds instead.
class GangDungSideUI : public FbUINode {
  public:
    static constexpr double kWidth = 275;
    static constexpr double kHeight = 326;
    static constexpr double kSlide = 0.2;
    static constexpr double kRankRefresh = 20;
    static constexpr int kRankRows = 80;

    static std::shared_ptr<GangDungSideUI> create() { return FbUINode::create<GangDungSideUI>(); }
    const char* kind() const override { return "GangDungSideUI"; }

    void onDataUpdate();
    void onRankUpdate();
    void onFightChanged() override;
    // The tab 1 or 2 touched.
    void onTabTouched(int index);
    // The fold arrow touched.
    void moveUiAction();

    int cur_index = 1;
    int64_t tabStatus = 0;
    bool isFolded() const { return fold_.isFolded(); }
    bool isSliding() const { return fold_.isSliding(); }
    // The ranking timer's tick (every 20 seconds).
    void onRankTimer();

  protected:
    void ctor() override;

  private:
    void initView();

    engine::NodePtr moving_, panel_, waitPart_, rankPart_, team_;
    std::shared_ptr<engine::ImageView> arrow_, tab1_, tab2_, tab1Title_;
    std::shared_ptr<common::RichLabel> rule_;
    std::shared_ptr<common::CustomButton> selectBtn_;
    std::shared_ptr<common::ScrollVerticalView> list_;
    common::SideFold fold_{kSlide};
    std::shared_ptr<SidebarTeamUI> teamList_;  // made at the first opening of the team tab
    double fightOffset_ = 0;
    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
