#pragma once

#include <cstdint>
#include <memory>

#include "base/base_view.h"
#include "game/paid_requests.h"

namespace base {
class SizedLabel;
}
namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine
namespace common {
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

class EndlessCtrl;

// The tribulation treasure ("渡劫宝物"): the day's discounted item with its former and current
// price and the buy button. Full screen; the close button and a touch outside close it.
class EndlessDujieView : public base::BaseView,
                         public std::enable_shared_from_this<EndlessDujieView> {
  public:
    static constexpr double kWidth = 520;
    static constexpr double kHeight = 420;

    static std::shared_ptr<EndlessDujieView> New(EndlessCtrl& ctrl);
    explicit EndlessDujieView(EndlessCtrl& ctrl);
    ~EndlessDujieView() override;

    void setItemData(int64_t itemBid, int64_t count, int64_t formerPrice, int64_t price,
                     int64_t wave, int64_t payType);
    void onBuyTouched();

    int64_t getCostVal() const { return costVal; }
    engine::NodePtr getWindow() const { return window; }

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    EndlessCtrl* ctrl;
    int64_t costVal = 0;
    int64_t pay_type = 0;  // 0: none stored (gold)
    // The offer's item and prices are on screen: only a shown price is paid.
    bool priced = false;
    // What the buy button shows: the price, for the item, its count and the kind of payment.
    PaidRequests::Quote shown;
    engine::NodePtr window;
    std::shared_ptr<common::GoodsItem> item;
    std::shared_ptr<base::SizedLabel> nameLabel;
    std::shared_ptr<base::SizedLabel> oldPrice;
    std::shared_ptr<base::SizedLabel> newPrice;
    std::shared_ptr<engine::Sprite> oldIcon;
    std::shared_ptr<engine::Sprite> newIcon;
    std::shared_ptr<engine::DrawNode> strike;
    std::shared_ptr<common::RichLabel> desc;
};

}  // namespace game
