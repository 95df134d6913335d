/*
 * Follows views through building, showing, hiding and destroying, and checks how they act on each
 * other through events, their layer and the panel stack. A recording view appends its callbacks to
 * a log in the fixture, so an expected list fixes both which callbacks run and in what order.
 * Before each test the fixture resets the shared loader and counters, then listens for the popup
 * event, which carries true for an open and false for a close. The tests call open and close or
 * fire events, then read the log, flags, root node and binding counts.
 */
#include "base/base_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/lazy_loader.h"
#include "common/common_background.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/config_loader.h"
#include "engine/platform/call_record.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/screen_checks.h"

using base::BaseView;
using base::CloseMode;
using base::CommonUI;
using base::OpenMode;
using engine::Value;
using services::GlobalEvent;
using services::ViewManager;
using services::ViewMgrTag;

namespace {

// A view that builds a plain layout and writes down every callback.
class RecordingView : public BaseView {
  public:
    // The four callbacks are replaceable members, and several tests put a failing or measuring one
    // in their place. The log is held by reference and must outlive the view.
    explicit RecordingView(std::vector<std::string>& log, std::string name = "v")
        : log_(log), name_(std::move(name)) {
        load_callback = [this] { note("load"); };
        open_callback = [this] { note("open"); };
        close_callback = [this] { note("close"); };
        action_callback = [this] { note("action"); };
    }
    // With build set to false, createRootWnd leaves root_wnd empty, which open() answers with an
    // exception. The counter below tells a new root from a reused one and stays at 0 when the root
    // comes from a layout file.
    bool build = true;
    int builds = 0;

  protected:
    // The base class expects the override to store its root in root_wnd. Nothing is attached to a
    // parent here: open() places the root on its layer.
    void createRootWnd() override {
        if (!build) return;
        ++builds;
        auto root = engine::Layout::create();
        root->setContentSize(200, 100);
        root_wnd = root;
    }
    void autoCallback() override { note("auto"); }
    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }

  private:
    void note(const std::string& what) { log_.push_back(name_ + ":" + what); }
    std::vector<std::string>& log_;
    std::string name_;
};

class BaseViewTest : public testing_support::EngineTest {
  protected:
    // Views attach their roots to layers of ViewManager, so its main scene is the one the fixture
    // runs. On another scene the roots would not be running.
    engine::ScenePtr makeScene() override { return ViewManager::getInstance().getMainScene(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The shipped design tables (the palettes) behind a fresh loader.
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        common::GlobalConstants::getInstance().reset();
        common::installBaseViewServices();
        common::PathTool::getInstance();
        const auto dir = writableDir() / "sound" / "common";
        std::filesystem::create_directories(dir);
        // The tests look only at the recorded call that plays this path, so a few letters serve as
        // the sound's content.
        std::ofstream(dir / "c_001.mp3") << "mp3";
        GlobalEvent::getInstance().Bind(
            BaseView::BASEVIEW_POPUP,
            [this](const services::EventArgs& a) { popups.push_back(a.at(0).toBool()); });
    }
    // The standing screens are checked first, while the scene is still there. The shared state is
    // reset before the engine itself is taken down.
    void TearDown() override {
        testing_support::checkStandingScreens();
        common::GlobalConstants::getInstance().reset();
        base::LazyLoader::getInstance().reset();
        EngineTest::TearDown();
    }
    // Effects are compared by path, so other sounds played in the same test do not change the
    // number.
    static size_t closeSounds() {
        size_t n = 0;
        for (const auto& c : engine::CallRecord::calls("audio.playEffect"))
            n += c.args.at(0).toText() == "sound/common/c_001.mp3" ? 1 : 0;
        return n;
    }
    static engine::Node* uiLayer() {
        return ViewManager::getInstance().getLayerByTag(ViewMgrTag::UI_TAG).get();
    }

    // Both lists belong to the fixture because the views are locals of the test bodies and are
    // destroyed before it. A callback that runs during their destruction still finds its log.
    std::vector<std::string> calls;
    std::vector<bool> popups;
};

TEST_F(BaseViewTest, FirstOpenBuildsAndASecondOpenOnlyReplaysTheAction) {
    RecordingView view(calls);
    view.isAutoSize = true;
    auto panel = engine::Node::create();
    view.open_actionUi = panel;
    view.open();

    // This fixes the order of a first open: entering, loading, the automatic hook, the open
    // callback and last the action.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"v:enter", "v:load", "v:auto", "v:open", "v:action"}));
    ASSERT_NE(view.getRootWnd(), nullptr);
    EXPECT_EQ(view.getRootWnd()->getParent(), uiLayer());
    // The anchor is the middle of the root, so the position below is where its centre stands and
    // not a corner.
    EXPECT_EQ(view.getRootWnd()->getAnchorPoint(), engine::Vec2(0.5, 0.5));
    EXPECT_EQ(view.getRootWnd()->getPosition(), engine::Vec2(640, 360));
    EXPECT_TRUE(view.isOpen());
    EXPECT_FALSE(view.is_loading);

    calls.clear();
    // The odd scale makes the replay visible: only an action that starts afresh brings the panel
    // back to 1.
    panel->setScale(3);
    view.open();
    EXPECT_EQ(calls, std::vector<std::string>{"v:action"});
    EXPECT_DOUBLE_EQ(panel->getScale(), 1);  // SCALE_RATE again
    EXPECT_EQ(view.builds, 1);
    // The second open must not bind the event again, or one fired event would reach the view
    // twice. The popup event is sent for both opens, although the second built nothing.
    EXPECT_EQ(GlobalEvent::getInstance().bindingCount(BaseView::CLOSE_OTHER_VIEW), 1u);
    EXPECT_EQ(popups, (std::vector<bool>{true, true}));
}

TEST_F(BaseViewTest, ClosingANeverOpenedViewStillSoundsAndFires) {
    RecordingView view(calls);
    // Closing is tolerated at any time: no callback runs and no root appears, but the close sound
    // and the popup event with false still go out.
    view.close();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(closeSounds(), 1u);
    EXPECT_EQ(popups, std::vector<bool>{false});
    EXPECT_EQ(view.getRootWnd(), nullptr);
}

// The layer above hears of a close while the root still stands as the player saw it, before
// any close callback; a view that is not open tells nothing.
TEST_F(BaseViewTest, AnOpenViewTellsItIsClosingWhileItsRootStillStands) {
    std::vector<std::string> seen;
    // The test works on a copy of the current services and replaces one entry, so the others keep
    // working while the test runs.
    BaseView::Services services = BaseView::getServices();
    services.closing = [&seen, this](engine::Node& root) {
        // Each entry describes the moment of the call. Had the close callback run first, it would
        // read "shown after v:close"; with the root already detached it would begin with "gone".
        seen.push_back(
            std::string(root.isRunning() && root.getParent() != nullptr ? "shown" : "gone") +
            (calls.empty() ? "" : " after " + calls.back()));
    };
    BaseView::setServices(services);
    RecordingView view(calls);
    view.close();
    EXPECT_TRUE(seen.empty()) << "never opened";
    view.open();
    // The callbacks of the opening are dropped, so anything in the log during the close was
    // written by the close itself.
    calls.clear();
    view.close();
    // The second close meets a view that is already closed, so neither the hook nor the callbacks
    // run again.
    view.close();
    EXPECT_EQ(seen, std::vector<std::string>{"shown"});
    EXPECT_EQ(calls, (std::vector<std::string>{"v:close", "v:exit"}));
    // The hook refers to a local vector and to this fixture, so it must be taken out before the
    // test returns. Otherwise a later close would call it with dead references.
    services.closing = {};
    BaseView::setServices(services);
}

TEST_F(BaseViewTest, DestroyBuildsAnewWhileVisibleKeepsTheRoot) {
    RecordingView destroyed(calls, "d");
    destroyed.open();
    // The shared pointer keeps the node's memory, so its parent and its liveness can still be
    // asked after the view has let go of it.
    const engine::NodePtr firstRoot = destroyed.getRootWnd();
    destroyed.close();
    EXPECT_EQ(firstRoot->getParent(), nullptr);
    // The root leaves its parent at once, while its end as a live node is checked after one more
    // frame.
    step(1.0 / 60);
    EXPECT_FALSE(engine::isLive(firstRoot));
    EXPECT_EQ(destroyed.getRootWnd(), nullptr);
    EXPECT_FALSE(destroyed.isOpen());
    destroyed.open();
    EXPECT_EQ(destroyed.builds, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "d:load"), 2);

    calls.clear();
    RecordingView hidden(calls, "h");
    // In this mode close() only hides the root, and the next open() shows the same node again.
    hidden.close_mode = CloseMode::CLOSE_VISIBLE;
    hidden.open();
    const engine::NodePtr root = hidden.getRootWnd();
    hidden.close();
    EXPECT_EQ(hidden.getRootWnd(), root);
    EXPECT_FALSE(root->isVisible());
    EXPECT_FALSE(hidden.getVisible());
    calls.clear();
    hidden.open();
    // Showing the kept root runs the open callback alone: enter, load, auto and action are left
    // out.
    EXPECT_EQ(calls, std::vector<std::string>{"h:open"});  // no build, no load
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(hidden.isOpen());
}

TEST_F(BaseViewTest, ZOrderFollowsTheLastShownView) {
    RecordingView first(calls, "a");
    first.close_mode = CloseMode::CLOSE_VISIBLE;
    RecordingView second(calls, "b");
    first.open();
    second.open();
    // Each showing takes a higher order than the last, and the shared counter holds the value
    // given most recently.
    EXPECT_GT(second.getRootWnd()->getLocalZOrder(), first.getRootWnd()->getLocalZOrder());
    EXPECT_EQ(CommonUI::getCommonUIZOrder(), second.getRootWnd()->getLocalZOrder());
    // The first view keeps its root, so this reopening shows an old node. It still needs a new,
    // higher order, or it would come back underneath the second view.
    first.close();
    first.open();
    EXPECT_GT(first.getRootWnd()->getLocalZOrder(), second.getRootWnd()->getLocalZOrder());
    // The topmost child of the layer is the re-shown view.
    EXPECT_EQ(uiLayer()->getChildren().back(), first.getRootWnd());
}

TEST_F(BaseViewTest, FullScreenHidesTheMainLayersAfterItsCallbacks) {
    auto icons = engine::Node::create();
    scene->addChild(icons);
    // Registers the node among those that are hidden while a full-screen view is open.
    common::CommonBackground::changeSetVisible(icons);
    RecordingView view(calls);
    view.is_full_screen = true;
    // The start value of -1 separates a callback that never ran from one that saw the counter at
    // 0.
    int countInOpen = -1;
    // The counter is read from inside the callback. A value of 0 there, and 1 after open()
    // returns, shows that the main layers are hidden only once the callbacks are done.
    view.open_callback = [&] {
        countInOpen = common::GlobalConstants::getInstance().backviewnum__;
    };
    view.open();
    EXPECT_EQ(countInOpen, 0);
    EXPECT_EQ(common::GlobalConstants::getInstance().backviewnum__, 1);
    EXPECT_FALSE(icons->isVisible());
    view.close();
    EXPECT_EQ(common::GlobalConstants::getInstance().backviewnum__, 0);
    EXPECT_TRUE(icons->isVisible());
}

TEST_F(BaseViewTest, CloseOtherViewsReachesOnlyViewsInControlMode) {
    RecordingView controlled(calls, "c");
    RecordingView free(calls, "f");
    // Outside control mode the view does not bind the event, so the one Fire below passes it by.
    free.control_mode = false;
    controlled.open();
    free.open();
    GlobalEvent::getInstance().Fire(BaseView::CLOSE_OTHER_VIEW);
    EXPECT_FALSE(controlled.isOpen());
    EXPECT_TRUE(free.isOpen());
    // Closing gives the binding back and sets the handle to 0. The count of 0 on the next line
    // covers both views: one has unbound and the other was never bound.
    EXPECT_EQ(controlled.mis_close_event, 0u);
    EXPECT_EQ(GlobalEvent::getInstance().bindingCount(BaseView::CLOSE_OTHER_VIEW), 0u);
}

TEST_F(BaseViewTest, ToggleModeClosesAnOpenView) {
    RecordingView view(calls);
    view.open_mode = OpenMode::OPEN_TOGGLE;
    view.open();
    EXPECT_TRUE(view.isOpen());
    // In toggle mode open() on an open view runs a full close, including the close callback,
    // instead of replaying the action.
    view.open();
    EXPECT_FALSE(view.isOpen());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "v:close"), 1);
}

TEST_F(BaseViewTest, BuildFailuresAndAFailingOpenCallback) {
    RecordingView nothing(calls);
    nothing.build = false;
    // A view whose createRootWnd makes nothing throws to the caller. The failures below are caught
    // inside open() and reach only the log.
    EXPECT_THROW(nothing.open(), base::ScriptError);

    testing_support::LogCapture log;
    RecordingView failing(calls, "x");
    failing.open_callback = [] { throw std::runtime_error("open went wrong"); };
    failing.open();
    EXPECT_TRUE(failing.isOpen());  // the build completed
    EXPECT_FALSE(failing.is_loading);
    // The closing bracket ends the log line's prefix, so this expects the message directly after
    // it and the stack trace on the next line.
    EXPECT_TRUE(log.contains("]open went wrong\nstack traceback:"));

    // A layout file that cannot be read leaves the view closed, with the error logged.
    RecordingView broken(calls, "b");
    broken.layout_name = "layouts/missing.json";
    broken.open();
    EXPECT_FALSE(broken.isOpen());
    EXPECT_EQ(broken.getRootWnd(), nullptr);
    EXPECT_FALSE(log.errors().empty());

    RecordingView fromFile(calls, "l");
    // A layout name takes the place of createRootWnd, which is why the root carries the file's
    // name for it and builds stays at 0.
    fromFile.layout_name = "layouts/shop_panel.json";
    fromFile.open();
    ASSERT_NE(fromFile.getRootWnd(), nullptr);
    EXPECT_EQ(fromFile.getRootWnd()->getName(), "root");
    EXPECT_EQ(fromFile.builds, 0);
}

TEST_F(BaseViewTest, AFailingCloseCallbackStillEndsClosedAndTheViewClosesAgainLater) {
    for (const CloseMode mode : {CloseMode::CLOSE_DESTROY, CloseMode::CLOSE_VISIBLE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        RecordingView view(calls, "c");
        view.close_mode = mode;
        view.close_callback = [] { throw std::runtime_error("close went wrong"); };
        view.open();
        // Drops the true sent by open(), so that the list holds only what the failing close sends.
        popups.clear();
        // Unlike an error on opening, this one reaches the caller, but only after the closing is
        // complete: the flags are down and the popup event has gone out.
        EXPECT_THROW(view.close(), std::runtime_error) << "the error goes on";
        EXPECT_FALSE(view.isOpen());
        EXPECT_FALSE(view.is_closeing);
        EXPECT_EQ(popups, std::vector<bool>{false});
        // The failure does not change what the mode promises: a destroyed view has lost its root,
        // and a hidden one still has it.
        EXPECT_EQ(view.getRootWnd() != nullptr, mode == CloseMode::CLOSE_VISIBLE);

        // The failing callback is replaced so that the second round shows whether the view works
        // normally after the error.
        view.close_callback = [] {};
        view.open();
        ASSERT_TRUE(view.isOpen());
        view.close();
        EXPECT_FALSE(view.isOpen());
    }
}

TEST_F(BaseViewTest, ARootThatLeavesTheSceneIsForgottenWhileTheViewStaysOpen) {
    RecordingView view(calls);
    view.open();
    view.getRootWnd()->removeFromParent();  // what a scene change does to it
    // A root outside the scene is no longer handed out, yet the view's own open mark stays. The
    // two can disagree, so a null root does not mean that the view is closed.
    EXPECT_EQ(view.getRootWnd(), nullptr);
    EXPECT_TRUE(view.is_opening);
    view.open();
    EXPECT_EQ(view.builds, 1);  // still marked open: nothing built
    // Only close() clears the open mark, so it has to come before open() can build the second
    // root.
    view.close();
    view.open();
    EXPECT_EQ(view.builds, 2);
    EXPECT_TRUE(view.isOpen());
}

TEST_F(BaseViewTest, HidingDisablesTheRootAndShowingRestoresIt) {
    RecordingView view(calls);
    view.open();
    // The root is handed out as a plain node, while the enabled state belongs to Widget.
    auto* root = dynamic_cast<engine::Widget*>(view.getRootWnd().get());
    view.setEnabled(false);
    EXPECT_FALSE(root->isEnabled());
    // Hiding remembers whether the root was enabled and then disables it, and showing puts the
    // remembered value back. A root that was disabled before must not come back enabled.
    view.setVisible(false);
    view.setVisible(true);
    EXPECT_FALSE(root->isEnabled());  // as it was before hiding
    view.setEnabled(true);
    view.setVisible(false);
    EXPECT_FALSE(root->isEnabled());
    view.setVisible(true);
    EXPECT_TRUE(root->isEnabled());
}

TEST_F(BaseViewTest, ClosingAHiddenViewAgainKeepsItsRootEnabledForTheNextOpen) {
    RecordingView view(calls);
    view.close_mode = CloseMode::CLOSE_VISIBLE;
    view.open();
    auto* root = dynamic_cast<engine::Widget*>(view.getRootWnd().get());
    ASSERT_NE(root, nullptr);
    // The first close remembers the root as enabled and then disables it. If the second close
    // stored the state again, it would remember "disabled", and the next open would show a root
    // that cannot be used.
    view.close();
    view.close();  // hides the hidden root once more
    EXPECT_FALSE(root->isEnabled());
    view.open();
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(root->isEnabled());
}

// A panel of the stack: a view that registers itself when it opens.
class PanelView : public RecordingView {
  public:
    using RecordingView::RecordingView;
    // Registration follows every open(), including one that only replays the action, so a panel
    // opened again also moves to the top of the stack.
    void open() override {
        RecordingView::open();
        registerUI(this);
    }
};

TEST_F(BaseViewTest, ThePanelStackClosesTheTopThenTheNextAfterADelay) {
    PanelView a(calls, "a"), b(calls, "b"), c(calls, "c");
    a.open();
    b.open();
    c.open();
    // The list runs from the oldest panel to the top one. Only the top panel is bound to the event
    // that closes the current panel, hence the single binding.
    EXPECT_EQ(CommonUI::getUIList(), (std::vector<CommonUI*>{&a, &b, &c}));
    EXPECT_EQ(GlobalEvent::getInstance().bindingCount(CommonUI::close_cur_panel), 1u);

    GlobalEvent::getInstance().Fire(CommonUI::close_cur_panel);
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(CommonUI::getUIList(), (std::vector<CommonUI*>{&a, &b}));
    GlobalEvent::getInstance().Fire(CommonUI::close_cur_panel);  // b not bound yet
    EXPECT_TRUE(b.isOpen());
    // The panel below is bound only after a short delay, so two events in quick succession close
    // one panel and not two.
    director().advance(0.1, 1.0 / 60);
    GlobalEvent::getInstance().Fire(CommonUI::close_cur_panel);
    EXPECT_FALSE(b.isOpen());

    // Re-registering moves a panel to the top, once.
    c.open();
    // After c opened, the list was a, c. Registering a again removes its old place before adding
    // it at the end, which gives c, a.
    a.registerUI(&a);
    EXPECT_EQ(CommonUI::getUIList(), (std::vector<CommonUI*>{&c, &a}));
    a.unRegisterUI(&a);
    EXPECT_EQ(CommonUI::getUIList(), std::vector<CommonUI*>{&c});
    // The stack is shared by all panels, so even a panel that has left it reports the current top.
    EXPECT_EQ(a.getUI(), &c);

    a.open();
    GlobalEvent::getInstance().Fire(CommonUI::close_all_panel);
    EXPECT_TRUE(CommonUI::getUIList().empty());
    EXPECT_FALSE(a.isOpen());
    EXPECT_FALSE(c.isOpen());
}

TEST_F(BaseViewTest, ViewsThatOutliveADirectorResetBindTheirEventsAgain) {
    GlobalEvent& bus = GlobalEvent::getInstance();
    PanelView panel(calls, "p");
    RecordingView view(calls, "v");
    panel.open();
    view.open();
    // The handle is kept to show that the view still holds a number whose binding the reset
    // removes.
    const GlobalEvent::Handle stale = view.mis_close_event;
    director().reset();  // drops every binding; both objects live on
    bool otherHeard = false;
    // This binding is made first after the reset, where a reused number would be most likely to
    // equal the old handle. If it did, the view's unbind would remove this listener.
    const GlobalEvent::Handle other = bus.Bind(
        BaseView::CLOSE_OTHER_VIEW, [&](const services::EventArgs&) { otherHeard = true; });
    EXPECT_NE(other, stale);

    // The view is still marked open, so this call builds nothing. It must nevertheless notice that
    // its binding is gone and make a new one.
    view.open();
    panel.registerUI(&panel);
    EXPECT_TRUE(bus.isBound(view.mis_close_event));
    EXPECT_TRUE(bus.isBound(panel.close_all_event));
    EXPECT_TRUE(bus.isBound(panel.close_cur_event));
    bus.Fire(BaseView::CLOSE_OTHER_VIEW);
    EXPECT_FALSE(view.isOpen());
    EXPECT_TRUE(otherHeard);
    EXPECT_TRUE(bus.isBound(other));  // the view's unbind left the newer binding alone
    bus.Fire(CommonUI::close_all_panel);
    EXPECT_FALSE(panel.isOpen());
}

TEST_F(BaseViewTest, ADestroyedPanelLeavesTheStack) {
    PanelView a(calls, "a");
    a.open();
    {
        // The inner block ends the panel's life while it is still on the stack. Its destructor has
        // to take it out, or the list would keep a pointer to a dead object.
        PanelView b(calls, "b");
        b.open();
    }
    EXPECT_EQ(CommonUI::getUIList(), std::vector<CommonUI*>{&a});
    a.unRegisterUI(&a);
}

}  // namespace
