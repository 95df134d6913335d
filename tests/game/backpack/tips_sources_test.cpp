/*
 * Checks which ways of getting an item its tips list, and how the panel of those ways is laid out,
 * slides and reacts to touch. SetUp writes two items and four way rows into the configuration; a
 * test then opens tips on one of the items, after server frames where event state matters. The
 * filter tests call checkSource directly, while the panel tests open the panel through
 * openGoodsSource or a tap and run the slide with step() before reading positions. A change to a
 * way row in SetUp shifts the expected lists and row positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/custom_button.h"
#include "common/global_constants.h"
#include "config/item_table.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "game/backpack/tips/goods_source.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips_fixture.h"
#include "services/game_net.h"
#include "support/screen_box.h"

namespace {

using engine::Value;
using game::GoodsTips;
using game::GoodsTipsPtr;

// Builds one way row. `args` is written even when empty, whereas `limit` exists only if a day is
// given, so an unrestricted row lacks that key altogether.
Value source(const char* name, const char* kind, std::vector<int64_t> args = {},
             std::optional<int64_t> limitDay = {}) {
    Value row = Value::table();
    row.set("name", name);
    row.set("source", kind);
    Value a = Value::table();
    for (const int64_t v : args)
        a.append(Value(v));
    row.set("args", a);
    if (limitDay) {
        Value limit = Value::table();
        limit.set("limit_day", *limitDay);
        row.set("limit", limit);
    }
    return row;
}

class TipsSourcesTest : public tips_testing::TipsTest {
  protected:
    void SetUp() override {
        TipsTest::SetUp();
        // Item 1 names five ways but 999 gets no row below, which exercises the dropping of
        // unknown ids.
        installItems({{.bid = 1, .name = "石头", .source = {11, 12, 13, 110, 999}},
                      {.bid = 2, .name = "无来源"}});
        Value rows = Value::table();
        rows.set(11, source("商城", "shop"));
        rows.set(12, source("副本", "dung_easy", {1001, 1002}));
        // The argument ties this way to event 9001, the one events() reports; 3 is the day its
        // `day` is matched against.
        rows.set(13, source("开服活动", "kaifu", {9001}, 3));
        rows.set(110, source("摆摊", "market"));
        installSources(rows);
    }
    // The event 9001 reports this state; the main-screen icons in `icons` exist (of the
    // opening-server icon "11" only). The server sends the role, the states and the icons.
    void events(std::optional<int64_t> code, int64_t day, std::vector<std::string> icons) {
        // The role goes out once per test; later calls replace just the event state and the icon.
        if (!roleSent) {
            play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲",
                                                "lev": 30}}])");
            roleSent = true;
        }
        // Code 1 and day 3 give {"bid": 9001, "code": 1, "day": 3}. Without a code the status list
        // stays empty and `day` is unused.
        const std::string state = code ? R"({"bid": 9001, "code": )" + std::to_string(*code) +
                                             R"(, "day": )" + std::to_string(day) + "}"
                                       : "";
        play(R"([{"send": 16605, "fields": {"status": [)" + state + "]}}]");
        const bool icon = std::find(icons.begin(), icons.end(), "11") != icons.end();
        // Taken from the game clock, so the icon still has time left whenever the test runs.
        const auto end = static_cast<long long>(services::GameNet::getInstance().getTime()) + 100;
        play(R"([{"send": 10925, "fields": {"id": 11, "status": )" + std::to_string(icon ? 1 : 0) +
             R"(, "int_args": [{"val": )" + std::to_string(end) + "}]}}]");
    }
    bool roleSent = false;
    GoodsTipsPtr open(int64_t bid) {
        auto tips = GoodsTips::New();
        tips->setDataByBid(bid);
        return tips;
    }
};

struct FilterCase {
    const char* what;
    std::optional<int64_t> code;
    int64_t day;
    std::vector<std::string> icons;
    std::vector<int64_t> listed;
};

// Ways without a record are dropped; an event way is listed only while its event runs, its
// main-screen icon exists and, with a given open day, on that day.
TEST_F(TipsSourcesTest, EventSourcesListedOnlyWhileTheirEventRuns) {
    // The second case meets all conditions; the three after it each break one of them (day, icon,
    // code), so a failure points at a single condition.
    const FilterCase cases[] = {
        {"no event state", std::nullopt, 0, {}, {11, 12, 110}},
        {"open on day 3 with its icon", 1, 3, {"11"}, {11, 12, 13, 110}},
        {"open on another day", 1, 2, {"11"}, {11, 12, 110}},
        {"open but its icon is gone", 1, 3, {}, {11, 12, 110}},
        {"closed", 0, 3, {"11"}, {11, 12, 110}},
    };
    const Value ids = config::ItemTable::get(1)["source"];
    for (const FilterCase& c : cases) {
        events(c.code, c.day, c.icons);
        auto tips = open(1);
        EXPECT_EQ(tips->checkSource(ids), c.listed) << c.what;
        tips->close();
    }
}

TEST_F(TipsSourcesTest, RegionalLimitHidesItsSources) {
    auto& g = common::GlobalConstants::getInstance();
    // These globals sit in a singleton that other tests share, so they are put back before the
    // expectation. Way 110 is the one the limit removes: 13 is missing simply because no event
    // state was sent.
    const auto saved = std::make_tuple(g.IS_LIMITFUNC_CONDITION_OPEN, g.INNER_PLATFORM, g.PROVINCE);
    g.IS_LIMITFUNC_CONDITION_OPEN = true;
    g.INNER_PLATFORM = "torvak";
    g.PROVINCE = "广东";
    auto tips = open(1);
    const std::vector<int64_t> shown = tips->checkSource(config::ItemTable::get(1)["source"]);
    std::tie(g.IS_LIMITFUNC_CONDITION_OPEN, g.INNER_PLATFORM, g.PROVINCE) = saved;
    EXPECT_EQ(shown, (std::vector<int64_t>{11, 12}));
}

// The panel: one row per way (a dungeon way one per dungeon), the first lowest, 50 apart with
// 5 more between ways, the title "来源" on top; it slides out right of the tips while the tips
// slide so that both stand centred.
TEST_F(TipsSourcesTest, PanelRowsAndSlideFromTheScreenCentre) {
    auto tips = open(1);
    bool arrived = false;
    tips->addOpenSourceCallBack([&] { arrived = true; });
    tips->openGoodsSource();
    ASSERT_NE(tips->source_panel, nullptr);
    EXPECT_TRUE(tips->is_open);
    EXPECT_EQ(tips->source_panel->getLocalZOrder(), -1);
    EXPECT_EQ(tips->source_panel->getContentSize(), (engine::Size{255, 258}));
    // The map has no entry for the dungeon way, whose two rows show only in the gap: 55 for way
    // 11, then 55 + 50 + 5 = 110 and 160, then 160 + 50 + 5 = 215 for way 110.
    ASSERT_EQ(tips->source_item_list.size(), 2u);
    EXPECT_EQ(tips->source_item_list.at(11)->getRootWnd()->getPosition(),
              (engine::Vec2{127.5, 55}));
    EXPECT_EQ(tips->source_item_list.at(110)->getRootWnd()->getPosition(),
              (engine::Vec2{127.5, 215}));
    EXPECT_NE(find(*tips->source_panel, "title:来源"), nullptr);

    step(0.2);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(tips->source_panel->getPosition(), (engine::Vec2{343, 0}));
    // The tips move from 640 to 512, about half of the panel's width of 255.
    EXPECT_EQ(tips->main_container->getPosition(), (engine::Vec2{512, 360}));
    EXPECT_EQ(tips->source_arrow->getRotation(), 90);

    // Toggled back: hidden at once, the tips return, the arrow turns back; rows are kept.
    auto row = tips->source_item_list.at(11);
    tips->openGoodsSource();
    EXPECT_FALSE(tips->source_panel->isVisible());
    step(0.2);
    EXPECT_EQ(tips->main_container->getPosition(), (engine::Vec2{640, 360}));
    EXPECT_EQ(tips->source_arrow->getRotation(), 270);
    tips->openGoodsSource();
    EXPECT_EQ(tips->source_item_list.at(11), row);
}

// Tips away from the centre slide left by the panel's width, but never past the screen's left
// edge: tips and panel both stand on screen once the panel is out.
TEST_F(TipsSourcesTest, TipsAwayFromTheCentreSlideLeftAndStayOnScreen) {
    struct Case {
        const char* what;
        double x, slidTo;
    };
    // 700 - 255 = 445 fits. 300 - 255 = 45 would push part of the tips off the left edge, so the
    // move ends at 172.
    const Case cases[] = {
        {"room on the left: the panel's width", 700, 445},
        {"too near the left edge: stops at it", 300, 172},
    };
    const auto& g = common::GlobalConstants::getInstance();
    const engine::Rect screen{0, 0, static_cast<double>(g.SCREEN_WIDTH),
                              static_cast<double>(g.SCREEN_HEIGHT)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tips = open(1);
        tips->setPosition({c.x, 200});
        ASSERT_NE(tips->source_btn, nullptr);
        // Taps the button instead of calling openGoodsSource, so its touch handling is covered
        // too.
        engine::EventDispatcher::getInstance().tap(screenCentre(*tips->source_btn->getRoot()));
        step(0.2);
        ASSERT_TRUE(tips->is_open);
        EXPECT_EQ(tips->main_container->getPosition(), (engine::Vec2{c.slidTo, 200}));
        EXPECT_TRUE(
            testing_support::inside(testing_support::screenBox(*tips->main_container), screen));
        EXPECT_TRUE(
            testing_support::inside(testing_support::screenBox(*tips->source_panel), screen));
        tips->close();
    }
}

TEST_F(TipsSourcesTest, TouchingARowClosesTheTips) {
    auto tips = open(1);
    tips->openGoodsSource();
    // Lets the slide end, so the row is tapped in its final place.
    step(0.2);
    engine::EventDispatcher::getInstance().tap(
        screenCentre(*tips->source_item_list.at(11)->getRootWnd()));
    EXPECT_FALSE(tips->isOpen());
}

// With nothing to list, a direct call to open the panel must do nothing, and the empty container
// must take no height in the tips.
TEST_F(TipsSourcesTest, ItemWithoutSourcesHasNoPanel) {
    auto tips = open(2);
    EXPECT_EQ(tips->source_btn, nullptr);
    tips->openGoodsSource();
    EXPECT_EQ(tips->source_panel, nullptr);
    EXPECT_EQ(tips->source_container->getContentSize().height, 0);
}

}  // namespace
