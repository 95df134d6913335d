/*
 * Drives the error boundary and the delayed-call helpers frame by frame and observes them through
 * the captured log, the recorded crash reports and counters. Errors thrown inside a safe or
 * delayed call must end there as a log line or report, without reaching the test. Crash reports
 * exist only after installCrashReporter(), so tests that count them install it first. The delay
 * helpers differ in what keeps them alive: delayRun depends on a node, delayOnce does not.
 */
#include "common/safe_call.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "engine/platform/call_record.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/user_default.h"
#include "support/engine_fixture.h"
#include "support/frame_rate.h"
#include "support/log_capture.h"

using engine::CallRecord;
using engine::Value;

namespace {

using testing_support::kFrame;

class SafeCallTest : public testing_support::EngineTest {
  protected:
    // The base SetUp comes first because the node is added to its scene. The stored version 7 is
    // the number that appears in the report prefixes, as in [7,windows,dev].
    void SetUp() override {
        EngineTest::SetUp();
        common::GlobalConstants::getInstance().reset();
        common::setDebugger(std::nullopt);
        engine::UserDefault::getInstance().setIntegerForKey("local_version", 7);
        node = engine::Node::create();
        scene->addChild(node);
    }
    // Advances one frame at a time, so that a call due on a certain frame can be told apart from
    // one due a frame later.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            step(kFrame);
    }
    static void installCrashReporter() {
        engine::CrashReporter::install(std::make_unique<engine::HeadlessCrashReporter>());
    }
    // Reads the calls recorded for the reporter: argument 0 is the message and argument 1 the
    // stack trace.
    static std::vector<CallRecord::Call> crashReports() {
        return CallRecord::calls("crash.reportScriptException");
    }

    engine::NodePtr node;
};

TEST_F(SafeCallTest, AnErrorIsLoggedWithPatchPlatformAndChannelThenSwallowed) {
    installCrashReporter();
    testing_support::LogCapture log;
    bool after = false;
    common::safeCallFunc([] { base::error("open %s failed", "bag"); });
    after = true;
    EXPECT_TRUE(after);

    const auto errors = log.errors();
    ASSERT_EQ(errors.size(), 2u);  // base::error's own line, then the safe call's
    const std::string& line = errors[1];
    EXPECT_EQ(
        line.rfind("[7,windows,dev]open bag failed\nstack traceback:\n\tsafe_call_test.cpp:", 0),
        0u)
        << line;
    // The trace names the calling function (qualified with GCC, plain with clang).
    EXPECT_NE(line.find("TestBody"), std::string::npos) << line;

    ASSERT_EQ(crashReports().size(), 1u);
    EXPECT_EQ(crashReports()[0].args.at(0).toText(), "[7,windows,dev]open bag failed");
    // Everything after the first line break of the log line is the same trace that the reporter
    // received.
    EXPECT_EQ(line.substr(line.find('\n') + 1), crashReports()[0].args.at(1).toText());

    // Not reported once only: every failing safe call reports.
    common::safeCallFunc([] { throw std::runtime_error("open bag failed"); });
    EXPECT_EQ(crashReports().size(), 2u);
}

TEST_F(SafeCallTest, ReportsGoOnlyToTheCrashReporter) {
    common::sendReport("item 5 has no record");
    // With no reporter installed the report goes nowhere, and it is not kept for one installed
    // later.
    EXPECT_TRUE(crashReports().empty());
    installCrashReporter();
    common::sendReport("item 5 has no record");
    ASSERT_EQ(crashReports().size(), 1u);
    EXPECT_EQ(crashReports()[0].args.at(0).toText(), "[cur_version = 7--->>item 5 has no record]");
    EXPECT_NE(crashReports()[0].args.at(1).toText().find("safe_call_test.cpp:"), std::string::npos);
}

// Even a delay of 0 does not run in the first frame. At 60 frames a second, 0.5 seconds fall due
// on frame 30, so 29 frames must not be enough.
TEST_F(SafeCallTest, DelayRunWaitsAtLeastTwoFramesAndDiesWithItsNode) {
    int calls = 0;
    common::delayRun(node, 0, [&] { ++calls; });
    frames(1);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(10);
    EXPECT_EQ(calls, 1);

    common::delayRun(node, 0.5, [&] { ++calls; });
    frames(29);
    EXPECT_EQ(calls, 1);
    frames(1);
    EXPECT_EQ(calls, 2);

    // Released before the time is up: never called.
    common::delayRun(node, 0.1, [&] { ++calls; });
    node->removeFromParent();
    EXPECT_FALSE(engine::isLive(node));
    frames(30);
    EXPECT_EQ(calls, 2);
    common::delayRun(node, 0.1, [&] { ++calls; });  // a dead node takes nothing
    frames(30);
    EXPECT_EQ(calls, 2);
}

// Six frames make 0.1 seconds, enough for the first failure but not for the second at 0.2. A
// failing delayOnce must not be repeated, so its counter stays at 1 through another 60 frames.
TEST_F(SafeCallTest, ErrorsOfDelayedCallsStopAtTheirBoundary) {
    installCrashReporter();
    common::delayRun(node, 0.1, [] { throw std::runtime_error("late failure"); });
    int once = 0;
    common::delayOnce(
        [&] {
            ++once;
            throw std::runtime_error("scheduled failure");
        },
        0.2);
    frames(6);
    ASSERT_EQ(crashReports().size(), 1u);
    // Here a colon follows the bracketed prefix, unlike in the message from safeCallFunc.
    EXPECT_EQ(crashReports()[0].args.at(0).toText(), "[7,windows,dev]:late failure");
    EXPECT_NE(crashReports()[0].args.at(1).toText().find("TestBody"), std::string::npos);
    frames(60);
    EXPECT_EQ(once, 1);  // once only, whatever became of the screen
    EXPECT_EQ(crashReports().size(), 2u);
}

TEST_F(SafeCallTest, DelayOnceCallsAfterItsTimeWithoutANode) {
    int calls = 0;
    common::delayOnce([&] { ++calls; }, 0.5);
    // Emptying the scene releases the fixture's node too, which shows that this call hangs on no
    // node.
    scene->removeAllChildren();
    frames(29);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(SafeCallTest, FrameForNumCallsEachNumberAStepApartThenDone) {
    std::vector<std::string> events;
    common::frameForNum(
        node, 1, 3, [&](int64_t i) { events.push_back(std::to_string(i)); }, 6,
        [&] { events.push_back("done"); });
    EXPECT_EQ(events, std::vector<std::string>{"1"});  // the first at once
    frames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"1", "2"}));
    frames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"1", "2", "3"}));
    frames(5);
    EXPECT_EQ(events.size(), 3u);
    frames(1);  // one step after the last call
    EXPECT_EQ(events, (std::vector<std::string>{"1", "2", "3", "done"}));

    events.clear();
    // With the start above the end there is nothing to visit, and the finishing callback runs at
    // once, without waiting a step.
    common::frameForNum(
        node, 3, 1, [&](int64_t i) { events.push_back(std::to_string(i)); }, 6,
        [&] { events.push_back("done"); });
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

// The first entry is visited immediately and each later one a frame apart, so three frames
// complete four entries. The finishing callback needs one frame more.
TEST_F(SafeCallTest, FrameForListWalksInTableOrderAndStopsAtFalse) {
    Value table = Value::array({"a", "b", "c"});
    table.set("x", "keyed");
    std::vector<std::string> seen;
    bool done = false;
    const auto visit = [&](const engine::Key& k, const Value& v) {
        seen.push_back(k.toString() + "=" + v.toText());
    };
    common::frameForList(node, table, visit, 1, [&] { done = true; });
    frames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"1=a", "2=b", "3=c", "x=keyed"}));
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);

    // From a key on; a false value ends the walk as its end does.
    seen.clear();
    done = false;
    table.set(3, false);
    // The walk starts after the given key: key 1 is skipped and key 2 visited. The false at key 3
    // then ends it, so neither that entry nor the keyed one is seen.
    common::frameForList(
        node, table, visit, 1, [&] { done = true; }, engine::Key(1));
    frames(5);
    EXPECT_EQ(seen, std::vector<std::string>{"2=b"});
    EXPECT_TRUE(done);
}

}  // namespace
