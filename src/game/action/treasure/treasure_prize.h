#pragma once

#include <memory>

#include "engine/core/node.h"
#include "game/action/action_treasure_vo.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
}

namespace game {

// The prize cell of a crowd treasure order, "prize", centred on (x, y), with its item tips.
std::shared_ptr<common::AwardItem> newTreasurePrize(const engine::NodePtr& root, double x,
                                                    double y);

// Shows an order's first item on the prize cell, with the shining effect while the order is
// off the shelf, and the item's name in its quality colour.
void showTreasurePrize(common::AwardItem& prize, base::SizedLabel& name,
                       const ActionTreasureVo& order);

}  // namespace game
