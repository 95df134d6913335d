#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "base/lazy_loader.h"
#include "engine/platform/call_record.h"
#include "engine/platform/native_audio.h"
#include "engine/platform/patch_downloader.h"
#include "engine/platform/stop_signals.h"
#include "engine/platform/user_default.h"
#include "file_update/file_update.h"
#include "file_update/update_stage_fixture.h"
#include "support/install_kill.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using file_update::FileUpdate;
using Stage = file_update::FileUpdate::Stage;

namespace {

engine::UserDefault& store() {
    return engine::UserDefault::getInstance();
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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

}  // namespace
