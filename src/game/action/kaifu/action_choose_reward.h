#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class AwardItem;
class RichLabel;
}  // namespace common

namespace game {

// An offer of the choose-reward event: a touchable card with its title, item name, cell and
// selection frame.
class ActionChooseRewardItem : public std::enable_shared_from_this<ActionChooseRewardItem> {
  public:
    static constexpr double WIDTH = 190;
    static constexpr double HEIGHT = 230;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionChooseRewardItem> New(ActionCtrl* ctrl,
                                                       const engine::NodePtr& parent);

    ActionChooseRewardItem(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionChooseRewardItem();
    ActionChooseRewardItem(const ActionChooseRewardItem&) = delete;
    ActionChooseRewardItem& operator=(const ActionChooseRewardItem&) = delete;

    void setHolidayBid(int64_t bid) { holiday_bid = bid; }
    void updateHolidayVo(const engine::Value& offer, const kit::Effects& effects,
                         int64_t refreshStatus);
    void onTouch();
    void setVisible(bool flag);
    void setPosition(double x, double y);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    ActionCtrl* ctrl = nullptr;
    engine::Value aim_vo;
    kit::Effects item_effects;
    int64_t refresh_status = 0;
    std::optional<int64_t> holiday_bid;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<common::RichLabel> name;
    std::shared_ptr<engine::ImageView> frame;
    kit::RewardStrip cell;

  private:
    std::shared_ptr<engine::Layout> root;

  private:
    void bindTouch();
};

// The choose-reward page: today's free reward, the offers to pick tomorrow's from, and their
// reroll.
class ActionChooseReward : public ActionBaseView {
  public:
    static void registerPanelTypes();
    // Below a day left the event is on its last day.
    static constexpr int64_t kLastDay = 86400;

    ActionChooseReward(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                       std::vector<HolidaySummary> ranks_list = {});
    ~ActionChooseReward() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setTimeFormatString(int64_t seconds) override;
    void onRefresh();
    // What a reroll costs now: its price and asset.
    std::optional<PaidRequests::Quote> quote() const;
    void onClaim();
    void DeleteMe() override;
    // Whether the summary says less than a day is left.
    bool lastDay() const;

    kit::RowPool<ActionChooseRewardItem> days_list;
    kit::RewardStrip item_list;
    std::vector<std::shared_ptr<engine::ImageView>> icon_list;
    kit::Effects item_effects;
    std::shared_ptr<common::CustomButton> refresh_btn, claim_btn;
    std::shared_ptr<engine::ScrollView> card_view;
    // "今日宝物：", the head of today's row.
    std::shared_ptr<base::SizedLabel> today_title;

  protected:
    void initView() override;
    void registerEvents() override;

  private:
    void drawToday(const engine::Value& rewards);
    std::shared_ptr<engine::Layout> today_;
    int64_t reward_evt_ = 0;
};

}  // namespace game
