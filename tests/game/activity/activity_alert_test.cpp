/*
 * Checks the alerts that invite the player to an activity that is opening. A test pushes a status
 * for an activity id; the controller finds the matching daily row, then raises an alert, holds the
 * opening for later or drops it, depending on the role's level, the map and a running fight. Held
 * openings wait in sceneAlerts() and become alerts when the fight ends or a fitting scene is
 * entered. The fixture supplies the rows, a fixed time zone and recorded links, so the window text
 * and the place a confirm leads to can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/goods_vo.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/scroll_view.h"
#include "game/activity/activity_fixture.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/server_paths.h"
#include "services/time_zone.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "support/value_records.h"

namespace {

using activity_testing::ActivityTest;
using common::CommonAlert;
using engine::Value;
using testing_support::record;

// Builds the nested pair lists used by the rows, for two purposes: hour and minute in limit_time,
// item id and a 1 in item_show.
Value points(std::vector<std::pair<int, int>> list) {
    Value out = Value::table();
    for (const auto& [a, b] : list)
        out.append(Value::array({Value(a), Value(b)}));
    return out;
}

// Rewards take consecutive ids from 1001, so the cell named reward_k shows item 1000 + k; with
// five items, reward_5 is item 1005. An item count of 0 gives an empty reward list.
Value daily(const char* name, int64_t lev, Value times, int items) {
    std::vector<std::pair<int, int>> rewards;
    for (int i = 0; i < items; ++i)
        rewards.push_back({1001 + i, 1});
    return record({{"name", Value(name)},
                   {"limit_lev", Value(lev)},
                   {"limit_time", times},
                   {"item_show", points(rewards)}});
}

class ActivityAlertTest : public ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        giveItemRows({1001, 1002, 1003, 1004, 1005});  // the rewards the rows below show
        Value rows = Value::table();
        // Tests push activity ids, not these row keys: 12 shows row 108, 10 the three rewards of
        // row 107 and 42 the four of row 116. Times come in pairs of start and end, so row 108 has
        // two windows, 10:00 to 10:30 and 20:00 to 20:30.
        rows.set(107, daily("门派闯关", 30, points({{20, 0}, {20, 30}}), 3));
        rows.set(108, daily("比武大会", 30, points({{10, 0}, {10, 30}, {20, 0}, {20, 30}}), 5));
        rows.set(116, daily("武林盟主", 30, points({{21, 0}, {21, 30}}), 4));
        rows.set(115, daily("首席弟子", 80, points({{9, 5}, {9, 30}}), 0));
        rows.set(123, daily("元宝争霸", 1, points({{12, 0}, {12, 30}}), 0));
        testing_support::ConfigTest::replaceTable("RiChang", rows);
        // The links are recorded so that a confirm leaves a line of text with its arguments, which
        // callsOf() returns for comparison.
        recordLink("MissionCtrl.gotoMenPai");
        recordLink("RaceCtrl.gotoReadyScene");
        recordLink("RaceCtrl.openMainPanel");
        recordLink("RaceModel.setActivityOpen");
        recordLink("RaceCtrl.GetOwnMsg");
        recordLink("GoldRaceCtrl.openGoldRaceDescPanel");
        // Level 40 lies above the rows that ask for 30 and below the one that asks for 80, so one
        // login serves both the alerts that show and the one that must not.
        login(40);
        // 1700000000 is 22:13 UTC: at UTC-3 it is 19 o'clock, at UTC-7 15 o'clock.
        ASSERT_TRUE(services::TimeZone::getInstance().useFixedOffset(-3 * 3600));
    }
    // The time zone service is shared by the whole test program, so a fixed offset left behind
    // would shift the hours in later tests.
    void TearDown() override {
        services::TimeZone::getInstance().useLocalZone();
        ActivityTest::TearDown();
    }
    // Returns the list by value. A test that keeps one of the pointers can still ask isClosed()
    // after the controller has dropped the alert.
    std::vector<std::shared_ptr<CommonAlert>> alerts() { return ctrl().openAlerts(); }
    // Gives an empty string for a missing alert or one without text, so a search in it fails as an
    // expectation instead of crashing.
    static std::string textOf(const std::shared_ptr<CommonAlert>& a) {
        return a && a->alert_txt ? engine::dumpScreenTree(*a->alert_txt) : "";
    }
    static std::string cancelLabel(const std::shared_ptr<CommonAlert>& a) {
        return a->cancel_btn->getLabel()->getString();
    }
    // Sends the tap through the dispatcher at the node's centre in world space instead of calling
    // a handler, so the node must really be on the screen and reachable there.
    static void tapAt(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // The role's own fight begins, or is won and its screen goes.
    void fight(bool on) {
        play(on ? server_paths::fightBegins(7, "s1_3") : server_paths::fightEnds(1));
    }
};

TEST_F(ActivityAlertTest, AnOpeningInvitesWithNameWindowRewardsAndAConfirmThatLeadsThere) {
    push(12, 1, {static_cast<int64_t>(now()) + 600});
    ASSERT_EQ(alerts().size(), 1u);
    const auto alert = alerts()[0];
    const std::string text = textOf(alert);
    EXPECT_NE(text.find("比武大会"), std::string::npos);
    // At 19:13 local time the 20:00 window starts in 47 minutes, within the hour, so it is chosen
    // over the row's first window at 10:00.
    EXPECT_NE(text.find("20时00分~20时30分"), std::string::npos) << "19 o'clock: the second";
    EXPECT_EQ(cancelLabel(alert), "取消(60)");
    const std::string tree = engine::dumpScreenTree(*alert->alert_panel);
    EXPECT_NE(tree.find("arrow_left"), std::string::npos) << "five cells: both arrows";
    EXPECT_NE(tree.find("reward_5"), std::string::npos);
    tapAt(alert->ok_btn->getRoot());
    EXPECT_TRUE(alert->isClosed());
    EXPECT_EQ(callsOf("RaceCtrl.gotoReadyScene"),
              std::vector<std::string>{"RaceCtrl.gotoReadyScene 1"});
}

// Five rewards are more than the strip shows: a finger on a reward scrolls the strip.
TEST_F(ActivityAlertTest, TheRewardStripScrollsUnderAFingerOnAReward) {
    push(12, 1, {static_cast<int64_t>(now()) + 600});
    ASSERT_EQ(alerts().size(), 1u);
    auto* scroll = dynamic_cast<engine::ScrollView*>(
        alerts()[0]->alert_panel->findDescendantByName("reward_scroll").get());
    ASSERT_NE(scroll, nullptr);
    // The content must be wider than the view, or the drag would have nothing to move and the last
    // check would prove little.
    ASSERT_GT(scroll->getInnerContainerSize().width, scroll->getContentSize().width);
    const auto cell = alerts()[0]->alert_panel->findDescendantByName("reward_2");
    ASSERT_NE(cell, nullptr);
    // Dragging 80 points to the left pulls the content left, which shows as a negative inner
    // position once the scrolling has come to rest.
    testing_support::dragFrom(*cell, {-80, 0});
    testing_support::settle(*scroll);
    EXPECT_LT(scroll->getInnerContainerPosition().x, 0);
}

// The player drags the rewards from a cell to the strip's end and taps the last: it stands whole
// in the strip and its tips open. Four cells are wider than the strip by a few points.
TEST_F(ActivityAlertTest, TheLastRewardIsDraggedIntoViewAndTappedForItsTips) {
    struct Case {
        int64_t id;
        int64_t status;
        int cells;
    };
    for (const Case& c : {Case{12, 1, 5}, Case{42, 2, 4}}) {
        SCOPED_TRACE(c.id);
        push(c.id, c.status, {static_cast<int64_t>(now()) + 600});
        ASSERT_EQ(alerts().size(), 1u);
        const auto alert = alerts()[0];
        const auto panel = alert->alert_panel;
        auto* scroll =
            dynamic_cast<engine::ScrollView*>(panel->findDescendantByName("reward_scroll").get());
        ASSERT_NE(scroll, nullptr);
        testing_support::dragCellsToEnd(*scroll, {-60, 0});
        // The end position is the view's width minus the content's, with 82 points to a cell: 322
        // - 410 = -88 for five cells and 322 - 328 = -6 for four.
        EXPECT_DOUBLE_EQ(scroll->getInnerContainerPosition().x, 322.0 - 82 * c.cells);
        const auto last = panel->findDescendantByName("reward_" + std::to_string(c.cells));
        ASSERT_NE(last, nullptr);
        const engine::Rect shown = testing_support::screenBox(*scroll);
        const engine::Rect cell = testing_support::screenBox(*last);
        EXPECT_GE(cell.getMinX(), shown.getMinX() - 1e-6);
        EXPECT_LE(cell.getMaxX(), shown.getMaxX() + 1e-6) << "the last reward stands whole";
        // No tips may be open before the tap, so the ones found afterwards belong to it. In the
        // second round this also shows that the first round's tips are gone.
        EXPECT_TRUE(common::TipsHelp::tips().isNil());
        tapAt(last.get());
        const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
        ASSERT_TRUE(tips && tips->isOpen()) << "the last reward's tips";
        EXPECT_EQ(common::itemBidOf(tips->goods_vo), 1000 + c.cells);
        // Both the tips and the alert are closed before the next case, which expects to find
        // exactly one alert and no tips.
        tips->close();
        tapAt(alert->cancel_btn->getRoot());
        ASSERT_TRUE(alert->isClosed());
    }
}

TEST_F(ActivityAlertTest, TheFirstWindowStandsWhenNoneIsWithinAnHour) {
    // At UTC-7 it is 15:13: the 10:00 window is past and the 20:00 one is almost five hours off.
    // With none starting within the hour, the row's first window is the one named.
    ASSERT_TRUE(services::TimeZone::getInstance().useFixedOffset(-7 * 3600));
    push(12, 1, {static_cast<int64_t>(now()) + 600});
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_NE(textOf(alerts()[0]).find("10时00分~10时30分"), std::string::npos);
}

TEST_F(ActivityAlertTest, ThreeRewardsStandCentredWithoutArrows) {
    levelUp(40);
    push(10, 1, {static_cast<int64_t>(now()) + 600});
    ASSERT_EQ(alerts().size(), 1u);
    const auto scroll = alerts()[0]->alert_panel->findDescendantByName("reward_scroll");
    ASSERT_NE(scroll, nullptr);
    // Three cells take 82 * 3 = 246 of 466 points; half of the remaining 220 is 110, and less 45
    // that puts the scroll view at 65.
    EXPECT_DOUBLE_EQ(scroll->getPositionX(), (466 - 82 * 3) / 2.0 - 45);
    EXPECT_EQ(alerts()[0]->alert_panel->findDescendantByName("arrow_left"), nullptr);
}

// Each reward cell stands whole inside the clipped strip, the row of three in its middle.
TEST_F(ActivityAlertTest, TheRewardCellsStandWholeInTheMiddleOfTheirStrip) {
    levelUp(40);
    push(10, 1, {static_cast<int64_t>(now()) + 600});
    ASSERT_EQ(alerts().size(), 1u);
    const auto panel = alerts()[0]->alert_panel;
    const auto strip = panel->findDescendantByName("reward_strip");
    const auto scroll = panel->findDescendantByName("reward_scroll");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(scroll, nullptr);
    const engine::Size view = scroll->getContentSize();
    // Both the view and the cells are compared by their lower-left and upper-right corners in
    // world space, as they have different parents and their own coordinates cannot be compared.
    const engine::Vec2 low = scroll->convertToWorldSpace({0, 0});
    const engine::Vec2 high = scroll->convertToWorldSpace({view.width, view.height});
    double centres = 0;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto cell = panel->findDescendantByName("reward_" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        const engine::Size s = cell->getContentSize();
        const engine::Vec2 a = cell->convertToWorldSpace({0, 0});
        const engine::Vec2 b = cell->convertToWorldSpace({s.width, s.height});
        EXPECT_GE(a.y, low.y - 1e-9);
        EXPECT_LE(b.y, high.y + 1e-9) << "not cut by the strip's clipping";
        EXPECT_GE(a.x, low.x - 1e-9);
        EXPECT_LE(b.x, high.x + 1e-9);
        centres += (a.x + b.x) / 2;
    }
    const double middle = strip->convertToWorldSpace({strip->getContentSize().width / 2, 0}).x;
    // The mean of the three cell centres is the middle of the row. It may miss the strip's middle
    // by up to 5 points.
    EXPECT_NEAR(centres / 3, middle, 5);
}

TEST_F(ActivityAlertTest, TwoAlertsCountDownOnTheirOwnAndCloseWithoutActing) {
    // The fight holds both openings back, so the two alerts appear together when it ends and their
    // countdowns start from the same moment.
    fight(true);
    push(12, 1, {static_cast<int64_t>(now()) + 600});
    push(10, 1, {static_cast<int64_t>(now()) + 600});
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(ctrl().sceneAlerts().size(), 2u);
    fight(false);
    ASSERT_EQ(alerts().size(), 2u);
    play(R"([{"wait": 1}])");
    EXPECT_EQ(cancelLabel(alerts()[0]), "取消(59)");
    EXPECT_EQ(cancelLabel(alerts()[1]), "取消(59)");
    // From 60, the first second leaves 59 and these 58 leave 1. The one after that closes both
    // alerts, and the empty call lists show that running out does not count as a confirm.
    for (int i = 0; i < 58; ++i)
        step(1);
    EXPECT_EQ(cancelLabel(alerts()[1]), "取消(1)");
    play(R"([{"wait": 1}])");
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(callsOf("RaceCtrl.gotoReadyScene").empty());
    EXPECT_TRUE(callsOf("MissionCtrl").empty());
}

TEST_F(ActivityAlertTest, AFightHoldsTheLatestOpeningAndAClosingDropsIt) {
    fight(true);
    push(12, 1, {1});
    // A second opening of the same id replaces the held one instead of queueing behind it: one
    // entry remains, carrying the newer time.
    push(12, 1, {static_cast<int64_t>(now()) + 5});
    ASSERT_EQ(ctrl().sceneAlerts().size(), 1u);
    EXPECT_EQ(ctrl().sceneAlerts()[0].args.at(0), static_cast<int64_t>(now()) + 5);
    // Status 0 closes the activity and removes its held opening, so the end of the fight has
    // nothing left to raise.
    push(12, 0);
    EXPECT_TRUE(ctrl().sceneAlerts().empty());
    fight(false);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(ActivityAlertTest, OtherMapsHoldTheOpeningUntilTheNextScene) {
    enterMap(5001);
    push(12, 1, {static_cast<int64_t>(now()) + 600});
    EXPECT_TRUE(alerts().empty());
    push(42, 2, {static_cast<int64_t>(now()) + 600});
    EXPECT_EQ(ctrl().sceneAlerts().size(), 1u) << "the status that alerts id 42 is never held";
    // Status 1 of id 42 is held like any other opening, yet yields no alert on release. Two
    // entries therefore turn into a single alert, the one for id 12, and the held list is empty
    // afterwards.
    push(42, 1, {static_cast<int64_t>(now()) + 600});
    EXPECT_EQ(ctrl().sceneAlerts().size(), 2u);
    enterMap(1001);
    ASSERT_EQ(alerts().size(), 1u) << "42's status 1 raises nothing";
    EXPECT_NE(textOf(alerts()[0]).find("比武大会"), std::string::npos);
    EXPECT_TRUE(ctrl().sceneAlerts().empty());
    push(42, 2, {static_cast<int64_t>(now()) + 600});
    EXPECT_EQ(alerts().size(), 2u) << "status 2 on a field map";
}

TEST_F(ActivityAlertTest, BelowTheRowsLevelNothingShowsAndNothingWaits) {
    // Id 41 belongs to the row for level 80. An opening refused for its level is not held either,
    // so it cannot turn up later at a scene change.
    push(41, 1, {static_cast<int64_t>(now()) + 600});
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(ctrl().sceneAlerts().empty());
    push(250, 1);
    EXPECT_TRUE(alerts().empty()) << "an id without a row";
}

TEST_F(ActivityAlertTest, TheGoldRaceAlertsOnlyNearItsTime) {
    push(64, 1, {static_cast<int64_t>(now()) + 700});
    EXPECT_TRUE(alerts().empty());
    // The first push lies 700 seconds ahead with status 1, this one 500 seconds back with status
    // 2, and only this one alerts. The 12:30 in its text is the end of the gold race row's window.
    push(64, 2, {static_cast<int64_t>(now()) - 500});
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_NE(textOf(alerts()[0]).find("12时30分"), std::string::npos);
    EXPECT_NE(textOf(alerts()[0]).find("正式结束报名"), std::string::npos);
    tapAt(alerts()[0]->ok_btn->getRoot());
    EXPECT_EQ(callsOf("GoldRaceCtrl"),
              std::vector<std::string>{"GoldRaceCtrl.openGoldRaceDescPanel true"});
}

}  // namespace
