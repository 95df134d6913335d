/*
 * Checks the online time gift page, whose rows come from the OnlineReward table and whose states
 * come from message 16903. rewards() replaces the table first, then openTab() opens the page and
 * answers its request, after which the rows appear over the next frames. An answer the page asked
 * for builds the rows, while an unasked record just updates their states. State 0 is not reached,
 * 1 can be claimed and 2 is claimed; a claim goes out as 16904.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "game/dailysign/online/online_panel.h"
#include "game/dailysign/welfare_fixture.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;
using welfare_testing::WelfareTest;

class OnlinePanelTest : public WelfareTest {
  protected:
    // Day 1 to 7: thresholds of `minutes`, written in this order; another set from day 8.
    void rewards(const std::vector<int64_t>& minutes) {
        Value set = Value::table();
        // The set in use depends on the day in the answer: the default day 3 falls in 1 to 7, and
        // day 200 is in neither set.
        set.set("region_day", Value::array({Value(1), Value(7)}));
        // A threshold of 30 gives 30 of item 10001 and 500 coin, so the item amount tells which
        // threshold a row belongs to.
        for (const int64_t m : minutes)
            set.set(
                std::to_string(m),
                record({{"item", Value::array({Value::array({Value(10001), Value(m)})})},
                        {"assets", Value::array({Value::array({Value("coin"), Value(500)})})}}));
        Value later = Value::table();
        later.set("region_day", Value::array({Value(8), Value(99)}));
        later.set("5", record({{"item", Value::table()}, {"assets", Value::table()}}));
        testing_support::ConfigTest::replaceTable("OnlineReward", Value::array({set, later}));
    }
    // A 16903 answer: states of `minutes` in order, the next threshold counting to now + left.
    std::string record16903(const std::vector<std::pair<int64_t, int64_t>>& states,
                            int64_t nextAim = 0, int64_t left = 0, int64_t day = 3) {
        std::string list;
        for (const auto& [m, s] : states)
            list += (list.empty() ? "" : ", ") + std::string(R"({"time_arg": )") +
                    std::to_string(m) + R"(, "state": )" + std::to_string(s) + "}";
        // The server sends the end of the countdown as a point in time: with now at 1000 and left
        // at 2 the field is 1002. It is 0 when nothing counts down.
        const int64_t at = left > 0 ? static_cast<int64_t>(now()) + left : 0;
        return R"({"send": 16903, "fields": {"day": )" + std::to_string(day) +
               R"(, "online_time": )" + std::to_string(at) + R"(, "next_aim": )" +
               std::to_string(nextAim) + R"(, "status": [)" + list + "]}}";
    }
    void openTab(const std::string& answer) {
        sign().openViewByName("online_gift");
        // The request must be the next message sent after opening. No frame is run here, so the
        // caller can watch the rows appear.
        play(R"([{"expect": 16903}, )" + answer + "]");
        ASSERT_NE(page(), nullptr);
    }
    game::OnlinePanel* page() {
        return dynamic_cast<game::OnlinePanel*>(window().pageOf("online_gift"));
    }
    size_t shownRows() {
        size_t n = 0;
        for (const auto& [slot, row] : page()->item_list())
            n += row->root()->isVisible() ? 1 : 0;
        return n;
    }
    // Slots start at 1 while gift_array starts at 0, so row(1) shows gift_array()[0].
    game::OnlineItem* row(int64_t slot) { return page()->item_list().at(slot).get(); }
    static std::string label(game::OnlineItem* r) { return r->button()->getLabel()->getString(); }
};

TEST_F(OnlinePanelTest, TheOwnAnswerBuildsOneRowAFrameThenTheStates) {
    loginWelfare(30);
    // The thresholds are written out of order to show that the page sorts them: 10, 30, 60.
    rewards({60, 10, 30});
    openTab(record16903({{10, 2}, {30, 1}, {60, 0}}));
    EXPECT_EQ(shownRows(), 0u) << "no row in the answer's frame";
    std::vector<size_t> perFrame;
    for (int f = 0; f < 4; ++f) {
        frame();
        perFrame.push_back(shownRows());
    }
    EXPECT_EQ(perFrame.back(), 3u);
    EXPECT_LT(perFrame.front(), 3u) << "rows come one a frame";
    EXPECT_EQ(page()->gift_array()[0].time, 10);
    EXPECT_EQ(page()->gift_array()[2].time, 60);
    ASSERT_EQ(page()->gift_array()[0].item_list.size(), 2u) << "the item, then the copper";
    EXPECT_EQ(page()->gift_array()[0].item_list[1].second, 500);
    // The states are put on the rows after the last one is built, so the labels are read a little
    // later.
    frame();
    frame();
    EXPECT_EQ(label(row(1)), "已领取");
    EXPECT_EQ(label(row(2)), "可领取");
    EXPECT_EQ(label(row(3)), "未达成");

    // A record the server sends unasked changes the states only.
    play("[" + record16903({{10, 2}, {30, 2}, {60, 1}}) + "]");
    EXPECT_EQ(shownRows(), 3u);
    EXPECT_EQ(label(row(2)), "已领取");
    EXPECT_EQ(label(row(3)), "可领取");
}

TEST_F(OnlinePanelTest, TheNextThresholdCountsDownAndTurnsClaimableAlone) {
    loginWelfare(30);
    rewards({10, 30});
    openTab(record16903({{10, 2}, {30, 0}}, 30, 2));
    // Long enough for both rows to be built, yet well within the two seconds the countdown has
    // left.
    step(0.2);
    EXPECT_TRUE(row(2)->countingDown());
    EXPECT_EQ(row(2)->lessTimeText().rfind("剩余时间：", 0), 0u);
    EXPECT_FALSE(row(2)->button()->isVisible());
    // Passing the deadline is enough: the row drops its countdown and shows the claim button with
    // no new record.
    step(3.5);
    EXPECT_FALSE(row(2)->countingDown());
    EXPECT_TRUE(row(2)->button()->isVisible());
    EXPECT_EQ(label(row(2)), "可领取");
    EXPECT_EQ(sentCount(16904), 0u) << "the server is not asked";
}

TEST_F(OnlinePanelTest, TwoTouchesInASecondSendOneClaimAndTheRewardFlies) {
    loginWelfare(30);
    rewards({10});
    openTab(record16903({{10, 1}}));
    step(0.2);
    trace("NavContants.SHOW_GOODS");
    // No time passes between the two taps, so the second falls within the row's one-second lock
    // and brings a toast instead of a request.
    tap(row(1)->button()->getRoot());
    tap(row(1)->button()->getRoot());
    EXPECT_EQ(lastToast(), "正在领取中。。。");
    play(R"([{"expect": 16904, "fields": {"aim": 10}},
             {"send": 16904, "fields": {"code": 1, "msg": "领取成功", "aim": 10}}])");
    drain();
    EXPECT_EQ(sentCount(16904), 1u);
    // One trace for the item and one for the coin of this threshold.
    EXPECT_EQ(traced("SHOW_GOODS").size(), 2u);
    EXPECT_EQ(label(row(1)), "可领取") << "the state waits for the next record";
    step(1.1);
    tap(row(1)->button()->getRoot());
    drain();
    EXPECT_EQ(sentCount(16904), 2u) << "a second after, the row may claim again";
}

TEST_F(OnlinePanelTest, ScrollFollowsTheFirstClaimableOnlyPastTheFifth) {
    loginWelfare(30);
    std::vector<int64_t> minutes;
    std::vector<std::pair<int64_t, int64_t>> states;
    for (int64_t i = 1; i <= 10; ++i) {
        minutes.push_back(i * 10);
        // The first five thresholds are claimed, the sixth can be claimed and the rest are not
        // reached, which puts the first claimable row just past the fifth.
        states.emplace_back(i * 10, i < 6 ? 2 : (i == 6 ? 1 : 0));
    }
    rewards(minutes);
    openTab(record16903(states));
    // Ten rows need ten frames; the others leave time for the scroll that follows them.
    for (int f = 0; f < 30; ++f)
        frame();
    auto* scroll = page()->scroll().get();
    const double range = scroll->getInnerContainerSize().height - scroll->getContentSize().height;
    // The inner container's y runs from -range at the top to 0 at the bottom, so 60 percent down
    // is -0.4 of the range: a range of 500 gives -200.
    EXPECT_NEAR(scroll->getInnerContainerPosition().y, -range * 0.4, 1.0) << "60 percent down";

    // No set for the day: the page stays empty.
    play("[" + record16903({}, 0, 0, 200) + "]");
    // The record before this was unasked and could not rebuild the list. Asking first makes the
    // next one the page's own answer, which looks up the set for day 200, finds none and hides the
    // old rows.
    sign().sender16903();
    play("[" + record16903({}, 0, 0, 200) + "]");
    EXPECT_TRUE(page()->gift_array().empty());
    EXPECT_EQ(shownRows(), 0u);
}

}  // namespace
