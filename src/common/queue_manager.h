#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/value.h"

// The work queue and the resource loaders that spread or front-load resource work.

namespace common {

// Runs queued callbacks one per tick of 0.1 s on the named timer "queueMgrTimer" (running only
// while something waits), remembers the ids that ran so that a repeated request runs at once,
// and drops whole types of requests on demand.
class QueueManager {
  public:
    static constexpr const char* kTimerName = "queueMgrTimer";
    static constexpr double kTick = 0.1;

    struct Entry {
        engine::Value id;
        std::function<void()> call_back;
        std::string type_name;
    };

    static QueueManager& getInstance();
    QueueManager(const QueueManager&) = delete;
    QueueManager& operator=(const QueueManager&) = delete;

    // An id that already ran runs fn at once and queues nothing. Otherwise the entry waits;
    // an id may wait twice (waiting entries are not searched) and then runs twice.
    void add(const engine::Value& id, const std::string& typeName = "",
             std::function<void()> fn = {});
    // Runs the oldest waiting entry, if any, and stops the timer once nothing waits.
    void doOne();
    void isAllFinish();
    // Drops every waiting entry of the type. Finished entries of the type are passed to fn and
    // forgotten; without fn they stay remembered.
    void remove(const std::string& typeName, const std::function<void(const Entry&)>& fn = {});
    // Logs the ids (numbers left out) of the type's finished, then waiting, entries.
    void print(const std::string& typeName) const;

    const std::deque<Entry>& require_list() const { return require_list_; }
    const std::vector<Entry>& finish_list() const { return finish_list_; }
    bool is_in_require() const { return is_in_require_; }

  private:
    QueueManager();
    bool hasFinished(const engine::Value& id) const;

    std::deque<Entry> require_list_;
    std::vector<Entry> finish_list_;
    bool is_in_require_ = false;
};

// Gathers the skeleton resources of partners and their skills from the design tables and
// starts their texture loads and skeleton load jobs ahead of use. It holds no state.
class ResPreloader {
  public:
    static ResPreloader& getInstance();

    // The present, non-empty effect names of a skill record, its bullet's and its magics'.
    void analyseSkill(std::vector<std::string>& list, const engine::Value& skill) const;
    // The partner's resource, then the names of every skill of every group of its skills.
    void analyseResByHeroID(std::vector<std::string>& list, int64_t partnerId) const;
    // Starts each partner skeleton's image load, whose completion queues its load job, then
    // starts the skeleton preloader (before any image has arrived).
    void loadHeroTable(const std::vector<int64_t>& partnerIds) const;
    bool checkAllResource() const;
    // Resets the skeleton preloader; the number of jobs it dropped.
    size_t resetLoadingState() const;
    // The image loads of one partner's names, as they are.
    void loadHeroResByID(int64_t partnerId) const;
    void loadResource(const std::string& path) const;

  private:
    ResPreloader() = default;
};

// "spine/<name>/<name><ending>".
std::string make_spine_path(const std::string& name, const std::string& ending);
inline void doNothing() {}

// The asynchronous skeleton interface; every request is served at once, so nothing is ever
// pending.
class SpineManager {
  public:
    static SpineManager& getInstance();

    // With a callback the node is made now and handed over before the call returns; without
    // one nothing happens. The png and the id are not used.
    void asyncCreateSpine(const std::string& json, const std::string& atlas, const std::string& png,
                          const std::function<void(const engine::SkeletonAnimationPtr&)>& callback,
                          const engine::Value& id = {}) const;
    engine::SkeletonAnimationPtr createSpineAsyncDirect(const std::string& json,
                                                        const std::string& atlas) const;
    void cancle(const engine::Value&) const {}
    void clear() const {}
    void checkFinish() const {}
    void isAllFinish() const {}

  private:
    SpineManager() = default;
};

}  // namespace common
