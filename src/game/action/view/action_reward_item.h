#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "game/action/holiday_vo.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Layout;
}
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;

// One goal row of a reward page: the goal's condition, its reward cells, a count and the claim
// button. Cells are reused by position.
class ActionRewardItem : public std::enable_shared_from_this<ActionRewardItem> {
  public:
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 87;

    // The effects of the reward items by item bid: effect_1 (highlight), effect_2 (tag).
    using Effects = std::map<int64_t, HolidayDetail::ItemEffect>;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionRewardItem> New(ActionCtrl* ctrl,
                                                 const engine::NodePtr& parent_wnd,
                                                 std::optional<int64_t> holiday_bid = std::nullopt,
                                                 std::optional<double> itemHeight = std::nullopt);

    ActionRewardItem(ActionCtrl* ctrl, const engine::NodePtr& parent_wnd,
                     std::optional<int64_t> holiday_bid = std::nullopt,
                     std::optional<double> itemHeight = std::nullopt);
    ~ActionRewardItem();
    ActionRewardItem(const ActionRewardItem&) = delete;
    ActionRewardItem& operator=(const ActionRewardItem&) = delete;

    void updateHolidayVo(const HolidayAim& goal, const Effects& item_effects);
    void updateBtnState(std::optional<int64_t> status);
    void updateGoodsItem(const std::vector<HolidayAim::Item>& items);
    void setRichContent(const HolidayAim& goal);
    // Flies the shown rewards to the bag.
    void flyToBackPack();

    std::optional<int64_t> getAim() const;
    std::optional<int64_t> getHolidayBid() const { return holiday_bid; }
    void setHolidayBid(int64_t bid) { holiday_bid = bid; }
    void setVisible(bool flag);
    void setPosition(const engine::Vec2& point);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    // The reward cells made so far (shown or hidden).
    const std::vector<std::shared_ptr<common::AwardItem>>& cells() const { return items_list; }
    void DeleteMe();

    // ---- fields (the design's names)
    ActionCtrl* ctrl = nullptr;
    std::optional<int64_t> holiday_bid;
    double itemHeight = HEIGHT;
    double addHeight = 0;
    std::optional<HolidayAim> holiday_vo;
    Effects item_effects;
    std::string btn_label = "领取";
    bool is_geting = false;

  private:
    void onClaim();

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<common::RichLabel> rich_title;
    std::shared_ptr<engine::Layout> reward_area;
    std::shared_ptr<base::SizedLabel> count_label;
    std::shared_ptr<common::CustomButton> btn;
    std::vector<std::shared_ptr<common::AwardItem>> items_list;
    size_t shown_cells_ = 0;
    // Ends the in-flight guard of a claim; dies with the row.

  private:
    void bindTouch();
};

}  // namespace game
