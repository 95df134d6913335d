#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/value.h"

namespace game {

// One listing of the guild auction, as the model keeps it: exactly these twelve fields,
// whatever a message carries. Screens only read it.
struct AuctionVo {
    int64_t id = 0;
    int64_t item_bid = 0;
    int64_t item_number = 0;
    int64_t from_way = 0;
    int64_t price_assets = 0;
    int64_t last_price = 0;  // the current bid
    int64_t buy_price = 0;   // the buy-out price
    int64_t status = 0;      // 0 today at 18:00, 1 live, 2 tomorrow at 18:00
    int64_t end_time = 0;    // server seconds
    int64_t rid = 0;         // the highest bidder
    std::string srv_id;
    int64_t is_new = 0;

    // setValue for every field of the record; nothing without a record.
    void initVo(const engine::Value& record);
    // Stores a field of the listing when the value is of the field's kind and differs; other
    // names are dropped, a value of the wrong kind is logged and dropped. A change of is_new
    // fires VOArgs. Gives whether the field changed.
    bool setValue(const std::string& name, const engine::Value& value);
    // VOArgs with (id, name, value).
    void Fire(const std::string& name, const engine::Value& value) const;

    bool isPreAuction() const { return status == 0 || status == 2; }
    // floor(end_time - server time); 0 or less: the live auction is over.
    int64_t remainSeconds() const;
};

using AuctionVoPtr = std::shared_ptr<AuctionVo>;

}  // namespace game
