#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "game/action/holiday_vo.h"
#include "game/action/rank/rank_tools.h"
#include "game/action/view/kit/page_kit.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Layout;
class Sprite;
}  // namespace engine
namespace common {
class AwardItem;
class CustomButton;
}  // namespace common

namespace game {

class ActionCtrl;

// One day card of the continuous recharge: the day's title, its reward cells, and at the foot
// the claim button or the claimed stamp.
class ActionLianChongItem : public std::enable_shared_from_this<ActionLianChongItem> {
  public:
    static constexpr double WIDTH = 150;
    static constexpr double HEIGHT = 210;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionLianChongItem> New(ActionCtrl* ctrl,
                                                    const engine::NodePtr& parent);

    ActionLianChongItem(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionLianChongItem();
    ActionLianChongItem(const ActionLianChongItem&) = delete;
    ActionLianChongItem& operator=(const ActionLianChongItem&) = delete;

    void setHolidayBid(int64_t bid) { holiday_bid = bid; }
    std::optional<int64_t> getHolidayBid() const { return holiday_bid; }
    std::optional<int64_t> getAim() const;
    void updateHolidayVo(const HolidayAim& aim, const rank::Effects& effects);
    void flyToBackPack();
    void setPosition(const engine::Vec2& point);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    const std::shared_ptr<common::CustomButton>& button() const { return btn; }
    const std::shared_ptr<engine::Sprite>& stamp() const { return get_img; }
    const std::vector<std::shared_ptr<common::AwardItem>>& cells() const { return items_list; }

    ActionCtrl* ctrl = nullptr;
    std::optional<HolidayAim> aim_vo;
    rank::Effects item_effects;
    std::optional<int64_t> holiday_bid;
    // The claim guard.
    kit::ClaimLock is_geting;

  private:
    void updateState(std::optional<int64_t> status);
    void onClaim();

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<engine::Sprite> get_img;
    std::vector<std::shared_ptr<common::AwardItem>> items_list;
    // The cells' area, dragged when a day has more rewards than its grid holds.
    kit::CellBand band;

  private:
    void bindTouch();
};

}  // namespace game
