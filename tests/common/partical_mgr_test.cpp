/*
 * Plays particle shows from table rows and checks which one runs, which ones wait and how long
 * their pieces live. A row of type 0 scatters sprites, one of type 1 plays a skeleton. The fixture
 * writes the rows into the configuration, and the tests ask the shared manager for them by id,
 * then advance the director to let time pass. Since the manager is a single shared object, it is
 * deleted wherever a test needs a fresh one, and seeded again when the random draws matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "common/dialog_fixture.h"
#include "common/partical_mgr.h"
#include "engine/drawing/sprite_frame.h"
#include "services/render_mgr.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

using common::ParticalMgr;
using engine::Value;
using engine::Vec2;

namespace {

// A table with the keys 1 and 2, the form in which the rows hold their ranges.
Value pair(int64_t a, int64_t b) {
    Value t = Value::table();
    t.set(1, Value(a));
    t.set(2, Value(b));
    return t;
}

// A row whose pieces stand still: speeds and angles are 0 and no show is linked. The number range
// is 0 to 0, so a sprite test has to set its own before it can expect pieces.
Value row(int64_t type, double liveTime, const std::string& res = "snow/snow.plist") {
    Value r = Value::table();
    r.set("type", Value(type));
    r.set("res", Value(res));
    r.set("liveTime", Value(liveTime));
    r.set("link", Value(int64_t{0}));
    r.set("ticket", pair(100, 100));
    r.set("number", pair(0, 0));
    r.set("xRange", pair(100, 500));
    r.set("yRange", pair(100, 500));
    r.set("minXSpeed", Value(int64_t{0}));
    r.set("maxXSpeed", Value(int64_t{0}));
    r.set("minYSpeed", Value(int64_t{0}));
    r.set("maxYSpeed", Value(int64_t{0}));
    r.set("angleSpeed", pair(0, 0));
    r.set("angle", Value(int64_t{0}));
    r.set("scale", pair(100, 100));
    r.set("live", pair(1, 1));
    r.set("len", Value(int64_t{1}));
    return r;
}

class ParticalMgrTest : public testing_support::DialogTest {
  protected:
    // The base set-up runs first; the rows have to be in the configuration before a test calls
    // show.
    void SetUp() override {
        DialogTest::SetUp();
        rows = Value::table();
        // Skeleton shows, told apart by their live times.
        for (int64_t id = 1; id <= 5; ++id)
            rows.set(id, row(1, static_cast<double>(id), "E1"));
        base::Config::set("Partical", rows);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(
                (testing_support::dataDir() / "images/panel_rgb_30x20.png").string(),
                {0, 0, 30, 20}),
            "snow/1.png");
        // The same seed for each test keeps the drawn positions repeatable.
        ParticalMgr::getInstance().setSeed(7);
    }
    void TearDown() override {
        // Looks at the screens while the manager still stands; it is deleted next, before the base
        // takes down the rest.
        testing_support::checkStandingScreens();
        ParticalMgr::DeleteMe();
        DialogTest::TearDown();
    }
    // Adds or replaces one row and hands over the whole table, so the five skeleton rows remain
    // available.
    void setRow(int64_t id, const Value& r) {
        rows.set(id, r);
        base::Config::set("Partical", rows);
    }
    static ParticalMgr& mgr() { return ParticalMgr::getInstance(); }
    Value rows;
};

TEST_F(ParticalMgrTest, AFullQueueDropsItsOldestAndPlaysTheNewestFirst) {
    mgr().show(Value(int64_t{1}));
    EXPECT_TRUE(mgr().isPlayingSpine);
    for (int64_t id : {2, 3, 4, 5})
        mgr().show(Value(id));
    ASSERT_EQ(mgr().list.size(), 3u);
    // Show 1 plays and does not count as waiting. 2, 3 and 4 fill the three places, and 5 pushes
    // out 2.
    EXPECT_EQ(mgr().list[0].toInt(), 3);  // 2 was dropped
    EXPECT_EQ(mgr().list[2].toInt(), 5);

    director().advance(1.05, 0.05);  // show 1 ends: 5 plays
    // The newest is taken from the back of the list. The tolerance allows for two steps of 0.05
    // that may already have been taken off its time.
    EXPECT_NEAR(mgr().spine_liveTime, 5, 0.11);
    ASSERT_EQ(mgr().list.size(), 2u);
    director().advance(5, 0.05);  // then 4
    EXPECT_NEAR(mgr().spine_liveTime, 4, 0.11);
    EXPECT_EQ(mgr().list.back().toInt(), 3);
}

// A larger bound drops the waiting show at place bound - 2, counted from the oldest.
TEST_F(ParticalMgrTest, ABoundOfFourDropsTheSecondOldestWaitingShow) {
    ParticalMgr::DeleteMe();
    // Set while no manager exists, so the one created by the next show starts under this bound.
    base::Config::set("maxCache", Value(int64_t{4}));
    setRow(6, row(1, 6, "E1"));
    mgr().show(Value(int64_t{1}));
    for (int64_t id : {2, 3, 4, 5, 6})
        mgr().show(Value(id));
    // Cleared before the checks, so that the bound does not reach later tests.
    base::Config::set("maxCache", Value());
    std::vector<int64_t> waiting;
    for (const Value& id : mgr().list)
        waiting.push_back(id.toInt());
    // 2, 3, 4 and 5 wait when 6 arrives. Place 4 - 2 = 2 holds 3, so that one goes. With a bound
    // of 3 the same count gives place 1, the oldest.
    EXPECT_EQ(waiting, (std::vector<int64_t>{2, 4, 5, 6}));
}

TEST_F(ParticalMgrTest, ARowThatCannotPlayDoesNotStallTheQueue) {
    Value broken = row(0, 5);
    // A number where the resource name belongs makes the row unplayable.
    broken.set("res", Value(int64_t{0}));
    setRow(6, broken);
    setRow(7, row(3, 5));  // no such kind
    mgr().show(Value(int64_t{6}));
    EXPECT_FALSE(mgr().isPlaying);
    mgr().show(Value(int64_t{7}));
    EXPECT_FALSE(mgr().isPlaying);
    mgr().show(Value(int64_t{2}));
    // Had either bad row been left marked as playing, show 2 would be waiting in the list.
    EXPECT_TRUE(mgr().isPlayingSpine);

    // Unknown ids and a permanent stop do nothing.
    mgr().close(true);
    mgr().show(Value(int64_t{1}));
    mgr().show(Value(int64_t{99}));
    EXPECT_TRUE(mgr().list.empty());
    EXPECT_FALSE(mgr().isPlayingSpine);
    // Stays true after the permanent stop, so it does not tell whether something is playing.
    EXPECT_TRUE(mgr().isShow());
    // Lifts the permanent stop; without it the next show would be ignored like the two above.
    mgr().unForever();
    mgr().show(Value(int64_t{1}));
    EXPECT_TRUE(mgr().isPlayingSpine);
}

TEST_F(ParticalMgrTest, SlowSpritePiecesLiveTheirTimeAndFastOnesFlyOff) {
    Value slow = row(0, 0.5);
    slow.set("number", pair(2, 2));
    setRow(8, slow);
    mgr().show(Value(int64_t{8}));
    ASSERT_EQ(mgr().spriteCache.size(), 2u);
    EXPECT_EQ(mgr().spriteCache[0].live, 1);
    director().advance(0.9, 0.05);
    // The show's time of 0.5 is over, but each piece has a life of 1 second and finishes it. At
    // 1.2 seconds both are gone.
    EXPECT_EQ(mgr().spriteCache.size(), 2u);
    director().advance(0.3, 0.05);
    EXPECT_TRUE(mgr().spriteCache.empty());
    // With the last piece gone, the per-frame task is removed too.
    EXPECT_FALSE(services::RenderMgr::getInstance().getRenderCallById(ParticalMgr::kSpriteTask));

    Value fast = row(0, 0.5);
    fast.set("number", pair(1, 1));
    // Pins the start to x 0, the left edge, so the leftward speed carries the piece out at once.
    fast.set("xRange", pair(0, 0));
    fast.set("minXSpeed", Value(int64_t{-100}));
    fast.set("maxXSpeed", Value(int64_t{-100}));
    setRow(9, fast);
    mgr().show(Value(int64_t{9}));
    ASSERT_EQ(mgr().spriteCache.size(), 1u);
    // A fast piece gets this marker in place of a life time; leaving the area is what ends it.
    EXPECT_EQ(mgr().spriteCache[0].live, ParticalMgr::deadTT);
    EXPECT_EQ(mgr().spriteCache[0].display->getPosition().x, 0);  // on the edge: stays
    director().step(0.05);
    director().step(0.05);
    EXPECT_TRUE(mgr().spriteCache.empty());  // past the left edge
}

// A show covers the visible area on every width, however far it lies off the layer's corner.
TEST_F(ParticalMgrTest, OnEveryWidthAShowCoversTheVisibleArea) {
    Value snow = row(0, 5);
    snow.set("number", pair(3, 3));
    setRow(10, snow);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        const testing_support::ScreenWidth screen(width);
        mgr().show(Value(int64_t{10}));
        ASSERT_TRUE(mgr().panel && mgr().panel->getParent());
        const engine::Rect shown = testing_support::screenBox(*mgr().panel);
        EXPECT_EQ(shown, testing_support::visibleArea()) << ::testing::PrintToString(shown);
        // Each width needs a manager that builds its panel anew, and a new manager needs its seed
        // again.
        ParticalMgr::DeleteMe();
        mgr().setSeed(7);
    }
}

TEST_F(ParticalMgrTest, SeededDrawsRepeatAndALinkWithoutDelayStartsAtOnce) {
    Value snow = row(0, 5);
    snow.set("number", pair(3, 3));
    setRow(10, snow);
    mgr().show(Value(int64_t{10}));
    std::vector<Vec2> first;
    for (const auto& p : mgr().spriteCache)
        first.push_back(p.display->getPosition());
    // Seeding a fresh manager replays the same draws, so the second run must match the first piece
    // by piece.
    ParticalMgr::DeleteMe();
    mgr().setSeed(7);
    mgr().show(Value(int64_t{10}));
    ASSERT_EQ(mgr().spriteCache.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(mgr().spriteCache[i].display->getPosition(), first[i]);
    }
    // Clears the three pieces, or the check below that the linked show has not begun would fail.
    ParticalMgr::DeleteMe();

    // A skeleton show linking to the sprite show: the link alone means no delay.
    Value linked = row(1, 5, "E1");
    Value link = Value::table();
    link.set(1, Value(int64_t{10}));
    linked.set("link", link);
    setRow(11, linked);
    mgr().show(Value(int64_t{11}));
    EXPECT_TRUE(mgr().isLink);
    // The linked show does not start inside show itself but on the next step, and then runs beside
    // the skeleton.
    EXPECT_TRUE(mgr().spriteCache.empty());
    director().step(0.02);
    EXPECT_EQ(mgr().spriteCache.size(), 3u);
    EXPECT_TRUE(mgr().isPlayingSpine);
}

}  // namespace
