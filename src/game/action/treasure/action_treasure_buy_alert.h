#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/base_view.h"
#include "game/action/action_treasure_vo.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace common {
class CustomCombox;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;

// The confirmation of a crowd treasure purchase: the price after an optional coupon, and
// "确定", which checks the coupon and the gold and sends the purchase. A new one per purchase;
// a touch outside or its close button buys nothing.
class ActionTreasureBuyAlert : public base::BaseView,
                               public std::enable_shared_from_this<ActionTreasureBuyAlert> {
  public:
    static constexpr double WIDTH = 464;
    static constexpr double HEIGHT = 293;
    // One coupon of the discount list: bid, least purchase in gold, discount in gold.
    struct Coupon {
        int64_t bid = 0;
        int64_t least = 0;
        int64_t discount = 0;
    };

    static std::shared_ptr<ActionTreasureBuyAlert> show(ActionCtrl* ctrl,
                                                        const ActionTreasureVoPtr& vo,
                                                        int64_t shares);
    ActionTreasureBuyAlert();
    ~ActionTreasureBuyAlert() override;

    void initParam(const ActionTreasureVoPtr& vo, int64_t shares);
    void updateAlertDesc();
    int64_t getDiscountNum() const;
    // The drop-down's entry, from 1: the first is "no coupon".
    void changeComboxIndex(int index);
    // "确定": buys only what the window shows; a price or a round that moved meanwhile is shown
    // again instead.
    void confirm();
    // The price after the coupon and what it buys (the order, its round, the shares, the
    // coupon), for the round the window shows; nullopt when nothing can be bought.
    std::optional<PaidRequests::Quote> quote(const ActionTreasureVoPtr& round) const;

    static std::vector<Coupon> couponList();

    ActionCtrl* ctrl = nullptr;
    ActionTreasureVoPtr treasureVo;
    int64_t buy_cnt = 0;
    int64_t use_item_bid = 0;
    std::vector<int64_t> entries;  // coupon bids by drop-down index - 1; 0 for none
    std::shared_ptr<common::RichLabel> desc;
    std::shared_ptr<common::CustomCombox> combox;

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    services::GlobalEvent::Handle close_evt = 0;
    std::optional<PaidRequests::Quote> shown;
};

}  // namespace game
