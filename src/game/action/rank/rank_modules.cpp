/*
 * Supplies a single module entry whose loader registers the panel types of eight event pages and
 * fills the links of the intensify tips. Calling rankModules() registers nothing by itself; the
 * work is done when the loader runs.
 */
#include "game/action/rank/rank_modules.h"

#include "engine/core/value.h"
#include "game/action/hefu/action_love_rank_view.h"
#include "game/action/hefu/action_new_intensify_tips.h"
#include "game/action/hefu/action_new_rank_view.h"
#include "game/action/hefu/action_resource_back.h"
#include "game/action/kaifu/action_kai_fu_exchange.h"
#include "game/action/kaifu/action_lian_chong.h"
#include "game/action/kaifu/action_rank_view.h"
#include "game/action/kaifu/action_reputation_view.h"
#include "game/action/kaifu/action_ride_luck_view.h"

namespace game {

std::vector<base::ModuleEntry> rankModules() {
    // A page left out of this loader does not get its panel types registered here, so a new
    // ranking page needs its own line.
    return {{"game/action/rank/rank_modules", [] {
                 // The event window's pages of the rankings and the opening-server events.
                 ActionRankView::registerPanelTypes();
                 ActionNewRankView::registerPanelTypes();
                 ActionLoveRankView::registerPanelTypes();
                 ActionKaiFuExchange::registerPanelTypes();
                 ActionLianChong::registerPanelTypes();
                 ActionReputationView::registerPanelTypes();
                 ActionResourceBack::registerPanelTypes();
                 ActionRideLuckView::registerPanelTypes();
                 ActionNewIntensifyTips::fillLinks();
                 // The loader works through its side effects, so it returns an empty value.
                 return engine::Value();
             }}};
}

}  // namespace game
