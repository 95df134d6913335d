#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/action_reward_item.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class AwardItem;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine

namespace game {

// A row of the recharge goal page: the goal's condition and its rewards; for the VIP goals of
// the player's level and the next, a progress line and a button to the VIP page.
// Made through New; lives as long as its root node.
class ActionRechargeItem : public std::enable_shared_from_this<ActionRechargeItem> {
  public:
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 87;

    static std::shared_ptr<ActionRechargeItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                   int64_t holiday_bid);
    ActionRechargeItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionRechargeItem();
    ActionRechargeItem(const ActionRechargeItem&) = delete;
    ActionRechargeItem& operator=(const ActionRechargeItem&) = delete;

    void updateHolidayVo(const HolidayAim& goal, const ActionRewardItem::Effects& effects);
    void updateGoodsItem(const std::vector<HolidayAim::Item>& rewards);
    void showVipProgress(bool on, int64_t level);
    void showVipBtn(bool on, const std::string& label = "", std::function<void()> fn = {});
    void setVisible(bool on);
    void setPosition(const engine::Vec2& p);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    ActionRewardItem::Effects item_effects;
    std::vector<std::shared_ptr<common::AwardItem>> items_list;
    std::shared_ptr<common::RichLabel> progress;
    std::shared_ptr<engine::ImageView> vip_img;  // "v"
    std::shared_ptr<engine::TextAtlas> vip_num;  // digits "num5"
    std::shared_ptr<common::CustomButton> btn;

  private:
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::Layout> reward_area;
    // The cells, centred while they fit the area, dragged along it when more.
    kit::CellBand band;
    std::shared_ptr<base::SizedLabel> title;
    std::function<void()> btn_action_;
};

// The recharge goal page: daily recharge (panel type 10, rewards from the daily table), VIP goals
// (panel type 6) and plain recharge goals (panel type 37, type 9 being the cash-coupon events'),
// one row per goal.
class ActionRechargeView : public ActionBaseView {
  public:
    static constexpr int64_t kPlainGoalsType = 37;
    static constexpr int64_t kPanelTypes[] = {6, kPlainGoalsType, 10};
    static void registerPanelTypes();

    ActionRechargeView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                       std::vector<HolidaySummary> ranks_list = {});
    ~ActionRechargeView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void clearItem();
    void DeleteMe() override;

    std::vector<std::shared_ptr<ActionRechargeItem>> item_list;
    ActionRewardItem::Effects item_effects;

  protected:
    void initData() override { item_list.clear(); }
    void overrideView() override;

  private:
    // The goals of the daily kind with their rewards from the daily table; none without a group.
    std::optional<std::vector<HolidayAim>> dailyGoals(const HolidayDetail& record) const;
};

}  // namespace game
