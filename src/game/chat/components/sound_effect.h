#pragma once

#include <array>
#include <memory>

#include "engine/widgets/image_view.h"
#include "engine/widgets/widget.h"

namespace game {

// The small playing animation of a voice message: three images "record1" to "record3", one
// shown at a time, stepping every 0.5 s while it plays; at rest only the third shows.
class SoundEffect : public engine::Widget {
  public:
    static std::shared_ptr<SoundEffect> create();
    SoundEffect();
    const char* kind() const override { return "SoundEffect"; }

    void play();
    void stop();
    void over();
    bool isPlaying() const { return ticket_ != 0; }
    // 0 to 2: the image shown.
    int shown() const;

    void onExit() override;

    static constexpr double kStep = 0.5;

  private:
    void show(int index);
    void build();

    std::array<std::shared_ptr<engine::ImageView>, 3> images_;
    int next_ = 0;
    uint64_t ticket_ = 0;
};

}  // namespace game
