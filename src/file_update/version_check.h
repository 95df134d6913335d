#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "file_update/update_scene.h"

namespace engine {
class PatchDownloader;
}

namespace file_update {

struct AddressRecord;
class UrlConfig;

// The version check and the patch chain: compares the installed patch number with the update
// server's version file and downloads the missing packages one at a time, in ascending order,
// recording each number in the device store the moment its package has landed; then hands
// over to the preloading. The check and every package retry without end while the server
// fails; only a version text that is not a number stops the stage.
class VersionCheck {
  public:
    static constexpr double kRetryDelay = 1;
    static constexpr double kConnectionTimeout = 10;
    // Above this many KB the download is shown by patch counts instead of by size.
    static constexpr int64_t kMaxSizeShownKB = 20000;
    static constexpr const char* kBadVersionText = "版本文件错误,可尝试\n  更换网络重开游戏";
    static constexpr const char* kUnpackingText = "解压文件中...";

    // One patch of the chain and what the chain knows so far.
    struct Step {
        int64_t target = 0;
        int64_t n = 0;
        int64_t count = 0;
        int64_t ordinal = 0;
        std::string versionAddress;
        std::string assetsBase;  // the update address followed by "/assets"
        int64_t sizeKB = 0;      // 0: shown by counts
        int64_t doneKB = 0;
        double startClock = 0;  // director time when the chain began
    };

    VersionCheck();
    ~VersionCheck();
    VersionCheck(const VersionCheck&) = delete;
    VersionCheck& operator=(const VersionCheck&) = delete;

    void update_version(const UpdateScenePtr& scene);
    // The target as text: a number starts the chain or hands over; anything else stops the
    // stage with the bad-version line.
    void compare(const UpdateScenePtr& scene, const std::string& targetText);
    void update_version_to(const UpdateScenePtr& scene, const Step& step);
    bool isDownloading() const { return downloader_ != nullptr; }
    // The chain step being fetched, or the last one.
    const std::optional<Step>& currentStep() const { return current_; }
    // The address of the package being fetched (or the last one).
    const std::string& packageAddress() const { return packageAddress_; }
    void reset();

    // ---- the rules, for the screen and for tests
    // A size in bytes shown in KB: / 1024, * 0.8, rounded up.
    static int64_t sizeToKB(int64_t bytes);
    // n, followed by the edition name when n is the record's full_ver.
    static std::string patchName(int64_t n, const AddressRecord& record,
                                 const std::string& platformName);
    // The KB of the patches current + 1 .. target that VerPath lists; 0 above kMaxSizeShownKB.
    static int64_t updateSizeKB(const UrlConfig& config, const AddressRecord& record,
                                const std::string& platformName, int64_t current, int64_t target);
    // The bar while shown by counts: p / count + (ordinal - 1) / count * 100, rounded down.
    static int barByCounts(double percent, int64_t count, int64_t ordinal);
    // The KB so far: patch KB * p / 100 + done KB, whole part.
    static int64_t kbSoFar(double percent, int64_t patchKB, int64_t doneKB);
    static int barBySize(int64_t kbSoFar, int64_t sizeKB);
    // KB per second, rounded up; 0 before any time has passed.
    static int64_t speedKBs(int64_t kbSoFar, double seconds);
    // The percentage a downloader report stands for: 0 while the total is unknown.
    static double percentOf(int64_t bytes, int64_t total);

  private:
    void scheduleRetry(std::function<void()> fn);
    void onProgress(const UpdateScenePtr& scene, const Step& step, std::optional<int64_t> patchKB,
                    double percent);

    std::unique_ptr<engine::PatchDownloader> downloader_;
    std::optional<Step> current_;
    std::string packageAddress_;
};

}  // namespace file_update
