#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/install_journal.h"

namespace engine {

struct HttpResponse;

// Fetches the update server's version file and numbered zip packages and unpacks each into
// the storage folder (the writable path unless set otherwise). Everything runs from the frame
// loop: the transfers through HttpClient, checking and unpacking a slice per frame.
//
// A package lands whole or not at all: it is downloaded and unpacked into a staging folder
// inside the storage folder and moved into place only once every entry is out, replaced files
// coming back if a move fails. The moves are journaled (InstallJournal), so an install that a
// crash or a kill cuts off is completed or rolled back at the next start
// (recoverInterruptedInstall), and by the next download at the latest. A package fails, and changes
// nothing, when its size or SHA-256 differs from the expected one given, when it is not a readable
// zip, or when any entry is unsafe: a path that would leave the storage folder (a ".." climb, an
// absolute path, a drive letter), a name with a control byte, a symbolic link or another special
// file, or a path outside the patch folders (isPatchPath), which keeps the device store, the
// staging folder and every other file of the client out of reach. Packages carry data only: files
// land with ordinary read/write permissions whatever the archive says, and nothing in them is ever
// run.
//
// One operation at a time, and one downloader per storage folder at a time; each ends in exactly
// one report (error, or version / success), delivered on a later frame. The downloader may be
// destroyed from inside its own callbacks.
class PatchDownloader {
  public:
    // Numbers are kept stable: callers log and compare them.
    enum class ErrorCode {
        CreateFile = 0,      // cannot write the storage folder, or an installed file is in the way
        Network = 1,         // no answer, a cut transfer, a status outside 200-206
        NoNewVersion = 2,    // the version file names no version above the local one
        Uncompress = 3,      // the package is no readable zip (truncated, corrupt)
        TimedOut = 4,        // nothing received for the connection time-out
        BadSize = 5,         // the package's size is not the expected one
        BadDigest = 6,       // the package's SHA-256 is not the expected one
        BadVersionFile = 7,  // the version file's text is not a number
        UnsafeEntry = 8,     // an entry would leave the storage folder, or is a link
    };
    static const char* errorName(ErrorCode code);

    using ErrorCallback = std::function<void(ErrorCode code, const std::string& reason)>;
    // Bytes of the package so far and the total (-1 while unknown). Once the package is
    // complete it reports bytes == total, before checking and unpacking.
    using ProgressCallback = std::function<void(int64_t bytes, int64_t total)>;
    using VersionCallback = std::function<void(int64_t version)>;
    using SuccessCallback = std::function<void(int64_t packageNumber)>;
    using InstalledCallback = InstallJournal::InstalledCallback;

    struct Package {
        int64_t number = 0;
        // Empty: the package URL pattern with the number.
        std::string url;
        // -1: not checked.
        int64_t expectedSize = -1;
        // Hex, any case; empty: not checked.
        std::string sha256;
    };

    PatchDownloader();
    ~PatchDownloader();
    PatchDownloader(const PatchDownloader&) = delete;
    PatchDownloader& operator=(const PatchDownloader&) = delete;

    void setVersionFileUrl(const std::string& url) { versionUrl_ = url; }
    const std::string& getVersionFileUrl() const { return versionUrl_; }
    // "{n}" in the pattern stands for the package number; without it the pattern is used as
    // it is for every package.
    void setPackageUrlPattern(const std::string& pattern) { packagePattern_ = pattern; }
    const std::string& getPackageUrlPattern() const { return packagePattern_; }
    std::string packageUrl(int64_t number) const;
    // Empty: the writable path (read when an operation starts).
    void setStoragePath(const std::string& path) { storagePath_ = path; }
    std::string getStoragePath() const;
    // Seconds on the director's clock without a received byte (connecting included) before a
    // transfer fails with TimedOut; 0 waits without limit. Default 10.
    void setConnectionTimeout(double seconds) { connectionTimeout_ = seconds < 0 ? 0 : seconds; }
    double getConnectionTimeout() const { return connectionTimeout_; }

    // The version already installed: checkUpdate reports NoNewVersion for a remote version
    // not above it. Set by each landed package; deleteVersion forgets it (none: -1).
    void setLocalVersion(int64_t version) { localVersion_ = version; }
    int64_t getLocalVersion() const { return localVersion_; }
    void deleteVersion() { localVersion_ = -1; }

    void setOnError(ErrorCallback fn) { onError_ = std::move(fn); }
    void setOnProgress(ProgressCallback fn) { onProgress_ = std::move(fn); }
    void setOnVersion(VersionCallback fn) { onVersion_ = std::move(fn); }
    void setOnSuccess(SuccessCallback fn) { onSuccess_ = std::move(fn); }
    // Called once a package's files are all in place and durable, before its install journal
    // goes and before the success report: where the package is recorded (and made durable), so
    // that no stop leaves the new files under the old record. A stop before it returns leaves
    // the journal, and the next start gives the package to recoverInterruptedInstall's callback.
    // It gives true once the record is durable; false keeps the journal and fails the download
    // (CreateFile), and the next download gives the package to it again before anything else.
    // It may not start, cancel or destroy an operation of this downloader.
    void setOnInstalled(InstalledCallback fn) { onInstalled_ = std::move(fn); }

    // Fetches the version file: its whole text, blanks around allowed, is a decimal number.
    // Reports onVersion, NoNewVersion, BadVersionFile or a transfer error. False (logged) when
    // busy or no URL is set.
    bool checkUpdate();
    // The last version file's number and text (-1 and "" before one was read).
    int64_t getRemoteVersion() const { return remoteVersion_; }
    const std::string& getVersionText() const { return versionText_; }

    // Downloads, checks and unpacks one package; on success the local version becomes its
    // number. False (logged) when busy or no URL results.
    bool download(const Package& package);
    bool download(int64_t number, int64_t expectedSize = -1, const std::string& sha256 = "");

    // Stops the current operation without a report and clears its staging folder. (A
    // director reset drops the operation's transfer and work; the next start clears it.)
    void cancel();
    bool isBusy() const;

    // At start, before anything reads the storage folder (empty: the writable path): an
    // install cut off halfway is completed (and given to `installed` to record), or rolled back
    // when it cannot be; see InstallJournal::recover.
    static InstallJournal::Recovery recoverInterruptedInstall(
        const std::string& storagePath = "", const InstalledCallback& installed = {});
    // Whether a package's file (normalised, relative, '/'-separated) may land there: inside one
    // of the patch folders config/, data/, layouts/, res/, images/, ui/, spine/, particles/,
    // sound/ and fonts/ (the top-level folder named exactly so), which mirror the shipped
    // assets the file lookups find patched copies of.
    static bool isPatchPath(std::string_view relative);
    // The same for a folder: a patch folder itself or one inside it.
    static bool isPatchFolder(std::string_view relative);
    // Hex SHA-256 of the bytes (lower case).
    static std::string sha256Hex(std::string_view bytes);
    // Name of the staging folder inside the storage folder; a package may not write into it.
    static constexpr const char* kStagingFolder = ".patch_staging";

  private:
    struct Job;
    // False for a job whose transfer and work a director reset dropped.
    bool jobAlive() const;
    // Clears such a job, so a new operation may start.
    void dropOrphan();
    void scheduleWork();
    void work();
    void onVersionAnswer(const HttpResponse& r);
    void onPackageProgress(uint64_t bytes, int64_t total);
    void onPackageAnswer(const HttpResponse& r);
    void reportProgress(int64_t bytes, int64_t total);
    // Ends the operation (staging cleared) and reports; nothing may touch *this after.
    void fail(ErrorCode code, std::string reason);
    // For a failure found while starting: reported from the next frame.
    void failLater(ErrorCode code, const std::string& reason);

    std::string versionUrl_;
    std::string packagePattern_;
    std::string storagePath_;
    double connectionTimeout_ = 10;
    int64_t localVersion_ = -1;
    int64_t remoteVersion_ = -1;
    std::string versionText_;
    ErrorCallback onError_;
    ProgressCallback onProgress_;
    VersionCallback onVersion_;
    SuccessCallback onSuccess_;
    InstalledCallback onInstalled_;
    std::unique_ptr<Job> job_;
};

}  // namespace engine
