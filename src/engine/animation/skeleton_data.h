#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/scheduler.h"

namespace engine {

class SkeletonAnimation;

// One key of an animation's event timeline. Values the key leaves out come from the event's
// declaration under the file's top-level "events".
struct SkeletonEventKey {
    double time = 0;
    std::string name;
    int intValue = 0;
    double floatValue = 0;
    std::string stringValue;
};

// What playback needs of one animation: its length and its events in timeline order.
struct SkeletonAnimationData {
    std::string name;
    // The largest key time found in any of its timelines; 0 for an animation without keys.
    double duration = 0;
    std::vector<SkeletonEventKey> events;
};

// The parts of a skeleton export that the client reads (see docs/skeletons.md): animation
// names, durations and event timelines, skin names, the bounding box of "skeleton", and the
// page image names of the atlas. Bones, slots and attachments are not modelled.
//
// A json file that is missing or does not parse gives the default: no animations, no skins,
// a 0 x 0 box, isValid() false. A missing atlas leaves the page list empty; the skeleton data
// itself stays usable.
class SkeletonData {
  public:
    // Never null. Problems found are appended to `errors` (one line each) for the caller to
    // log, so that a cache can log a path only once.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonPath,
                                                    const std::string& atlasPath,
                                                    std::vector<std::string>* errors = nullptr);

    SkeletonData() = default;

    const std::string& getJsonPath() const { return jsonPath_; }
    const std::string& getAtlasPath() const { return atlasPath_; }
    // False for the default data of a missing or malformed json file.
    bool isValid() const { return valid_; }
    bool hasAtlas() const { return atlasFound_; }

    // In file order.
    const std::vector<SkeletonAnimationData>& getAnimations() const { return animations_; }
    const SkeletonAnimationData* findAnimation(std::string_view name) const;
    std::vector<std::string> getAnimationNames() const;
    const std::vector<std::string>& getSkinNames() const { return skins_; }
    bool hasSkin(std::string_view name) const;

    // "x", "y", "width", "height" of the "skeleton" section, unscaled; 0 where absent.
    const Rect& getBounds() const { return bounds_; }

    // Page image names as the atlas writes them, and the same joined to the atlas's folder.
    const std::vector<std::string>& getAtlasPages() const { return pages_; }
    std::vector<std::string> getAtlasPagePaths() const;

  private:
    friend struct SkeletonDataParser;

    std::string jsonPath_;
    std::string atlasPath_;
    bool valid_ = false;
    bool atlasFound_ = false;
    std::vector<SkeletonAnimationData> animations_;
    std::vector<std::string> skins_;
    Rect bounds_;
    std::vector<std::string> pages_;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// The shared skeleton data of the client, keyed by json path (the atlas given with the first
// load of a json is the one kept), and the preloader that fills it ahead of use.
//
// Preloading: addLoadJob queues a file pair; start() switches loading on, and from the next
// frame one queued job is loaded per frame, in queue order, in the scheduler's engine slot.
// Loading stays on until reset(), so jobs added after start() load too. isFinished() is true
// once loading is on and no job waits. Jobs for a json that is loaded or already queued are
// skipped.
//
// A file that fails to load is logged once per json path (until the director's reset) and
// kept as the default data, like a good one, until removeData drops it.
class SkeletonDataCache {
  public:
    static SkeletonDataCache& getInstance();
    SkeletonDataCache(const SkeletonDataCache&) = delete;
    SkeletonDataCache& operator=(const SkeletonDataCache&) = delete;

    // The cached data, or the files read now. Never null.
    SkeletonDataPtr getData(const std::string& jsonPath, const std::string& atlasPath);
    SkeletonDataPtr findData(const std::string& jsonPath) const;
    bool isLoaded(const std::string& jsonPath) const { return data_.contains(jsonPath); }
    // Nodes already made keep their data; the next node reads the files again.
    bool removeData(const std::string& jsonPath);
    void removeAllData();
    size_t getDataCount() const { return data_.size(); }

    // ---- preloader
    void addLoadJob(const std::string& jsonPath, const std::string& atlasPath);
    void start();
    bool isStarted() const { return started_; }
    bool isFinished() const { return started_ && jobs_.empty(); }
    size_t pendingJobCount() const { return jobs_.size(); }
    // Drops the waiting jobs and switches loading off; loaded data stays. Returns how many
    // jobs were dropped.
    size_t reset();

    // A node from the cached data, loading the files now when they are not cached.
    std::shared_ptr<SkeletonAnimation> createNode(const std::string& jsonPath,
                                                  const std::string& atlasPath);

  private:
    SkeletonDataCache();
    struct Job {
        std::string json;
        std::string atlas;
    };

    void loadOneJob();
    void ensureLoader();
    void stopLoader();
    void clearAll();

    std::unordered_map<std::string, SkeletonDataPtr> data_;
    std::unordered_set<std::string> loggedFailures_;
    std::deque<Job> jobs_;
    bool started_ = false;
    ScheduleId loaderId_ = 0;
};

}  // namespace engine
