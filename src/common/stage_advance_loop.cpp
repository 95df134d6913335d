/*
 * Runs a feature's advance attempts, single or repeated, entirely through the callbacks in its
 * rules. A press tests canAdvance, cancels whatever is pending and schedules a delayed step; that
 * step tests the coins, then attempts, offers a purchase or starts a repeating action. Press steps
 * and loops share one action tag on the node, so stop() reaches both, while running_ and
 * startStage_ carry the loop's state between ticks. AdvanceGuard stands apart and limits how long
 * a sent request is waited for.
 */
#include "common/stage_advance_loop.h"

#include "common/alive_binding.h"
#include "common/error_handling.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"

namespace common {

bool AdvanceGuard::tick(const std::function<void()>& send) {
    if (!count_) {
        // Counted before sending, so an answer that calls clear() from inside send leaves the
        // guard free instead of being overwritten.
        count_ = 1;
        if (send) send();
        return true;
    }
    // With a limit of 3, the first tick sends, the next two raise the count to 2 and 3, and the
    // fourth clears it and returns false.
    if (*count_ < limit_) {
        ++*count_;
        return true;
    }
    count_.reset();
    return false;
}

std::shared_ptr<StageAdvanceLoop> StageAdvanceLoop::create(const engine::NodePtr& node,
                                                           StageAdvanceRules rules) {
    // Shared ownership is required: the steps use shared_from_this and weak_from_this.
    return std::make_shared<StageAdvanceLoop>(node, std::move(rules));
}

StageAdvanceLoop::StageAdvanceLoop(const engine::NodePtr& node, StageAdvanceRules rules)
    : node_(node), rules_(std::move(rules)) {}

namespace {

bool test(const std::function<bool()>& fn) {
    return fn && fn();
}

}  // namespace

std::shared_ptr<engine::CallFunc> StageAdvanceLoop::guardedCall(void (StageAdvanceLoop::*method)(),
                                                                const char* name) {
    return engine::CallFunc::create(bindAlive(this, [method, name](StageAdvanceLoop& self) {
        runMethod({self.shared_from_this(),
                   [weak = self.weak_from_this()] {
                       if (auto s = weak.lock()) s->stop();
                   }},
                  name, [&self, method] { (self.*method)(); });
    }));
}

void StageAdvanceLoop::later(double seconds, void (StageAdvanceLoop::*method)()) {
    const auto node = node_.lock();
    if (!node) return;
    auto action = engine::Sequence::create(
        {engine::DelayTime::create(seconds), guardedCall(method, "pressStep")});
    action->setTag(kActionTag);
    node->runAction(action);
}

void StageAdvanceLoop::startLoop(Loop loop) {
    const auto node = node_.lock();
    if (!node) return;
    running_ = true;
    // Without ownStage this stays empty, and stageMoved() then never ends the loop.
    startStage_.reset();
    if (rules_.ownStage) startStage_ = rules_.ownStage();
    const auto method = loop == Loop::Button ? &StageAdvanceLoop::tick : &StageAdvanceLoop::step;
    // The delay comes first in the sequence, so the first tick runs 0.5 s after the start, not at
    // once.
    auto action = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(kTickSeconds), guardedCall(method, "autoTick")}));
    action->setTag(kActionTag);
    node->runAction(action);
}

void StageAdvanceLoop::stop() {
    running_ = false;
    startStage_.reset();
    if (const auto node = node_.lock()) node->stopAllActionsByTag(kActionTag);
    if (rules_.showRunning) rules_.showRunning(false);
}

bool StageAdvanceLoop::stageMoved() const {
    return startStage_ && rules_.ownStage && rules_.ownStage() != *startStage_;
}

bool StageAdvanceLoop::priceCovered() const {
    const int64_t price = rules_.needPrice ? rules_.needPrice() : 0;
    // A price of 0 skips ingotsCover, which would otherwise show its text though nothing has to be
    // bought.
    return price == 0 || test(rules_.ingotsCover);
}

void StageAdvanceLoop::pressAdvance() {
    if (!test(rules_.canAdvance)) return;
    // Drops a press step still waiting, so two quick taps give one attempt; it also ends a running
    // loop.
    stop();
    later(kPressDelay, &StageAdvanceLoop::advanceStep);
}

void StageAdvanceLoop::pressAuto() {
    if (!test(rules_.canAdvance)) return;
    // running_ is still false during the 0.1 s delay, so a second tap in that time restarts the
    // delay rather than stopping the loop.
    if (running_) {
        stop();
        return;
    }
    stop();
    later(kPressDelay, &StageAdvanceLoop::autoStep);
}

void StageAdvanceLoop::advanceStep() {
    if (!test(rules_.coinsCover)) return;
    if (rules_.needPrice && rules_.needPrice() != 0) {
        // Held weakly, so an open question does not keep the loop alive and a late confirmation
        // does nothing.
        const std::weak_ptr<StageAdvanceLoop> weak = weak_from_this();
        const bool asked = rules_.offerShortage && rules_.offerShortage([weak] {
            if (auto self = weak.lock()) self->buyAndAdvance();
        });
        if (!asked) buyAndAdvance();
        return;
    }
    if (rules_.attemptOnce) rules_.attemptOnce();
}

void StageAdvanceLoop::buyAndAdvance() {
    if (!test(rules_.ingotsCover)) return;
    if (rules_.attemptOnce) rules_.attemptOnce();
}

void StageAdvanceLoop::autoStep() {
    if (!test(rules_.coinsCover)) return;
    if (rules_.needPrice && rules_.needPrice() != 0) {
        running_ = false;
        const std::weak_ptr<StageAdvanceLoop> weak = weak_from_this();
        const bool asked = rules_.offerShortage && rules_.offerShortage([weak] {
            if (auto self = weak.lock()) self->buyAndContinue();
        });
        if (!asked) buyAndContinue();
        return;
    }
    startLoop(Loop::Button);
}

void StageAdvanceLoop::buyAndContinue() {
    if (!test(rules_.ingotsCover)) return;
    // Silencing turns the purchase into a buying loop; otherwise, with running_ false, the
    // confirmation pays for one attempt only.
    if (test(rules_.silencedToday)) running_ = true;
    if (running_) {
        startLoop(Loop::Buying);
    } else if (rules_.attemptOnce) {
        rules_.attemptOnce();
    }
}

void StageAdvanceLoop::tick() {
    // The stage test comes first: once the stage has changed, the short circuit keeps the later
    // tests from showing their texts.
    if (stageMoved() || !test(rules_.canAdvance) || !test(rules_.coinsCover) || !priceCovered()) {
        stop();
        return;
    }
    if (rules_.needPrice && rules_.needPrice() != 0) {
        // The materials ran out during the run: back to the question.
        stop();
        const std::weak_ptr<StageAdvanceLoop> weak = weak_from_this();
        const bool asked = rules_.offerShortage && rules_.offerShortage([weak] {
            if (auto self = weak.lock()) self->buyAndContinue();
        });
        if (!asked) buyAndContinue();
        return;
    }
    step();
}

void StageAdvanceLoop::step() {
    // Set before the tests; a step that fails them switches the label back through stop().
    if (rules_.showRunning) rules_.showRunning(true);
    if (stageMoved() || !test(rules_.canAdvance) || !priceCovered() || !test(rules_.coinsCover)) {
        stop();
        return;
    }
    // A missing autoAttempt counts as false and ends the loop too.
    if (!test(rules_.autoAttempt)) stop();
}

}  // namespace common
