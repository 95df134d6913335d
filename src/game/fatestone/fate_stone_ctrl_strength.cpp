#include <vector>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/strength/fate_stone_strength_panel.h"

namespace game {

using engine::Value;

const std::shared_ptr<FateStoneStrengthPanel>& FateStoneCtrl::getStrengthPanel() {
    if (!strength_panel) strength_panel = std::make_shared<FateStoneStrengthPanel>(this);
    return strength_panel;
}

void fillFateStoneStrengthLinks() {
    using Args = std::vector<Value>;
    // (stone, isRole, wearer record, bag code or nil)
    base::FeatureLinks::fill("FateStoneStrengthPanel.openPanel", [](const Args& a) {
        if (a.size() < 3) return Value();
        std::optional<bool> isRole;
        if (!a[1].isNil()) isRole = a[1].truthy();
        std::optional<int64_t> bag;
        if (a.size() > 3 && a[3].isNumber()) bag = a[3].toInt();
        // The role's own stones may come without the record: the role is the wearer.
        Value wearer = a[2];
        if (wearer.isNil() && isRole.value_or(false))
            wearer = common::GameData::getInstance().getRoleVo();
        FateStoneCtrl::getInstance().getStrengthPanel()->openPanel(common::GoodsVo::ptrOf(a[0]),
                                                                   isRole, wearer, bag);
        return Value();
    });
    base::FeatureLinks::fill("FateStoneStrengthPanel.close", [](const Args&) {
        const auto& panel = FateStoneCtrl::getInstance().getStrengthPanel();
        if (panel->isOpen()) panel->close();
        return Value();
    });
}

}  // namespace game
