/*
 * Declares a paged grid of jewel cells which also keeps what the bag lacks for the shown jewels
 * and what that lack costs. A caller makes it with New, registers a tap callback, then passes the
 * jewel types to hide and the count needed. Prices come in later than the cost list they belong
 * to, so the two are stored apart, and the price queries must be read before a lack is treated as
 * payable.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/role_base_tab.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace base {
class SizedLabel;
}
namespace common {
class RichLabel;
}

namespace game {

class GridsCell;

// The paged grid of the eight jewel kinds of the jewel bag, four to a page.
class InlayPackGrids : public RoleBaseTab, public std::enable_shared_from_this<InlayPackGrids> {
  public:
    using TouchType = engine::Widget::TouchEventType;
    using Callback =
        std::function<void(GridsCell* sender, TouchType type, const engine::Value& record)>;

    struct Entry {
        engine::Value vo;  // the jewel's Item row
        int64_t bid = 0;
        int64_t num = 0;
        int64_t is_enabled = 1;
        int64_t bid_sort = 0;
    };
    // With 3 jewels needed and 1 owned, num is 2.
    struct CostEntry {
        int64_t bid = 0;
        int64_t num = 0;  // needed minus owned
    };
    struct Shortage {
        int64_t type = 0;
        int64_t single_price = 0;
        int64_t sum_price = 0;
        int64_t dis_price = 0;
    };
    struct CellRecord {
        std::shared_ptr<GridsCell> cell;
        std::shared_ptr<base::SizedLabel> name;
        std::shared_ptr<base::SizedLabel> attr;
        std::shared_ptr<common::RichLabel> price;
    };

    // Create the grid here and not through the constructor: the class can hand out weak pointers
    // to itself only once a shared_ptr owns it.
    static std::shared_ptr<InlayPackGrids> New(const engine::NodePtr& parent, bool clip,
                                               const engine::Size& size, int rows, int cols);
    InlayPackGrids(const engine::NodePtr& parent, bool clip, const engine::Size& size, int rows,
                   int cols);
    ~InlayPackGrids() override;

    void setData(std::vector<Entry> list);
    // hiddenTypes holds jewel types, not bids. The jewel view passes the types already set in the
    // item or, for a level-up, the types other than the jewel's own. It passes 0 for the need and
    // for both bids when no level-up can be counted.
    void setItemStateByList(const std::set<int64_t>& hiddenTypes, int64_t need,
                            int64_t currentBid = 0, int64_t nextBid = 0);
    // There is one slot, so a second call replaces the first callback. Capture the owner weakly: a
    // strong capture of an object that owns this grid would keep both alive.
    void addCallBack(Callback fn) { callback = std::move(fn); }
    // Callers check for null, then look for the bid, before they read a price from the map.
    const std::map<int64_t, Shortage>* getLessPriceList() const;
    // Whether the prices of the present cost list have arrived.
    bool pricesShown() const { return less_assets_list.has_value(); }
    // Whether the present price reply gave a usable price for this jewel.
    bool isPriced(int64_t bid) const { return priced.contains(bid); }
    void requirePriceProtocal();
    void checkBtnStatus() override;
    engine::Vec2 getPosByIndex(int i) const;
    engine::Size getContentSize() const;
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    void setPosition(double x, double y);
    void setScale(double s);
    void updateItemNum();
    void DeleteMe() override;

    const std::vector<Entry>& entries() const { return list; }
    const std::vector<CostEntry>& costList() const { return cost_goods_list; }
    const CellRecord* cellRecord(int index) const;  // from 1
    int pagesNum() const { return pages_num; }
    int curPage() const { return cur_page; }

    // Does not own the cell, so it must not be used after that cell is gone.
    GridsCell* pre_click = nullptr;

  private:
    void createPackGrids();
    void bindHandlers();
    void createPageItem(int pageIndex);
    // Without a need every shown entry shows its own attribute and its plain count.
    void sortItemByArray(std::optional<int64_t> need, int64_t currentBid, int64_t nextBid);
    void clickCallBack(GridsCell* sender, TouchType type, const engine::Value& record,
                       GridsCell* cell);
    void onPrices(const engine::Value& list, int64_t ticket);
    void turnTo(int page);
    void readCounts();

    engine::NodePtr parent;
    int rows = 1;
    int cols = 4;
    int one_page_num = 4;
    int max_num = 4;
    int pages_num = 0;
    int cur_page = 1;
    int64_t career = 1;
    std::vector<Entry> list;
    std::map<int, CellRecord> cells;
    std::vector<CostEntry> cost_goods_list;
    // Unset means that no prices have come yet, which differs from a map that is present but has
    // no entries.
    std::optional<std::map<int64_t, Shortage>> less_assets_list;
    std::set<int64_t> priced;
    std::optional<uint64_t> price_ticket;  // of our latest price request, until answered
    Callback callback;
    uint64_t price_handle = 0;
};

}  // namespace game
