#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/activity_preview_tables.h"
#include "config/holiday_gift_tables.h"
#include "config/lucky_box_tables.h"
#include "services/time_zone.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using engine::Value;

namespace {

// Dates and clock times are read in the client's one time zone; these tests fix it at UTC+8.
class HolidayScheduleTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        ASSERT_TRUE(services::TimeZone::getInstance().useFixedOffset(8 * 3600));
    }
    void TearDown() override {
        services::TimeZone::getInstance().useLocalZone();
        ConfigTest::TearDown();
    }
};

// Monday 2026-12-28 12:35:00 and 13:57:00 at UTC+8, and Tuesday 12:35:00.
constexpr int64_t kMonday1235 = 1798432500;
constexpr int64_t kMonday1357 = 1798437420;
constexpr int64_t kTuesday1235 = 1798518900;

TEST_F(HolidayScheduleTest, AnnounceMatchesWeekdayClockLevelAndId) {
    struct Case {
        int64_t act, moment, level;
        bool shown;
        const char* res;
        const char* text;
        int64_t richang;
    };
    const std::vector<Case> cases = {
        {1, kMonday1235, 35, true, "xianmo", "12:35开启", 101},
        {18, kMonday1235, 35, true, "kuafu_xianmo", "12:35开启", 101},
        {1, kMonday1235, 34, false, "", "", 0},      // below role_lev
        {1, kMonday1235 + 1, 35, false, "", "", 0},  // one second off
        {1, kMonday1235 - 1, 35, false, "", "", 0},
        {28, kMonday1357, 60, true, "peakwar", "14:00开启", 113},
        {0, kMonday1357, 60, false, "", "", 0},   // act 0 removes the icon
        {1, kTuesday1235, 35, false, "", "", 0},  // days 2 to 7 are the designers'
        {50, kMonday1235 + 10200, 80, true, "peach", "15:30开启", 119},  // kuafu_id == local_id
    };
    for (const Case& c : cases) {
        const config::AnnounceIcon icon = config::activityAnnounce(c.act, c.moment, c.level);
        EXPECT_EQ(icon.shown, c.shown) << c.act << " at " << c.moment;
        EXPECT_EQ(icon.res, c.res) << c.act;
        EXPECT_EQ(icon.text, c.text) << c.act;
        EXPECT_EQ(icon.richangId, c.richang) << c.act;
    }
    // An entry with kuafu_id 0 matches only its local id: act 0 is never the cross-server form.
    EXPECT_FALSE(config::activityAnnounce(0, kMonday1357 - 3420, 20).shown);
    EXPECT_TRUE(config::activityAnnounce(3, kMonday1357 - 10620, 20).shown);  // 11:00:00
}

TEST_F(HolidayScheduleTest, AnnounceFollowsTheClientTimeZone) {
    // The same moment is 04:35 on Monday in UTC: nothing is announced then.
    ASSERT_TRUE(services::TimeZone::getInstance().useFixedOffset(0));
    EXPECT_FALSE(config::activityAnnounce(1, kMonday1235, 35).shown);
    // 12:35 Monday at UTC is eight hours later.
    EXPECT_TRUE(config::activityAnnounce(1, kMonday1235 + 8 * 3600, 35).shown);
}

TEST_F(HolidayScheduleTest, AnnounceGuardsBadRows) {
    patch("config/config_activity_preview", R"({"ActivityPreview": [
        [[{"end_time": "12:35", "local_id": 1, "role_lev": 1}],
         5,
         [{"end_time": [12, 35, 0], "local_id": 1, "role_lev": "x", "client_end_time": "A"},
          {"end_time": [12, 35, 0], "local_id": 1, "role_lev": 1, "client_end_time": "B"}]]]})");
    testing_support::LogCapture log;
    const config::AnnounceIcon icon = config::activityAnnounce(1, kMonday1235, 35);
    EXPECT_TRUE(icon.shown);
    EXPECT_EQ(icon.text, "B开启");
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.contains("ActivityPreview[\"role_lev\"]"));
}

// ---------------------------------------------------------------- holiday gift packs

// 2016-04-04 00:00:00 and 23:59:59 at UTC+8: the window of pack 3.
constexpr int64_t kQingmingStart = 1459699200;
constexpr int64_t kQingmingEnd = 1459785599;

std::vector<int64_t> ids(const std::vector<Value>& packs) {
    std::vector<int64_t> out;
    for (const Value& p : packs)
        out.push_back(p["id"].toInt());
    return out;
}

TEST_F(HolidayScheduleTest, GiftWindowsAreLocalDates) {
    const Value pack = Config::get("HolidayGift")[3];
    const config::GiftWindow w = config::holidayGiftWindow(pack);
    EXPECT_EQ(w.start, kQingmingStart);
    EXPECT_EQ(w.end, kQingmingEnd);
    EXPECT_TRUE(config::holidayGiftClaimable(pack, kQingmingStart));
    EXPECT_TRUE(config::holidayGiftClaimable(pack, kQingmingEnd - 1));
    EXPECT_FALSE(config::holidayGiftClaimable(pack, kQingmingEnd));
    EXPECT_FALSE(config::holidayGiftClaimable(pack, kQingmingStart - 1));
    EXPECT_EQ(config::holidayGiftReward(pack).item, 31000);
    EXPECT_EQ(config::holidayGiftReward(pack).count, 1);
    EXPECT_EQ(config::holidayGiftReward(Value::table()).count, 0);
    EXPECT_EQ(config::holidayGiftOpensText(pack), "<div fontcolor=#00ff00>4月4日开启</div>");
}

TEST_F(HolidayScheduleTest, GiftListingByNearestStart) {
    struct Case {
        int64_t now;
        std::vector<int64_t> listed;
    };
    const std::vector<Case> cases = {
        {kQingmingStart - 86400 * 200, {1, 2, 3}},  // four upcoming: the three nearest
        {kQingmingStart + 3600, {3, 4, 5}},         // running pack first
        {kQingmingEnd, {3, 4, 5}},                  // listed at its end second
        {kQingmingEnd + 1, {4, 5}},                 // never after its end
        {kQingmingStart + 86400 * 400, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(config::holidayGiftsListed(c.now)), c.listed) << c.now;

    std::map<int64_t, bool> taken;
    const auto claimed = [&](int64_t id) { return taken[id]; };
    EXPECT_TRUE(config::holidayGiftRedDot(kQingmingStart + 3600, claimed));
    taken[3] = true;
    EXPECT_FALSE(config::holidayGiftRedDot(kQingmingStart + 3600, claimed));
    EXPECT_FALSE(config::holidayGiftRedDot(kQingmingStart - 3600, claimed));  // not yet running
}

TEST_F(HolidayScheduleTest, GiftRowsOfTheWrongShape) {
    patch("config/config_holiday_gift", R"({"HolidayGift": [7,
        {"id": 9, "start_year": 2016, "start_month": 4, "start_day": 4, "end_year": 2016,
         "end_month": 4, "end_day": 5, "end_hour": "late"}]})");
    testing_support::LogCapture log;
    EXPECT_EQ(ids(config::holidayGiftsListed(kQingmingStart)), (std::vector<int64_t>{9}));
    // end_hour falls back to 0: the window ends at 2016-04-05 00:00:00.
    EXPECT_EQ(config::holidayGiftWindow(Config::get("HolidayGift")[2]).end, kQingmingEnd + 1);
    EXPECT_TRUE(log.contains("HolidayGift[1]"));
    EXPECT_TRUE(log.contains("HolidayGift[\"end_hour\"]"));
    // The pack row shows the name and the greeting: a row without them is reported.
    EXPECT_TRUE(log.contains("HolidayGift[2] has no desc"));
    EXPECT_TRUE(log.contains("HolidayGift[2] has no name"));
}

// ---------------------------------------------------------------- lucky box

TEST_F(HolidayScheduleTest, LuckyBoxFlipPrices) {
    const std::vector<int64_t> counts = {2, 2, 3, 4, 5, 7, 9, 12};
    for (int64_t turned = 0; turned < 8; ++turned) {
        const config::LuckyBoxPrice p = config::luckyBoxFlipPrice(turned);
        EXPECT_EQ(p.bid, 28030);
        EXPECT_EQ(p.num, counts[static_cast<size_t>(turned)]) << turned;
    }
    // No ninth row: the pair of LuckyBoxStatic applies.
    EXPECT_EQ(config::luckyBoxFlipPrice(8).num, 2);
    EXPECT_EQ(config::luckyBoxFlipPrice(-1).num, 2);
    EXPECT_EQ(config::luckyBoxShufflePrice().num, 1);
    EXPECT_EQ(config::luckyBoxDealFlips(), 8);
    EXPECT_EQ(config::luckyBoxRecordLines(), 10);
}

// The price is checked before the end of the deal; with eight cards turned the price is the
// fallback pair (2 of 28030), not the eighth row's 12.
TEST_F(HolidayScheduleTest, LuckyBoxFlipChecksPriceFirst) {
    using config::LuckyBoxFlip;
    struct Case {
        int64_t turned, owned;
        LuckyBoxFlip result;
    };
    const std::vector<Case> cases = {
        {0, 2, LuckyBoxFlip::Flip},      {0, 1, LuckyBoxFlip::Short},
        {7, 11, LuckyBoxFlip::Short},    {7, 12, LuckyBoxFlip::Flip},
        {8, 11, LuckyBoxFlip::DealDone}, {8, 1, LuckyBoxFlip::Short},
        {8, 2, LuckyBoxFlip::DealDone},
    };
    for (const Case& c : cases) {
        const auto owned = [&](int64_t bid) { return bid == 28030 ? c.owned : 0; };
        EXPECT_EQ(config::luckyBoxFlipCheck(c.turned, owned), c.result)
            << c.turned << " turned, " << c.owned << " owned";
    }
    using config::LuckyBoxShuffle;
    const auto one = [](int64_t bid) { return bid == 28030 ? 1 : 0; };
    const auto none = [](int64_t) { return int64_t{0}; };
    EXPECT_EQ(config::luckyBoxShuffleCheck(0, one), LuckyBoxShuffle::NothingTurned);
    EXPECT_EQ(config::luckyBoxShuffleCheck(3, one), LuckyBoxShuffle::Shuffle);
    EXPECT_EQ(config::luckyBoxShuffleCheck(3, none), LuckyBoxShuffle::Short);
}

TEST_F(HolidayScheduleTest, LuckyBoxWithoutItsTables) {
    patch("config/config_lucky_box_data", R"({"LuckyBoxCost": [3], "LuckyBoxStatic": {}})");
    testing_support::LogCapture log;
    EXPECT_EQ(config::luckyBoxFlipPrice(0).num, 0);
    EXPECT_EQ(config::luckyBoxDealFlips(), 0);
    const auto none = [](int64_t) { return int64_t{0}; };
    // Nothing to pay, but no deal either: no card may be turned.
    EXPECT_EQ(config::luckyBoxFlipCheck(0, none), config::LuckyBoxFlip::DealDone);
    EXPECT_TRUE(log.contains("LuckyBoxCost[1]"));
}

}  // namespace
