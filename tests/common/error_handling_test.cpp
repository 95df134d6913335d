/*
 * Throws errors inside boundaries and checks where each one ends up: the log, the server, the
 * crash reporter, the error window or the guard of a method. Each test starts with fresh
 * constants, a fresh loader and the debugger switch unset. Server reports travel over a real local
 * connection to a test peer, while crash reports are read back from the engine's call record. The
 * texts of errors already reported matter throughout, because a repeated text takes another path
 * than a new one.
 */
#include "common/error_handling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "base/error.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "config/config_loader.h"
#include "config/protocal/catalogue_modules.h"
#include "engine/platform/call_record.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/user_default.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/game_net.h"
#include "services/view_manager.h"
#include "support/engine_fixture.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_checks.h"
#include "support/screen_width.h"
#include "test_peer/test_peer.h"

using engine::CallRecord;

namespace {

// Opens each error block in the log. blocks() looks for it at the start of an entry, so its length
// has to match what the code writes.
const std::string kRule(49, '-');

class ErrorHandlingTest : public testing_support::EngineTest {
  protected:
    // The view manager's own scene is used, so windows opened through that manager stand in the
    // scene the test runs.
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
    void SetUp() override {
        EngineTest::SetUp();
        // The shipped design tables (the palettes) behind a fresh loader.
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        common::GlobalConstants::getInstance().reset();
        common::setDebugger(std::nullopt);
        config::loadCatalogueModules();
    }
    void TearDown() override {
        // The screens as the test left them, before its windows are dropped.
        testing_support::checkStandingScreens();
        // The connection, the debugger switch, the constants and the loader belong to singletons.
        // Left as they are, they would change the outcome of the next test.
        net.DisconnectLoginServer();
        common::setDebugger(std::nullopt);
        common::GlobalConstants::getInstance().reset();
        base::LazyLoader::getInstance().reset();
        EngineTest::TearDown();
    }

    // The boundary catches the error, so the test goes on after the call. The label in brackets
    // turns up in the trace.
    static void raise(const std::string& text) {
        common::callAtBoundary([&] { throw base::ScriptError(text); }, "[the test's boundary]");
    }
    // A whole block is one log entry with line breaks inside, so this counts errors and not lines
    // of text. rfind with position 0 asks whether the entry starts with the rule.
    static size_t blocks(const testing_support::LogCapture& log) {
        return std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& l) {
            return l.rfind(kRule + "\nERROR: ", 0) == 0;
        });
    }
    // In each call argument 0 is the message and argument 1 the trace.
    static std::vector<engine::CallRecord::Call> crashReports() {
        return CallRecord::calls("crash.reportScriptException");
    }
    static void installCrashReporter() {
        engine::CrashReporter::install(std::make_unique<engine::HeadlessCrashReporter>());
    }

    // A failed ASSERT leaves only this method, and the calling test still goes on. The connection
    // is asynchronous, so the net is polled while the peer waits for its client.
    void connect() {
        ASSERT_TRUE(peer.listening());
        net.setServerAddress("127.0.0.1", peer.port());
        ASSERT_TRUE(net.AsyncConnectLoginServer(2000));
        ASSERT_TRUE(peer.pumpUntil([&] { return net.IsLoginServerConnect() && peer.hasClient(); },
                                   [&] { net.poll(); }));
    }
    // The report texts of the 10999 frames the peer received.
    std::vector<std::string> reportsReceived(size_t atLeast) {
        // Waits for at least that many frames but returns all that came, so a test can also notice
        // one too many.
        peer.pumpUntil([&] { return peer.received().size() >= atLeast; }, [&] { net.poll(); });
        std::vector<std::string> out;
        for (const auto& frame : peer.received()) {
            EXPECT_EQ(frame.number, 10999);
            const auto& b = frame.body;
            if (b.size() < 2) continue;
            // The body starts with the length of the text in two bytes, the high one first: 0x01
            // 0x2C means 300. The smaller of that length and the bytes really there is used, so a
            // short frame is not read past its end.
            const size_t n = (size_t{b[0]} << 8) | b[1];
            out.emplace_back(b.begin() + 2, b.begin() + 2 + std::min(n, b.size() - 2));
        }
        return out;
    }

    services::GameNet& net = services::GameNet::getInstance();
    test_peer::TestPeer peer;
};

TEST_F(ErrorHandlingTest, EachDistinctErrorGoesToTheServerOnceAsMessage10999) {
    testing_support::LogCapture log;
    // Not connected: the report is lost, and the error stays marked.
    raise("bag_ctrl.cpp:12: index 7 of nil");
    EXPECT_TRUE(common::isErrorReported("bag_ctrl.cpp:12: index 7 of nil"));
    EXPECT_EQ(blocks(log), 1u);

    // Connecting only now shows that the mark set while offline holds: the first error is not sent
    // later either.
    connect();
    raise("bag_ctrl.cpp:12: index 7 of nil");  // not again, and no log block
    EXPECT_EQ(blocks(log), 1u);
    // Errors are told apart by their full text, values included, so 8 in place of 7 makes a new
    // one.
    raise("bag_ctrl.cpp:12: index 8 of nil");  // another value: another error
    raise("at 100% of 5%s");                   // a percent sign goes through unchanged
    const auto reports = reportsReceived(2);
    ASSERT_EQ(reports.size(), 2u);
    // The report is the message, a bar and the compact trace. The check stops after
    // "error_handling," because the number that follows changes whenever that source is edited.
    EXPECT_EQ(reports[0].rfind("bag_ctrl.cpp:12: index 8 of nil|error_handling,", 0), 0u)
        << reports[0];
    EXPECT_EQ(reports[1].rfind("at 100% of 5%s|error_handling,", 0), 0u) << reports[1];
    // One block from before the connection and two for the new texts; the repeated error added
    // none.
    EXPECT_EQ(blocks(log), 3u);
    EXPECT_TRUE(log.contains("ERROR: at 100% of 5%s\n"));
    EXPECT_TRUE(log.contains("\t[the test's boundary]"));
}

TEST_F(ErrorHandlingTest, CrashReporterTakesTheReportAndTheDebuggerSilencesIt) {
    installCrashReporter();
    // The stored version goes into the prefix of the message: 42 gives "[42,windows,dev]:boom".
    engine::UserDefault::getInstance().setIntegerForKey("local_version", 42);
    raise("boom");
    raise("boom");
    ASSERT_EQ(crashReports().size(), 1u);
    EXPECT_EQ(crashReports()[0].args.at(0).toText(), "[42,windows,dev]:boom");
    const std::string trace = crashReports()[0].args.at(1).toText();
    EXPECT_NE(trace.find("error_handling.cpp:"), std::string::npos) << trace;
    EXPECT_NE(trace.find("[the test's boundary]"), std::string::npos) << trace;

    // With the switch set: no report, and every occurrence logged in full.
    common::setDebugger("dev1");
    // The capture starts after the two "boom" errors, so the blocks counted below belong to
    // "quiet" alone. The one crash report still listed is the earlier one.
    testing_support::LogCapture log;
    raise("quiet");
    raise("quiet");
    EXPECT_EQ(crashReports().size(), 1u);
    EXPECT_EQ(blocks(log), 2u);
    EXPECT_FALSE(common::isErrorReported("quiet"));
}

TEST_F(ErrorHandlingTest, MessageHandlersAndTraceScopesNameWhereTheErrorWas) {
    installCrashReporter();
    // With the boundaries installed, an error in a message handler is caught and its trace names
    // the handler and the message number.
    common::installErrorBoundaries();
    net.RegisterMsgOperate(
        10101, [](const engine::Value&) { base::error("no role %d", 5); }, "handle_10101");
    {
        // The scope adds its line to the trace for as long as it lives. The handler runs inside
        // this block, so its own entry comes before the scope's.
        const common::TraceScope outer("role_ctrl.cpp:30: in function 'RoleCtrl::login'");
        net.deliver(10101, engine::Value::table());
    }
    net.UnregisterMsgOperate(10101, "handle_10101");
    ASSERT_EQ(crashReports().size(), 1u);
    EXPECT_EQ(crashReports()[0].args.at(0).toText(), "[0,windows,dev]:no role 5");
    const std::string trace = crashReports()[0].args.at(1).toText();
    const size_t handler = trace.find("\t[handler 'handle_10101' of message 10101]");
    const size_t scope = trace.find("\trole_ctrl.cpp:30: in function 'RoleCtrl::login'");
    ASSERT_NE(handler, std::string::npos) << trace;
    ASSERT_NE(scope, std::string::npos) << trace;
    EXPECT_LT(handler, scope);  // innermost first
    EXPECT_EQ(trace.find("stack traceback:\n\terror_handling.cpp:"), 0u) << trace;
}

TEST(ErrorTextTest, CompactTraceAndReportText) {
    const std::string trace =
        "stack traceback:\n\terror_handling.cpp:210: in function 'x'\n"
        "\t[string \"src/game/bag_ctrl.cpp\"]:12: in function 'y'\n"
        "\terror_handling.cpp:210: in function 'x'\n\tbag_view.h:7\n"
        "\tbag_ctrl.cpp:120: in function 'z'\n\t[handler 'h' of message 1]";
    // A path loses its folders and its extension, and an entry seen before is left out:
    // error_handling,210 occurs twice in the input and once here. bag_ctrl,12 and bag_ctrl,120 are
    // different entries and both stay. The handler entry has no file and is dropped.
    EXPECT_EQ(common::simpleTrace(trace),
              "|error_handling,210|bag_ctrl,12|bag_view,7|bag_ctrl,120");
    EXPECT_EQ(common::simpleTrace("no files here"), "");

    EXPECT_EQ(
        common::simleLogErrorMsg("[string \"src/game/bag_ctrl.cpp\"]:12: nil value", "t.cpp:1"),
        "bag_ctrl.cpp:12: nil value|t,1");
    // The marks are cut out wherever they stand, which leaves the two spaces around them. An empty
    // trace adds no bar.
    EXPECT_EQ(common::simleLogErrorMsg("plain \"] text", ""), "plain  text");
}

// A window with a plain root.
class PlainView : public base::BaseView {
  protected:
    void createRootWnd() override {
        auto root = engine::Layout::create();
        root->setContentSize(100, 100);
        root_wnd = root;
    }
};

TEST_F(ErrorHandlingTest, AMethodFailingAtABoundaryClosesItsObjectAndRunsGuardedOnIt) {
    installCrashReporter();
    testing_support::LogCapture log;
    PlainView failing, other;
    failing.open();
    other.open();
    int runs = 0;
    // A timer's call of the view's method, through the boundary of the timer.
    const auto tick = [&runs](base::BaseView& view) {
        // The result is false when an error reached the boundary and true when none did, which
        // includes an error that stopped in a guard.
        return common::callAtBoundary(
            [&] {
                // runMethod ties the call to the view and a method name. When the error passes
                // through on its way to the boundary, that is how the boundary knows which object
                // to close and which method to guard.
                common::runMethod(common::methodOwnerOf(view), "onTick", [&runs] {
                    ++runs;
                    throw std::runtime_error("tick went wrong");
                });
            },
            "[a timer]");
    };
    EXPECT_FALSE(tick(failing));
    EXPECT_EQ(blocks(log), 1u);
    EXPECT_FALSE(failing.isOpen());
    EXPECT_TRUE(other.isOpen()) << "another object of the class is left alone";
    // A guard belongs to one object and one method name, so neither another method of this view
    // nor the same method of another view gets it.
    EXPECT_TRUE(common::isMethodGuarded(failing.life(), "onTick"));
    EXPECT_FALSE(common::isMethodGuarded(failing.life(), "onOther"));
    EXPECT_FALSE(common::isMethodGuarded(other.life(), "onTick"));

    // Guarded: it still runs, and its error stops in the guard, given to the crash reporter.
    failing.open();
    // The first failure has already been reported, so the count is taken here and only the growth
    // is checked. The guard has outlived closing and opening the view again.
    const size_t reports = crashReports().size();
    EXPECT_TRUE(tick(failing));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(failing.isOpen()) << "the guard closes nothing";
    ASSERT_EQ(crashReports().size(), reports + 1);
    // An error stopped by the guard is passed on as its bare text, without the version prefix, and
    // writes no log block.
    EXPECT_EQ(crashReports().back().args.at(0).toText(), "tick went wrong");
    EXPECT_EQ(blocks(log), 1u);

    // The text "tick went wrong" was reported before, yet this view closes as well: the mark on a
    // text holds back reports, not the closing.
    EXPECT_FALSE(tick(other));
    EXPECT_FALSE(other.isOpen());
    failing.close();  // as its owner does: a window is not dropped while open
}

TEST_F(ErrorHandlingTest, OnlyTheInnermostMethodThatTheHandledErrorLeftIsGuarded) {
    PlainView view;
    view.open();
    const common::MethodOwner owner = common::methodOwnerOf(view);
    // An error caught on its way, then another error at a boundary: nothing is guarded.
    try {
        // This error leaves the method but is caught before it meets a boundary. What was noted
        // about it must not be charged to the next error that is handled.
        common::runMethod(owner, "caught", [] { throw std::runtime_error("caught"); });
    } catch (const std::exception&) {
    }
    raise("another error");
    EXPECT_FALSE(common::isMethodGuarded(view.life(), "caught"));
    EXPECT_TRUE(view.isOpen());

    common::callAtBoundary(
        [&] {
            // The error passes through both methods. The inner one, which it left first, gets the
            // guard, and the view is closed once for both.
            common::runMethod(owner, "outer", [&] {
                common::runMethod(owner, "inner", [] { throw std::runtime_error("inner"); });
            });
        },
        "[a touch]");
    EXPECT_TRUE(common::isMethodGuarded(view.life(), "inner"));
    EXPECT_FALSE(common::isMethodGuarded(view.life(), "outer"));
    EXPECT_FALSE(view.isOpen());

    // An object that cannot close is only guarded.
    auto plain = std::make_shared<int>(0);
    common::callAtBoundary(
        [&] {
            // The owner has an identity but nothing to close it with. A shared pointer to anything
            // serves as the identity, here to an int.
            common::runMethod({plain, {}}, "step", [] { throw std::runtime_error("s"); });
        },
        "[a frame]");
    EXPECT_TRUE(common::isMethodGuarded(plain, "step"));
}

TEST_F(ErrorHandlingTest, ErrorLogsThenThrows) {
    testing_support::LogCapture log;
    try {
        // The text is formatted once and then used twice: the logged line and the exception carry
        // the same words.
        common::error("bad %s %d", "id", 3);
        FAIL() << "no throw";
    } catch (const base::ScriptError& e) {
        EXPECT_STREQ(e.what(), "bad id 3");
    }
    EXPECT_EQ(log.errors(), std::vector<std::string>{"bad id 3"});
}

TEST_F(ErrorHandlingTest, DemoEditionShowsEachFirstErrorInTheWindow) {
    common::EditionSwitches demo;
    // The platform name alone turns the window on; TearDown loads the normal constants again.
    demo.PLATFORM_NAME = "demo";
    common::GlobalConstants::getInstance().load(demo);
    installCrashReporter();
    raise("shown once");
    auto& window = common::ErrorMessage::getInstance();
    ASSERT_TRUE(window.isShown());
    EXPECT_EQ(window.getRoot()->getParent(),
              services::ViewManager::getInstance().getLayerByName("msg").get());
    EXPECT_EQ(window.getTitleLabel()->getString(), common::ErrorMessage::kDefaultTitle);
    EXPECT_NE(window.getTextLabel()->getString().find("ERROR: shown once"), std::string::npos);

    window.close();
    // The window follows the same mark as the reports, and closing it does not clear that mark.
    raise("shown once");  // reported before: no window
    EXPECT_FALSE(window.isShown());
}

// On a narrow screen the window is centred on the visible area and its lines start on it.
TEST_F(ErrorHandlingTest, OnANarrowScreenTheErrorWindowsLinesStartOnTheScreen) {
    testing_support::ScreenWidth screen(960);
    auto& window = common::ErrorMessage::show("第一行的错误说明");
    const engine::Rect root = testing_support::screenBox(*window.getRoot());
    const engine::Rect visible = testing_support::visibleArea();
    // The root is 1280 wide and the screen 960, so the root hangs over on both sides. Only its
    // middle can be compared, while the text itself has to begin inside the visible area.
    EXPECT_NEAR(root.getMidX(), visible.getMidX(), 0.5);
    const engine::Rect text = testing_support::screenBox(*window.getTextLabel());
    EXPECT_GE(text.getMinX(), visible.getMinX()) << ::testing::PrintToString(text);
    window.close();
}

TEST_F(ErrorHandlingTest, ErrorWindowScrollsLongUntitledTextAndClosesOnce) {
    auto& window = common::ErrorMessage::show("short", std::string("最近30条输出，每秒刷新"));
    EXPECT_TRUE(window.isShown());
    EXPECT_EQ(window.getTitleLabel()->getString(), "最近30条输出，每秒刷新");
    // Short text fits its area, so there is nothing to scroll and touch stays off.
    EXPECT_FALSE(window.getScrollView()->isTouchEnabled());
    EXPECT_EQ(window.getRoot()->getContentSize(), engine::Size(1280, 720));
    EXPECT_EQ(window.getRoot()->getBackGroundColorOpacity(), 150);

    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "第" + std::to_string(i) + "行的错误说明文字，很长很长很长\n";
    common::ErrorMessage::show(longText);
    // A call without a title brings back the default one; the title of the call before does not
    // stick.
    EXPECT_EQ(window.getTitleLabel()->getString(), common::ErrorMessage::kDefaultTitle);
    auto scroll = window.getScrollView();
    EXPECT_TRUE(scroll->isTouchEnabled());
    EXPECT_GT(scroll->getInnerContainerSize().height, scroll->getContentSize().height);
    // The label wraps at this width, so long text grows downwards into the scroll area and not
    // sideways.
    EXPECT_LE(base::displayedContentSize(*window.getTextLabel()).width,
              common::ErrorMessage::kWrapWidth);

    int closed = 0;
    window.setCloseCallBack([&] { ++closed; });
    window.close();
    // The second close finds the window already hidden and must not call back again.
    window.close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window.isShown());
    // The root covers the whole screen, so while hidden it must not keep taking touches meant for
    // what lies beneath.
    EXPECT_FALSE(window.getRoot()->isTouchEnabled());
    common::ErrorMessage::show("again");  // the same window, shown again
    EXPECT_TRUE(window.isShown());
    EXPECT_EQ(&common::ErrorMessage::getInstance(), &window);
}

}  // namespace
