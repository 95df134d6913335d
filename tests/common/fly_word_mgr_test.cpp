/*
 * Drives the flying-comment manager through its singleton, with a tuning record placed in the
 * config before the manager is first asked for. Texts go into a bounded waiting list, and stepped
 * frames move them in batches into the list of flying words, whose labels hang on the manager's
 * panel until they leave it. The tests read both lists after chosen steps, so the config, the
 * instance and the clock must be set in that order. The last test swaps the fixed record for the
 * shipped one.
 */
#include "common/fly_word_mgr.h"

#include <gtest/gtest.h>

#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "services/render_mgr.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

using common::FlyWordMgr;
using engine::Value;

namespace {

// Equal ends, as in pair(2, 2), leave a random range one possible value, which makes the timing
// and counts below exact.
Value pair(int lo, int hi) {
    return Value::array({lo, hi});
}

class FlyWordMgrTest : public testing_support::ConfigTest {
  protected:
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
    void SetUp() override {
        ConfigTest::SetUp();
        // The manager is a singleton, so an instance from before would carry its waiting texts and
        // state into this test. The next getInstance() builds a new one, after the record below is
        // in place.
        FlyWordMgr::deleteInstance();
        Value cfg = Value::table();
        cfg.set("max", 3);
        cfg.set("randCD", pair(2, 2));
        cfg.set("randCount", pair(2, 2));
        cfg.set("dir", Value::array({1}));
        cfg.set("randSpeed", pair(1000, 1000));
        cfg.set("randSize", pair(20, 24));
        cfg.set("randColor", Value::array({135}));
        base::Config::set("FlyWord", cfg);
    }
    void TearDown() override {
        FlyWordMgr::deleteInstance();
        ConfigTest::TearDown();
    }
    // Returns a copy, so a result does not follow later adds or steps.
    static std::vector<std::string> waiting() {
        const auto& list = FlyWordMgr::getInstance().getMsgList();
        return {list.begin(), list.end()};
    }
};

TEST_F(FlyWordMgrTest, WaitingListStaysBoundedForSingleAndListAdds) {
    auto& mgr = FlyWordMgr::getInstance();
    for (const char* text : {"a", "b", "c", "d"})
        mgr.add(Value(text));
    // No frame has been stepped, so nothing has left for the screen: with max 3 the fourth text
    // pushes out the oldest, "a".
    EXPECT_EQ(waiting(), (std::vector<std::string>{"b", "c", "d"}));
    mgr.add(Value::array({"1", "", "2", "3", "4", "5"}));
    EXPECT_EQ(waiting(), (std::vector<std::string>{"3", "4", "5"}));
    mgr.add(Value(""));  // a single text is kept even when empty
    EXPECT_EQ(waiting(), (std::vector<std::string>{"4", "5", ""}));
}

TEST_F(FlyWordMgrTest, BatchesFlyAcrossAndLeave) {
    auto& mgr = FlyWordMgr::getInstance();
    mgr.add(Value::array({"弹幕一", "弹幕二", "弹幕三"}));
    EXPECT_TRUE(mgr.isStarted());
    step(0.016);  // the first batch comes at once: two words
    ASSERT_EQ(mgr.getList().size(), 2u);
    EXPECT_EQ(waiting(), std::vector<std::string>{"弹幕三"});
    // A reference into the manager's own list, so it is read before the next step can change that
    // list.
    const auto& word = mgr.getList()[0];
    EXPECT_EQ(word.label->getParent(), mgr.getPanel());
    EXPECT_GE(word.y, 60);
    EXPECT_LE(word.y, 720 - 60);
    EXPECT_EQ(word.label->getTextColor(), engine::Color4B(255, 234, 0, 255));
    // Words start 250 left of the panel; one 0.016 s step at speed 1000 moves them 16, to -234.
    EXPECT_NEAR(word.x, -250 + 16, 1e-6);
    step(1.0);
    EXPECT_EQ(mgr.getList().size(), 2u);
    step(1.0);  // the next batch (2 s later) takes the last text
    EXPECT_TRUE(waiting().empty());
    // 120 steps of 0.016 s make 1.92 s, or 1920 units at speed 1000, enough for the last word to
    // cross as well.
    for (int i = 0; i < 120; ++i)
        step(0.016);
    EXPECT_TRUE(mgr.getList().empty()) << "gone past the panel width + 250";
    EXPECT_TRUE(mgr.getPanel()->getChildren().empty());
}

// On every width the words run across the visible band, from its right edge to its left.
TEST_F(FlyWordMgrTest, OnEveryWidthTheWordsRunAcrossTheVisibleBand) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        auto& mgr = FlyWordMgr::getInstance();
        mgr.add(Value::array({"弹幕一"}));
        step(0.016);
        ASSERT_TRUE(mgr.getPanel());
        const engine::Rect band = testing_support::screenBox(*mgr.getPanel());
        const engine::Rect visible = testing_support::visibleArea();
        EXPECT_NEAR(band.getMinX(), visible.getMinX(), 1);
        EXPECT_NEAR(band.getMaxX(), visible.getMaxX(), 1);
        // The panel and the manager both go before the width changes, so each pass lays out a new
        // panel for its own width.
        mgr.getPanel()->removeFromParent();
        FlyWordMgr::deleteInstance();
    }
}

// Stopping clears the flying words and takes the frame callback away; a text added while stopped
// is dropped, not kept for the restart.
TEST_F(FlyWordMgrTest, StopRefusesWordsUntilRestart) {
    auto& mgr = FlyWordMgr::getInstance();
    mgr.add(Value("x"));
    step(0.016);
    mgr.stop();
    EXPECT_FALSE(mgr.isStarted());
    EXPECT_TRUE(mgr.getList().empty());
    EXPECT_FALSE(services::RenderMgr::getInstance().getRenderCallById(FlyWordMgr::kFrameName));
    mgr.add(Value("y"));
    EXPECT_TRUE(waiting().empty());
    mgr.reStart();
    mgr.add(Value("z"));
    step(0.016);
    EXPECT_EQ(mgr.getList().size(), 1u);

    // A module that ships no tuning record.
    patch("config/config_gold_war_data", "{}");
    // Clearing the cached record is not enough, because the next read would load the module again;
    // the patch above makes that module empty.
    base::Config::set("FlyWord", Value());
    FlyWordMgr::deleteInstance();
    FlyWordMgr::getInstance().add(Value("w"));  // no tuning record: nothing
    EXPECT_FALSE(FlyWordMgr::getInstance().isStarted());
}

// The client ships the tuning record (in the gold race's module, whose battle shows the
// comments): without it no word would ever fly.
TEST_F(FlyWordMgrTest, TheShippedTuningRecordMakesWordsFlyRightToLeft) {
    base::Config::set("FlyWord", Value());  // the manager's first read loads it
    FlyWordMgr::deleteInstance();
    auto& mgr = FlyWordMgr::getInstance();
    mgr.add(Value::array({"一", "二", "三", "四"}));
    step(0.016);
    ASSERT_FALSE(mgr.getList().empty()) << "the first batch flies at once";
    EXPECT_LE(mgr.getList().size(), 3u);
    for (const auto& word : mgr.getList()) {
        EXPECT_EQ(word.dir, 2);
        // Direction 2 carries a negative speed, so x falls from frame to frame; the bounds are
        // speeds of 120 to 200 with the sign turned.
        EXPECT_LE(word.speed, -120);
        EXPECT_GE(word.speed, -200);
        // The label keeps its size as a scale of the constant font size, so the product gives the
        // size back; half a unit allows for rounding.
        const double size = word.label->getConstScale() * base::kConstFontSize;
        EXPECT_GE(size, 20 - 0.5);
        EXPECT_LE(size, 26 + 0.5);
    }
}

}  // namespace
