/*
 * Plays the press and bounce of a quiz button and tells its caller whether the touch was a tap.
 */
#include "game/answer_touch.h"

#include "engine/core/actions_interval.h"
#include "game/answer_tools.h"

namespace game {

namespace {

constexpr double kPressScale = 0.95;
constexpr double kPressTime = 0.05;
constexpr double kBounceScale = 1.05;
constexpr double kBounceTime = 0.1;

}  // namespace

bool playAnswerTouch(engine::Widget& btn, engine::Widget::TouchEventType type, double base) {
    using T = engine::Widget::TouchEventType;
    if (type == T::MOVED) return false;
    // Stops the press animation before the bounce starts, so the two do not pull at the scale
    // together.
    btn.stopAllActions();
    if (type == T::BEGAN) {
        btn.runAction(engine::ScaleTo::create(kPressTime, kPressScale * base));
        return false;
    }
    // Ends exactly on base: for a base of 0.8 the press goes to 0.76, the bounce to 0.84 and back
    // to 0.8.
    btn.runAction(
        engine::Sequence::create({engine::ScaleTo::create(kBounceTime, kBounceScale * base),
                                  engine::ScaleTo::create(kBounceTime, base)}));
    if (type != T::ENDED) return false;
    playCommonEffect("c_002");
    return true;
}

}  // namespace game
