#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class ScrollView;
}

namespace game {

class EquipForgeCtrl;
class EquipForgeListItem;

// The left column of the forge page: one row per equipment position of the role. It owns the
// selection and follows the forge, equipment and bag events that change a worn item, filling
// the row again and selecting it so the page shows the new state.
class EquipForgeListView : public std::enable_shared_from_this<EquipForgeListView> {
  public:
    // (row, worn item or null, tab, position or none).
    using ClickFn = std::function<void(EquipForgeListItem* row, const common::GoodsVoPtr& item,
                                       const std::string& tab, std::optional<int64_t> pos)>;

    // Made through New: its rows and handlers reach it through its holder.
    static std::shared_ptr<EquipForgeListView> New(EquipForgeCtrl* ctrl,
                                                   const engine::NodePtr& parent_wnd);
    EquipForgeListView(EquipForgeCtrl* ctrl, const engine::NodePtr& parent_wnd);
    ~EquipForgeListView();
    EquipForgeListView(const EquipForgeListView&) = delete;
    EquipForgeListView& operator=(const EquipForgeListView&) = delete;

    // Fills every row for the tab and selects one; the second argument is not used.
    void setDataVo(const std::string& tab, const engine::Value& ignored = {},
                   const engine::Value& equip_id = {});
    void addClickCallBack(ClickFn fn) { click_call_back = std::move(fn); }
    engine::Value getSelectedEquipId() const;
    EquipForgeListItem* getItem(int64_t pos) const;
    EquipForgeListItem* getSelectedItem() const { return pre_select_item; }
    void DeleteMe();

    EquipForgeCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    engine::NodePtr root_wnd;
    std::shared_ptr<engine::ScrollView> scroll_view;
    std::map<int64_t, std::shared_ptr<EquipForgeListItem>> item_list;
    std::string type;
    engine::Value equip_id;
    EquipForgeListItem* pre_select_item = nullptr;
    ClickFn click_call_back;

  private:
    void createItems();
    void bindEvents();
    void clickCallBack(EquipForgeListItem* row, const common::GoodsVoPtr& item,
                       std::optional<int64_t> pos);
    EquipForgeListItem* rowOfItem(int64_t id) const;
    // Fills the row holding the item again from the bag and selects it.
    bool refreshItem(int64_t bag, int64_t id);
    void onUpdateLev(const std::vector<engine::Value>& args);
    void onBreach(const std::vector<engine::Value>& args);
    void onPutOn(const std::vector<engine::Value>& args);
    void onAddGoods(const std::vector<engine::Value>& args);
    void onSaveResonance(const std::vector<engine::Value>& args);
    void onCheckEquip(const std::vector<engine::Value>& args);
    void refreshUpArrows();
    bool alive() const { return !deleted_ && root_wnd != nullptr; }

    std::vector<services::GlobalEvent::Handle> events_;
    bool deleted_ = false;
};

}  // namespace game
