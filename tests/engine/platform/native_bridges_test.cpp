/*
 * Exercises the headless platform bridges through the interfaces the engine calls, with answers
 * scripted in advance. For a delayed answer, a test scripts the result, makes the call, sees that
 * its callback has not run yet, then steps the director until the answer arrives on a later frame.
 * CallRecord keeps the calls by name, so tests can also check the arguments and the time of a
 * call. Bridges, handlers and records are global state, so the fixture's set-up and tear-down and
 * the director's reset keep one test from leaking into the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/call_record.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/device_services.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/native_audio.h"
#include "engine/platform/net_manager_bridge.h"
#include "engine/platform/speech_to_text.h"
#include "engine/platform/store_payment.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::CallRecord;
using engine::CrashReporter;
using engine::DeviceServices;
using engine::HeadlessDeviceServices;
using engine::HeadlessNativeAudio;
using engine::HeadlessSpeechToText;
using engine::HeadlessStorePayment;
using engine::NativeAudio;
using engine::NetManagerBridge;
using engine::SpeechToText;
using engine::StorePayment;

namespace {

class NativeBridgesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep test processes that run side by side apart: process
        // 4242 running the reset test gets
        // kestrava_bridges_4242_DirectorResetReturnsEveryBridgeToItsDefault.
        dir_ = fs::temp_directory_path() /
               ("kestrava_bridges_" + std::to_string(::getpid()) + "_" + info->name());
        // Files left by an aborted run with the same process id would upset the checks that
        // nothing was written, so the folder starts out empty.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::FileUtils::getInstance().setWritablePath(dir_.string());
    }
    void TearDown() override {
        // FileUtils is a singleton that outlives the test, so its path is replaced before the
        // folder it names is deleted.
        engine::FileUtils::getInstance().setWritablePath("");
        fs::remove_all(dir_);
        EngineTest::TearDown();
    }

    // Looked up on each call instead of being kept, because install can swap the object behind it.
    // A headless bridge must be active, since the pointer is dereferenced unchecked.
    static HeadlessNativeAudio& audio() { return *HeadlessNativeAudio::active(); }
    static HeadlessDeviceServices& device() { return *HeadlessDeviceServices::active(); }

    fs::path dir_;
};

struct DownloadResult {
    int result;
    std::string fileName;
};

TEST_F(NativeBridgesTest, CrashReporterIsAbsentUntilInstalledAndGoneAfterReset) {
    EXPECT_EQ(CrashReporter::get(), nullptr);
    CrashReporter::install(std::make_unique<engine::HeadlessCrashReporter>());
    ASSERT_NE(CrashReporter::get(), nullptr);
    // Moving the clock before the report lets the recorded time of 2 show that calls are stamped
    // with stepped time, not wall time.
    step(2);
    CrashReporter::get()->reportScriptException("[100,1,demo]:bad index", "stack traceback:\n");
    const auto* call = CallRecord::last("crash.reportScriptException");
    ASSERT_NE(call, nullptr);
    EXPECT_DOUBLE_EQ(call->time, 2);
    ASSERT_EQ(call->args.size(), 2u);
    EXPECT_EQ(call->args[0].toText(), "[100,1,demo]:bad index");
    EXPECT_EQ(call->args[1].toText(), "stack traceback:\n");

    // Null leaves no reporter at all, unlike NativeAudio::install, where null brings in a fresh
    // headless bridge.
    CrashReporter::install(nullptr);
    EXPECT_EQ(CrashReporter::get(), nullptr);
    // Installed again so that the reset has a reporter to remove; otherwise the last check would
    // pass without it.
    CrashReporter::install(std::make_unique<engine::HeadlessCrashReporter>());
    director().reset();
    EXPECT_EQ(CrashReporter::get(), nullptr);
}

TEST_F(NativeBridgesTest, NetworkStateAndClipboardAnswerAsScripted) {
    auto& services = DeviceServices::get();
    EXPECT_TRUE(services.isWifiConnected());
    EXPECT_EQ(services.getNetworkState(), DeviceServices::kNetworkWifi);
    device().setWifiConnected(false);
    EXPECT_FALSE(services.isWifiConnected());
    device().setNetworkState(std::nullopt);  // a platform without the call
    EXPECT_EQ(services.getNetworkState(), std::nullopt);
    // An unknown network state counts as no wifi.
    EXPECT_FALSE(services.isWifiConnected());
    // The wifi check asks for the network state itself: three isWifiConnected calls plus two
    // direct getNetworkState calls make 5 records.
    EXPECT_EQ(CallRecord::count("device.getNetworkState"), 5u);

    EXPECT_EQ(services.getClipboardText(), "");
    services.setClipboardText("邀请码 12345");
    EXPECT_EQ(services.getClipboardText(), "邀请码 12345");
    ASSERT_NE(CallRecord::last("device.setClipboardText"), nullptr);
    EXPECT_EQ(CallRecord::last("device.setClipboardText")->args.at(0).toText(), "邀请码 12345");
}

TEST_F(NativeBridgesTest, DownloadReportsOnALaterFrameWithTheScriptedResultAndFile) {
    audio().scriptDownload(NativeAudio::kDownloadOk, std::string("URL_PATH_ALL = {}"));
    std::vector<DownloadResult> results;
    // The callback holds results by reference, so results has to outlive the frames on which the
    // answers arrive.
    auto done = [&](int result, const std::string& name) { results.push_back({result, name}); };
    NativeAudio::get().downloadFile("http://update.test/url_config", "url_config", done);
    EXPECT_TRUE(results.empty());  // never inside the call
    const fs::path file = dir_ / NativeAudio::kDownloadFolder / "url_config";
    EXPECT_FALSE(fs::exists(file));

    step(1.0 / 60);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, NativeAudio::kDownloadOk);
    EXPECT_EQ(results[0].fileName, "url_config");
    EXPECT_EQ(engine::FileUtils::getInstance().getStringFromFile(file.string()),
              "URL_PATH_ALL = {}");

    // Unscripted, nothing can be fetched: a failure, a scripted delay is kept.
    NativeAudio::get().downloadFile("http://update.test/url_config", "url_config", done);
    // A script serves one download, the next one requested. The download just above was requested
    // before this script existed, so it fails, while "other" gets result 7 after 0.5 seconds.
    audio().scriptDownload(7, std::nullopt, 0.5);
    NativeAudio::get().downloadFile("http://update.test/other", "other", done);
    step(0.1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].result, NativeAudio::kDownloadFailed);
    // Four frames of 0.1 on top of the earlier 0.1 reach the scripted delay of 0.5, so the third
    // answer is due exactly now.
    director().advance(0.4, 0.1);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2].result, 7);
    // The script for "other" carried no content, so there is nothing to write.
    EXPECT_FALSE(fs::exists(dir_ / NativeAudio::kDownloadFolder / "other"));
    EXPECT_EQ(CallRecord::count("nativeAudio.downloadFile"), 3u);
}

TEST_F(NativeBridgesTest, DownloadIntoAPathOrWithoutTheFeatureFailsAndWritesNothing) {
    std::vector<DownloadResult> results;
    auto done = [&](int result, const std::string& name) { results.push_back({result, name}); };
    testing_support::LogCapture log;
    for (const char* bad : {"../escape", "sub/file", "", ".."}) {
        // Success is scripted for each bad name, so a failure can only come from the name being
        // refused.
        audio().scriptDownload(NativeAudio::kDownloadOk, std::string("x"));
        NativeAudio::get().downloadFile("http://update.test/f", bad, done);
    }
    audio().setOffered(NativeAudio::Feature::FileDownload, false);
    EXPECT_FALSE(NativeAudio::get().offers(NativeAudio::Feature::FileDownload));
    audio().scriptDownload(NativeAudio::kDownloadOk, std::string("x"));
    NativeAudio::get().downloadFile("http://update.test/f", "fine", done);
    step(0.1);
    // Four bad names and one call with the feature switched off give five failures. They still
    // come through the callback, and each logs one error.
    ASSERT_EQ(results.size(), 5u);
    for (const auto& r : results)
        EXPECT_EQ(r.result, NativeAudio::kDownloadFailed) << r.fileName;
    EXPECT_EQ(log.errors().size(), 5u);
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape"));
    EXPECT_FALSE(fs::exists(dir_ / NativeAudio::kDownloadFolder));
}

TEST_F(NativeBridgesTest, VoiceRecordingPlaybackAndUploadKeepTheBridgeState) {
    auto& bridge = NativeAudio::get();
    bridge.setUploadAddress("http://voice.test/receive_file.php?srv_id=s1&rid=7&ts=100");
    bridge.setDownloadAddress("http://voice.test/upload/0/0/");
    EXPECT_EQ(audio().uploadAddress(), "http://voice.test/receive_file.php?srv_id=s1&rid=7&ts=100");
    EXPECT_EQ(audio().downloadAddress(), "http://voice.test/upload/0/0/");

    EXPECT_DOUBLE_EQ(bridge.stopRecord(), 0);  // nothing recording
    bridge.startRecord("test1");
    EXPECT_TRUE(bridge.isRecording());
    // Five frames of 0.5 make the 2.5 seconds that stopRecord returns. That length also decides
    // below when playback ends by itself.
    director().advance(2.5, 0.5);
    EXPECT_DOUBLE_EQ(bridge.stopRecord(), 2.5);
    EXPECT_FALSE(bridge.isRecording());

    bridge.playRecord("test1");
    EXPECT_TRUE(bridge.isPlaying());
    director().advance(2.5, 0.5);
    EXPECT_FALSE(bridge.isPlaying());  // over after the recorded length
    bridge.playRecord("test1");
    bridge.stopPlay();
    EXPECT_FALSE(bridge.isPlaying());
    testing_support::LogCapture log;
    bridge.playRecord("test0");  // never recorded
    EXPECT_FALSE(bridge.isPlaying());
    EXPECT_TRUE(log.contains("test0"));

    bridge.setWillPlaySound("0_7_100.mp3");
    EXPECT_EQ(bridge.getWillPlaySound(), "0_7_100.mp3");
    bridge.setWillPlaySound("");
    EXPECT_EQ(bridge.getWillPlaySound(), "");

    std::vector<std::pair<bool, std::string>> uploads;
    auto done = [&](bool ok, const std::string&, const std::string& voice) {
        uploads.emplace_back(ok, voice);
    };
    // This covers the next upload only: the first fails and the second, unscripted, succeeds.
    // Downloads have the opposite default, as an unscripted one fails.
    audio().scriptUpload(false);
    bridge.uploadFile("0_7_100.mp3", "0-7-100", done);
    bridge.uploadFile("0_7_200.mp3", "0-7-200", done);
    EXPECT_TRUE(uploads.empty());
    step(0.1);
    EXPECT_EQ(uploads,
              (std::vector<std::pair<bool, std::string>>{{false, "0-7-100"}, {true, "0-7-200"}}));
}

TEST_F(NativeBridgesTest, NativeSideCallbacksArriveOnLaterFrames) {
    std::vector<int> flags;
    // The handler is set on the class, not on a bridge object, so it has to be cleared separately
    // from the bridge.
    StorePayment::setOtherPayWayHandler([&](int flag) { flags.push_back(flag); });
    StorePayment::get().sdkPayMoney(0.99);
    StorePayment::get().sdkPayMoney(0, "", 1);
    ASSERT_EQ(CallRecord::count("store.sdkPayMoney"), 2u);
    EXPECT_EQ(CallRecord::last("store.sdkPayMoney")->describe(), "store.sdkPayMoney(0.0, \"\", 1)");
    HeadlessStorePayment::active()->scriptShowOtherPayWay(1, 0.5);
    // Four frames of 0.1 stop at 0.4, short of the scripted 0.5; the single step after them
    // reaches it.
    director().advance(0.4, 0.1);
    EXPECT_TRUE(flags.empty());
    step(0.1);
    EXPECT_EQ(flags, std::vector<int>{1});

    std::vector<std::string> texts;
    SpeechToText::get().setListener([&](const std::string& t) { texts.push_back(t); });
    HeadlessSpeechToText::active()->deliverText("你好");
    EXPECT_TRUE(texts.empty());
    step(0.1);
    EXPECT_EQ(texts, std::vector<std::string>{"你好"});

    std::vector<std::string> photos;
    auto got = [&](const std::string& p) { photos.push_back(p); };
    device().queuePhoto("/tmp/head_1.jpg");
    DeviceServices::get().requestCameraPhoto(got);
    DeviceServices::get().requestAlbumPhoto(got);  // nothing queued: no picture
    // Queued before any frame has run, yet the album request above still gets no picture: what a
    // request receives is settled when it is made, and only the report waits.
    device().queuePhoto("/tmp/head_2.jpg");
    device().setOffered(DeviceServices::Service::CameraPhoto, false);
    {
        // The capture spans this one request, so the single error belongs to the service that is
        // not offered.
        testing_support::LogCapture log;
        DeviceServices::get().requestCameraPhoto(got);  // not offered: no picture
        EXPECT_EQ(log.errors().size(), 1u);
    }
    EXPECT_TRUE(photos.empty());
    step(0.1);
    // Each request is answered once and in order, and an empty path means no picture. head_2.jpg
    // is not handed out because the camera was switched off before the last request.
    EXPECT_EQ(photos, (std::vector<std::string>{"/tmp/head_1.jpg", "", ""}));
}

TEST_F(NativeBridgesTest, ReplacingABridgeDropsWhatItStillOwed) {
    int calls = 0;
    NativeAudio::get().downloadFile("http://update.test/f", "f",
                                    [&](int, const std::string&) { ++calls; });
    NativeAudio::install(nullptr);  // a fresh headless bridge; the old one is gone
    step(0.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(NativeBridgesTest, DirectorResetReturnsEveryBridgeToItsDefault) {
    // Everything up to the reset moves a bridge off its default or leaves work pending, so the
    // checks after it cannot pass by accident.
    NetManagerBridge::get().start();
    EXPECT_TRUE(NetManagerBridge::get().isRunning());
    device().setWifiConnected(false);
    device().setClipboardText("x");
    device().setOffered(DeviceServices::Service::AppStoreRating, false);
    audio().setOffered(NativeAudio::Feature::GameSoundVolume, false);
    NativeAudio::get().startRecord("test1");
    NativeAudio::get().setUploadAddress("http://voice.test/");
    int flags = 0;
    StorePayment::setOtherPayWayHandler([&](int) { ++flags; });
    HeadlessStorePayment::active()->scriptShowOtherPayWay(1);
    SpeechToText::get().setListener([](const std::string&) {});
    ASSERT_FALSE(CallRecord::calls().empty());

    director().reset();
    EXPECT_TRUE(CallRecord::calls().empty());
    EXPECT_FALSE(NetManagerBridge::get().isRunning());
    EXPECT_TRUE(DeviceServices::get().isWifiConnected());
    EXPECT_EQ(DeviceServices::get().getClipboardText(), "");
    EXPECT_TRUE(DeviceServices::get().offers(DeviceServices::Service::AppStoreRating));
    EXPECT_TRUE(NativeAudio::get().offers(NativeAudio::Feature::GameSoundVolume));
    EXPECT_FALSE(NativeAudio::get().isRecording());
    EXPECT_EQ(audio().uploadAddress(), "");
    EXPECT_FALSE(HeadlessSpeechToText::active()->hasListener());
    // A frame has to run here, because a callback that survived the reset would fire only now.
    step(0.1);
    EXPECT_EQ(flags, 0);  // the pending callback and the handler are both gone
    testing_support::LogCapture log;
    // Calls the native entry point directly: without a handler it logs instead of calling into
    // nothing.
    StorePayment::onSdkShowOtherPayWay(1);
    EXPECT_TRUE(log.contains("no handler"));
}

}  // namespace
