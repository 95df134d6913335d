#include "support/screen_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "common/global_constants.h"
#include "common/safe_call.h"
#include "engine/core/director.h"
#include "engine/core/size_check.h"
#include "engine/widgets/place_check.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scroll_view_watch.h"
#include "services/view_manager.h"
#include "support/cell_check.h"
#include "support/cover_check.h"
#include "support/finger.h"
#include "support/finger_check.h"
#include "support/place_check.h"
#include "support/screen_check_hooks.h"
#include "support/screen_width.h"
#include "support/size_check.h"
#include "support/width_check.h"

namespace testing_support {

namespace {

struct Steps {
    bool sizes = false;   // the size watch runs
    bool places = false;  // the place watch and the window case run
};

Steps& steps() {
    static Steps s;
    return s;
}

bool inATest() {
    return ::testing::UnitTest::GetInstance()->current_test_info() != nullptr;
}

// The windows the closing case ran over: their views are not checked again as they leave.
std::vector<std::weak_ptr<engine::Node>>& closedRoots() {
    static std::vector<std::weak_ptr<engine::Node>> roots;
    return roots;
}

// The nodes of a window as it closes, as the player last saw them (a framed window hides itself
// first).
void checkClosingPlaces(engine::Node& root) {
    const bool hidden = !root.isVisible();
    if (hidden) root.setVisible(true);
    engine::PlaceCheck::check(&root);
    for (const std::string& failure : coveredControls(&root))
        ADD_FAILURE() << "control covered, as the window closed: " << failure;
    for (const std::string& failure : sideLeavingRoots(&root))
        ADD_FAILURE() << failure << ", as the window closed";
    if (hidden) root.setVisible(false);
}

void checkClosingWindow(engine::Node& root) {
    const ScreenCheckScope scope;
    closedRoots().push_back(root.shared_from_this());
    checkClosingPlaces(root);
    if (judgedFailure()) return;
    const FingerCheck result = checkClosingWindowTakesAFinger(root);
    if (std::getenv("KESTRAVA_FINGER_TRACE") != nullptr && result.viewsDragged > 0)
        std::fprintf(stderr, "finger case, closing: %d view(s) dragged\n", result.viewsDragged);
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << "finger, as the window closed: " << failure;
}

// A view that leaves the screen while its test goes on (a page or list taken down, a window
// removed without a close): the same quiet case, unless its window's close already ran it.
void checkLeavingView(engine::ScrollView& view) {
    const ScreenCheckScope scope;
    for (const std::weak_ptr<engine::Node>& weak : closedRoots()) {
        const auto root = weak.lock();
        if (root && (root.get() == &view || root->isAncestorOf(&view))) return;
    }
    engine::PlaceCheck::check(&view);
    if (judgedFailure()) return;
    const FingerCheck result = checkLeavingViewTakesAFinger(view);
    if (std::getenv("KESTRAVA_FINGER_TRACE") != nullptr && result.viewsDragged > 0)
        std::fprintf(stderr, "finger case, leaving: %s\n", nodePath(view).c_str());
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
    const ScreenCheckScope scope;
    if (judgedFailure()) return;
    for (const std::weak_ptr<engine::Node>& weak : walkedViews()) {
        if (weak.lock().get() == &view) return;
    }
    walkedViews().push_back(view.shared_from_this());
    const FingerCheck result = checkLeavingViewTakesAFinger(view);
    if (std::getenv("KESTRAVA_FINGER_TRACE") != nullptr && result.viewsDragged > 0)
        std::fprintf(stderr, "finger case, walked: %s\n", nodePath(view).c_str());
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << "finger, as the test started to walk the view: " << failure;
}

void watchClosingWindows(bool on) {
    closedRoots().clear();
    walkedViews().clear();
    setWalkLook(on ? checkWalkedView : std::function<void(engine::ScrollView&)>{});
    base::BaseView::Services services = base::BaseView::getServices();
    services.closing = on ? checkClosingWindow : std::function<void(engine::Node&)>{};
    services.droppedOpen =
        on ? [](const std::string& view, engine::Node& root) {
            const ScreenCheckScope scope;
            ADD_FAILURE() << "window dropped while open: " << view << " (" << nodePath(root)
                          << "): nothing keeps it alive, so the player never sees it";
        }
           : std::function<void(const std::string&, engine::Node&)>{};
    base::BaseView::setServices(std::move(services));
    engine::ScrollViewServices views = engine::getScrollViewServices();
    views.leaving = on ? checkLeavingView : std::function<void(engine::ScrollView&)>{};
    engine::setScrollViewServices(std::move(views));
}

}  // namespace

void startScreenChecks() {
    const ScreenCheckScope scope;
    watchScreenCheckFailures();
    Steps& s = steps();
    // Again on the game fixture's own call: its tables' set-up may have reset the constants.
    if (inATest() && screenCheckWidth() > 0) setScreenWidth(screenCheckWidth());
    if (s.sizes || !inATest()) return;
    s.sizes = true;
    s.places = true;
    // The size case: every size a picture is asked and does not draw.
    startSizeWatch();
    // The views run as in the client, which installs the same services at start: the first
    // open callback protected, the scale rate, the close sound, the full-screen cover.
    common::installBaseViewServices();
    // The cover case takes for a window only what the client opened as one.
    setOpenedWindows([](const engine::Node& node) {
        return services::ViewManager::getInstance().wasOpened(node);
    });
    // The place case: every node drawn outside the box that holds it.
    startPlaceWatch();
    // The cell case: every item cell handed data that names no item.
    startCellWatch();
    watchClosingWindows(true);
}

void lookAtStandingScreens() {
    if (!steps().places) return;
    const ScreenCheckScope scope;
    // Sizes set since the last frame, while the screens still stand: taking them down below
    // releases nodes without their own check.
    engine::SizeCheck::flush();
    // The nodes on screen as the test left them, before any finger moves a list.
    engine::PlaceCheck::checkPending();
    engine::PlaceCheck::check();
    // Every control a finger is meant for takes it, before any finger moves a list.
    for (const std::string& failure : coveredControls())
        ADD_FAILURE() << "control covered: " << failure;
    for (const std::string& failure : offScreenControls())
        ADD_FAILURE() << "control off the screen: " << failure;
    for (const std::string& failure : sideLeavingRoots())
        ADD_FAILURE() << failure;
}

void endPlaceChecks() {
    Steps& s = steps();
    if (!s.places) return;
    const ScreenCheckScope scope;
    s.places = false;
    watchClosingWindows(false);
    base::BaseView::setServices({});
    for (const std::string& failure : endPlaceWatch())
        ADD_FAILURE() << "node off its holder: " << failure;
}

void endSizeChecks() {
    Steps& s = steps();
    if (!s.sizes) return;
    const ScreenCheckScope scope;
    s.sizes = false;
    engine::SizeCheck::flush();
    for (const std::string& failure : endSizeWatch())
        ADD_FAILURE() << "size not drawn: " << failure;
    for (const std::string& failure : endCellWatch())
        ADD_FAILURE() << "cell shows nothing: " << failure;
    if (screenCheckWidth() > 0) setScreenWidth(1280);
}

void checkStandingScreens() {
    if (!steps().places) return;
    const ScreenCheckScope scope;
    lookAtStandingScreens();
    // The engine fixture's teardown comes after the test's own locals are gone, and the callbacks
    // of its widgets may still reach them: the finger case runs there as it does over a closing
    // window, a press that fires no tap and leaves every view where it stood.
    const auto running = engine::Director::getInstance().getRunningScene();
    if (running && !judgedFailure()) {
        const FingerCheck result = checkClosingWindowTakesAFinger(*running);
        for (const std::string& failure : result.failures)
            ADD_FAILURE() << "finger: " << failure;
    }
    endPlaceChecks();
}

void installScreenChecks() {
    setScreenCheckHooks(
        {startScreenChecks, checkStandingScreens, [] { endPlaceChecks(); }, endSizeChecks});
}

}  // namespace testing_support
