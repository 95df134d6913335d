#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/action/view/kit/page_kit.h"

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

// One recoverable activity: its name, the recoveries open, its rewards, its price and the
// recovery button.
class ActionResourceBackItem : public std::enable_shared_from_this<ActionResourceBackItem> {
  public:
    static constexpr double WIDTH = 860;
    static constexpr double HEIGHT = 100;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionResourceBackItem> New(ActionCtrl* ctrl,
                                                       const engine::NodePtr& parent);

    ActionResourceBackItem(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionResourceBackItem();
    ActionResourceBackItem(const ActionResourceBackItem&) = delete;
    ActionResourceBackItem& operator=(const ActionResourceBackItem&) = delete;

    void setHolidayBid(int64_t bid) { holiday_bid = bid; }
    std::optional<int64_t> getHolidayBid() const { return holiday_bid; }
    // The shown entry's id.
    std::optional<int64_t> getAim() const;
    void updateHolidayVo(const engine::Value& entry);
    void flyToBackPack();
    void onRecover();
    // What the recovery costs now: its price, asset and entry.
    std::optional<PaidRequests::Quote> quote() const;
    void setVisible(bool flag);
    bool isVisible() const;
    void setPosition(const engine::Vec2& point);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    void DeleteMe();

    ActionCtrl* ctrl = nullptr;
    engine::Value holiday_vo;
    std::optional<int64_t> holiday_bid;

  private:
    std::shared_ptr<engine::Layout> root, reward_area;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<common::RichLabel> count_label, price_label;
    std::shared_ptr<common::CustomButton> btn;
    kit::RewardStrip items_list;

  private:
    void bindTouch();
};

}  // namespace game
