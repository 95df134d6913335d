/*
 * Opens the weekly calendar panel over a small patched table and checks its rows, texts and day
 * highlight. The table is in place before a test logs in at a chosen level; open() then goes
 * through the controller, and grid() reads the same panel back as plain text. Role level, the
 * guild cave link and the device clock decide what is shown, so the tests vary these and compare
 * whole grids.
 */
#include <gtest/gtest.h>

#include "engine/core/director.h"

#include "base/feature_links.h"
#include "engine/widgets/image_view.h"
#include "game/daily/daily_calendar_panel.h"
#include "game/daily/daily_fixture.h"
#include "services/time_zone.h"

namespace daily_testing {
namespace {

using engine::Value;
using Rows = std::vector<std::vector<std::string>>;

// Three slots; Monday 105 (level 10) and 113 (level 60), Sunday 101 (level 30), Wednesday 113.
constexpr const char* kCalendar = R"({
 "WeekCalendarTime": [{"hour_minute": "12:00"}, {"hour_minute": "19:00"},
                      {"hour_minute": "22:00"}],
 "WeekCalendar": {
  "1": {"1": {"week": 1, "seq": 1, "desc": "答题", "richang": 105},
        "2": {"week": 1, "seq": 2, "desc": "巅峰", "richang": 113}},
  "2": {"1": {"week": 7, "seq": 1, "desc": "仙魔", "richang": 101},
        "3": {"week": 3, "seq": 3, "desc": "巅峰", "richang": 113},
        "4": {"week": 2, "seq": 3, "desc": "无名", "richang": 777}}
 },
 "WeekCalendarDongTian": {
  "1": {"1": {"richang": 205, "desc": "捉妖"}},
  "2": {"1": {"richang": 122, "desc": "洞天"}}
 }
})";

class DailyCalendarTest : public DailyTest {
  protected:
    void SetUp() override {
        DailyTest::SetUp();
        patch("config/config_week_calendar", kCalendar);
        // False keeps the ordinary texts; a test that wants the guild cave variants records true
        // before it opens the panel.
        recordLink("GuildCaveCtrl.getOpenPanelState", Value(false));
    }
    game::DailyCalendarPanel& open() {
        ctrl().openCalendarPanel();
        return ctrl().getCalendarPanel();
    }
    // Every row's eight columns, top row first.
    Rows grid() {
        Rows out;
        for (const auto& [r, item] : ctrl().getCalendarPanel().rows()) {
            std::vector<std::string> row;
            // Label 1 is the hour and labels 2 to 8 are Monday to Sunday, so week 7 lands in the
            // last one.
            for (int c = 1; c <= 8; ++c)
                row.push_back(item->labelText(c));
            out.push_back(row);
        }
        return out;
    }
    // Column 0 holds the hours, so a weekday number serves as the column: Monday gives 115 + 57.5
    // + 2 = 174.5.
    static double columnX(int column) { return 115.0 * column + 57.5 + 2; }
};

TEST_F(DailyCalendarTest, RowsWithoutAJoinableActivityGo) {
    // At 30 only 105 and 101 are within reach, both at 12:00. The other rows hold just 113 (level
    // 60) and the unknown 777, which does not keep a row alive.
    login(30);
    auto& cal = open();
    EXPECT_EQ(grid(), (Rows{{"12:00", "答题", "", "", "", "", "", "仙魔"}}));
    ASSERT_EQ(cal.rows().size(), 1u);
    const auto& row = cal.rows().begin()->second;
    EXPECT_EQ(row->getIndex(), 1);
    // The remaining row moves to the top of the 415-high area.
    EXPECT_EQ(row->getRoot()->getPosition(), (engine::Vec2{923.0 / 2, 415 - 46}));
    EXPECT_FALSE(cal.scrollView()->isBounceEnabled());
}

TEST_F(DailyCalendarTest, ARoleBelowEveryActivityKeepsAllRowsAndReadsNone) {
    // Level 5 is under even 105's level 10. With nothing joinable anywhere no row is dropped, and
    // the known activities read "无".
    login(5);
    open();
    // The unknown activity 777 keeps its own text.
    EXPECT_EQ(grid(), (Rows{{"12:00", "无", "", "", "", "", "", "无"},
                            {"19:00", "无", "", "", "", "", "", ""},
                            {"22:00", "", "无名", "无", "", "", "", ""}}));
    const auto& rows = ctrl().getCalendarPanel().rows();
    EXPECT_FALSE(rows.at(1)->getRoot()->getChildByName("stripe")->isVisible());
    EXPECT_TRUE(rows.at(2)->getRoot()->getChildByName("stripe")->isVisible());
}

TEST_F(DailyCalendarTest, GuildCaveVariantsWithinTheLevel) {
    // A variant replaces the entry with the same two keys: "2"/"1" is Sunday at 12:00, so 122's
    // text stands in for 101's.
    recordLink("GuildCaveCtrl.getOpenPanelState", Value(true));
    login(30);
    open();
    // Monday's variant needs level 40: the ordinary text, never "无"; Sunday's is within it.
    EXPECT_EQ(grid(), (Rows{{"12:00", "答题", "", "", "", "", "", "洞天"}}));
}

TEST_F(DailyCalendarTest, TodayFollowsTheDeviceClockNotTheServer) {
    login(60);
    // A server day two days away from the device's.
    const double device = engine::Director::getInstance().getCalendarTime();
    net.setServerTime(device + 2 * 86400);
    auto& cal = open();
    const int today = game::DailyCalendarPanel::todayColumn();
    const auto now = static_cast<int64_t>(device);
    const int weekday = services::TimeZone::getInstance().toCalendar(now).weekday;
    // The calendar counts Sunday as 0 while the panel's columns run from 1 to 7, so Sunday has to
    // map to 7.
    EXPECT_EQ(today, weekday == 0 ? 7 : weekday);
    EXPECT_DOUBLE_EQ(cal.highlight()->getPosition().x, columnX(today));
    cal.selectDaily(7);  // Sunday: over "星期日"
    EXPECT_DOUBLE_EQ(cal.highlight()->getPosition().x, 115.0 * 7 + 59.5);
    cal.selectDaily(1);  // Monday: over the second column
    EXPECT_DOUBLE_EQ(cal.highlight()->getPosition().x, 174.5);
    // All three rows stay at level 60, and more than fit would scroll.
    EXPECT_EQ(grid().size(), 3u);
}

TEST_F(DailyCalendarTest, EachOpeningBuildsTheGridAnew) {
    login(30);
    open();
    EXPECT_EQ(grid().size(), 1u);
    ctrl().closeCalendarPanel();
    // Closing is not immediate: the rows are checked only after two frames have passed.
    frame();
    frame();
    EXPECT_TRUE(ctrl().getCalendarPanel().rows().empty());
    // The level rises while the panel is closed, so three rows prove that the next opening filters
    // afresh.
    play(R"([{"send": 10302, "fields": {"lev": 60, "gold": 500, "coin": 20}}])");
    open();
    EXPECT_EQ(grid().size(), 3u);
    // The announcement's way in.
    ctrl().closeCalendarPanel();
    frame();
    frame();
    base::FeatureLinks::call("DailyCtrl.openCalendarPanel");
    EXPECT_TRUE(ctrl().getCalendarPanel().isOpen());
}

}  // namespace
}  // namespace daily_testing
