/*
 * Declares a small two-card panel whose tab is chosen at construction and decides which preview is
 * computed. No method changes the tab later, so another tab needs a new object.
 */
#pragma once

#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class Widget;
}

namespace game {

class EquipCtrl;
class EquipAttrView;

// The plain preview top of strengthen and refine: the two cards and the arrow, without
// effects or events.
class EquipStrengthenTop {
  public:
    static std::shared_ptr<EquipStrengthenTop> New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                                   const std::string& tab);
    EquipStrengthenTop(EquipCtrl& ctrl, const engine::NodePtr& parent, const std::string& tab);
    ~EquipStrengthenTop();
    EquipStrengthenTop(const EquipStrengthenTop&) = delete;
    EquipStrengthenTop& operator=(const EquipStrengthenTop&) = delete;

    void setDataVo(const common::GoodsVoPtr& vo);
    engine::Size getContentSize() const;
    void DeleteMe();

    EquipCtrl* ctrl = nullptr;
    // Weak, so the panel does not keep its parent alive.
    engine::NodeWeak parent_wnd;
    // Selects the preview rule in setDataVo.
    std::string type;
    std::shared_ptr<engine::Widget> root_wnd;
    // setDataVo does nothing unless both cards exist.
    std::shared_ptr<EquipAttrView> cur_equip;
    std::shared_ptr<EquipAttrView> next_equip;
};

}  // namespace game
