#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace common {
class GoodsItem;
class RichLabel;
}  // namespace common
namespace engine {
class Sprite;
}

namespace game {

class ActionCtrl;

// One slot of the travelling merchant's goods, 168 x 200: the goods, its name, its price for
// every portion left, its limit and discount, or the lock while the shop restocks. A touch
// confirms the purchase of its slot.
class TravelShopExchangeItem : public std::enable_shared_from_this<TravelShopExchangeItem> {
  public:
    static constexpr double WIDTH = 168;
    static constexpr double HEIGHT = 200;
    using Callback = std::function<void(TravelShopExchangeItem& cell, const engine::Value& data)>;

    static std::shared_ptr<TravelShopExchangeItem> New(ActionCtrl* ctrl);
    // "%s折": the discount in tenths, whole when it is a multiple of 10.
    static std::string discountText(int64_t discount);

    void setData(const engine::Value& goods);
    void addCallBack(Callback fn) { call_back = std::move(fn); }
    void onDataUpdate();
    void updateBuyState();
    void lockMarketState();
    void setIsOver(bool flag);
    void showMark(bool show, const std::string& text = "");
    void setSelected(bool flag);
    // The purchase question; its "购买" pays once.
    void costAlert();
    bool isLocked() const { return isLockState; }
    const engine::Value& getCellData() const { return unitD; }
    void clearCellData() { unitD = engine::Value(); }

    ActionCtrl* ctrl = nullptr;
    engine::Value unitD;
    bool isLockState = false;
    std::string goodsNameStr;
    std::string goodsQuality;  // the name's colour as text
    engine::LayoutPtr root;
    engine::NodePtr container, lockStateCon;
    std::shared_ptr<common::GoodsItem> cell;
    std::shared_ptr<base::SizedLabel> lblName, lblScore, mark_text;
    std::shared_ptr<common::RichLabel> limitLabel;
    std::shared_ptr<engine::Sprite> assetsIcon, overIcon, mark_icon, select;
    Callback call_back;

  private:
    void build();
};

using TravelShopExchangeItemPtr = std::shared_ptr<TravelShopExchangeItem>;

}  // namespace game
