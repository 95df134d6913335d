#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/node.h"

namespace engine {
class CallFunc;
}

namespace common {

// The in-flight guard of an automatic advance: at most one advance request waits for its
// answer. A tick with nothing in flight sends and counts 1; each further tick while the answer
// is awaited counts on, and the tick that finds the count at `limit` gives up (clears it and
// answers false). The answer clears it, so the next tick sends again.
class AdvanceGuard {
  public:
    explicit AdvanceGuard(int limit) : limit_(limit < 1 ? 1 : limit) {}

    bool tick(const std::function<void()>& send);
    void clear() { count_.reset(); }
    bool inFlight() const { return count_.has_value(); }
    std::optional<int> count() const { return count_; }
    int limit() const { return limit_; }

  private:
    int limit_;
    std::optional<int> count_;
};

// What one feature's advance page decides; the loop keeps only the order of the steps. Every
// test that fails shows its own text.
struct StageAdvanceRules {
    std::function<bool()> canAdvance;    // the level and top-stage test
    std::function<bool()> coinsCover;    // the coins of one attempt
    std::function<bool()> ingotsCover;   // the ingots of the missing materials
    std::function<int64_t()> needPrice;  // ingots of the missing materials; 0 when none miss
    // One attempt of the running loop through the feature's guard; false ends the loop.
    std::function<bool()> autoAttempt;
    // One attempt asked by the player ("进阶", or a confirmed purchase without the day's tick).
    std::function<void()> attemptOnce;
    // Offers to buy the missing materials; onConfirm runs on the confirming tap. False when the
    // question is silenced for today (the loop then confirms at once).
    std::function<bool(std::function<void()> onConfirm)> offerShortage;
    std::function<bool()> silencedToday;  // "今日不再提示" ticked today
    // The owned stage (optional): a running loop ends on the tick that sees it changed, so it
    // never spends past the next stage, whatever the page shows meanwhile.
    std::function<int64_t()> ownStage;
    // The button label: running once the first automatic step ran, idle on every stop.
    std::function<void(bool running)> showRunning;
};

// Automatic advancing of a staged feature: the delayed press step (0.1 s), then a repeating
// 0.5 s action, both on the page's own node (tagged, so a stop cancels exactly them and they
// die with the node). Two loops: the button loop checks, offers the purchase when the
// materials run out, then steps; the buying loop (after a purchase confirmed with the day's
// tick) only steps, each step requiring the ingots.
class StageAdvanceLoop : public std::enable_shared_from_this<StageAdvanceLoop> {
  public:
    static constexpr double kTickSeconds = 0.5;
    static constexpr double kPressDelay = 0.1;
    static constexpr int kActionTag = 0x5a17;

    static std::shared_ptr<StageAdvanceLoop> create(const engine::NodePtr& node,
                                                    StageAdvanceRules rules);

    // "进阶": one attempt, after the coin check and the purchase question.
    void pressAdvance();
    // "自动进阶": starts the loop, or stops it when it runs.
    void pressAuto();
    // Ends the loop and cancels a pending press step.
    void stop();
    bool isRunning() const { return running_; }

    StageAdvanceLoop(const engine::NodePtr& node, StageAdvanceRules rules);

  private:
    enum class Loop { Button, Buying };
    // The call of one step, run guarded: a step that fails stops the loop.
    std::shared_ptr<engine::CallFunc> guardedCall(void (StageAdvanceLoop::*step)(),
                                                  const char* name);
    void later(double seconds, void (StageAdvanceLoop::*step)());
    void startLoop(Loop loop);
    void advanceStep();  // the delayed step of "进阶"
    void autoStep();     // the delayed step of "自动进阶"
    void buyAndAdvance();
    void buyAndContinue();
    void tick();  // the button loop
    void step();  // the automatic step (both loops)
    bool stageMoved() const;
    bool priceCovered() const;

    std::weak_ptr<engine::Node> node_;
    StageAdvanceRules rules_;
    bool running_ = false;
    std::optional<int64_t> startStage_;
};

}  // namespace common
