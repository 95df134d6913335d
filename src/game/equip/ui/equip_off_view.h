#pragma once

#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Widget;
}
namespace common {
class AwardItem;
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

class EquipCtrl;

// The detail of a slot without an item: the item the shop offers for it with its price and a
// buy button, or (wear state) a bag item to put on at once. Also writes the wash and jewel
// sections of an item on request.
class EquipOffView : public std::enable_shared_from_this<EquipOffView> {
  public:
    static constexpr const char* kOnBuy = "on_buy";
    static constexpr const char* kPutOn = "put_on";

    static std::shared_ptr<EquipOffView> New(EquipCtrl& ctrl, const engine::NodePtr& parent);
    EquipOffView(EquipCtrl& ctrl, const engine::NodePtr& parent);
    ~EquipOffView();
    EquipOffView(const EquipOffView&) = delete;
    EquipOffView& operator=(const EquipOffView&) = delete;

    // offer: a record with at least bid and lev (a wrapped GoodsVo or a plain table); entry:
    // the shop entry with `price` in coin. Nothing changes when either is nil.
    void setShopEquip(const engine::Value& offer, const engine::Value& entry);
    void canPutEquip(const common::GoodsVoPtr& item);
    void setEquipVo(const engine::Value& record);
    void setBaseAttr(const engine::Value& record);
    void xilianAttr(const engine::Value& record);
    void setEquipInlay(const engine::Value& record);
    std::shared_ptr<engine::Widget> createTitle(const std::string& text, double x, double y);
    // A finished heading bar of 246 x 30, attached nowhere; needs no view.
    static std::shared_ptr<engine::Widget> createTitleTxt(const std::string& text, double x,
                                                          double y);
    void setVisible(bool visible);
    void resetToHeroEquip(const engine::Value&) {}
    void DeleteMe();

    // ---- state (the design's names)
    EquipCtrl* ctrl = nullptr;
    engine::NodeWeak parent_wnd;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<common::GoodsItem> equip_cell;
    std::shared_ptr<base::SizedLabel> equip_name;
    std::shared_ptr<base::SizedLabel> power_label;
    std::shared_ptr<engine::Widget> attr_container;
    std::shared_ptr<base::SizedLabel> material_title;
    std::shared_ptr<common::AwardItem> assets_item;
    std::shared_ptr<base::SizedLabel> assets_label;
    std::shared_ptr<common::CustomButton> make_btn;
    std::string btn_state;
    engine::Value shop_vo;
    engine::Value mall_config;
    common::GoodsVoPtr equip_vo;

  private:
    void build();
    void onMakeBtn();
    double attr_bottom_ = 0;  // y of the next section in the attribute area (downwards)
};

using EquipOffViewPtr = std::shared_ptr<EquipOffView>;

}  // namespace game
