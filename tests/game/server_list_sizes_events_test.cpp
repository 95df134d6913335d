// The event pages' lists at their legitimate size, as the player meets them: every entry the
// server may send is kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "common/global_constants.h"
#include "common/tab_select_bar.h"
#include "engine/drawing/sprite.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/view/action_panel.h"
#include "game/activity/activity_fixture.h"
#include "game/vip/vip_model.h"
#include "services/global_event.h"

namespace {

using action_testing::ActionTest;
namespace Group = game::ActionIDConstants;

class ServerListSizesEventsTest : public ActionTest {
  protected:
    void TearDown() override {
        checkScreensLeftOpen();
        if (auto w = ctrl().getMainPanel(); w && w->isOpen()) w->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
        ActionTest::TearDown();
    }
    // `n` entries numbered from `first` in `key`, each with `fields` besides.
    static std::string entries(int n, int64_t first, const std::string& key,
                               const std::string& fields) {
        std::string out = "[";
        for (int i = 0; i < n; ++i)
            out += std::string(i ? "," : "") + "{\"" + key + "\": " + std::to_string(first + i) +
                   ", " + fields + "}";
        return out + "]";
    }
    static int groupHolidays() {
        return static_cast<int>(game::ActionCtrl::allActionBids().size());
    }
};

// A group may list every holiday the client knows: the window has a tab for the last of them,
// its claimable count lights that tab's dot, and a record of every one of them reaches the pages.
TEST_F(ServerListSizesEventsTest, AGroupOfEveryKnownHolidayKeepsTheLast) {
    const int n = groupHolidays();
    ASSERT_GT(n, 100);
    constexpr int64_t kFirst = 9001;
    const int64_t last = kFirst + n - 1;
    // Pages without a class of their own: a tab each, and no page asks anything.
    ctrl().openMainPanel(Group::YunYing, std::nullopt, std::nullopt);
    play(R"([{"expect": 16601, "fields": {"type": 1}},
             {"send": 16601, "fields": {"holiday_list": )" +
         entries(n, kFirst, "bid", R"("panel_type": 202)") + "}}]");
    const auto panel = ctrl().getMainPanel();
    ASSERT_TRUE(panel && panel->isOpen());
    const auto& tabs = panel->tabBar->getBtnTabel();
    ASSERT_EQ(tabs.size(), static_cast<size_t>(n));
    EXPECT_EQ(tabs.back()->getName().toInt(), last);

    play(R"([{"send": 16602, "fields": {"type": 1, "holiday_list": )" +
         entries(n, kFirst, "bid", R"("can_get_num": 1)") + R"(}}, {"wait": 0.1}])");
    const auto* counts = data().getRewardList();
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->size(), static_cast<size_t>(n));
    ASSERT_NE(tabs.back()->getCircleIcon(), nullptr);
    EXPECT_TRUE(tabs.back()->getCircleIcon()->isVisible()) << "the last holiday's dot";

    take();
    play(R"([{"send": 16620, "fields": {"holiday_list": )" +
         entries(n, kFirst, "bid", R"("remain_sec": 60)") + R"(}}, {"wait": 0.1}])");
    const auto traced = take();
    EXPECT_NE(std::find(traced.begin(), traced.end(),
                        "GET_MULTI_HOLIDAY_DATA [" + std::to_string(n) + "] false"),
              traced.end());
}

// The holidays banned in this channel take no shown holiday's place: a group of every holiday
// the client knows, after as many banned ones, still has a tab for each of them.
TEST_F(ServerListSizesEventsTest, BannedHolidaysTakeNoPlaceOfAShownOne) {
    const int n = groupHolidays();
    const std::string channel = common::GlobalConstants::getInstance().PLATFORM_NAME;
    ASSERT_FALSE(channel.empty());
    constexpr int64_t kBanned = 5001, kFirst = 9001;
    std::string list = entries(n, kBanned - n, "bid", R"("channel_ban": ")" + channel + R"(")");
    list.pop_back();
    list += "," + entries(n, kFirst, "bid", R"("panel_type": 202)").substr(1);
    ctrl().openMainPanel(Group::YunYing, std::nullopt, std::nullopt);
    play(R"([{"expect": 16601, "fields": {"type": 1}},
             {"send": 16601, "fields": {"holiday_list": )" +
         list + "}}]");
    const auto panel = ctrl().getMainPanel();
    ASSERT_TRUE(panel && panel->isOpen());
    const auto& tabs = panel->tabBar->getBtnTabel();
    ASSERT_EQ(tabs.size(), static_cast<size_t>(n));
    EXPECT_EQ(tabs.front()->getName().toInt(), kFirst);
    EXPECT_EQ(tabs.back()->getName().toInt(), kFirst + n - 1);
}

// The open states are kept whole, a holiday named more than once among them: a state past as
// many entries as holidays asked still opens its holiday.
TEST_F(ServerListSizesEventsTest, AnOpenStatePastTheHolidaysAskedIsKept) {
    const int n = groupHolidays();
    std::string states = "[";
    for (int i = 0; i < 2 * n; ++i)
        states +=
            std::string(i ? "," : "") + R"({"bid": 5007, "code": 0, "end_time": 0, "day": 1})";
    states += R"(,{"bid": 5010, "code": 1, "end_time": 99999, "day": 1}])";
    play(R"([{"send": 16605, "fields": {"status": )" + states + R"(}}, {"wait": 0.1}])");
    EXPECT_TRUE(ctrl().isActOpenStatus(5010));
    EXPECT_FALSE(ctrl().isActOpenStatus(5007));
}

// A goal's keyed arguments are numbered by a one-byte key: a goal carrying every key keeps the
// last, alone or in a record of several holidays.
TEST_F(ServerListSizesEventsTest, AGoalKeepsEveryKeyedArgument) {
    constexpr int kKeys = 256;
    const std::string goal =
        R"([{"aim": 1, "status": 0, "int_args": )" + entries(kKeys, 0, "key", R"("val": 7)") + "}]";
    play(R"([{"send": 16603, "fields": {"bid": 5010, "aim_list": )" + goal +
         R"(}}, {"wait": 0.1}])");
    const auto held = data().getSingleHolidayByBid(5010);
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->aim_list.size(), 1u);
    EXPECT_EQ(held->aim_list[0].int_args.size(), size_t{kKeys});
    EXPECT_EQ(held->aim_list[0].arg(kKeys - 1), 7);

    // The records of several holidays reach the pages as they came.
    size_t kept = 0;
    const auto bound = services::GlobalEvent::getInstance().Bind(
        game::ActionConstants::GET_MULTI_HOLIDAY_DATA, [&kept](const services::EventArgs& args) {
            kept = args.at(0)[1]["aim_list"][1]["int_args"].size();
        });
    play(R"([{"send": 16620, "fields": {"holiday_list": [{"bid": 5010, "aim_list": )" + goal +
         R"(}]}}, {"wait": 0.1}])");
    services::GlobalEvent::getInstance().UnBind(bound);
    EXPECT_EQ(kept, size_t{kKeys});
}

// The VIP level rewards come one per level, a one-byte level each: a role at the last level can
// claim its reward.
class ServerListSizesEventsRoleTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        login();
    }
};

TEST_F(ServerListSizesEventsRoleTest, EveryVipLevelKeepsItsReward) {
    constexpr int kLevels = 256;
    std::string levels = "[";
    for (int i = 0; i < kLevels; ++i)
        levels += std::string(i ? "," : "") + R"({"vip_lev": )" + std::to_string(i) +
                  R"(, "get_award": 0})";
    play(R"([{"send": 16700, "fields": {"vip_lev": 255, "get_award": 0}},
             {"send": 16701, "fields": {"get_info": )" +
         levels + R"(]}}, {"wait": 0.1}])");
    auto& vip = game::VipModel::getInstance();
    ASSERT_EQ(vip.getVipLev(), kLevels - 1);
    EXPECT_TRUE(vip.isCanGain(kLevels - 1)) << "the last level's reward";
}

}  // namespace
