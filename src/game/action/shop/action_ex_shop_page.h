#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "common/paged_grid_tab.h"
#include "engine/core/value.h"
#include "game/action/shop/action_ex_shop_item.h"

namespace game {

// The paged offer grid of the event shops: 2 x 4 cells a page. The cell kind and whether cells
// outlive a rebuild are the shop's.
class ActionExShopPage : public PagedGridTab,
                         public std::enable_shared_from_this<ActionExShopPage> {
  public:
    static constexpr int cols = 2;
    static constexpr int rows = 4;
    static constexpr int one_page_num = cols * rows;
    static constexpr double cell_width = ActionExShopItem::WIDTH;
    static constexpr double cell_height = ActionExShopItem::HEIGHT;
    using Callback = std::function<void(ActionExShopItem& cell, const engine::Value& offer)>;
    enum class Kind { Exchange, Coupon, Secret };

    static std::shared_ptr<ActionExShopPage> New(const engine::NodePtr& parent,
                                                 const engine::Size& size, Kind kind);
    ActionExShopPage(const engine::NodePtr& parent, const engine::Size& size, Kind kind);
    ~ActionExShopPage() override;

    // Rebuilds from the offers (the record's list) with their effect marks.
    void updateHolidayVo(const engine::Value& offers, const engine::Value& itemEffectList);
    // The cell of that offer redraws in place (keeping its glow and tag); the selection runs
    // again when it is the selected one.
    void updateHolidayAim(int64_t aim, const engine::Value& offer);
    void addCallBack(Callback fn) { click_call_back = std::move(fn); }
    void flyToBackPack(int64_t aim);
    void createPage(int index) override;
    void removePageByIndex(int index);
    void DeleteMe() override;
    ActionExShopItem* selectedItem() const { return pre_select_item.get(); }
    ActionExShopItemPtr cellOf(int64_t aim) const;

    Kind kind;
    std::map<int, ActionExShopItemPtr> item_list;  // by position in the whole list, from 1
    ActionExShopItemPtr pre_select_item;
    engine::Value aim_list;
    ShopEffects item_effects;
    int max_num = 0;
    Callback click_call_back;

  private:
    void bindControls();
    void selectItem(ActionExShopItem& cell);
    void fillCell(int index, int slot);
    ActionExShopItemPtr makeCell(const engine::NodePtr& page) const;
    // An offer as this kind of shop reads it, or nullopt (logged) when its goods or its price
    // name no item nor asset: such an offer would show empty cells.
    std::optional<ShopOffer> shownOffer(const engine::Value& offer) const;
};

}  // namespace game
