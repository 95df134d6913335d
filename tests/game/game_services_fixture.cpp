#include "game/game_services_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/base_view.h"
#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "common/global_message_mgr.h"
#include "common/safe_call.h"
#include "config/protocal/catalogue_modules.h"
#include "engine/core/size_check.h"
#include "engine/widgets/place_check.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scroll_view_watch.h"
#include "game/feature_modules.h"
#include "game/service_modules.h"
#include "support/cell_check.h"
#include "support/finger.h"
#include "support/finger_check.h"
#include "support/place_check.h"
#include "support/size_check.h"

namespace game_testing {

namespace {

// The windows the closing case ran over: their views are not checked again as they leave.
std::vector<std::weak_ptr<engine::Node>>& closedRoots() {
    static std::vector<std::weak_ptr<engine::Node>> roots;
    return roots;
}

// The cells of a window as it closes, as the player last saw them (a framed window hides itself
// first).
void checkClosingPlaces(engine::Node& root) {
    const bool hidden = !root.isVisible();
    if (hidden) root.setVisible(true);
    engine::PlaceCheck::check(&root);
    if (hidden) root.setVisible(false);
}

void checkClosingWindow(engine::Node& root) {
    closedRoots().push_back(root.shared_from_this());
    checkClosingPlaces(root);
    if (::testing::Test::HasFailure()) return;
    const testing_support::FingerCheck result =
        testing_support::checkClosingWindowTakesAFinger(root);
    if (std::getenv("KESTRAVA_FINGER_TRACE") != nullptr && result.viewsDragged > 0)
        std::fprintf(stderr, "finger case, closing: %d view(s) dragged\n", result.viewsDragged);
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << "finger, as the window closed: " << failure;
}

// A view that leaves the screen while its test goes on (a page or list taken down, a window
// removed without a close): the same quiet case, unless its window's close already ran it.
void checkLeavingView(engine::ScrollView& view) {
    for (const std::weak_ptr<engine::Node>& weak : closedRoots()) {
        const auto root = weak.lock();
        if (root && (root.get() == &view || root->isAncestorOf(&view))) return;
    }
    engine::PlaceCheck::check(&view);
    if (::testing::Test::HasFailure()) return;
    const testing_support::FingerCheck result = testing_support::checkLeavingViewTakesAFinger(view);
    if (std::getenv("KESTRAVA_FINGER_TRACE") != nullptr && result.viewsDragged > 0)
        std::fprintf(stderr, "finger case, leaving: %s\n", testing_support::nodePath(view).c_str());
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << "finger, as the view left the screen: " << failure;
}

// The views walked by the test's own drags and looked at as it started.
std::vector<std::weak_ptr<engine::Node>>& walkedViews() {
    static std::vector<std::weak_ptr<engine::Node>> views;
    return views;
}

// A list the test starts to walk by its own drags (it holds more than it shows then, whatever
// it holds at the end): the same quiet case, once a view.
void checkWalkedView(engine::ScrollView& view) {
    if (::testing::Test::HasFailure()) return;
    for (const std::weak_ptr<engine::Node>& weak : walkedViews()) {
        if (weak.lock().get() == &view) return;
    }
    walkedViews().push_back(view.shared_from_this());
    const testing_support::FingerCheck result = testing_support::checkLeavingViewTakesAFinger(view);
    if (std::getenv("KESTRAVA_FINGER_TRACE") != nullptr && result.viewsDragged > 0)
        std::fprintf(stderr, "finger case, walked: %s\n", testing_support::nodePath(view).c_str());
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << "finger, as the test started to walk the view: " << failure;
}

void watchClosingWindows(bool on) {
    closedRoots().clear();
    walkedViews().clear();
    testing_support::setWalkLook(on ? checkWalkedView : std::function<void(engine::ScrollView&)>{});
    base::BaseView::Services services = base::BaseView::getServices();
    services.closing = on ? checkClosingWindow : std::function<void(engine::Node&)>{};
    services.droppedOpen =
        on ? [](const std::string& view, engine::Node& root) {
            ADD_FAILURE() << "window dropped while open: " << view << " ("
                          << testing_support::nodePath(root)
                          << "): nothing keeps it alive, so the player never sees it";
        }
           : std::function<void(const std::string&, engine::Node&)>{};
    base::BaseView::setServices(std::move(services));
    engine::ScrollViewServices views = engine::getScrollViewServices();
    views.leaving = on ? checkLeavingView : std::function<void(engine::ScrollView&)>{};
    engine::setScrollViewServices(std::move(views));
}

}  // namespace

void GameServicesTest::SetUp() {
    ConfigTest::SetUp();
    // The size case: every size a picture is asked and does not draw.
    testing_support::startSizeWatch();
    // The views run as in the client, which installs the same services at start: the first
    // open callback protected, the scale rate, the close sound, the full-screen cover.
    common::installBaseViewServices();
    // The place case: every cell drawn outside the box that holds it.
    testing_support::startPlaceWatch();
    // The cell case: every item cell handed data that names no item.
    testing_support::startCellWatch();
    watchClosingWindows(true);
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

    net.setServerAddress("127.0.0.1", peer.port());
    ASSERT_TRUE(net.AsyncConnectLoginServer(2000));
    ASSERT_TRUE(peer.pumpUntil([&] { return net.IsLoginServerConnect() && peer.hasClient(); },
                               [&] { net.poll(); }));
}

void GameServicesTest::TearDown() {
    // Sizes set since the last frame, while the screens still stand: taking them down below
    // releases nodes without their own check.
    engine::SizeCheck::flush();
    // The cells on screen as the test left them, before any finger moves a list.
    engine::PlaceCheck::checkPending();
    engine::PlaceCheck::check();
    checkScrollViewsByFinger();
    watchClosingWindows(false);
    base::BaseView::setServices({});
    for (const std::string& failure : testing_support::endPlaceWatch())
        ADD_FAILURE() << "cell off its holder: " << failure;
    ConfigTest::TearDown();

    // The size case, after the screens were taken down (a node checks as it goes).
    engine::SizeCheck::flush();
    for (const std::string& failure : testing_support::endSizeWatch())
        ADD_FAILURE() << "size not drawn: " << failure;
    for (const std::string& failure : testing_support::endCellWatch())
        ADD_FAILURE() << "cell shows nothing: " << failure;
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

}  // namespace game_testing
