/*
 * These tests drive the daily sign-in controller with scripted server answers and compare what
 * comes out: the requests sent, the stored state, red dots, icons, the selected tab and the traced
 * events. A test logs in with loginWelfare, usually starts its trace or link recording, plays
 * answers as JSON, and calls frame() where the result is worked out on a later frame. The
 * controller, the download manager and the saved local data are singletons, so state has to be set
 * up or put back around a test. The level gift tests add a helper that turns short tuples into a
 * state list message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base_controller.h"
#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/save_local_data.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "game/action/action_ctrl.h"
#include "game/action/discount/action_discount_panel.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/dailysign/loginday/day_login_model.h"
#include "game/dailysign/res_download_ngr.h"
#include "game/dailysign/welfare_fixture.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;
using welfare_testing::WelfareTest;
namespace Ev = game::DailySignEvent;

class DailySignCtrlTest : public WelfareTest {
  protected:
    // An edition of the older download switch, with nothing to fetch yet.
    void SetUp() override {
        // The base set-up goes first, then the manager is emptied. It is a singleton, so packages
        // given to it by one test would otherwise still be there in the next.
        WelfareTest::SetUp();
        ngr().reset();
        // Set after the reset, so that whatever the reset does to this switch, the test starts
        // with it on.
        ngr().setRequireRes(true);
    }
    void TearDown() override {
        // Drops packages a test may have added with setPackages before the base fixture takes its
        // own state down.
        ngr().reset();
        WelfareTest::TearDown();
    }
    static game::ResDownloadNgr& ngr() { return game::ResDownloadNgr::getInstance(); }
    // Filters the frames the peer received down to the login request numbers, keeping arrival
    // order and repeats. Comparing the result with a full list therefore catches a missing,
    // doubled or reordered request.
    std::vector<uint32_t> loginRequests() {
        std::vector<uint32_t> out;
        for (const auto& f : peer.received())
            if (f.number == 10527 || f.number == 14600 || f.number == 17600 || f.number == 19600 ||
                f.number == 14100 || f.number == 10344)
                out.push_back(f.number);
        return out;
    }
    // Writes the raw text straight to the saved key, past the controller's own formatting, so that
    // malformed strings can be stored too. Call it before the step that makes the controller read
    // the state, such as a 10344 answer or checkResIcon.
    void storeLoadRes(const std::string& text) {
        common::SaveLocalData::getInstance().writeTableData("load_res", Value(text));
    }
};

TEST_F(DailySignCtrlTest, FirstSceneStartShowsTheIconAndSendsTheLoginRequestsInOrder) {
    loginWelfare();
    EXPECT_NE(item("reward"), nullptr);
    EXPECT_EQ(loginRequests(), (std::vector<uint32_t>{10527, 14600, 17600, 19600, 14100, 10344}));
    // One value means that one 19600 request went out. Recovery list type 2 is not asked for at
    // login.
    EXPECT_EQ(sentField(19600, "type"), (std::vector<int64_t>{1}));
    // 0 means the login opening is still undecided: no sign-in answer has come yet.
    EXPECT_EQ(sign().loginOpen(), 0);
}

// A director reset runs the set-up again: one binding per event and per message, not two.
TEST_F(DailySignCtrlTest, SetUpAgainBindsEachHandlerOnce) {
    loginWelfare();
    // Without this, getInstance would hand back the controller with its set-up already done, and
    // the test could not show a double binding.
    base::BaseController::forgetAllSetUps();
    game::DailySignCtrl::getInstance();
    // Tracing starts after the second set-up, so the count below comes from the one played answer.
    // A handler bound twice would give 2.
    trace(Ev::UPDATE_SIGN_TIME);
    play(R"([{"send": 14100, "fields": {"days": 3, "status": 1, "is_charge": 0}}])");
    EXPECT_EQ(traced("UPDATE_SIGN_TIME").size(), 1u);
    EXPECT_EQ(sign().getData().days, 3);
}

// The login burst arrives within one clock second: every answer counts for the red dots.
TEST_F(DailySignCtrlTest, LoginBurstWithinOneSecondSetsTheRedDotsAndOpensTheSevenDayTab) {
    loginWelfare();
    // Day 2 is reached and its entry has type 0, not yet claimed, while day 1 has type 1, claimed.
    // That one open reward is enough for the seven-day dot and makes its tab win over the sign-in
    // tab.
    play(R"([
      {"send": 14600, "fields": {"days": 2, "get_day": [{"type": 1}, {"type": 0}, {"type": 0},
                                 {"type": 0}, {"type": 0}, {"type": 0}, {"type": 0}]}},
      {"send": 19600, "fields": {"type": 1, "list": [{"id": 4, "order": 1, "tot_time": 1,
                                 "status": 0}]}},
      {"send": 14100, "fields": {"days": 4, "status": 0, "is_charge": 0}}])");
    // The answers only mark a pass as pending; the dots are worked out in the next frame. Checking
    // them before frame() would read old values.
    EXPECT_TRUE(sign().btnEffectPending());
    frame();
    EXPECT_TRUE(rewardDot());
    EXPECT_TRUE(window().rowByName("qitian_denglu")->prio);
    EXPECT_TRUE(window().rowByName("dailysign")->prio);
    EXPECT_TRUE(window().rowByName("returnAssets")->prio);
    // No online reward answer was played, so this row has to stay without a dot.
    EXPECT_FALSE(window().rowByName("online_gift")->prio);
    EXPECT_EQ(sign().loginOpen(), 1);
    ASSERT_TRUE(window().isOpen()) << "a reached seven-day reward is unclaimed at level 30";
    EXPECT_EQ(window().selectedTab(), "qitian_denglu");
    EXPECT_TRUE(tabDot("qitian_denglu"));
    EXPECT_TRUE(tabDot("dailysign"));
}

TEST_F(DailySignCtrlTest, TwoTriggersInOneFrameRunOnePassAndALaterOneRunsAgain) {
    loginWelfare();
    // Signed and not recharged leaves nothing to claim, which gives a known dark dot to start
    // from.
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 1, "is_charge": 0}}])");
    frame();
    EXPECT_FALSE(rewardDot());
    // The two answers differ only in is_charge. The single pass must work from the state after the
    // last one: status 1 with is_charge 1 lights the dot, while using the first would leave it
    // dark.
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 1, "is_charge": 0}},
             {"send": 14100, "fields": {"days": 4, "status": 1, "is_charge": 1}}])");
    EXPECT_TRUE(sign().btnEffectPending());
    frame();
    // The pending mark must be cleared by the pass. If it stayed set, the next answer could not be
    // told from one already queued, and the dot would not go dark below.
    EXPECT_FALSE(sign().btnEffectPending());
    EXPECT_TRUE(rewardDot()) << "the second claim of a recharged day";
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 2, "is_charge": 1}}])");
    frame();
    EXPECT_FALSE(rewardDot());
}

struct SignCase {
    const char* name;
    // An empty optional means the field is left out of the message, which is a different input
    // from sending 0.
    std::optional<int64_t> status;
    std::optional<int64_t> charge;
    // The value of can_get before the update. It matters in the rows where is_charge is absent,
    // since there the old value is kept.
    bool before;
    bool canGet;
};

TEST_F(DailySignCtrlTest, SignStateGivesTheClaimFlag) {
    // Status 0 opens the claim. Status 1 opens it again only with is_charge 1, closes it with 0,
    // and keeps the earlier value when the field is absent. Status 2 closes it even with is_charge
    // 1.
    const std::vector<SignCase> cases = {
        {"not signed", 0, 0, false, true},
        {"signed, recharged", 1, 1, false, true},
        {"signed, not recharged", 1, 0, true, false},
        {"signed, flag absent keeps", 1, std::nullopt, true, true},
        {"signed, flag absent keeps false", 1, std::nullopt, false, false},
        {"all claimed", 2, 1, true, false},
    };
    for (const SignCase& c : cases) {
        game::DailySignData d;
        d.can_get = c.before;
        d.is_get = 0;
        Value info = record({{"days", Value(3)}});
        if (c.status) info.set("status", Value(*c.status));
        if (c.charge) info.set("is_charge", Value(*c.charge));
        d.updateSignData(info);
        EXPECT_EQ(d.can_get, c.canGet) << c.name;
    }
    // The switch is global, so its old value is saved and put back before the check; otherwise
    // later tests would run with it on. The same status 1 and is_charge 1 gave true in the table
    // above, so the switch alone makes the difference.
    auto& g = common::GlobalConstants::getInstance();
    const bool was = g.IS_SHENHE;
    g.IS_SHENHE = true;
    game::DailySignData review;
    review.updateSignData(
        record({{"days", Value(3)}, {"status", Value(1)}, {"is_charge", Value(1)}}));
    g.IS_SHENHE = was;
    EXPECT_FALSE(review.can_get) << "review mode never opens the second claim";
}

TEST_F(DailySignCtrlTest, LoginOpeningWaitsForANotSignedAnswerAndIsDecidedOnce) {
    loginWelfare();
    // Status 1 does not decide the opening: loginOpen stays 0 and the window shut. The status 0
    // answer below then decides it.
    play(R"([{"send": 14600, "fields": {"days": 7, "get_day": [{"type": 1}, {"type": 1},
              {"type": 1}, {"type": 1}, {"type": 1}, {"type": 1}, {"type": 1}]}},
             {"send": 14100, "fields": {"days": 4, "status": 1}}])");
    EXPECT_EQ(sign().loginOpen(), 0);
    EXPECT_FALSE(window().isOpen());
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 0}}])");
    EXPECT_EQ(sign().loginOpen(), 1);
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(window().selectedTab(), "dailysign") << "every seven-day reward claimed";
    EXPECT_TRUE(sign().guideDelayed());
    // The window is closed and a frame run first, so that if it is open at the end, the repeated
    // status 0 answer opened it.
    sign().closeView();
    frame();
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 0}}])");
    EXPECT_FALSE(window().isOpen()) << "decided once per run";
}

TEST_F(DailySignCtrlTest, BelowLevelFifteenNothingOpens) {
    loginWelfare(14);
    play(R"([{"send": 14600, "fields": {"days": 2, "get_day": [{"type": 0}, {"type": 0}]}},
             {"send": 14100, "fields": {"days": 0, "status": 0}}])");
    // The status 0 answer uses up the one decision even though level 14 is too low for the window.
    // Here loginOpen tells that the choice was made, not that something opened.
    EXPECT_EQ(sign().loginOpen(), 1);
    EXPECT_FALSE(window().isOpen());
    // At this level the check answers true although both get_day entries have type 0.
    EXPECT_TRUE(game::DayLoginModel::getInstance().checkSevenAllGet2());
}

TEST_F(DailySignCtrlTest, SignInClaimFiresTheRewardsAndEndsTheClaim) {
    loginWelfare();
    trace(Ev::GET_CALL_BACK);
    // Status 0 makes the claim available and, as this is the first such answer, also opens the
    // window, which is closed again before claiming.
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 0, "is_charge": 0}}])");
    sign().closeView();
    sign().request14101();
    play(R"([{"expect": 14101},
             {"send": 14101, "fields": {"tips": 1, "msg": "签到成功", "days": 5, "status": 1,
               "assets": [{"type": 1, "count": 20}], "items": [{"item_bid": 10001, "num": 2}]}}])");
    EXPECT_EQ(sign().getData().days, 5);
    // The 14101 answer has no is_charge field, so the 0 received with 14100 still applies: status
    // 1 with 0 closes the claim.
    EXPECT_FALSE(sign().getData().can_get) << "not recharged: the flag of the 14100 answer stays";
    EXPECT_TRUE(sign().getData().getTipsStatus());
    ASSERT_EQ(traced("GET_CALL_BACK").size(), 1u);
    EXPECT_EQ(lastToast(), "签到成功");
    // With tips 0 the claim failed: the message is still shown, but no reward event fires and days
    // stays at 5.
    play(R"([{"send": 14101, "fields": {"tips": 0, "msg": "已签到"}}])");
    EXPECT_EQ(traced("GET_CALL_BACK").size(), 1u);
    EXPECT_EQ(sign().getData().days, 5);
}

// ---- level gifts

class LevelGiftTest : public DailySignCtrlTest {
  protected:
    // Entries "lev:flag:offset" with the deadline at now + offset.
    void states(const std::vector<std::tuple<int, int, int>>& list) {
        std::string body;
        // The clock is read once, so the entries of one list share the same base. With now at
        // 1000, {36, 0, 100} becomes lev 36, flag 0, time 1100. Flag 1 stands for bought.
        const auto t = static_cast<long long>(now());
        for (const auto& [lev, flag, offset] : list)
            body += (body.empty() ? "" : ", ") + std::string(R"({"lev": )") + std::to_string(lev) +
                    R"(, "flag": )" + std::to_string(flag) + R"(, "time": )" +
                    std::to_string(t + offset) + "}";
        play(R"([{"send": 10527, "fields": {"state_list": [)" + body + "]}}]");
    }
};

// Until the server has sent its list nothing may be offered, so level 40 alone brings up neither
// the icon nor the claim flag.
TEST_F(LevelGiftTest, BeforeTheStateListEveryLevelCountsAsClaimedAndFinished) {
    loginWelfare(40);
    EXPECT_TRUE(sign().isAllLevGiftFinish());
    EXPECT_TRUE(sign().checkLevelIsGet(36));
    EXPECT_FALSE(sign().getData().lev_can_get);
    EXPECT_EQ(item("levLimitGift"), nullptr);
}

TEST_F(LevelGiftTest, RunningOffersKeepTheFastBuyIconAndTheirDeadlines) {
    loginWelfare(40);
    // Two offers are unbought: level 36 with 100 seconds left and level 40 ending right now. They
    // show that isLevAllFinish still counts a deadline equal to now as running, while
    // getMaxGiftTime takes only later ones.
    states({{10, 1, 0}, {20, 1, 0}, {26, 1, 0}, {30, 1, 0}, {36, 0, 100}, {40, 0, 0}});
    EXPECT_FALSE(sign().isLevAllFinish(36));
    EXPECT_FALSE(sign().isLevAllFinish(40)) << "a deadline equal to now still runs";
    EXPECT_TRUE(sign().isLevAllFinish(30)) << "no offer at 30";
    EXPECT_EQ(sign().getMaxGiftTime(), static_cast<int64_t>(now()) + 100)
        << "the deadline equal to now is left out";
    EXPECT_NE(item("levLimitGift"), nullptr);
    EXPECT_EQ(sign().updateLevFastBuyStatus(), (std::pair<bool, int64_t>{true, 36}));
    EXPECT_TRUE(sign().getData().lev_can_get);
    EXPECT_FALSE(sign().isAllLevGiftFinish());
    // Each offer now ends for a different reason: 36 is bought with 100 seconds left, and 40 is
    // unbought but one second past its deadline. Either a purchase or a passed deadline has to be
    // enough to end it.
    states({{10, 1, 0}, {20, 1, 0}, {26, 1, 0}, {30, 1, 0}, {36, 1, 100}, {40, 0, -1}});
    EXPECT_EQ(item("levLimitGift"), nullptr) << "bought and run out: no offer runs";
    EXPECT_FALSE(sign().getData().lev_can_get);
    EXPECT_FALSE(sign().checkLevelGiftAllGet()) << "levels above the role's count too";
}

// The same state list again, as the fast-buy icon is pressed, leaves the bar as it was: the
// icon keeps the press and the lift opens the level gifts.
TEST_F(LevelGiftTest, TheFastBuyIconPressedAsTheSameStatesComeOpensTheGifts) {
    loginWelfare(40);
    const std::vector<std::tuple<int, int, int>> list{
        {10, 1, 0}, {20, 1, 0}, {26, 1, 0}, {30, 1, 0}, {36, 0, 3600}};
    states(list);
    frame();
    // The pointer is kept so that the later check compares identity. An icon rebuilt to look the
    // same would pass a look-alike check but would have lost the press.
    const game::ActivityItemPtr icon = item("levLimitGift");
    ASSERT_NE(icon, nullptr);
    const engine::Vec2 at = testing_support::centreOf(*icon->button);
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    ASSERT_TRUE(icon->button->isHighlighted());
    // Dumped while the finger is down, so the comparison after the second list is with the bar in
    // its pressed state.
    const std::string pressed = engine::dumpScreenTree(*bar().rightRoot());
    states(list);
    frame();
    EXPECT_EQ(item("levLimitGift"), icon);
    EXPECT_EQ(engine::dumpScreenTree(*bar().rightRoot()), pressed);
    touch.touchEnded(1, at);
    // Gives the lift time to act before the view is examined.
    play(R"([{"wait": 0.05}])");
    const game::DailySignView* view = sign().getView();
    ASSERT_TRUE(view && view->isOpen());
    EXPECT_EQ(view->selectedTab().value_or(""), "lev_gift");
}

TEST_F(LevelGiftTest, GiftLevelByBid) {
    EXPECT_EQ(sign().getGiftLevelByBid(Value(30013)), 40);
    // An unknown bid and a nil bid both give 0, so 0 means no gift level.
    EXPECT_EQ(sign().getGiftLevelByBid(Value(99999)), 0);
    EXPECT_EQ(sign().getGiftLevelByBid(Value()), 0);
    // The same lookup reached by its link name, as other features call it, which checks the
    // registration as well as the result.
    EXPECT_EQ(base::FeatureLinks::call("DailySignCtrl.getGiftLevelByBid", {Value(30052)}).toInt(),
              26);
}

// ---- resource download

struct LoadResCase {
    const char* stored;
    // The code of the 10344 answer. A 1 gives status -1 whatever was stored; a 0 leaves the status
    // to the stored text.
    std::optional<int64_t> gain;
    int64_t status;
    std::pair<int64_t, int64_t> cache;
};

TEST_F(DailySignCtrlTest, StoredDownloadStateIsReadByItsRule) {
    loginWelfare();
    testing_support::LogCapture log;
    // The text holds status, fetched count and total. A stored 2 reads as -1. In 1_9_5 the count
    // is cut to the total, giving 5 of 5; in 0_3_0 the total is raised to 1 and the count cut to
    // 1. A negative count or one too large for 64 bits turns both counts into 0 of 1, but the
    // leading status 1 is kept.
    const std::vector<LoadResCase> cases = {
        {"1_5_5", 1, -1, {5, 5}}, {"1_5_5", 0, 1, {5, 5}},
        {"2_5_5", 0, -1, {5, 5}}, {"", 0, 0, {0, 1}},
        {"1_9_5", 0, 1, {5, 5}},  {"0_3_0", 0, 0, {1, 1}},
        {"0", 0, 0, {0, 1}},      {"x_y_z", 0, 0, {0, 1}},
        {"1_-3_5", 0, 1, {0, 1}}, {"1_99999999999999999999_5", 0, 1, {0, 1}},
    };
    for (const LoadResCase& c : cases) {
        storeLoadRes(c.stored);
        // The stored text is written first because the status and counts checked below are those
        // that hold once this answer has been handled.
        net.deliver(10344, record({{"code", Value(*c.gain)}}));
        EXPECT_EQ(sign().getResLoadStatus(), c.status) << c.stored;
        EXPECT_EQ(sign().getCacheValue(), c.cache) << c.stored;
    }
    EXPECT_TRUE(log.contains("stored download"));
}

// The counts are the download manager's: its packages left of its total, which never reads 0.
TEST_F(DailySignCtrlTest, DownloadCountsAreTheManagersAndTheTotalIsNeverZero) {
    loginWelfare();
    // The manager was reset and has no packages, so its total of 0 is raised to 1 and, with none
    // left, the result reads 1 of 1.
    EXPECT_EQ(sign().getStrFormat("1"), "1_1_1");
    sign().onResLoaded();
    EXPECT_TRUE(sign().isResComplt());
    EXPECT_EQ(common::SaveLocalData::getInstance().readStringForKey("load_res"), "1_1_1");
    EXPECT_EQ(sign().getCacheValue(), (std::pair<int64_t, int64_t>{1, 1}));

    // Two packages still to fetch of five (three fetched by an earlier run).
    ngr().setPackages({4, 5}, "http://127.0.0.1:1/res/{n}.zip", 5);
    EXPECT_EQ(sign().getLeftNum(), 2);
    // Fetched is the total minus what is left: 5 - 2 = 3. The argument supplies only the leading
    // status.
    EXPECT_EQ(sign().getStrFormat("0"), "0_3_5");
}

TEST_F(DailySignCtrlTest, ResourceIconIsAddedWhileItsConditionsHoldAndNeverToggled) {
    loginWelfare(41);
    storeLoadRes("0_1_5");
    // Called twice on purpose: a check that switched the icon on and off would remove it the
    // second time.
    sign().checkResIcon();
    sign().checkResIcon();
    EXPECT_NE(item("resload"), nullptr) << "a second check keeps the icon";
    // A code of 1 here ends in the same status -1 as a 10344 answer with code 1, and the icon goes
    // at once, without another check.
    play(R"([{"send": 10345, "fields": {"code": 1, "msg": "领取成功"}}])");
    EXPECT_EQ(sign().getResLoadStatus(), -1);
    EXPECT_EQ(item("resload"), nullptr);
    sign().checkResIcon();
    EXPECT_EQ(item("resload"), nullptr) << "a second check keeps it away";
}

TEST_F(DailySignCtrlTest, LevelFortyNeverGetsTheResourceIcon) {
    loginWelfare(40);
    // The stored state is a finished download, yet no icon appears. Together with the level 41
    // test this sets the limit: the level must be above 40.
    storeLoadRes("1_5_5");
    sign().checkResIcon();
    EXPECT_EQ(item("resload"), nullptr);
}

// ---- gift code, online rewards, recovery

TEST_F(DailySignCtrlTest, GiftCodeGoesAsTypedAndIsNeverLogged) {
    loginWelfare();
    testing_support::LogCapture log;
    // Outer spaces, a quote, a semicolon and a non-ASCII character would reveal trimming, escaping
    // or re-encoding, as the request must carry the identical text.
    const std::string code = " ab-c'; DROP 码 ";
    sign().request10945(code);
    play(R"([{"expect": 10945, "fields": {"card_id": " ab-c'; DROP 码 "}},
             {"send": 10945, "fields": {"code": 0, "msg": "激活码无效"}}])");
    EXPECT_EQ(lastToast(), "激活码无效");
    // The capture began before the request, so this covers lines logged while sending and while
    // handling the refusal. DROP is a piece of the code that other log text is unlikely to
    // contain.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("DROP"), std::string::npos) << line;
}

TEST_F(DailySignCtrlTest, OnlineAnswersDriveTheRewardIcon) {
    loginWelfare();
    trace(Ev::GET_ONLINE_DATA);
    sign().sender16903();
    // State 2 is a reward already taken and state 1 one that can be claimed. The single state 1
    // entry is enough for the text and the dot.
    play(R"([{"expect": 16903}, {"send": 16903, "fields": {"day": 1, "online_time": 0,
              "status": [{"time_arg": 5, "state": 2}, {"time_arg": 10, "state": 1}]}}])");
    frame();
    EXPECT_EQ(textOf("reward"), "可领取");
    EXPECT_TRUE(rewardDot());
    // With both entries at state 2 the icon itself stays, but its text is emptied and the text
    // background hidden.
    play(R"([{"send": 16903, "fields": {"status": [{"time_arg": 5, "state": 2},
              {"time_arg": 10, "state": 2}]}}])");
    frame();
    EXPECT_EQ(textOf("reward"), "");
    EXPECT_FALSE(item("reward")->text_back->isVisible());
    EXPECT_EQ(traced("GET_ONLINE_DATA"),
              (std::vector<std::string>{"GET_ONLINE_DATA true", "GET_ONLINE_DATA nil"}));
    EXPECT_EQ(sign().checkOnlineTishi(), (std::pair<bool, int64_t>{false, 2}));
}

TEST_F(DailySignCtrlTest, RecoveryListsSortAndPushesChangeEntriesInPlace) {
    // The table is replaced before login so that the controller sorts by these keys: id 5 has key
    // 1 and comes before id 4 with key 2. Id 6 has no row here and ends up last. Lists count from
    // 1.
    testing_support::ConfigTest::replaceTable("RewardBack", [] {
        Value t = Value::table();
        t.set(4, record({{"sort_key", Value(2)}}));
        t.set(5, record({{"sort_key", Value(1)}}));
        return t;
    }());
    loginWelfare();
    trace(Ev::ASSETS_FINDBACK_SUCC);
    play(R"([{"send": 19600, "fields": {"type": 2, "list": [{"id": 4, "status": 0},
              {"id": 6, "status": 1}, {"id": 5, "status": 0}]}}])");
    const Value list = sign().getData().getAssetsData(2);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1]["id"].toInt(), 5);
    EXPECT_EQ(list[2]["id"].toInt(), 4);
    EXPECT_EQ(list[3]["id"].toInt(), 6);
    frame();
    EXPECT_TRUE(window().rowByName("returnAssets")->prio);
    // Three kinds of push: an id in the list is changed where it stands, an id not in the list
    // still fires its event, and a type whose list was never received fires its event without
    // creating one.
    play(R"([{"send": 19602, "fields": {"type": 2, "list": [{"id": 5, "status": 1},
              {"id": 9, "status": 1}]}},
             {"send": 19602, "fields": {"type": 1, "list": [{"id": 4, "status": 1}]}}])");
    EXPECT_EQ(sign().getData().getAssetsInfoById(2, 5)["status"].toInt(), 1);
    EXPECT_EQ(sign().getData().getAssetsData(2)[1]["id"].toInt(), 5) << "not sorted again";
    EXPECT_EQ(traced("ASSETS_FINDBACK_SUCC"),
              (std::vector<std::string>{"ASSETS_FINDBACK_SUCC 2 5", "ASSETS_FINDBACK_SUCC 2 9",
                                        "ASSETS_FINDBACK_SUCC 1 4"}));
    EXPECT_TRUE(sign().getData().getAssetsData(1).isNil());
}

// A later sign-in state that finds the welfare window up (its sign-in page asks for one) ends
// there: it holds no tutorial check back for the window's close.
TEST_F(DailySignCtrlTest, ALaterSignInStateWhileTheWindowIsUpHoldsNoTutorialCheck) {
    loginWelfare();
    recordLink("GuiderCtrl.analyseNewGameOpen");
    // Status 1 does not open the window, so the tutorial check runs at once. This call is the
    // baseline of 1 for the rest of the test.
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 1}}])");
    EXPECT_EQ(callsOf("GuiderCtrl.analyseNewGameOpen").size(), 1u) << "nothing was up";
    sign().openViewByName("dailysign");
    frame();
    // Opening the sign-in page sends the 14100 request expected here, and its answer arrives while
    // the window is up.
    play(R"([{"expect": 14100}, {"send": 14100, "fields": {"days": 4, "status": 1}}])");
    sign().closeView();
    // Plenty of frames for the window to close and for a wrongly held check to show itself;
    // testing right after closeView could miss it.
    for (int i = 0; i < 300; ++i)
        frame();
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(callsOf("GuiderCtrl.analyseNewGameOpen").size(), 1u)
        << "no check was held, so none runs after the close";
}

// The tutorial checks of a sign-in state that comes while the rebate popup is up wait for the
// popup to go; the popup belongs to the timed events, which tell the welfare when it went.
TEST_F(DailySignCtrlTest, TutorialChecksHeldByTheRebatePopupRunWhenItGoes) {
    loginWelfare();
    recordLink("GuiderCtrl.analyseNewGameOpen");
    const int64_t end = static_cast<int64_t>(now()) + 3600;
    push(115, 1, {end});
    ASSERT_NE(item("action_discount"), nullptr);
    // The sign-in state is played before the popup's data, so its check runs immediately and gives
    // the baseline of 1. Only then does the 16664 answer bring the popup up.
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 1}}, {"expect": 16664},
             {"send": 16664, "fields": {"status": 0, "rate": 20, "end_time": )" +
         std::to_string(end) + "}}]");
    ASSERT_TRUE(game::ActionCtrl::getInstance().getDiscountPanel()->isOpen());
    EXPECT_EQ(callsOf("GuiderCtrl.analyseNewGameOpen").size(), 1u) << "nothing was up yet";

    play(R"([{"send": 14100, "fields": {"days": 4, "status": 1}}])");
    EXPECT_EQ(callsOf("GuiderCtrl.analyseNewGameOpen").size(), 1u) << "held while it is up";
    push(115, 0);
    // Closing may take several frames. The limit of 60 makes a popup that never closes fail the
    // check below instead of hanging the test.
    for (int i = 0; i < 60 && game::ActionCtrl::getInstance().getDiscountPanel()->isOpen(); ++i)
        frame();
    EXPECT_FALSE(game::ActionCtrl::getInstance().getDiscountPanel()->isOpen());
    // Exactly one more than the baseline: the held check was neither lost nor run twice.
    EXPECT_EQ(callsOf("GuiderCtrl.analyseNewGameOpen").size(), 2u) << "run once it went";
}

}  // namespace
