// Entering a dungeon (the entry judge and the request) and leaving it (the leave question).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/button.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/game_events.h"
#include "game/scene/scene_model.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;

// Adds two dialog helpers to the dungeon fixture: one accepts a leave question with a real tap,
// the other reads what it asks.
class DungeonEntryTest : public DungeonTest {
  protected:
    // The assertion leaves only this helper when no dialog was given, so the calling test runs on
    // and its later expectations fail as well.
    void confirm(const std::shared_ptr<common::CommonAlert>& alert) {
        ASSERT_TRUE(alert);
        tap(alert->ok_btn->getRoot());
        drain();
    }
    // Whether the dialog's message shows the text.
    static bool asks(const std::shared_ptr<common::CommonAlert>& alert, const std::string& text) {
        // The null checks come first, so a missing dialog reads as "does not ask" and never
        // crashes. The match is by substring, yet the plain question is not found inside the team
        // one, because 全队 stands between 是否要 and 退出副本.
        return alert && alert->alert_txt &&
               engine::dumpScreenTree(*alert->alert_txt).find(text) != std::string::npos;
    }
};

TEST_F(DungeonEntryTest, TheEntryJudgeChecksLevelThenStamina) {
    // One short of the 5 that row 30001 costs, so stamina is lacking in every case below and the
    // answer shows which check came first.
    setRole("sinew", Value(4));
    struct Case {
        int64_t bid;
        int64_t lev;
        bool passed;
        int code;
        const char* toast;
    };
    // At level 19 both level and stamina are short and code 2 is expected, so the level is checked
    // first. Level 20 is just enough, which leaves the stamina, 4 against 5, and code 3. Row 30002
    // has the fixture's defaults, level 1 and stamina 0, and passes.
    const Case cases[] = {
        {99999, 30, true, 0, ""},  // no row: the server decides
        {30001, 19, false, 2, "进入副本需要等级20"},
        {30001, 20, false, 3, "进入副本需要体力5"},
        {30002, 30, true, 1, ""},
    };
    for (const Case& c : cases) {
        setRole("lev", Value(c.lev));
        // Toasts pile up over the loop. Only one added since this count belongs to the case;
        // without it a silent verdict would be compared with the previous case's toast.
        const size_t before = toasts().size();
        EXPECT_EQ(ctrl.enterDungJudge(c.bid), std::make_pair(c.passed, c.code)) << c.bid;
        const auto all = toasts();
        EXPECT_EQ(all.size() > before ? all.back() : "", c.toast) << c.bid;
    }
    EXPECT_EQ(callsOf("StrengthAlert.showAlert"),
              std::vector<std::string>{"StrengthAlert.showAlert 1"});
    EXPECT_EQ(sent(13000), 0u) << "the judge sends nothing";
}

TEST_F(DungeonEntryTest, EnteringSendsTheRequestAndTheAnswerClosesTheResultScreens) {
    // Recording starts with this call, so it has to come before the entry whose event is counted.
    trace(game::EventId::DUNGEON_ENTER_DUNG);
    ctrl.openPickPanel();
    ASSERT_TRUE(onScreen("fb_pick"));
    ctrl.enterDung(30002);
    EXPECT_FALSE(onScreen("fb_pick")) << "the picker closes on entering";
    EXPECT_EQ(ctrl.dung_bid, 30002);
    EXPECT_EQ(game::DungeonMgr::getInstance().getDungCfg()["type_team"].toInt(), 2);
    // The victory arrives between the request and its refusal, so a screen is up that the refusal
    // could wrongly close.
    play(R"([{"expect": 13000, "fields": {"dung_bid": 30002}},
             {"send": 13027, "fields": {"bid": 30002, "arg": 1}},
             {"send": 13000, "fields": {"tips": 0, "msg": "次数不足"}}])");
    EXPECT_TRUE(traced(game::EventId::DUNGEON_ENTER_DUNG).empty());
    EXPECT_EQ(lastToast(), "次数不足");
    EXPECT_TRUE(onScreen("DungWinUI")) << "a refused entry leaves the last victory up";

    // With tips 1 the same answer fires the enter event once and takes the victory down.
    play(R"([{"send": 13000, "fields": {"tips": 1, "msg": "进入成功"}}])");
    EXPECT_EQ(traced(game::EventId::DUNGEON_ENTER_DUNG).size(), 1u);
    EXPECT_FALSE(onScreen("DungWinUI"));
    EXPECT_EQ(lastToast(), "进入成功");

    // A loss screen closes the same way.
    play(
        R"([{"send": 13016, "fields": {"bid": 30002, "flag": 0, "min_round": 1, "max_round": 2}}])");
    step(2.1);
    // Without this check the closing below would also pass if the loss screen had never opened.
    ASSERT_TRUE(onScreen("failure_panel"));
    play(R"([{"send": 13000, "fields": {"tips": 1, "msg": ""}}])");
    EXPECT_FALSE(onScreen("failure_panel"));
}

TEST_F(DungeonEntryTest, AStaminaWaitEntersOnceHalfASecondAfterTheStaminaChanges) {
    setRole("sinew", Value(0));
    ctrl.setDungBid(30001);
    // The second argument asks the judge to wait for stamina after refusing; the verdict itself is
    // still code 3.
    EXPECT_EQ(ctrl.enterDungJudge(30001, true).second, 3);
    EXPECT_EQ(ctrl.enterDungJudge(30001, true).second, 3) << "a second wait binds nothing more";
    setRole("lev", Value(40));  // not the stamina
    step(1);
    EXPECT_EQ(sent(13000), 0u);
    setRole("sinew", Value(10));
    // 0.4 s after the change is still too early; the next 0.2 s make 0.6 and pass the half second.
    step(0.4);
    EXPECT_EQ(sent(13000), 0u);
    step(0.2);
    play(R"([{"expect": 13000, "fields": {"dung_bid": 30001}}])");
    setRole("sinew", Value(11));
    step(1);
    EXPECT_EQ(sent(13000), 1u) << "the wait ended with the first change";

    // A flag other than true drops a pending wait.
    setRole("sinew", Value(0));
    // Stamina is back at 0 so that the judge refuses again and a new wait exists. True is set
    // before false, and the count staying at 1 shows that the wait was gone when the stamina rose.
    ctrl.enterDungJudge(30001, true);
    ctrl.setEnterFlag(Value(true));
    ctrl.setEnterFlag(Value(false));
    setRole("sinew", Value(10));
    step(1);
    EXPECT_EQ(sent(13000), 1u);
}

// A refusal's wait belongs to its connection: after a reconnect the stamina enters nothing, and
// a new refusal waits afresh.
TEST_F(DungeonEntryTest, AStaminaWaitEndsWithItsConnection) {
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin);
        // The first round leaves the stamina at 10, enough for row 30001, so it must drop again
        // for the judge to refuse.
        setRole("sinew", Value(0));
        ctrl.setDungBid(30001);
        EXPECT_EQ(ctrl.enterDungJudge(30001, true).second, 3);
        reconnect(relogin);
        setRole("sinew", Value(10));
        step(1);
        EXPECT_EQ(sent(13000), 0u);
    }
    // The same steps without a reconnect do send the request, which shows that the silence above
    // came from the lost connection.
    setRole("sinew", Value(0));
    ctrl.enterDungJudge(30001, true);
    setRole("sinew", Value(10));
    step(1);
    play(R"([{"expect": 13000, "fields": {"dung_bid": 30001}}])");
}

TEST_F(DungeonEntryTest, TheLeaveQuestionFollowsTheDungeonAndTheTeam) {
    // No dungeon known: the plain question, and OK leaves.
    auto alert = ctrl.judgeExitDung();
    EXPECT_TRUE(asks(alert, "是否要退出副本？"));
    confirm(alert);
    play(R"([{"expect": 13001}, {"send": 13001, "fields": {"tips": 1, "msg": "已退出"}}])");

    // A team dungeon: the leader takes the team out; a member only leaves the team.
    ctrl.setDungBid(30002);
    // The own role is 7, so it leads here; with 8 leading, further down, it is a plain member.
    teamLedBy(7);
    alert = ctrl.judgeExitDung();
    EXPECT_TRUE(asks(alert, "是否要全队退出副本？"));
    confirm(alert);
    play(R"([{"expect": 13001}])");
    teamLedBy(8);
    alert = ctrl.judgeExitDung();
    EXPECT_TRUE(asks(alert, "是否要退出队伍？"));
    confirm(alert);
    play(R"([{"expect": 13210}])");
    // One leave from the plain question and one from the leader's; the member's OK sent 13210
    // instead.
    EXPECT_EQ(sent(13001), 2u);

    // A prompt of the caller's own; closing the dialog does nothing.
    alert = ctrl.judgeExitDung("离开？");
    EXPECT_TRUE(asks(alert, "离开？"));
    tap(alert->close_btn.get());
    EXPECT_EQ(sent(13001), 2u);
    EXPECT_EQ(sent(13210), 1u);
}

TEST_F(DungeonEntryTest, LeavingTheTrialChallengeDuringAFightIsRefused) {
    base::FeatureLinks::fill("TrialCtrl.isTrialChallengeScene",
                             [](const auto&) { return Value(true); });
    game::SceneModel::getInstance().setOnFight(true);
    // The question still opens and its OK is tapped, but the fight turns the leave into a toast
    // and no 13001 goes out.
    confirm(ctrl.judgeExitDung());
    EXPECT_EQ(lastToast(), "战斗中不能脱身，请离开战斗后再退出！");
    EXPECT_EQ(sent(13001), 0u);
}

}  // namespace
