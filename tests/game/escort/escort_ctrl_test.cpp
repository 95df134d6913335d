/*
 * Exercises the escort controller and model without a real server: a test plays scripted replies
 * or delivers hand-made records, then looks at the requests sent, the toasts, the traced events,
 * the recorded service calls and the model. Controller and model are reached as singletons, so
 * what an earlier step stored, such as the side data of message 19803, shapes what a later step
 * shows or fires. Time moves only where a test sets the server clock or lets seconds pass, which
 * makes the order of those calls part of each case.
 */
#include <gtest/gtest.h>

#include "common/richlabel/rich_text_escape.h"
#include "engine/widgets/text_atlas.h"
#include "game/activity/activity_ctrl.h"
#include "game/dungeon/escort/escort_const.h"
#include "game/dungeon/escort/view/escort_sideui.h"
#include "game/escort/escort_fixture.h"
#include "game/mission/mission_ctrl.h"
#include "services/global_event.h"
#include "support/value_records.h"

namespace escort_testing {
namespace {

using engine::Value;
using game::EscortEvents::BloodLess;
using game::EscortEvents::BloodPlus;
using testing_support::record;

class EscortCtrlTest : public EscortTest {
  protected:
    // The traces are set after the base set-up and before any test step, so traced() holds each
    // loss and gain from the first message on.
    void SetUp() override {
        EscortTest::SetUp();
        trace(BloodLess);
        trace(BloodPlus);
    }
};

// The refused try at one second does not restart the wait: the entry at three seconds comes only
// two seconds after it, yet is sent, because the wait runs from the last entry that went out. A
// forced entry passes at that same moment.
TEST_F(EscortCtrlTest, EntryRequestsWithinThreeSecondsOfServerTimeAreRefusedLocally) {
    escort().enterScene();
    net.setServerTime(kNow + 1);
    escort().enterScene();
    EXPECT_EQ(requests(19800).size(), 1u);
    EXPECT_EQ(lastToast(), "操作太频繁");
    net.setServerTime(kNow + 3);
    escort().enterScene();
    EXPECT_EQ(requests(19800).size(), 2u) << "three seconds after the first";
    escort().enterScene(true);
    EXPECT_EQ(requests(19800).size(), 3u) << "forced entries are not throttled";
    // A reply with code 0 shows the server's own text as the toast, replacing the throttle's
    // message.
    play(R"([{"send": 19800, "fields": {"code": 0, "msg": "等级不足"}}])");
    EXPECT_EQ(lastToast(), "等级不足");
}

TEST_F(EscortCtrlTest, TheIconFollowsLevelAndHubScene) {
    game::ActivityCtrl& hub = game::ActivityCtrl::getInstance();
    // The hub view has to be open first, since the icon is looked up among its items.
    hub.openView();
    ASSERT_TRUE(hub.getView());
    // Level 79 is the last one without the icon and 80 the first with it. The level alone does not
    // redraw it here, so the check is called by hand, while the map changes below need no such
    // call.
    setRole("lev", Value(79));
    escort().checkActivityIcon();
    EXPECT_FALSE(hub.getActivityItem("outofsky"));
    setRole("lev", Value(80));
    escort().checkActivityIcon();
    EXPECT_TRUE(hub.getActivityItem("outofsky"));
    enterMap(41000);
    EXPECT_FALSE(hub.getActivityItem("outofsky")) << "removed in the hub";
    enterMap(1001);
    EXPECT_TRUE(hub.getActivityItem("outofsky"));
}

// State 2 is a loss and fires BloodLess with monster id, health and amount; state 1 is healing and
// fires BloodPlus with health and amount alone. The monster id comes from the last side data,
// hence 0 before any came and 900 afterwards.
TEST_F(EscortCtrlTest, DamageFiresOnlyOutsideFightsAndHealingAlways) {
    play(R"([{"send": 19805, "fields": {"state": 2, "hp": 400, "del_hp": 20}}])");
    EXPECT_EQ(lastToast(), "唐僧正遭受攻击，大家快去保护他！");
    EXPECT_EQ(traced(BloodLess), (std::vector<std::string>{"0 400 20"}))
        << "no side data: monster id 0";
    play("[" + sideStep(1, 400, 500, 10, 900) + "]");
    // The loss played in the fight is dropped for good, not held back: after the fight the newest
    // entry is the one with health 370, and 380 never shows up.
    startFight();
    play(R"([{"send": 19805, "fields": {"state": 2, "hp": 380, "del_hp": 20}},
             {"send": 19805, "fields": {"state": 1, "hp": 390, "del_hp": 10}}])");
    EXPECT_EQ(traced(BloodLess).size(), 1u) << "nothing fired during the fight";
    EXPECT_EQ(traced(BloodPlus), (std::vector<std::string>{"390 10"}));
    endFight();
    play(R"([{"send": 19805, "fields": {"state": 2, "hp": 370, "del_hp": 20}}])");
    EXPECT_EQ(traced(BloodLess).back(), "900 370 20");
}

TEST_F(EscortCtrlTest, OverlappingPagesKeepTheFirstRowsInRankOrder) {
    play(R"([{"send": 19807, "fields": {"ord": 1, "len": 5, "rank_list": [)" + rows(5, 0) + "]}}]");
    std::string later;
    // The second page covers ranks 3 to 7 and is built from 7 down to 3, so a correct result needs
    // both sorting and dropping doubles: 5 rows plus 5 rows with 3 shared ranks leave 7.
    for (int i = 7; i >= 3; --i)
        later += (i < 7 ? ", " : "") + rankRow(i, 200 + i, "新" + std::to_string(i), 10);
    play(R"([{"send": 19807, "fields": {"ord": 3, "len": 5, "rank_list": [)" + later + "]}}]");
    const auto list = model().getRankList();
    ASSERT_EQ(list.size(), 7u);
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i]["ord"].toInt(), static_cast<int64_t>(i + 1));
    EXPECT_EQ(list[4]["name"].toText(), "玩5") << "the first row held for rank 5 stays";
    EXPECT_EQ(list[5]["name"].toText(), "新6");
    // An empty value clears the list instead of being merged into it.
    model().setRankList(Value());
    EXPECT_TRUE(model().getRankList().empty());
}

// The bands start at ranks 1, 11, 26 and 51, and the last ends at 100. Rank 25 still gives the
// band of 11 and 26 opens the next; 101, 0 and -3 give a value without rank1, which reads as 0.
// Only the first band carries a title.
TEST_F(EscortCtrlTest, RankBandsCoverTheirBoundsOnly) {
    const struct {
        int64_t rank;
        int64_t rank1;  // 0: no band
        int64_t title;
    } cases[] = {{1, 1, 15100}, {10, 1, 15100}, {11, 11, 0}, {25, 11, 0}, {26, 26, 0},
                 {100, 51, 0},  {101, 0, 0},    {0, 0, 0},   {-3, 0, 0}};
    for (const auto& c : cases) {
        const Value band = model().getRankAward(c.rank);
        EXPECT_EQ(band["rank1"].toInt(0), c.rank1) << c.rank;
        EXPECT_EQ(band["title"].toInt(0), c.title) << c.rank;
    }
}

TEST_F(EscortCtrlTest, ScoreAndHealthFallBackToZero) {
    // The pair is score first, then health, the reverse of their order in sideStep.
    EXPECT_EQ(model().getScore(), (std::pair<int64_t, int64_t>{0, 0}));
    net.deliver(19803, record({{"floor", Value(1)}, {"score", Value(35)}, {"mon_id", Value(9)}}));
    EXPECT_EQ(model().getScore(), (std::pair<int64_t, int64_t>{35, 0})) << "no hp";
    play("[" + sideStep(2, 321, 500, 60) + "]");
    EXPECT_EQ(model().getScore(), (std::pair<int64_t, int64_t>{60, 321}));
    // A malformed record is dropped and the side data kept.
    net.deliver(19803, record({{"floor", Value("x")}, {"score", Value(-4)}}));
    EXPECT_EQ(model().getScore().first, 60);
}

// Entering a dungeon map opens the bar and leaving for another map removes both the bar and its
// data. The second half reverses the order, with data first and the map after, and 250 of 500 must
// then show as 50% without a further message.
TEST_F(EscortCtrlTest, SceneJudgementOpensTheSideBarInTheDungeonOnlyAndClearsItsData) {
    enterMap(23500);
    ASSERT_TRUE(escort().sideBar());
    play("[" + sideStep(1, 500, 500, 0) + "]");
    enterMap(1001);
    EXPECT_FALSE(escort().sideBar());
    EXPECT_FALSE(model().getSideData());
    escort().openSideUI(false);  // nothing left to remove
    // Side data that came before the bar is kept for it.
    play("[" + sideStep(2, 250, 500, 5) + "]");
    enterMap(23501);
    ASSERT_TRUE(escort().sideBar());
    EXPECT_EQ(textOf(escort().sideBar(), "hp_percent"), "50%");
}

// Each number stands for a little under a second, so the waits of 0.95 and 0.9 each cross exactly
// one change.
TEST_F(EscortCtrlTest, CountdownShowsThreeTwoOneThenTheBannerAndARestartStopsTheFirstChain) {
    escort().showCountDown(3);
    const auto label = escort().countDownLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "3");
    EXPECT_DOUBLE_EQ(label->getScale(), 4);
    advance(0.95);
    EXPECT_EQ(label->getString(), "2");
    advance(0.9);
    EXPECT_EQ(label->getString(), "1");
    // The restart reuses the same label, which is why the pointer taken at the start can still be
    // read. Had the old chain gone on, its "1" would have run out within the next 0.95 seconds and
    // put up the banner too early.
    escort().showCountDown(2);  // starts again from 2; the chain of "1" ends
    advance(0.95);
    EXPECT_EQ(label->getString(), "1");
    EXPECT_EQ(labelOn(game::MissionCtrl::kBannerName), "<none>");
    advance(0.9);
    EXPECT_FALSE(escort().countDownLabel());
    // The test's own pointer keeps the object in memory, so being gone from the engine is checked
    // separately.
    EXPECT_FALSE(engine::isLive(label));
    EXPECT_EQ(labelOn(game::MissionCtrl::kBannerName), "唐僧开始前进，赶紧跟上吧！");
}

TEST_F(EscortCtrlTest, BubblesWaitAFifthOfASecondAndBrokenMarkupShowsAsText) {
    // Three messages at once give three bubbles in order. The closed markup goes through
    // unchanged, while the unclosed tag and the bare ">" are escaped whole, so the player sees the
    // characters as typed.
    play(R"([{"send": 19806, "fields": {"mon_id": 900, "msg": "<div fontcolor=#ff0000>救命</div>"}},
             {"send": 19806, "fields": {"mon_id": 901, "msg": "<div fontcolor=#ff0000>救命"}},
             {"send": 19806, "fields": {"mon_id": 902, "msg": "a > b"}}])");
    EXPECT_TRUE(callsOf("StoryView.showBubble").empty());
    advance(0.25);
    const auto calls = callsOf("StoryView.showBubble");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "StoryView.showBubble 2 6 900 <div fontcolor=#ff0000>救命</div>");
    EXPECT_EQ(calls[1], "StoryView.showBubble 2 6 901 " +
                            common::escapeRichText("<div fontcolor=#ff0000>救命"));
    EXPECT_EQ(calls[2], "StoryView.showBubble 2 6 902 " + common::escapeRichText("a > b"));
}

TEST_F(EscortCtrlTest, SummaryFiresWhateverItsCodeAndTheRulesHaveTwoSections) {
    trace(game::EscortEvents::MAININFO);
    play(R"([{"send": 19802, "fields": {"code": 0, "msg": "", "score": 5, "rank": 0}}])");
    EXPECT_EQ(traced(game::EscortEvents::MAININFO).size(), 1u);
    // The sections are read from index 1, as in the other value tables, so rules[2] is the last of
    // the two.
    const Value rules = model().getIntroCont();
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[1]["title"].toText(), "玩法规则");
    EXPECT_EQ(rules[2]["title"].toText(), "排行说明");
    EXPECT_EQ(rules[2]["sub"]["width"].toInt(), 900);
    escort().showIntroPanel(true);
    ASSERT_EQ(callsOf("WeddingCtrl.showDetail").size(), 1u);
    EXPECT_TRUE(model().isInScene(41000));
    EXPECT_FALSE(model().isInScene(23500));
    // Having no map at all counts as being outside the hub.
    EXPECT_FALSE(model().isInScene(std::nullopt));
}

}  // namespace
}  // namespace escort_testing
