/*
 * Hands the loader two battle entries: one registers the controllers, the other fills the named
 * link that opens the buff tips. Callers of that link pass plain values and need no include of the
 * tips class.
 */
#include "game/battle/battle_modules.h"

#include <memory>

#include "base/base_controller.h"
#include "base/feature_links.h"
#include "engine/core/value.h"
#include "game/battle/battle.h"
#include "game/battle/battle_buff_tips.h"
#include "game/battle/battle_ctrl.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;

// The buff tips, reached by the tips manager.
void fillScreenLinks() {
    FeatureLinks::fill("BattleBuffTips.showTipsByVo", [](const std::vector<Value>& a) {
        // Arguments go by position: the delay, then the record to show. A delay that is missing,
        // not a number or not above zero gives kDefaultDelay, so 0 falls back and 2.5 is kept.
        const Value delay = a.empty() ? Value() : a[0];
        auto box = BattleBuffTips::New(delay.isNumber() && delay.toNumber() > 0
                                           ? delay.toNumber()
                                           : BattleBuffTips::kDefaultDelay);
        box->open();
        box->showTipsByVo(a.size() > 1 ? a[1] : Value());
        return Value::object(std::static_pointer_cast<common::TipsBox>(box));
    });
}

}  // namespace

std::vector<base::ModuleEntry> battleModules() {
    return {{"game/battle/battle_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(BattleCtrl);
                 KESTRAVA_REGISTER_CONTROLLER(Battle);
                 return engine::Value();
             }},
            {"game/battle/battle_view", [] {
                 fillScreenLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
