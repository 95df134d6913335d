#include "game/game_services_fixture.h"

#include <gtest/gtest.h>

#include "base/base_view.h"
#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "common/global_message_mgr.h"
#include "common/safe_call.h"
#include "config/protocal/catalogue_modules.h"
#include "engine/core/director.h"
#include "engine/widgets/place_check.h"
#include "game/feature_modules.h"
#include "game/service_modules.h"
#include "support/refresh_check.h"
#include "support/screen_checks.h"
#include "support/width_check.h"

namespace game_testing {

void GameServicesTest::SetUp() {
    // The views run as in the client, which installs the same services at start: the first
    // open callback protected, the scale rate, the close sound, the full-screen cover. Before
    // the engine fixture starts the screen checks, which install them with their own watches.
    common::installBaseViewServices();
    ConfigTest::SetUp();
    screensChecked_ = false;
    // The size, place, cover, finger and window cases (none outside a test: a benchmark measures
    // the shipped path); the binary's hooks started them already.
    testing_support::startScreenChecks();
    config::loadCatalogueModules();
    base::MessageCodec::install();
    auto& loader = base::LazyLoader::getInstance();
    for (const auto& list : {game::serviceModules(), game::featureModules()}) {
        for (const base::ModuleEntry& m : list) {
            loader.registerModule(m.path, m.fn);
            loader.loadModule(m.path);
        }
    }
    loader.forEachGlobalWithInstance(
        [](const std::string&, const base::InstanceGetter& getInstance) { getInstance(); });
    // The refresh case keeps what the server sends from here on.
    testing_support::startRefreshWatch();

    net.setServerAddress("127.0.0.1", peer.port());
    ASSERT_TRUE(net.AsyncConnectLoginServer(2000));
    ASSERT_TRUE(peer.pumpUntil([&] { return net.IsLoginServerConnect() && peer.hasClient(); },
                               [&] { net.poll(); }));
}

void GameServicesTest::TearDown() {
    checkScreensLeftOpen();
    testing_support::endPlaceChecks();
    base::BaseView::setServices({});
    ConfigTest::TearDown();
    testing_support::endSizeChecks();
}

void GameServicesTest::checkScreensLeftOpen() {
    if (screensChecked_) return;
    screensChecked_ = true;
    testing_support::lookAtStandingScreens();
    checkRefreshKeepsScreens();
    checkScrollViewsByFinger();
}

void GameServicesTest::checkRefreshKeepsScreens() {
    const testing_support::ScreenCheckScope scope;
    const auto running = engine::Director::getInstance().getRunningScene();
    if (running && !testing_support::judgedFailure()) {
        for (const std::string& failure : testing_support::checkRefreshKeepsScreens(*running))
            ADD_FAILURE() << "refresh: " << failure;
    }
    testing_support::endRefreshWatch();
}

void GameServicesTest::play(const std::string& scriptJson) {
    std::string why;
    auto script = test_peer::ServerScript::parse(scriptJson, why);
    ASSERT_TRUE(script) << why;
    // A wait lets the client take in what was sent before it, then steps the clock.
    test_peer::ScriptRunner runner(peer, std::move(*script), [&](double s) {
        drain();
        step(s);
    });
    using State = test_peer::ScriptRunner::State;
    ASSERT_TRUE(peer.pumpUntil([&] { return runner.poll() != State::Running; }, [&] { net.poll(); },
                               net.nativeHandle()));
    ASSERT_EQ(runner.state(), State::Done) << runner.failure();
    drain();
    // What the messages built is what the next frame draws: its cells are looked at now, so a
    // cell a later message takes down before any frame is seen too.
    engine::PlaceCheck::checkPending();
}

void GameServicesTest::drain() {
    // Frames are dispatched in order: once a heartbeat sent now has been handled, every frame
    // sent before it has been too.
    int seen = 0;
    net.RegisterMsgOperate(
        10099, [&seen](const engine::Value&) { ++seen; }, "test_drain");
    peer.send(10099, {});
    pumpUntil([&] { return seen > 0; });
    net.UnregisterMsgOperate(10099, "test_drain");
}

void GameServicesTest::pumpUntil(const std::function<bool()>& done) {
    ASSERT_TRUE(peer.pumpUntil(
        done, [&] { net.poll(); }, net.nativeHandle()));
}

void GameServicesTest::reconnect(bool relogin) {
    peer.closeClient();
    ASSERT_TRUE(peer.pumpUntil([&] { return !net.IsLoginServerConnect(); }, [&] { net.poll(); },
                               net.nativeHandle()));
    ASSERT_TRUE(net.AsyncConnectLoginServer(2000));
    ASSERT_TRUE(peer.pumpUntil([&] { return net.IsLoginServerConnect() && peer.hasClient(); },
                               [&] { net.poll(); }));
    if (relogin) this->relogin();
}

void GameServicesTest::relogin() {
    // The server's clock goes on where it was.
    const auto now = static_cast<long long>(net.getTime());
    play(R"([{"send": 10103, "fields": {"code": 1, "timestamp": )" + std::to_string(now) + "}}]");
}

std::vector<std::string> GameServicesTest::toasts() {
    std::vector<std::string> out;
    if (!common::GlobalMessageMgr::hasInstance()) return out;
    const auto& mgr = common::GlobalMessageMgr::getInstance();
    for (const auto& entry : mgr.vertical_array())
        out.push_back(entry.msg.value_or(""));
    for (const auto& waiting : mgr.vertical_array_tmp())
        out.push_back(waiting.args.empty() ? "" : waiting.args[0].toText());
    return out;
}

std::string GameServicesTest::lastToast() {
    const auto all = toasts();
    return all.empty() ? "" : all.back();
}

void GameServicesTest::giveItemRows(const std::vector<int64_t>& bids) {
    engine::Value rows = base::Config::get("ItemData");
    for (const int64_t bid : bids) {
        if (!rows[bid].isNil()) continue;
        engine::Value row = engine::Value::table();
        row.set("bid", engine::Value(bid));
        row.set("name", engine::Value("物品" + std::to_string(bid)));
        row.set("quality", engine::Value(2));
        rows.set(bid, row);
    }
}

}  // namespace game_testing
