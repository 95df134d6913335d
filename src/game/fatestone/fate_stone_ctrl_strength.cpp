#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/strength/fate_stone_strength_panel.h"

namespace game {

const std::shared_ptr<FateStoneStrengthPanel>& FateStoneCtrl::getStrengthPanel() {
    if (!strength_panel) strength_panel = std::make_shared<FateStoneStrengthPanel>(this);
    return strength_panel;
}

void FateStoneCtrl::openStrengthPanel(const common::GoodsVoPtr& stone, bool isRole,
                                      const engine::Value& roleVo, std::optional<int64_t> bagCode) {
    getStrengthPanel()->openPanel(stone, isRole, roleVo, bagCode);
}

}  // namespace game
