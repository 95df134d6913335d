/*
 * Brings the installed patch number up to a target, one package at a time. update_version settles
 * the current number and gets the target text from the url config or from version2.txt; compare
 * parses it and either finishes or builds the first Step; update_version_to fetches that Step's
 * package and, on success, calls itself with the next. One downloader_ serves both kinds of
 * request, so the callbacks that end a request drop it before going on. Progress travels in the
 * Step copied into the callbacks, while the installed number lives in the device store. The stage
 * must hold the url config and the chosen record before update_version runs.
 */
#include "file_update/version_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/error_handling.h"
#include "common/global_constants.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/device_services.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/patch_downloader.h"
#include "engine/platform/user_default.h"
#include "engine/platform/version_number.h"
#include "file_update/file_update.h"
#include "file_update/update_consts.h"
#include "file_update/url_config.h"

namespace file_update {

namespace {

using engine::PatchDownloader;

using update_consts::K;

FileUpdate& stage() {
    return FileUpdate::getInstance();
}

engine::UserDefault& store() {
    return engine::UserDefault::getInstance();
}

// A missing key reads as 0, which leaves the choice to NOW_VERSION in currentPatch.
int64_t storedLocalVersion() {
    return store().getInt64ForKey("local_version", 0);
}

// The larger number wins: with 5 in the store and NOW_VERSION 8 the result is 8, so patches 6 to 8
// are not fetched.
int64_t currentPatch() {
    return std::max(storedLocalVersion(), stage().settings().NOW_VERSION);
}

// Null when the scene is gone, released or has no view. Callers test for it and carry on without
// display.
VersionView* viewOf(const UpdateScenePtr& scene) {
    return scene && !scene->isReleased() && scene->version_view() ? scene->version_view().get()
                                                                  : nullptr;
}

// A failure is only logged; the caller still goes on to its request.
void ensureWritablePath() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.getWritablePath();
    if (!files.isDirectoryExist(path) && !files.createDirectory(path))
        engine::logError("update: cannot create the writable path %s", path.c_str());
}

int clampBar(double bar) {
    // Written as a negation so that NaN also gives 0. With the test for 100 below, the cast to int
    // sees only values it can hold.
    if (!(bar > 0)) return 0;
    return bar >= 100 ? 100 : static_cast<int>(bar);
}

// The downloader comes back idle: the caller sets its callbacks first and then starts it with
// checkUpdate or download.
std::unique_ptr<PatchDownloader> makeDownloader(const std::string& versionAddress,
                                                const std::string& packageAddress) {
    auto d = std::make_unique<PatchDownloader>();
    d->setVersionFileUrl(UrlConfig::requestUrl(versionAddress));
    d->setPackageUrlPattern(UrlConfig::requestUrl(packageAddress));
    d->deleteVersion();
    d->setConnectionTimeout(VersionCheck::kConnectionTimeout);
    return d;
}

}  // namespace

VersionCheck::VersionCheck() = default;

VersionCheck::~VersionCheck() {
    reset();
}

// Pending retries capture this, so they must be unscheduled before the object goes; the destructor
// relies on that. The numbers in the device store are left as they are.
void VersionCheck::reset() {
    downloader_.reset();
    current_.reset();
    packageAddress_.clear();
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

// The timer is registered with this as its target, which is what lets reset cancel it.
void VersionCheck::scheduleRetry(std::function<void()> fn) {
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [fn = std::move(fn)](double) { fn(); }, this, kRetryDelay);
}

// ---- the rules

int64_t VersionCheck::sizeToKB(int64_t bytes) {
    // Rounding up keeps a tiny package visible: 1 byte gives 1 KB, and 1000000 bytes give 976.5625
    // * 0.8 = 781.25, so 782.
    if (bytes <= 0) return 0;
    return static_cast<int64_t>(std::ceil(static_cast<double>(bytes) / 1024 * 0.8));
}

std::string VersionCheck::patchName(int64_t n, const AddressRecord& record,
                                    const std::string& platformName) {
    // With full_ver 12 and the edition name "abc", patch 12 becomes "12abc" while 13 stays "13".
    // The same name is the key into VerPath and part of the fallback address.
    std::string name = std::to_string(n);
    if (record.full_ver && *record.full_ver == n) name += platformName;
    return name;
}

int64_t VersionCheck::updateSizeKB(const UrlConfig& config, const AddressRecord& record,
                                   const std::string& platformName, int64_t current,
                                   int64_t target) {
    // Walks the listed packages, not the range of numbers: the range comes from the server.
    int64_t bytes = 0;
    auto add = [&bytes](const VerPathEntry* e) {
        // A package that is not listed, or is listed without a size, adds nothing, so the sum can
        // be lower than the real download.
        if (e == nullptr || !e->size) return;
        // Tests the room left before adding, since signed overflow is undefined; the sum stays at
        // the maximum instead.
        if (bytes > std::numeric_limits<int64_t>::max() - *e->size)
            bytes = std::numeric_limits<int64_t>::max();
        else
            bytes += *e->size;
    };
    // The installed patch is left out and the target included: from 5 to 8 this takes 6, 7 and 8.
    const auto inRange = [&](int64_t n) { return n > current && n <= target; };
    if (record.full_ver && inRange(*record.full_ver))
        add(config.verPath(std::to_string(*record.full_ver) + platformName));
    for (const auto& [name, entry] : config.verPathEntries()) {
        const std::optional<int64_t> n = engine::parseVersionNumber(name);
        // Printing the number back must give the same name. A key such as "007" never matches,
        // because patchName would ask for "7".
        if (!n || std::to_string(*n) != name || !inRange(*n)) continue;
        // Without this skip, entries for both "12" and "12abc" would count patch 12 twice when
        // full_ver is 12.
        if (record.full_ver && *record.full_ver == *n) continue;  // named with the edition
        add(&entry);
    }
    const int64_t kb = sizeToKB(bytes);
    // Exactly 20000 KB is still shown. The 0 stands for "too large" as well as "no size known",
    // and both lead to the display by counts.
    return kb > kMaxSizeShownKB ? 0 : kb;
}

int VersionCheck::barByCounts(double percent, int64_t count, int64_t ordinal) {
    if (count <= 0) return 0;
    const double c = static_cast<double>(count);
    // Each patch owns an equal share of the bar: half of patch 2 of 4 gives 50 / 4 + 1 / 4 * 100 =
    // 37.5, shown as 37.
    return clampBar(std::floor(percent * (1 / c) + static_cast<double>(ordinal - 1) / c * 100));
}

int64_t VersionCheck::kbSoFar(double percent, int64_t patchKB, int64_t doneKB) {
    // For example, half of an 800 KB patch after 300 KB of finished ones gives 700.
    const double kb = static_cast<double>(patchKB) * percent / 100 + static_cast<double>(doneKB);
    return kb > 0 ? static_cast<int64_t>(kb) : 0;
}

int VersionCheck::barBySize(int64_t kbSoFar, int64_t sizeKB) {
    // Guards the division. Otherwise 700 of 2000 KB gives 35.
    if (sizeKB <= 0) return 0;
    return clampBar(std::floor(static_cast<double>(kbSoFar) * 100 / static_cast<double>(sizeKB)));
}

int64_t VersionCheck::speedKBs(int64_t kbSoFar, double seconds) {
    // The negated test turns away NaN along with zero and negative times. 700 KB in 3 s gives 234.
    if (!(seconds > 0) || kbSoFar <= 0) return 0;
    return static_cast<int64_t>(std::ceil(static_cast<double>(kbSoFar) / seconds));
}

double VersionCheck::percentOf(int64_t bytes, int64_t total) {
    if (total < 0) return 0;
    // A known total of zero is complete as soon as it is reported with no bytes; dividing would
    // give 0 / 0.
    if (total == 0) return bytes == 0 ? 100 : 0;
    return static_cast<double>(bytes) * 100 / static_cast<double>(total);
}

// ---- the check

void VersionCheck::update_version(const UpdateScenePtr& scene) {
    engine::UserDefault& s = store();
    // Must come before currentPatch, which reads local_version. With lasted_version 7,
    // local_version 5 and NOW_VERSION 9, local_version becomes 7, the current patch is 9, and 9 is
    // written back to lasted_version.
    if (const int64_t lasted = s.getInt64ForKey("lasted_version", 0); lasted != 0)
        s.setInt64ForKey("local_version", lasted);
    const int64_t current = currentPatch();
    s.setInt64ForKey("lasted_version", current);
    s.flush();
    ensureWritablePath();

    const auto& config = stage().urlConfig();
    const auto& record = stage().URL_PATH();
    if (!config || !record) {
        engine::logError("update: the version check ran before the url config arrived");
        return;
    }
    // A target in the document saves the request for the version file, but its text passes through
    // the same parsing in compare.
    if (const auto& max = config->updateVersionMax()) {
        compare(scene, *max);
        return;
    }

    const std::string versionAddress = record->update + "/version2.txt";
    downloader_ = makeDownloader(versionAddress, record->update + "/assets.zip");
    downloader_->setOnVersion([this, scene](int64_t) {
        // The text is taken out before the downloader that supplies it is destroyed. The
        // callback's number is ignored, as compare parses the text itself.
        const std::string text = downloader_->getVersionText();
        downloader_.reset();
        compare(scene, text);
    });
    downloader_->setOnError(
        [this, scene](PatchDownloader::ErrorCode code, const std::string& reason) {
            const std::string text = downloader_->getVersionText();
            downloader_.reset();
            if (code == PatchDownloader::ErrorCode::NoNewVersion) {
                stage().update_finish(scene);
            } else if (code == PatchDownloader::ErrorCode::BadVersionFile) {
                // Not retried here: compare parses the text again and stops the stage if it is no
                // number.
                compare(scene, text);
            } else {
                engine::logWarning(
                    "update: the version file is out of reach (%s: %s); checking "
                    "again in 1 s",
                    PatchDownloader::errorName(code), reason.c_str());
                // The retry starts from the top, so the store and the url config are read afresh.
                // The lambda holds the scene until the timer has run or is cancelled.
                scheduleRetry([this, scene] { update_version(scene); });
            }
        });
    engine::logInfo("boot: version file %s", versionAddress.c_str());
    if (!downloader_->checkUpdate()) {
        downloader_.reset();
        engine::logError("update: cannot ask for the version file %s; checking again in 1 s",
                         versionAddress.c_str());
        scheduleRetry([this, scene] { update_version(scene); });
    }
}

void VersionCheck::compare(const UpdateScenePtr& scene, const std::string& targetText) {
    const std::optional<int64_t> target = engine::parseVersionNumber(targetText);
    if (!target) {
        // Only the first 40 bytes are logged, because a server may answer with a long text that is
        // no version at all.
        engine::logError("update: the target version '%s' is not a number; the update stops",
                         targetText.substr(0, 40).c_str());
        if (VersionView* view = viewOf(scene)) view->setTips(kBadVersionText);
        stage().stop("the version file's target version is not a number");
        return;
    }
    const int64_t current = currentPatch();
    const auto& config = stage().urlConfig();
    const auto& record = stage().URL_PATH();
    if (!config || !record) {
        engine::logError("update: the version check ran before the url config arrived");
        return;
    }
    const int64_t sizeKB = updateSizeKB(*config, *record, K().PLATFORM_NAME, current, *target);
    engine::logInfo("boot: installed patch %lld, target %lld", static_cast<long long>(current),
                    static_cast<long long>(*target));
    // A target below the installed number also ends here, so the chain never goes back to an older
    // patch.
    if (current >= *target) {
        stage().update_finish(scene);
        return;
    }

    // From installed patch 5 to target 8 the chain starts with n 6, count 3 and ordinal 1. The
    // check above guarantees at least one patch.
    Step first;
    first.target = *target;
    first.n = current + 1;
    first.count = *target - current;
    first.ordinal = 1;
    first.versionAddress = record->update + "/version2.txt";
    first.assetsBase = record->update + "/assets";
    first.sizeKB = sizeKB;
    first.doneKB = 0;
    stage().setUpdateVersion();
    // Weak: the notice that may hold this lives in the scene.
    auto begin = [this, weak = std::weak_ptr<UpdateScene>(scene), first]() mutable {
        // Timed from here, so a notice waiting for the player does not count as download time.
        first.startClock = engine::Director::getInstance().getTime();
        stage().setStage(FileUpdate::Stage::Patching);
        // If the scene has gone by now, lock gives null and the display code finds no view to draw
        // on.
        update_version_to(weak.lock(), first);
    };
    const std::optional<int> network = engine::DeviceServices::get().getNetworkState();
    VersionView* view = viewOf(scene);
    // An unknown network state also differs from Wi-Fi and leads to the question. Without a view
    // there is nobody to ask, so the chain starts at once.
    if (network != engine::DeviceServices::kNetworkWifi && view != nullptr) {
        engine::logInfo("boot: not on Wi-Fi; asking before %lld KB of patches",
                        static_cast<long long>(sizeKB));
        // Nothing is downloaded yet: the chain waits in the view until the player accepts.
        view->showNotice(std::move(begin), sizeKB);
    } else {
        begin();
    }
}

void VersionCheck::update_version_to(const UpdateScenePtr& scene, const Step& step) {
    // Covers a Step passed in already beyond its target; a running chain ends in the success
    // callback below.
    if (step.n > step.target) {
        current_.reset();
        stage().update_finish(scene);
        return;
    }
    const auto& config = stage().urlConfig();
    const auto& record = stage().URL_PATH();
    if (!config || !record) {
        engine::logError("update: the patch chain ran before the url config arrived");
        return;
    }
    current_ = step;
    const std::string name = patchName(step.n, *record, K().PLATFORM_NAME);

    PatchDownloader::Package package;
    package.number = step.n;
    std::optional<int64_t> patchKB;
    // The VerPath entry is used only if the document also gives the prefix for it; otherwise the
    // package comes from the update address.
    const VerPathEntry* listed = config->cdnPathBase() ? config->verPath(name) : nullptr;
    if (listed != nullptr) {
        // The file name comes from the entry's own name, which need not equal the patch name used
        // as its key.
        packageAddress_ = *config->cdnPathBase() + listed->name + ".zip";
        // A listed package without a size gives 0 here, not an empty value, so onProgress can
        // still use the display by size.
        patchKB = listed->size ? sizeToKB(*listed->size) : 0;
        package.expectedSize = listed->size.value_or(-1);
        package.sha256 = listed->sha256;
    } else {
        // The base ends in "/assets" with no separator, so patch 12 is fetched as "/assets12.zip"
        // under the update address.
        packageAddress_ = step.assetsBase + name + ".zip";
    }
    package.url = UrlConfig::requestUrl(packageAddress_);
    ensureWritablePath();

    downloader_ = makeDownloader(step.versionAddress, packageAddress_);
    // The callbacks copy step, since the reference may point to a local of the caller, such as
    // next in the success callback.
    downloader_->setOnProgress([this, scene, step, patchKB](int64_t bytes, int64_t total) {
        onProgress(scene, step, patchKB, percentOf(bytes, total));
    });
    // The error callback keeps its own copy, because packageAddress_ is a member that reset clears
    // and a later step overwrites.
    const std::string address = packageAddress_;
    downloader_->setOnError(
        [this, scene, step, address](PatchDownloader::ErrorCode code, const std::string& reason) {
            downloader_.reset();
            if (code == PatchDownloader::ErrorCode::NoNewVersion) {
                stage().update_finish(scene);
                return;
            }
            const int codeNumber = static_cast<int>(code);
            engine::logError("update: patch %lld from %s failed (%s: %s); trying again in 1 s",
                             static_cast<long long>(step.n), address.c_str(),
                             PatchDownloader::errorName(code), reason.c_str());
            // Network errors are left out of the reports. Other failures are reported on each
            // failed attempt, so a lasting one repeats.
            if (engine::CrashReporter* reporter = engine::CrashReporter::get();
                reporter != nullptr && code != PatchDownloader::ErrorCode::Network) {
                reporter->reportScriptException(
                    engine::formatText("更新版本失败[%d,%lld,%s]:%s", codeNumber,
                                       static_cast<long long>(storedLocalVersion()),
                                       K().PLATFORM.c_str(), address.c_str()),
                    common::currentTrace({"version_check.cpp: in function 'update_version_to'"}));
            }
            // Repeats the same Step with n unchanged, so no patch is skipped after a failure.
            scheduleRetry([this, scene, step] { update_version_to(scene, step); });
        });
    // Recorded before the install's journal goes, so no stop leaves the files of n under the
    // record of n - 1.
    // A record that does not reach the file keeps the journal: the download fails and its
    // retry (or the next start) records the package before anything else.
    downloader_->setOnInstalled([](int64_t installed) {
        engine::UserDefault& s = store();
        // Both keys are needed: update_version copies a non-zero lasted_version over
        // local_version, so an old value there would undo the new number.
        s.setInt64ForKey("lasted_version", installed);
        s.setInt64ForKey("local_version", installed);
        return s.flush();
    });
    downloader_->setOnSuccess([this, scene, step, patchKB](int64_t) {
        downloader_.reset();
        engine::logInfo("boot: patch %lld installed (%lld of %lld)", static_cast<long long>(step.n),
                        static_cast<long long>(step.ordinal), static_cast<long long>(step.count));
        if (step.n >= step.target) {  // the last one: no number past the target is formed
            current_.reset();
            stage().update_finish(scene);
            return;
        }
        Step next = step;
        // After patch 6 of the chain 5 to 8 with 300 KB, the next Step has n 7, ordinal 2 and
        // doneKB 300. An unlisted patch adds 0.
        next.doneKB += patchKB.value_or(0);
        next.n += 1;
        next.ordinal += 1;
        update_version_to(scene, next);
    });
    engine::logInfo("boot: patch %lld from %s", static_cast<long long>(step.n),
                    packageAddress_.c_str());
    if (!downloader_->download(package)) {
        downloader_.reset();
        engine::logError("update: cannot start the download of patch %lld; trying again in 1 s",
                         static_cast<long long>(step.n));
        scheduleRetry([this, scene, step] { update_version_to(scene, step); });
    }

    // When shown by counts this line is set once per patch; when shown by size, onProgress
    // rewrites it with speed and megabytes.
    if (step.sizeKB == 0) {
        if (VersionView* view = viewOf(scene)) {
            // Equals the ordinal: for patch 7 of 6 to 8, 3 - (8 - 7) = 2, shown as 2/3.
            const int64_t position = step.count - (step.target - step.n);
            view->setVersionTips(engine::formatText(
                "更新总进度:%lld/%lld\n目标版本:%s.%lld", static_cast<long long>(position),
                static_cast<long long>(step.count), FileUpdate::ver2num(step.target).first.c_str(),
                static_cast<long long>(step.target)));
        }
    }
}

void VersionCheck::onProgress(const UpdateScenePtr& scene, const Step& step,
                              std::optional<int64_t> patchKB, double percent) {
    VersionView* view = viewOf(scene);
    if (view == nullptr) return;
    // At 100 the bytes are in but the install is still to come, so the unpacking text stays until
    // a report of 0 clears it. Reports in between leave the line alone.
    if (percent >= 100)
        view->setTips(kUnpackingText);
    else if (percent <= 0)
        view->setTips("");
    int bar = 0;
    // The display by size needs both this patch's size and the chain's total; if either is
    // missing, the bar goes by counts.
    if (!patchKB || step.sizeKB == 0) {
        bar = barByCounts(percent, step.count, step.ordinal);
    } else {
        const int64_t kb = kbSoFar(percent, *patchKB, step.doneKB);
        // The clock and the KB both cover the whole chain, so the speed is an average since its
        // start, including the waits between retries.
        const double seconds = engine::Director::getInstance().getTime() - step.startClock;
        bar = barBySize(kb, step.sizeKB);
        view->setVersionTips(engine::formatText(
            "下载速度:%lldKB/s\n%.2fMB / %.2fMB", static_cast<long long>(speedKBs(kb, seconds)),
            static_cast<double>(kb) / 1024, static_cast<double>(step.sizeKB) / 1024));
    }
    view->update(bar);
}

}  // namespace file_update
