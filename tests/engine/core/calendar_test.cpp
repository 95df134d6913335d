#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "support/engine_fixture.h"

namespace {

class CalendarTest : public testing_support::EngineTest {};

double readCalendar() {
    return engine::Director::getInstance().getCalendarTime();
}

// What a test shows never hangs on the day it runs: the manual clock's calendar starts at the
// same second each test and moves only as the test steps it.
TEST_F(CalendarTest, TheManualCalendarStartsAtItsFixedDayAndMovesWithTheSteps) {
    EXPECT_DOUBLE_EQ(readCalendar(), engine::ManualClock::kCalendarStart);
    director().advance(2.5, 0.5);
    EXPECT_DOUBLE_EQ(readCalendar(), engine::ManualClock::kCalendarStart + 2.5);
    director().reset();
    EXPECT_DOUBLE_EQ(readCalendar(), engine::ManualClock::kCalendarStart);
}

TEST_F(CalendarTest, AReadOfTheRealCalendarInATestFailsItNamingTheCaller) {
    director().useRealClock();
    EXPECT_NONFATAL_FAILURE(readCalendar(), "calendar_test.cpp:12");
    director().useManualClock();
}

}  // namespace
