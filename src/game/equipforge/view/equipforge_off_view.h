#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}

namespace common {
class AwardItem;
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

class EquipForgeCtrl;

// The right side of the forge page for an empty slot that nothing in the bag fits: the piece
// the NPC shop sells for that slot, its attributes, its coin price and a buy button.
class EquipForgeOffView : public std::enable_shared_from_this<EquipForgeOffView> {
  public:
    // Made through New: its handlers reach it through its holder.
    static std::shared_ptr<EquipForgeOffView> New(EquipForgeCtrl* ctrl,
                                                  const engine::NodePtr& parent);
    EquipForgeOffView(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    ~EquipForgeOffView();
    EquipForgeOffView(const EquipForgeOffView&) = delete;
    EquipForgeOffView& operator=(const EquipForgeOffView&) = delete;

    // The offered item record and its shop entry (with `price` in coin); nothing when either
    // is missing.
    void setShopEquip(const engine::Value& shop_vo, const engine::Value& mall_config);
    void setVisible(bool visible);
    bool isVisible() const;
    const engine::NodePtr& getRootWnd() const { return root_wnd; }
    // Buys the offer (the button's touch).
    void onBuy();
    void DeleteMe();

    EquipForgeCtrl* ctrl = nullptr;
    engine::NodePtr root_wnd;
    std::shared_ptr<common::GoodsItem> equip_cell;
    std::shared_ptr<base::SizedLabel> equip_name;
    std::shared_ptr<base::SizedLabel> power_label;
    engine::NodePtr attr_container;
    std::shared_ptr<common::AwardItem> assets_item;
    std::shared_ptr<common::CustomButton> make_btn;
    engine::Value shop_vo;
    engine::Value mall_config;
    std::string btn_state;  // "on_buy" once an offer is set

  private:
    void setEquipVo(const engine::Value& item);
};

}  // namespace game
