/*
 * Checks the angle arithmetic of the wheels as plain calls, with no window: a cell, digit or prize
 * goes in and the rotation in degrees comes out. mod360 strips the whole turns, so the resting
 * place and the number of turns are judged apart. The tables count cells and prizes from 1 while
 * the helpers take an index from 0.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/action/integralrotate/integral_rotate.h"
#include "game/action/rotate/draw_helpers.h"

namespace {

namespace D = game::draws;

TEST(WheelAngles, TheTurntablePointsAtEachCellAfterWholeTurnsWithinTheBounds) {
    struct Case {
        int64_t cell;
        double mod;
    };
    // Ten cells stand 36 degrees apart: cell 5 rests at (5 - 1) * 36 = 144.
    for (const Case c : {Case{1, 0}, Case{2, 36}, Case{5, 144}, Case{6, 180}, Case{10, 324}}) {
        for (const double r : {0.0, 0.5, 0.999}) {
            const double t = D::rotationToCell(10, 4, 7, c.cell - 1, r);
            EXPECT_NEAR(D::mod360(t), c.mod, 1e-9) << "cell " << c.cell;
            EXPECT_GE(t, 360.0 * 4);
            EXPECT_LT(t, 360.0 * 7) << "4, 5 or 6 whole turns";
        }
    }
}

TEST(WheelAngles, TheGoldDialCarriesItsDigitsClockwiseAsPrinted) {
    // Clockwise from the top: 0, 6, 2, 8, 4, 5, 1, 7, 3, 9.
    const int64_t ring[10] = {0, 6, 2, 8, 4, 5, 1, 7, 3, 9};
    for (int64_t sector = 0; sector < 10; ++sector) {
        const int64_t digit = ring[sector];
        EXPECT_EQ(D::digitSector(digit), sector) << "digit " << digit;
        // The dial turns counter-clockwise by whole turns plus 36 per sector.
        EXPECT_NEAR(D::mod360(D::digitRotation(3, digit)), D::mod360(-36.0 * sector), 1e-9);
    }
    EXPECT_EQ(D::digitSector(6), 1) << "a 6 rests with sector 1 under the needle";
    EXPECT_EQ(D::digitSector(3), 8);
}

TEST(WheelAngles, TheAnniversaryDiscBringsEachPrizeUnderTheNeedle) {
    struct Case {
        int64_t prize;
        double disc;   // T mod 360
        double cells;  // (-T) mod 360, the prizes kept upright
    };
    for (const Case c :
         {Case{1, 0, 0}, Case{2, 315, 45}, Case{3, 270, 90}, Case{5, 180, 180}, Case{8, 45, 315}}) {
        for (const int64_t turns : {4, 5, 6}) {
            // Eight prizes take 45 degrees each and the disc rests short of a whole turn: prize 2
            // gives -45, which is 315.
            const double t = D::discRotation(turns, c.prize - 1);
            EXPECT_NEAR(D::mod360(t), c.disc, 1e-9) << "prize " << c.prize;
            EXPECT_NEAR(D::mod360(-t), c.cells, 1e-9);
        }
    }
    for (const double r : {0.0, 0.34, 0.67, 0.999}) {
        const int64_t w = D::wholeTurns(4, 7, r);
        EXPECT_GE(w, 4);
        EXPECT_LE(w, 6);
    }
}

TEST(WheelAngles, TheStarNeedleGoesTwoTurnsAndOneMoreWhenTooClose) {
    // Cell 1 uses k = 8; cell n > 1 uses n - 1.
    EXPECT_DOUBLE_EQ(game::IntegralRotate::getRotationLong(8, 0), 1080);
    EXPECT_DOUBLE_EQ(game::IntegralRotate::getRotationLong(2, 0), 810);
    // The target for k = 2 is 2 * 360 + 2 * 45 = 810. From 810 nothing is left to travel, so a
    // turn is added; from 400 there are 410 degrees left and 810 stands.
    EXPECT_DOUBLE_EQ(game::IntegralRotate::getRotationLong(2, 810), 1170) << "within one turn";
    EXPECT_DOUBLE_EQ(game::IntegralRotate::getRotationLong(2, 400), 810);
}

}  // namespace
