/*
 * Checks repeating and one-shot timers by adding callbacks that count or record, then moving the
 * director's clock by hand and looking at the totals. A timer is addressed by its name or by the
 * id that add returns, and the tests cover how the two interact, as well as replacement, re-arming
 * and removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/global_time_ticket.h"
#include "support/engine_fixture.h"

using services::GlobalTimeTicket;

class GlobalTimeTicketTest : public testing_support::EngineTest {
  protected:
    GlobalTimeTicket& tickets = GlobalTimeTicket::getInstance();
};

TEST_F(GlobalTimeTicketTest, TimesCountAndNamesVanishWhenDone) {
    int once = 0, thrice = 0, forever = 0;
    tickets.add([&] { ++once; }, 0.5, 1, "once");
    tickets.add([&] { ++thrice; }, 0.2, 3, "thrice");
    // A times value of 0 repeats until removed; with no name given, the returned id is the handle
    // to it.
    const auto id = tickets.add([&] { ++forever; }, 0.1, 0);
    // One second in steps of 0.1 gives the endless timer ten calls, while the others stop at their
    // own counts of 1 and 3.
    director().advance(1.0, 0.1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(forever, 10);
    EXPECT_FALSE(tickets.hasTicket("once"));
    EXPECT_FALSE(tickets.hasTicket("thrice"));
    EXPECT_TRUE(tickets.hasTicket(id));
    tickets.remove(std::to_string(id));  // an id given as text
    director().advance(1.0, 0.1);
    EXPECT_EQ(forever, 10);
}

TEST_F(GlobalTimeTicketTest, ReaddingANameReplacesTheTimer) {
    std::vector<std::string> calls;
    tickets.add([&] { calls.push_back("old"); }, 0.1, 0, "t");
    tickets.add([&] { calls.push_back("new"); }, 0.1, 0, "t");
    step(0.1);
    EXPECT_EQ(calls, std::vector<std::string>{"new"});
    tickets.remove("t");
    step(0.1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(tickets.size(), 0u);
}

TEST_F(GlobalTimeTicketTest, RestartingAOneShotFromItsOwnCallback) {
    // The debounce pattern: a one-shot that re-arms itself under its name.
    int fired = 0;
    // A named std::function, because the lambda passes itself to add again; it is captured by
    // reference, so it must outlive the timers.
    std::function<void()> fn = [&] {
        ++fired;
        // The new timer takes the name while the old one is still in its callback, so cleaning up
        // the finished one must not drop its successor. Calls come at 5, 10 and 15 seconds, and
        // the third does not re-arm.
        if (fired < 3) tickets.add(fn, 5, 1, "delayflush");
    };
    tickets.add(fn, 5, 1, "delayflush");
    director().advance(15.0, 0.5);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(tickets.hasTicket("delayflush"));
}

TEST_F(GlobalTimeTicketTest, DelayTicketAndRemoveAll) {
    int a = 0, b = 0;
    tickets.delayTimeTicket(0.3, [&] { ++a; });
    tickets.add([&] { ++b; }, 0.1, 0, "b");
    director().advance(0.3, 0.1);
    EXPECT_EQ(a, 1);
    tickets.removeAll();
    director().advance(0.3, 0.1);
    EXPECT_EQ(b, 3);
    // An empty callback is refused with id 0, so 0 can be read as "no timer".
    EXPECT_EQ(tickets.add(nullptr, 1, 1, "none"), 0u);
}

TEST_F(GlobalTimeTicketTest, ANameOfDigitsReplacesOnlyTheTimerOfThatName) {
    int unnamed = 0, named = 0;
    const auto id = tickets.add([&] { ++unnamed; }, 0.1, 0);
    // The name happens to spell the other timer's id: that timer is not the one replaced.
    tickets.add([&] { ++named; }, 0.1, 0, std::to_string(id));
    step(0.1);
    EXPECT_EQ(unnamed, 1);
    EXPECT_EQ(named, 1);
    EXPECT_TRUE(tickets.hasTicket(id));
    EXPECT_TRUE(tickets.hasTicket(std::to_string(id)));
}
