#include "file_update/module_preloader.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "base/lazy_loader.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "config/config_loader.h"
#include "config/game_config.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "file_update/file_update.h"
#include "file_update/game_module_list.h"

namespace file_update {

namespace {

bool isDataModule(const std::string& path) {
    const auto& paths = config::GameConfig::paths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

engine::Scheduler& scheduler() {
    return engine::Director::getInstance().getScheduler();
}

}  // namespace

ModulePreloader::~ModulePreloader() {
    reset();
}

void ModulePreloader::reset() {
    if (step_ != 0 && scheduler().isScheduled(step_)) scheduler().unschedule(step_);
    step_ = 0;
    scene_.reset();
    modules_.clear();
    total_ = 0;
    busy_ = false;
}

bool ModulePreloader::isScheduled() const {
    return step_ != 0 && scheduler().isScheduled(step_);
}

size_t ModulePreloader::modulesPerStep(double dt, int fps) {
    const double frame = 1.0 / std::max(fps, 1);
    if (!(dt > 0)) dt = frame;
    // The scheduler's dt carries rounding: 1/30 s may come as a hair above or below it.
    const double n = std::ceil(frame / dt * 10 - 1e-9);
    if (!(n >= 1)) return 1;
    return n > 1e9 ? size_t{1000000000} : static_cast<size_t>(n);
}

void ModulePreloader::update_finish(const UpdateScenePtr& scene) {
    // The module map and the data-module list afresh: a patch may have brought new copies.
    engine::FileUtils::getInstance().purgeCachedEntries();
    config::ConfigLoader::install();
    GameModuleList::getInstance().registerAll();
    base::LazyLoader::getInstance().loadModule("config/config");

    std::vector<std::string> modules = GameModuleList::getInstance().paths();
    std::deque<std::string> list(modules.begin(), modules.end());
    for (const std::string& path : config::ConfigLoader::preloadPaths())
        list.push_front(path);
    start(scene, std::vector<std::string>(list.begin(), list.end()));
}

void ModulePreloader::start(const UpdateScenePtr& scene, std::vector<std::string> modules) {
    reset();
    scene_ = scene;
    modules_.assign(std::make_move_iterator(modules.begin()),
                    std::make_move_iterator(modules.end()));
    total_ = modules_.size();
    engine::logInfo("boot: loading %zu modules", total_);
    if (scene_ && scene_->version_view()) {
        const VersionViewPtr& view = scene_->version_view();
        view->setTips(kLoadingText);
        view->setVersionTips("");
        view->setSpineVisible(false);
    }
    const int fps = std::max(common::GlobalConstants::getInstance().DEFAULT_FPS, 1);
    step_ = scheduler().schedule([this](double dt) { step(dt); }, this, 1.0 / fps);
}

bool ModulePreloader::moduleFileMissing(const std::string& path) {
    if (isDataModule(path)) return !engine::FileUtils::getInstance().isFileExist(path + ".json");
    return !base::LazyLoader::getInstance().hasModule(path);
}

bool ModulePreloader::loadOnce(const std::string& path, std::string& error) {
    try {
        if (isDataModule(path)) {
            if (config::ConfigLoader::loadDataModule(path)) return true;
            error = "the data module " + path + " did not load";
            return false;
        }
        base::LazyLoader::getInstance().loadModule(path);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    return false;
}

void ModulePreloader::failForGood(const std::string& path, const std::string& error) {
    const std::string note = moduleFileMissing(path) ? kMissingFileNote : "";
    const std::string text = engine::formatText(
        "文件加载失败[%s,%lld,%s]:%s, %s", path.c_str(),
        static_cast<long long>(
            engine::UserDefault::getInstance().getInt64ForKey("local_version", 0)),
        common::GlobalConstants::getInstance().PLATFORM.c_str(), error.c_str(), note.c_str());
    if (engine::CrashReporter* reporter = engine::CrashReporter::get())
        reporter->reportScriptException(
            text, common::currentTrace({"module_preloader.cpp: in function 'step'"}));
    // Busy stays set: loading stops here for good and the loading screen stays.
    common::error("%s", text.c_str());
}

void ModulePreloader::step(double dt) {
    if (busy_) return;
    busy_ = true;
    const int fps = common::GlobalConstants::getInstance().DEFAULT_FPS;
    const size_t n = std::min(modulesPerStep(dt, fps), modules_.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string path = modules_.front();
        std::string error;
        bool loaded = false;
        for (int attempt = 0; attempt < kAttempts && !loaded; ++attempt)
            loaded = loadOnce(path, error);
        if (!loaded) failForGood(path, error);
        modules_.pop_front();
        if (scene_ && scene_->version_view() && total_ > 0) {
            const double left = static_cast<double>(modules_.size());
            scene_->version_view()->update(
                std::ceil(100 - left * 100 / static_cast<double>(total_)));
        }
        if (modules_.empty()) break;
    }
    if (modules_.empty()) {
        finish();
        return;
    }
    busy_ = false;
}

void ModulePreloader::finish() {
    if (step_ != 0 && scheduler().isScheduled(step_)) scheduler().unschedule(step_);
    step_ = 0;
    if (scene_ && scene_->version_view()) scene_->version_view()->update(100);
    scene_.reset();
    busy_ = false;
    FileUpdate::getInstance().initInstance();
}

}  // namespace file_update
