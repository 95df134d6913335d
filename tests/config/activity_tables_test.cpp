/*
 * Tests the activity lookups in config against the shipped tables, mostly at the values where an
 * answer changes: the last level of a band, the first open level, the final stage of a chain.
 * Where shipped rows cannot show a case, a test patches a config file or replaces a table, then
 * calls the same lookups. Progress is not stored in the tables, so the achievement and daily
 * mission functions take it through callbacks that the tests back with a local set or map. Tables
 * and lists held in Value are indexed from 1, while the vectors returned by the lookups start at
 * 0.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/answer_tables.h"
#include "config/checkin_tables.h"
#include "config/chengjiu_tables.h"
#include "config/daily_mission_tables.h"
#include "config/exp_pool_tables.h"
#include "config/holiday_tables.h"
#include "config/regress_tables.h"
#include "services/time_zone.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using engine::Key;
using engine::Value;

namespace {

class ActivityTablesTest : public testing_support::ConfigTest {};

// ---------------------------------------------------------------- experience pool

TEST_F(ActivityTablesTest, ExpPoolBandsAndVipSteps) {
    EXPECT_FALSE(config::expPoolIconShown(23));
    EXPECT_TRUE(config::expPoolIconShown(24));
    struct Level {
        int64_t lev, one;
    };
    // The levels sit on both sides of each band edge that is tested, such as 37 and 38, where
    // one_exp goes from 1000 to 1100. The pool's max_exp is ten times one_exp throughout, so level
    // 38 holds 11000.
    for (const Level& l : std::vector<Level>{{1, 1000},
                                             {37, 1000},
                                             {38, 1100},
                                             {46, 1100},
                                             {47, 1200},
                                             {104, 2000},
                                             {105, 2100},
                                             {141, 2900},
                                             {142, 3000},
                                             {149, 3200},
                                             {150, 3200}}) {
        const Value row = config::expPoolLevel(l.lev);
        EXPECT_EQ(row["one_exp"].toInt(), l.one) << l.lev;
        EXPECT_EQ(row["max_exp"].toInt(), 10 * l.one) << l.lev;
    }
    // Past the last row the lookup gives nil and does not fall back to level 150, so callers have
    // to handle a level above the table.
    EXPECT_TRUE(config::expPoolLevel(151).isNil());
    EXPECT_EQ(Config::get("ExpPoolLevExp").size(), 150);
    struct Vip {
        int64_t vip, sec;
        double mult;
    };
    // Several VIP levels can share a step: 1 and 2 both wait 8 seconds at 1.25. The steps end at
    // VIP 16, and 17 gives nil below.
    for (const Vip& v : std::vector<Vip>{{0, 10, 1},
                                         {1, 8, 1.25},
                                         {2, 8, 1.25},
                                         {3, 6, 1.7},
                                         {5, 5, 2},
                                         {8, 4, 2.5},
                                         {9, 3, 3.5},
                                         {16, 3, 3.5}}) {
        const Value row = config::expPoolVipDelay(v.vip);
        EXPECT_EQ(row["sec"].toInt(), v.sec) << v.vip;
        EXPECT_DOUBLE_EQ(row["mult"].toNumber(), v.mult) << v.vip;
    }
    EXPECT_TRUE(config::expPoolVipDelay(17).isNil());
    const Value times = Config::get("ExpPoolTimes");
    EXPECT_EQ(times[7]["args"][1].textRef(), "spec_vip");
    EXPECT_EQ(times[6]["args"].size(), 0);
    EXPECT_EQ(times[4]["mult_limit2"][2].toInt(), 4);
    EXPECT_EQ(times[9]["mult_limit2"][2].toInt(), 6);
    // This text repeats numbers from the VIP steps: VIP 5 has mult 2 above, and the third line
    // promises 2 times. Change the two together.
    EXPECT_EQ(Config::get("ExpPoolVipContent")[3].textRef(),
              "<div fontcolor=#00ff00>VIP5</div>效率提升至<div fontcolor=#00ff00>2</div>倍");
}

// ---------------------------------------------------------------- holidays

TEST_F(ActivityTablesTest, HalloweenAndPavilionGates) {
    EXPECT_EQ(config::halloweenLevel(), 32);
    EXPECT_EQ(config::halloweenMaps(), (std::vector<int64_t>{10004, 10007}));
    EXPECT_EQ(config::halloweenCandyBid(), 18094);
    // The first argument is the player's current map. On a map that is already in the list the
    // answer is 0, meaning no move; otherwise the second argument picks from the list, 0 for 10004
    // and 1 for 10007.
    EXPECT_EQ(config::halloweenTargetMap(10007, 0), 0);
    EXPECT_EQ(config::halloweenTargetMap(10001, 0), 10004);
    EXPECT_EQ(config::halloweenTargetMap(10001, 1), 10007);
    const config::HalloweenPage page = config::halloweenPage();
    EXPECT_EQ(page.levLimit, 32);
    EXPECT_EQ(page.sugarBid, 18094);
    EXPECT_EQ(page.sugarCount, 1);
    EXPECT_FALSE(config::cangjinggeIconShown(29));
    EXPECT_TRUE(config::cangjinggeIconShown(30));
    const Value floors = Config::get("CangJingGeFloors");
    // A next_floor of 0 marks the last floor.
    EXPECT_EQ(floors[9]["next_floor"].toInt(), 0);
    EXPECT_EQ(floors[5]["name"].textRef(), "藏经阁五层");
    EXPECT_EQ(floors[5]["buff_bid"].toInt(), 43004);
    EXPECT_EQ(floors[5]["item_bid"].toInt(), 36183);
}

TEST_F(ActivityTablesTest, HalloweenDefaultsWithoutRows) {
    // The constants are read by position, so the filler rows keep map_bids in ninth place. Row 2
    // has a label but no val, and row 4 is a bare number, which covers both kinds of broken row.
    patch("config/config_halloween", R"({"HalloweenConst": [
        {"label": "holiday_rule", "val": "R"}, {"label": "lev_limit"},
        {"label": "x"}, 4, {}, {}, {}, {}, {"label": "map_bids", "val": "10004"}]})");
    testing_support::LogCapture log;
    // The same missing limit reads as 0 here but as 1 in halloweenPage below, so the two lookups
    // have separate defaults.
    EXPECT_EQ(config::halloweenLevel(), 0);
    EXPECT_EQ(config::halloweenCandyBid(), 0);
    EXPECT_EQ(config::halloweenTargetMap(1, 1), 10004);  // the first when the second is missing
    const config::HalloweenPage page = config::halloweenPage();
    EXPECT_EQ(page.levLimit, 1);
    EXPECT_EQ(page.sugarBid, 0);
    EXPECT_EQ(page.sugarCount, 1);
    EXPECT_EQ(page.rule, "R");
}

TEST_F(ActivityTablesTest, HalloweenWithoutMaps) {
    patch("config/config_halloween", R"({"HalloweenConst": []})");
    // With no maps at all the answer is -1, distinct from the 0 that means the player is already
    // on one.
    EXPECT_EQ(config::halloweenTargetMap(1, 0), -1);
}

// Both tabs open at level 58, and from there the flag picks one: recruit when it is false, return
// when it is true.
TEST_F(ActivityTablesTest, RecallTabsByLevelAndState) {
    EXPECT_FALSE(config::regressRecruitTabShown(57, false));
    EXPECT_FALSE(config::regressReturnTabShown(57, true));
    EXPECT_TRUE(config::regressRecruitTabShown(58, false));
    EXPECT_FALSE(config::regressReturnTabShown(58, false));
    EXPECT_TRUE(config::regressReturnTabShown(58, true));
    EXPECT_FALSE(config::regressRecruitTabShown(58, true));
    const Value missions = Config::get("RegressMission");
    EXPECT_EQ(missions.count(), 20u);
    // The two mission groups run in parallel, 10001 to 10010 and 20001 to 20010, with equal names
    // at equal offsets. The second group carries type 2.
    for (int64_t n = 1; n <= 10; ++n) {
        EXPECT_EQ(missions[10000 + n]["name"].textRef(), missions[20000 + n]["name"].textRef());
        EXPECT_EQ(missions[20000 + n]["type"].toInt(), 2);
    }
    EXPECT_TRUE(missions[10011].isNil());
}

// ---------------------------------------------------------------- achievements

TEST_F(ActivityTablesTest, AchievementListStarsAndPoints) {
    std::set<int64_t> done;
    // Captures done by reference, so each later assignment to done changes what the lookups see
    // without building a new callback.
    const auto finished = [&](int64_t id) { return done.count(id) > 0; };
    EXPECT_EQ(config::achievementName(10001), "伙伴-洗刷刷Ⅱ");
    EXPECT_EQ(config::achievementName(1), "");
    EXPECT_EQ(config::achievementMissingText(1), "成就bid = 1找不到配置数据");

    // Each chain of the sub-type shows its first unfinished stage.
    using Ids = std::vector<int64_t>;
    // The arguments are tab, sub-type and level. Four chains open at level 15, and with nothing
    // finished each is listed by its first stage; at 14 the list is empty.
    EXPECT_EQ(config::achievementList(1, 2, 15, finished), (Ids{10000, 10020, 10080, 10100}));
    EXPECT_EQ(config::achievementList(1, 2, 14, finished), (Ids{}));
    EXPECT_EQ(config::achievementList(1, 1, 1, finished), (Ids{10010, 10060, 10090}));
    done = {10000};
    EXPECT_EQ(config::achievementList(1, 2, 15, finished), (Ids{10001, 10020, 10080, 10100}));
    // Stars count the finished stages of the chain, not the stage asked about: 10001 is the second
    // stage but has one star, as only 10000 is done.
    EXPECT_EQ(config::achievementStars(10001, finished), 1);
    done = {10000, 10001, 10002, 10020};
    // The last stage stays listed once the chain is done.
    EXPECT_EQ(config::achievementList(1, 2, 15, finished), (Ids{10002, 10021, 10080, 10100}));
    EXPECT_EQ(config::achievementStars(10002, finished), 3);

    // Toast stars take no callback and follow the stage's place in its chain: first gives 1, third
    // gives 3.
    EXPECT_EQ(config::achievementToastStars(10010), 1);
    EXPECT_EQ(config::achievementToastStars(10012), 3);
    const config::AchievePoints p = config::achievementPoints(10002);
    EXPECT_EQ(p.stages, 3);
    EXPECT_EQ(p.total, 10);  // 2 + 3 + 5
    // Points of the stages ahead of this one: 10002 is third, so 2 + 3 = 5.
    EXPECT_EQ(p.before, 5);
    EXPECT_EQ(config::achievementTotalPoints(), 210);  // 21 chains of 2 + 3 + 5
    // The finished chain gives 2 + 3 + 5 = 10, and 10020, the first stage of another, adds 2.
    EXPECT_EQ(config::achievementEarnedPoints(finished), 12);

    EXPECT_EQ(config::achievementProgressPercent(10001, 55), 55);
    // Just short of the goal shows 99, not 100, and progress beyond it is capped at 100. An id
    // without a row gives 0.
    EXPECT_EQ(config::achievementProgressPercent(10002, 999), 99);
    EXPECT_EQ(config::achievementProgressPercent(10002, 5000), 100);
    EXPECT_EQ(config::achievementProgressPercent(1, 5), 0);
    done = {10010};
    // An unfinished stage shares the finished one before it, so 10011 gives 10010; a finished
    // stage shares itself.
    EXPECT_EQ(config::achievementShareId(10011, finished), 10010);
    EXPECT_EQ(config::achievementShareId(10010, finished), 10010);

    // A chain whose stages have no rows contributes nothing to the list.
    Value groups = Config::get("ChengJiuGroupData");
    // The new chain has group ids but no entries in ChengJiuData, so the list for this tab must
    // come out the same as before.
    groups.set(90000, Value::array({Value(90000), Value(90001), Value(90002)}));
    replaceTable("ChengJiuGroupData", groups);
    done = {};
    EXPECT_EQ(config::achievementList(1, 1, 1, finished), (Ids{10010, 10060, 10090}));

    // A finished stage whose next stage has no row: that chain lists nothing.
    Value rows = Config::get("ChengJiuData");
    rows.set(10021, Value());
    replaceTable("ChengJiuData", rows);
    // Chain 10020 now drops out altogether: it shows neither the finished stage nor the missing
    // 10021, and the other chains keep their places.
    done = {10000, 10001, 10002, 10020};
    EXPECT_EQ(config::achievementList(1, 2, 15, finished), (Ids{10002, 10080, 10100}));
}

TEST_F(ActivityTablesTest, AchievementTabsAndTree) {
    // The ids to request are 1, 2, 3 and 5, whereas the tree below has five entries and starts
    // with the recent tab, so a tree index is not a tab id.
    EXPECT_EQ(config::achievementRequestedTabs(), (std::vector<int64_t>{1, 2, 3, 5}));
    const std::vector<config::AchieveTab> tree = config::achievementTree(15);
    ASSERT_EQ(tree.size(), 5u);
    EXPECT_EQ(tree[0].name, "近期");
    EXPECT_EQ(tree[1].name, "综合");
    EXPECT_EQ(tree[1].subTypes, (std::vector<int64_t>{1, 2, 4, 30}));  // 技能 opens at 25
    EXPECT_EQ(tree[2].subTypes, (std::vector<int64_t>{22, 23, 24}));
    // A tab with no sub-type open at this level stays in the tree with an empty list, which keeps
    // the tabs after it in position.
    EXPECT_EQ(tree[3].subTypes, (std::vector<int64_t>{}));
    EXPECT_EQ(Config::get("ChengJiuGroupData").count(), 21u);
    // A group is keyed by its first stage and lists its stages in order, so the third entry of
    // 20025 is 20027.
    EXPECT_EQ(Config::get("ChengJiuGroupData")[20025][3].toInt(), 20027);
    EXPECT_EQ(Config::get("ChengJiuSum").toInt(), 238);
}

// ---------------------------------------------------------------- daily must-do

TEST_F(ActivityTablesTest, DailyTasksByLevelWeekdayAndCompletion) {
    std::map<int64_t, int64_t> counts;
    // Looks before indexing, so an id with no count reads as 0 without being added to the map.
    const auto count = [&](int64_t id) { return counts.count(id) ? counts[id] : 0; };
    const auto ids = [](const std::vector<config::DailyTask>& tasks) {
        std::vector<int64_t> out;
        for (const auto& t : tasks)
            out.push_back(t.id);
        return out;
    };
    // Level 14 lists no tasks, in step with the icon, which is hidden at 14 and shown at 15
    // further down.
    EXPECT_EQ(ids(config::dailyMissionTasks(14, 1, count)), (std::vector<int64_t>{}));
    EXPECT_EQ(ids(config::dailyMissionTasks(22, 3, count)), (std::vector<int64_t>{1, 2, 3}));
    // sort_id: 1 (1), 2 (2), 6 (3), 4 (4), 3 (14), 5 (15); task 3 ends at 39.
    EXPECT_EQ(ids(config::dailyMissionTasks(39, 7, count)),
              (std::vector<int64_t>{1, 2, 6, 4, 3, 5}));
    EXPECT_EQ(ids(config::dailyMissionTasks(40, 7, count)), (std::vector<int64_t>{1, 2, 6, 4, 5}));
    // Ten runs complete task 1, but four do not complete task 2. Complete tasks move behind the
    // open ones, so 1 goes from first to last while the others keep their sort_id order.
    counts = {{1, 10}, {2, 4}};
    const auto tasks = config::dailyMissionTasks(40, 7, count);
    EXPECT_EQ(ids(tasks), (std::vector<int64_t>{2, 6, 4, 5, 1}));
    EXPECT_EQ(tasks.back().done, 10);
    EXPECT_TRUE(tasks.back().complete);
    EXPECT_FALSE(tasks.front().complete);

    EXPECT_FALSE(config::dailyMissionIconShown(14));
    EXPECT_TRUE(config::dailyMissionIconShown(15));
    const config::DailyBuyBack back = config::dailyMissionBuyBack(2, 3);
    EXPECT_EQ(back.gold, 15);
    EXPECT_EQ(back.exp, 15);
    // An id with no row buys back nothing instead of failing.
    EXPECT_EQ(config::dailyMissionBuyBack(99, 3).gold, 0);
    EXPECT_FALSE(config::dailyMissionBuyBackAllowed(1));
    EXPECT_TRUE(config::dailyMissionBuyBackAllowed(2));
}

TEST_F(ActivityTablesTest, DailyWeekdayInTheClientZone) {
    // The weekday depends on the zone: this moment is still Sunday 16:00 in UTC. Days run from 1
    // for Monday to 7 for Sunday, so one second less turns 1 into 7.
    ASSERT_TRUE(services::TimeZone::getInstance().useFixedOffset(8 * 3600));
    EXPECT_EQ(config::dailyMissionWeekday(1798387200), 1);  // Monday 2026-12-28 00:00 at UTC+8
    EXPECT_EQ(config::dailyMissionWeekday(1798387199), 7);  // Sunday 23:59:59
    // The zone belongs to a shared instance, so the fixed offset would carry over into later tests
    // if it were not put back.
    services::TimeZone::getInstance().useLocalZone();
}

TEST_F(ActivityTablesTest, DailyLevelDisplay) {
    // Levels 0 to 60 ship: each level below the top has its next one.
    const config::DailyLevel first = config::dailyMissionLevel(0, 25);
    EXPECT_FALSE(first.top);
    EXPECT_EQ(first.next, 1);
    EXPECT_EQ(first.nextExp, 30);
    // The percentage is cut to a whole number: 25 of 30 is 83.3, shown as 83.
    EXPECT_EQ(first.percent, 83);
    // At the top the next level shown is the top level itself.
    const config::DailyLevel top = config::dailyMissionLevel(60, 0);
    EXPECT_TRUE(top.top);
    EXPECT_EQ(top.next, 60);
    EXPECT_EQ(top.nextExp, 620) << "the top level's own need";
    // There is no cap here, unlike achievement progress: 775 of 620 is 125.
    EXPECT_EQ(config::dailyMissionLevel(60, 775).percent, 125) << "past the top, over 100";
    EXPECT_EQ(config::dailyMissionWeapon(0), "E60663");
    EXPECT_EQ(config::dailyMissionBonusPercent(0), 0);
    EXPECT_EQ(config::dailyMissionBonusPercent(50), 5);
    // The percentage is taken against nextExp, so a level needing 0 would leave nothing to divide
    // by.
    for (int64_t lev = 0; lev <= 60; ++lev)
        EXPECT_GT(config::dailyMissionLevel(lev, 0).nextExp, 0) << lev;
}

TEST_F(ActivityTablesTest, DailyLevelDisplayWithLevels) {
    // Three rows make level 2 the top, which shows that the top comes from the table and is not
    // fixed at 60.
    patch("config/config_daily_mission_data", R"({"DailyMissionReward": {
        "0": {"lev": 0, "exp": 20, "res": "E60663"},
        "1": {"lev": 1, "exp": 40, "per_desc": ["5%"], "res": "E60664"},
        "2": {"lev": 2, "exp": 60, "per_desc": ["12.5%"]}}})");
    const config::DailyLevel one = config::dailyMissionLevel(0, 10);
    EXPECT_FALSE(one.top);
    EXPECT_EQ(one.next, 1);
    // The need comes from the next level's row: 10 of the 40 in row 1 is 25, where row 0's own 20
    // would give 50.
    EXPECT_EQ(one.percent, 25);
    EXPECT_FALSE(one.canLevelUp);
    EXPECT_TRUE(config::dailyMissionLevel(0, 40).canLevelUp);
    EXPECT_TRUE(config::dailyMissionLevel(2, 0).top);
    EXPECT_EQ(config::dailyMissionLevel(2, 0).next, 2);
    EXPECT_DOUBLE_EQ(config::dailyMissionBonusPercent(1), 5);
    // The bonus is parsed from the text in per_desc and keeps its fraction: "12.5%" gives 12.5.
    EXPECT_DOUBLE_EQ(config::dailyMissionBonusPercent(2), 12.5);
    EXPECT_EQ(config::dailyMissionWeapon(1), "E60664");
    // Row 2 has no res, and the answer is E60663 rather than the E60664 of the level below.
    EXPECT_EQ(config::dailyMissionWeapon(2), "E60663");
}

// ---------------------------------------------------------------- quizzes

TEST_F(ActivityTablesTest, QuizOptionsRiddlesAndRewards) {
    patch("config/config_answer", R"({"Question": {
        "10001": {"content": "Q", "a": "x", "b": "y", "c": "", "d": ""},
        "10002": {"content": "Q", "a": "x", "b": "y", "c": "z", "d": "w"}},
        "AnswerAward": {"answer_reward": [[8, 36500, 3, 1], [16, 25300, 1, 1], [20, 1, 1, 1]]}})");
    patch("config/config_lantern_answer", R"({"LanternQuestion": {
        "10001": {"content": "R", "answer_len": 2, "a1": "春", "a2": "", "a7": "风", "a16": "雨"}}})");
    // Options with empty text are left out, so the first question offers 1 and 2 and the second
    // all four. An unknown question offers none.
    EXPECT_EQ(config::quizOptions("Question", 10001), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(config::quizOptions("Question", 10002), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_TRUE(config::quizOptions("Question", 10003).empty());
    // Candidates keep their own numbers and are not renumbered: a2 is blank, so a1, a7 and a16
    // give 1, 7 and 16.
    EXPECT_EQ(config::riddleCandidates(10001), (std::vector<int64_t>{1, 7, 16}));
    // A riddle can be sent once the number picked reaches its answer_len, here 2. A riddle with no
    // row cannot be sent even with 0 picked, so a missing length must not pass as a match.
    EXPECT_FALSE(config::riddleSubmittable(10001, 1));
    EXPECT_TRUE(config::riddleSubmittable(10001, 2));
    EXPECT_FALSE(config::riddleSubmittable(10002, 0));

    const auto rewards = config::quizRewards("AnswerAward", 8);
    ASSERT_EQ(rewards.size(),
              2u);  // only the first two rows are shown  // only the first two rows are shown
    // The first value of a row is the number of right answers it needs, and reaching it exactly
    // counts: 8 meets 8 but not 16. The second value is the item.
    EXPECT_TRUE(rewards[0].reached);
    EXPECT_FALSE(rewards[1].reached);
    EXPECT_EQ(rewards[1].item, 25300);
}

TEST_F(ActivityTablesTest, QuizSettingsAsShipped) {
    const auto lantern = config::quizRewards("LanternAnswerAward", 8);
    ASSERT_EQ(lantern.size(), 2u);
    EXPECT_TRUE(lantern[1].reached);
    EXPECT_EQ(lantern[1].count, 3);
    // Answers 15 and 16 sit on either side of the second row's need, so this fails if the shipped
    // row or the comparison moves by one.
    EXPECT_FALSE(config::quizRewards("AnswerAward", 15)[1].reached);
    EXPECT_TRUE(config::quizRewards("AnswerAward", 16)[1].reached);
    EXPECT_EQ(config::lanternOpenLevel(), 20);
    // Windows come back as a vector counted from 0, so windows[1] is the second opening, from 17
    // to 19.
    const auto windows = config::quizWindows("OpentTime");
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1].startHour, 17);
    EXPECT_EQ(windows[1].endHour, 19);
    const auto lanternWindows = config::quizWindows("LanternOpentTime");
    ASSERT_EQ(lanternWindows.size(), 1u);
    EXPECT_EQ(lanternWindows[0].startMinute, 30);
    EXPECT_EQ(lanternWindows[0].endHour, 22);
    EXPECT_EQ(config::balloonOpenLevel(), 35);
    EXPECT_EQ(config::answerSayOpenLevel(), 35);
    // Rows 8 and 13 to 17 hold what the balloon screens read.
    EXPECT_TRUE(config::balloonCountdownWarning(9));
    EXPECT_FALSE(config::balloonCountdownWarning(10));
    EXPECT_EQ(config::balloonText(13), "气球答题");
    for (const int64_t row : {14, 15, 16, 17})
        EXPECT_FALSE(config::balloonText(row).empty()) << row;
}

TEST_F(ActivityTablesTest, BalloonCountdownIsStrictlyBelowRowEight) {
    // Six empty rows keep the limit of 10 in eighth place, because it is found by position and not
    // by label. A countdown of 9 warns and 10 does not.
    patch("config/config_holiday_balloon", R"({"BalloonConst": [
        {"label": "lev", "val": 35}, {}, {}, {}, {}, {}, {}, {"label": "t", "val": 10}]})");
    EXPECT_TRUE(config::balloonCountdownWarning(9));
    EXPECT_FALSE(config::balloonCountdownWarning(10));
}

TEST_F(ActivityTablesTest, LuckyQuizBandsLoseFortyPercent) {
    const Value bands = Config::get("AnswerSayReward");
    ASSERT_EQ(bands.size(), 13);
    // Carries the level at which the next band has to start, so a gap or an overlap between bands
    // fails at once. Ending on 1000 means the last band reaches 999.
    int64_t next = 1;
    for (int64_t i = 1; i <= bands.size(); ++i) {
        const Value& b = bands[i];
        EXPECT_EQ(b["lev1"].toInt(), next);
        next = b["lev2"].toInt() + 1;
        for (int64_t a = 1; a <= 3; ++a) {
            EXPECT_EQ(b["loss_assets"][a][1].textRef(), b["assets"][a][1].textRef());
            // Tests loss = 40% of the stake in whole numbers, avoiding fractions: for a stake of
            // 100 the loss must be 40, as 40 * 5 = 100 * 2.
            EXPECT_EQ(b["loss_assets"][a][2].toInt() * 5, b["assets"][a][2].toInt() * 2) << i;
        }
    }
    EXPECT_EQ(next, 1000);
}

// ---------------------------------------------------------------- sign-in

TEST_F(ActivityTablesTest, SignInCells) {
    for (const char* t : {"Checkin", "Checkin2"})
        EXPECT_EQ(Config::get(t).size(), 30) << t;
    struct Case {
        int64_t day;
        bool extra, isItem;
        int64_t id, count;
    };
    // One day can pay two kinds of reward: day 9 normally gives 100 of asset 1, which is no item,
    // while its extra is 10 of item 36500. The id therefore has to be read together with isItem.
    const std::vector<Case> cases = {
        {1, false, true, 36006, 2},  {9, false, false, 1, 100},  {9, true, true, 36500, 10},
        {12, false, true, 42004, 1}, {12, true, true, 25327, 5}, {29, false, false, 1, 100},
        {30, true, true, 30036, 1},  {27, true, true, 25367, 5},
    };
    for (const Case& c : cases) {
        const config::CheckinReward r = config::checkinReward(config::checkinEntry(c.day, c.extra));
        EXPECT_EQ(r.isItem, c.isItem) << c.day;
        EXPECT_EQ(r.id, c.id) << c.day;
        EXPECT_EQ(r.count, c.count) << c.day;
    }
    // Day 31 has no entry, and that turns into a reward with id 0 rather than an error.
    EXPECT_EQ(config::checkinReward(config::checkinEntry(31, false)).id, 0);
    EXPECT_EQ(config::checkinVipMultiplier(config::checkinEntry(5, false)), 0);
    // Against a second argument of 5, an earlier day shows its extra, day 5 itself does so only
    // when the flag is set, and a later day does not even with it.
    EXPECT_TRUE(config::checkinShowsExtra(4, 5, false));
    EXPECT_FALSE(config::checkinShowsExtra(5, 5, false));
    EXPECT_TRUE(config::checkinShowsExtra(5, 5, true));
    EXPECT_FALSE(config::checkinShowsExtra(6, 5, true));
}

}  // namespace
