/*
 * Sets up the shared ranking window for recharging, passing its Kind values by position.
 */
#include "game/action/rank_action/rank_action_recharge.h"

#include "game/action/rank_action/rank_action_const.h"

namespace game {

// The five %s take, in order, an icon path, a colour, an amount, a colour and a place.
RankActionRecharge::RankActionRecharge(ActionCtrl* ctrl, int64_t holidayBid)
    : RankActionBase(ctrl, holidayBid,
                     {7043, 97043, "title_czb", "new_recharge", RankEvent::NEW_RECHARGE_DATA, 21212,
                      "充值金额", 1,
                      "再充值<img src='%s' scale=0.4 /><div fontcolor=%s>%s</div>即可升至第 <div "
                      "fontcolor=%s>%s</div>名",
                      "充值", "gold_sub2_tip"}) {}

}  // namespace game
