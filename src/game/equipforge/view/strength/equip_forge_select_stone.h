#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/item_dialog.h"
#include "engine/core/value.h"
#include "game/equipforge/view/strength/equip_forge_stone_item.h"

namespace engine {
class ScrollView;
}

namespace game {

// The lucky-stone picker the cost strip opens from its empty lucky-stone slot: the stones the
// player owns, each with its rate and a count; a choice goes back to the strip and closes it.
class EquipForgeSelectStone : public ItemDialog {
  public:
    static constexpr double kWidth = 654;
    static constexpr double kHeight = 440;
    static constexpr double kListWidth = 634;
    static constexpr double kListHeight = 300;
    static constexpr int64_t kGenericStone = 36020;

    using ChooseFn = EquipForgeStoneItem::ChooseFn;

    // Opens only with a non-empty candidate list; else the tips of the generic stone open.
    // stoneTable: nil for IntensifyStoneConfig.
    static std::shared_ptr<EquipForgeSelectStone> show(const engine::Value& luckyItem,
                                                       ChooseFn callback,
                                                       const engine::Value& stoneTable = {});
    static std::vector<StoneCandidate> initParam(const engine::Value& luckyItem,
                                                 const engine::Value& stoneTable = {});

    EquipForgeSelectStone();
    void addCallBack(ChooseFn fn) { call_back = std::move(fn); }
    void showStoneByArray(const std::vector<StoneCandidate>& list);

    std::shared_ptr<engine::ScrollView> scroll;
    std::vector<std::shared_ptr<EquipForgeStoneItem>> items_list;
    ChooseFn call_back;

  protected:
    void buildPanel() override;
};

}  // namespace game
