/*
 * Tests two kinds of cooldown over a widget: an image timer, of which one runs at a time, and
 * drawn sectors, which are addressed by id. The polygon test compares vertices without any clock.
 * The other tests step the frames by hand, then check labels, percentages or angles and whether
 * the target takes touches again at the end. The manager is a shared instance, so the fixture
 * resets it before and after each test. Timer counts show that refused or ended cooldowns leave no
 * ticket behind.
 */
#include "common/cd_play_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/label_sizing.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/progress_timer.h"
#include "services/global_time_ticket.h"
#include "support/config_fixture.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/screen_checks.h"

using common::CDPlayManager;
using engine::Vec2;

namespace {

const std::string kImage = "images/panel_rgb_30x20.png";

// An angle that draws nothing gives an empty list. The points are returned by value because the
// node ends with this function.
std::vector<Vec2> polygon(double w, double h, double angle) {
    auto node = engine::DrawNode::create();
    CDPlayManager::drawPolygon(node, {w, h}, angle);
    if (node->getPrimitives().empty()) return {};
    EXPECT_EQ(node->getPrimitives().size(), 1u);
    return node->getPrimitives()[0].points;
}

// Draw nodes live on the director: a fresh one per test.
class CDPolygonTest : public testing_support::EngineTest {};

TEST_F(CDPolygonTest, SectorShapesByAngle) {
    // A ray at this angle from the centre meets the top edge tan(angle) times the half side, 55,
    // away from its middle: about 0.96 for 1 degree and 31.75 for 30 degrees.
    const double t1 = std::tan(1 * std::acos(-1.0) / 180) * 55;
    const double t30 = std::tan(30 * std::acos(-1.0) / 180) * 55;
    // The points outline what remains once the angle is cut away clockwise from the top middle, so
    // 180 leaves the left half. At 45, 135, 225 and 315 degrees the ray of the square meets a
    // corner exactly, and that corner is listed twice. Negative angles, angles from 360 on and a
    // zero width draw nothing.
    struct Case {
        double w, h, angle;
        std::vector<Vec2> points;
    } cases[] = {
        {110, 110, 0, {{55, 110}, {55, 55}, {55, 0}}},
        {110,
         110,
         30,
         {{55, 55}, {55, 110}, {0, 110}, {0, 0}, {110, 0}, {110, 110}, {55 + t30, 110}}},
        {110, 110, 45, {{55, 55}, {55, 110}, {0, 110}, {0, 0}, {110, 0}, {110, 110}, {110, 110}}},
        {110,
         110,
         60,
         {{0, 0}, {110, 0}, {110, 55}, {110, 55 + t30}, {55, 55}, {55, 110}, {0, 110}}},
        {110, 110, 90, {{0, 0}, {110, 0}, {110, 55}, {55, 55}, {55, 110}, {0, 110}}},
        {110, 110, 135, {{0, 0}, {110, 0}, {110, 0}, {55, 55}, {55, 110}, {0, 110}}},
        {110, 110, 180, {{0, 0}, {55, 0}, {55, 55}, {55, 110}, {0, 110}}},
        {110, 110, 225, {{0, 0}, {0, 0}, {55, 55}, {55, 110}, {0, 110}}},
        {110, 110, 270, {{0, 55}, {55, 55}, {55, 110}, {0, 110}}},
        {110, 110, 315, {{0, 110}, {55, 55}, {55, 110}, {0, 110}}},
        {110, 110, 359, {{55 - t1, 110}, {55, 55}, {55, 110}}},
        {110, 110, 360, {}},
        {110, 110, 400, {}},
        {110, 110, -1, {}},
        {110, 110, -90, {}},
        // A wide rectangle: the corner lies at atan(2) = 63.4 degrees.
        {100, 50, 45, {{50, 25}, {50, 50}, {0, 50}, {0, 0}, {100, 0}, {100, 50}, {75, 50}}},
        {100, 50, 90, {{0, 0}, {100, 0}, {100, 25}, {50, 25}, {50, 50}, {0, 50}}},
        {0, 50, 45, {}},
    };
    for (const Case& c : cases) {
        const auto got = polygon(c.w, c.h, c.angle);
        // The sizes must agree before the loop indexes both lists, so a mismatch stops the test
        // here.
        ASSERT_EQ(got.size(), c.points.size()) << c.w << "x" << c.h << " at " << c.angle;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.points[i].x, 1e-9) << c.angle << " vertex " << i;
            EXPECT_NEAR(got[i].y, c.points[i].y, 1e-9) << c.angle << " vertex " << i;
        }
    }
    auto node = engine::DrawNode::create();
    CDPlayManager::drawPolygon(node, {110, 110}, 90);
    const auto& p = node->getPrimitives()[0];
    EXPECT_EQ(p.kind, engine::DrawPrimitiveKind::Polygon);
    EXPECT_FLOAT_EQ(p.fillColor.a, 0.3f);
    EXPECT_EQ(p.borderWidth, 0.5);
    // Drawing on a node that already holds a sector clears it first, even when the new angle adds
    // nothing.
    CDPlayManager::drawPolygon(node, {110, 110}, 360);
    EXPECT_TRUE(node->getPrimitives().empty()) << "cleared";
    // A null node is accepted, and the line passes by not crashing.
    CDPlayManager::drawPolygon(nullptr, {110, 110}, 90);
}

class CDPlayManagerTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        CDPlayManager::getInstance().reset();
    }
    void TearDown() override {
        testing_support::checkStandingScreens();
        CDPlayManager::getInstance().reset();
        ConfigTest::TearDown();
    }
    std::shared_ptr<engine::Widget> icon() {
        auto w = engine::Widget::create();
        w->setContentSize({80, 80});
        w->setPosition(200, 200);  // on screen, as a window's icon stands
        // Touch is switched on explicitly because the tests watch it go off during a cooldown and
        // come back after it.
        w->setTouchEnabled(true);
        scene->addChild(w);
        return w;
    }
    CDPlayManager& mgr() { return CDPlayManager::getInstance(); }
};

TEST_F(CDPlayManagerTest, IconCooldownCountsDownAndEnds) {
    auto target = icon();
    auto progress = mgr().playCdWithIcon(target, 10, kImage);
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(target->isTouchEnabled());
    EXPECT_EQ(progress->getPercentage(), 100);
    EXPECT_EQ(mgr().getIconLabel()->getString(), "10秒");
    // Ten steps of 0.1 s make one second of ten, so the label falls to 9 and the timer to 90
    // percent.
    for (int i = 0; i < 10; ++i)
        step(0.1);
    EXPECT_EQ(mgr().getIconLabel()->getString(), "9秒");
    EXPECT_NEAR(progress->getPercentage(), 90, 1e-9);
    // These 90 steps complete the ten seconds. The timer stands at 0 percent with its label for
    // one tick more, and only the next tick removes it and gives the touch back.
    for (int i = 0; i < 90; ++i)
        step(0.1);
    EXPECT_EQ(progress->getPercentage(), 0);
    ASSERT_NE(mgr().getIconLabel(), nullptr);
    EXPECT_EQ(mgr().getIconLabel()->getString(), "0秒");
    step(0.1);  // the tick after 0 %
    EXPECT_EQ(mgr().getIconProgress(), nullptr);
    EXPECT_TRUE(target->isTouchEnabled());
    EXPECT_EQ(progress->getParent(), nullptr);

    // The call returns before it touches the target, so a missing picture cannot leave an icon
    // locked.
    EXPECT_EQ(mgr().playCdWithIcon(target, 10, ""), nullptr);  // no image: nothing
    EXPECT_TRUE(target->isTouchEnabled());
}

TEST_F(CDPlayManagerTest, EqualEndsAndBadSecondsStartNothing) {
    auto target = icon();
    testing_support::LogCapture log;
    const size_t timers = services::GlobalTimeTicket::getInstance().size();
    // Equal start and end values leave nothing to sweep. This call and the three below are refused
    // with one logged error each, and they return null or 0, which is never the id of a running
    // cooldown.
    EXPECT_EQ(mgr().playCdWithIcon(target, 5, kImage, CDPlayManager::circle_type, 1000, 40, 40),
              nullptr);
    EXPECT_EQ(mgr().playCdWithIcon(target, -1, kImage), nullptr);
    EXPECT_EQ(mgr().PlayCDWithDraw(target, 5, true, CDPlayManager::circle_type, 1000, 30, 30), 0);
    EXPECT_EQ(mgr().PlayCDWithDraw(target, NAN), 0);
    EXPECT_EQ(log.errors().size(), 4u);
    EXPECT_TRUE(target->isTouchEnabled());
    EXPECT_EQ(services::GlobalTimeTicket::getInstance().size(), timers);
}

TEST_F(CDPlayManagerTest, ASecondIconCooldownEndsTheFirstCleanly) {
    auto first = icon();
    auto second = icon();
    const size_t timers = services::GlobalTimeTicket::getInstance().size();
    auto one = mgr().playCdWithIcon(first, 10, kImage);
    step(0.1);
    // There is one place for an icon cooldown, so starting the second ends the first completely:
    // its node is detached, its target takes touches again and its timer is gone. That leaves one
    // timer more than before, not two.
    auto two = mgr().playCdWithIcon(second, 1, kImage);
    EXPECT_TRUE(first->isTouchEnabled());
    EXPECT_EQ(one->getParent(), nullptr);
    EXPECT_FALSE(second->isTouchEnabled());
    EXPECT_EQ(services::GlobalTimeTicket::getInstance().size(), timers + 1);
    // 120 steps of 0.01 s make 1.2 s, a little more than the cooldown of 1 s.
    for (int i = 0; i < 120; ++i)
        step(0.01);
    EXPECT_TRUE(second->isTouchEnabled());
    EXPECT_EQ(services::GlobalTimeTicket::getInstance().size(), timers);
}

TEST_F(CDPlayManagerTest, DrawnCooldownSweepsAndEnds) {
    auto target = icon();
    // 3.6 s for 360 degrees is 0.01 s for each degree, so every step below is exactly one tick.
    const int64_t id = mgr().PlayCDWithDraw(target, 3.6, true);
    ASSERT_GT(id, 0);
    const auto* cd = mgr().getDrawCd(id);
    ASSERT_NE(cd, nullptr);
    EXPECT_TRUE(cd->cd->getPrimitives().empty());  // empty until the first tick
    EXPECT_FALSE(target->isTouchEnabled());
    step(0.01);
    EXPECT_EQ(cd->cur_per, 1);
    EXPECT_EQ(cd->label->getString(), "3.6秒");
    EXPECT_EQ(cd->cd->getPrimitives().size(), 1u);
    // Together with the first step these are ten ticks, or 0.1 s, which takes the label from 3.6
    // to 3.5.
    for (int i = 0; i < 9; ++i)
        step(0.01);
    EXPECT_EQ(cd->label->getString(), "3.5秒");
    // 350 further ticks bring the angle to 360. Nothing is left to draw then, but the entry stays
    // until the following tick removes it.
    for (int i = 0; i < 350; ++i)
        step(0.01);
    // The entry is asked for again by id from here on, as an earlier pointer is of no use once the
    // manager has removed it.
    ASSERT_NE(mgr().getDrawCd(id), nullptr);
    EXPECT_EQ(mgr().getDrawCd(id)->cur_per, 360);
    EXPECT_TRUE(mgr().getDrawCd(id)->cd->getPrimitives().empty());
    step(0.01);
    EXPECT_EQ(mgr().getDrawCd(id), nullptr);
    EXPECT_TRUE(target->isTouchEnabled());
    EXPECT_EQ(mgr().PlayCDWithDraw(target, 1), id + 1);  // numbers are not reused
    mgr().removeAllDrawCd();
    EXPECT_EQ(mgr().drawCdCount(), 0u);
}

TEST_F(CDPlayManagerTest, PauseAndResumeKeepThePace) {
    auto target = icon();
    const int64_t id = mgr().PlayCDWithDraw(target, 10);
    // 360 degrees over 10 s: a tick every 1/36 s; frames of that length.
    const double frame = 10.0 / 360;
    // 144 frames of 1/36 s are 4 s and 144 degrees. The tolerance of one degree allows for a tick
    // that falls just beside a frame.
    for (int i = 0; i < 144; ++i)
        step(frame);  // 4 s
    mgr().stopDrawCdById(id);
    const double reached = mgr().getDrawCd(id)->cur_per;
    EXPECT_NEAR(reached, 144, 1);
    for (int i = 0; i < 100; ++i)
        step(frame);
    EXPECT_EQ(mgr().getDrawCd(id)->cur_per, reached);
    mgr().startDrawCdById(id);
    // A second timer would double the pace and finish the remaining 216 degrees in about 3 s
    // instead of the 6 s expected below.
    mgr().startDrawCdById(id);  // already playing: ignored
    int frames = 0;
    // The limit on frames turns a cooldown that never ends into a failed check instead of an
    // endless loop.
    while (mgr().getDrawCd(id) != nullptr && frames < 1000) {
        step(frame);
        ++frames;
    }
    EXPECT_NEAR(frames * frame, 6, 0.1);

    // Ids that were never given out are ignored by all three calls.
    mgr().stopDrawCdById(999);
    mgr().startDrawCdById(999);
    mgr().removeCDById(999);

    // The 3 s stepped here exceed the 2 s asked for, yet a bar stays and keeps its target locked.
    // Whoever starts one has to remove it by id, which also gives the touch back.
    const int64_t bar = mgr().PlayCDWithDraw(target, 2, false, CDPlayManager::bar_type);
    for (int i = 0; i < 300; ++i)
        step(0.01);
    ASSERT_NE(mgr().getDrawCd(bar), nullptr) << "bars are not animated";
    EXPECT_FALSE(target->isTouchEnabled());
    mgr().removeCDById(bar);
    EXPECT_TRUE(target->isTouchEnabled());
}

}  // namespace
