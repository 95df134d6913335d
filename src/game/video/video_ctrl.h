#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/video/video_model.h"

namespace game {

// The replay service: asks a replay list by replay type (20034) and keeps the last answer in
// its VideoModel. The replay screens are not built.
class VideoCtrl : public base::Controller<VideoCtrl> {
  public:
    void send20034(int64_t replayType) const;

    const VideoModel& getModel() const { return model_; }

  private:
    friend class base::Controller<VideoCtrl>;
    VideoCtrl() = default;
    void config() override;
    void registerProtocals() override;

    void handle20034(const engine::Value& msg);

    VideoModel model_;
};

}  // namespace game
