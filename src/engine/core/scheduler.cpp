#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/error_boundary.h"

namespace engine {
namespace {
// Accumulated frame steps (0.1 + 0.1 + ...) fall a hair short of the interval; treat that
// as reached so a 1 s timer stepped in tenths fires on the tenth step, not the eleventh.
constexpr double kEpsilon = 1e-9;
}  // namespace

ScheduleId Scheduler::schedule(Callback fn, const void* target, double interval, unsigned times,
                               double delay, int priority, bool paused) {
    Entry e{};
    e.paused = paused;
    e.fn = std::move(fn);
    e.target = target;
    e.interval = interval < 0 ? 0 : interval;
    e.delay = delay < 0 ? 0 : delay;
    e.times = times;
    e.priority = priority;
    e.useDelay = delay > 0;
    return add(std::move(e));
}

ScheduleId Scheduler::scheduleOnce(Callback fn, const void* target, double delay) {
    return schedule(std::move(fn), target, delay, 1, 0);
}

ScheduleId Scheduler::scheduleUpdate(Callback fn, const void* target, int priority) {
    return schedule(std::move(fn), target, 0, kForever, 0, priority);
}

ScheduleId Scheduler::add(Entry e) {
    e.id = nextId_++;
    const ScheduleId id = e.id;
    pending_.push_back(std::move(e));
    const List::iterator it = std::prev(pending_.end());
    it->owner = &pending_;
    it->self = it;
    byId_.emplace(id, &*it);
    if (it->target != nullptr) byTarget_[it->target].push_back(&*it);
    ++live_;
    // During an update it waits in pending_ and starts counting on the next frame.
    if (updateDepth_ == 0) join(it);
    return id;
}

void Scheduler::join(List::iterator it) {
    List& list = lists_[it->priority];
    list.splice(list.end(), pending_, it);
    it->owner = &list;
}

Scheduler::Entry* Scheduler::find(ScheduleId id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void Scheduler::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    --live_;
    byId_.erase(e.id);
    if (e.target != nullptr) {
        const auto t = byTarget_.find(e.target);
        if (t != byTarget_.end()) {
            auto& mine = t->second;
            const auto at = std::find(mine.begin(), mine.end(), &e);
            if (at != mine.end()) {
                *at = mine.back();
                mine.pop_back();
            }
            if (mine.empty()) byTarget_.erase(t);
        }
    }
    if (updateDepth_ > 0) {
        dead_.push_back(&e);  // the update may be walking its list
        return;
    }
    List* owner = e.owner;
    owner->erase(e.self);
}

void Scheduler::unschedule(ScheduleId id) {
    if (Entry* e = find(id)) kill(*e);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (target == nullptr) return;
    const auto t = byTarget_.find(target);
    if (t == byTarget_.end()) return;
    // kill() edits the target's list: take it first.
    const std::vector<Entry*> entries = std::move(t->second);
    byTarget_.erase(t);
    for (Entry* e : entries) {
        e->target = nullptr;  // already out of the target index
        kill(*e);
    }
}

void Scheduler::unscheduleAll() {
    std::vector<Entry*> all;
    all.reserve(live_);
    for (auto& e : pending_)
        if (!e.dead) all.push_back(&e);
    for (auto& [priority, list] : lists_) {
        for (auto& e : list)
            if (!e.dead) all.push_back(&e);
    }
    byTarget_.clear();
    for (Entry* e : all) {
        e->target = nullptr;
        kill(*e);
    }
}

bool Scheduler::isScheduled(ScheduleId id) const {
    return find(id) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    setPaused(target, true);
}

void Scheduler::resumeTarget(const void* target) {
    setPaused(target, false);
}

void Scheduler::setPaused(const void* target, bool paused) {
    if (target == nullptr) return;
    const auto t = byTarget_.find(target);
    if (t == byTarget_.end()) return;
    for (Entry* e : t->second)
        e->paused = paused;
}

bool Scheduler::isTargetPaused(const void* target) const {
    const auto t = byTarget_.find(target);
    if (t == byTarget_.end()) return false;
    return std::any_of(t->second.begin(), t->second.end(),
                       [](const Entry* e) { return e->paused; });
}

void Scheduler::sweep() {
    for (Entry* e : dead_)
        e->owner->erase(e->self);
    dead_.clear();
    while (!pending_.empty())
        join(pending_.begin());
    for (auto it = lists_.begin(); it != lists_.end();)
        it = it->second.empty() ? lists_.erase(it) : std::next(it);
}

size_t Scheduler::entryCount() const {
    return live_;
}

void Scheduler::update(double rawDt) {
    const double dt = rawDt * timeScale_;
    ++updateDepth_;
    // Nothing joins or leaves a list while depth > 0: additions wait in pending_, removals in
    // dead_, so the walk's iterators stay valid.
    for (auto& [priority, list] : lists_) {
        for (Entry& e : list) {
            if (e.dead || e.paused) continue;
            e.elapsed += dt;
            const double due = e.useDelay ? e.delay : e.interval;
            if (e.elapsed + kEpsilon < due) continue;
            const double passed = e.elapsed;
            // Keep the overshoot for the next interval, but never a whole one: no catch-up
            // bursts.
            e.elapsed = std::max(0.0, e.elapsed - due);
            if (e.interval <= 0 || e.elapsed >= e.interval) e.elapsed = 0;
            e.useDelay = false;
            ++e.calls;
            // Copy: the callback may unschedule itself.
            Callback fn = e.fn;
            if (e.times != kForever && e.calls >= e.times) kill(e);
            guarded("scheduled callback", [&] { fn(passed); });
        }
    }
    --updateDepth_;
    if (updateDepth_ == 0) sweep();
}

}  // namespace engine
