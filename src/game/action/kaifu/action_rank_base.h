#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "game/action/holiday_vo.h"
#include "game/action/rank/rank_tools.h"
#include "game/action/view/action_page.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Layout;
class ScrollView;
}  // namespace engine
namespace common {
class CustomButton;
class TabSelectBar;
}  // namespace common

namespace game {

class ActionCtrl;
class ActionRankHead;
class ActionRankItem;

// The opening-server ranking page of the event window: a row of tabs, one per ranking
// holiday; for the selected ranking the first three players, the own place, the announcement
// date or the countdown to settlement and a button to the matching ranking list. Derived pages
// fill the lower area. Call build() at the end of the derived constructor.
class ActionRankBase : public ActionPage {
  public:
    static constexpr double kWidth = 887;
    static constexpr double kHeight = 559;

    ActionRankBase(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid,
                   std::vector<HolidaySummary> ranksList);
    ~ActionRankBase() override;
    ActionRankBase(const ActionRankBase&) = delete;
    ActionRankBase& operator=(const ActionRankBase&) = delete;

    // ---- the page contract
    engine::NodePtr rootWnd() const override;
    void setVisible(bool flag) override;
    void DeleteMe() override;
    std::optional<int64_t> getHolidayBid() const override { return holiday_bid; }
    std::optional<int64_t> getSecHolidayBid() const override { return sec_holiday_bid; }
    bool openTabByName(int64_t bid) override;
    void updateRedCirclePoint() override;

    void changeTabBarIndex(int index);
    void setLessTime(int64_t seconds);
    void setTimeFormatString(int64_t seconds);

    // ---- fields (the design's names)
    ActionCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    std::vector<HolidaySummary> ranks_list;
    int64_t holiday_bid = 0;
    std::optional<int64_t> sec_holiday_bid;
    HolidayDetailPtr holiday_vo, holiday_sec_vo;
    std::shared_ptr<common::TabSelectBar> tab_bar;
    std::array<std::shared_ptr<ActionRankHead>, 3> rank_heads;
    std::shared_ptr<base::SizedLabel> time_label, rank_label;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<engine::Layout> top_container, bottom_container;

  protected:
    void build() override;
    virtual void initData() {}
    virtual void overrideView() {}
    virtual void registerEvents() {}
    virtual void onDelete() {}

  private:
    void initView();
    void createTabBar();
    void createTopContainer();
    void onRankButton();

    std::shared_ptr<engine::Layout> root_wnd;
    bool building_ = false;
};

}  // namespace game
