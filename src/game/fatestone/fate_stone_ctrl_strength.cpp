/*
 * Creates the strength panel on the first request, keeps it for later ones, and hands it the
 * stone, its wearer and an optional bag code. A call without a stone does nothing.
 */
#include "common/game_data.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/strength/fate_stone_strength_panel.h"

namespace game {

using engine::Value;

const std::shared_ptr<FateStoneStrengthPanel>& FateStoneCtrl::getStrengthPanel() {
    if (!strength_panel) strength_panel = std::make_shared<FateStoneStrengthPanel>(this);
    return strength_panel;
}

void FateStoneCtrl::openStrengthPanel(const common::GoodsVoPtr& vo, bool isRole,
                                      const Value& wearer, std::optional<int64_t> bagCode) {
    if (!vo) return;
    // The role's own stones may come without the record: the role is the wearer.
    const Value who =
        wearer.isNil() && isRole ? common::GameData::getInstance().getRoleVo() : wearer;
    // There is no isOpen test here, so a call for a second stone also reaches a panel that is
    // already open.
    getStrengthPanel()->openPanel(vo, isRole, who, bagCode);
}

void FateStoneCtrl::closeStrengthPanel() {
    const auto& panel = getStrengthPanel();
    if (panel->isOpen()) panel->close();
}

}  // namespace game
