#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/scheduler.h"
#include "engine/widgets/widget.h"
#include "services/global_time_ticket.h"

namespace engine {
class LoadingBar;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace game {

// The star-soul box ("星魂宝盒"): draws the trophy arena controller's box state (collecting
// souls, waiting for the next day, ready to open) and opens the box. Its size is its
// background image's. It keeps no game state: the controller holds the box record, and the
// widget asks for a new one only when its waiting countdown runs out.
class TrophyArenaBox : public engine::Widget {
  public:
    static constexpr int kSegments = 5;

    // The design's `new()`: background, box image 0 and an empty progress bar.
    static std::shared_ptr<TrophyArenaBox> create();

    ~TrophyArenaBox() override;
    const char* kind() const override { return "TrophyArenaBox"; }
    // Leaving the scene stops the countdown; coming back does not restart it.
    void onExit() override;

    // Makes the box touchable: a press shrinks it, a release acts by the state shown.
    void setTouchBox();
    // Draws the controller's box record; nothing without one.
    void onDataUpdate();

    // The drawing steps.
    void showBox(int n);
    void showProgStatus(bool show, int64_t winTimes = 0, std::optional<int64_t> cost = {});
    void showWaitStatus(bool show);
    void showOpenStatus(bool show);
    void showEffect(bool show);
    // Fills segment `bar` (0-based) from 0 up to `target` percent, 5 a frame.
    void showProgBarEffect(size_t bar, double target);
    void addTimer(bool run, int64_t seconds = 0);
    // What a touch phase on the box does (the touch listener's body).
    void onBoxTouch(TouchEventType type);

    // The design's `arena_soul_cost` (0 when the table lacks it).
    static int64_t soulCost();

    int64_t status = 0;
    std::shared_ptr<engine::Sprite> bg;
    std::shared_ptr<engine::Sprite> box;
    std::shared_ptr<engine::Scale9Sprite> progBg;
    std::vector<std::shared_ptr<engine::LoadingBar>> icons;
    base::SizedLabelPtr txtProg;
    std::shared_ptr<engine::Sprite> arenaSoul;
    base::SizedLabelPtr txtWait;
    base::SizedLabelPtr txtTime;
    base::SizedLabelPtr txtOpen;
    engine::SkeletonAnimationPtr effect;
    std::optional<services::GlobalTimeTicket::TicketId> timer;
    std::optional<std::string> timeStr;

  private:
    void build();
    void stopFill();
    void showTime(int64_t seconds);

    std::string boxImage_;
    engine::ScheduleId fill_ = 0;
};

using TrophyArenaBoxPtr = std::shared_ptr<TrophyArenaBox>;

}  // namespace game
