#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "base/feature_links.h"
#include "game/game_services_fixture.h"
#include "game/shop/shop_model.h"

namespace {

using engine::Value;

class ShopPriceTest : public game_testing::GameServicesTest {
  protected:
    static Value row(int64_t id, int64_t bid, Value payType, int64_t price) {
        Value r = Value::table();
        r.set("id", id);
        r.set("item_bid", bid);
        r.set("pay_type", std::move(payType));
        r.set("price", price);
        return r;
    }
};

// Materials short for an advance are bought at the mall's ingot price: only rows paid in
// ingots count, the cheapest wins, and an item the mall does not sell for ingots has no price,
// so its shortage is never bought at 0.
TEST_F(ShopPriceTest, TheIngotPriceComesFromTheMallsIngotRows) {
    Value mall = Value::table();
    mall.set("1", row(1, 26701, Value(1), 45));
    mall.set("2", row(2, 26701, Value(1), 30));
    mall.set("3", row(3, 26702, Value(2), 4000));  // copper only
    mall.set("4", row(4, 26703, Value("gold"), 12));
    mall.set("5", row(5, 26704, Value(1), -3));  // a broken row sells nothing
    mall.set("6", Value("not a row"));
    base::Config::set("MallGoods", mall);

    struct Case {
        int64_t bid;
        std::optional<int64_t> price;
    };
    for (const Case& c : {Case{26701, 30}, Case{26702, std::nullopt}, Case{26703, 12},
                          Case{26704, std::nullopt}, Case{99999, std::nullopt}}) {
        EXPECT_EQ(game::ShopModel::getGoodsPriceByBid(c.bid), c.price) << c.bid;
        const Value viaLink =
            base::FeatureLinks::call("ShopModel.getGoodsPriceByBid", {Value(c.bid)});
        EXPECT_EQ(viaLink.isNil() ? std::nullopt : std::optional<int64_t>(viaLink.toInt()), c.price)
            << c.bid;
    }
}

}  // namespace
