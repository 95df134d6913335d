#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/shop/action_ex_shop_page.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CommonNumBar;
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class Sprite;
}

namespace game {

class ActionCtrl;
class RoleVo;

// The content of an event shop, 1055 x 575: the paged offer grid on the left; on the right the
// selected goods' name and description, the quantity, its cost, the player's holding and the
// exchange button. The exchange shop pays with an item through 16604; its kinds override how
// the holding is read and what the exchange sends.
class ActionExShopView : public std::enable_shared_from_this<ActionExShopView> {
  public:
    static constexpr double WIDTH = 1055;
    static constexpr double HEIGHT = 575;
    static constexpr double kLeftWidth = 695;
    static constexpr double kRightWidth = 352;

    static std::shared_ptr<ActionExShopView> New(ActionCtrl* ctrl, const engine::NodePtr& parent);
    explicit ActionExShopView(ActionCtrl* ctrl, ActionExShopPage::Kind kind);
    virtual ~ActionExShopView();

    // The record (a holiday's detail record for the exchange shop); an asked one rebuilds the
    // grid, an unasked one redraws each offer in place.
    void updateHolidayVo(const engine::Value& record, bool asked);
    void clickExShopItem(const engine::Value& offer);
    // The count back at 1 (held to what is left): the player's own purchase went through.
    void countFromOne();
    void setItemDesc(int64_t itemBid);
    void updateMarketDescVal(int64_t itemBid, const engine::Value& value);
    void flyToBackPack(int64_t aim);
    // The exchange button's tap.
    void exchange();
    virtual void DeleteMe();

    ActionCtrl* ctrl = nullptr;
    engine::Value holiday_vo;
    engine::Value cur_holiday_aim;
    int64_t item_bid1 = 0;
    int64_t need_num1 = 0;
    int64_t item_bid2 = 0;
    int64_t limit_num = 0;
    int64_t cur_select_bid = 0;
    bool isChargeCall = false;
    std::shared_ptr<ActionExShopPage> page;
    std::shared_ptr<common::CommonNumBar> num_bar;
    engine::LayoutPtr root;
    std::shared_ptr<base::SizedLabel> title_label, cost_label, have_label;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::CustomButton> exchange_btn;

  protected:
    void build(const engine::NodePtr& parent);
    // The list of offers and the effect marks in a record.
    virtual engine::Value offersOf(const engine::Value& record) const { return record["aim_list"]; }
    virtual int64_t offerKey(const engine::Value& offer) const { return offer["aim"].toInt(); }
    // The player's holding of the price.
    virtual int64_t holdingOf(int64_t costBid) const;
    // Sends the exchange of n units of the selected offer, the checks passed.
    virtual void sendExchange(const ShopOffer& offer, int64_t n);
    virtual void refuseShort(const ShopOffer& offer);
    virtual const char* soldOutText() const { return "兑换物品已售罄！"; }
    // Asks "是否花费<price><icon><verb><goods>*<n>？" for n units of an offer priced in an asset;
    // the tap reads the selected offer again (the same goods, count and price, and with
    // `stillInStock` neither sold out nor beyond the holding) and then runs `pay` once.
    void askPaidExchange(const ShopOffer& offer, int64_t n, const char* verb, bool stillInStock,
                         std::function<void()> pay);
    void bindEvents();
    void unbindEvents();

    ActionExShopPage::Kind kind_;
    std::shared_ptr<engine::Sprite> cost_icon, have_icon;
    engine::ScrollViewPtr scrollView;
    std::vector<services::GlobalEvent::Handle> events;
};

// The coupon shop's content: offers priced in an asset, its list and exchanges on 12849 and
// 12850. A host window places it and asks the list.
class ActionTreasureShop : public ActionExShopView {
  public:
    static std::shared_ptr<ActionTreasureShop> New(ActionCtrl* ctrl, const engine::NodePtr& parent);
    explicit ActionTreasureShop(ActionCtrl* ctrl);
    void DeleteMe() override;

  protected:
    engine::Value offersOf(const engine::Value& record) const override {
        return record["goods_list"];
    }
    int64_t offerKey(const engine::Value& offer) const override { return offer["id"].toInt(); }
    int64_t holdingOf(int64_t costBid) const override;
    void sendExchange(const ShopOffer& offer, int64_t n) override;
    void refuseShort(const ShopOffer& offer) override;

  private:
    // The balance beside "拥有" follows the role record's assets while an offer is selected.
    void bindBalance();
    RoleVo* role_vo_ = nullptr;
    int64_t role_evt_ = 0;
};

// The secret shop's content: goods priced in an asset or an item, bought with 16677.
class ActionSkyTreasureShopView : public ActionExShopView {
  public:
    static std::shared_ptr<ActionSkyTreasureShopView> New(ActionCtrl* ctrl,
                                                          const engine::NodePtr& parent);
    explicit ActionSkyTreasureShopView(ActionCtrl* ctrl);

  protected:
    engine::Value offersOf(const engine::Value& record) const override {
        return record["item_list"];
    }
    int64_t offerKey(const engine::Value& offer) const override { return offer["id"].toInt(); }
    void sendExchange(const ShopOffer& offer, int64_t n) override;
    void refuseShort(const ShopOffer& offer) override;
    const char* soldOutText() const override { return "购买物品已售罄！"; }
};

}  // namespace game
