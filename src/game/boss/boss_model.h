#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

namespace BossEvent {
inline constexpr const char* LIST_CHANGE = "BossEvent.LIST_CHANGE";
// (record, kind): kind 1 a kill notice, 2 a row refresh.
inline constexpr const char* ITEM_CHANGE = "BossEvent.ITEM_CHANGE";
}  // namespace BossEvent

// The field bosses' list, the world level cached at the first scene start and the list order.
class BossModel {
  public:
    // The most rows a boss list keeps: the field bosses of the design are a few dozen.
    static constexpr size_t kMaxBosses = 200;
    static BossModel& getInstance();
    // A second instance is a programming error.
    BossModel();
    ~BossModel();
    BossModel(const BossModel&) = delete;
    BossModel& operator=(const BossModel&) = delete;

    void requestBossList();
    void request16202(int64_t monBid);
    void setBossList(const engine::Value& record);
    engine::Value getBossList() const;
    void updateItemData(const engine::Value& record, int64_t kind);
    // Sorted by player_lev, world_lev descending and kill, then the closed rows moved behind.
    std::vector<engine::Value> sortBossList(const engine::Value& rows) const;
    int64_t worldLev() const { return world_lev; }
    void clearViewEventId(services::GlobalEvent::Handle& handle);
    void reset();

    services::GlobalEvent::Handle list_change = 0;
    services::GlobalEvent::Handle item_change = 0;

  private:
    engine::Value bossList;
    int64_t world_lev = 0;
    services::GlobalEvent::Handle scene_start = 0;
};

}  // namespace game
