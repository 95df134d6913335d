/*
 * Declares a reward table page and the row type that it keeps in a pool. The page fills the rows
 * from the holiday's detail and finds the row of a granted reward by its aim.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace game {

// A reward tier of the guild ranking: the condition, the leader's and the members' rewards.
class ActionGuildItem {
  public:
    // Split into the condition's 273 and two reward columns of kColumnW.
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 87;
    static constexpr double kColumnW = 300;

    explicit ActionGuildItem(const engine::NodePtr& parent);
    ~ActionGuildItem();
    // Not copyable, because the destructor removes root from its parent: a copy sharing that node
    // would take it away from the row still in use.
    ActionGuildItem(const ActionGuildItem&) = delete;
    ActionGuildItem& operator=(const ActionGuildItem&) = delete;

    void updateHolidayVo(const HolidayAim& aim, const kit::Effects& marks);
    std::optional<int64_t> getAim() const;
    void flyToBackPack() const;
    void setVisible(bool flag);
    void setPosition(double x, double y);

    // The tier shown, empty before the first updateHolidayVo.
    std::optional<HolidayAim> holiday_vo;
    std::shared_ptr<base::SizedLabel> condition;
    kit::RewardStrip leader, members;

  private:
    std::shared_ptr<engine::Layout> root, leader_area_, member_area_;
};

// The guild ranking's reward table of the merged-server events; it shows the tiers only.
class ActionGuildRank : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionGuildRank(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                    std::vector<HolidaySummary> ranks_list = {});
    ~ActionGuildRank() override;

    void setDataVo(const HolidayDetailPtr& detail, bool asked) override;
    void DeleteMe() override;

    kit::RowPool<ActionGuildItem> item_list;
    kit::Effects item_effects;

  protected:
    void overrideView() override;
    void registerEvents() override;

  private:
    // The handle of the reward event; 0 means that nothing is bound.
    int64_t reward_evt_ = 0;
};

}  // namespace game
