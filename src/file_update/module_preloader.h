#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/scheduler.h"
#include "file_update/update_scene.h"

namespace file_update {

// Loads the client proper while the update screen shows a loading bar: the preloaded design
// tables (in the reverse of their GameConfig order) and then the game modules, a few per
// frame, and ends in FileUpdate::initInstance().
class ModulePreloader {
  public:
    static constexpr int kAttempts = 11;
    static constexpr const char* kLoadingText = "玩命加载中...";
    static constexpr const char* kMissingFileNote = "文件真的没有了啊!";

    ModulePreloader() = default;
    ~ModulePreloader();
    ModulePreloader(const ModulePreloader&) = delete;
    ModulePreloader& operator=(const ModulePreloader&) = delete;

    // The module map and the data-module list afresh, the list of modules to load, then the
    // step on the scheduler every 1 / DEFAULT_FPS seconds.
    void update_finish(const UpdateScenePtr& scene);
    // Loads exactly these modules in this order (update_finish's second half).
    void start(const UpdateScenePtr& scene, std::vector<std::string> modules);
    // One step, given the time since the previous one.
    void step(double dt);

    // Modules one step may load: 10 while frames keep time, fewer when they are slow, at
    // least 1; a dt that is not above 0 counts as on time.
    static size_t modulesPerStep(double dt, int fps);

    size_t total() const { return total_; }
    const std::deque<std::string>& modulesLeft() const { return modules_; }
    // Marked busy: a step is running, or a module failed for good and loading stopped there.
    bool isBusy() const { return busy_; }
    bool isScheduled() const;
    void reset();

  private:
    // Loads one module once; false with the error when it raised or did not load.
    static bool loadOnce(const std::string& path, std::string& error);
    static bool moduleFileMissing(const std::string& path);
    [[noreturn]] void failForGood(const std::string& path, const std::string& error);
    void finish();

    UpdateScenePtr scene_;
    std::deque<std::string> modules_;
    size_t total_ = 0;
    bool busy_ = false;
    engine::ScheduleId step_ = 0;
};

}  // namespace file_update
