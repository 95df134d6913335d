/*
 * Declares a paged list view that its host creates with New, fills with setDataVo and listens to
 * through one click callback. The view owns its cells and widgets by shared pointers and hands out
 * raw ones, which do not keep them alive after DeleteMe.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Button;
class ScrollView;
class Widget;
}  // namespace engine

namespace game {

class EquipCtrl;
class OldEquipListItem;

// A paged variant of the slot list: only the worn items that fit the tab, five to a page.
class OldEquipListView : public std::enable_shared_from_this<OldEquipListView> {
  public:
    using ClickCallback = std::function<void(OldEquipListItem&, const common::GoodsVoPtr&,
                                             const engine::Value& type)>;
    // One row to be: type is the sort key from the item table, id the item's key in the bag list.
    struct Entry {
        int64_t type = 0;
        int64_t id = 0;
        common::GoodsVoPtr vo;
    };

    static std::shared_ptr<OldEquipListView> New(EquipCtrl* ctrl, const engine::NodePtr& parentNode,
                                                 const engine::Value& type = {});
    OldEquipListView(EquipCtrl* ctrl, const engine::NodePtr& parentNode, const engine::Value& type);
    ~OldEquipListView();
    OldEquipListView(const OldEquipListView&) = delete;
    OldEquipListView& operator=(const OldEquipListView&) = delete;

    void setDataVo(const engine::Value& type, const engine::Value& ignored = {});
    // Set this before setDataVo, because selecting the first row calls it while the list is being
    // built.
    void addClickCallBack(ClickCallback fn) { click_call_back = std::move(fn); }
    double getScrollPercent() const;
    void checkBtnStatus();
    void DeleteMe();

    const engine::Value& getType() const { return type; }
    int shownCount() const;
    // Returns null for a row not built yet; a hidden cell from an earlier, longer list is still
    // returned.
    OldEquipListItem* getItem(int index) const;  // from 1
    engine::ScrollView* getScrollView() const { return scroll_view.get(); }
    engine::Button* getTopArrow() const { return top_btn.get(); }
    engine::Button* getBottomArrow() const { return bottom_btn.get(); }

  private:
    void initData();
    void initView();
    void registerEvents();
    void setScrollViewData(std::vector<Entry> array);
    void createOnePageItem();
    void adjustPagesPos();
    void clearItemList();
    void __clickCallBack(OldEquipListItem& cell, const common::GoodsVoPtr& record);
    bool refreshById(int64_t bag, int64_t oldId, int64_t newId);

    EquipCtrl* ctrl = nullptr;
    engine::NodePtr parent;
    // Not fixed: setDataVo replaces it, and a click can switch it between STRENGTHEN and
    // UPDATE_LEV.
    engine::Value type;
    // Keyed by row number from 1, so row i shows equip_array[i - 1].
    std::map<int, std::shared_ptr<OldEquipListItem>> item_list;
    // Points into item_list without owning; reset it whenever cells are erased.
    OldEquipListItem* pre_select_item = nullptr;
    std::vector<Entry> equip_array;
    int one_page_num = 5;
    int cur_page = 0;
    int pages_num = 0;
    // Starts outside 0 to 100 so that a first reading of 0 counts as a change.
    double current_percent = -1;
    ClickCallback click_call_back;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::ScrollView> scroll_view;
    std::shared_ptr<engine::Button> top_btn;
    std::shared_ptr<engine::Button> bottom_btn;
    std::vector<uint64_t> handles;
};

}  // namespace game
