/*
 * Checks how the preloader spreads module loading over frames and then hands over to the game. A
 * test gives it a path list through start, or lets update_finish build one, then runs frames and
 * compares what was loaded, the progress bar and the stage. Other tests call initInstance directly
 * to look at the hand-over alone: controllers made, network manager released, game server joined
 * or left out. The stage, the lazy loader and the module list are shared singletons, so the
 * fixture clears the constants and the module list both before and after a test.
 */
#include "file_update/module_preloader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "base/error.h"
#include "base/lazy_loader.h"
#include "common/framework_modules.h"
#include "common/global_constants.h"
#include "common/global_message_mgr.h"
#include "common/toasts.h"
#include "config/config_loader.h"
#include "engine/platform/call_record.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/net_manager_bridge.h"
#include "file_update/file_update.h"
#include "file_update/game_module_list.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "test_peer/test_peer.h"

using file_update::FileUpdate;
using file_update::ModulePreloader;
using Stage = file_update::FileUpdate::Stage;

namespace {

// Sits outside the fixture because config() runs in a controller the test does not build itself.
// The test that reads it sets it to zero first.
int bootCtrlSetUps = 0;

class TestBootCtrl : public base::Controller<TestBootCtrl> {
  private:
    friend class base::Controller<TestBootCtrl>;
    TestBootCtrl() = default;
    void config() override { ++bootCtrlSetUps; }
};

class ModulePreloaderTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        common::GlobalConstants::getInstance().reset();
        file_update::GameModuleList::getInstance().clear();
        settings.switches.PLATFORM = common::kPlatformLinux;
        // The same rate as the 30 given to modulesPerStep below, which makes a step of 1/30 s a
        // frame on time, worth ten modules.
        settings.switches.DEFAULT_FPS = 30;
        // Nothing answers here: the stage waits for its url config while a test drives the
        // later steps itself.
        settings.switches.CDN_URL_BASE = (writableDir() / "no_update_source").string();
        common::GlobalConstants::getInstance().load(settings.switches);
        updateScene = file_update::UpdateScene::create();
        director().replaceScene(updateScene);
        step(0);
    }
    // The base tears down first, while the constants and the module list are still in place; those
    // two are emptied only after that.
    void TearDown() override {
        ConfigTest::TearDown();
        common::GlobalConstants::getInstance().reset();
        file_update::GameModuleList::getInstance().clear();
    }

    FileUpdate& stage() { return FileUpdate::getInstance(); }
    ModulePreloader& preloader() { return stage().preloader(); }

    // Modules "test/m01" ... that note their loading.
    std::vector<std::string> registerModules(int count) {
        std::vector<std::string> paths;
        for (int i = 1; i <= count; ++i) {
            const std::string path = engine::formatText("test/m%02d", i);
            // The callback writes to the fixture's own list, so it must not run once the test
            // object is gone. path is captured by value because the loop variable ends with each
            // pass.
            base::LazyLoader::getInstance().registerModule(path, [this, path] {
                loaded.push_back(path);
                return engine::Value();
            });
            paths.push_back(path);
        }
        return paths;
    }

    file_update::UpdateSettings settings;
    file_update::UpdateScenePtr updateScene;
    std::vector<std::string> loaded;
};

TEST_F(ModulePreloaderTest, ModulesPerStepFollowTheFrameTime) {
    struct Case {
        double dt;
        size_t modules;
    };
    // NaN is neither below, equal to nor above zero, so a plain comparison with zero does not
    // catch it; it needs its own case.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The counts fit 10 / (dt * 30), rounded up and held between 1 and 1000000000. A dt of 0.1 is
    // three frames' time, 10 / 3 = 3.33, so 4 modules; 0.5 gives 0.67, so 1; 1/60 gives 20. Zero,
    // negative and NaN times count as a frame on time, so 10.
    const Case cases[] = {
        {1.0 / 30, 10}, {0.1, 4},
        {0.5, 1},       {0, 10},
        {-1, 10},       {nan, 10},
        {1.0 / 60, 20}, {1.0 / 30 + 1e-12, 10},
        {5, 1},         {1e-12, 1000000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModulePreloader::modulesPerStep(c.dt, 30), c.modules) << c.dt;

    // The same through the scheduler: one frame of dt loads that many.
    for (const Case& c : {Case{1.0 / 30, 10}, Case{0.1, 4}, Case{0.5, 1}}) {
        loaded.clear();
        base::LazyLoader::getInstance().reset();
        preloader().start(updateScene, registerModules(25));
        step(c.dt);
        EXPECT_EQ(loaded.size(), c.modules) << c.dt;
    }
    // A zero dt, as a frame can give it, counts as a frame on time.
    loaded.clear();
    preloader().start(updateScene, registerModules(25));
    preloader().step(0);
    EXPECT_EQ(loaded.size(), 10u);
}

TEST_F(ModulePreloaderTest, TwentyFiveModulesTakeThreeStepsThenTheGameBegins) {
    const std::vector<std::string> paths = registerModules(25);
    preloader().start(updateScene, paths);
    const auto& view = *updateScene->version_view();
    EXPECT_EQ(view.getTips(), ModulePreloader::kLoadingText);
    EXPECT_EQ(view.getVersionTips(), "");
    EXPECT_FALSE(view.isSpineVisible());
    EXPECT_EQ(preloader().total(), 25u);

    std::vector<double> bars;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(stage().stage(), Stage::HandedOver);
        step(1.0 / 30);
        bars.push_back(view.getPercent());
    }
    // Ten of 25 modules make 40 percent, twenty make 80, and the last five fill the bar.
    EXPECT_EQ(bars, (std::vector<double>{40, 80, 100}));
    EXPECT_EQ(loaded, paths);
    EXPECT_EQ(stage().stage(), Stage::HandedOver);
    EXPECT_FALSE(preloader().isScheduled());
    step(1.0 / 30);
    EXPECT_EQ(loaded.size(), 25u);
}

TEST_F(ModulePreloaderTest, AFlakyModuleIsTriedAgainAtOnceWithoutATrace) {
    engine::CrashReporter::install(std::make_unique<engine::HeadlessCrashReporter>());
    int attempts = 0;
    base::LazyLoader::getInstance().registerModule("test/flaky", [&attempts] {
        // Attempts one and two throw and the third returns, so the module loads only if the
        // preloader tries at least three times.
        if (++attempts < 3) throw std::runtime_error("not yet");
        return engine::Value();
    });
    testing_support::LogCapture log;
    preloader().start(updateScene, {"test/flaky"});
    step(1.0 / 30);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(stage().stage(), Stage::HandedOver);
    EXPECT_EQ(engine::CallRecord::count("crash.reportScriptException"), 0u);
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(ModulePreloaderTest, AModuleThatNeverLoadsStopsTheLoadingForGood) {
    struct Case {
        const char* path;
        bool registered;
        const char* expected;
    };
    // Only the start of the message is compared. A module that throws adds its own error text
    // after the colon; for the one that was not registered the text there is left open, and its
    // closing note is checked further down.
    const Case cases[] = {
        {"test/broken", true, "文件加载失败[test/broken,0,linux]:broken for good, "},
        {"test/gone", false, "文件加载失败[test/gone,0,linux]:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Without this, last() further down could find the report of the previous case.
        engine::CallRecord::clear();
        engine::CrashReporter::install(std::make_unique<engine::HeadlessCrashReporter>());
        int attempts = 0;
        if (c.registered)
            base::LazyLoader::getInstance().registerModule(c.path, [&attempts]() -> engine::Value {
                ++attempts;
                throw std::runtime_error("broken for good");
            });
        // Two good modules stand behind the failing one; they would end up in loaded if the
        // preloader skipped a failure and went on.
        const std::vector<std::string> after = registerModules(2);
        preloader().start(updateScene, {c.path, after[0], after[1]});
        loaded.clear();
        try {
            preloader().step(1.0 / 30);
            ADD_FAILURE() << "no error raised";
        } catch (const base::ScriptError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;
            const std::string note = ModulePreloader::kMissingFileNote;
            const bool endsWithNote =
                text.size() >= note.size() &&
                text.compare(text.size() - note.size(), note.size(), note) == 0;
            // The missing-file note belongs to the unregistered module alone; a module that exists
            // but throws must not carry it.
            EXPECT_EQ(endsWithNote, !c.registered) << text;
            const auto* report = engine::CallRecord::last("crash.reportScriptException");
            ASSERT_NE(report, nullptr);
            EXPECT_EQ(report->args.at(0).toText(), text);
        }
        if (c.registered) {
            EXPECT_EQ(attempts, ModulePreloader::kAttempts);
        }
        // The loading screen stays: later steps, also through the frame loop, do nothing.
        EXPECT_TRUE(preloader().isBusy());
        step(1.0 / 30);
        step(1.0 / 30);
        EXPECT_TRUE(loaded.empty());
        // The failing module stays in the list too: itself and the two behind it make three.
        EXPECT_EQ(preloader().modulesLeft().size(), 3u);
        EXPECT_NE(stage().stage(), Stage::HandedOver);
    }
}

TEST_F(ModulePreloaderTest, UpdateFinishLoadsThePreloadedTablesBeforeTheGameModules) {
    auto& list = file_update::GameModuleList::getInstance();
    int gameModules = 0;
    list.add("game/a", [&gameModules] {
        // The design tables are there before any game module runs.
        EXPECT_TRUE(base::Config::isDefined("AutoSkill"));
        ++gameModules;
        return engine::Value();
    });
    list.add("game/b", [&gameModules] {
        ++gameModules;
        return engine::Value();
    });
    // Makes sure the table is absent at first, so the check inside game/a can only pass if the
    // loading itself put it there.
    EXPECT_FALSE(base::Config::isDefined("AutoSkill"));
    preloader().update_finish(updateScene);

    const std::vector<std::string> preload = config::ConfigLoader::preloadPaths();
    ASSERT_EQ(preload.size(), 96u);
    // The expected queue holds the preload paths back to front, then the game modules in the order
    // they were added: 96 + 2 = 98.
    std::vector<std::string> expected(preload.rbegin(), preload.rend());
    expected.push_back("game/a");
    expected.push_back("game/b");
    const auto& left = preloader().modulesLeft();
    EXPECT_EQ(std::vector<std::string>(left.begin(), left.end()), expected);
    EXPECT_EQ(preloader().total(), 98u);
    // The lazy loader knows its modules afresh.
    EXPECT_TRUE(base::LazyLoader::getInstance().hasModule("game/a"));
    EXPECT_TRUE(base::LazyLoader::getInstance().peekGlobal("GameConfig").isTable());

    // At ten modules per on-time frame, 98 modules need ten frames, the last of them for eight.
    director().advance(1, 1.0 / 30);
    EXPECT_EQ(gameModules, 2);
    EXPECT_EQ(stage().stage(), Stage::HandedOver);
}

TEST_F(ModulePreloaderTest, InitInstanceMakesEveryControllerButTheBasesAndTwoServices) {
    bootCtrlSetUps = 0;
    KESTRAVA_REGISTER_CONTROLLER(TestBootCtrl);
    base::LazyLoader& loader = base::LazyLoader::getInstance();
    std::vector<std::string> called;
    // Three of these seven are expected to be set up. ItemBaseCtrl and BasePanel have Base in
    // their names, and GlobalKeybordEvent and MyGlobalTimeTicket stand for the two services in the
    // test's title.
    for (const char* name : {"RoleController", "ItemBaseCtrl", "BasePanel", "GlobalKeybordEvent",
                             "MyGlobalTimeTicket", "BrokenCtrl", "ZoneMgr"}) {
        const std::string n = name;
        loader.defineSingleton(n, engine::Value(true), [n, &called] {
            // Noted before the throw, so that BrokenCtrl shows up in called although its set-up
            // fails.
            called.push_back(n);
            if (n == "BrokenCtrl") throw std::runtime_error("set-up failed");
        });
    }
    stage().check_new_version(settings);
    // The bridge must be running first, or finding it stopped after initInstance would prove
    // nothing.
    ASSERT_TRUE(engine::NetManagerBridge::get().isRunning());

    // The calls expected below are in alphabetical order, not in the order of definition above.
    stage().initInstance();
    EXPECT_EQ(bootCtrlSetUps, 1);
    EXPECT_TRUE(TestBootCtrl::self().isInit());
    // One failing set-up does not keep the others from theirs.
    EXPECT_EQ(called, (std::vector<std::string>{"BrokenCtrl", "RoleController", "ZoneMgr"}));
    EXPECT_FALSE(engine::NetManagerBridge::get().isRunning());
    EXPECT_FALSE(stage().holdsNetManager());
    EXPECT_EQ(stage().stage(), Stage::HandedOver);
}

TEST_F(ModulePreloaderTest, TheFrameworkManagersAreMadeBeforeTheGameBeginsAndHearItsFirstEvents) {
    using common::GlobalMessageMgr;
    file_update::GameModuleList::getInstance().add(common::frameworkModules());
    preloader().update_finish(updateScene);
    testing_support::LogCapture log;
    EXPECT_FALSE(GlobalMessageMgr::hasInstance());
    director().advance(1, 1.0 / 30);
    ASSERT_EQ(stage().stage(), Stage::HandedOver);

    size_t singletons = 0;
    // Counted after the hand-over and compared with the number in the boot line, so a singleton
    // made in between would make the two differ.
    base::LazyLoader::getInstance().forEachGlobalWithInstance(
        [&singletons](const std::string&, const base::InstanceGetter&) { ++singletons; });
    for (const char* name : {"GlobalMessageMgr", "GameData", "AudioMgr", "SaveLocalData",
                             "QueueManager", "ResPreloader", "SpineManager", "ErrorMessage"})
        EXPECT_TRUE(base::LazyLoader::getInstance().isGlobalDefined(name)) << name;
    EXPECT_GE(singletons, 8u);
    EXPECT_TRUE(
        log.contains(engine::formatText("boot: %zu controllers and managers created", singletons)));
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    ASSERT_TRUE(GlobalMessageMgr::hasInstance());
    GlobalMessageMgr& mgr = GlobalMessageMgr::getInstance();

    // No toast was asked for before: the events fired right after the hand-over still reach
    // the manager, and the first scene then binds the attribute toasts.
    auto& events = services::GlobalEvent::getInstance();
    common::message(std::string("欢迎"));
    EXPECT_EQ(mgr.vertical_array().size(), 1u);
    EXPECT_EQ(events.bindingCount(GlobalMessageMgr::kPartnerChangeAttr), 0u);
    events.Fire(GlobalMessageMgr::kSceneStart);
    events.Fire(GlobalMessageMgr::kSceneLayoutFinish);
    EXPECT_EQ(events.bindingCount(GlobalMessageMgr::kPartnerChangeAttr), 1u);
}

TEST_F(ModulePreloaderTest, BeginGameConnectsToTheGameServerOfTheSettings) {
    test_peer::TestPeer peer;
    ASSERT_TRUE(peer.listening());
    settings.gameServerHost = "127.0.0.1";
    settings.gameServerPort = peer.port();
    settings.gameServerTimeoutMs = 3000;
    stage().check_new_version(settings);
    stage().initInstance();

    services::GameNet& net = services::GameNet::getInstance();
    // Both ends must see the connection before the wait is over; the second callback runs frames
    // of zero length meanwhile, so the client side gets on with its own work.
    ASSERT_TRUE(peer.pumpUntil([&] { return net.IsLoginServerConnect() && peer.hasClient(); },
                               [&] { step(0); }, net.nativeHandle()));
    EXPECT_EQ(director().getRunningScene(), services::ViewManager::getInstance().getMainScene());
}

TEST_F(ModulePreloaderTest, AResetForgetsTheGameServerOfTheLastCheck) {
    settings.gameServerHost = "127.0.0.1";
    settings.gameServerPort = 9;
    stage().check_new_version(settings);
    // Shows that the check stored the host, so the empty value after the reset is the reset's
    // doing.
    ASSERT_EQ(stage().settings().gameServerHost, "127.0.0.1");
    engine::Director::getInstance().reset();
    EXPECT_TRUE(stage().settings().gameServerHost.empty());

    // A hand-over after the reset, without a check of its own, connects nowhere.
    testing_support::LogCapture log;
    file_update::GameModuleList::getInstance().add(common::frameworkModules());
    updateScene = file_update::UpdateScene::create();
    director().replaceScene(updateScene);
    preloader().update_finish(updateScene);
    director().advance(1, 1.0 / 30);
    EXPECT_EQ(services::GameNet::getInstance().state(), services::GameNet::State::Disconnected);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(ModulePreloaderTest, WithoutAGameServerTheClientStaysOnItsMainScene) {
    testing_support::LogCapture log;
    // The settings name no game server host here, so initInstance has nowhere to connect and the
    // main scene keeps running.
    stage().check_new_version(settings);
    stage().initInstance();
    step(0);
    EXPECT_EQ(director().getRunningScene(), services::ViewManager::getInstance().getMainScene());
    EXPECT_EQ(services::GameNet::getInstance().state(), services::GameNet::State::Disconnected);
    EXPECT_TRUE(log.contains("stays on its main scene"));
}

}  // namespace
