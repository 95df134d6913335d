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
namespace engine {
struct Size;
}

namespace game {

class TrainAptitudeBar;

// The prize cell of a crowd treasure order, "prize", centred on (x, y), with its item tips.
std::shared_ptr<common::AwardItem> newTreasurePrize(const engine::NodePtr& root, double x,
                                                    double y);

// Shows an order's first item on the prize cell, with the shining effect while the order is
// off the shelf, and the item's name in its quality colour.
void showTreasurePrize(common::AwardItem& prize, base::SizedLabel& name,
                       const ActionTreasureVo& order);

// The share-sold bar of an order, "progress", of that size, placed by the middle of its left
// edge: the fill picture on its background.
std::shared_ptr<TrainAptitudeBar> newTreasureBar(const engine::NodePtr& parent,
                                                 const engine::Size& size);

}  // namespace game
