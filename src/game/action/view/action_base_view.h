#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/countdown.h"
#include "engine/core/node.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/action_page.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Layout;
class ScrollView;
}  // namespace engine
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;

// The base of the event pages: a top part with the event's banner, title, time line, rule line
// and the jump buttons of its panel type and client keywords, above an empty bottom area the
// derived page fills. It keeps the event's countdown; it binds no event and sends nothing.
//
// ActionPage::create runs build() once the page is made (the hooks are virtual, so they cannot
// run from the constructor).
class ActionBaseView : public ActionPage {
  public:
    // The page area in the event window.
    static constexpr double kWidth = 887;
    static constexpr double kHeight = 559;

    ActionBaseView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                   std::vector<HolidaySummary> ranks_list = {});
    ~ActionBaseView() override;
    ActionBaseView(const ActionBaseView&) = delete;
    ActionBaseView& operator=(const ActionBaseView&) = delete;

    // ---- the page contract
    engine::NodePtr rootWnd() const override { return root_wnd; }
    void setVisible(bool flag) override;
    void DeleteMe() override;
    std::optional<int64_t> getHolidayBid() const override { return holiday_bid; }

    // Applies a detail record to the top part; the page contract's two-argument form stays
    // visible beside it.
    using ActionPage::setDataVo;
    void setDataVo(const HolidayDetailPtr& record);
    // Starts the countdown from `seconds`.
    virtual void setLessTime(int64_t seconds);
    // Shows one value of the countdown.
    virtual void setTimeFormatString(int64_t seconds);
    // Scrolls the page's list to its first claimable goal.
    void scrollToButton();

    // ---- fields (the design's names)
    ActionCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    int64_t holiday_bid = 0;
    std::vector<HolidaySummary> ranks_list;
    engine::NodePtr root_wnd;
    std::shared_ptr<engine::Layout> top_container;
    std::shared_ptr<engine::ImageView> action_top_bg;
    std::shared_ptr<engine::ImageView> action_title;
    std::shared_ptr<base::SizedLabel> time_desc_label;
    std::shared_ptr<base::SizedLabel> time_label;
    common::CountdownTo countdown_;
    std::shared_ptr<base::SizedLabel> contentLbl;
    std::shared_ptr<base::SizedLabel> rule_label;
    std::shared_ptr<engine::Layout> bottom_container;
    std::shared_ptr<common::CustomButton> rank_btn;
    std::shared_ptr<common::CustomButton> chong_btn;
    std::shared_ptr<common::RichLabel> useGoods_label;
    std::shared_ptr<common::CustomButton> tips_btn;
    // Set by the derived page.
    HolidayDetailPtr holiday_vo;
    std::shared_ptr<engine::ScrollView> scroll_view;

  protected:
    // Runs the construction: initData, initView, registerEvents.
    void build() override;
    virtual void initData() {}
    virtual void initView();
    virtual void overrideView() {}
    virtual void registerEvents() {}
    virtual void createTopContainer();
    virtual void updateTopPart();

  private:
    void applyClientReward(const std::string& keyword);
    void makeJumpButton(std::shared_ptr<common::CustomButton>& slot, const std::string& label,
                        std::function<void()> action);
    void showKeywordTips(const std::string& keyword);

    // Whether rank_btn came from the panel type (its action stays).
    bool rank_btn_from_type_ = false;
    std::function<void()> rank_action_;
    std::vector<std::shared_ptr<common::CustomButton>> buttons_;
};

}  // namespace game
