/*
 * Checks which icon dots light up from counts of claimable rewards and from holiday records, and
 * how a chosen reward changes its stored record. counts() and record() push messages without a
 * request, and the tests read the effect from dotOn() or from the events that take() returns in
 * order. The icons have to be shown first, since nothing is fired for an absent one. Which icon a
 * count belongs to depends on the holiday lists and the current group, so the order of
 * setCurActionId and counts matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/activity/activity_ctrl.h"

namespace {

using action_testing::ActionTest;
using Strings = std::vector<std::string>;
namespace Group = game::ActionIDConstants;

class ActionDotsTest : public ActionTest {
  protected:
    // list is the inside of the array: objects parted by commas, without the brackets. The group
    // goes out as the message's type.
    void counts(int64_t group, const std::string& list) {
        play(R"([{"send": 16602, "fields": {"type": )" + std::to_string(group) +
             R"(, "holiday_list": [)" + list + "]}}]");
    }
    // fields is the inside of the record object, without its braces, so that each test can leave
    // out what it does not need.
    void record(const std::string& fields) {
        play(R"([{"send": 16603, "fields": {)" + fields + "}}]");
    }
};

TEST_F(ActionDotsTest, ClaimableCountsLightTheirGroupsIcon) {
    showIcons({"6", "11", "actionrank", "hefu", "luckbox"});
    // A count above 0 lights the icon and a count of 0 puts it out again. This group's icon leaves
    // no entry of its own in the events below, so it is checked through dotOn.
    counts(Group::YunYing, R"({"bid": 10, "can_get_num": 2})");
    EXPECT_TRUE(dotOn("6"));
    counts(Group::YunYing, R"({"bid": 10, "can_get_num": 0})");
    EXPECT_FALSE(dotOn("6"));
    // 6101 is linked to a ranking holiday: its count goes to the ranking icon.
    counts(Group::KaiFu, R"({"bid": 20, "can_get_num": 0}, {"bid": 6101, "can_get_num": 1})");
    counts(Group::HeFu, R"({"bid": 30, "can_get_num": 1})");
    // The returning-player icon is absent: nothing is fired for it.
    counts(Group::Recruit, R"({"bid": 40, "can_get_num": 1})");
    // The second group's counts are split: holiday 20 with 0 leaves icon 11 dark while 6101 with 1
    // lights the ranking icon. In each group the icon events come before the list event, and the
    // fourth group has only the latter.
    EXPECT_EQ(take(), (Strings{"GET_ACTION_REWARD_LIST 1", "GET_ACTION_REWARD_LIST 1",
                               "icon 11 effect=false label=开服", "icon actionrank effect=true",
                               "GET_ACTION_REWARD_LIST 2", "icon hefu effect=true label=合服",
                               "GET_ACTION_REWARD_LIST 3", "GET_ACTION_REWARD_LIST 4"}));
    // The lucky box follows bid 5013 in any group's counts.
    counts(Group::Recruit, R"({"bid": 5013, "can_get_num": 1})");
    EXPECT_EQ(take(),
              (Strings{"icon luckbox effect=true label=幸运宝箱", "GET_ACTION_REWARD_LIST 4"}));
    // The counts are kept per group and read for the current one, so the group is chosen before
    // looking up holiday 30.
    data().setCurActionId(Group::HeFu);
    ASSERT_NE(data().getRewardList(), nullptr);
    EXPECT_EQ(data().getRewardList()->at(30), 1);
}

TEST_F(ActionDotsTest, TheRankingSplitReadsTheCurrentGroupsHolidays) {
    showIcons({"11", "actionrank"});
    ctrl().sender16601(Group::KaiFu);
    // The panel_type in the list marks holiday 21 as a ranking event, but only for code that can
    // find it in the current group's list.
    play(R"([{"expect": 16601},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 21, "panel_type": 99}]}}])");
    // Filed while the merged-server group is current: 21 counts as plain.
    data().setCurActionId(Group::HeFu);
    counts(Group::KaiFu, R"({"bid": 21, "can_get_num": 1})");
    data().setCurActionId(Group::KaiFu);
    // The same message as before, now with its own group current: 21 is found as a ranking
    // holiday, so the light moves from icon 11 to the ranking icon.
    counts(Group::KaiFu, R"({"bid": 21, "can_get_num": 1})");
    EXPECT_EQ(take(), (Strings{"GET_HOLIDAY_LIST", "icon 11 effect=true label=开服",
                               "icon actionrank effect=false", "GET_ACTION_REWARD_LIST 2",
                               "icon 11 effect=false label=开服", "icon actionrank effect=true",
                               "GET_ACTION_REWARD_LIST 2"}));
}

TEST_F(ActionDotsTest, HolidayRecordsLightTheirIconsOnce) {
    showIcons({"skypresent", "doublemoney", "godsend"});
    auto& hub = game::ActivityCtrl::getInstance();
    record(R"("bid": 1015)");
    EXPECT_TRUE(dotOn("skypresent"));
    // Put out by hand, so that a dot seen after the next record must have been lit by that record.
    hub.setItemRedPoint("skypresent", false);
    record(R"("bid": 1015)");
    EXPECT_TRUE(dotOn("skypresent")) << "the sky present lights on every record";
    // Double recharge: a goal with a first parameter above 0, once per run.
    record(R"("bid": 1017, "aim_list": [{"aim": 1, "int_args": [{"key": 1, "val": 0}]}])");
    // A record that does not qualify leaves the single use untouched: the next one, with 5, still
    // lights the icon.
    EXPECT_FALSE(dotOn("doublemoney"));
    record(R"("bid": 1017, "aim_list": [{"aim": 1, "int_args": [{"key": 1, "val": 5}]}])");
    EXPECT_TRUE(dotOn("doublemoney"));
    hub.setItemRedPoint("doublemoney", false);
    record(R"("bid": 1017, "aim_list": [{"aim": 1, "int_args": [{"key": 1, "val": 5}]}])");
    EXPECT_FALSE(dotOn("doublemoney")) << "once per run";
    // God send: a first goal not met with fewer than three parameters lights nothing.
    record(R"("bid": 5076, "aim_list": [{"aim": 1, "status": 0,
               "int_args": [{"key": 1, "val": 0}, {"key": 2, "val": 0}]}])");
    EXPECT_FALSE(dotOn("godsend"));
    // 95076 is handled like 5076 and shares its once-per-run mark, which is why the 5076 record
    // below no longer lights anything.
    record(R"("bid": 95076, "aim_list": [{"aim": 1, "status": 0,
               "int_args": [{"key": 1, "val": 1}, {"key": 2, "val": 1}, {"key": 3, "val": 0}]}])");
    EXPECT_TRUE(dotOn("godsend"));
    hub.setItemRedPoint("godsend", false);
    record(R"("bid": 5076, "aim_list": [{"aim": 1, "status": 1}])");
    EXPECT_FALSE(dotOn("godsend")) << "once per run";
}

TEST_F(ActionDotsTest, AChosenRewardAmendsItsRecord) {
    // The script walks one offer through its life: a refresh before any record exists, the record
    // itself, a refresh, two choices, then a refused and a successful claim. Every later step
    // amends the stored record in place.
    play(R"([{"send": 16641, "fields": {"code": 1, "msg": "未开启", "holiday_bid": 8800}},
             {"send": 16640, "fields": {"holiday_bid": 8800, "refresh_cost": 10, "status": 1,
               "choose_list": [{"id": 1, "item_bid": 11}, {"id": 2, "item_bid": 12}]}},
             {"send": 16641, "fields": {"code": 1, "msg": "刷新成功", "holiday_bid": 8800,
               "refresh_cost": 20, "choose_list": [{"id": 3, "item_bid": 13},
                                                   {"id": 4, "item_bid": 14}]}},
             {"send": 16642, "fields": {"code": 1, "msg": "", "holiday_bid": 8800, "id": 9}},
             {"send": 16642, "fields": {"code": 1, "msg": "", "holiday_bid": 8800, "id": 4}},
             {"send": 16643, "fields": {"code": 0, "msg": "不可领取", "holiday_bid": 8800}},
             {"send": 16643, "fields": {"code": 1, "msg": "", "holiday_bid": 8800}}])");
    // The answer for a record not yet stored fires nothing; an offer id not offered still
    // closes the refresh.
    EXPECT_EQ(take(), (Strings{"GET_SINGLE_HOLIDAY 8800 true", "GET_SINGLE_HOLIDAY 8800 true",
                               "GET_SINGLE_HOLIDAY 8800 true", "GET_SINGLE_HOLIDAY 8800 true",
                               "GET_REWARD_SUCCESS 8800 0"}));
    const auto r = data().getSingleHolidayByBid(8800);
    ASSERT_NE(r, nullptr);
    // The refresh replaced both the cost, 10 by 20, and the offers, so ids 1 and 2 are gone.
    EXPECT_EQ(r->record["refresh_cost"].toInt(), 20);
    EXPECT_EQ(r->record["refresh_status"].toInt(), 1);
    // The list is indexed from 1, so entry 2 is the offer with id 4, the one chosen; entry 1, id
    // 3, stays at 0.
    EXPECT_EQ(r->record["choose_list"][2]["item_status"].toInt(), 1);
    EXPECT_EQ(r->record["choose_list"][1]["item_status"].toInt(), 0);
    // Only the claim with code 1 moves the status from 1 to 2; the refusal before it changed
    // nothing and fired no event.
    EXPECT_EQ(r->record["status"].toInt(), 2);
}

}  // namespace
