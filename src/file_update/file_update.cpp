/*
 * Runs the start-up sequence from an update check to the start of the game, as one object whose
 * steps follow each other through callbacks and timers. A check clears the state of the previous
 * run, settles an interrupted patch install, shows the update screen and fetches a JSON document
 * of addresses. Once a document is accepted, control goes to the version check or, on Windows,
 * straight to preloading. A failed fetch is tried again after a delay, over HTTP first and through
 * the native download later if the platform offers it. The settings, the chosen address record and
 * the scene are shared by these steps and dropped by a reset, which also ends pending timers and
 * the request under way.
 */
#include "file_update/file_update.h"

#include <cmath>
#include <utility>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "config/config_loader.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/native_audio.h"
#include "engine/platform/net_manager_bridge.h"
#include "engine/platform/patch_downloader.h"
#include "engine/platform/store_payment.h"
#include "engine/platform/user_default.h"
#include "file_update/game_hand_over.h"
#include "file_update/update_consts.h"

namespace file_update {

namespace {

using update_consts::K;

// The folder of the fallback download may only be given plain names.
bool isPlainFileName(const std::string& name) {
    // Separators of both kinds are refused, so "a/b.json" and "..\x" fail as well as the bare dot
    // names. A NUL is refused because a C-string file call would stop reading the name there.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new stage lacks a name; the last return
// covers a value outside the enum.
const char* FileUpdate::stageName(Stage stage) {
    switch (stage) {
        case Stage::Idle:
            return "idle";
        case Stage::UrlConfig:
            return "url config";
        case Stage::VersionCheck:
            return "version check";
        case Stage::Patching:
            return "patch download";
        case Stage::Preloading:
            return "module preloading";
        case Stage::HandedOver:
            return "game begun";
        case Stage::Stopped:
            return "stopped";
    }
    return "unknown";
}

FileUpdate& FileUpdate::getInstance() {
    static FileUpdate stage;
    return stage;
}

FileUpdate::FileUpdate() {
    // Made first, so they outlive this stage and its transfers at exit.
    engine::HttpClient::getInstance();
    engine::Director::getInstance().addResetHook("FileUpdate", [this] { reset(); });
}

// Setting the current stage again is silent: no log line and no listener call. The listener runs
// last, so it already finds the new stage in place.
void FileUpdate::setStage(Stage stage) {
    if (stage_ == stage) return;
    stage_ = stage;
    engine::logInfo("boot: stage: %s", stageName(stage));
    if (stageListener_) stageListener_(stage);
}

// The reason is stored before the stage changes, so a stage listener can read it while it is being
// told of the stop.
void FileUpdate::stop(std::string why) {
    stopReason_ = std::move(why);
    setStage(Stage::Stopped);
}

// Returns the object to Idle and makes late results of the old run harmless in three ways: the
// HTTP request is cancelled by its id, timers are dropped by their target, and the new run number
// outdates a native download, which is not cancelled here.
void FileUpdate::reset() {
    if (request_ != 0) engine::HttpClient::getInstance().cancel(request_);
    request_ = 0;
    ++run_;
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    versionCheck_.reset();
    preloader_.reset();
    scene_.reset();
    // Assigned directly rather than through setStage, so a reset neither logs a stage nor calls
    // the listener.
    stage_ = Stage::Idle;
    urlConfig_.reset();
    urlPath_.reset();
    urlConfigAddress_.clear();
    lastFailure_.clear();
    stopReason_.clear();
    // The settings belong to the run that gave them: a later hand-over without a new check
    // must not reach the game server of an earlier one.
    settings_ = UpdateSettings{};
    isNewClientVer_ = false;
    showOtherPayWay_ = false;
    isUpdateVersion_ = false;
    netManager_ = false;
}

// The timer is registered with this object as its target, which is how reset() finds and drops it.
// A delayed step scheduled some other way would survive into the next run.
void FileUpdate::after(double seconds, std::function<void()> fn) {
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [fn = std::move(fn)](double) { fn(); }, this, seconds);
}

// The last digit of the main version is not shown: 1234 gives major 12 and minor 3, so "12.3". For
// a negative value the major part rounds down, where plain division would round towards zero: -150
// gives (150 + 99) / 100 = 2, hence -2. The patch number is passed through unchanged.
std::pair<std::string, int64_t> FileUpdate::ver2num(int64_t patch) {
    const int64_t v = K().MAIN_VERSION;
    const int64_t major = v >= 0 ? v / 100 : -((-v + 99) / 100);
    const int64_t minor = (v < 0 ? -v : v) / 10 % 10;
    return {std::to_string(major) + "." + std::to_string(minor), patch};
}

// The larger of the recorded patch and the one named by the settings. With nothing recorded the
// store gives 0; with 7 recorded and 5 in the settings the result is 7. It depends on settings_,
// so it is meaningful only after check_new_version has stored them.
int64_t FileUpdate::installedPatch() const {
    const int64_t local = engine::UserDefault::getInstance().getInt64ForKey("local_version", 0);
    return std::max(local, settings_.NOW_VERSION);
}

void FileUpdate::onSdkShowOtherPayWay(int flag) {
    getInstance().showOtherPayWay_ = flag == 1;
}

void FileUpdate::check_new_version(const UpdateSettings& settings) {
    // The reset comes before the settings are stored, because it clears settings_ too.
    reset();
    settings_ = settings;
    // A store another program holds locked reads as empty: taken for a fresh install, every
    // patch would come again over the ones in place. Waited for as every open is, then the
    // update stops.
    if (engine::UserDefault::getInstance().isLockedOut()) {
        engine::logError("update: the device store is locked by another program; the update stops");
        stop("the device store is locked by another program");
        return;
    }
    // Done before the screen is built: it may raise the recorded patch number, which the version
    // text below shows, and it may complete files that the screen then loads.
    recoverInterruptedPatch();
    engine::StorePayment::setOtherPayWayHandler(&FileUpdate::onSdkShowOtherPayWay);

    const UpdateScenePtr scene = initUpdateScene();
    const auto [text, patch] = ver2num(installedPatch());
    scene->version_view()->setVersionTips("版本号：" + text + "." + std::to_string(patch));
    engine::logInfo("boot: update screen shown, version %s.%lld", text.c_str(),
                    static_cast<long long>(patch));

    if (!netManager_) {
        engine::NetManagerBridge::get().start();
        netManager_ = true;
    }
    initConfig(scene);
}

void FileUpdate::recoverInterruptedPatch() {
    // Recorded before the journal goes, as the chain records a patch that lands, so it is not
    // fetched again and a stop during the clean-up cannot lose the record.
    engine::PatchDownloader::recoverInterruptedInstall("", [this](int64_t package) {
        // The chain installs the patch after the installed one; one recorded already (the stop
        // came after the record) stays as it is.
        if (package != installedPatch() + 1) return true;
        // Reached only for the direct successor: with patch 41 installed, package 42 is recorded,
        // while 41 or 43 is left alone. Both keys are written and then flushed, and a failed flush
        // is reported as false so that the install does not count as recorded.
        engine::UserDefault& store = engine::UserDefault::getInstance();
        store.setInt64ForKey("lasted_version", package);
        store.setInt64ForKey("local_version", package);
        if (!store.flush()) return false;
        engine::logInfo("boot: patch %lld recorded after its install was completed",
                        static_cast<long long>(package));
        return true;
    });
}

UpdateScenePtr FileUpdate::initUpdateScene() {
    common::GlobalConstants& k = K();
    if (k.PLATFORM_NAME != "demo") k.displayStats = false;

    // The palettes, from a patched copy when one landed, before anything is drawn.
    engine::FileUtils::getInstance().purgeCachedEntries();
    config::ConfigLoader::install();
    if (!config::ConfigLoader::loadDataModule("config/config_color_code"))
        engine::logError("update: the palettes did not load; the update screen goes on without");

    scene_ = UpdateScene::create();
    engine::Director& director = engine::Director::getInstance();
    // On a first start no scene is running yet and the director has to be started with one; on a
    // later check the running scene is replaced.
    if (director.getRunningScene())
        director.replaceScene(scene_);
    else
        director.runWithScene(scene_);

    // Set here and read again when the address document arrives, where it decides whether the
    // version check is skipped. The splash is left out on Windows, after a game restart and when
    // no picture is named.
    k.IS_WINDOW = k.PLATFORM == common::kPlatformWindows;
    if (!k.IS_WINDOW && !settings_.is_game_restart && !k.FLASH_PNG.empty())
        scene_->showSplash(k.FLASH_PNG, kSplashSeconds);
    return scene_;
}

void FileUpdate::initConfig(const UpdateScenePtr& scene) {
    common::GlobalConstants& k = K();
    const UpdateHosts& hosts = settings_.hosts;
    // This has to precede the choice of base: a CDN_URL_BASE that is not empty wins over the
    // built-in host in all three branches below.
    if (k.APP_ROUTE == "udra") k.CDN_URL_BASE = (k.IS_TW ? hosts.udraTw : hosts.udra) + "/kestra";

    std::string base;
    if (k.IS_STABLE) {
        k.USE_CDN = "";
        base = !k.CDN_URL_BASE.empty() ? k.CDN_URL_BASE : hosts.testUpdate + "/update_stable";
    } else if (k.PLATFORM_NAME == "demo") {
        k.USE_CDN = "";
        base = !k.CDN_URL_BASE.empty() ? k.CDN_URL_BASE : hosts.testUpdate + "/update";
    } else {
        // Fills in the suffix only when none was set, so a suffix chosen earlier stays. With the
        // default, the file asked for under the base is url_config_kavo.json.
        if (!k.USE_CDN) k.USE_CDN = "_kavo";
        base = !k.CDN_URL_BASE.empty() ? k.CDN_URL_BASE : hosts.contentNetwork + "/kestra";
    }
    urlConfigAddress_ = base + "/url_config" + *k.USE_CDN + ".json";
    setStage(Stage::UrlConfig);
    engine::logInfo("boot: url config from %s", urlConfigAddress_.c_str());

    // The callback runs only after applyDocument has accepted a document, so urlPath_ holds a
    // record when it is read here. The captured scene stays alive through the retries.
    getUrlConfigNew(urlConfigAddress_, [this, scene] {
        engine::logInfo("boot: url config arrived; edition %s, update address %s%s",
                        K().PLATFORM_NAME.c_str(), urlPath_->update.c_str(),
                        K().IS_SHENHE ? ", review mode" : "");
        if (K().IS_WINDOW)
            update_finish(scene);
        else
            update_version(scene);
    });
}

// Parses and checks the document first and changes members and globals only after the last check.
// On false, why holds the reason and the previous record is still in place, so the caller can
// simply try again.
bool FileUpdate::applyDocument(const std::string& text, const std::string& address,
                               bool applyShenheSign, std::string& why) {
    std::optional<UrlConfig> cfg = UrlConfig::parse(text, why);
    if (!cfg) return false;
    common::GlobalConstants& k = K();
    const AddressRecord* record = cfg->choose(k.IS_STABLE, k.PLATFORM_NAME);
    if (record == nullptr) {
        why = "the document has no address record for the edition '" +
              (k.IS_STABLE ? std::string("stable") : k.PLATFORM_NAME) + "'";
        return false;
    }
    if (record->update.empty()) {
        why = "the address record of the edition has no update address";
        return false;
    }
    // A local address is accepted only from a document that was itself read from a local address;
    // a document from a server that names one is refused whole.
    if (!UrlConfig::isLocal(address)) {
        if (const std::string local = cfg->localAddressIn(*record); !local.empty()) {
            why = "the document from a server names the local address " + local;
            return false;
        }
    }
    // Copied before cfg is moved away, since record was obtained from cfg.
    urlPath_ = *record;
    urlConfig_ = std::move(cfg);
    // The chat's voice upload and download addresses start from it.
    base::FeatureLinks::fill("FileUpdate.getVoiceAddress",
                             [voice = urlPath_->voice](const std::vector<engine::Value>&) {
                                 // The closure holds its own copy of the voice address, so it does
                                 // not depend on urlPath_, which a reset empties.
                                 return engine::Value(voice);
                             });
    k.IS_SHENHE = urlPath_->is_shenhe;
    // The edition name changes only after the record was chosen by the old name. The native
    // download passes false for applyShenheSign and so keeps the name.
    if (applyShenheSign && k.IS_SHENHE && urlPath_->shenhe_sign)
        k.PLATFORM_NAME = *urlPath_->shenhe_sign;
    // Forgotten on success, so the same reason is logged again if a later fetch fails with it.
    lastFailure_.clear();
    return true;
}

void FileUpdate::noteFailure(const std::string& what, int tries) {
    // One line per new reason: a server that keeps failing the same way does not flood the log.
    if (what == lastFailure_) return;
    lastFailure_ = what;
    engine::logError("update: url config try %d failed: %s; trying again", tries + 1, what.c_str());
}

// tries counts the failures so far, from 0. If kHttpTries were 3, tries 0 to 3 would go over HTTP
// and the call with 4 would turn to the native download. Where the platform does not offer that,
// HTTP goes on without a limit.
void FileUpdate::getUrlConfigNew(const std::string& address, std::function<void()> onDone,
                                 int tries) {
    if (tries > kHttpTries &&
        engine::NativeAudio::get().offers(engine::NativeAudio::Feature::FileDownload)) {
        engine::logWarning("update: %d tries over HTTP failed; asking the native download", tries);
        getUrlConfigOld(address, std::move(onDone));
        return;
    }
    std::string url = UrlConfig::requestUrl(address);
    // A local file is not cached on the way, and would not be found with a query.
    if (url.rfind("file://", 0) != 0 && !url.empty())
        url += "?random=" + std::to_string(static_cast<long long>(
                                engine::Director::getInstance().getCalendarTime()));

    // Waits before calling again instead of recursing at once, so even an empty address does not
    // spin. The callback is captured by copy because a later try may still need it.
    auto retry = [this, address, onDone, tries] {
        after(kHttpRetryDelay,
              [this, address, onDone, tries] { getUrlConfigNew(address, onDone, tries + 1); });
    };
    if (url.empty()) {
        noteFailure("no address to fetch", tries);
        retry();
        return;
    }
    engine::HttpOptions options;
    options.idleTimeout = kRequestIdleTimeout;
    // A body limit of 1 MiB (1 << 20 = 1048576 bytes).
    options.maxBodyBytes = 1u << 20;
    request_ = engine::HttpClient::getInstance().get(
        url,
        [this, address, onDone, tries, retry](const engine::HttpResponse& r) {
            // The request is over, and 0 stands for none under way. Cleared before onDone, so a
            // reset made from there does not cancel by a stale id.
            request_ = 0;
            std::string why;
            if (!r.isSuccess()) {
                // A failed transfer gives its own error text; a response that arrived with an
                // unsuccessful status gives the status number. A document refused by applyDocument
                // fills why itself, and all three end in the same retry.
                why = r.failure != engine::HttpResponse::Failure::None
                          ? r.error
                          : "status " + std::to_string(r.status);
            } else if (applyDocument(r.body, address, true, why)) {
                onDone();
                return;
            }
            noteFailure(why, tries);
            retry();
        },
        options);
}

void FileUpdate::getUrlConfigOld(const std::string& address, std::function<void()> onDone) {
    scheduleFallbackDownload(address, std::move(onDone));
}

void FileUpdate::scheduleFallbackDownload(const std::string& address,
                                          std::function<void()> onDone) {
    after(kFallbackDelay, [this, address, onDone] {
        engine::NativeAudio& bridge = engine::NativeAudio::get();
        // Asked again when the delay is over, as the offer may have ended meanwhile. Going back to
        // HTTP with 0 grants a full new round of tries.
        if (!bridge.offers(engine::NativeAudio::Feature::FileDownload)) {
            engine::logWarning("update: the native download went away; back to HTTP");
            getUrlConfigNew(address, onDone, 0);
            return;
        }
        isNewClientVer_ = true;
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string folder = files.getWritablePath() + engine::NativeAudio::kDownloadFolder;
        // A failed download must not leave the last run's copy to be read.
        files.removeFile(folder + kFallbackFile);
        // The run number is captured by value at the start of the download. If a reset has raised
        // run_ by the time the result comes, the callback returns before it touches the new run's
        // state.
        bridge.downloadFile(
            UrlConfig::requestUrl(address), kFallbackFile,
            [this, address, onDone, folder, run = run_](int result, const std::string& fileName) {
                if (run != run_) return;
                std::string why;
                if (result != engine::NativeAudio::kDownloadOk) {
                    why = "the native download failed with result " + std::to_string(result);
                } else {
                    // The reported name is joined to the folder only if it is plain; "../x.json",
                    // for example, is replaced by the name that was asked for.
                    const std::string name = isPlainFileName(fileName) ? fileName : kFallbackFile;
                    engine::FileUtils& f = engine::FileUtils::getInstance();
                    const std::string path = folder + name;
                    if (!f.isFileExist(path)) {
                        why = "the native download left no file " + path;
                    } else if (applyDocument(f.getStringFromFile(path), address, false, why)) {
                        onDone();
                        return;
                    }
                }
                noteFailure(why, kHttpTries + 1);
                // Stays with the native download after a failure: the next round waits again,
                // checks the offer and removes the old copy first.
                scheduleFallbackDownload(address, onDone);
            });
    });
}

void FileUpdate::update_version(const UpdateScenePtr& scene) {
    setStage(Stage::VersionCheck);
    versionCheck_.update_version(scene);
}

void FileUpdate::update_finish(const UpdateScenePtr& scene) {
    setStage(Stage::Preloading);
    preloader_.update_finish(scene);
}

// The update's network manager is stopped before the game's instances are created, and the flag
// keeps it from being stopped twice.
void FileUpdate::initInstance() {
    if (netManager_) {
        engine::NetManagerBridge::get().stop();
        netManager_ = false;
    }
    GameHandOver::createInstances();
    beginGame();
}

// The settings go to the game first, then this object's hold on the scene is dropped. The stage
// changes last, so a listener hears HandedOver when the game has been begun.
void FileUpdate::beginGame() {
    GameHandOver::beginGame(settings_);
    // The update screen has served: the main scene replaces it on the next frame.
    scene_.reset();
    setStage(Stage::HandedOver);
}

}  // namespace file_update
