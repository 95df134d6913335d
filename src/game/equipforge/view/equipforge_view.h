#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class Scale9Sprite;
class TextAtlas;
class Widget;
}  // namespace engine

namespace common {
class CustomButton;
class TabSelectBar;
}  // namespace common

namespace game {

class EquipForgeCtrl;
class EquipForgeListView;
class EquipForgeListItem;
class EquipForgeCostView;
class EquipForgeOffView;
class EquipStrengthTop;
class EquipBreachTop;
class EquipForgeLevTop;
class EquipForgeRecastTop;
class EquipLevTopPage;
class EquipInlayPages;
class EquipForgeStarTop;
class EquipForgeGongMingTop;

// The one content page of the forge window: the slot list on the left and, on the right, the
// operation's top above the cost strip, the jewel sockets above the jewel bag, or the
// empty-slot view. Parts are made on first need and then only shown or hidden.
class EquipForgeView : public std::enable_shared_from_this<EquipForgeView> {
  public:
    // Made through New: its handlers reach it through its holder.
    static std::shared_ptr<EquipForgeView> New(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    EquipForgeView(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    ~EquipForgeView();
    EquipForgeView(const EquipForgeView&) = delete;
    EquipForgeView& operator=(const EquipForgeView&) = delete;

    // Tells the page its operation; `sub_key` picks the level-up page's sub-tab.
    void setDataVo(const std::string& key, const engine::Value& equip_id = {},
                   const std::string& sub_key = "");
    // The id of the slot list's selected item, or nil.
    engine::Value getSelectedEquipId() const;

    // ---- for the guide: null when the part is missing
    engine::NodePtr getCostViewBtn() const;
    engine::NodePtr getInlayBtn() const;
    struct GuideCell {
        engine::NodePtr node;
        int64_t bid = 0;
    };
    // The cost cell showing the first material still short.
    std::optional<GuideCell> getGoodsLessItem() const;
    // The jewel cell last touched in the jewel bag.
    std::optional<GuideCell> getInlayGoodsLess() const;

    // The strengthen hint of an item: (shown, strengthen level).
    static std::pair<bool, int64_t> isShowStrengthEffect(const common::GoodsVo& item);
    // The rules text of the tips button for the current operation (empty for the jewel and
    // resonance tips, which have windows of their own).
    std::string getTipsText() const;

    void setVisible(bool visible);
    bool isVisible() const;
    const engine::NodePtr& getRootWnd() const { return root_wnd; }
    void DeleteMe();

    // ---- fields the window and the tests read
    EquipForgeCtrl* ctrl = nullptr;
    std::string type;
    engine::Value equip_id;
    common::GoodsVoPtr curSelectVo;
    engine::NodePtr root_wnd;
    std::shared_ptr<EquipForgeListView> equip_list;
    std::shared_ptr<common::TabSelectBar> tabBar;
    std::shared_ptr<EquipStrengthTop> strength_top;
    std::shared_ptr<EquipBreachTop> breach_top;
    std::shared_ptr<EquipForgeLevTop> equip_lev_top;
    std::shared_ptr<EquipForgeRecastTop> equip_recast_top;
    std::shared_ptr<EquipLevTopPage> equip_attr;
    std::shared_ptr<EquipForgeStarTop> equip_star_top;
    std::shared_ptr<EquipForgeGongMingTop> equip_red_equip;
    std::shared_ptr<EquipInlayPages> inlay_list;  // the sockets over the jewel bag
    std::shared_ptr<EquipForgeCostView> equip_cost;
    std::shared_ptr<EquipForgeOffView> takeOff_view;
    std::shared_ptr<common::CustomButton> tips_btn;
    std::shared_ptr<engine::TextAtlas> stone_lev;
    engine::NodePtr tips_effect;

  private:
    void createSubTab();
    void openLevTabByName(const std::string& key);
    void changeSubTab(int index);
    void updateLeftEquipList();
    void onSlotClick(EquipForgeListItem* cell, const common::GoodsVoPtr& item,
                     const std::string& key, std::optional<int64_t> pos);
    void showItem(const common::GoodsVoPtr& item, std::string key);
    void showEmptySlot(EquipForgeListItem* cell, std::optional<int64_t> pos);
    void hideRightParts();
    // The operation tops: made on first need, then shown, hidden and filled.
    void showTop(const std::string& key, const common::GoodsVoPtr& item);
    void hideTops();
    void updateTopSuits();
    void deleteTops();
    void showPack(bool show);
    void adjustBackground(const std::string& key);
    void showTipsEffect(bool show);
    void onTipsTouched();
    void updateStoneLev();
    void createInlayViews();
    void bindEvents();

    engine::NodePtr left_panel;
    engine::NodePtr right_panel;
    engine::NodePtr top_panel;
    engine::NodePtr bottom_panel;
    engine::NodePtr inlay_panel;
    engine::NodePtr pack_panel;
    std::shared_ptr<engine::Scale9Sprite> right_bg;
    std::shared_ptr<engine::Scale9Sprite> tips_bg;
    services::GlobalEvent::Handle inlay_evt_ = 0;
    services::GlobalEvent::Handle remove_evt_ = 0;
    services::GlobalEvent::Handle jewel_lev_evt_ = 0;
    services::GlobalEvent::Handle tab_status_evt_ = 0;
    bool deleted_ = false;
};

}  // namespace game
