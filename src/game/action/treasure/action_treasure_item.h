#pragma once

#include <memory>

#include "engine/widgets/layout.h"
#include "game/action/action_treasure_vo.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
}
namespace engine {
class Sprite;
}

namespace game {

class ActionCtrl;
class TrainAptitudeBar;

// One order of the crowd treasure front or zone page, 223 x 262: prize, shares and progress; a
// touch opens its buy page.
class ActionTreasureItem : public std::enable_shared_from_this<ActionTreasureItem> {
  public:
    static constexpr double WIDTH = 223;
    static constexpr double HEIGHT = 262;

    static std::shared_ptr<ActionTreasureItem> New(ActionCtrl* ctrl);
    void updateTreasureInfo(const ActionTreasureVoPtr& order);
    const ActionTreasureVoPtr& getTreasureVo() const { return vo; }
    bool isThenSameItem(int64_t type, int64_t orderBid, int64_t version) const;

    ActionCtrl* ctrl = nullptr;
    ActionTreasureVoPtr vo;
    engine::LayoutPtr root;

  private:
    void build();

    std::shared_ptr<common::AwardItem> prize;
    std::shared_ptr<engine::Sprite> tag;
    std::shared_ptr<base::SizedLabel> name_label, total_label, joined_label, rest_label;
    std::shared_ptr<TrainAptitudeBar> progress;
};

using ActionTreasureItemPtr = std::shared_ptr<ActionTreasureItem>;

}  // namespace game
