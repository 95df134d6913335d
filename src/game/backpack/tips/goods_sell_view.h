#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/item_dialog.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}

namespace common {
class CommonNumBar;
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

// How many of a stack to sell: the item, the count bar, the unit and the total price beside
// the currency's icon, and "出 售".
class GoodsSellView : public ItemDialog {
  public:
    static constexpr double kWidth = 444;
    static constexpr double kHeight = 380;
    // item_count of the sale request is two bytes: a larger stack sells at most this many.
    static constexpr int64_t kMaxSellCount = 65535;

    static std::shared_ptr<GoodsSellView> New();
    GoodsSellView();

    void setDataVo(const engine::Value& goodsVo);

    // The sale price of one item and its currency image ("coin", "gold", "coupon"): the first of
    // sell_sys_coin, sell_sys_gold and sell_market_silver in the row's value; 0 and "" for none.
    struct Price {
        int64_t unit = 0;
        std::string icon;
    };
    static Price priceOf(const engine::Value& itemRow);

    engine::Value goods_vo;
    int64_t unit_price = 0;

    std::shared_ptr<common::CommonNumBar> num_bar;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> single_label;
    std::shared_ptr<base::SizedLabel> sum_label;
    std::shared_ptr<common::CustomButton> sell_btn;
    std::shared_ptr<common::GoodsItem> goods_item;

  protected:
    void buildPanel() override;
    void closeCallback() override;

  private:
    void updateTotal();
    void onSell();
};

}  // namespace game
