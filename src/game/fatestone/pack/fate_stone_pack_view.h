#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/label_sizing.h"
#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/fatestone/pack/fate_stone_pack_grids.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
}
namespace common {
class CustomButton;
class RichLabel;
class TabSelectBar;
}  // namespace common

namespace game {

class FateStoneTips;

// The bag of unworn fate stones: suit tabs with stone counts, star, quality and slot filters or
// the suit line, and the paged grid. The use code decides what a tap does: the wear tips beside
// the worn stone, a selection for resolving, or the caller's own callback (display).
// Every listing runs on the frame after the change that asks for it, never inside a touch.
class FateStonePackView : public std::enable_shared_from_this<FateStonePackView> {
  public:
    static constexpr double kTabWidth = 120;
    static constexpr double kFilterHeight = 46;
    static constexpr double kPageBtnSize = 40;
    // The filter row stands this far above the view's top.
    static constexpr double kFilterRise = 8;

    static std::shared_ptr<FateStonePackView> New(const engine::NodePtr& parent, bool isSelf,
                                                  const engine::Size& size, int row, int col,
                                                  int64_t bagCode, int64_t useCode,
                                                  int64_t openCells = 0, int64_t option1 = 0,
                                                  int64_t option2 = 0);
    FateStonePackView(bool isSelf, const engine::Size& size, int row, int col, int64_t bagCode,
                      int64_t useCode, int64_t openCells);
    ~FateStonePackView();

    void setDataVo(bool isRole, const engine::Value& roleVo, std::optional<int64_t> useCode = {});
    void setObjectVo(bool isRole, const engine::Value& roleVo);
    void addSelectCallBack(std::function<void(int64_t)> fn) { flyupSelectCallBack = std::move(fn); }
    const FateStonePackGrids::SelectMap& getSelectFateStoneList() const;
    void getFlyItemToTargetPos();
    const std::vector<FateStonePackGrids::FlyTarget>& getFlyItemTargetList() const;

    // Bag events (item id -> wrapped record); other bags are ignored.
    void addBackPackDataByCode(int64_t bagCode, const engine::Value& items);
    void deleteBackPackDataByCode(int64_t bagCode, const engine::Value& items);
    void showTip(const common::GoodsVoPtr& vo, const FateStonePackGrids::CellPtr& cell);
    void updateOptionBtnInfo(const std::string& name, const std::string& type, int64_t target,
                             bool silent = false);
    void changeTabBarIndex(int index);
    // The listing itself; the use code, when given, goes on to the grid.
    void updatePackViewInfo(std::optional<int64_t> useCode = {});
    void isShowComBoxBtn();
    void addTabNumByBackPack(int64_t bid);
    void deleteTabNumByBackPack(int64_t bid);
    void updateTabBarShowNum();
    // The menu entries {name, type, target} of a filter button.
    engine::Value optionEntries(const std::string& type) const;
    void DeleteMe();

    const engine::LayoutPtr& getRoot() const { return root_wnd; }
    // The page buttons beside the page number (shown unless the opener turns them off).
    void showLRButton(bool show);

    int64_t pack_type;
    int64_t use_type;
    bool is_self;
    bool is_role = true;
    engine::Value role_vo;
    int row;
    int col;
    double scale = 1;
    int64_t open_num;
    engine::Size size;
    engine::LayoutPtr root_wnd;
    engine::LayoutPtr page_panel;

    int64_t curGroupBid = 0;
    int64_t curStarNum = 0;
    int64_t curQualityNum = 0;
    int64_t curPosition = 0;
    std::map<int64_t, int64_t> groupBakcPackNumList;
    FateStonePackGrids::SelectMap packSelectList;
    std::function<void(int64_t)> flyupSelectCallBack;
    int64_t one_page_num = 0;
    int cur_page = 1;
    int pages_num = 1;

    std::shared_ptr<common::TabSelectBar> typeTabBar;
    engine::NodePtr tabScroll;
    // The suit column's scroll arrow.
    std::shared_ptr<engine::ImageView> tabArrow;
    std::shared_ptr<common::CustomButton> starComboxBtn;
    std::shared_ptr<common::CustomButton> qualityComboxBtn;
    std::shared_ptr<common::CustomButton> posComboxBtn;
    std::shared_ptr<common::RichLabel> suitRichLabel;
    std::shared_ptr<common::CustomButton> changeBtn;
    std::shared_ptr<common::CustomButton> prevPageBtn;
    std::shared_ptr<common::CustomButton> nextPageBtn;
    base::SizedLabelPtr pageLabel;
    // The last tips opened from a stone.
    std::shared_ptr<FateStoneTips> showEquipTips;
    std::shared_ptr<FateStonePackGrids> pack_grids;
    // The tap handler of the display mode.
    FateStonePackGrids::CallBack display_call_back;
    // Listings run so far (a measure that taps never list at once).
    int64_t listings = 0;

  private:
    void createPackGrids();
    void createPageBar();
    void updatePageBar(int curPage, int pagesNum);
    void overidePackView();
    void createTypeTabBar();
    void overideRegisterEvents();
    bool ownsShownMenu() const;
    void scheduleListing(std::optional<int64_t> useCode = {});
    void _updateSelectCallBack(const FateStonePackGrids::SelectMap& list);

    std::map<std::string, engine::Value> option_entries_;
    services::GlobalEvent::Handle clickOptionEvt = 0;
    // The first entry of the filter menu this view opened, while that menu is the one shown:
    // the menu is shared, and a choice in another bag's menu is not this view's.
    std::weak_ptr<common::CustomButton> own_menu_;
    std::string own_menu_key_;
    services::GlobalEvent::Handle add_goods_evt = 0;
    services::GlobalEvent::Handle del_goods_evt = 0;
    bool listing_pending_ = false;
    std::optional<int64_t> pending_use_code_;
};

}  // namespace game
