#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class PatchDownloader;
}

namespace game {

// The background download of the skeleton resources an edition ships without: the numbered
// packages still missing, fetched one after another through the patch downloader while the
// game runs. Each landed package reports through EventId.ON_SPINE_DOWNLOADED. The pause is
// the process-wide PAUSE_DOWNLOAD_RES, read between packages.
class ResDownloadNgr {
  public:
    static constexpr const char* kSpineDownloaded = "EventId.ON_SPINE_DOWNLOADED";

    static ResDownloadNgr& getInstance();
    ResDownloadNgr(const ResDownloadNgr&) = delete;
    ResDownloadNgr& operator=(const ResDownloadNgr&) = delete;
    ~ResDownloadNgr();
    // The developer tools' link to the download test.
    static void fillLinks();

    // Edition switches, set before start: the older manager (IS_REQUIRE_RES) or this one
    // (IS_REQUIRE_RES_NEW). Both are served here.
    void setRequireRes(bool on) { requireRes = on; }
    void setRequireResNew(bool on) { requireResNew = on; }
    bool isRequireRes() const { return requireRes; }
    bool isRequireResNew() const { return requireResNew; }

    // The packages still to fetch and the URL pattern ("{n}" the number); the total counts
    // them unless given larger (packages already fetched by an earlier run).
    void setPackages(std::vector<int64_t> numbers, const std::string& urlPattern,
                     int64_t total = 0);
    int64_t getLeftNum() const { return static_cast<int64_t>(left.size()); }
    // At least 1, so that no progress divides by 0.
    int64_t getSumNum() const { return sum > 0 ? sum : 1; }
    bool inDownloadMode() const { return downloadMode; }
    bool isRunning() const { return running; }

    // Starts (or resumes) fetching; the number of packages left, 0 when nothing is.
    int64_t downloadSpineResAll();
    // The developer tools' download test: logs the counts, then fetches everything left.
    int64_t testAll();
    // Stops and forgets everything (a director reset).
    void reset();

  private:
    ResDownloadNgr();
    void next();

    bool requireRes = false;
    bool requireResNew = false;
    std::deque<int64_t> left;
    int64_t sum = 0;
    std::string pattern;
    bool downloadMode = false;
    bool running = false;
    std::unique_ptr<engine::PatchDownloader> downloader;
};

}  // namespace game
