// The trophy arena controller over the loopback peer: its requests, the arena, promotion and
// box states it keeps, its answers' toasts, and the window it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/arena_display_reward.h"
#include "common/award_item.h"
#include "common/richlabel/rich_label.h"
#include "game/arena/arena_fixture.h"
#include "game/arena/arena_panel.h"
#include "game/arena/trophy_arena_events.h"
#include "game/arena/trophy_result_panel.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "services/time_zone.h"
#include "support/log_capture.h"

namespace {

using arena_testing::arenaState;
using engine::Value;
using Strings = std::vector<std::string>;
using Numbers = std::vector<uint16_t>;
// Compared as text with the recorded events, so the spelling has to match the fired name exactly,
// HIGHT included.
constexpr const char* kHighLight = "ARENA_HIGHT_LIGHT_EVENT";

// Adds nothing of its own: ctrl, net, play and the recorded events, requests and toasts come from
// the base fixture.
class TrophyArenaCtrlTest : public arena_testing::ArenaTest {};

// 11301 is asked for only while no arena data is held, which is why the second opening sends two
// requests instead of three.
TEST_F(TrophyArenaCtrlTest, OpenViewAsksForTheStatesAndOpensTheWindowOnItsTab) {
    ctrl.openView();
    play(R"([{"expect": 11301}, {"expect": 11300}, {"expect": 11308}])");
    EXPECT_EQ(requests(), (Numbers{11301, 11300, 11308}));
    ASSERT_TRUE(ctrl.getView());
    EXPECT_TRUE(ctrl.getView()->isOpen());
    EXPECT_EQ(ctrl.getView()->index, 1);
    EXPECT_EQ(events, (Strings{kHighLight, kHighLight})) << "the window's build, then the open";
    EXPECT_FALSE(ctrl.hasData()) << "the window opens empty";

    // With data held, only 11300 and 11308; the window object is reused.
    play("[" + arenaState(50) + "]");
    // Held so that the reopened window can be compared with the first one by identity.
    const auto window = ctrl.getView();
    ctrl.closeView();
    EXPECT_FALSE(window->isOpen());
    // The record of requests accumulates, so the three from the first opening have to go before
    // the second is checked.
    clearRequests();
    ctrl.openView(2);
    play(R"([{"expect": 11300}, {"expect": 11308}])");
    EXPECT_EQ(requests(), (Numbers{11300, 11308}));
    EXPECT_EQ(ctrl.getView(), window);
    EXPECT_EQ(window->index, 2);
    EXPECT_TRUE(window->isOpen());
}

// The second entry uses a different argument, so the requests are limited to the first entry as
// such, not to one per scene.
TEST_F(TrophyArenaCtrlTest, TheFirstSceneStartAsksForBothStatesOnce) {
    play(server_paths::sceneEntered(1001));
    play(server_paths::sceneEntered(1002));
    play(R"([{"expect": 11300}, {"expect": 11301}])");
    EXPECT_EQ(requests(), (Numbers{11300, 11301}));
}

TEST_F(TrophyArenaCtrlTest, TheStatesAreKeptAndFeedTheTrophyCount) {
    // Before an 11300 arrives the getters answer with 0 and false, so callers need no check for
    // held data first.
    EXPECT_EQ(ctrl.getCurTrophyCent(), 0);
    EXPECT_FALSE(ctrl.hasLeftTimes());
    play(R"([{"send": 11300, "fields": {"trophy": 120, "times": 3, "index_state": 1,
        "pk_show": [{"id": 2, "rid": 9, "srv_id": "s2_1", "name": "乙", "lev": 40, "career": 1,
                     "sex": 1, "trophy": 130, "arena_soul": 2,
                     "partner_list": [{"bid": 10401, "color": 3, "rebirth": 1}]}],
        "pk_record": [{"type": 1, "rid": 9, "srv_id": "s2_1", "name": "乙", "result": 2,
                       "trophy": 110, "is_counterattack": 0}]}},
      {"send": 11301, "fields": {"lev": 1, "num": 2, "rise_send_lev": 0}}])");
    EXPECT_EQ(ctrl.getCurTrophyCent(), 120);
    EXPECT_TRUE(ctrl.hasLeftTimes());
    const auto arena = ctrl.getArenaInfo();
    // Asserted because the lines below dereference it; a missing state should end the test here.
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->index_state, 1);
    ASSERT_EQ(arena->pk_show.size(), 1u);
    EXPECT_EQ(arena->pk_show[0].name, "乙");
    EXPECT_EQ(arena->pk_show[0].arena_soul, 2);
    ASSERT_EQ(arena->pk_show[0].partner_list.size(), 1u);
    EXPECT_EQ(arena->pk_show[0].partner_list[0].bid, 10401);
    ASSERT_EQ(arena->pk_record.size(), 1u);
    EXPECT_EQ(arena->pk_record[0].result, 2);
    ASSERT_TRUE(ctrl.getRiseInfo());
    EXPECT_EQ(ctrl.getRiseInfo()->num, 2);
    // One event for each of the two answers, 11300 and 11301.
    EXPECT_EQ(events, (Strings{kHighLight, kHighLight}));

    // No challenges left; a field the server sent malformed keeps its value.
    testing_support::LogCapture log;
    play(R"([{"send": 11300, "fields": {"trophy": 90, "times": 0, "index_state": 0,
               "pk_show": [], "pk_record": []}}])");
    EXPECT_FALSE(ctrl.hasLeftTimes());
    EXPECT_TRUE(ctrl.getArenaInfo()->pk_show.empty()) << "absent opponents are cleared";
    // Only trophy has the wrong type. Fields are taken one by one, so times still changes from 0
    // to 2 while trophy keeps the 90 of the answer before, and the bad field leaves an error in
    // the log.
    Value bad = Value::table();
    bad.set("trophy", Value("many"));
    bad.set("times", Value(2));
    net.deliver(11300, bad);
    EXPECT_EQ(ctrl.getCurTrophyCent(), 90);
    EXPECT_EQ(ctrl.getArenaInfo()->times, 2);
    EXPECT_FALSE(log.errors().empty());
}

// The check joins two answers, the trophy count and the grade from 11301, so each case sends both.
TEST_F(TrophyArenaCtrlTest, UpgradeIsAvailableFromTheGradesThreshold) {
    struct Case {
        int64_t lev;
        int64_t trophy;
        bool enabled;
    };
    // The threshold itself counts: at grade 1, 100 trophies are enough and 99 are not. Each grade
    // has its own threshold, and at grades 0 and 4 even 5000 trophies do not enable a promotion.
    for (const Case& c : {Case{1, 100, true}, Case{1, 99, false}, Case{2, 250, true},
                          Case{3, 299, false}, Case{4, 5000, false}, Case{0, 5000, false}}) {
        play("[" + arenaState(c.trophy) + R"(, {"send": 11301, "fields": {"lev": )" +
             std::to_string(c.lev) + R"(, "num": 0, "rise_send_lev": 0}}])");
        EXPECT_EQ(ctrl.checkUpgradeEnable(), c.enabled) << c.lev << " " << c.trophy;
        EXPECT_EQ(ctrl.checkEnable(), c.enabled);
        EXPECT_EQ(ctrl.isEnable(), c.enabled);
    }
    // Asked with the last case still in place, grade 0 and 5000 trophies.
    EXPECT_FALSE(ctrl.checkArenaEnable());
}

// An 11304 only updates a promotion state that an 11301 has already created. One that comes
// earlier is dropped without an event.
TEST_F(TrophyArenaCtrlTest, PromotionProgressNeedsThePromotionState) {
    play(R"([{"send": 11304, "fields": {"code": 1, "num": 1, "lev": 1}}])");
    EXPECT_TRUE(events.empty()) << "nothing before an 11301";
    // Keeps the event's first argument, since the recorded events hold only names. An event fired
    // without arguments leaves it nil, and the field checks below then fail.
    Value upgrade;
    services::GlobalEvent::getInstance().Bind(
        game::TrophyArenaEvent::ARENA_UPGRADE_EVENT,
        [&upgrade](const services::EventArgs& a) { upgrade = a.empty() ? Value() : a[0]; });
    play(R"([{"send": 11301, "fields": {"lev": 1, "num": 0, "rise_send_lev": 0}},
             {"send": 11304, "fields": {"code": 0, "num": 1, "lev": 1}},
             {"send": 11304, "fields": {"code": 1, "num": 0, "lev": 2}}])");
    // The first highlight belongs to the 11301; the upgrade event and the second highlight belong
    // to the accepted 11304. The refused one, code 0, adds no event.
    EXPECT_EQ(events, (Strings{kHighLight, "ARENA_UPGRADE_EVENT", kHighLight}));
    // The accepted answer overwrites both grade and progress: lev goes from 1 to 2 and num is 0,
    // not the 1 carried by the refused answer.
    EXPECT_EQ(ctrl.getRiseInfo()->lev, 2);
    EXPECT_EQ(ctrl.getRiseInfo()->num, 0);
    EXPECT_EQ(upgrade["code"].toInt(), 1);
    EXPECT_EQ(upgrade["lev"].toInt(), 2);
    EXPECT_TRUE(toasts().empty()) << "11304 carries no text";
}

TEST_F(TrophyArenaCtrlTest, PushedReportsFollowTheHeldOnesInTheirOrder) {
    // A template whose only % is the place of the name. A second % earlier in the text would be
    // replaced instead.
    const std::string report =
        R"({"type": 1, "rid": 9, "srv_id": "s", "name": "%", "result": 1, "trophy": 0, "is_counterattack": 0})";
    // Works on a copy, so the template can be filled again for the next name.
    const auto named = [&report](const char* name) {
        std::string r = report;
        r.replace(r.find('%'), 1, name);
        return r;
    };
    play(R"([{"send": 11307, "fields": {"trophy": 10, "pk_record": [)" + named("甲") + "]}}]");
    // A push cannot create the arena state: without a held 11300 both its reports and its trophy
    // count are dropped.
    EXPECT_TRUE(events.empty()) << "nothing before an 11300";
    EXPECT_FALSE(ctrl.hasData());
    play(R"([{"send": 11300, "fields": {"trophy": 100, "times": 5, "index_state": 0,
               "pk_show": [], "pk_record": [)" +
         named("旧") + "]}}]");
    // Removes what the 11300 fired, so that the check at the end sees the push alone.
    events.clear();
    play(R"([{"send": 11307, "fields": {"trophy": 130, "pk_record": [)" + named("一") + "," +
         named("二") + "," + named("三") + "]}}]");
    Strings names;
    for (const auto& r : ctrl.getArenaInfo()->pk_record)
        names.push_back(r.name);
    EXPECT_EQ(names, (Strings{"旧", "一", "二", "三"}));
    // The pushed trophy is the new total, not a gain: 100 becomes 130, not 230.
    EXPECT_EQ(ctrl.getCurTrophyCent(), 130);
    // Three reports in one message fire one event.
    EXPECT_EQ(events, Strings{"ARENA_ADD_REPORT"});
}

TEST_F(TrophyArenaCtrlTest, TheBoxStateFollowsItsAnswers) {
    // The offset is fixed because the wait runs to local midnight. In the time below, 1700000000
    // lies 22400 seconds into its day at UTC+8; taking those off, adding a day and subtracting 30
    // gives half a minute before midnight, hence the 30 seconds expected in the waiting row.
    services::TimeZone::getInstance().useFixedOffset(8 * 3600);
    // 23:59:30 at UTC+8.
    net.setServerTime(1700000000 - (1700000000 + 8 * 3600) % 86400 + 86400 - 30);
    EXPECT_FALSE(ctrl.getBoxData());
    // win_times and state are what the server sends; status, seconds and effect are what the
    // controller should hold afterwards. State and status are numbered differently: state 2 means
    // waiting and becomes status 1, state 1 means ready and becomes status 2.
    struct Step {
        int64_t win_times;
        int64_t state;
        int64_t status;
        int64_t seconds;
        bool effect;
    };
    // The rows depend on their order, because the effect compares each count with the one
    // remembered from earlier answers. The last row repeats the count 7 and still expects the
    // effect: a raised flag stays up until something clears it.
    const Step steps[] = {
        {3, 0, 0, 0, false},   // the first count
        {3, 0, 0, 0, false},   // the same count
        {4, 0, 0, 0, true},    // a changed count (the box widget then clears the effect)
        {5, 2, 1, 30, false},  // waiting: until midnight; the count is forgotten
        {6, 0, 0, 0, false},   // so this count starts afresh
        {7, 0, 0, 0, true},    // and the next change shows
        {7, 1, 2, 0, true},    // ready
    };
    for (const Step& s : steps) {
        // Cleared for each row, so every answer has to fire the update event exactly once, even
        // when the count is unchanged.
        events.clear();
        play(R"([{"send": 11308, "fields": {"win_times": )" + std::to_string(s.win_times) +
             R"(, "state": )" + std::to_string(s.state) + "}}]");
        const auto& box = ctrl.getBoxData();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->status, s.status) << s.win_times;
        EXPECT_EQ(box->win_times, s.win_times);
        EXPECT_EQ(box->seconds, s.seconds) << s.win_times;
        EXPECT_EQ(ctrl.isShowEffect(), s.effect) << s.win_times;
        EXPECT_EQ(events, Strings{"ArenaEvent.BOX_UPDATE"});
        // Does the widget's part, as no box is on screen here to lower the flag.
        if (s.win_times == 4) ctrl.cleanEffect();
    }
}

// The popup opens on any 11309, refused or accepted, and the code decides neither the title nor
// the toast.
TEST_F(TrophyArenaCtrlTest, TheBoxAnswerOpensThePopupWhateverItsCode) {
    EXPECT_FALSE(ctrl.rewardPanelIsOpen());
    play(R"([{"send": 11309, "fields": {"code": 0, "msg": "宝箱未满", "prize": []}}])");
    EXPECT_EQ(lastToast(), "宝箱未满");
    ASSERT_TRUE(ctrl.rewardPanelIsOpen()) << "a refused box still shows the box's title";
    EXPECT_EQ(ctrl.getDisplayRewardPanel()->title_label->getString(), "星魂宝箱奖励");
    // Lets 0.8 seconds pass first, so an empty list means that no item came later either.
    for (int i = 0; i < 4; ++i)
        step(0.2);
    EXPECT_TRUE(ctrl.getDisplayRewardPanel()->itemList().empty());

    play(R"([{"send": 11309, "fields": {"code": 1, "msg": "开启成功",
               "prize": [{"bid": 10001, "cnt": 3}, {"bid": 10003, "cnt": 1}]}}])");
    EXPECT_EQ(lastToast(), "开启成功");
    ASSERT_TRUE(ctrl.rewardPanelIsOpen());
    // The same pointer is read again after the third answer, which relies on the popup object
    // being reused.
    const auto popup = ctrl.getDisplayRewardPanel();
    EXPECT_EQ(popup->title_label->getString(), "星魂宝箱奖励");
    // The items are checked only after 1.2 seconds of frames, not right after the answer.
    for (int i = 0; i < 6; ++i)
        step(0.2);
    ASSERT_EQ(popup->itemList().size(), 2u);
    EXPECT_EQ(popup->itemList()[0]->bid, 10001);

    // Opened without prizes: the title alone.
    play(R"([{"send": 11309, "fields": {"code": 1, "msg": "", "prize": []}}])");
    // The answer before left two items in this popup, so an empty list also shows that the old
    // ones were removed.
    for (int i = 0; i < 4; ++i)
        step(0.2);
    EXPECT_EQ(popup->title_label->getString(), "星魂宝箱奖励");
    EXPECT_TRUE(popup->itemList().empty());
}

TEST_F(TrophyArenaCtrlTest, ChallengeAnswersCloseTheWindowOnlyWhenAccepted) {
    // send is a message with % in place of the code; tab and event are the notes expected after
    // acceptance, where a null event means that none is noted.
    struct Case {
        const char* send;
        int64_t tab;
        const char* event;
    };
    const Case cases[] = {
        {R"({"send": 11302, "fields": {"code": %, "msg": "挑战"}})", 1, nullptr},
        {R"({"send": 11303, "fields": {"code": %, "msg": "晋级"}})", 2, kHighLight},
        {R"({"send": 11306, "fields": {"code": %, "msg": "复仇", "rid": 9, "srv_id": "s"}})", 1,
         kHighLight},
    };
    for (const Case& c : cases) {
        // Opened anew for each case, since the accepted answer of the case before closed the
        // window.
        ctrl.openView();
        // Refused goes first: it leaves the window open and notes nothing, so the same window can
        // then be closed by the accepted answer.
        for (const char* code : {"0", "1"}) {
            std::string send = c.send;
            send.replace(send.find('%'), 1, code);
            play("[" + send + "]");
            const bool accepted = code[0] == '1';
            EXPECT_EQ(ctrl.getView()->isOpen(), !accepted) << send;
            EXPECT_EQ(ctrl.willOpenView().has_value(), accepted) << send;
        }
        EXPECT_EQ(ctrl.willOpenView(), c.tab);
        EXPECT_EQ(ctrl.willFireEvent().has_value(), c.event != nullptr);
        if (c.event) {
            EXPECT_EQ(*ctrl.willFireEvent(), c.event);
        }
        // Without this the refused round of the next case would still find the old tab noted and
        // fail.
        ctrl.backToView();  // forgets the note
    }
    // Each text appears twice because the message is shown for the refused and the accepted answer
    // alike.
    EXPECT_EQ(toasts(), (Strings{"挑战", "挑战", "晋级", "晋级", "复仇", "复仇"}));
}

// The refused answer gives only its toast and the accepted one only its event; an empty message
// raises no blank toast.
TEST_F(TrophyArenaCtrlTest, RefreshFiresOnlyWhenAccepted) {
    play(R"([{"send": 11305, "fields": {"code": 0, "msg": "次数不足"}},
             {"send": 11305, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(events, Strings{"ARENA_REFRESH_EVENT"});
    EXPECT_EQ(toasts(), Strings{"次数不足"});
}

// Sends everything first, then matches it in the same order. Where the script names no fields,
// only the message number is checked.
TEST_F(TrophyArenaCtrlTest, SendersFillTheirMessages) {
    ctrl.send_11302(3);
    ctrl.send_11303();
    ctrl.send_11305();
    ctrl.send_11306(42, "s9_2");
    ctrl.send_11309();
    play(R"([{"expect": 11302, "fields": {"id": 3}}, {"expect": 11303}, {"expect": 11305},
             {"expect": 11306, "fields": {"rid": 42, "srv_id": "s9_2"}}, {"expect": 11309}])");
}

// No battle is on screen to wait for, so the panel opens as soon as the answer arrives.
TEST_F(TrophyArenaCtrlTest, AResultWithoutABattleOnScreenOpensAtOnce) {
    play(R"([{"send": 11310, "fields": {"my_trophy": 110, "result": 1, "trophy": 10,
               "tname": "乙", "desc": "胜利"}}])");
    ASSERT_TRUE(ctrl.getResultPanel());
    EXPECT_TRUE(ctrl.getResultPanel()->isOpen());
    EXPECT_FALSE(ctrl.heldResult().isNil()) << "held until the panel closes";
    // Closing does two things: it drops the held result and opens the arena window.
    ctrl.openResultPanel(false);
    EXPECT_FALSE(ctrl.getResultPanel()->isOpen());
    EXPECT_TRUE(ctrl.heldResult().isNil());
    // openView was not called here, so the window may not exist; the null check keeps a missing
    // one a plain failure instead of a crash.
    EXPECT_TRUE(ctrl.getView() && ctrl.getView()->isOpen()) << "closing leads back to the arena";
}

}  // namespace
