#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "game/action/holiday_vo.h"
#include "game/action/rank/rank_tools.h"
#include "game/paid_requests.h"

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
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;

// One gift pack of the opening-server exchange: the pack with its name and limit, its
// contents, the list price and the reduced price on the buy button.
class KaiFuExchangeItem : public std::enable_shared_from_this<KaiFuExchangeItem> {
  public:
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 108;
    // Shown when the pack's aim carries no list price or no limit.
    static constexpr int64_t kDefaultListPrice = 20, kDefaultLimit = 10;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<KaiFuExchangeItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                  int64_t holidayBid);

    KaiFuExchangeItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holidayBid);
    ~KaiFuExchangeItem();
    KaiFuExchangeItem(const KaiFuExchangeItem&) = delete;
    KaiFuExchangeItem& operator=(const KaiFuExchangeItem&) = delete;

    void updateHolidayVo(const HolidayAim& aim, const rank::Effects& effects);
    std::optional<int64_t> getAim() const;
    void setVisible(bool flag);
    bool isVisible() const;
    void setPosition(const engine::Vec2& point);
    void flyToBackPack();
    void onBuy();
    // What the pack costs now: its price and aim.
    std::optional<PaidRequests::Quote> quote() const;
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    const std::vector<std::shared_ptr<common::AwardItem>>& cells() const {
        return items_list.cells();
    }
    void DeleteMe();

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    rank::Effects item_effects;
    std::optional<int64_t> new_price_val;
    // The claim guard.
    kit::ClaimLock is_geting;

  private:
    std::shared_ptr<engine::Layout> root, content;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<base::SizedLabel> name_label, limit_label;
    std::shared_ptr<common::RichLabel> old_price;
    std::shared_ptr<common::CustomButton> btn;
    kit::RewardStrip items_list;

  private:
    void bindTouch();
};

}  // namespace game
