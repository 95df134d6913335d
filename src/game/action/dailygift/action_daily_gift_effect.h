#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class ClippingNode;
class ImageView;
}  // namespace engine

namespace game {

// The multiplier roller of a daily gift card: the digits 1 to 5 stacked in a clipped strip
// that spins upwards on the engine clock and stops with the goal digit in its window. Made
// through New; lives as long as its root node.
class ActionDailyGiftEffect : public std::enable_shared_from_this<ActionDailyGiftEffect> {
  public:
    struct Params {
        engine::Size size{44, 99};
        double height = 33;  // one digit step
        double num = 5;      // pixels per step of the roll
    };
    // Steps of the roll per second of the engine clock.
    static constexpr double kStepsPerSecond = 60;
    static constexpr int kDigits = 5;

    static std::shared_ptr<ActionDailyGiftEffect> New(const engine::NodePtr& parent, Params params);
    ActionDailyGiftEffect(const engine::NodePtr& parent, Params params);
    ~ActionDailyGiftEffect();
    ActionDailyGiftEffect(const ActionDailyGiftEffect&) = delete;
    ActionDailyGiftEffect& operator=(const ActionDailyGiftEffect&) = delete;

    void run();
    void stop();
    // Rolls `duration` seconds, slowing for the last one, then stops on `goal` and calls
    // `finish`. A goal with no digit (outside 1 to 5) never meets the window: nothing rolls and
    // `finish` is called at once.
    void showResult(double duration, int64_t goal, std::function<void()> finish);
    void showNum(int64_t n);
    void Delete();

    bool isRunning() const { return timerId != 0; }
    // The bottom of digit n (1 to 5) in the roller's own coordinates.
    double digitBottom(int64_t n) const;
    const engine::NodePtr& getRoot() const { return root; }
    void setPosition(const engine::Vec2& p);
    void setVisible(bool on);

    engine::Size vSize;
    double vHeight;
    double vNum;
    double sysNum;
    std::optional<int64_t> goal;
    bool is_goal = false;
    std::function<void()> finish_func;

  private:
    void step();
    void place();

    engine::NodePtr root;
    std::shared_ptr<engine::ClippingNode> clip;
    std::array<std::shared_ptr<engine::ImageView>, kDigits> icons;
    // How far the strip has rolled up, within one turn of the five digits.
    double offset = 0;
    double pending = 0;
    engine::ScheduleId timerId = 0;
};

}  // namespace game
