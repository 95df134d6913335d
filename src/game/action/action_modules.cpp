/*
 * Supplies the boot entry that makes the timed-event feature available. Building the list
 * registers nothing: the work happens when the entry's function is run, which registers two
 * controllers first and then the page kinds of the event window. Those registrations are the
 * function's whole effect, and the value it returns is empty.
 */
#include "game/action/action_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/action/action_ctrl.h"
#include "game/action/christmas/action_chris_gift_panel.h"
#include "game/action/dailygift/action_daily_gift_view.h"
#include "game/action/festivalblessing/action_festival_blessing_view.h"
#include "game/action/halloween/action_halloween_view.h"
#include "game/action/skygift/action_sky_gift_view.h"
#include "game/action/skypresent/sky_present_ctrl.h"
#include "game/action/view/action_buy_view.h"
#include "game/action/view/action_card_view.h"
#include "game/action/view/action_discount_wedding.h"
#include "game/action/view/action_exchange_view.h"
#include "game/action/view/action_hero_view.h"
#include "game/action/view/action_login_view.h"
#include "game/action/view/action_money_packet.h"
#include "game/action/view/action_multi_reward_view.h"
#include "game/action/view/action_new_buy_view.h"
#include "game/action/view/action_recharge_view.h"
#include "game/action/view/action_reward_view.h"
#include "game/action/view/action_vip_view.h"

namespace game {

std::vector<base::ModuleEntry> actionModules() {
    return {{"game/action/action_ctrl", [] {
                 // The controller is registered before setHooks runs; keep the two in this order.
                 KESTRAVA_REGISTER_CONTROLLER(ActionCtrl);
                 ActionCtrl::setHooks();
                 KESTRAVA_REGISTER_CONTROLLER(SkyPresentCtrl);
                 // The event window's pages of this feature.
                 ActionRewardView::registerPanelTypes();
                 ActionBuyView::registerPanelTypes();
                 ActionExchangeView::registerPanelTypes();
                 // This call and registerMonthCardPanelTypes below are free functions, while the
                 // other pages register through a static method of their view class.
                 registerCardPanelTypes();
                 ActionRechargeView::registerPanelTypes();
                 ActionLoginView::registerPanelTypes();
                 ActionVipView::registerPanelTypes();
                 ActionMultiRewardView::registerPanelTypes();
                 registerMonthCardPanelTypes();
                 ActionMoneyPacket::registerPanelTypes();
                 ActionDiscountWedding::registerPanelTypes();
                 ActionHeroView::registerPanelTypes();
                 // The festival pages.
                 ActionChrisGiftPanel::registerPanelTypes();
                 ActionDailyGiftView::registerPanelTypes();
                 ActionFestivalBlessingView::registerPanelTypes();
                 ActionHalloweenView::registerPanelTypes();
                 ActionSkyGiftView::registerPanelTypes();
                 return engine::Value();
             }}};
}

}  // namespace game
