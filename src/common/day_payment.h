#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace common {

// What a priced question shows the player paying: an amount of one asset, and what it spends
// besides (vouchers or materials, other assets). A "今日不再提示" tick keeps the payment its
// question showed, and silences a later question only for a payment it covers.
struct DayPayment {
    std::string asset;                     // the asset's key ("gold", "coin"; an item: ofItem)
    int64_t amount = 0;                    // how much of it
    std::map<int64_t, int64_t> goods;      // items spent besides: bid -> count
    std::map<std::string, int64_t> extra;  // other assets paid besides: key -> amount

    bool operator==(const DayPayment&) const = default;

    // A payment in items only (a hammer, vouchers): `count` of item `bid`, none when bid <= 0.
    static DayPayment ofItem(int64_t bid, int64_t count);

    // A payment a tick can hold: an asset named, no amount below 0.
    bool valid() const;
    // Whether a tick at this payment silences a question asking `asked`: the same asset at no
    // more, and nothing spent besides beyond what this one spent. False when either is invalid.
    bool covers(const DayPayment& asked) const;
    // For logs: "500 gold + 3 of 10401".
    std::string describe() const;
};

}  // namespace common
