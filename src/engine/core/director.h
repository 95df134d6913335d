#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/action_manager.h"
#include "engine/core/clock.h"
#include "engine/core/geometry.h"
#include "engine/core/scheduler.h"

namespace engine {

class Node;
class Scene;

// The frame loop. One frame: a pending scene change takes effect, the scheduler runs (node
// actions first, then engine work, then game callbacks), then the nodes made during the frame
// that nobody attached or retained are released.
//
// The clock is injectable: with the manual clock (the default) `step(dt)` advances time by dt
// and runs one frame, so tests drive the whole client frame by frame without sleeping.
class Director {
  public:
    static Director& getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }

    // ---- clock
    void useManualClock();
    void useRealClock();
    bool isManualClock() const { return manual_ != nullptr; }
    double getTime() const { return clock_->now(); }
    // The device's calendar, seconds since the Unix epoch: the one way the client reads it
    // (the manual clock keeps a fixed day). A read on the real clock is told to the watch with
    // the caller's file and line.
    double getCalendarTime(const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
    // Tests: no test may hang on the real day or second.
    using CalendarWatch = std::function<void(const char* file, int line)>;
    void setRealCalendarWatch(CalendarWatch watch) { calendarWatch_ = std::move(watch); }

    // ---- frames
    // Runs one frame of dt seconds; on the manual clock time advances by dt first.
    void step(double dt);
    // Steps frames of frameDt (the animation interval when 0) until `seconds` have passed.
    void advance(double seconds, double frameDt = 0);
    // Runs one frame of the time the clock says has passed since the last frame.
    void runFrame();
    // Real-time loop at the animation interval until keepRunning gives false.
    void mainLoop(const std::function<bool()>& keepRunning);

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    uint64_t getTotalFrames() const { return totalFrames_; }
    double getDeltaTime() const { return deltaTime_; }

    // ---- scenes
    // Enters the scene at once when none runs, else acts as replaceScene.
    void runWithScene(const std::shared_ptr<Scene>& scene);
    // The change takes effect at the start of the next frame, never inside a callback.
    void replaceScene(const std::shared_ptr<Scene>& scene);
    std::shared_ptr<Scene> getRunningScene() const { return running_; }

    Size getVisibleSize() const { return visibleSize_; }
    // Where the visible area starts in scene units: left of 0 on a screen wider than the design
    // frame it centres, right of 0 on a narrower one.
    Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    void setVisibleSize(const Size& size) { visibleSize_ = size; }
    void setVisibleOrigin(const Vec2& origin) { visibleOrigin_ = origin; }
    Size getWinSize() const { return visibleSize_; }

    // ---- node life
    void autorelease(std::shared_ptr<Node> node);

    // Engine modules with state of their own (caches, listeners) register how to clear it.
    void addResetHook(const std::string& name, std::function<void()> hook);
    // The same for hooks that must run after every other one (a holder dropping what it
    // holds, once the owners' own hooks have detached their callbacks from it).
    void addLateResetHook(const std::string& name, std::function<void()> hook);
    // Drops the running scene, every node, callback, action and cache; back to the manual
    // clock at time 0. Tests call it between cases; the executable at shutdown.
    void reset();
    // True while reset() drops what it holds (a window dropped then was not dropped by a player).
    bool isResetting() const { return resetting_; }

  private:
    Director();
    ~Director() = default;
    void installSystemUpdates();
    void swapScene();
    void drainAutorelease();

    Scheduler scheduler_;
    ActionManager actionManager_;
    std::unique_ptr<Clock> clock_;
    ManualClock* manual_ = nullptr;
    CalendarWatch calendarWatch_;
    double lastFrameTime_ = 0;
    double animationInterval_ = 1.0 / 60;
    double deltaTime_ = 0;
    uint64_t totalFrames_ = 0;
    Size visibleSize_{1280, 720};
    Vec2 visibleOrigin_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> next_;
    std::vector<std::shared_ptr<Node>> autorelease_;
    using ResetHooks = std::vector<std::pair<std::string, std::function<void()>>>;
    static void addHook(ResetHooks& hooks, const std::string& name, std::function<void()> hook);
    // Runs the hooks from `from` on, those added meanwhile too; gives how many there are then.
    static size_t runHooks(const ResetHooks& hooks, size_t from);
    ResetHooks resetHooks_;
    ResetHooks lateResetHooks_;
    bool resetting_ = false;
};

}  // namespace engine
