/*
 * Checks the steps that place a fighter: slot to grid point, grid point to screen point and back,
 * and career to type. The functions of BattleGrid are static and take their cell count from the
 * BattleTestConf record, so one test swaps that global for a record without a usable count. The
 * other tests work with the shipped record of 80 cells.
 */
#include "game/battle/battle_grid.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/lazy_loader.h"
#include "engine/core/value.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Vec2;
using game::BattleGrid;

class BattleGridTest : public testing_support::ConfigTest {};

struct SlotCase {
    int64_t slot;
    Vec2 left;
    Vec2 right;
};

// The shipped tuning record; the sides mirror about column 40 and slot 10 is lifted to row 48.
constexpr SlotCase kSlots[] = {
    {1, {22, 19}, {58, 19}},  {2, {24, 7}, {56, 7}}, {3, {22, -5}, {58, -5}},
    {4, {14, 19}, {66, 19}},  {5, {16, 7}, {64, 7}}, {6, {14, -5}, {66, -5}},
    {7, {6, 19}, {74, 19}},   {8, {8, 7}, {72, 7}},  {9, {6, -5}, {74, -5}},
    {10, {16, 48}, {64, 48}},
};

TEST_F(BattleGridTest, EverySlotOfBothSidesLandsOnItsGridPoint) {
    for (const SlotCase& c : kSlots) {
        const auto left = BattleGrid::pos2grid(c.slot, true);
        // Leaving the second argument out selects the right side. With the mirror at column 40, x
        // becomes 80 - x: slot 1 stands at 22 on the left and 58 on the right.
        const auto right = BattleGrid::pos2grid(c.slot);
        ASSERT_TRUE(left && right) << "slot " << c.slot;
        EXPECT_EQ(left->x, c.left.x) << "slot " << c.slot;
        EXPECT_EQ(left->y, c.left.y) << "slot " << c.slot;
        EXPECT_EQ(right->x, c.right.x) << "slot " << c.slot;
        EXPECT_EQ(right->y, c.right.y) << "slot " << c.slot;
    }
}

TEST_F(BattleGridTest, AbsentZeroAndNegativeSlotsStandOnSlotOneAndSlotsPastTenAreRefused) {
    const auto one = BattleGrid::pos2grid(1, true);
    for (std::optional<int64_t> slot :
         {std::optional<int64_t>(), std::optional<int64_t>(0), std::optional<int64_t>(-3)}) {
        const auto p = BattleGrid::pos2grid(slot, true);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->x, one->x);
        EXPECT_EQ(p->y, one->y);
    }
    // Capturing starts after the accepted slots, so the two errors belong to the two refused
    // calls, one for each.
    testing_support::LogCapture log;
    EXPECT_FALSE(BattleGrid::pos2grid(11));
    EXPECT_FALSE(BattleGrid::pos2grid(255, true));
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(BattleGridTest, ScreenPointsOnTheDesignScreenAndBackAgain) {
    // 1280 x 720 over 80 cells: 16 x 9 points a cell, row 0 at 190.
    EXPECT_DOUBLE_EQ(BattleGrid::gridSizeX(), 16);
    EXPECT_DOUBLE_EQ(BattleGrid::gridSizeY(), 9);
    // Slot 1 on the left is {22, 19}: x is 22 * 16 = 352 and y is 190 + 19 * 9 = 361.
    const Vec2 s1 = BattleGrid::gridPosToScreenPos(*BattleGrid::pos2grid(1, true));
    EXPECT_DOUBLE_EQ(s1.x, 352);
    EXPECT_DOUBLE_EQ(s1.y, 361);
    // Slot 9 on the right is {74, -5}, and a negative row goes below row 0: 190 - 5 * 9 = 145.
    const Vec2 s9 = BattleGrid::gridPosToScreenPos(*BattleGrid::pos2grid(9));
    EXPECT_DOUBLE_EQ(s9.x, 1184);
    EXPECT_DOUBLE_EQ(s9.y, 145);
    // Fractions and points outside the field must survive the round trip, so neither direction may
    // round to a cell or clamp.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-20.5, -7.25}, Vec2{100, 48}, Vec2{0.125, 3.5}}) {
        const Vec2 back = BattleGrid::screenPosToGridPos(BattleGrid::gridPosToScreenPos(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
}

TEST_F(BattleGridTest, MissingOrBrokenGridCountFallsBackToTwentyFour) {
    for (engine::Value count : {engine::Value(), engine::Value(0)}) {
        engine::Value conf = engine::Value::table();
        // A nil count leaves the key out altogether, so the loop tries a missing count first and
        // then a count of 0, which would otherwise divide by zero.
        if (!count.isNil()) conf.set("max_grid", count);
        auto& loader = base::LazyLoader::getInstance();
        loader.getGlobal("BattleTestConf");
        loader.defineGlobal("BattleTestConf", conf);
        // With 24 cells a cell is 1280 / 24, about 53.3, wide and 720 / 24 = 30 high. Row 0 stays
        // at 190, since it does not depend on the count.
        EXPECT_DOUBLE_EQ(BattleGrid::gridSizeX(), 1280.0 / 24);
        EXPECT_DOUBLE_EQ(BattleGrid::gridSizeY(), 30);
        EXPECT_DOUBLE_EQ(BattleGrid::gridPosToScreenPos({0, 0}).y, 190);
    }
}

TEST_F(BattleGridTest, CareersOutsideOneToFourCountAsThree) {
    for (auto [career, type] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 3}, {5, 3}, {-1, 3}})
        EXPECT_EQ(BattleGrid::Career2Type(career), type) << career;
}

}  // namespace
