/*
 * Checks the seven-day login reward at three levels: the model's answers about the record, the
 * page built from it, and the icon and tab that lead there. The record arrives as 14600, with the
 * days reached and a claimed mark for each day, and 14601 both asks for and answers a claim. The
 * page is built when the tab opens, so the tests send the record first and open the tab
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "game/dailysign/loginday/daily_sign_seven_day.h"
#include "game/dailysign/loginday/day_login_model.h"
#include "game/dailysign/welfare_fixture.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;
using welfare_testing::WelfareTest;

// Without a career the entry keeps three elements, which differs from a fourth element of 0:
// entry(10009, 1, 0) names career 0 outright.
Value entry(int64_t bid, int64_t count, std::optional<int64_t> career = {}) {
    Value e = Value::array({Value(bid), Value(count), Value(0)});
    if (career) e.append(Value(*career));
    return e;
}

class SevenDayTest : public WelfareTest {
  protected:
    // Day n gives n of item 10001, except that day 5 adds 500 gold and day 6 sorts its rewards by
    // career. With career 2, day 6 drops 10003, which is for career 1, and keeps 10007, 10009 and
    // 10005.
    void SetUp() override {
        WelfareTest::SetUp();
        Value rows = Value::table();
        for (int64_t day = 1; day <= 7; ++day)
            rows.set(day, record({{"item", Value::array({entry(10001, day)})},
                                  {"distinguish_career", Value(0)},
                                  {"gold", Value(0)},
                                  {"vip_lev", Value(3)},
                                  {"vip_award", Value::array({entry(10009, 1)})}}));
        rows[5].set("gold", Value(500));
        rows[6].set("distinguish_career", Value(1));
        rows[6].set("item", Value::array({entry(10003, 1, 1), entry(10005, 1)}));
        rows[6].set("career_item", Value::array({entry(10007, 1, 2), entry(10009, 1, 0)}));
        testing_support::ConfigTest::replaceTable("SevenLogin", rows);
    }
    // A record of `days` with the claimed days listed.
    void days(int64_t reached, const std::vector<int64_t>& got) {
        std::string list;
        // Marks go by position, one for each of the seven days: days(3, {1, 2}) sends 1, 1, 0, 0,
        // 0, 0, 0. A day beyond the reached ones can be marked too.
        for (int64_t d = 1; d <= 7; ++d)
            list += std::string(d > 1 ? ", " : "") + R"({"type": )" +
                    (std::find(got.begin(), got.end(), d) != got.end() ? "1" : "0") + "}";
        play(R"([{"send": 14600, "fields": {"days": )" + std::to_string(reached) +
             R"(, "get_day": [)" + list + "]}}]");
    }
    game::DailySignSevenDay* page() {
        return dynamic_cast<game::DailySignSevenDay*>(window().pageOf("qitian_denglu"));
    }
    // Closes a window left open first, so that the page is built anew from the latest record.
    void openTab() {
        sign().closeView();
        frame();
        sign().openViewByName("qitian_denglu");
        frame();
        ASSERT_NE(page(), nullptr);
    }
    game::DayLoginModel& model() { return game::DayLoginModel::getInstance(); }
};

TEST_F(SevenDayTest, ModelChecksFollowTheRecord) {
    loginWelfare(30);
    // With no record there is nothing to claim, so the model reports everything as taken.
    EXPECT_TRUE(model().checkSevenAllGet()) << "no record";
    EXPECT_FALSE(model().checkSevenCanGet().has_value());
    days(3, {1, 2});
    EXPECT_EQ(model().checkSevenCanGet(), 3);
    EXPECT_FALSE(model().checkSevenAllGet());
    // The two checks differ in range: checkSevenAllGet looks at the seven days, checkSevenAllGet2
    // at the reached ones. With days 1 to 3 reached and claimed the first is false and the second
    // true.
    EXPECT_FALSE(model().checkSevenAllGet2());
    days(3, {1, 2, 3});
    EXPECT_FALSE(model().checkSevenCanGet().has_value()) << "day 4 is not reached";
    EXPECT_FALSE(model().checkSevenAllGet());
    EXPECT_TRUE(model().checkSevenAllGet2());
    // The answer alone marks the day: day 4 counts as claimed although the record reached just 3.
    // With tips 0 the mark stays 0 and the message is shown.
    play(R"([{"send": 14601, "fields": {"tips": 1, "msg": "领取成功", "days": 4}}])");
    EXPECT_EQ(model().dayType(4), 1);
    play(R"([{"send": 14601, "fields": {"tips": 0, "msg": "未达到", "days": 5}}])");
    EXPECT_EQ(model().dayType(5), 0);
    EXPECT_EQ(lastToast(), "未达到");
}

TEST_F(SevenDayTest, PageSelectsTheFirstUnclaimedReachedDay) {
    loginWelfare(30);
    days(3, {1, 2});
    openTab();
    ASSERT_EQ(page()->dayList().size(), 7u);
    ASSERT_NE(page()->selected(), nullptr);
    EXPECT_EQ(page()->selected()->getDay(), 3);
    const auto& cells = page()->dayList();
    // Three states side by side: day 1 is claimed and loses its name, day 3 is reached and has the
    // dot, day 4 is still to come and has neither mark nor dot.
    EXPECT_TRUE(cells.at(1)->gotShown());
    EXPECT_FALSE(cells.at(1)->nameShown());
    EXPECT_TRUE(cells.at(3)->redDotShown());
    EXPECT_FALSE(cells.at(4)->redDotShown());
    EXPECT_TRUE(cells.at(4)->nameShown());
    EXPECT_TRUE(page()->claimButton()->isVisible());
    EXPECT_TRUE(page()->vipShown());
    EXPECT_EQ(page()->scroll()->getInnerContainerSize().width, 1103);
}

// The selection frame "cell_select2" reaches 10 beyond the 137 x 202 cell on every side.
TEST_F(SevenDayTest, TheSelectionFrameStandsTenOutsideTheCell) {
    loginWelfare(30);
    days(3, {1, 2});
    openTab();
    const auto& cells = page()->dayList();
    for (const int64_t day : {3, 4}) {
        const engine::NodePtr frame = cells.at(day)->getRoot()->getChildByName("select");
        ASSERT_NE(frame, nullptr);
        // Ten on both sides: 137 + 20 = 157 wide and 202 + 20 = 222 high.
        EXPECT_EQ(frame->getContentSize().width, 157);
        EXPECT_EQ(frame->getContentSize().height, 222);
        // The frame exists on unselected cells too, merely hidden, so it can be measured on day 4.
        EXPECT_EQ(frame->isVisible(), day == 3);
    }
}

TEST_F(SevenDayTest, AllReachedClaimedSelectsTheNextDayAndClaimsIt) {
    loginWelfare(30);
    days(3, {1, 2, 3});
    openTab();
    ASSERT_NE(page()->selected(), nullptr);
    // With nothing claimable the page falls back to the first unclaimed day, reached or not. Its
    // button still sends the claim and leaves the decision to the server.
    EXPECT_EQ(page()->selected()->getDay(), 4);
    tap(page()->claimButton()->getRoot());
    play(R"([{"expect": 14601, "fields": {"days": 4}},
             {"send": 14601, "fields": {"tips": 1, "msg": "领取成功", "days": 4}}])");
    EXPECT_TRUE(page()->dayList().at(4)->gotShown());
    EXPECT_FALSE(page()->dayList().at(4)->effectShown());
    EXPECT_FALSE(page()->claimButton()->isVisible());
}

TEST_F(SevenDayTest, EveryDayClaimedLeavesTheTabOutAndTheIconGoes) {
    loginWelfare(30);
    days(7, {1, 2, 3, 4, 5, 6, 7});
    sign().openView();
    frame();
    const auto names = window().tabNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "qitian_denglu"), 0);
    // The icon is put there by hand, so that the model's rule has something to remove.
    show(icon("7day"));
    ASSERT_NE(item("7day"), nullptr);
    model().showActivityIcon();
    EXPECT_EQ(item("7day"), nullptr);
}

TEST_F(SevenDayTest, IconRuleAddsThenDotsAndLeavesLowLevelsAlone) {
    loginWelfare(30);
    days(2, {1});
    // The first call adds the icon without a dot; the dot comes on the second call, which finds
    // the icon there.
    model().showActivityIcon();
    ASSERT_NE(item("7day"), nullptr);
    EXPECT_FALSE(item("7day")->isShowTishi());
    model().showActivityIcon();
    EXPECT_TRUE(item("7day")->isShowTishi());
    levelUp(31);
    // Day 2 is claimed and day 3 not reached, so the next call takes the dot away.
    days(2, {1, 2});
    model().showActivityIcon();
    EXPECT_FALSE(item("7day")->isShowTishi());
}

TEST_F(SevenDayTest, LevelFourteenKeepsTheTabDotButNoIconOrOpening) {
    loginWelfare(14);
    days(2, {1});
    // Day 2 is reached and unclaimed, yet the check says true at this level, where at level 30
    // such a record gives false. The window's own dot check still sees the reward.
    EXPECT_TRUE(model().checkSevenAllGet2());
    model().showActivityIcon();
    EXPECT_EQ(item("7day"), nullptr);
    EXPECT_TRUE(window().checkSevenDayTishi());
}

TEST_F(SevenDayTest, LateDaySelectionScrollsToTheEnd) {
    loginWelfare(30);
    // Day 6 is the one gap, so the selection lands near the right end of the row.
    days(7, {1, 2, 3, 4, 5, 7});
    openTab();
    ASSERT_NE(page()->selected(), nullptr);
    EXPECT_EQ(page()->selected()->getDay(), 6);
    // Gives the scrolling time to finish before its position is read.
    step(0.2);
    // The far end is the visible width minus the inner width, a negative x, since the content
    // moves left.
    EXPECT_NEAR(
        page()->scroll()->getInnerContainerPosition().x,
        page()->scroll()->getContentSize().width - page()->scroll()->getInnerContainerSize().width,
        1.0);
}

TEST_F(SevenDayTest, GoldDayAndCareerDayShowTheirRewards) {
    loginWelfare(30);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("career", Value(2));
    days(7, {});
    openTab();
    page()->selectHandler(page()->dayList().at(5).get());
    ASSERT_EQ(page()->goodsList().size(), 2u) << "the day's item, then the gold";
    EXPECT_EQ(page()->goodsList()[1]->num, 500);
    page()->selectHandler(page()->dayList().at(6).get());
    std::vector<int64_t> bids;
    for (const auto& g : page()->goodsList())
        bids.push_back(g->bid);
    // Career entries come before the shared ones.
    EXPECT_EQ(bids, (std::vector<int64_t>{10007, 10009, 10005}))
        << "career 2 and none, the career items first";
}

TEST_F(SevenDayTest, WithoutARecordThePageShowsOnlyItsFrame) {
    loginWelfare(30);
    play(R"([{"send": 14600, "fields": {"days": 0, "get_day": []}}])");
    // The page is made directly on a loose node, as the window might not offer the tab for an
    // empty record.
    auto holder = engine::Node::create();
    auto bare = game::DailySignSevenDay::New(holder);
    EXPECT_TRUE(bare->dayList().empty());
    EXPECT_EQ(bare->claimButton(), nullptr);
    // A bare page has no cells or button, so both the direct call and the claim answer must pass
    // without touching them. It is deleted last, so that it still listens when the answer comes.
    bare->dayGotChange();
    play(R"([{"send": 14601, "fields": {"tips": 1, "msg": "领取成功", "days": 1}}])");
    bare->DeleteMe();
}

}  // namespace
