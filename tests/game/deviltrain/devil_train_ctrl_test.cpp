/*
 * Drives the controller through its entry points and through server answers played over the
 * fixture's connection, then checks toasts, requests sent, events fired and calls to other
 * features. The first tests cover the gates for opening, the next ones the data kept from 21900,
 * 21901 and 21903, and the last ones the 21908 exchange that keeps a team's windows together. In
 * that exchange receiveSend tells how the window came to be open, and activeToSend tells whether
 * an announcement still waits for its answer. Tests call enter() first, and team() before anything
 * that depends on leadership.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "engine/widgets/button.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/deviltrain_fixture.h"
#include "game/deviltrain/view/devil_train_panel.h"
#include "game/server_paths.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/log_capture.h"
#include "support/value_records.h"

namespace deviltrain_testing {
namespace {

using engine::Value;
using testing_support::record;
using Ints = std::vector<int64_t>;

// A 21901 answer: zone 2 holds teams entered at `times`; the player's zone and index.
Value rankAnswer(const std::vector<int64_t>& times, int64_t myGroup, int64_t myIndex) {
    // Indexes and team ids run from 1 in the order of `times`, so a test can hand the teams over
    // unsorted. Zone 3 is present but empty and zone 1 is absent, which lets a test tell "no
    // teams" from "no such zone".
    Value teams = Value::table();
    for (size_t i = 0; i < times.size(); ++i)
        teams.append(record({{"index", Value(static_cast<int64_t>(i + 1))},
                             {"team_id", Value(static_cast<int64_t>(i + 1))},
                             {"team_srvid", Value("s1")},
                             {"leader_name", Value("队长")},
                             {"time", Value(times[i])},
                             {"role_list", Value::table()}}));
    return record({{"mon_bid", Value(37050)},
                   {"my_group", Value(myGroup)},
                   {"my_index", Value(myIndex)},
                   {"group_list",
                    Value::array({record({{"group", Value(2)}, {"team_list", teams}}),
                                  record({{"group", Value(3)}, {"team_list", Value::table()}})})}});
}

using DevilTrainCtrlTest = DevilTrainTest;

TEST_F(DevilTrainCtrlTest, TheLevelGateAndTheStageChosenByIcon) {
    // One level short with the icon present, so the refusal can come from the level alone.
    enter(104, true);
    ctrl().openPanelByNameII();
    EXPECT_EQ(lastToast(), "需要105级才可参加~请努力升级哟~");
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(sentCount(21900) + sentCount(21903), 0u) << "no request below the gate";
}

TEST_F(DevilTrainCtrlTest, WithoutIconsOnlyAGivenStageOpens) {
    enter(105, false);
    ctrl().openPanelByNameII();
    EXPECT_EQ(lastToast(), "活动尚未开启");
    EXPECT_FALSE(windowOpen());
    // The same state that was refused a moment ago opens once the stage is named, and the single
    // 21900 shows that the refused try sent nothing.
    ctrl().openPanelByNameII(1);
    EXPECT_TRUE(windowOpen()) << "a given stage looks at no icon";
    drain();
    EXPECT_EQ(sentCount(21900), 1u);
}

TEST_F(DevilTrainCtrlTest, OnlyTheChallengeIconOpensStageTwo) {
    // Same level as other tests, but with enter's second flag off and its third on; the stage then
    // follows from the icon that is there, so 21903 goes out and 21900 does not.
    enter(120, false, true);
    ctrl().openPanelByNameII();
    ASSERT_TRUE(windowOpen());
    drain();
    EXPECT_EQ(sentCount(21903), 1u);
    EXPECT_EQ(sentCount(21900), 0u);
    EXPECT_EQ(ctrl().getMainPanel().getCurSubTabIndex().toInt(), 2);
}

TEST_F(DevilTrainCtrlTest, RankPlacesCountFromTheOtherEndAndOffTheListIsZero) {
    enter(120, true);
    struct Case {
        int64_t myIndex;
        int64_t group;
        std::optional<int64_t> rank;
    } cases[] = {{5, 2, 1}, {1, 2, 5}, {0, 2, 0}, {6, 2, 0}, {1, 3, 0}, {1, 1, std::nullopt}};
    for (const Case& c : cases) {
        data().setCurQualificationRankData(rankAnswer({1, 2, 3, 4, 5}, c.group, c.myIndex));
        EXPECT_EQ(data().getMyRankNum(), c.rank) << c.myIndex << " in zone " << c.group;
    }
}

TEST_F(DevilTrainCtrlTest, ZoneTeamsAreSortedLatestFirstAndRenumbered) {
    enter(120, true);
    // Goes through the network rather than straight into the data object, so the event is fired as
    // well. The times 100, 300, 200 arrive with indexes 1, 2, 3; after sorting the old indexes
    // would read 2, 3, 1, so they have to be written anew.
    net.deliver(21901, rankAnswer({100, 300, 200}, 2, 1));
    const Value teams = data().getLevRankData(2);
    ASSERT_EQ(teams.size(), 3);
    Ints times, indexes;
    for (int64_t i = 1; i <= 3; ++i) {
        times.push_back(teams[i]["time"].toInt());
        indexes.push_back(teams[i]["index"].toInt());
    }
    EXPECT_EQ(times, (Ints{300, 200, 100}));
    EXPECT_EQ(indexes, (Ints{1, 2, 3}));
    // Zone 1 was not in the answer and reads as nil, not as an empty table.
    EXPECT_TRUE(data().getLevRankData(1).isNil());
    EXPECT_EQ(fired("GUARDRANK_DATA"), 1u);
}

TEST_F(DevilTrainCtrlTest, StateQueriesReadTheLastAnswers) {
    enter(120, true);
    // Before the first answer both queries give an empty optional, which differs from a known
    // zero.
    EXPECT_FALSE(data().getCurKillGuard());
    EXPECT_FALSE(data().getRewardNums());
    play(R"([{"send": 21900, "fields": {"status": 1, "end_time": 1700009000, "reward": 1,
               "star": 3, "mon_list": [
                 {"mon_bid": 37050, "mon_star": 3, "team_num": 1, "tot_num": 30, "my_status": 0},
                 {"mon_bid": 37052, "mon_star": 1, "team_num": 2, "tot_num": 30, "my_status": 1},
                 {"mon_bid": 37053, "mon_star": 2, "team_num": 0, "tot_num": 30, "my_status": 1}]}},
             {"send": 21903, "fields": {"end_time": 1700009000, "end_time2": 0, "mon_list": [
                 {"mon_bid": 37000, "team_num": 3, "is_finish": 1, "reward": 1},
                 {"mon_bid": 37001, "team_num": 1, "is_finish": 1, "reward": 1},
                 {"mon_bid": 37002, "team_num": 0, "is_finish": 0, "reward": 0}]}}])");
    // Two guards have my_status 1, and the first of them in the list, 37052, is the one reported.
    EXPECT_EQ(data().getCurKillGuard(), 37052);
    EXPECT_EQ(data().getRewardStatus(), 1);
    EXPECT_EQ(data().getCurStarNum(), 3);
    // Two of the three stage two rows carry a reward: 37000 and 37001.
    EXPECT_EQ(data().getRewardNums(), 2);
    EXPECT_EQ(fired("STAGEONE_DATA"), 1u);
    EXPECT_EQ(fired("STAGETWO_DATA"), 1u);
}

TEST_F(DevilTrainCtrlTest, AnUnreadableStateIsDroppedAndTheLastOneStays) {
    enter(120, true);
    play(R"([{"send": 21900, "fields": {"end_time": 5, "star": 2, "mon_list": []}}])");
    testing_support::LogCapture log;
    // The end_time is text where a number belongs. The readable star of 4 must not slip in either:
    // the answer is taken whole or not at all, so the star stays 2 and no second event fires.
    net.deliver(
        21900,
        record({{"end_time", Value("soon")}, {"star", Value(4)}, {"mon_list", Value::table()}}));
    EXPECT_EQ(data().getCurStarNum(), 2);
    EXPECT_EQ(fired("STAGEONE_DATA"), 1u);
    EXPECT_TRUE(log.contains("21900"));
}

TEST_F(DevilTrainCtrlTest, TheRankingListFollowsTheLevelBand) {
    struct Case {
        int64_t level;
        // Level 140 lies above the last band and falls back to list 437, the same as level 110.
        int64_t list;
    } cases[] = {{110, 437}, {120, 438}, {130, 439}, {140, 437}};
    enter(110, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Recorded calls pile up across the loop, and the comparison below expects exactly one.
        calls.clear();
        // The level is changed on the role itself, without entering again, so the list has to be
        // worked out from the current level on each call.
        common::GameData::getInstance().getRoleVo().set("lev", Value(c.level));
        ctrl().gotoRankingList();
        EXPECT_EQ(callsOf("RankCtrl"),
                  (std::vector<std::string>{"RankCtrl.openMainView LocalRank " +
                                            std::to_string(c.list)}));
    }
}

TEST_F(DevilTrainCtrlTest, ChallengeChecksPromptByTeamState) {
    enter(120, true);
    team(0, false);
    EXPECT_FALSE(ctrl().judgeCanChallenge());
    // Kept in a local so that the closed question can still be asked for its state after the tap.
    const auto question = ctrl().teamAlert();
    tapNode(question->close_btn);
    EXPECT_TRUE(question->isClosed());
    EXPECT_TRUE(callsOf("TeamCtrl").empty()) << "closing the question opens nothing";
    // Asking again brings up a fresh question, this time to be answered with the cancel button,
    // which here carries an action of its own: it opens the team window, unlike the close button.
    EXPECT_FALSE(ctrl().judgeCanChallenge());
    auto alert = ctrl().teamAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(text(alert->alert_txt), "至少3人组队方可挑战，是否寻觅队伍？");
    EXPECT_EQ(alert->cancel_btn->getLabel()->getString(), "加入队伍");
    EXPECT_EQ(alert->ok_btn->getLabel()->getString(), "创建队伍");
    tapNode(alert->cancel_btn->getButton()->shared_from_this());
    EXPECT_EQ(callsOf("TeamCtrl"), (std::vector<std::string>{"TeamCtrl.openView 3 13"}));

    // The team is large enough now, so what stops the challenge is that the role does not lead it,
    // and this is told by a toast instead of a question.
    team(3, false);
    EXPECT_FALSE(ctrl().judgeCanChallenge());
    EXPECT_EQ(lastToast(), "不是队长，不能发起挑战");

    // A leader with two members gets the recruiting text, not the one shown without a team.
    team(2, true);
    EXPECT_FALSE(ctrl().judgeCanChallenge());
    alert = ctrl().teamAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(text(alert->alert_txt), "队伍人数不足3人，是否立即招募队友？");
    alert->close();

    team(3, true);
    EXPECT_TRUE(ctrl().judgeCanChallenge());
}

TEST_F(DevilTrainCtrlTest, GuardAnswersToastAndASuccessfulChallengeClosesTheWindow) {
    enter(120, true);
    ctrl().openPanelByNameII();
    play(R"([{"send": 21902, "fields": {"code": 0, "msg": "守卫正忙", "mon_bid": 37050}}])");
    EXPECT_EQ(lastToast(), "守卫正忙");
    EXPECT_TRUE(windowOpen());
    // The refused 21909 comes first and the accepted 21902 last, so the last toast belongs to the
    // challenge, and code 1 is what closes the window.
    play(R"([{"send": 21909, "fields": {"code": 0, "msg": "已满", "mon_bid": 37050}},
             {"send": 21902, "fields": {"code": 1, "msg": "开始挑战", "mon_bid": 37050}}])");
    settle();
    EXPECT_EQ(lastToast(), "开始挑战");
    EXPECT_FALSE(windowOpen());
}

// ---- the window sync of a team

TEST_F(DevilTrainCtrlTest, AMemberFollowsTheLeadersOpenWithoutAnnouncingItself) {
    enter(120, true);
    team(3, false);
    play(R"([{"send": 21908, "fields": {"open_or_close": 1}}])");
    EXPECT_EQ(fired("CloseOtherPanel"), 1u);
    EXPECT_TRUE(windowOpen());
    // The value 2 marks a window opened on the server's word. Closing such a window sends no
    // announcement, and the mark is cleared with it, so it cannot colour the next open.
    EXPECT_EQ(ctrl().receiveSend, 2);
    ctrl().getMainPanel().close();
    settle();
    EXPECT_TRUE(announcements().empty());
    EXPECT_FALSE(ctrl().receiveSend);

    // Now the member opens the window itself; the server's close still takes it down and fires
    // CloseOtherPanel a second time.
    ctrl().openPanelByNameII();
    play(R"([{"send": 21908, "fields": {"open_or_close": 0}}])");
    settle();
    EXPECT_EQ(fired("CloseOtherPanel"), 2u);
    EXPECT_FALSE(windowOpen());
}

TEST_F(DevilTrainCtrlTest, TheLeadersOwnAnswersCloseNothingElse) {
    enter(120, true);
    team(3, true);
    ctrl().openPanelByNameII();
    EXPECT_EQ(announcements(), (Ints{1}));
    // The announcement waits for its 21908. While it waits, an incoming 21908 is taken as the
    // leader's own answer: it sets receiveSend to 1 and does not fire CloseOtherPanel.
    EXPECT_TRUE(ctrl().activeToSend());
    play(R"([{"send": 21908, "fields": {"open_or_close": 1}}])");
    EXPECT_EQ(ctrl().receiveSend, 1);
    EXPECT_FALSE(ctrl().activeToSend());
    EXPECT_TRUE(windowOpen());

    // Leaving for the ranking closes the window, announced; its answer keeps the ranking.
    ctrl().getMainPanel().changeTabBarIndex(3);
    settle();
    EXPECT_EQ(announcements(), (Ints{1, 0}));
    play(R"([{"send": 21908, "fields": {"open_or_close": 0}}])");
    EXPECT_EQ(fired("CloseOtherPanel"), 0u);
    EXPECT_EQ(callsOf("RankCtrl"),
              (std::vector<std::string>{"RankCtrl.openMainView LocalRank 438"}));
}

TEST_F(DevilTrainCtrlTest, AFightClosesTheWindowAndTheLeaderAnnouncesIt) {
    enter(120, true);
    team(3, true);
    ctrl().openPanelByNameII();
    play(server_paths::fightBegins(7, "s1_3"));
    settle();
    EXPECT_FALSE(windowOpen());
    // The leader sends 1 for the open and 0 for the close, although it was the fight that closed
    // the window.
    EXPECT_EQ(announcements(), (Ints{1, 0}));
}

TEST_F(DevilTrainCtrlTest, TheRewardPopupsReopenIsOnTheServersWord) {
    enter(120, true);
    team(3, true);
    // The mark is set before the open and taken back after it. With 2 in place even a leader's
    // open is not announced; left in place, it would still describe later opens.
    base::FeatureLinks::call("DevilTrainCtrl.setReceiveSend", {Value(2)});
    base::FeatureLinks::call("DevilTrainCtrl.openPanelByNameII");
    base::FeatureLinks::call("DevilTrainCtrl.setReceiveSend", {Value()});
    EXPECT_TRUE(windowOpen());
    EXPECT_TRUE(announcements().empty());
    EXPECT_FALSE(ctrl().receiveSend);
}

TEST_F(DevilTrainCtrlTest, AnnouncementsAnsweredLateAreStillTheLeadersOwn) {
    enter(120, true);
    team(3, true);
    ctrl().openPanelByNameII();
    ctrl().getMainPanel().changeTabBarIndex(3);
    settle();
    EXPECT_EQ(announcements(), (Ints{1, 0}));
    // Two announcements are waiting when the answers arrive, so both must be matched. If the first
    // answer ended the waiting, the second would pass for the server's word and close other
    // panels.
    play(R"([{"send": 21908, "fields": {"open_or_close": 1}},
             {"send": 21908, "fields": {"open_or_close": 0}}])");
    EXPECT_EQ(fired("CloseOtherPanel"), 0u) << "both answers are the leader's own";
    EXPECT_FALSE(windowOpen()) << "the first answer does not bring the window back";
    EXPECT_FALSE(ctrl().activeToSend());
}

TEST_F(DevilTrainCtrlTest, AReconnectDropsTheWaitingAnnouncement) {
    enter(120, true);
    team(3, true);
    ctrl().openPanelByNameII();
    EXPECT_TRUE(ctrl().activeToSend());
    // The answer to the open will not come over the new connection. Were the announcement still
    // waiting, the next 21908 would be swallowed as its answer and the window would stay open.
    reconnect();
    EXPECT_FALSE(ctrl().activeToSend());
    play(R"([{"send": 21908, "fields": {"open_or_close": 0}}])");
    settle();
    EXPECT_EQ(fired("CloseOtherPanel"), 1u) << "after a reconnect a 21908 is the server's word";
    EXPECT_EQ(ctrl().receiveSend, std::nullopt) << "closing clears how the window came";
}

}  // namespace
}  // namespace deviltrain_testing
