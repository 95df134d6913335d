/*
 * Sets up the shared ranking window for spending: the braced list fills Kind by position, so its
 * values must keep the order in which that struct declares its fields.
 */
#include "game/action/rank_action/rank_action_consume.h"

#include "game/action/rank_action/rank_action_const.h"

namespace game {

RankActionConsume::RankActionConsume(ActionCtrl* ctrl, int64_t holidayBid)
    : RankActionBase(ctrl, holidayBid,
                     {7044, 97044, "title_xfb", "new_consume", RankEvent::NEW_CONSUME_DATA, 21213,
                      "消费金额", 2,
                      "再消费<img src='%s' scale=0.4 /><div fontcolor=%s>%s</div>即可升至第 <div "
                      "fontcolor=%s>%s</div>名",
                      "消费", "charge_sum2_tip"}) {}

}  // namespace game
