/*
 * Runs the update stage against a loopback HTTP server. A test scripts the server's answers and
 * the stored version keys, calls start(), then steps frames by hand until the stage it expects is
 * reached. Game time moves only by the seconds passed to step() or advance(), so retry delays are
 * checked exactly, while transfers run in real time inside pumpUntil(). The checks then read
 * request counts, stored keys, unpacked patch files and the lines the update screen showed. The
 * settings, the global constants and the store are shared with the stage, so a test puts them in
 * place before start().
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/spine_pool.h"
#include "engine/platform/call_record.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/device_services.h"
#include "engine/platform/native_audio.h"
#include "engine/platform/net_manager_bridge.h"
#include "engine/platform/patch_downloader.h"
#include "engine/platform/store_payment.h"
#include "engine/platform/user_default.h"
#include "file_update/file_update.h"
#include "file_update/game_module_list.h"
#include "file_update/update_stage_fixture.h"
#include "services/game_net.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/file_bytes.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace fs = std::filesystem;
using file_update::FileUpdate;
using file_update::VersionCheck;
using Stage = file_update::FileUpdate::Stage;

namespace {

// One file for makeZip(). The name is the path inside the archive and is passed on unchanged, so
// an entry can also point outside the unpack folder, as "../evil.txt" does in the bad package
// test.
struct ZipEntry {
    std::string name;
    std::string data;
};

using testing_support::readFile;

// "下载速度:<n>KB/s\n<x.xx>MB / 0.00MB": the packages of the tests are far below a megabyte.
bool isSpeedLine(const std::string& line) {
    long long speed = -1;
    double soFar = -1;
    char total[16] = {};
    int used = 0;
    // %n stores how many bytes were consumed and is not counted in the result, so a full match
    // gives 3. %15s leaves room for the terminator in the 16 byte buffer.
    const int got = std::sscanf(line.c_str(), "下载速度:%lldKB/s\n%lfMB / %15s%n", &speed, &soFar,
                                total, &used);
    // Comparing the consumed length with the line length refuses trailing text, which sscanf alone
    // would accept.
    return got == 3 && speed >= 0 && soFar >= 0 && std::string(total) == "0.00MB" &&
           static_cast<size_t>(used) == line.size();
}

// One shared instance for the whole process. The stage writes the chosen record's values into it,
// so loops that change the edition or the record call reset() before the next start().
common::GlobalConstants& K() {
    return common::GlobalConstants::getInstance();
}

using testing_support::store;

class UpdateStageTest : public testing_support::UpdateStageFixture {
  protected:
    // The file name ends in the fixture's USE_CDN suffix. Tests that change IS_STABLE or USE_CDN
    // have to serve or expect another path.
    static constexpr const char* kDocument = "/cdn/url_config_kavo.json";
    // Lies under /up, the update address of the "dev" record in document(). A request here
    // therefore proves that the dev record was chosen and that its version was checked.
    static constexpr const char* kVersionFile = "/up/version2.txt";

    UpdateStageTest() : UpdateStageFixture("kestrava_update_zips_") {}

    // Dereferences the scene without a check, so it may be called only while the stage has one.
    // observe() tests for that first.
    file_update::VersionView& view() { return *stage().scene()->version_view(); }

    // The url config: the "dev" record on /up (with extra record fields), a "stable" record on
    // /stable, and extra top-level entries.
    std::string document(const std::string& extra = "", const std::string& recordExtra = "") {
        // Both extras are pasted in as raw JSON and must begin with a comma: recordExtra lands
        // before the brace that closes "dev", extra after the one that closes URL_PATH_ALL.
        return R"({"URL_PATH_ALL": {"dev": {"update": ")" + server.url("/up") +
               R"(", "voice": "http://voice")" + recordExtra + R"(}, "stable": {"update": ")" +
               server.url("/stable") + R"("}})" + extra + "}";
    }
    void serveDocument(const std::string& extra = "", const std::string& recordExtra = "") {
        server.serve(kDocument, document(extra, recordExtra));
    }

    std::string makeZip(const std::string& name, const std::vector<ZipEntry>& entries) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const ZipEntry& e : entries)
            files.emplace_back(e.name, e.data);
        // The archive is written to disk and read back, because the server, the size checks and
        // the digests all need its bytes.
        return readFile(writeZip(name, files));
    }
    std::string package(int64_t n) {
        const std::string id = std::to_string(n);
        // package(101) holds the single entry data/patch_101.txt with the text "patch 101".
        // landed() looks for that same path, so the two must change together.
        return makeZip(id + ".zip", {{"data/patch_" + id + ".txt", "patch " + id}});
    }
    // Both ends are included: servePackages(101, 104) offers four packages, assets101.zip to
    // assets104.zip.
    void servePackages(int64_t from, int64_t to) {
        for (int64_t n = from; n <= to; ++n)
            server.serve("/up/assets" + std::to_string(n) + ".zip", package(n));
    }
    bool landed(int64_t n) const {
        return fs::exists(writableDir() / ("data/patch_" + std::to_string(n) + ".txt"));
    }

    // Frames without time until `done`: only the loopback transfers move things on.
    bool pumpUntil(const std::function<bool()>& done) {
        // The limit is wall clock time, because game time stands still here. A transfer that never
        // ends makes the test fail after 20 seconds instead of hanging.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before the first frame, so one that already holds costs no frame
        // and records nothing.
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            // A zero step lets finished transfers be handled without using up a retry delay. Tests
            // that wait for a retry must therefore pass the seconds to step() themselves.
            step(0);
            observe();
        }
        return true;
    }
    // What the update screen showed, frame by frame.
    void observe() {
        if (!stage().scene()) return;
        const std::string& small = view().getVersionTips();
        // Equal neighbours are stored once, so the list holds changes of the line. The bar value
        // is stored for each observed frame, because the tests compare neighbouring values.
        if (smallLines.empty() || smallLines.back() != small) smallLines.push_back(small);
        const std::string& main = view().getTips();
        if (mainLines.empty() || mainLines.back() != main) mainLines.push_back(main);
        bars.push_back(view().getPercent());
    }
    // Compares whole lines; a line that merely contains the text does not count.
    bool seen(const std::vector<std::string>& lines, const std::string& text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    // A missing key reads as 0, so tests that need to know a key was never written ask hasKey()
    // instead.
    static int64_t stored(const char* key) { return store().getInt64ForKey(key, 0); }

    // These three lists are filled by observe() and are not emptied by start(). A test that starts
    // the stage several times would find the lines of its earlier runs here too.
    std::vector<std::string> smallLines;
    std::vector<std::string> mainLines;
    std::vector<double> bars;
};

// ---- update scene and url config

TEST_F(UpdateStageTest, VersionLineShowsThePackageVersionAndTheInstalledPatch) {
    struct Case {
        int mainVersion;
        std::optional<int64_t> stored;
        const char* line;
    };
    // The first two digits of the main version become the first two parts, so 123 reads 1.2. The
    // last part is the stored patch, but never less than the package's own 100: 105 is shown as it
    // is, while 90 gives 100.
    const Case cases[] = {
        {110, std::nullopt, "版本号：1.1.100"},
        {123, std::nullopt, "版本号：1.2.100"},
        {110, 105, "版本号：1.1.105"},
        {110, 90, "版本号：1.1.100"},
    };
    for (const Case& c : cases) {
        K().reset();
        settings.switches.MAIN_VERSION = c.mainVersion;
        // A case without a stored patch removes the key, so the line cannot come from a value left
        // by another run.
        if (c.stored)
            store().setInt64ForKey("local_version", *c.stored);
        else
            store().deleteValueForKey("local_version");
        start();
        EXPECT_EQ(view().getVersionTips(), c.line) << c.mainVersion;
    }
    // The scene runs with the panel on it, and the native connection manager was started.
    ASSERT_TRUE(stage().scene());
    EXPECT_TRUE(stage().holdsNetManager());
    EXPECT_TRUE(engine::NetManagerBridge::get().isRunning());
}

TEST_F(UpdateStageTest, DocumentAddressFollowsTheEdition) {
    // Each host gets its own folder on the one loopback server, so the path of a request tells
    // which host was picked.
    settings.hosts.testUpdate = server.url("/t");
    settings.hosts.contentNetwork = server.url("/c");
    settings.hosts.udraTw = server.url("/tw");
    settings.hosts.udra = server.url("/ud");
    struct Case {
        const char* what;
        std::function<void(common::EditionSwitches&)> edit;
        const char* path;
    };
    // With a base address the file is base, "url_config", suffix and ".json". A stable edition
    // leaves the suffix out: the first case sets "_x" and still expects url_config.json. The
    // "udra" route wins over the base address, which stays set in the last two cases.
    const Case cases[] = {
        {"stable, no base",
         [](auto& s) {
             s.IS_STABLE = true;
             s.CDN_URL_BASE = "";
             s.USE_CDN = "_x";
         },
         "/t/update_stable/url_config.json"},
        {"stable on the base", [](auto& s) { s.IS_STABLE = true; }, "/cdn/url_config.json"},
        {"test server",
         [](auto& s) {
             s.PLATFORM_NAME = "demo";
             s.CDN_URL_BASE = "";
         },
         "/t/update/url_config.json"},
        {"default network", [](auto& s) { s.CDN_URL_BASE = ""; }, "/c/kestra/url_config_kavo.json"},
        {"own suffix", [](auto& s) { s.USE_CDN = "_abc"; }, "/cdn/url_config_abc.json"},
        {"publisher, Taiwan",
         [](auto& s) {
             s.APP_ROUTE = "udra";
             s.IS_TW = true;
         },
         "/tw/kestra/url_config_kavo.json"},
        {"publisher", [](auto& s) { s.APP_ROUTE = "udra"; }, "/ud/kestra/url_config_kavo.json"},
    };
    for (const Case& c : cases) {
        K().reset();
        // Each edit starts from the fixture's switches. They are put back right after start(), so
        // the expected address must already have been formed by then.
        const common::EditionSwitches saved = settings.switches;
        c.edit(settings.switches);
        start();
        settings.switches = saved;
        EXPECT_EQ(stage().urlConfigAddress(), server.url(c.path)) << c.what;
        // No document is served at these paths; the arrival of the request is enough. The paths in
        // the table all differ, so a count of 1 belongs to the current case.
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount(c.path) == 1; })) << c.what;
        // rfind with position 0 is a prefix test. It checks the path and the start of the query
        // and leaves the value after "random=" open.
        EXPECT_EQ(server.requests().back().target.rfind(std::string(c.path) + "?random=", 0), 0u)
            << server.requests().back().target;
    }
}

TEST_F(UpdateStageTest, StableTakesTheStableRecordWhateverTheEditionIsCalled) {
    settings.switches.IS_STABLE = true;
    server.serve("/cdn/url_config.json", document());
    // 100 is the package's own version, so the check finds nothing to download and the stage goes
    // straight on to Preloading. Other tests here use the same answer when only the url config
    // matters.
    server.serve("/stable/version2.txt", "100");
    start();
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    EXPECT_EQ(stage().URL_PATH()->update, server.url("/stable"));
    // The dev record in the same document names /up, so a request there would mean the wrong
    // record was taken.
    EXPECT_EQ(server.requestCount(kVersionFile), 0);
}

TEST_F(UpdateStageTest, TheChosenRecordGivesTheChatItsVoiceAddress) {
    // Before a record is chosen the link answers nil, so this has to be asked ahead of start().
    EXPECT_TRUE(base::FeatureLinks::call("FileUpdate.getVoiceAddress").isNil());
    serveDocument();
    server.serve(kVersionFile, "100");
    start();
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    EXPECT_EQ(base::FeatureLinks::call("FileUpdate.getVoiceAddress").toText(), "http://voice");
}

TEST_F(UpdateStageTest, ReviewModeComesFromTheChosenRecord) {
    struct Case {
        const char* record;
        bool review;
        const char* edition;
    };
    // The sign replaces the edition name only when is_shenhe is true and a sign is given. Without
    // a sign the flag is set and the name stays "dev"; with the flag false the sign is ignored.
    const Case cases[] = {
        {R"(, "is_shenhe": true, "shenhe_sign": "dev_review")", true, "dev_review"},
        {R"(, "is_shenhe": true)", true, "dev"},
        {R"(, "is_shenhe": false, "shenhe_sign": "dev_review")", false, "dev"},
        {"", false, "dev"},
    };
    server.serve(kVersionFile, "100");
    for (const Case& c : cases) {
        // The first case turns PLATFORM_NAME into "dev_review". The record is looked up by edition
        // name, so the next case has to begin with fresh constants.
        K().reset();
        serveDocument("", c.record);
        start();
        ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; })) << c.record;
        EXPECT_EQ(K().IS_SHENHE, c.review) << c.record;
        EXPECT_EQ(K().PLATFORM_NAME, c.edition) << c.record;
    }
}

TEST_F(UpdateStageTest, FailedAnswersAreTriedAgainAfterATenthOfASecond) {
    server.answer(kDocument, 500);
    start();
    // The server counts a request when it arrives, which is before the client has dealt with the
    // answer. Waiting for zero transfers as well makes sure the failure was seen and the delay has
    // begun.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount(kDocument) == 1 && transfers() == 0; }));
    step(0.05);
    EXPECT_EQ(transfers(), 0u);  // not yet
    // Together with the step before, this makes the full 0.1 seconds, and the second request goes
    // out.
    step(0.05);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount(kDocument) == 2 && transfers() == 0; }));
    EXPECT_EQ(stage().stage(), Stage::UrlConfig);

    // 304 is no error status but brings no document either, so it is treated like a failed answer
    // and leads to another try.
    server.answer(kDocument, 304);
    step(0.1);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount(kDocument) == 3 && transfers() == 0; }));
    EXPECT_EQ(stage().stage(), Stage::UrlConfig);

    serveDocument();
    server.serve(kVersionFile, "100");
    step(0.1);
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    // Two answers of 500, one of 304 and the good one make four requests.
    EXPECT_EQ(server.requestCount(kDocument), 4);
}

TEST_F(UpdateStageTest, DocumentsThatCannotServeTheEditionAreLoggedAndTriedAgain) {
    struct Case {
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"URL_PATH_ALL = {dev = {update = 'x'}}", "not JSON"},
        {R"({"VerPath": {}})", "no URL_PATH_ALL"},
        {R"({"URL_PATH_ALL": {"other": {"update": "http://x"}}})",
         "no address record for the "
         "edition 'dev'"},
        {R"({"URL_PATH_ALL": {"dev": {"voice": "http://x"}}})", "no update address"},
        // A server may not send the client to the device's own files.
        {R"({"URL_PATH_ALL": {"dev": {"update": "/etc"}}})", "names the local address /etc"},
        {R"({"URL_PATH_ALL": {"dev": {"update": "http://x"}}, "CDN_PATH_BASE": "file:///"})",
         "names the local address file:///"},
    };
    // The server keeps counting across the cases, so each case waits for counts relative to this
    // running total.
    int requests = 0;
    for (const Case& c : cases) {
        // A capture of its own for each case, so a reason logged by an earlier document cannot
        // satisfy the check.
        testing_support::LogCapture log;
        server.serve(kDocument, c.text);
        start();
        ASSERT_TRUE(pumpUntil(
            [&] { return server.requestCount(kDocument) == requests + 1 && transfers() == 0; }));
        // After the delay the same document is requested a second time, which shows that a refused
        // document is retried just like a failed transfer.
        step(0.1);
        ASSERT_TRUE(pumpUntil(
            [&] { return server.requestCount(kDocument) == requests + 2 && transfers() == 0; }));
        requests += 2;
        EXPECT_TRUE(log.contains(c.reason)) << c.text;
        EXPECT_EQ(stage().stage(), Stage::UrlConfig);
        EXPECT_FALSE(stage().URL_PATH());
        // The key is written by the version check, so its absence shows that the stage never got
        // that far.
        EXPECT_FALSE(store().hasKey("lasted_version"));
    }
}

TEST_F(UpdateStageTest, AfterFiftyOneFailedTriesTheNativeDownloadTakesOver) {
    engine::HeadlessNativeAudio::active()->setOffered(engine::NativeAudio::Feature::FileDownload,
                                                      true);
    // The last run's copy lies where the native download puts its file.
    const fs::path fallback = writableDir() / "assets/src/url_config.json";
    // The copy is a complete, usable document. If the stage read it after the failed download it
    // would leave UrlConfig, and the checks further down would notice.
    fs::create_directories(fallback.parent_path());
    std::ofstream(fallback) << document();
    auto* audio = engine::HeadlessNativeAudio::active();
    ASSERT_NE(audio, nullptr);
    // The scripted results are used in order: the first native download fails, the second succeeds
    // and delivers the document.
    audio->scriptDownload(engine::NativeAudio::kDownloadFailed);
    audio->scriptDownload(engine::NativeAudio::kDownloadOk,
                          document("", R"(, "is_shenhe": true, "shenhe_sign": "dev_review")"));
    server.answer(kDocument, 500);
    server.serve(kVersionFile, "100");

    start();
    // Each pass waits for try i to fail and then lets the 0.1 second delay run out. After passes 1
    // to 50 that starts another request; after pass 51 it starts none.
    for (int i = 1; i <= 51; ++i) {
        ASSERT_TRUE(
            pumpUntil([&] { return server.requestCount(kDocument) == i && transfers() == 0; }));
        step(0.1);
    }
    EXPECT_EQ(transfers(), 0u);
    EXPECT_EQ(engine::CallRecord::count("nativeAudio.downloadFile"), 0u);
    // The native download waits 0.5 seconds, longer than the HTTP retry, so it had not been called
    // just before this step.
    step(0.5);
    EXPECT_EQ(engine::CallRecord::count("nativeAudio.downloadFile"), 1u);
    EXPECT_TRUE(stage().is_new_client_ver());
    // The download failed: the old copy is neither read nor kept.
    for (int i = 0; i < 3; ++i)
        step(0);
    EXPECT_EQ(stage().stage(), Stage::UrlConfig);
    EXPECT_FALSE(stage().URL_PATH());

    // A failed native download is repeated after the same 0.5 seconds, and this time the scripted
    // success is used.
    step(0.5);
    EXPECT_EQ(engine::CallRecord::count("nativeAudio.downloadFile"), 2u);
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    // Still 51: once the native download has taken over, HTTP is not tried again for the document.
    EXPECT_EQ(server.requestCount(kDocument), 51);
    EXPECT_TRUE(K().IS_SHENHE);
    EXPECT_EQ(K().PLATFORM_NAME, "dev");  // the sign is applied on the HTTP path only
}

TEST_F(UpdateStageTest, WithoutTheNativeDownloadHttpIsTriedWithoutEnd) {
    engine::HeadlessNativeAudio::active()->setOffered(engine::NativeAudio::Feature::FileDownload,
                                                      false);
    server.answer(kDocument, 500);
    start();
    // 53 tries go two past the point where the native download would take over if it were offered.
    for (int i = 1; i <= 53; ++i) {
        ASSERT_TRUE(
            pumpUntil([&] { return server.requestCount(kDocument) == i && transfers() == 0; }));
        step(0.1);
    }
    EXPECT_EQ(engine::CallRecord::count("nativeAudio.downloadFile"), 0u);
    EXPECT_EQ(stage().stage(), Stage::UrlConfig);
}

TEST_F(UpdateStageTest, TheWindowsBuildNeverChecksForPatches) {
    settings.switches.PLATFORM = common::kPlatformWindows;
    serveDocument();
    start();
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    EXPECT_TRUE(K().IS_WINDOW);
    // The version file is not served at all, yet the stage reaches Preloading, because the url
    // config alone is enough on this platform.
    EXPECT_EQ(server.requestCount(kVersionFile), 0);
    EXPECT_FALSE(store().hasKey("lasted_version"));
}

TEST_F(UpdateStageTest, TheStoreCallsBackTheOtherPayWay) {
    start();
    // 1 switches the flag on and 2 switches it off again.
    engine::StorePayment::onSdkShowOtherPayWay(1);
    EXPECT_TRUE(stage().SHOW_OTHER_PAY_WAY());
    engine::StorePayment::onSdkShowOtherPayWay(2);
    EXPECT_FALSE(stage().SHOW_OTHER_PAY_WAY());
}

// ---- version check and patch chain

TEST_F(UpdateStageTest, NoDownloadWhenThePackageIsUpToDate) {
    serveDocument();
    // The second text shows that blanks and line ends around the number are dropped. The third is
    // older than the package: nothing is fetched, and the recorded version stays at 100 instead of
    // going down to 99.
    for (const char* version : {"100", "  100\n", "99"}) {
        server.serve(kVersionFile, version);
        start();
        ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; })) << version;
        EXPECT_FALSE(stage().IS_UPDATE_VERSION());
        EXPECT_EQ(stored("lasted_version"), 100);
    }
    for (const auto& r : server.requests())
        EXPECT_EQ(r.path.find(".zip"), std::string::npos) << r.path;
}

TEST_F(UpdateStageTest, AChainWithoutSizesIsShownByCounts) {
    serveDocument();
    server.serve(kVersionFile, "104");
    servePackages(101, 104);
    start();
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));

    for (int64_t n = 101; n <= 104; ++n) {
        EXPECT_TRUE(landed(n)) << n;
        // Exactly one request for each patch: none is skipped and none is fetched twice.
        EXPECT_EQ(server.requestCount("/up/assets" + std::to_string(n) + ".zip"), 1) << n;
    }
    EXPECT_EQ(stored("local_version"), 104);
    EXPECT_EQ(stored("lasted_version"), 104);
    EXPECT_TRUE(stage().IS_UPDATE_VERSION());
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(seen(smallLines, "更新总进度:" + std::to_string(i) + "/4\n目标版本:1.1.104"))
            << i;
    EXPECT_TRUE(seen(mainLines, VersionCheck::kUnpackingText));
    // The bar only moves forward over the chain and ends full.
    for (size_t i = 1; i < bars.size(); ++i)
        ASSERT_GE(bars[i], bars[i - 1]) << i;
    // 50 is the point where two of the four patches are done, so the bar follows the whole chain
    // and does not start again with each package.
    EXPECT_TRUE(std::find(bars.begin(), bars.end(), 50.0) != bars.end());
    EXPECT_EQ(bars.back(), 100);
}

TEST_F(UpdateStageTest, AChainWithListedSizesShowsSpeedAndMegabytes) {
    // The bytes are kept in strings, so the listed size and digest are taken from exactly what the
    // server sends.
    const std::string p101 = package(101);
    const std::string p102 = package(102);
    server.serve("/cdn/p101.zip", p101);
    server.serve("/cdn/p102.zip", p102);
    // A listed package is fetched from CDN_PATH_BASE, its name and ".zip", so 101 comes from
    // /cdn/p101.zip and not from the record's update address.
    serveDocument(R"(, "CDN_PATH_BASE": ")" + server.url("/cdn/") +
                  R"(", "VerPath": {"101": {"name": "p101", "size": )" +
                  std::to_string(p101.size()) + R"(}, "102": {"name": "p102", "size": )" +
                  std::to_string(p102.size()) + R"(, "sha256": ")" +
                  engine::PatchDownloader::sha256Hex(p102) + R"("}})");
    server.serve(kVersionFile, "102");
    start();
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));

    EXPECT_EQ(stored("local_version"), 102);
    EXPECT_EQ(server.requestCount("/up/assets101.zip"), 0);
    EXPECT_EQ(server.requestCount("/cdn/p101.zip"), 1);
    EXPECT_EQ(server.requestCount("/cdn/p102.zip"), 1);
    size_t speedLines = 0;
    for (const std::string& line : smallLines) {
        // With listed sizes the small line shows speed and megabytes. The counting line belongs to
        // chains without sizes and must not turn up even once.
        EXPECT_EQ(line.find("更新总进度"), std::string::npos) << line;
        if (isSpeedLine(line)) ++speedLines;
    }
    EXPECT_GE(speedLines, 1u);
    EXPECT_TRUE(std::find(bars.begin(), bars.end(), 100.0) != bars.end());
}

TEST_F(UpdateStageTest, ProgressFollowsTheDesignFormulas) {
    // 1,024,000 bytes a patch: 800 KB each, 1600 KB in all.
    EXPECT_EQ(VersionCheck::sizeToKB(1024000), 800);
    // 1,024,000 bytes giving 800 means 1280 bytes to a counted KB. The result is rounded up, so a
    // single byte already counts as 1, while 0 stays 0.
    EXPECT_EQ(VersionCheck::sizeToKB(1), 1);
    EXPECT_EQ(VersionCheck::sizeToKB(0), 0);
    // Half of the current 800 KB patch on top of 800 KB already finished: 400 + 800 = 1200.
    EXPECT_EQ(VersionCheck::kbSoFar(50, 800, 800), 1200);
    // 1200 of 1600 is 75 percent. Values beyond the total are capped at 100, and a total of 0
    // gives an empty bar instead of a division by zero.
    EXPECT_EQ(VersionCheck::barBySize(1200, 1600), 75);
    EXPECT_EQ(VersionCheck::barBySize(5000, 1600), 100);
    EXPECT_EQ(VersionCheck::barBySize(10, 0), 0);
    // Four patches by counts: the second at 50 % is 37.5, shown as 37.
    EXPECT_EQ(VersionCheck::barByCounts(50, 4, 2), 37);
    // The patch number counts from 1, so three finished patches and all of the fourth fill the
    // bar, while the first patch at 0 percent leaves it empty.
    EXPECT_EQ(VersionCheck::barByCounts(100, 4, 4), 100);
    EXPECT_EQ(VersionCheck::barByCounts(0, 4, 1), 0);
    EXPECT_EQ(VersionCheck::barByCounts(50, 0, 1), 0);
    // Speed on the clock: no time passed gives 0, never a division by zero.
    EXPECT_EQ(VersionCheck::speedKBs(1200, 0), 0);
    EXPECT_EQ(VersionCheck::speedKBs(1200, -1), 0);
    // 1000 KB in 3 seconds is 333.3, rounded up to 334.
    EXPECT_EQ(VersionCheck::speedKBs(1000, 3), 334);
    EXPECT_EQ(VersionCheck::percentOf(50, 200), 25);
    // A negative total yields 0 percent. Nothing out of nothing counts as complete, so the next
    // line expects 100.
    EXPECT_EQ(VersionCheck::percentOf(50, -1), 0);
    EXPECT_EQ(VersionCheck::percentOf(0, 0), 100);

    std::string why;
    const auto cfg = file_update::UrlConfig::parse(
        R"({"URL_PATH_ALL": {"dev": {"update": "u", "full_ver": 103}},
            "VerPath": {"101": {"name": "a", "size": 1024000}, "102": {"name": "b"},
                        "103": {"name": "c", "size": 999999999},
                        "103dev": {"name": "d", "size": 1024000},
                        "105": {"name": "e", "size": 1024000}}})",
        why);
    ASSERT_TRUE(cfg) << why;
    const auto& record = *cfg->choose(false, "dev");
    // full_ver is 103, so exactly that patch carries the edition in its name; 104 keeps the bare
    // number.
    EXPECT_EQ(VersionCheck::patchName(103, record, "dev"), "103dev");
    EXPECT_EQ(VersionCheck::patchName(104, record, "dev"), "104");
    // 101 and 103dev count; 103 is named with the edition, 105 lies past the target.
    EXPECT_EQ(VersionCheck::updateSizeKB(*cfg, record, "dev", 100, 104), 1600);
    // The installed patch itself is left out of the sum: starting from 101, only the 800 KB of
    // 103dev remain. 102 has no size and 104 no entry, so neither adds anything.
    EXPECT_EQ(VersionCheck::updateSizeKB(*cfg, record, "dev", 101, 104), 800);
    // Above 20000 KB the download is shown by counts.
    const auto big = file_update::UrlConfig::parse(
        R"({"URL_PATH_ALL": {"dev": {"update": "u"}},
            "VerPath": {"101": {"name": "a", "size": 26000000}}})",
        why);
    // 26,000,000 bytes come to about 20,313 KB. That is over the limit, and the result 0 is what
    // selects the display by counts.
    EXPECT_EQ(VersionCheck::updateSizeKB(*big, *big->choose(false, "dev"), "dev", 100, 101), 0);
}

TEST_F(UpdateStageTest, TheCheckStartsFromTheLastRecordedPatch) {
    // The two keys disagree, so the requests show which one the check starts from. Starting from
    // local_version 103 would fetch 104 as well; starting from 104 leaves only 105.
    store().setInt64ForKey("lasted_version", 104);
    store().setInt64ForKey("local_version", 103);
    serveDocument("", R"(, "full_ver": 105)");
    server.serve(kVersionFile, "105");
    server.serve("/up/assets105dev.zip", package(105));
    start();
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    EXPECT_EQ(server.requestCount("/up/assets104.zip"), 0);
    EXPECT_EQ(server.requestCount("/up/assets105dev.zip"), 1);
    EXPECT_TRUE(landed(105));
    EXPECT_EQ(stored("local_version"), 105);
}

TEST_F(UpdateStageTest, AwayFromWifiThePlayerIsAskedFirst) {
    auto* device = engine::HeadlessDeviceServices::active();
    ASSERT_NE(device, nullptr);
    serveDocument();
    server.serve(kVersionFile, "101");
    servePackages(101, 101);
    // An unknown network state is treated like one that is known not to be WiFi: in both the
    // player is asked.
    for (const std::optional<int> state :
         {std::optional<int>(),
          std::optional<int>(engine::HeadlessDeviceServices::kNetworkNotWifi)}) {
        // The first pass ends with patch 101 recorded. Without clearing the keys the second would
        // find nothing to download and show no notice.
        store().deleteValueForKey("local_version");
        store().deleteValueForKey("lasted_version");
        device->setNetworkState(state);
        start();
        ASSERT_TRUE(pumpUntil([&] { return view().isNoticeShown(); }));
        EXPECT_NE(view().getNoticeText().find("WiFi"), std::string::npos);
        EXPECT_TRUE(stage().IS_UPDATE_VERSION());
        // 2.5 seconds pass without an answer, and the stage must neither go on by itself nor start
        // the download.
        for (int i = 0; i < 5; ++i)
            step(0.5);
        EXPECT_EQ(stage().stage(), Stage::VersionCheck);
        view().acceptNotice();
        ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
        EXPECT_EQ(stored("local_version"), 101);
    }
    // One request for each network state.
    EXPECT_EQ(server.requestCount("/up/assets101.zip"), 2);
}

TEST_F(UpdateStageTest, AnInterruptedChainResumesAtTheFirstMissingPatch) {
    serveDocument();
    server.serve(kVersionFile, "103");
    servePackages(101, 101);
    // The server takes the request for 102 and never answers, which holds the chain between two
    // patches.
    server.hang("/up/assets102.zip");
    start();
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount("/up/assets102.zip") == 1; }));
    // local_version is written after each patch and not at the end of the chain. That is what lets
    // the next start continue after 101.
    EXPECT_EQ(stored("local_version"), 101);

    // The client closes; at the next start the chain goes on from 102.
    director().reset();
    servePackages(102, 103);
    settings.switches.CDN_URL_BASE = server.url("/cdn");
    start();
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    EXPECT_EQ(server.requestCount("/up/assets101.zip"), 1);
    // 102 was asked for twice, once by the run that hung and once by the new one; 101 is not
    // fetched again.
    EXPECT_EQ(server.requestCount("/up/assets102.zip"), 2);
    EXPECT_EQ(server.requestCount("/up/assets103.zip"), 1);
    EXPECT_EQ(stored("local_version"), 103);
    EXPECT_TRUE(landed(101) && landed(102) && landed(103));
}

TEST_F(UpdateStageTest, AVersionThatIsNoNumberStopsTheStage) {
    struct Case {
        const char* versionFile;
        const char* documentExtra;
    };
    // Blanks around the number are accepted elsewhere, but one inside it, as in "10 4", is not.
    // UPDATE_VERSION_MAX may be text or a number and has to be whole. The long value is the
    // largest signed 64 bit number and is refused although it consists of digits.
    const Case cases[] = {
        {"abc", ""},
        {"", ""},
        {"10 4", ""},
        {"104", R"(, "UPDATE_VERSION_MAX": "x104")"},
        {"104", R"(, "UPDATE_VERSION_MAX": 104.5)"},
        // The downloader and the check read the version by one rule: both refuse this one.
        {"9223372036854775807", ""},
        {"104", R"(, "UPDATE_VERSION_MAX": 9223372036854775807)"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        store().deleteValueForKey("local_version");
        store().deleteValueForKey("lasted_version");
        serveDocument(c.documentExtra);
        server.serve(kVersionFile, c.versionFile);
        start();
        ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Stopped; }))
            << c.versionFile << c.documentExtra;
        EXPECT_EQ(view().getTips(), VersionCheck::kBadVersionText);
        EXPECT_TRUE(log.contains("is not a number"));
        // Two seconds are longer than the one second after which an unreachable version file is
        // asked for again, so Stopped is shown to be final.
        for (int i = 0; i < 4; ++i)
            step(0.5);
        EXPECT_EQ(stage().stage(), Stage::Stopped);
        EXPECT_FALSE(store().hasKey("local_version"));
    }
    for (const auto& r : server.requests())
        EXPECT_EQ(r.path.find(".zip"), std::string::npos) << r.path;
}

TEST_F(UpdateStageTest, TheMaximumOfTheDocumentReplacesTheVersionFile) {
    serveDocument(R"(, "UPDATE_VERSION_MAX": 101)");
    servePackages(101, 101);
    start();
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    // The maximum is taken as the target directly, and the version file is never requested.
    EXPECT_EQ(server.requestCount(kVersionFile), 0);
    EXPECT_EQ(stored("local_version"), 101);
}

TEST_F(UpdateStageTest, AnUnreachableVersionFileIsCheckedAgainEverySecond) {
    serveDocument();
    server.answer(kVersionFile, 500);
    start();
    ASSERT_TRUE(
        pumpUntil([&] { return server.requestCount(kVersionFile) == 1 && transfers() == 0; }));
    step(0.5);
    EXPECT_EQ(transfers(), 0u);
    // The answer is swapped while the check is still waiting. The second half step completes the
    // full second and triggers the request that gets it.
    server.serve(kVersionFile, "100");
    step(0.5);
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    EXPECT_EQ(server.requestCount(kVersionFile), 2);
}

TEST_F(UpdateStageTest, ABadPackageIsRetriedAndLeavesTheInstalledPatchesAlone) {
    using Code = engine::PatchDownloader::ErrorCode;
    const std::string good = package(101);
    const std::string listed = R"(, "CDN_PATH_BASE": ")" + server.url("/cdn/") + R"(")";
    struct Case {
        const char* what;
        std::function<void()> serveBad;
        std::string documentExtra;
        const char* path;
        Code code;
        bool soundCopyHelps;  // false: the url config itself refuses every copy
    };
    // The first three cases send a damaged or refused archive from the record's own address. The
    // last two send a sound archive that contradicts its entry in the document: the listed size is
    // one byte too large, or the digest belongs to other bytes.
    const Case cases[] = {
        {"truncated", [&] { server.cut("/up/assets101.zip", good, good.size() / 2); }, "",
         "/up/assets101.zip", Code::Network, true},
        {"corrupt",
         [&] { server.serve("/up/assets101.zip", "PK\x03\x04 not really a zip archive"); }, "",
         "/up/assets101.zip", Code::Uncompress, true},
        {"escaping entry",
         [&] {
             // The harmless entry comes first and would overwrite the installed file. The refusal
             // must cover the whole package, so keep.txt has to stay as it was even though its own
             // path is acceptable.
             server.serve(
                 "/up/assets101.zip",
                 makeZip("escape.zip", {{"data/keep.txt", "overwritten"}, {"../evil.txt", "x"}}));
         },
         "", "/up/assets101.zip", Code::UnsafeEntry, true},
        {"wrong size", [&] { server.serve("/cdn/p101.zip", good); },
         listed + R"(, "VerPath": {"101": {"name": "p101", "size": )" +
             std::to_string(good.size() + 1) + "}}",
         "/cdn/p101.zip", Code::BadSize, false},
        {"wrong digest", [&] { server.serve("/cdn/p101.zip", good); },
         listed + R"(, "VerPath": {"101": {"name": "p101", "sha256": ")" +
             engine::PatchDownloader::sha256Hex("other bytes") + R"("}})",
         "/cdn/p101.zip", Code::BadDigest, false},
    };
    const fs::path keep = writableDir() / "data/keep.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        // Dropping the earlier calls makes sure that a crash report found further down belongs to
        // this case.
        engine::CallRecord::clear();
        engine::CrashReporter::install(std::make_unique<engine::HeadlessCrashReporter>());
        store().deleteValueForKey("local_version");
        store().deleteValueForKey("lasted_version");
        fs::create_directories(keep.parent_path());
        std::ofstream(keep) << "installed";
        serveDocument(c.documentExtra);
        server.serve(kVersionFile, "101");
        c.serveBad();
        // Several cases use the same path and the server keeps counting, so requests are counted
        // from here.
        const int first = server.requestCount(c.path);
        start();
        ASSERT_TRUE(pumpUntil([&] {
            return server.requestCount(c.path) == first + 1 &&
                   !stage().versionCheck().isDownloading();
        }));
        EXPECT_TRUE(log.contains(engine::PatchDownloader::errorName(c.code)));
        EXPECT_FALSE(store().hasKey("local_version"));
        // The check records the version it started from, while local_version appears only once a
        // patch is installed. A failed package therefore leaves the first key at 100 and the
        // second missing.
        EXPECT_EQ(stored("lasted_version"), 100);
        EXPECT_EQ(readFile(keep), "installed");
        EXPECT_FALSE(landed(101));
        // "../evil.txt" would land in the folder above the writable one.
        EXPECT_FALSE(fs::exists(writableDir().parent_path() / "evil.txt"));
        const auto* report = engine::CallRecord::last("crash.reportScriptException");
        // A broken transfer is only logged. The other failures are also reported, with the error
        // code and the package's address in the text.
        if (c.code == Code::Network) {
            EXPECT_EQ(report, nullptr);
        } else {
            ASSERT_NE(report, nullptr);
            EXPECT_EQ(report->args.at(0).toText(), "更新版本失败[" +
                                                       std::to_string(static_cast<int>(c.code)) +
                                                       ",0,linux]:" + server.url(c.path));
        }

        // A second later the same patch is fetched again.
        if (c.soundCopyHelps) server.serve(c.path, good);
        step(0.5);
        EXPECT_EQ(server.requestCount(c.path), first + 1);
        step(0.5);
        if (c.soundCopyHelps) {
            ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
            EXPECT_EQ(stored("local_version"), 101);
            EXPECT_TRUE(landed(101));
        } else {
            // The document still lists the wrong size or digest, so the second copy is refused
            // too. The stage stays in Patching, and nothing is recorded or changed on disk.
            ASSERT_TRUE(pumpUntil([&] {
                return server.requestCount(c.path) == first + 2 &&
                       !stage().versionCheck().isDownloading();
            }));
            EXPECT_EQ(stage().stage(), Stage::Patching);
            EXPECT_FALSE(store().hasKey("local_version"));
            EXPECT_EQ(readFile(keep), "installed");
        }
        EXPECT_EQ(server.requestCount(c.path), first + 2);
        // Removes data/patch_101.txt left by a successful retry; otherwise the next case would
        // find the patch landed before it had begun.
        fs::remove_all(writableDir() / "data");
    }
}

// ---- the whole stage over the shipped offline source

TEST_F(UpdateStageTest, TheShippedOfflineSourceBootsToTheGame) {
    const fs::path root = testing_support::sourceDir();
    // Puts the working directory back in its destructor, which also runs when a failed ASSERT
    // leaves the test early. The old folder is saved when the object is made, so it has to exist
    // before the directory is changed.
    struct Cwd {
        fs::path saved = fs::current_path();
        ~Cwd() { fs::current_path(saved); }
    } cwd;
    fs::current_path(root);  // the shipped addresses are relative to the client's folder

    std::string why;
    std::ifstream in(root / "assets/settings.json");
    std::ostringstream text;
    text << in.rdbuf();
    file_update::UpdateSettings shipped;
    ASSERT_TRUE(file_update::UpdateSettings::fromJson(text.str(), shipped, why)) << why;
    shipped.switches.DEFAULT_FPS = 30;
    // Replaces the fixture's settings as a whole, including the loopback addresses, so from here
    // on the stage uses the shipped ones.
    settings = shipped;
    file_update::GameModuleList::getInstance().addCatalogueModules();

    testing_support::LogCapture log;
    start();
    ASSERT_TRUE(pumpUntil([&] { return stage().stage() == Stage::Preloading; }));
    EXPECT_EQ(stored("local_version"), 101);
    EXPECT_TRUE(fs::exists(writableDir() / "data/patch_101.txt"));
    // Two frames at the 30 frames a second set above take the stage from Preloading to the
    // handover.
    director().advance(2, 1.0 / 30);
    EXPECT_EQ(stage().stage(), Stage::HandedOver);
    // The running scene is compared only after one more frame following the handover.
    step(0);
    EXPECT_EQ(director().getRunningScene(), services::ViewManager::getInstance().getMainScene());
    EXPECT_FALSE(engine::NetManagerBridge::get().isRunning());
    // The text after the assertion is evaluated only when it fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    // The game has begun: a skeleton shown and taken off the screen is freed once it has
    // stayed out the limit.
    services::GameNet::getInstance().setServerTime(5000);  // as a login sets it
    testing_support::writeSkeleton(writableDir(), "hero", {{"stand", 1, {}}});
    auto node = common::createSpineByName("hero");
    services::ViewManager::getInstance().getMainScene()->addChild(node);
    // Taking the node off the screen is what starts its waiting time; the zero step after it gives
    // the pool a frame without letting time pass.
    node->removeFromParent();
    step(0);
    EXPECT_FALSE(node->isReleased());
    // After 15 seconds off the screen the skeleton must still be there, and after 25 it must be
    // gone, so the limit lies between the two.
    director().advance(15, 1);
    EXPECT_FALSE(node->isReleased());
    director().advance(10, 1);
    EXPECT_TRUE(node->isReleased());
}

}  // namespace
