#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/node.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/action_page.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Layout;
class Sprite;
class TextAtlas;
}  // namespace engine
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;
class ActionRankHead;

// The base of the ranking window's page and of the pages that share its construction: a top
// area with the holiday's title images, the place-1 head, the rule text, the countdown, the
// own place and a button to the general ranking, above a lower area derived pages fill. A
// derived page calls build() at the end of its constructor.
class ActionRankBaseView : public ActionPage {
  public:
    static constexpr double kWidth = 887;
    static constexpr double kHeight = 559;

    ActionRankBaseView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t bid);
    ~ActionRankBaseView() override;
    ActionRankBaseView(const ActionRankBaseView&) = delete;
    ActionRankBaseView& operator=(const ActionRankBaseView&) = delete;

    // ---- the page contract
    engine::NodePtr rootWnd() const override;
    void setVisible(bool flag) override;
    void DeleteMe() override;
    std::optional<int64_t> getHolidayBid() const override { return holiday_bid; }
    void setHolidayBid(int64_t bid) override { holiday_bid = bid; }
    std::optional<int64_t> getSecHolidayBid() const override { return sec_holiday_bid; }
    void setSecHolidayBid(int64_t bid) override { sec_holiday_bid = bid; }
    std::optional<int64_t> getThirdHolidayBid() const { return third_holiday_bid; }
    void setThirdHolidayBid(std::optional<int64_t> bid) { third_holiday_bid = bid; }
    virtual void setThirdDataVo(const HolidayDetailPtr&, bool /*asked*/) {}
    // Forgets the third holiday's detail (the window does it at each tab switch).
    virtual void clearThirdDataVo() {}

    void updateBtnLabel();
    void updateAssetsRes();
    void setLessTime(int64_t seconds);
    virtual void setTimeFormatString(int64_t seconds);
    // Toggles the ranking role menu for a head's record.
    void openRoleChat(const engine::Value& record);

    // ---- fields (the design's names)
    ActionCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    int64_t holiday_bid = 0;
    std::optional<int64_t> sec_holiday_bid;
    std::optional<int64_t> third_holiday_bid;
    std::shared_ptr<engine::Layout> root_wnd, top_container, bottom_container;
    std::shared_ptr<ActionRankHead> rank_head1;
    std::shared_ptr<engine::Sprite> rank_title, power_label, line;
    std::shared_ptr<engine::ImageView> title_image;
    std::shared_ptr<engine::TextAtlas> power_value;
    std::shared_ptr<common::RichLabel> rule_str;
    std::shared_ptr<base::SizedLabel> time_desc_label, time_label, rank_label;
    std::shared_ptr<common::CustomButton> btn;
    bool oper_made = false, oper_visible = false;

  protected:
    void build() override;
    virtual void initData() {}
    // A page that replaces the layout overrides it (no top area, no lower area).
    virtual void initView();
    virtual void overrideView() {}
    virtual void registerEvents() {}
    virtual void onDelete() {}
    void createTopContainer();

  private:
    void onTopButton();
    // The item shown as the title when the holiday has an icon and no title image.
    std::optional<int64_t> title_item_;
};

}  // namespace game
