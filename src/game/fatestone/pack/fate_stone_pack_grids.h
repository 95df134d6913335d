#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class GoodsItem;
}
namespace engine {
class PageView;
}

namespace game {

// The paged cell grid of the fate stone bag: pages side by side in a page view, turned by a
// swipe or by the owner's page buttons. Pages are made one ahead of the page shown and their
// cells filled one per frame; in the resolving mode a tap selects the stone and the selection
// is reported after every change.
class FateStonePackGrids : public std::enable_shared_from_this<FateStonePackGrids> {
  public:
    using CellPtr = std::shared_ptr<common::GoodsItem>;
    struct Selection {
        int64_t bid = 0;
        int64_t num = 0;
        int64_t quality = 0;
        int64_t starNum = 0;
    };
    using SelectMap = std::map<int64_t, Selection>;  // stone id -> selection record
    struct FlyTarget {
        int64_t bid = 0;
        engine::Vec2 pos;  // world position of the stone's icon
        CellPtr cell;
    };
    // The tapped stone and its cell.
    using CallBack = std::function<void(const common::GoodsVoPtr& vo, const CellPtr& cell)>;
    // The page shown (from 1) and the number of pages, after every turn.
    using TurnCallBack = std::function<void(int curPage, int pagesNum)>;

    static constexpr double kCellSize = 90;
    static constexpr double kFrame = 1.0 / 60;

    static std::shared_ptr<FateStonePackGrids> New(const engine::NodePtr& parent, int64_t capacity,
                                                   int rows, int cols, int64_t bagCode,
                                                   double scale, int64_t useCode, int64_t openNum);
    FateStonePackGrids(int64_t capacity, int rows, int cols, int64_t bagCode, double scale,
                       int64_t useCode, int64_t openNum);

    // Shows the list from page 1; in the resolving mode the selection is emptied and reported.
    void setData(std::vector<common::GoodsVoPtr> list, bool isRole, const engine::Value& roleVo);
    void setUseCode(int64_t code) { use_code = code; }
    void addCallBack(CallBack fn) { call_back = std::move(fn); }
    void addFlyUpCallBack(std::function<void(const SelectMap&)> fn) {
        _addFlyUpCallBack_ = std::move(fn);
    }
    void addTurnCallBack(TurnCallBack fn) { turn_call_back = std::move(fn); }
    // Appends one stone after the last one shown.
    void addPackData(const common::GoodsVoPtr& vo);
    // Drops the stone from the list and the selection (no report).
    void deletePackData(int64_t itemId);
    // Shows the page at once.
    void turnToPage(int page);
    // Scrolls to the page, as a swipe does; the turn lands when the scroll ends.
    void scrollToPage(int page);
    void setPosition(double x, double y);

    // Cell n (from 1) of a page's i-th place.
    engine::Vec2 getPosByIndex(int i) const;
    void createPageItem(int pageIndex);
    void clickCallBack(const common::GoodsVoPtr& vo, const CellPtr& cell);
    // A turn of the page view has ended (a swipe or a scroll).
    void pageViewTurning();
    void checkPageVisible();

    const SelectMap& getSelectFateStoneList() const { return selectFateStoneList; }
    void getFlyItemToTargetPos();
    const std::vector<FlyTarget>& getFlyItemTargetList() const { return flyItemTargetList; }

    const engine::LayoutPtr& getRoot() const { return root; }
    const std::shared_ptr<engine::PageView>& getPageView() const { return page_view; }
    // The cell of index n, nullptr while not made.
    CellPtr cellAt(int64_t n) const;
    // The cells made so far (a node-count measure for the lazy fill).
    size_t cellCount() const { return cells_list.size(); }
    size_t pageCount() const { return pages.size(); }
    bool isLocked(int64_t n) const;
    void DeleteMe();

    int64_t use_code;
    int64_t bag_code;
    std::vector<common::GoodsVoPtr> pack_data;
    int64_t max_num;
    int64_t open_num;
    int rows;
    int cols;
    int64_t one_page_num;
    double scale;
    int cur_page = 1;
    int pages_num = 1;
    bool is_role = true;
    engine::Value role_vo;

  private:
    void fillCell(int64_t n, int i, const engine::LayoutPtr& page);
    void report();
    // The page shown changed: it is made or filled again, the next one made, the owner told.
    void onPageChanged();

    engine::LayoutPtr root;
    std::shared_ptr<engine::PageView> page_view;
    std::vector<engine::LayoutPtr> pages;
    std::map<int64_t, CellPtr> cells_list;
    std::map<int64_t, bool> locked_;
    SelectMap selectFateStoneList;
    std::vector<FlyTarget> flyItemTargetList;
    CallBack call_back;
    TurnCallBack turn_call_back;
    std::function<void(const SelectMap&)> _addFlyUpCallBack_;
    // A listing makes every fill scheduled before it stale.
    int64_t generation_ = 0;
};

}  // namespace game
