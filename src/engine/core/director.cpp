#include "engine/core/director.h"

#include <algorithm>
#include <iterator>
#include <thread>

#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/size_check.h"

namespace engine {

void purgeAllNodes();

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director() {
    useManualClock();
    installSystemUpdates();
}

void Director::installSystemUpdates() {
    scheduler_.scheduleUpdate([this](double dt) { actionManager_.update(dt); }, this,
                              Scheduler::kPrioritySystem);
}

void Director::useManualClock() {
    auto clock = std::make_unique<ManualClock>();
    manual_ = clock.get();
    clock_ = std::move(clock);
    lastFrameTime_ = clock_->now();
}

void Director::useRealClock() {
    manual_ = nullptr;
    clock_ = std::make_unique<RealClock>();
    lastFrameTime_ = clock_->now();
}

double Director::getCalendarTime(const char* file, int line) const {
    if (manual_ == nullptr && calendarWatch_) calendarWatch_(file, line);
    return clock_->calendarNow();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        logError("animation interval must be positive, got %f", seconds);
        return;
    }
    animationInterval_ = seconds;
}

void Director::step(double dt) {
    if (dt < 0) dt = 0;
    if (manual_ != nullptr) manual_->advance(dt);
    lastFrameTime_ = clock_->now();
    deltaTime_ = dt;
    swapScene();
    scheduler_.update(dt);
    // A node hidden under a finger this frame and not shown again is out of that touch.
    EventDispatcher::getInstance().endFrame();
    // What the frame drew: every size a picture was asked this frame.
    SizeCheck::flush();
    drainAutorelease();
    ++totalFrames_;
}

void Director::advance(double seconds, double frameDt) {
    const double frame = frameDt > 0 ? frameDt : animationInterval_;
    double left = seconds;
    while (left > 1e-9) {
        const double dt = std::min(frame, left);
        step(dt);
        left -= dt;
    }
}

void Director::runFrame() {
    const double now = clock_->now();
    double dt = now - lastFrameTime_;
    if (manual_ != nullptr) dt = animationInterval_;
    step(dt);
}

void Director::mainLoop(const std::function<bool()>& keepRunning) {
    while (keepRunning()) {
        const double start = clock_->now();
        runFrame();
        const double spent = clock_->now() - start;
        if (manual_ == nullptr && spent < animationInterval_) {
            std::this_thread::sleep_for(std::chrono::duration<double>(animationInterval_ - spent));
        }
    }
}

void Director::runWithScene(const std::shared_ptr<Scene>& scene) {
    if (!scene || scene == running_) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    running_ = scene;
    running_->onEnter();
}

void Director::replaceScene(const std::shared_ptr<Scene>& scene) {
    if (!scene) return;
    if (scene == running_) {
        // Replacing a scene by itself would exit and clean it up; drop a pending change instead.
        if (next_) next_->release();
        next_.reset();
        return;
    }
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // Retained first: the pending scene asked for again may hold no other reference.
    scene->retain();
    if (next_) next_->release();
    next_ = scene;
}

void Director::swapScene() {
    if (!next_) return;
    std::shared_ptr<Scene> old = std::move(running_);
    running_ = std::move(next_);
    next_.reset();
    if (old) {
        old->onExit();
        old->cleanup();
        old->release();
    }
    running_->onEnter();
}

void Director::autorelease(std::shared_ptr<Node> node) {
    autorelease_.push_back(std::move(node));
}

void Director::drainAutorelease() {
    // Releasing may create nodes (exit hooks); those wait for the next frame.
    std::vector<std::shared_ptr<Node>> batch;
    batch.swap(autorelease_);
    for (auto& n : batch) {
        if (!n->isReleased()) n->release();
    }
    // The list keeps its room for the next frame: a screen made at once fills thousands.
    batch.clear();
    if (batch.capacity() > autorelease_.capacity()) {
        batch.insert(batch.end(), std::make_move_iterator(autorelease_.begin()),
                     std::make_move_iterator(autorelease_.end()));
        autorelease_.swap(batch);
    }
}

void Director::addHook(ResetHooks& hooks, const std::string& name, std::function<void()> hook) {
    for (auto& [n, h] : hooks) {
        if (n == name) {
            h = std::move(hook);
            return;
        }
    }
    hooks.emplace_back(name, std::move(hook));
}

size_t Director::runHooks(const ResetHooks& hooks, size_t from) {
    // A hook may make a singleton whose constructor adds a hook of its own: walk by index and
    // call a copy, so the list may grow meanwhile (what is added now runs in this reset too).
    for (size_t i = from; i < hooks.size(); ++i) {
        const std::function<void()> hook = hooks[i].second;
        if (hook) hook();
    }
    return hooks.size();
}

void Director::addResetHook(const std::string& name, std::function<void()> hook) {
    addHook(resetHooks_, name, std::move(hook));
}

void Director::addLateResetHook(const std::string& name, std::function<void()> hook) {
    addHook(lateResetHooks_, name, std::move(hook));
}

void Director::reset() {
    resetting_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{resetting_};
    // A late hook may make a module whose own hook is of the first kind: it runs in this reset
    // as well, and the late ones it adds after it.
    size_t early = 0;
    size_t late = 0;
    do {
        early = runHooks(resetHooks_, early);
        late = runHooks(lateResetHooks_, late);
    } while (early < resetHooks_.size());
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    next_.reset();
    autorelease_.clear();
    purgeAllNodes();
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    scheduler_.update(0);  // sweep
    scheduler_.setTimeScale(1);
    installSystemUpdates();
    useManualClock();
    animationInterval_ = 1.0 / 60;
    deltaTime_ = 0;
    totalFrames_ = 0;
    visibleSize_ = {1280, 720};
    visibleOrigin_ = {};
}

}  // namespace engine
