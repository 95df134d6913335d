/*
 * Holds the settings of a progress display and a reference on the sprite it shows. setSprite takes
 * the reference; a replacement, onRelease and the destructor give it up through dropSprite. Colour
 * and opacity are stored in the node and copied to the sprite, also when a new sprite arrives.
 */
#include "engine/drawing/progress_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
Vec2 clampUnit(const Vec2& v) {
    // Unlike setPercentage, this turns a non-finite part into 0: (1.5, infinity) gives (1, 0).
    const auto unit = [](double x) { return std::isfinite(x) ? std::clamp(x, 0.0, 1.0) : 0.0; };
    return {unit(v.x), unit(v.y)};
}
}  // namespace

ProgressTimer::ProgressTimer() {
    setAnchorPoint(0.5, 0.5);
}

ProgressTimer::~ProgressTimer() {
    dropSprite();
}

std::shared_ptr<ProgressTimer> ProgressTimer::create(const SpritePtr& sprite) {
    auto timer = make<ProgressTimer>();
    if (!sprite) logError("ProgressTimer: created without a sprite");
    timer->setSprite(sprite);
    return timer;
}

std::string ProgressTimer::describe() const {
    return formatText("%s %g%%", type_ == ProgressTimerType::RADIAL ? "radial" : "bar",
                      percentage_);
}

void ProgressTimer::dropSprite() {
    releaseHeld(sprite_);
}

void ProgressTimer::setSprite(const SpritePtr& sprite) {
    // Without this return, setting the same sprite again would give up its reference before taking
    // a new one.
    if (sprite == sprite_) return;
    // Tested before dropSprite, so a refused sprite leaves the current one in place.
    if (sprite && sprite->isReleased()) {
        logError("ProgressTimer: sprite is already released");
        return;
    }
    dropSprite();
    if (sprite) {
        sprite->retain();
        sprite_ = sprite;
        sprite_->setColor(getColor());
        sprite_->setOpacity(getOpacity());
    }
    setContentSize(sprite_ ? sprite_->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(double percentage) {
    // std::clamp hands NaN back unchanged, so it must be caught first; infinity simply becomes
    // 100.
    if (std::isnan(percentage)) {
        logError("ProgressTimer: percentage is not a number; ignored");
        return;
    }
    percentage_ = std::clamp(percentage, 0.0, 100.0);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = clampUnit(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = clampUnit(rate);
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::onRelease() {
    dropSprite();
}

}  // namespace engine
