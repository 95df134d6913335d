#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

using ScheduleId = uint64_t;

// Per-frame and interval callbacks driven by the director's frame loop.
//
// Timing: an entry with interval 0 runs every frame. Otherwise it runs once its elapsed time
// reaches the interval (after `delay` for the first call when one is given), at most once a
// frame, and receives the time since its previous call. `times` counts calls; 0 runs until
// unscheduled. Scheduling or unscheduling from inside a callback is safe: a new entry starts
// counting on the next frame, an unscheduled one is never called again.
//
// Entries are indexed by id and by target: scheduling, unscheduling, pausing and resuming cost
// the work of the entries concerned, not of every entry held.
class Scheduler {
  public:
    using Callback = std::function<void(double dt)>;
    static constexpr unsigned kForever = 0;
    // Engine work that must run before game callbacks (actions, transfers) uses lower values.
    static constexpr int kPrioritySystem = std::numeric_limits<int>::min();
    static constexpr int kPriorityDefault = 0;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    ScheduleId schedule(Callback fn, const void* target, double interval, unsigned times = kForever,
                        double delay = 0, int priority = kPriorityDefault, bool paused = false);
    ScheduleId scheduleOnce(Callback fn, const void* target, double delay);
    ScheduleId scheduleUpdate(Callback fn, const void* target, int priority = kPriorityDefault);

    void unschedule(ScheduleId id);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(ScheduleId id) const;

    // Paused entries are kept but neither run nor accumulate time. Pausing applies to the
    // target's current entries; new entries say for themselves whether they start paused.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double getTimeScale() const { return timeScale_; }

    // Runs one frame of `dt` seconds (before time scale).
    void update(double dt);
    size_t entryCount() const;

  private:
    struct Entry;
    using List = std::list<Entry>;
    struct Entry {
        ScheduleId id;
        Callback fn;
        const void* target;
        double interval;
        double delay;
        double elapsed = 0;
        unsigned times;
        unsigned calls = 0;
        int priority;
        bool useDelay;
        bool paused = false;
        bool dead = false;
        List* owner = nullptr;  // the list that holds it, and its place there
        List::iterator self;
    };

    ScheduleId add(Entry e);
    // Into its priority's list, after the entries already there.
    void join(List::iterator pendingEntry);
    // Takes the entry out of the indexes; the list drops it now, or after the update.
    void kill(Entry& e);
    void sweep();
    void setPaused(const void* target, bool paused);
    Entry* find(ScheduleId id) const;

    // Entries by priority, each list in scheduling order; entries never move between lists
    // except from pending_, so their places stay valid.
    std::map<int, List> lists_;
    List pending_;  // scheduled during an update, joined after it
    // Indexes, so a node's enter and exit touch only its own entries.
    std::unordered_map<ScheduleId, Entry*> byId_;
    std::unordered_map<const void*, std::vector<Entry*>> byTarget_;
    std::vector<Entry*> dead_;  // unscheduled during an update, dropped after it
    size_t live_ = 0;
    ScheduleId nextId_ = 1;
    double timeScale_ = 1;
    int updateDepth_ = 0;
};

}  // namespace engine
