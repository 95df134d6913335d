#pragma once

#include <memory>

#include "engine/core/actions.h"
#include "engine/core/node.h"
#include "engine/drawing/sprite.h"

namespace engine {

enum class ProgressTimerType { RADIAL, BAR };

// Shows a part of a sprite: a pie slice (RADIAL) or a bar (BAR) of `percentage` per cent.
//
// The sprite is no child: the timer holds an engine reference on it and gives it up when the
// sprite is replaced or the timer is released. Content size: the sprite's, taken when it is
// set. Colour and opacity pass on to the sprite. Percentage, midpoint and bar change rate are
// clamped (0..100, 0..1, 0..1).
class ProgressTimer : public Node, public ProgressTarget {
  public:
    static std::shared_ptr<ProgressTimer> create(const SpritePtr& sprite);

    ProgressTimer();
    ~ProgressTimer() override;
    const char* kind() const override { return "ProgressTimer"; }
    // "<type> <percentage>%".
    std::string describe() const override;

    void setSprite(const SpritePtr& sprite);
    const SpritePtr& getSprite() const { return sprite_; }

    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    // Not a number is logged and ignored.
    void setPercentage(double percentage) override;
    double getPercentage() const override { return percentage_; }
    // RADIAL: the centre of the pie; BAR: where the bar grows from.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // BAR: how much each axis follows the percentage ((1, 0): grows in width only).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void onRelease() override;

  private:
    void dropSprite();

    SpritePtr sprite_;
    ProgressTimerType type_ = ProgressTimerType::RADIAL;
    double percentage_ = 0;
    Vec2 midpoint_{0.5, 0.5};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

using ProgressTimerPtr = std::shared_ptr<ProgressTimer>;

}  // namespace engine
