#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/value.h"

namespace game {

// One goods of an exchange shop: its design row joined with the server's counts.
struct ExchangeGoods {
    int64_t id = 0;
    int64_t bid = 0;  // the item given
    int64_t num = 1;  // how many one exchange gives
    int64_t price = 0;
    int64_t pay_type = 0;          // asset code of the price
    int64_t server_limit_num = 0;  // exchanges the server allows in all; 0 unlimited
    int64_t buy_num = 0;           // exchanges made on the server; below 0 counts as 0

    bool isLimited() const { return server_limit_num != 0; }
    // What a limited goods still offers; never below 0, also when more were made than allowed.
    int64_t remaining() const;
    bool isSoldOut() const { return isLimited() && remaining() == 0; }
};
using ExchangeGoodsPtr = std::shared_ptr<const ExchangeGoods>;

// The goods lists of the exchange shops by shop type, built from ExchangeByType and the 13401
// answer, and changed by the 13402 answer. Owned by ShopCtrl.
class ShopModel {
  public:
    static ShopModel& getInstance();

    // The goods of the shop in display order; empty before its first answer.
    const std::vector<ExchangeGoodsPtr>& getExChangeList(int64_t shopType) const;
    ExchangeGoodsPtr findGoods(int64_t shopType, int64_t goodsId) const;
    // The ingot price of one unit of `bid` in the mall (the cheapest row selling it for
    // ingots); none when the mall does not sell it for ingots, so nothing is bought blind.
    static std::optional<int64_t> getGoodsPriceByBid(int64_t bid);

    // 13401. A list other than the one held (another goods, another order), the shop's first,
    // or the answer to a request asking for the whole list (askWholeList) replaces the shop's
    // list and fires RENDER_EXCHNAGE; a poll's answer of the same goods renews only the goods
    // whose counts or price changed, firing UPDATE_EXCHNAGE for each, so a window keeps its
    // page and selection.
    void updateExchangeList(const engine::Value& msg);
    // The next 13401 answer for the shop draws its list anew (a window opening on it).
    void askWholeList(int64_t shopType) { wholeAsked_[shopType] = true; }
    // 13402: on success renews the goods' count (and price) and fires UPDATE_EXCHNAGE.
    void updateExchangeGoods(const engine::Value& msg);

    void clear() {
        lists_.clear();
        wholeAsked_.clear();
    }

  private:
    std::map<int64_t, std::vector<ExchangeGoodsPtr>> lists_;
    std::map<int64_t, bool> wholeAsked_;
};

}  // namespace game
