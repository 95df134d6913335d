#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class GoodsItem;
class RichLabel;
class TabBarButton;
}  // namespace common

namespace game {

class DemonTowerCtrl;

// The side bar inside a tower floor: tower and floor, the boss and its kills, the floor's
// rewards, the link to the line-ups, the patrol button and the team tab. It draws the
// controller's last 13032 and lies on the UI layer; it has no exit of its own.
class DemonTowerSideUI : public engine::Widget {
  public:
    static constexpr double kWidth = 272;
    static constexpr double kHeight = 430;
    static constexpr double kSlide = 0.5;

    static std::shared_ptr<DemonTowerSideUI> create(DemonTowerCtrl& ctrl);
    explicit DemonTowerSideUI(DemonTowerCtrl& owner) : ctrl(owner) {}
    ~DemonTowerSideUI() override;
    const char* kind() const override { return "DemonTowerSideUI"; }

    void updateData();
    void updateDropList(int64_t floor);
    void onBattleExit(bool won);
    void onSceneSuccess();
    void onArrowTouched();
    void updateTeam();
    void onAutoTapped();
    void onFormLinkTapped();
    void selectTab(int index);
    // Drops the bindings and the team buttons; the controller then takes the node off.
    void close();

    engine::Value config;
    int64_t dungIndex = 0;
    int cur_index = 1;
    bool is_normal = true;
    bool moving = false;
    bool is_auto = false;
    std::vector<std::shared_ptr<common::GoodsItem>> drop_list;
    std::vector<int64_t> drop_bids;  // the drops the cells show

    base::SizedLabelPtr title_label;
    base::SizedLabelPtr boss_label;
    base::SizedLabelPtr form_link;
    engine::LayoutPtr form_link_box;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::CustomButton> auto_btn;
    std::shared_ptr<common::TabBarButton> tab_bar;
    engine::LayoutPtr info_panel;
    engine::LayoutPtr member_list;
    engine::LayoutPtr container;
    engine::NodePtr arrow;
    engine::ScrollViewPtr drop_scroll;

  private:
    void open();
    void initView();
    void initCtrl();
    void setAuto(bool on);

    DemonTowerCtrl& ctrl;
    engine::NodePtr team_btns_;
    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
