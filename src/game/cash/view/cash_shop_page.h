#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/paged_grid_tab.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "game/cash/view/cash_shop_item.h"
#include "game/shop/shop_model.h"

namespace game {

// The paged goods grid of the cash-coupon shop: two columns by four rows a page. The root holds
// the grid; handlers hold it weakly.
class CashShopPage : public PagedGridTab, public std::enable_shared_from_this<CashShopPage> {
  public:
    using Callback = std::function<void(CashShopItem& cell, const ExchangeGoodsPtr& goods)>;
    static constexpr int cols = 2;
    static constexpr int rows = 4;
    static constexpr int one_page_num = cols * rows;
    static constexpr double cell_width = CashShopItem::WIDTH;
    static constexpr double cell_height = CashShopItem::HEIGHT;
    static constexpr double kScrollDelay = 0.05;

    static std::shared_ptr<CashShopPage> New(const engine::NodePtr& parent, bool clip,
                                             const engine::Size& size);
    CashShopPage(const engine::NodePtr& parent, bool clip, const engine::Size& size);
    ~CashShopPage() override;

    // Fills the grid from the shop service on the page of the goods to select: the goods
    // `keepGoodsId` when the list still has it (a refresh keeps the selection), else the first
    // goods of item `selectBid`, else (no item given) goods 1.
    void setDataVo(std::optional<int64_t> selectBid,
                   std::optional<int64_t> keepGoodsId = std::nullopt);
    void createPage(int index) override;
    // Refills the first cell showing that goods, and the goods a page built later fills from;
    // the selection stays.
    void updateGoodsState(int64_t goodsId, const ExchangeGoodsPtr& goods);
    void addCallBack(Callback fn) { click_call_back = std::move(fn); }
    void DeleteMe() override;

    // The selected cell, or null.
    CashShopItem* selectedItem() const { return pre_select_item.get(); }

    std::vector<ExchangeGoodsPtr> cash_array;
    std::map<int, CashShopItemPtr> item_list;  // by goods position, from 1
    CashShopItemPtr pre_select_item;
    int max_num = 0;
    Callback click_call_back;

  private:
    // What the fill still has to select: nothing, goods 1, an item kind or one goods.
    struct Pending {
        enum class Kind { None, First, Bid, Goods } kind = Kind::None;
        int64_t value = 0;
    };
    void bindControls();
    void selectItem(CashShopItem& cell);

    Pending select_item_bid;
};

}  // namespace game
