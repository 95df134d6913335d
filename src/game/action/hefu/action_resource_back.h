#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "services/global_event.h"

namespace common {
class TabSelectBar;
}

namespace game {

class ActionResourceBackItem;

// The resource recovery page: one sub-tab per recovery type, one row per recoverable activity
// (four more rows each time the list is scrolled to its bottom), and "一键找回".
class ActionResourceBack : public ActionBaseView {
  public:
    static void registerPanelTypes();
    static constexpr int64_t one_page_num = 4;

    ActionResourceBack(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid,
                       std::vector<HolidaySummary> ranksList);
    ~ActionResourceBack() override;

    bool openTabByName(int64_t bid) override;
    void changeTabBarIndex(int index);
    void updateRedCirclePoint() override;
    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setHolidayBid(int64_t bid) override { holiday_bid = bid; }
    void loadNextPage();
    void onRecoverAll();
    void DeleteMe() override;

    const std::vector<std::shared_ptr<ActionResourceBackItem>>& rows() const { return item_list; }
    int64_t cur_page = 0, pages_num = 0;
    std::shared_ptr<common::TabSelectBar> sub_tabs;

  protected:
    void initData() override;
    void overrideView() override;
    // The sign-in banner and title unless the page's holiday summary names the event's own.
    void updateTopPart() override;
    void registerEvents() override;

  private:
    void layoutRows();

    engine::Value aim_list;
    std::vector<std::shared_ptr<ActionResourceBackItem>> item_list;
    std::shared_ptr<base::SizedLabel> empty_label;
    std::shared_ptr<common::CustomButton> all_btn, help_btn;
    bool building_ = false;
    services::GlobalEvent::Handle reward_evt = 0;
};

}  // namespace game
