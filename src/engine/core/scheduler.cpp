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
    if (updateDepth_ > 0) {
        pending_.push_back(std::move(e));
    } else {
        insertSorted(std::move(e));
    }
    return id;
}

void Scheduler::insertSorted(Entry e) {
    // Stable: after every entry of the same or a lower priority value.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), e.priority,
                                [](int p, const Entry& x) { return p < x.priority; });
    entries_.insert(pos, std::move(e));
}

Scheduler::Entry* Scheduler::find(ScheduleId id) {
    for (auto& e : entries_) {
        if (e.id == id && !e.dead) return &e;
    }
    for (auto& e : pending_) {
        if (e.id == id && !e.dead) return &e;
    }
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(ScheduleId id) const {
    return const_cast<Scheduler*>(this)->find(id);
}

void Scheduler::unschedule(ScheduleId id) {
    if (Entry* e = find(id)) {
        e->dead = true;
        if (updateDepth_ == 0) sweep();
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (target == nullptr) return;
    for (auto& e : entries_) {
        if (e.target == target) e.dead = true;
    }
    for (auto& e : pending_) {
        if (e.target == target) e.dead = true;
    }
    if (updateDepth_ == 0) sweep();
}

void Scheduler::unscheduleAll() {
    for (auto& e : entries_)
        e.dead = true;
    for (auto& e : pending_)
        e.dead = true;
    if (updateDepth_ == 0) sweep();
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
    for (auto* list : {&entries_, &pending_}) {
        for (auto& e : *list) {
            if (e.target == target) e.paused = paused;
        }
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    for (const auto* list : {&entries_, &pending_}) {
        for (const auto& e : *list) {
            if (e.target == target && !e.dead && e.paused) return true;
        }
    }
    return false;
}

void Scheduler::sweep() {
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    std::erase_if(pending_, [](const Entry& e) { return e.dead; });
}

size_t Scheduler::entryCount() const {
    size_t n = 0;
    for (const auto& e : entries_)
        n += e.dead ? 0 : 1;
    for (const auto& e : pending_)
        n += e.dead ? 0 : 1;
    return n;
}

void Scheduler::update(double rawDt) {
    const double dt = rawDt * timeScale_;
    ++updateDepth_;
    // Index loop: callbacks may append to pending_, never to entries_, while depth > 0.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        Entry& e = entries_[i];
        e.elapsed += dt;
        double due = e.useDelay ? e.delay : e.interval;
        if (e.elapsed + kEpsilon < due) continue;
        const double passed = e.elapsed;
        // Keep the overshoot for the next interval, but never a whole one: no catch-up bursts.
        e.elapsed = std::max(0.0, e.elapsed - due);
        if (e.interval <= 0 || e.elapsed >= e.interval) e.elapsed = 0;
        e.useDelay = false;
        ++e.calls;
        if (e.times != kForever && e.calls >= e.times) e.dead = true;
        // Copy: the callback may unschedule itself, and entries_ must not be touched after.
        Callback fn = e.fn;
        guarded("scheduled callback", [&] { fn(passed); });
    }
    --updateDepth_;
    if (updateDepth_ == 0) {
        sweep();
        for (auto& e : pending_)
            insertSorted(std::move(e));
        pending_.clear();
    }
}

}  // namespace engine
