#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class RichLabel;
class TabSelectBar;
}  // namespace common

namespace game {

// A goal of a cash-coupon event: its condition, the coupons it gives and the claim (or, for the
// recharge event while unmet, the way to recharge).
class ActionCashItem : public std::enable_shared_from_this<ActionCashItem> {
  public:
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 87;
    // The event whose unmet goals lead to recharge.
    static constexpr int64_t kRechargeEvent = 91008;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionCashItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                               int64_t holiday_bid);

    ActionCashItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionCashItem();
    ActionCashItem(const ActionCashItem&) = delete;
    ActionCashItem& operator=(const ActionCashItem&) = delete;

    void updateHolidayVo(const HolidayAim& aim);
    void updateBtnState(std::optional<int64_t> status);
    void flyToBackPack() const;
    void onButton();
    std::optional<int64_t> getAim() const;
    void setHolidayBid(int64_t bid) { holiday_bid = bid; }
    int64_t getHolidayBid() const { return holiday_bid; }
    void setVisible(bool flag);
    void setPosition(double x, double y);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    std::string btn_state;
    kit::ClaimLock is_geting;
    std::shared_ptr<base::SizedLabel> condition, count, small;
    std::shared_ptr<engine::ImageView> coupon_icon;
    std::shared_ptr<common::CustomButton> btn;

  private:
    std::shared_ptr<engine::Layout> root;

  private:
    void bindTouch();
};

// The cash-coupon events of one panel type under tabs of their own, with the coupon counter and
// the way to the prize shop.
class ActionCashView : public ActionBaseView {
  public:
    static void registerPanelTypes();
    static constexpr int64_t kCouponCode = 22;

    ActionCashView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                   std::vector<HolidaySummary> ranks_list = {});
    ~ActionCashView() override;

    bool openTabByName(int64_t bid) override;
    void changeTabBarIndex(int index);
    void updateRedCirclePoint() override;
    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void DeleteMe() override;

    kit::RowPool<ActionCashItem> item_list;
    std::shared_ptr<common::TabSelectBar> tab_bar;
    std::shared_ptr<base::SizedLabel> coupon_num;
    std::shared_ptr<engine::ImageView> coupon_icon;
    std::shared_ptr<common::CustomButton> exchange_btn;

  protected:
    void overrideView() override;
    void registerEvents() override;

  private:
    void createTabBar();
    void flyCoupon(int64_t code, const engine::Vec2& from);
    int64_t reward_evt_ = 0, fly_evt_ = 0, role_evt_ = 0;
};

}  // namespace game
