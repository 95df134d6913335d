#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/lazy_loader.h"
#include "engine/platform/call_record.h"
#include "engine/platform/native_audio.h"
#include "engine/platform/patch_downloader.h"
#include "engine/platform/stop_signals.h"
#include "engine/platform/user_default.h"
#include "file_update/file_update.h"
#include "file_update/update_stage_fixture.h"
#include "support/file_bytes.h"
#include "support/install_kill.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using file_update::FileUpdate;
using Stage = file_update::FileUpdate::Stage;

namespace {

using testing_support::store;

using testing_support::readFile;

// Start-up of the update stage after what a stop of the last run left behind.
class BootSafetyTest : public testing_support::UpdateStageFixture {
  protected:
    static constexpr const char* kDocument = "/cdn/url_config_kavo.json";

    BootSafetyTest() : UpdateStageFixture("kestrava_boot_") {}

    void serveDocument() {
        server.serve(kDocument,
                     R"({"URL_PATH_ALL": {"dev": {"update": ")" + server.url("/up") + R"("}}})");
        server.serve("/up/version2.txt", "101");
    }
    bool pumpUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            step(0);
        }
        return true;
    }

    std::string makeZip(const std::string& name, const std::map<std::string, std::string>& files) {
        const fs::path path = writeZip(name, {files.begin(), files.end()});
        return path.empty() ? std::string() : "file://" + path.string();
    }

    // The next start, from a source that names no newer patch: nothing is fetched.
    void startAgainWithNothingNew() {
        engine::Director::getInstance().reset();
        store().close();
        serveDocument();
        server.serve("/up/version2.txt", "100");
        start();
    }

    // A child process installs the package and is killed with SIGKILL in the middle of its
    // moves (on the third frame of the install). True when the kill came then.
    bool killDuringInstall(const std::string& url, int64_t number) {
        engine::PatchDownloader::Package p;
        p.number = number;
        p.url = url;
        return testing_support::killDuringInstall(
            p, writableDir() / engine::PatchDownloader::kStagingFolder / "journal", 3,
            [this] { step(0); });
    }
};

TEST_F(BootSafetyTest, AnInstallKilledHalfwayIsCompletedBeforeTheStageReadsAFile) {
    // Patch 101 replaces the palettes the update screen reads first, among many files.
    std::map<std::string, std::string> files;
    for (int i = 0; i < 200; ++i)
        files["data/patch/" + std::to_string(i) + ".txt"] = "new " + std::to_string(i);
    files["config/config_color_code.json"] =
        R"({"Color3": {"1": {"r": 7, "g": 8, "b": 9}}, "Color4": {}})";
    ASSERT_TRUE(killDuringInstall(makeZip("assets101.zip", files), 101));
    ASSERT_TRUE(fs::exists(writableDir() / engine::PatchDownloader::kStagingFolder));

    testing_support::LogCapture log;
    settings.NOW_VERSION = 100;
    serveDocument();
    start();
    EXPECT_TRUE(log.contains("completed the install of package 101"));
    EXPECT_FALSE(fs::exists(writableDir() / engine::PatchDownloader::kStagingFolder));
    for (const auto& [n, bytes] : files)
        EXPECT_EQ(readFile(writableDir() / n), bytes) << n;
    // Read by the update screen after the recovery: the patched palettes.
    EXPECT_EQ(base::Config::get("Color3")[1]["r"].toInt(), 7);
    // Recorded as landed: the version line shows it and the chain will not fetch it again.
    EXPECT_EQ(store().getInt64ForKey("local_version", 0), 101);
    EXPECT_EQ(stage().scene()->version_view()->getVersionTips(), "版本号：1.1.101");
}

// Runs `body` in a child process and kills it with SIGKILL the moment the install journal in
// `staging` goes (the child ends with _exit of its own otherwise). True when the kill came
// right after the journal went.
bool killWhenTheJournalGoes(const fs::path& staging, const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // A failed fork must never reach kill(): -1 there means every process.
    if (child < 0) return false;
    if (child == 0) {
        body();
        ::_exit(0);
    }
    const int watch = ::inotify_init1(IN_CLOEXEC);
    bool killed = false;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The staging folder stands from the download's start, long before the journal is written.
    while (!fs::exists(staging) && std::chrono::steady_clock::now() < limit &&
           ::waitpid(child, nullptr, WNOHANG) == 0)
        ::usleep(1000);
    if (watch >= 0 && ::inotify_add_watch(watch, staging.c_str(),
                                          IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF) >= 0) {
        alignas(inotify_event) char buf[4096];
        pollfd pfd{watch, POLLIN, 0};
        while (!killed && ::poll(&pfd, 1, 60000) == 1) {
            const ssize_t n = ::read(watch, buf, sizeof buf);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                if ((e->len > 0 && std::string(e->name) == "journal") ||
                    (e->mask & IN_DELETE_SELF) != 0) {
                    killed = ::kill(child, SIGKILL) == 0;
                    break;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }
    if (watch >= 0) ::close(watch);
    if (!killed) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(BootSafetyTest, AStopAfterTheInstallJournalGoesNeverLeavesTheNewFilesUnrecorded) {
    // Patch 101 replaces many installed files, so the clean-up after the install (the backup of
    // every replaced file) takes a while.
    constexpr int kFiles = 200;
    std::map<std::string, std::string> files;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "data/many/" + std::to_string(i) + ".txt";
        files[name] = "new " + std::to_string(i);
        fs::create_directories((writableDir() / name).parent_path());
        std::ofstream(writableDir() / name) << "old";
    }
    const fs::path zip = writeZip("assets101.zip", {files.begin(), files.end()});
    serveDocument();
    server.serveFile("/up/assets101.zip", zip);
    settings.NOW_VERSION = 100;
    store().close();
    const fs::path staging = writableDir() / engine::PatchDownloader::kStagingFolder;
    const auto expectRecorded = [&](const char* when) {
        SCOPED_TRACE(when);
        // The next start; its source still names 101, so nothing would fetch 101 again.
        startAgainWithNothingNew();
        EXPECT_FALSE(fs::exists(staging));
        EXPECT_EQ(store().getInt64ForKey("local_version", 0), 101) << "the files are 101's";
        EXPECT_EQ(readFile(writableDir() / "data/many/7.txt"), "new 7");
    };

    // Killed as the download's install drops its journal.
    ASSERT_TRUE(killWhenTheJournalGoes(staging, [this] {
        start();
        pumpUntil([] {
            return stage().stage() != Stage::Patching && stage().stage() != Stage::VersionCheck &&
                   stage().stage() != Stage::UrlConfig;
        });
    }));
    expectRecorded("a stop after the download's install");

    // Killed as the recovery at start drops the journal of an install a stop cut off.
    store().deleteValueForKey("local_version");
    store().deleteValueForKey("lasted_version");
    store().flush();
    for (int i = 0; i < kFiles; ++i)
        std::ofstream(writableDir() / ("data/many/" + std::to_string(i) + ".txt")) << "old";
    engine::Director::getInstance().reset();
    ASSERT_TRUE(killDuringInstall("file://" + zip.string(), 101));
    ASSERT_TRUE(fs::exists(staging / "journal"));
    store().close();
    ASSERT_TRUE(killWhenTheJournalGoes(staging, [this] { start(); }));
    expectRecorded("a stop after the recovery's install");
}

TEST_F(BootSafetyTest, WithoutANativeDownloadTheUrlConfigIsTriedOverHttpAfterFiftyOneFailures) {
    // The headless bridge cannot fetch files, so it does not offer to.
    EXPECT_FALSE(engine::NativeAudio::get().offers(engine::NativeAudio::Feature::FileDownload));
    server.answer(kDocument, 500);
    start();
    for (int i = 1; i <= 60; ++i) {
        ASSERT_TRUE(
            pumpUntil([&] { return server.requestCount(kDocument) == i && transfers() == 0; }));
        step(0.5);  // long enough for the native download's delay too
    }
    EXPECT_EQ(engine::CallRecord::count("nativeAudio.downloadFile"), 0u);
    EXPECT_FALSE(stage().is_new_client_ver());
    EXPECT_EQ(stage().stage(), Stage::UrlConfig);

    // Once the server answers, the stage goes on.
    serveDocument();
    step(0.5);
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() != Stage::UrlConfig; }));
}

TEST_F(BootSafetyTest, TerminateAndInterruptStopTheClientTheNormalWay) {
    // The client downloads a patch that never arrives, with a write not flushed yet.
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const std::string key = "written_before_signal_" + std::to_string(signal);
        serveDocument();
        server.hang("/up/assets101.zip");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork";
        if (child == 0) {
            ::close(ready[0]);
            engine::StopSignals::install();
            start();
            const fs::path staging = writableDir() / engine::PatchDownloader::kStagingFolder;
            if (!pumpUntil(
                    [&] { return stage().stage() == Stage::Patching && fs::exists(staging); }))
                ::_exit(2);
            store().setStringForKey(key, "kept");
            const char c = 'r';
            (void)!::write(ready[1], &c, 1);
            // What the executable runs: the frame loop until a stop is asked, then the reset.
            engine::Director::getInstance().mainLoop(
                [] { return engine::StopSignals::requested() == 0; });
            const int got = engine::StopSignals::requested();
            engine::Director::getInstance().reset();
            ::_exit(got == signal ? 0 : 3);
        }
        ::close(ready[1]);
        char c = 0;
        pollfd pfd{ready[0], POLLIN, 0};
        ASSERT_TRUE(::poll(&pfd, 1, 60000) == 1 && ::read(ready[0], &c, 1) == 1 && c == 'r');
        ::kill(child, signal);
        // The pipe closes when the child has ended.
        EXPECT_EQ(::poll(&pfd, 1, 60000), 1);
        ::close(ready[0]);
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) != child) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

        store().close();
        EXPECT_EQ(store().getStringForKey(key), "kept") << "flushed by the stop";
        EXPECT_FALSE(fs::exists(writableDir() / engine::PatchDownloader::kStagingFolder));
    }
}

// A second connection to the device store that holds it locked while it lives: "IMMEDIATE"
// lets others read but not write, "EXCLUSIVE" lets them do neither.
class StoreLock {
  public:
    StoreLock(const std::string& file, const char* kind) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return;
        const std::string begin = std::string("BEGIN ") + kind;
        // An exclusive lock needs a write to take hold.
        const std::string sql = begin + "; CREATE TABLE IF NOT EXISTS held (x)";
        locked_ = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreLock() { release(); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool locked() const { return locked_; }
    void release() {
        if (db_ == nullptr) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

// Patch 103 installed by a child process while another connection keeps the store from being
// written: the files land, their record cannot, so the install's journal stays and the next
// start records 103 instead of leaving its files under 102.
TEST_F(BootSafetyTest, AnInstallWhoseRecordCannotBeWrittenIsRecordedByTheNextStart) {
    const fs::path zip = writeZip("assets103.zip", {{"data/p/a.txt", "103"}});
    serveDocument();
    server.serve("/up/version2.txt", "103");
    server.serveFile("/up/assets103.zip", zip);
    settings.NOW_VERSION = 100;
    store().setInt64ForKey("local_version", 102);
    ASSERT_TRUE(store().flush());
    store().close();
    const fs::path staging = writableDir() / engine::PatchDownloader::kStagingFolder;

    // The child starts once the lock is held; it opens the store only after the fork, so its
    // connection knows nothing of the lock but what the file says.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork";
    if (child == 0) {
        ::close(go[1]);
        char c = 0;
        pollfd pfd{go[0], POLLIN, 0};
        if (::poll(&pfd, 1, 60000) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(2);
        store().setLockWait(0.2);
        testing_support::LogCapture log;
        start();
        const bool ended = pumpUntil([&] {
            return log.contains("could not be recorded") ||
                   (stage().stage() != Stage::Patching && stage().stage() != Stage::VersionCheck &&
                    stage().stage() != Stage::UrlConfig);
        });
        const bool handedOn =
            stage().stage() == Stage::Preloading || stage().stage() == Stage::HandedOver;
        ::_exit(ended && handedOn ? 0 : 3);
    }
    ::close(go[0]);
    StoreLock lock(store().getDatabasePath(), "IMMEDIATE");
    EXPECT_TRUE(lock.locked());
    const char c = 'g';
    (void)!::write(go[1], &c, 1);
    ::close(go[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(lock.locked());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3)
        << "an unrecorded patch is no success: " << status;
    EXPECT_EQ(readFile(writableDir() / "data/p/a.txt"), "103");
    EXPECT_TRUE(fs::exists(staging / "journal")) << "the journal waits for the record";
    EXPECT_EQ(store().getInt64ForKey("local_version", 0), 102);
    store().close();

    // The next start, once the store is free: nothing is fetched, the install is recorded.
    lock.release();
    startAgainWithNothingNew();
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_EQ(store().getInt64ForKey("local_version", 0), 103) << "the files are 103's";
    EXPECT_EQ(readFile(writableDir() / "data/p/a.txt"), "103");
}

// A store that another program holds locked at start cannot be read: it is waited for, then
// the update stops instead of taking the empty store for a fresh install.
TEST_F(BootSafetyTest, AStoreLockedAtStartStopsTheUpdateInsteadOfReinstalling) {
    serveDocument();
    settings.NOW_VERSION = 100;
    store().setInt64ForKey("local_version", 101);
    ASSERT_TRUE(store().flush());
    store().close();
    store().setLockWait(0.2);
    const std::shared_ptr<void> restoreWait(
        nullptr, [](void*) { store().setLockWait(engine::UserDefault::kDefaultLockWait); });
    {
        StoreLock lock(store().getDatabasePath(), "EXCLUSIVE");
        ASSERT_TRUE(lock.locked());
        testing_support::LogCapture log;
        start();
        EXPECT_EQ(stage().stage(), Stage::Stopped);
        EXPECT_EQ(stage().stopReason(), "the device store is locked by another program");
        EXPECT_TRUE(log.contains("locked")) << "reported";
        EXPECT_EQ(server.requestCount(kDocument), 0) << "nothing is fetched";
        step(2);
        EXPECT_EQ(server.requestCount(kDocument), 0);
    }
    engine::Director::getInstance().reset();
    store().close();
    EXPECT_EQ(store().getInt64ForKey("local_version", 0), 101) << "nothing changed the record";
}

}  // namespace
