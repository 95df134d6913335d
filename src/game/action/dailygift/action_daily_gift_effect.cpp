/*
 * Spins a strip of digits by changing one number, offset, from which the place of every digit is
 * worked out. run turns frame time into fixed steps; each step moves the strip and, once is_goal
 * is set, checks whether the goal digit has reached the window. showResult starts a roll and times
 * its slowing and its goal check, while showNum places a digit without rolling. stop ends a roll
 * without calling finish_func.
 */
#include "game/action/dailygift/action_daily_gift_effect.h"

#include <cmath>
#include <string>

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

namespace {
// A roll never runs more steps in one frame than this, however long the frame.
constexpr int kMaxStepsPerFrame = 120;
}  // namespace

std::shared_ptr<ActionDailyGiftEffect> ActionDailyGiftEffect::New(const engine::NodePtr& parent,
                                                                  Params params) {
    auto roller = std::make_shared<ActionDailyGiftEffect>(parent, params);
    // The root node holds the roller from here on, which the constructor could not arrange because
    // no shared_ptr existed yet.
    common::keepAliveWith(roller->root, roller);
    return roller;
}

ActionDailyGiftEffect::ActionDailyGiftEffect(const engine::NodePtr& parent, Params params)
    : vSize(params.size), vHeight(params.height), vNum(params.num), sysNum(params.num) {
    auto box = engine::Layout::create();
    box->setName("daily_gift_roller");
    box->setContentSize(vSize);
    box->setClippingEnabled(true);
    root = box;
    for (int d = 1; d <= kDigits; ++d) {
        auto icon =
            common::createImage(root, common::PathTool::getActionRes("r_num" + std::to_string(d)),
                                vSize.width / 2, 0, {0.5, 0});
        icon->setName("digit_" + std::to_string(d));
        icons[d - 1] = icon;
    }
    place();
    if (parent) parent->addChild(root);
}

ActionDailyGiftEffect::~ActionDailyGiftEffect() {
    stop();
}

double ActionDailyGiftEffect::digitBottom(int64_t n) const {
    if (n < 1 || n > kDigits) return 0;
    const double period = vHeight * kDigits;
    // Every digit stays within two steps below the window and three above its bottom, so the
    // five always cover it.
    double y = std::fmod(static_cast<double>(n - 1) * vHeight + offset + 2 * vHeight, period);
    // fmod keeps the sign of its input. With a step of 33 and offset -99, digit 1 gives -33, which
    // becomes 132 and then a bottom of 66, just above digit 5 at 33.
    if (y < 0) y += period;
    return y - 2 * vHeight;
}

void ActionDailyGiftEffect::place() {
    for (int d = 1; d <= kDigits; ++d)
        icons[d - 1]->setPosition({vSize.width / 2, digitBottom(d)});
}

void ActionDailyGiftEffect::run() {
    if (timerId != 0 || !engine::isLive(root)) return;
    pending = 0;
    timerId = root->scheduleUpdate(common::bindAlive(this, [this](double dt) {
        pending += dt * kStepsPerSecond;
        int steps = 0;
        // A step can stop the roller, so timerId is checked again each time; otherwise the steps
        // left in a long frame would push the strip past its goal.
        while (pending >= 1 && timerId != 0 && steps++ < kMaxStepsPerFrame) {
            pending -= 1;
            step();
        }
        if (pending > kMaxStepsPerFrame) pending = 0;
    }));
}

void ActionDailyGiftEffect::step() {
    offset = std::fmod(offset + vNum, vHeight * kDigits);
    place();
    if (!is_goal || !goal) return;
    const double bottom = digitBottom(*goal);
    const double low = vSize.height / 3 + 1;
    // The range must be wider than one step or the digit could jump over it. With a height of 94
    // and 3 pixels a step it runs from about 32.3 to 37.3.
    if (bottom >= low && bottom <= vSize.height / 3 + 2 * vNum) {
        stop();
        // The callback is moved out before the call, so it can start another roll and set a new
        // finish_func.
        if (auto done = std::move(finish_func)) done();
    }
}

void ActionDailyGiftEffect::stop() {
    // The one-pixel step back applies only to a moving strip, so repeated calls do not shift it.
    if (timerId != 0) {
        if (engine::isLive(root)) root->unschedule(timerId);
        timerId = 0;
        offset -= 1;
        place();
    }
    is_goal = false;
}

void ActionDailyGiftEffect::showResult(double duration, int64_t goalDigit,
                                       std::function<void()> finish) {
    if (goalDigit < 1 || goalDigit > kDigits) {
        engine::logError("daily gift multiplier %lld has no digit: the roller does not roll",
                         static_cast<long long>(goalDigit));
        stop();
        if (finish) finish();
        return;
    }
    // The previous roll left the speed at 3.
    vNum = sysNum;
    run();
    finish_func = std::move(finish);
    goal = goalDigit;
    common::delayRun(root, duration - 1,
                     common::bindAlive(this, [](ActionDailyGiftEffect& self) { self.vNum = 3; }));
    // From here the stop still waits for the goal digit to come round: at most one turn, 165 / 3 =
    // 55 steps, or about 0.9 s.
    common::delayRun(root, duration, common::bindAlive(this, [](ActionDailyGiftEffect& self) {
                         self.is_goal = true;
                     }));
}

void ActionDailyGiftEffect::showNum(int64_t n) {
    stop();
    if (n < 1 || n > kDigits) return;
    // This puts the bottom of digit n at one step height: for n = 5 the offset is 33 - 132 = -99.
    offset = vHeight - static_cast<double>(n - 1) * vHeight;
    place();
}

void ActionDailyGiftEffect::Delete() {
    stop();
    finish_func = nullptr;
    // Its root keeps it alive: the roller goes with its root.
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionDailyGiftEffect::setPosition(const engine::Vec2& p) {
    root->setPosition(p);
}

void ActionDailyGiftEffect::setVisible(bool on) {
    root->setVisible(on);
}

}  // namespace game
