/*
 * Drives the star-soul box widget on a scene through the states it can show: collecting, waiting
 * and ready. In most tests sendBox gives the controller singleton an answer, and onDataUpdate then
 * makes the widget redraw itself from what the controller holds, so the send has to come first.
 * Whether a changed count is animated is a flag in the controller: the widget reads it and lowers
 * it when the animation ends. A few tests call showProgStatus, showWaitStatus or addTimer
 * directly, to reach one state without an answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/path_tool.h"
#include "config/config_loader.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "game/arena/arena_pages_fixture.h"
#include "game/arena/trophy_arena_box.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::TrophyArenaBox;
using TouchType = engine::Widget::TouchEventType;

class TrophyArenaBoxTest : public arena_testing::ArenaPagesTest {
  protected:
    game::TrophyArenaBoxPtr makeBox() {
        auto box = TrophyArenaBox::create();
        box->setPosition(200, 200);
        box->setTouchBox();
        testing_support::windowPageHost(scene)->addChild(box);
        return box;
    }
    // Percentages in the order of icons, so index 0 is the segment that fills first.
    static std::vector<double> segments(const TrophyArenaBox& box) {
        std::vector<double> out;
        for (const auto& bar : box.icons)
            out.push_back(bar->getPercent());
        return out;
    }
    static game::TrophyArenaCtrl& ctrl() { return game::TrophyArenaCtrl::getInstance(); }
};

// Each segment stands for 20 points of the overall percentage. With 3 of 10 that is 30: the first
// segment takes 20 and is full, the second gets 10 of its 20 and shows 50. 9 of 5 stops at five
// full bars while the label keeps the real count.
TEST_F(TrophyArenaBoxTest, SoulsFillTheFiveSegmentsInShares) {
    struct Case {
        int64_t winTimes, cost;
        std::vector<double> bars;
        std::string label;
    };
    const Case cases[] = {
        {0, 5, {0, 0, 0, 0, 0}, "0/5"},
        {3, 5, {100, 100, 100, 0, 0}, "3/5"},
        {3, 10, {100, 50, 0, 0, 0}, "3/10"},
        {1, 3, {100, 65, 0, 0, 0}, "1/3"},  // pct 33: one full, 13 of 20
        {5, 5, {100, 100, 100, 100, 100}, "5/5"},
        {9, 5, {100, 100, 100, 100, 100}, "9/5"},
        {2, 0, {0, 0, 0, 0, 0}, "2/0"},  // a cost the table lacks fills nothing
    };
    // One box serves all rows, so a row must also empty what the row before filled, as when 9/5 is
    // followed by 2/0.
    auto box = makeBox();
    for (const Case& c : cases) {
        box->showProgStatus(true, c.winTimes, c.cost);
        EXPECT_EQ(segments(*box), c.bars) << c.winTimes << "/" << c.cost;
        EXPECT_EQ(box->txtProg->getString(), c.label);
        EXPECT_EQ(box->status, 0);
    }
}

// The box as the client ships its constants: five souls fill it.
TEST_F(TrophyArenaBoxTest, TheShippedSoulCostFillsTheBox) {
    ASSERT_TRUE(config::ConfigLoader::loadDataModule("config/config_trophy_arena_data"));
    auto box = makeBox();
    // A single answer is a first count, not a change, so the bars are drawn at their final values
    // with no frames to step.
    sendBox(3, 0);
    box->onDataUpdate();
    EXPECT_EQ(box->txtProg->getString(), "3/5");
    EXPECT_EQ(segments(*box), (std::vector<double>{100, 100, 100, 0, 0}));
}

TEST_F(TrophyArenaBoxTest, AChangedSoulCountAnimatesItsSegmentOnce) {
    // With a cost of 10, three souls end halfway through the second segment, which leaves a
    // visible distance to animate.
    Value constants = Value::table();
    constants.set("arena_soul_cost", Value(10));
    replaceTable("TrophyArenaConstant", constants);
    auto box = makeBox();
    sendBox(2, 0);
    sendBox(3, 0);  // the count changed between two collecting answers
    ASSERT_TRUE(ctrl().isShowEffect());
    box->onDataUpdate();
    // The full segment is drawn at once, while the animated one starts from 0 instead of its
    // target of 50.
    EXPECT_EQ(segments(*box), (std::vector<double>{100, 0, 0, 0, 0}));
    std::vector<double> seen;
    for (int frame = 0; frame < 12; ++frame) {
        step(0.016);
        seen.push_back(box->icons[1]->getPercent());
    }
    // Each frame adds 5, so the target of 50 is reached on the tenth frame. The two further frames
    // show that it stops there, and by then the flag is down.
    EXPECT_EQ(seen, (std::vector<double>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 50, 50}));
    EXPECT_FALSE(ctrl().isShowEffect());
    // Drawn again without a change: no animation.
    box->onDataUpdate();
    EXPECT_EQ(segments(*box), (std::vector<double>{100, 50, 0, 0, 0}));

    // A full box animates nothing, and the flag waits for a box that can show it.
    sendBox(4, 0);
    // 10 of 10 leaves no partly filled segment to animate, so the flag raised by the change from 4
    // to 10 is not used up.
    sendBox(10, 0);
    ASSERT_TRUE(ctrl().isShowEffect());
    box->onDataUpdate();
    step(0.1);
    EXPECT_EQ(segments(*box), (std::vector<double>(5, 100)));
    EXPECT_TRUE(ctrl().isShowEffect());
}

// An animation with no distance to cover must still finish, or the flag would stay raised and the
// next redraw would animate again.
TEST_F(TrophyArenaBoxTest, ATargetOfZeroEndsOnTheFirstFrame) {
    auto box = makeBox();
    sendBox(2, 0);
    sendBox(3, 0);
    box->onDataUpdate();  // 3 of 5: segment 4 is the animated one, its target 0
    step(0.016);
    EXPECT_EQ(segments(*box), (std::vector<double>{100, 100, 100, 0, 0}));
    EXPECT_FALSE(ctrl().isShowEffect());
}

// The second argument of sendBox is the server's state, which is numbered differently from the
// widget's status: 0 gives status 0, 1 gives 2 and 2 gives 1.
TEST_F(TrophyArenaBoxTest, TheStatesShowTheirGroupsAndTheEffectOnlyWhenReady) {
    auto box = makeBox();
    box->onDataUpdate();  // no box state yet: nothing changes
    EXPECT_EQ(box->status, 0);
    // The label is still null here, so code that touches the waiting group before that state was
    // shown has to allow for it.
    EXPECT_EQ(box->txtWait, nullptr);

    sendBox(0, 1);  // ready to open
    box->onDataUpdate();
    EXPECT_EQ(box->status, 2);
    ASSERT_NE(box->txtOpen, nullptr);
    EXPECT_TRUE(box->txtOpen->isVisible());
    EXPECT_FALSE(box->progBg->isVisible());
    // Kept in a local because the box drops its own pointer later, and the old effect still has to
    // be checked then.
    const auto effect = box->effect;
    ASSERT_NE(effect, nullptr);
    box->onDataUpdate();
    EXPECT_EQ(box->effect, effect) << "the effect is made once";

    sendBox(1, 0);
    box->onDataUpdate();
    EXPECT_EQ(box->status, 0);
    EXPECT_EQ(box->effect, nullptr);
    // Either outcome is accepted, destroyed or merely detached. isLive comes first so that
    // getParent is called only on a live effect.
    EXPECT_FALSE(engine::isLive(effect) && effect->getParent() != nullptr);
    EXPECT_FALSE(box->txtOpen->isVisible());
    EXPECT_TRUE(box->progBg->isVisible());
    EXPECT_EQ(box->box->describe(), common::PathTool::getArenaRes("box_0"));
    sendBox(0, 2);
    box->onDataUpdate();
    EXPECT_EQ(box->box->describe(), common::PathTool::getArenaRes("box_1"));
}

// Zero appears twice in the list: the third tick reaches it, and the fourth leaves the text alone
// and sends 11308.
TEST_F(TrophyArenaBoxTest, TheCountdownAsksForTheNewStateOneTickAfterZero) {
    auto box = makeBox();
    box->showWaitStatus(true);
    box->addTimer(true, 3);
    std::vector<std::string> shown{box->txtTime->getString()};
    for (int s = 0; s < 4; ++s) {
        play(R"([{"wait": 1}])");
        shown.push_back(box->txtTime->getString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00",
                                               "00:00:00"}));
    play(R"([{"expect": 11308}])");
    EXPECT_FALSE(box->timer.has_value());
    // Taken after the first request as a baseline, so three more seconds must add nothing to it.
    const int asked = requests(11308);
    play(R"([{"wait": 3}])");
    EXPECT_EQ(requests(11308), asked) << "the countdown ran out once";

    // A countdown from 0 shows zero and asks nothing.
    box->addTimer(true, 0);
    EXPECT_EQ(box->timeStr, "00:00:00");
    EXPECT_FALSE(box->timer.has_value());
}

TEST_F(TrophyArenaBoxTest, LeavingTheSceneStopsTheCountdown) {
    auto box = makeBox();
    box->showWaitStatus(true);
    box->addTimer(true, 2);
    box->removeFromParent();
    // Four seconds would be enough for a countdown from 2 to pass zero and ask. The text still at
    // 00:00:02 shows that not even one tick ran.
    play(R"([{"wait": 1}, {"wait": 1}, {"wait": 1}, {"wait": 1}])");
    EXPECT_EQ(requests(11308), 0);
    EXPECT_EQ(box->timeStr, "00:00:02");
}

TEST_F(TrophyArenaBoxTest, AReleaseActsByTheStateShown) {
    auto box = makeBox();
    sendBox(2, 0);
    box->onDataUpdate();
    tap(*box);
    EXPECT_EQ(lastToast(), "收集5颗星魂即可领取星魂宝盒！");
    EXPECT_EQ(box->getScale(), 1);

    sendBox(0, 2);  // waiting for the next day
    box->onDataUpdate();
    ASSERT_EQ(box->status, 1);
    // Asserted because the expected toast below dereferences the optional.
    ASSERT_TRUE(box->timeStr.has_value());
    tap(*box);
    EXPECT_EQ(lastToast(), "等待" + *box->timeStr + "后可挑战并领取星魂宝箱！");

    sendBox(0, 1);
    box->onDataUpdate();
    tap(*box);
    play(R"([{"expect": 11309}])");

    // The press shrinks the box, and a cancelled touch must restore its size just as a release
    // does.
    box->onBoxTouch(TouchType::BEGAN);
    EXPECT_EQ(box->getScale(), 0.9);
    box->onBoxTouch(TouchType::CANCELED);
    EXPECT_EQ(box->getScale(), 1);
}

}  // namespace
