/*
 * Checks a furnace slot against the main bag, by group when item_group is above zero, otherwise by
 * bid.
 */
#include "game/alchemy/alchemy_calculate.h"

#include "engine/core/value.h"
#include "game/alchemy/alchemy_vo.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"

namespace game {

std::pair<bool, int64_t> AlchemyCalculate::isCanFullGoods(const AlchemyVo& slot) {
    const BackPackData& bag = BackPackCtrl::getInstance().getData();
    const int64_t held = slot.item_group > 0
                             ? bag.getBackPackGoodsNumByGroup(engine::Value(slot.item_group))
                             : bag.getBackPackItemNumByBid(slot.item_bid);
    // Wanting 5 with 3 held gives (false, 3); a count of 0 always passes.
    return {slot.item_num <= held, held};
}

}  // namespace game
