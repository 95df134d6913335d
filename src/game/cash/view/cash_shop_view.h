#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/node.h"
#include "engine/widgets/scroll_view.h"
#include "game/shop/shop_model.h"
#include "services/global_event.h"

namespace engine {
class Widget;
}
namespace base {
class SizedLabel;
}
namespace common {
class CommonAssetItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class CashCtrl;
class CashShopPage;
class RoleVo;

// The body of the cash-coupon shop window, 1055 x 575: the goods grid on the left; on the
// right the registration state, the server's exchanges, the coupon balance and the exchange
// button. The exchange goes out at once, without a question: its price is in coupons, shown on
// the cell, and the 0.5-second lock keeps a double tap from sending two.
class CashShopView : public std::enable_shared_from_this<CashShopView> {
  public:
    static constexpr double WIDTH = 1055;
    static constexpr double HEIGHT = 575;
    static constexpr double kLeftWidth = 695;
    static constexpr double kRightWidth = 352;
    static constexpr double kListHeight = 205;
    static constexpr double kRowGap = 5;
    static constexpr double kShopLock = 0.5;

    static std::shared_ptr<CashShopView> New(CashCtrl* ctrl, const engine::NodePtr& parent);
    explicit CashShopView(CashCtrl* ctrl);
    ~CashShopView();
    CashShopView(const CashShopView&) = delete;
    CashShopView& operator=(const CashShopView&) = delete;

    void openItemId(std::optional<int64_t> itemBid) { cur_item_id = itemBid; }
    void updateServiceRecord();
    void updateAwardList();
    // The exchange button's tap.
    void exchange();
    void DeleteMe();

    const std::shared_ptr<engine::Widget>& getRoot() const { return root_wnd; }

    CashCtrl* ctrl = nullptr;
    std::shared_ptr<CashShopPage> cash_page;
    std::optional<int64_t> cur_item_id;
    ExchangeGoodsPtr cur_select_info;
    bool is_shoping = false;
    std::map<int, std::shared_ptr<common::RichLabel>> txt_list;  // by row number, from 1

    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Widget> right_panel;
    std::shared_ptr<common::CustomButton> record_btn;
    std::shared_ptr<base::SizedLabel> sign_label;
    std::shared_ptr<common::CustomButton> my_exchange_btn;
    engine::ScrollViewPtr record_scroll;
    std::shared_ptr<base::SizedLabel> empty_label;
    std::unique_ptr<common::CommonAssetItem> coupon_item;
    std::shared_ptr<common::CustomButton> exchange_btn;

  private:
    void build(const engine::NodePtr& parent);
    void buildRight();
    void bindEvents();
    void unbindEvents();
    void updateSignState();
    void openCouponEvents();

    std::vector<services::GlobalEvent::Handle> events_;
    RoleVo* role_vo_ = nullptr;  // the record the coupon binding is on
    int64_t role_evt_ = 0;
};

}  // namespace game
