#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "game/shop/shop_model.h"

namespace engine {
class Layout;
class Scale9Sprite;
class Sprite;
}  // namespace engine
namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
}

namespace game {

// One goods of the cash-coupon grid: the item, its price, what the server still offers and a
// sold-out stamp. The root (anchored at its top-left corner) holds the cell.
class CashShopItem : public std::enable_shared_from_this<CashShopItem> {
  public:
    static constexpr double WIDTH = 273;
    static constexpr double HEIGHT = 100;
    using Callback = std::function<void(CashShopItem& cell)>;

    static std::shared_ptr<CashShopItem> New(const engine::NodePtr& parent);

    // Stores the goods; a goods whose item has no row leaves the rest as it was.
    void setDataVo(const ExchangeGoodsPtr& goods);
    void sellFinish();
    const ExchangeGoodsPtr& getShopVo() const { return shop_vo; }
    // The goods id; nothing before the first fill.
    std::optional<int64_t> getItemId() const;
    void setSelected(bool flag);
    bool isSelected() const { return selected_; }
    void setVisible(bool flag);
    bool isVisible() const;
    void setPosition(const engine::Vec2& point);
    // fn(cell) when a touch on the cell ends.
    void addCallBack(Callback fn) { call_back = std::move(fn); }
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

  private:
    void build(const engine::NodePtr& parent);

    ExchangeGoodsPtr shop_vo;
    Callback call_back;
    bool selected_ = false;
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<common::AwardItem> goods_item;
    std::shared_ptr<engine::Sprite> sell_stamp;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<engine::Sprite> coin_icon;
    std::shared_ptr<base::SizedLabel> price_label;
    std::shared_ptr<base::SizedLabel> remain_label;
    std::shared_ptr<engine::Scale9Sprite> select_frame;
};

using CashShopItemPtr = std::shared_ptr<CashShopItem>;

}  // namespace game
