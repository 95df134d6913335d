/*
 * Drives a Scheduler by hand with made-up frame times and checks which callbacks run, in what
 * order and with what elapsed time. Each test builds its own Scheduler, registers callbacks that
 * count or record their calls, then steps it through update, so no real clock is involved.
 * Callbacks that change the scheduler while it is running are covered as well as plain timing. The
 * error test also installs a handler that lives outside the scheduler and has to clear it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/error_boundary.h"
#include "engine/core/scheduler.h"

using engine::Scheduler;

namespace {

// Collects names in the order their callbacks ran. The closures hold a pointer to this object, so
// it must stay in place for as long as an update may call them. The name is captured by value, so
// a temporary may be passed.
struct Recorder {
    std::vector<std::string> calls;
    Scheduler::Callback make(const std::string& name) {
        return [this, name](double) { calls.push_back(name); };
    }
};

void run(Scheduler& s, int frames, double dt) {
    for (int i = 0; i < frames; ++i)
        s.update(dt);
}

}  // namespace

TEST(Scheduler, IntervalFiresOnTheFrameItIsReachedAndPassesElapsedTime) {
    Scheduler s;
    std::vector<double> dts;
    s.schedule([&](double dt) { dts.push_back(dt); }, nullptr, 1.0);
    // Nine tenths sum to about 0.9, still short of the 1.0 interval.
    run(s, 9, 0.1);
    EXPECT_TRUE(dts.empty());
    s.update(0.1);  // ten tenths reach 1 s despite rounding
    ASSERT_EQ(dts.size(), 1u);
    // The callback gets the whole time gathered since it was scheduled, not the 0.1 of the frame
    // that set it off.
    EXPECT_NEAR(dts[0], 1.0, 1e-9);
    run(s, 10, 0.1);
    EXPECT_EQ(dts.size(), 2u);
}

TEST(Scheduler, TimesDelayAndPerFrame) {
    Scheduler s;
    Recorder r;
    // The last argument caps the calls: it fires at 0.5 and 1.0 and then stops, though 3 s would
    // hold six intervals.
    s.schedule(r.make("twice"), nullptr, 0.5, 2);
    // A count of 0 sets no limit. The delay stands in for the first interval, so the first call
    // comes at 0.25 and not at 1.0.
    s.schedule(r.make("delayed"), nullptr, 1.0, 0, /*delay=*/0.25);
    s.scheduleUpdate(r.make("frame"), nullptr);
    run(s, 12, 0.25);  // 3 s
    auto count = [&](const std::string& n) {
        return std::count(r.calls.begin(), r.calls.end(), n);
    };
    EXPECT_EQ(count("twice"), 2);
    EXPECT_EQ(count("frame"), 12);
    EXPECT_EQ(count("delayed"), 3);    // at 0.25, 1.25, 2.25
    EXPECT_EQ(r.calls[0], "delayed");  // first frame: delay reached before the per-frame entry
}

TEST(Scheduler, PerFrameEntriesGetEachFramesTime) {
    Scheduler s;
    std::vector<double> dts;
    s.scheduleUpdate([&](double dt) { dts.push_back(dt); }, nullptr);
    s.update(0.5);
    s.update(0.25);
    s.update(0.25);
    EXPECT_EQ(dts, (std::vector<double>{0.5, 0.25, 0.25}));
}

TEST(Scheduler, NoBurstAfterALongFrame) {
    Scheduler s;
    int n = 0;
    s.schedule([&](double) { ++n; }, nullptr, 0.1);
    // Fifty intervals fit into this frame, yet it gives one call. The other 49 are dropped and not
    // made up later, since the next 0.1 s adds just one.
    s.update(5.0);
    EXPECT_EQ(n, 1);
    s.update(0.1);
    EXPECT_EQ(n, 2);
}

TEST(Scheduler, OrderIsPriorityThenInsertion) {
    Scheduler s;
    Recorder r;
    s.scheduleUpdate(r.make("a"), nullptr);
    // Registered second but runs first, as kPrioritySystem sorts before the default priority and
    // 10 sorts after it. Entries of equal priority, a and b, keep the order they were added in.
    s.scheduleUpdate(r.make("system"), nullptr, Scheduler::kPrioritySystem);
    s.scheduleUpdate(r.make("b"), nullptr);
    s.scheduleUpdate(r.make("late"), nullptr, 10);
    s.update(0.016);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"system", "a", "b", "late"}));
}

TEST(Scheduler, ChangesFromInsideCallbacks) {
    Scheduler s;
    Recorder r;
    // Declared ahead so the first callback can capture both by reference; their real values arrive
    // when scheduleUpdate returns, before any update runs.
    engine::ScheduleId second = 0;
    engine::ScheduleId self = 0;
    self = s.scheduleUpdate(
        [&](double) {
            r.calls.push_back("first");
            s.unschedule(second);  // not yet run this frame: never runs
            s.unschedule(self);
            s.scheduleUpdate(r.make("added"), nullptr);  // starts next frame
        },
        nullptr);
    second = s.scheduleUpdate(r.make("second"), nullptr);
    s.update(0.1);
    EXPECT_EQ(r.calls, std::vector<std::string>{"first"});
    s.update(0.1);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(s.entryCount(), 1u);
}

TEST(Scheduler, TargetsPauseAndUnscheduleTogether) {
    Scheduler s;
    int a = 0, b = 0;
    // Targets are told apart by address alone, so two ints with the same value serve as two
    // targets.
    const int ta = 0, tb = 0;
    s.scheduleUpdate([&](double) { ++a; }, &ta);
    s.schedule([&](double) { ++a; }, &ta, 0.2);
    s.scheduleUpdate([&](double) { ++b; }, &tb);
    s.pauseTarget(&ta);
    EXPECT_TRUE(s.isTargetPaused(&ta));
    run(s, 5, 0.1);
    EXPECT_EQ(a, 0);
    s.resumeTarget(&ta);
    run(s, 2, 0.1);  // paused time did not accumulate: the 0.2 s entry fires on the 2nd frame
    // Two per-frame calls and one from the 0.2 s entry.
    EXPECT_EQ(a, 3);
    s.unscheduleAllForTarget(&ta);
    run(s, 3, 0.1);
    EXPECT_EQ(a, 3);
    // Frames 5 + 2 + 3: pausing, resuming and unscheduling the other target never held this one
    // back.
    EXPECT_EQ(b, 10);
}

// A target's entries are found through its index, also when they were added, paused or
// unscheduled from inside a callback, and only its own entries are touched.
TEST(Scheduler, TargetEntriesFollowChangesMadeDuringAnUpdate) {
    Scheduler s;
    int a = 0, b = 0, c = 0;
    const int ta = 0, tb = 0;
    engine::ScheduleId added = 0;
    // With a delay of 0 this runs within the first update, so the calls inside it change entries
    // while the scheduler is working through them.
    s.scheduleOnce(
        [&](double) {
            added = s.scheduleUpdate([&](double) { ++a; }, &ta);  // still waiting to join
            s.pauseTarget(&ta);                                    // reaches the waiting one
            s.scheduleUpdate([&](double) { ++b; }, &tb);
            s.unscheduleAllForTarget(&tb);  // and drops a waiting one
        },
        nullptr, 0);
    s.scheduleUpdate([&](double) { ++c; }, &tb);
    s.update(0.1);
    EXPECT_TRUE(s.isScheduled(added));
    EXPECT_TRUE(s.isTargetPaused(&ta));
    EXPECT_FALSE(s.isTargetPaused(&tb));
    EXPECT_EQ(s.entryCount(), 1u) << "the once entry ran out, tb's went";
    run(s, 3, 0.1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b + c, 0) << "tb's entries went before their turn came";
    s.resumeTarget(&ta);
    run(s, 2, 0.1);
    EXPECT_EQ(a, 2);

    // A target whose entries are gone has none to pause, and a new entry starts fresh.
    s.unschedule(added);
    EXPECT_FALSE(s.isScheduled(added));
    s.pauseTarget(&ta);
    EXPECT_FALSE(s.isTargetPaused(&ta));
    s.scheduleUpdate([&](double) { ++a; }, &ta);
    s.update(0.1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(s.entryCount(), 1u);
    s.unscheduleAll();
    EXPECT_EQ(s.entryCount(), 0u);
    s.update(0.1);
    EXPECT_EQ(a, 3);
}

TEST(Scheduler, TimeScaleStretchesTime) {
    Scheduler s;
    int n = 0;
    s.scheduleOnce([&](double) { ++n; }, nullptr, 1.0);
    s.setTimeScale(0.5);
    // At half speed 19 frames of 0.1 make 0.95 s, and the 20th reaches the 1.0 s delay.
    run(s, 19, 0.1);
    EXPECT_EQ(n, 0);
    s.update(0.1);
    EXPECT_EQ(n, 1);
    // An entry scheduled once removes itself after it has fired.
    EXPECT_EQ(s.entryCount(), 0u);
}

TEST(Scheduler, AThrowingCallbackIsReportedAndTheOthersRun) {
    Scheduler s;
    std::vector<std::string> seen;
    engine::setErrorHandler([&](const std::string& what, const std::string& where) {
        seen.push_back(where + ": " + what);
    });
    int after = 0;
    s.scheduleUpdate([](double) { throw std::runtime_error("boom"); }, nullptr);
    s.scheduleUpdate([&](double) { ++after; }, nullptr);
    s.update(0.1);
    s.update(0.1);
    // The handler refers to the local seen and is not tied to this Scheduler, so it must be gone
    // before the test returns.
    engine::setErrorHandler(nullptr);
    EXPECT_EQ(after, 2);
    ASSERT_EQ(seen.size(), 2u);  // a repeating callback keeps running, and reporting
    EXPECT_EQ(seen[0], "scheduled callback: boom");
}
