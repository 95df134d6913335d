/*
 * Declares a scrolling list of equipment cells that is made through New, filled through setDataVo
 * and taken down with DeleteMe. An ordered map owns the cells, while the selection is a bare
 * pointer kept beside it, so that pointer is good only while its cell lives. Clicks leave the list
 * through one stored callback, which gets the cell, the goods record, a type and an optional
 * number.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

namespace game {

class EquipCtrl;
class EquipListItem;

// The left column of the older equipment window: one cell per equipment position of the role.
class EquipListView : public std::enable_shared_from_this<EquipListView> {
  public:
    using ClickCallback = std::function<void(EquipListItem&, const common::GoodsVoPtr&,
                                             const engine::Value& type, std::optional<int64_t>)>;

    // The class derives from enable_shared_from_this, which gives usable references only for an
    // object that a shared_ptr already owns, so build instances here and not on the stack.
    static std::shared_ptr<EquipListView> New(EquipCtrl* ctrl, const engine::NodePtr& parentNode,
                                              const engine::Value& type = {});
    EquipListView(EquipCtrl* ctrl, const engine::NodePtr& parentNode, const engine::Value& type);
    ~EquipListView();
    EquipListView(const EquipListView&) = delete;
    EquipListView& operator=(const EquipListView&) = delete;

    void setDataVo(const engine::Value& type, const engine::Value& ignored = {},
                   std::optional<int64_t> equipId = {});
    // Replaces the earlier callback instead of adding to it; an empty function clears it.
    void addClickCallBack(ClickCallback fn) { click_call_back = std::move(fn); }
    std::optional<int64_t> getSelectedEquipId() const;
    double getScrollPercent() const;
    // 100 at the top, 0 at the bottom end, rounded to whole percents; 100 while the content
    // fits the view.
    static double scrollPercent(const engine::ScrollView& view);
    // Argument i of an event as a whole number, 0 when absent.
    static int64_t eventInt(const std::vector<engine::Value>& args, size_t i);
    void checkBtnStatus();
    void DeleteMe();

    const engine::Value& getType() const { return type; }
    EquipListItem* getItem(int index) const;  // from 1
    // Borrowed, and null while nothing is selected. Do not keep it past the life of the cell.
    EquipListItem* getSelected() const { return pre_select_item; }
    int cellCount() const { return static_cast<int>(item_list.size()); }

  private:
    void initData();
    void initView();
    void registerEvents();
    void createEquipCell();
    void setScrollViewData(std::vector<int64_t> array);
    void createOnePageItem();
    void adjustPagesPos();
    void __clickCallBack(EquipListItem& cell, const common::GoodsVoPtr& record,
                         std::optional<int64_t> index);
    bool refreshById(int64_t bag, int64_t id);
    EquipListItem* cellWithId(int64_t id) const;
    bool typeIs(std::initializer_list<const char*> types) const;
    void onNextFrame(std::function<void()> fn);

    EquipCtrl* ctrl = nullptr;
    engine::NodePtr parent;
    engine::Value type;
    std::map<int, std::shared_ptr<EquipListItem>> item_list;
    EquipListItem* pre_select_item = nullptr;
    // An empty value means no id is set, which stays distinct from an id of 0.
    std::optional<int64_t> equip_id;
    std::vector<int64_t> equip_array;
    int one_page_num = 1;
    int cur_page = 0;
    int pages_num = 0;
    // Starts at -1, outside the 0 to 100 that scrollPercent gives, so it equals no real position.
    double current_percent = -1;
    double inner_height = 0;
    ClickCallback click_call_back;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::ScrollView> scroll_view;
    std::vector<uint64_t> handles;
};

}  // namespace game
