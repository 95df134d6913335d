#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class Widget;
}
namespace common {
class CustomButton;
}

namespace game {

class EquipCtrl;
class EquipCostView;
class EquipLevTop;
class EquipListView;
class EquipOffView;
class EquipStarTop;
class InlayListView;
class InlayPackView;

// The equipment page of the older window, shared by the strengthen-family tabs: the worn items
// by slot on the left; on the right the preview top, the wash top or the jewel views above the
// cost strip, or the detail of an empty slot.
class EquipListItem;

class EquipLevView : public std::enable_shared_from_this<EquipLevView> {
  public:
    static constexpr double kWidth = 1053;
    static constexpr double kHeight = 576;

    static std::shared_ptr<EquipLevView> New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                             const std::string& tab);
    EquipLevView(EquipCtrl& ctrl, const engine::NodePtr& parent, const std::string& tab);
    ~EquipLevView();
    EquipLevView(const EquipLevView&) = delete;
    EquipLevView& operator=(const EquipLevView&) = delete;

    void setDataVo(const std::string& tab, const engine::Value& second = {},
                   const engine::Value& itemId = {});
    void openUpdateLevView(bool flag);
    void openXilianView(bool flag);
    void openInlayView(bool flag);
    void openTakeOffView(bool flag);
    engine::Value getSelectedEquipId() const;
    // The slot list's selection: a worn item with the kind the list reports for it, or an empty
    // slot (no item) at its position.
    void onSlotClick(EquipListItem& cell, const common::GoodsVoPtr& item, const std::string& kind,
                     std::optional<int64_t> slotPos);
    void setVisible(bool visible);
    bool isVisible() const;
    void DeleteMe();

    // ---- state (the design's names)
    EquipCtrl* ctrl = nullptr;
    engine::NodeWeak parent_wnd;
    std::string type;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Widget> left_area;
    std::shared_ptr<engine::Widget> top_area;
    std::shared_ptr<engine::Widget> bottom_area;
    std::shared_ptr<engine::Widget> right_area;
    std::shared_ptr<EquipListView> equip_list;
    std::shared_ptr<EquipCostView> equip_cost;
    std::shared_ptr<EquipLevTop> equip_attr;
    std::shared_ptr<EquipStarTop> star_attr;
    std::shared_ptr<engine::Widget> inlay_panel;
    std::shared_ptr<InlayListView> inlay_list;
    std::shared_ptr<engine::Widget> pack_panel;
    std::shared_ptr<InlayPackView> pack_list;
    std::shared_ptr<EquipOffView> takeOff_view;
    std::shared_ptr<common::CustomButton> tips_btn;
    services::GlobalEvent::Handle get_xilian_tao = 0;

  private:
    void onTipsBtn();
    void showXilianTips();
    bool deleted_ = false;
};

using EquipLevViewPtr = std::shared_ptr<EquipLevView>;

}  // namespace game
