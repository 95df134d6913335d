/*
 * Hands the lazy loader one module entry whose function fills in the panel types of the event
 * pages. Calling eventPagesModules registers nothing by itself: the registerPanelTypes calls run
 * when the entry's function is called. A page whose call is absent from that function is not
 * registered by this entry.
 */
#include "game/action/kaifu/event_pages_modules.h"

#include "engine/core/value.h"
#include "game/action/hefu/action_guild_rank.h"
#include "game/action/hefu/action_marray_rank.h"
#include "game/action/hefu/action_multi_exchange.h"
#include "game/action/hefu/action_multi_vip_gift.h"
#include "game/action/hefu/action_vip_gift.h"
#include "game/action/kaifu/action_anniversary_view.h"
#include "game/action/kaifu/action_attention_view.h"
#include "game/action/kaifu/action_cash_view.h"
#include "game/action/kaifu/action_choose_reward.h"
#include "game/action/kaifu/action_desc_view.h"
#include "game/action/kaifu/action_double_view.h"
#include "game/action/kaifu/action_group_buy.h"
#include "game/action/kaifu/action_ju_bao_dz_view.h"
#include "game/action/kaifu/action_luck_day_view.h"
#include "game/action/kaifu/action_online_reward.h"

namespace game {

// The entry's function captures nothing, so it can be kept and run after this call has returned. A
// new page needs its header included above and its call added to the list.
std::vector<base::ModuleEntry> eventPagesModules() {
    return {{"game/action/kaifu/event_pages", [] {
                 ActionLuckDayView::registerPanelTypes();
                 ActionGroupBuy::registerPanelTypes();
                 ActionMarrayRank::registerPanelTypes();
                 ActionVipGift::registerPanelTypes();
                 ActionGuildRank::registerPanelTypes();
                 ActionMultiExchange::registerPanelTypes();
                 ActionMultiVipGift::registerPanelTypes();
                 ActionDescView::registerPanelTypes();
                 ActionAnniversaryView::registerPanelTypes();
                 ActionChooseReward::registerPanelTypes();
                 ActionDoubleView::registerPanelTypes();
                 ActionOnlineReward::registerPanelTypes();
                 ActionAttentionView::registerPanelTypes();
                 ActionCashView::registerPanelTypes();
                 ActionJuBaoDzView::registerPanelTypes();
                 // The entry is run for its side effects, so it returns a default Value.
                 return engine::Value();
             }}};
}

}  // namespace game
