#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "game/demontower/demon_tower_form_cell.h"

namespace engine {
class EventListenerTouchOneByOne;
}

namespace game {

// The occupant key of the fighter being dragged across the own line-up (0, 0, "" when none).
struct TowerDragKey {
    int64_t hero_bid = 0;
    int64_t rid = 0;
    std::string srv_id;
    bool empty() const { return hero_bid <= 0 && rid == 0 && srv_id.empty(); }
};

// One position of the own line-up: shows its fighter and takes part in a drag. Every cell
// sees every touch, so the one under the end of a drag asks the server for the move.
class DemonTowerTeamItem : public DemonTowerFormCell {
  public:
    // The one-shot reset of the drag key, named for this grid alone.
    static constexpr const char* kResetTimer = "DemonTowerTeamItem.resetTempValue";

    static std::shared_ptr<DemonTowerTeamItem> New(std::shared_ptr<TowerDragKey> key);
    ~DemonTowerTeamItem() override;

    void setData(const engine::Value& record);
    void requestPos();

    bool is_can_move = false;

  private:
    explicit DemonTowerTeamItem(std::shared_ptr<TowerDragKey> key) : drag_(std::move(key)) {}
    void installTouch();
    bool onBegan(engine::Vec2 point);
    void onMoved(engine::Vec2 point);
    // A lift drops on the cell under the finger; a cancel only lets the drag go.
    void onEnded(engine::Vec2 point, bool lifted);
    engine::NodePtr makeCopy() const;

    std::shared_ptr<TowerDragKey> drag_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
    engine::NodePtr copy_;
    bool source_ = false;
};

}  // namespace game
