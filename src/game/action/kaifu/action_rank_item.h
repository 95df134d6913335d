#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "game/action/holiday_vo.h"
#include "game/action/rank/rank_tools.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Layout;
}
namespace common {
class AwardItem;
class CustomButton;
}  // namespace common

namespace game {

class ActionCtrl;

// One reward-tier row of a ranking: the tier's title, its rewards, and at the right either a
// text (paid out by the server) or a claim button that follows the tier's claim state.
class ActionRankItem : public std::enable_shared_from_this<ActionRankItem> {
  public:
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 87;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionRankItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                               std::optional<int64_t> holidayBid = std::nullopt);

    ActionRankItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                   std::optional<int64_t> holidayBid = std::nullopt);
    ~ActionRankItem();
    ActionRankItem(const ActionRankItem&) = delete;
    ActionRankItem& operator=(const ActionRankItem&) = delete;

    void updateHolidayVo(const HolidayAim& tier, const rank::Effects& effects, bool withButton);
    void updateGoodsItem(const std::vector<HolidayAim::Item>& items);
    void clearGoodsItem();
    void updateBtnState(std::optional<int64_t> status);
    void flyToBackPack();

    std::optional<int64_t> getAim() const;
    void setHolidayBid(int64_t bid) { holiday_bid = bid; }
    std::optional<int64_t> getHolidayBid() const { return holiday_bid; }
    void setVisible(bool flag);
    bool isVisible() const;
    // The row's bottom centre.
    void setPosition(const engine::Vec2& point);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    const std::vector<std::shared_ptr<common::AwardItem>>& cells() const {
        return items_list.cells();
    }
    void DeleteMe();

    ActionCtrl* ctrl = nullptr;
    std::optional<int64_t> holiday_bid;
    std::optional<HolidayAim> holiday_vo;
    rank::Effects item_effects;
    // The claim guard.
    kit::ClaimLock is_geting;

  private:
    void onClaim();

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<base::SizedLabel> title_label;
    std::shared_ptr<engine::Layout> reward_area;
    std::shared_ptr<base::SizedLabel> label;
    std::shared_ptr<common::CustomButton> btn;
    kit::RewardStrip items_list;
    // Ends the claim guard's delay; dies with the row.

  private:
    void bindTouch();
};

}  // namespace game
