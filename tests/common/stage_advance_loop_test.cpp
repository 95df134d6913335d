/*
 * Checks the automatic and manual stage-raising buttons of a page, together with the guard that
 * allows one unanswered request at a time. The loop asks its page for everything through
 * callbacks, which the fixture answers from plain fields, so a test changes a condition between
 * two ticks and watches the next one. A press takes effect after 0.1 s, and the loop then ticks
 * every 0.5 s until a condition, the player or a missing answer ends it. Attempts are recorded as
 * "auto" or "once", which tells the loop's own from the single ones.
 */
#include "common/stage_advance_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using common::AdvanceGuard;
using common::StageAdvanceLoop;

TEST(AdvanceGuardTest, OneRequestInFlightGivenUpAfterTheLimit) {
    // The seat gives up on the 5th call (limit 4), the beast on the 6th (limit 5).
    for (const int limit : {4, 5}) {
        SCOPED_TRACE(limit);
        AdvanceGuard guard(limit);
        int sent = 0;
        std::vector<bool> answers;
        for (int i = 0; i < limit + 2; ++i)
            answers.push_back(guard.tick([&] { ++sent; }));
        // With a limit of 4, call 1 sends, calls 2 to 4 only wait, call 5 gives up with false, and
        // call 6 sends again. That makes two requests in six calls.
        std::vector<bool> expected(limit, true);
        expected.push_back(false);
        expected.push_back(true);  // the next call sends again
        EXPECT_EQ(answers, expected);
        EXPECT_EQ(sent, 2);
        guard.clear();  // an answer
        EXPECT_FALSE(guard.inFlight());
        EXPECT_TRUE(guard.tick([&] { ++sent; }));
        EXPECT_EQ(sent, 3);
    }
}

// A page on the manual clock: the rules are plain fields the test turns.
class StageAdvanceLoopTest : public testing_support::EngineTest {
  public:
    void SetUp() override {
        EngineTest::SetUp();
        page = engine::Node::create();
        scene->addChild(page);
        common::StageAdvanceRules r;
        r.canAdvance = [this] {
            log.push_back("can");
            return canAdvance;
        };
        r.coinsCover = [this] { return coins; };
        r.ingotsCover = [this] { return ingots; };
        r.needPrice = [this] { return price; };
        // The guard's answer is the attempt's answer, so its false on the fifth unanswered tick is
        // what ends the loop.
        r.autoAttempt = [this] { return guard.tick([this] { sent.push_back("auto"); }); };
        r.attemptOnce = [this] { sent.push_back("once"); };
        r.offerShortage = [this](std::function<void()> confirm) {
            // The counter rises before the silenced check, so offers counts the questions
            // considered, including those that were not shown. Returning false tells the loop to
            // buy without waiting for a confirmation.
            ++offers;
            if (silenced) return false;
            pending = std::move(confirm);
            return true;
        };
        r.silencedToday = [this] { return silenced; };
        r.ownStage = [this] { return stage; };
        r.showRunning = [this](bool on) { label = on ? "停止进阶" : "自动进阶"; };
        loop = StageAdvanceLoop::create(page, std::move(r));
    }
    void wait(double seconds) {
        // The steps are small so that delays of 0.1 s and 0.5 s fall due one after the other. The
        // tolerance keeps rounding in the sum from adding a step.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            step(0.05);
    }

    engine::NodePtr page;
    std::shared_ptr<StageAdvanceLoop> loop;
    AdvanceGuard guard{4};
    bool canAdvance = true, coins = true, ingots = true, silenced = false;
    int64_t price = 0, stage = 3;
    int offers = 0;
    std::function<void()> pending;
    std::vector<std::string> sent, log;
    std::string label = "自动进阶";
};

TEST_F(StageAdvanceLoopTest, UnansweredAttemptEndsTheLoopOnTheFifthTick) {
    loop->pressAuto();
    wait(0.1);
    EXPECT_TRUE(loop->isRunning());
    EXPECT_TRUE(sent.empty());  // the first tick 0.5 s after the start
    wait(0.5);
    EXPECT_EQ(sent, std::vector<std::string>{"auto"});
    EXPECT_EQ(label, "停止进阶");
    wait(1.5);  // ticks 2 to 4 wait for the answer
    EXPECT_TRUE(loop->isRunning());
    // The ticks fall at about 0.6, 1.1, 1.6 and 2.1 s after the press. The fifth, at 2.6 s, finds
    // the request still unanswered and stops without sending another.
    wait(0.5);
    EXPECT_FALSE(loop->isRunning());
    EXPECT_EQ(label, "自动进阶");
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(page->getNumberOfRunningActions(), 0u);
}

TEST_F(StageAdvanceLoopTest, AnswersLetTheNextTickSendAndAStageRiseStopsIt) {
    loop->pressAuto();
    wait(0.6);
    ASSERT_EQ(sent.size(), 1u);
    guard.clear();  // a failed attempt answered
    wait(0.5);
    EXPECT_EQ(sent.size(), 2u);
    guard.clear();
    stage = 4;  // the answer raised the stage; no redraw reached the page
    // The loop compares the stage with the one it started from, so the rise from 3 to 4 stops it
    // although nobody told it.
    wait(2.0);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_FALSE(loop->isRunning());
}

TEST_F(StageAdvanceLoopTest, StopConditionsEndTheLoopOnTheirTick) {
    struct Turn {
        const char* name;
        std::function<void(StageAdvanceLoopTest&)> apply;
    };
    const Turn turns[] = {
        {"top stage", [](StageAdvanceLoopTest& t) { t.canAdvance = false; }},
        {"coins", [](StageAdvanceLoopTest& t) { t.coins = false; }},
        {"ingots while buying",
         [](StageAdvanceLoopTest& t) {
             // A price above 0 means that materials must be bought. With too few ingots the loop
             // ends quietly, without the question that enough ingots would bring.
             t.price = 30;
             t.ingots = false;
         }},
        {"player", [](StageAdvanceLoopTest& t) { t.loop->pressAuto(); }},
        {"window", [](StageAdvanceLoopTest& t) { t.loop->stop(); }},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.name);
        loop->stop();
        guard.clear();
        sent.clear();
        canAdvance = coins = ingots = true;
        price = 0;
        loop->pressAuto();
        wait(0.6);
        ASSERT_EQ(sent.size(), 1u);
        // The answer is cleared before the change, so the guard would let the next tick send. The
        // stop can then come from the changed condition alone.
        guard.clear();
        turn.apply(*this);
        wait(0.5);
        EXPECT_FALSE(loop->isRunning());
        EXPECT_EQ(sent.size(), 1u);
        EXPECT_EQ(offers, 0);
        EXPECT_EQ(label, "自动进阶");
    }
}

TEST_F(StageAdvanceLoopTest, ManualPressWaitsAChecksCoinsAndAsksBeforeBuying) {
    coins = false;
    loop->pressAdvance();
    wait(0.2);
    EXPECT_TRUE(sent.empty());

    coins = true;
    price = 60;
    loop->pressAdvance();
    wait(0.05);
    EXPECT_EQ(offers, 0);  // 0.1 s later
    wait(0.1);
    ASSERT_EQ(offers, 1);
    ingots = false;
    // The ingots are checked again when the player confirms, since they may have been spent while
    // the question was open. The first confirmation sends nothing; the second, with ingots back,
    // sends one attempt.
    pending();
    EXPECT_TRUE(sent.empty());
    ingots = true;
    pending();
    EXPECT_EQ(sent, std::vector<std::string>{"once"});

    // Silenced today: the purchase goes at once, after the ingot check.
    silenced = true;
    loop->pressAdvance();
    wait(0.15);
    EXPECT_EQ(sent, (std::vector<std::string>{"once", "once"}));

    // A press while an automatic attempt is in flight still sends (the press is the player's).
    price = 0;
    silenced = false;
    loop->pressAuto();
    wait(0.6);
    // The manual press bypasses the guard, whose automatic request is still open, and also ends
    // the running loop.
    loop->pressAdvance();
    wait(0.15);
    EXPECT_EQ(sent, (std::vector<std::string>{"once", "once", "auto", "once"}));
    EXPECT_FALSE(loop->isRunning());
}

TEST_F(StageAdvanceLoopTest, ShortMaterialsConfirmedOnceOrBoughtInALoop) {
    price = 40;
    loop->pressAuto();
    wait(0.15);
    ASSERT_EQ(offers, 1);
    // The question comes before the loop starts, so nothing ticks while it is open.
    EXPECT_FALSE(loop->isRunning());
    pending();  // confirmed without the day's tick: one attempt, then idle
    EXPECT_EQ(sent, std::vector<std::string>{"once"});
    wait(1.0);
    EXPECT_FALSE(loop->isRunning());

    // With the tick: the buying loop steps every 0.5 s without asking again.
    silenced = true;
    loop->pressAuto();
    wait(0.15);
    EXPECT_TRUE(loop->isRunning());
    wait(0.5);
    EXPECT_EQ(sent.back(), "auto");
    guard.clear();
    wait(0.5);
    // The three attempts are the confirmed one and two from the loop. The question was considered
    // once per press and not at each tick, hence 2 below.
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(offers, 2);
    ingots = false;
    guard.clear();
    wait(0.5);
    EXPECT_FALSE(loop->isRunning());
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(StageAdvanceLoopTest, MaterialsRunningOutInTheButtonLoopGoBackToTheQuestion) {
    loop->pressAuto();
    wait(0.6);
    guard.clear();
    price = 20;
    // The price appears between two ticks. The next tick sends nothing, ends the loop and asks, so
    // the player does not start paying without having agreed.
    wait(0.5);
    EXPECT_FALSE(loop->isRunning());
    ASSERT_EQ(offers, 1);
    EXPECT_EQ(sent.size(), 1u);

    // Silenced: the buying loop takes over at once and steps on.
    silenced = true;
    price = 0;
    loop->pressAuto();
    wait(0.6);
    ASSERT_EQ(sent.size(), 2u);
    guard.clear();
    price = 20;
    wait(0.5);
    EXPECT_TRUE(loop->isRunning());
    EXPECT_EQ(offers, 2);
    // The tick that discovers the shortage only switches to buying. The first purchase follows one
    // interval later, which is why the count is still 2 here and 3 after another 0.5 s.
    EXPECT_EQ(sent.size(), 2u);
    wait(0.5);
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(StageAdvanceLoopTest, StopCancelsAPendingPressAndThePageTakesTheLoopAlong) {
    loop->pressAuto();
    // The stop falls inside the 0.1 s before the press takes effect, so it must cancel the waiting
    // start as well as a running loop.
    loop->stop();
    wait(1.0);
    EXPECT_FALSE(loop->isRunning());
    EXPECT_TRUE(sent.empty());

    loop->pressAuto();
    wait(0.6);
    page->removeFromParent();
    // The scene's hold ended with the removal, and this drops the fixture's. The loop object
    // outlives the page, so every later call has to cope with a missing node: the last press
    // starts nothing.
    page.reset();
    wait(2.0);
    EXPECT_EQ(sent.size(), 1u);
    loop->stop();  // the node is gone: nothing to cancel, nothing breaks
    loop->pressAuto();
    wait(1.0);
    EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
