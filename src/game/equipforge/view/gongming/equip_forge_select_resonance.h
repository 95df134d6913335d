#pragma once

#include <memory>
#include <vector>

#include "common/goods_vo.h"
#include "common/item_dialog.h"
#include "engine/core/value.h"
#include "game/equipforge/view/gongming/equip_forge_resonance_item.h"

namespace engine {
class ScrollView;
}

namespace game {

// The stone picker of a resonance attempt: every stone kind usable at the item's level; a
// choice hands the ResonateConsume row to the cost strip and closes the picker.
class EquipForgeSelectResonance : public ItemDialog {
  public:
    static constexpr double kWidth = 654;
    static constexpr double kHeight = 476;
    static constexpr double kListWidth = 634;
    static constexpr double kListHeight = 400;

    using ChooseFn = EquipForgeResonanceItem::ChooseFn;

    // Opens only when the item's level has stone rows.
    static std::shared_ptr<EquipForgeSelectResonance> show(const common::GoodsVoPtr& vo,
                                                           ChooseFn callback);
    // The ResonateConsume rows of the item's level, by item_bid descending.
    static std::vector<engine::Value> initParam(const common::GoodsVoPtr& vo);

    EquipForgeSelectResonance();
    void addCallBack(ChooseFn fn) { call_back = std::move(fn); }
    void showStoneByArray(const std::vector<engine::Value>& list);

    std::shared_ptr<engine::ScrollView> scroll;
    std::vector<std::shared_ptr<EquipForgeResonanceItem>> items_list;
    ChooseFn call_back;

  protected:
    void buildPanel() override;
};

}  // namespace game
