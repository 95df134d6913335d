#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
}
namespace engine {
class Sprite;
}

namespace game {

// One offer of an event shop, read the same for every kind of shop.
struct ShopOffer {
    bool valid = false;   // an exchange offer without its two items is not drawn
    int64_t aim = 0;      // the offer's key: sent back to buy it
    int64_t costBid = 0;  // item or asset code of the price
    int64_t price = 0;    // of one unit
    int64_t goodsBid = 0;
    int64_t goodsNum = 0;
    int64_t limit = 0;  // units left: above 1000 unlimited, 0 or below sold out
    std::string mark;   // corner mark text
    bool unlimited() const { return limit > 1000; }
    bool soldOut() const { return limit <= 0; }
};

// The glow and the corner tag a goods item shows: effect_1, effect_2.
using ShopEffects = std::map<int64_t, std::pair<int64_t, int64_t>>;
ShopEffects shopEffectsOf(const engine::Value& itemEffectList);

// One offer cell of the event exchange shop, 273 x 100: the goods, its name, the limit and the
// price. Its kinds read their offers in their own way (readOffer).
class ActionExShopItem : public std::enable_shared_from_this<ActionExShopItem> {
  public:
    static constexpr double WIDTH = 273;
    static constexpr double HEIGHT = 100;
    using Callback = std::function<void(ActionExShopItem& cell, const engine::Value& offer)>;

    static std::shared_ptr<ActionExShopItem> New(const engine::NodePtr& parent);
    virtual ~ActionExShopItem() = default;

    // An exchange offer: aim, item_list {cost, goods}, int_args {key 1: the limit}.
    static ShopOffer readExchangeOffer(const engine::Value& offer);
    virtual ShopOffer readOffer(const engine::Value& offer) const {
        return readExchangeOffer(offer);
    }

    void setDataVo(const engine::Value& offer, const ShopEffects* effects = nullptr);
    void sellFinish();
    void flyToBackPack();
    void addItemTag(const std::string& imagePath, std::optional<double> x = {},
                    std::optional<double> y = {});
    void addCallBack(Callback fn) { call_back = std::move(fn); }
    const engine::Value& getHolidayVo() const { return holiday_vo; }
    const ShopOffer& getOffer() const { return offer_; }
    int64_t getAim() const { return offer_.aim; }
    void setVisible(bool flag);
    bool isVisible() const;
    void setSelected(bool flag);
    bool isSelected() const { return selected_; }
    void setPosition(const engine::Vec2& point);
    const engine::LayoutPtr& getRoot() const { return root; }

    engine::Value holiday_vo;
    ShopEffects item_effects;
    Callback call_back;

  protected:
    void build(const engine::NodePtr& parent);

    ShopOffer offer_;
    bool selected_ = false;
    engine::LayoutPtr root;
    std::shared_ptr<common::AwardItem> goods_item, cost_item;
    std::shared_ptr<engine::Sprite> sell_stamp, select_frame, tag, mark_bg;
    std::shared_ptr<base::SizedLabel> name_label, limit_title, limit_label, price_label, mark_text;
};

using ActionExShopItemPtr = std::shared_ptr<ActionExShopItem>;

// The coupon shop's cell: offers of id, item_bid, item_num, pay_type, price, limit_num.
class ActionTreasureShopItem : public ActionExShopItem {
  public:
    static std::shared_ptr<ActionTreasureShopItem> New(const engine::NodePtr& parent);
    static ShopOffer readTreasureOffer(const engine::Value& offer);
    ShopOffer readOffer(const engine::Value& offer) const override {
        return readTreasureOffer(offer);
    }
};

// The secret shop's cell: entries of id, item_bid, item_cnt, limit, buy, pay_type, price and
// discount; what remains is limit − buy, never below 0.
class ActionSkyTreasureShopItem : public ActionExShopItem {
  public:
    static std::shared_ptr<ActionSkyTreasureShopItem> New(const engine::NodePtr& parent);
    static ShopOffer readSecretOffer(const engine::Value& entry);
    ShopOffer readOffer(const engine::Value& offer) const override {
        return readSecretOffer(offer);
    }
};

}  // namespace game
