#pragma once

#include <utility>

#include "engine/core/value.h"

namespace game {

// The last replay list the server sent (20034): the record with its `replay_list`, passed on
// unread to the screens that offer a replay.
class VideoModel {
  public:
    // The last replay list record, nil before the first.
    const engine::Value& getVideoDatas() const { return videos_; }
    void setVideoDatas(engine::Value record) { videos_ = std::move(record); }
    void clear() { videos_ = engine::Value(); }

  private:
    engine::Value videos_;
};

}  // namespace game
