#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/widget.h"
#include "game/auction/auction_vo.h"
#include "game/auction/components/auction_countdown.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

// One listing row of the auction page: item, prices, countdown or start text, and the bid,
// buy and follow buttons by the listing's state.
class AuctionMainUnit : public engine::Widget {
  public:
    static constexpr double kWidth = 1033;
    static constexpr double kHeight = 105;
    static constexpr double kFollowCoolDown = 0.8;

    static std::shared_ptr<AuctionMainUnit> create();
    AuctionMainUnit() = default;
    ~AuctionMainUnit() override;
    const char* kind() const override { return "AuctionMainUnit"; }

    void setData(const AuctionVoPtr& listing);
    void selectUI(bool on);
    void showActTime(int64_t endTime);
    // The buy-out question; its confirmation pays once.
    void showBuyAlert();
    // The buy-out this row offers now: its price and listing; nullopt without one.
    std::optional<PaidRequests::Quote> buyQuote() const;
    void showHongdian(bool show);
    void registerEvents(bool on);
    void checkHongdian(int64_t id, const std::string& field, const engine::Value& value);
    void checkNotice();
    void changeBtnLabel();
    int64_t getStatus() const { return status_; }
    int64_t getUniqId() const { return id_; }
    const AuctionVoPtr& getListing() const { return listing_; }

  private:
    void build();
    void onFollowTouched();
    void placePrices(bool centred);

    AuctionVoPtr listing_;
    std::string name_;
    std::string colorText_;
    int64_t status_ = 0;
    int64_t id_ = 0;
    bool preAuction_ = false;
    bool selected_ = false;
    const std::shared_ptr<AuctionCountdown> countdown_ = std::make_shared<AuctionCountdown>();
    std::shared_ptr<common::CustomButton> followBtn_;
    std::optional<bool> followShown_;
    bool coolDown_ = false;

    std::shared_ptr<common::GoodsItem> goods_;
    std::shared_ptr<base::SizedLabel> nameLabel_, infoLabel_, priceLabel_, buyPriceLabel_,
        timeLabel_;
    std::shared_ptr<engine::ImageView> priceIcon_, buyIcon_, selectFrame_, redDot_;
    std::shared_ptr<common::CustomButton> bidBtn_, buyBtn_;
    services::GlobalEvent::Handle noticeHandle_ = 0;
    services::GlobalEvent::Handle voHandle_ = 0;
};

using AuctionMainUnitPtr = std::shared_ptr<AuctionMainUnit>;

}  // namespace game
