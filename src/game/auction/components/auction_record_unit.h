#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "engine/widgets/image_view.h"
#include "engine/widgets/widget.h"
#include "game/auction/auction_model.h"
#include "game/auction/components/auction_countdown.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

// One row of a record page: a bid record of the player (style 1: price, countdown, bid button
// when outbid) or a sale of the guild (style 2: sale time in the device's calendar and price).
class AuctionRecordUnit : public engine::Widget {
  public:
    static constexpr double kWidth = 624;
    static constexpr double kHeight = 79;
    using Record = std::variant<AuctionBidRecord, AuctionSaleRecord>;

    static std::shared_ptr<AuctionRecordUnit> create(int64_t style);
    explicit AuctionRecordUnit(int64_t style) : style_(style) {}
    ~AuctionRecordUnit() override;
    const char* kind() const override { return "AuctionRecordUnit"; }

    // Keeps the record; with the delay flag fills the row after index × r × 0.01 s (r from 0
    // to 5, drawn by the page), else at once.
    void checkDelayData(int64_t index, const Record& record, bool delayFlag, int r = 0);
    void setData();
    void selected(bool on);
    void showActTime(int64_t endTime);
    int64_t style() const { return style_; }
    const std::optional<Record>& record() const { return record_; }

    // "%s月%s日%s时%s分" of a moment in the client's time zone (the device's unless set).
    static std::string saleTime(int64_t epochSeconds);

  private:
    void build();
    void fillSelf(const AuctionBidRecord& r);
    void fillGuild(const AuctionSaleRecord& r);

    int64_t style_;
    std::optional<Record> record_;
    const std::shared_ptr<AuctionCountdown> countdown_ = std::make_shared<AuctionCountdown>();
    std::shared_ptr<common::GoodsItem> goods_;
    std::shared_ptr<base::SizedLabel> nameLabel_, infoLabel_, priceLabel_, timeLabel_;
    std::shared_ptr<engine::ImageView> priceIcon_, selectFrame_;
    std::shared_ptr<common::RichLabel> saleLine_;
    std::shared_ptr<common::CustomButton> bidBtn_;
};

using AuctionRecordUnitPtr = std::shared_ptr<AuctionRecordUnit>;

}  // namespace game
