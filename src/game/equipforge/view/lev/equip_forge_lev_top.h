/*
 * Gives the forge page one object for the level-up tab's upper area: made through New, fed through
 * setDataVo and otherwise changed by global events. It holds its event subscriptions itself and
 * must be owned by a shared_ptr, which New provides.
 */
#pragma once

#include <memory>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "game/equipforge/view/strength/forge_top_rows.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine
namespace common {
class CustomButton;
}  // namespace common

namespace game {

class EquipForgeCtrl;
class EquipForgeLevAttr;

// The upper area of the forge page on the level-up tab: the item now beside the item it becomes,
// the strengthen-loss notice, the equipment-level suit and the level-up effect.
class EquipForgeLevTop : public std::enable_shared_from_this<EquipForgeLevTop> {
  public:
    static constexpr const char* kLossNotice =
        "装备升级后，强化等级将会下降。置入继承符将保护强化等级不降低。";
    static constexpr const char* kLevUpEffect = "E60511";

    static std::shared_ptr<EquipForgeLevTop> New(EquipForgeCtrl* ctrl,
                                                 const engine::NodePtr& parent);
    // Public so that make_shared can call it. It only stores its arguments; an object made without
    // New has no nodes and no subscriptions.
    EquipForgeLevTop(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    ~EquipForgeLevTop();
    // A copy would hold the same event handles, and both objects would then unbind them.
    EquipForgeLevTop(const EquipForgeLevTop&) = delete;
    EquipForgeLevTop& operator=(const EquipForgeLevTop&) = delete;

    void setDataVo(const common::GoodsVoPtr& vo);
    void updateTaoLev();
    void setVisible(bool flag);
    void DeleteMe();

    // Not owned; the destructor leaves it alone.
    EquipForgeCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    engine::NodePtr root_wnd;
    // The item last passed to setDataVo while the root was live, even if it had no config row.
    common::GoodsVoPtr equip_vo;
    ForgeItemStand stand;
    std::shared_ptr<EquipForgeLevAttr> cur_equip;
    std::shared_ptr<EquipForgeLevAttr> next_equip;
    std::shared_ptr<engine::ImageView> arrow;
    std::shared_ptr<engine::ImageView> state_image;
    std::shared_ptr<base::SizedLabel> desc_label;
    std::shared_ptr<common::CustomButton> tips_btn;
    std::shared_ptr<engine::TextAtlas> stone_lev;

  private:
    void build();
    void bindEvents();
    // The three handles are 0 before bindEvents and again after DeleteMe.
    services::GlobalEvent::Handle keep_event = 0;
    services::GlobalEvent::Handle lev_event = 0;
    services::GlobalEvent::Handle jicheng_event = 0;
};

}  // namespace game
