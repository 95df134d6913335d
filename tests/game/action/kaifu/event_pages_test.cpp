/*
 * Checks the pages of the event window by playing the server's side of the protocol and reading
 * the widgets and state the pages end up with. A test opens the window, answers message 16601 with
 * the list of holidays and 16603 with the records of a page, and then scrolls, taps or calls the
 * page's own handlers. What a page sends back is matched in the script or read from the sent
 * fields, while item flights and window closings are counted from global events bound in the
 * fixture. The window opens on its first tab, so each test puts the page it wants at the head of
 * the list. The order of steps matters throughout: tables, images and server time are put in place
 * before the page opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/hefu/action_marray_rank.h"
#include "game/action/hefu/action_vip_gift.h"
#include "game/action/kaifu/action_desc_view.h"
#include "game/action/kaifu/action_group_buy.h"
#include "game/action/kaifu/action_ju_bao_dz_view.h"
#include "game/action/kaifu/action_luck_day_view.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/rank/rank_testing.h"
#include "game/action/view/action_page.h"
#include "game/action/view/action_panel.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
namespace T = game::EventPageTypes;

// Adds to the base fixture a logged-in role, two listeners on the global event bus and the helper
// that opens a page. The counters start afresh with each test, since gtest builds a new fixture
// object for every one.
class EventPagesTest : public ActionTest {
  protected:
    // The base set-up runs first, since the role is delivered over its connection. The role is rid
    // 7 on server s1, which the gift page's test relies on to tell the player's own entry from the
    // others, and it carries no guild, which the guild beast test relies on.
    void SetUp() override {
        ActionTest::SetUp();
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(50));
        net.deliver(10301, role);
        auto& bus = services::GlobalEvent::getInstance();
        // Keeps the first argument of each flight event, which the tests compare with item bids.
        // An event without arguments is kept as 0, so it still shows up as an extra entry in the
        // comparison.
        evts.push_back(bus.Bind(game::NavContants::SHOW_GOODS, [this](const auto& a) {
            flights.push_back(a.empty() ? 0 : a[0].toInt());
        }));
        evts.push_back(
            bus.Bind(common::CommonBackground::CloseOtherPanel, [this](const auto&) { ++closes; }));
    }
    void TearDown() override {
        // Both handlers capture this fixture, and the bus outlives it. Left bound, they would
        // write into a destroyed object when a later test fires the same events.
        for (auto h : evts)
            services::GlobalEvent::getInstance().UnBind(h);
        // The tag list is reached through the class, not through this fixture, so tags left by one
        // test's window would still be there for the next.
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // Opens the event window on a list of (bid, panel type) and answers the first tab's loads
    // with the records given, in order.
    template <class Page>
    Page* open(const std::vector<std::pair<int64_t, int64_t>>& holidays,
               const std::vector<std::string>& records) {
        // The list is joined by hand, with a comma before each entry but the first. Every holiday
        // gets the same title and banner, so a test that needs them to differ, or needs other
        // fields such as rule_str, has to send its own list.
        std::string list = "[";
        for (size_t i = 0; i < holidays.size(); ++i)
            list += (i ? "," : "") + std::string(R"({"bid": )") +
                    std::to_string(holidays[i].first) + R"(, "panel_type": )" +
                    std::to_string(holidays[i].second) + R"(, "title2": "5", "top_banner": "b1"})";
        list += "]";
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        // The script first waits to see the window ask for the list and only then answers, so a
        // window that never asks fails here and not later on a missing page.
        play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": )" + list + "}}]");
        // One record is sent for each expected 16603 request. A page that gathers several holidays
        // needs as many records: the group buy test below passes two for its two holidays.
        for (const std::string& r : records)
            play(R"([{"expect": 16603}, {"send": 16603, "fields": )" + r + "}]");
        // The cast gives null when the current page is of another type, which is why callers
        // assert on the result before they use it.
        return dynamic_cast<Page*>(ctrl().getMainPanel()->currentPage());
    }
    std::vector<services::GlobalEvent::Handle> evts;
    std::vector<int64_t> flights;
    int closes = 0;
};

// Builds one group buy offer with a single reward. The discount string sets tiers at 10, 50 and
// 100 purchases, and the last int_args entry, key 15, carries the number bought. The expected tips
// are counted from these: 3 bought leaves 7 to the first tier, 30 leaves 20 to the second.
std::string groupAim(int64_t aim, int64_t bought, int64_t item) {
    return R"({"aim": )" + std::to_string(aim) +
           R"(, "status": 1, "aim_str": "9折,10|8折,50|7折,100", "item_list": [{"bid": )" +
           std::to_string(item) +
           R"(, "num": 1}], "int_args": [{"key": 1, "val": 0}, {"key": 2, "val": 5}, {"key": 12, "val": 3}, {"key": 13, "val": 100}, {"key": 14, "val": 30}, {"key": 15, "val": )" +
           std::to_string(bought) + "}]}";
}

// Two holidays of two offers each must make one list of four rows in holiday order, so rows 3 and
// 4 belong to 5022. The items are numbered 101 to 104 so that the flight at the end tells which
// row it came from.
TEST_F(EventPagesTest, GroupBuyGathersEveryHolidayThenShowsTheTierBarAndFliesOnlyTheBoughtRow) {
    auto* page =
        open<game::ActionGroupBuy>({{5021, T::GroupBuy}, {5022, T::GroupBuy}},
                                   {R"({"bid": 5021, "remain_sec": 50, "aim_list": [)" +
                                        groupAim(1, 0, 101) + "," + groupAim(2, 3, 102) + "]}",
                                    R"({"bid": 5022, "remain_sec": 50, "aim_list": [)" +
                                        groupAim(1, 30, 103) + "," + groupAim(2, 100, 104) + "]}"});
    ASSERT_NE(page, nullptr);
    play(R"([{"wait": 0.2}])");
    struct Row {
        size_t pos;
        bool barShown;
        double percent;
        const char* tips;
    };
    // The percentages agree with 33 points to a tier, rounded down: 3 of 10 is 9.9, read as 9, and
    // 30 lies halfway between 10 and 50, so 33 + 16.5 is read as 49. At the last tier the bar
    // reads a full 100. With nothing bought the bar is hidden.
    const Row rows[] = {{1, false, 0, "还差<div fontcolor="},
                        {2, true, 9, ">7个</div>"},
                        {3, true, 49, ">20个</div>"},
                        {4, true, 100, "已经达到最高折扣"}};
    for (const Row& r : rows) {
        // The rows below the view come in as the player scrolls down.
        if (!page->item_list.shown(r.pos))
            testing_support::dragToEnd(*page->item_list.view(), {0, 300});
        // Looked up again after the drag, because the row may not have existed when it was first
        // asked for.
        const auto* row = page->item_list.shown(r.pos);
        ASSERT_NE(row, nullptr) << r.pos;
        EXPECT_EQ(row->bar->isVisible(), r.barShown) << r.pos;
        EXPECT_DOUBLE_EQ(row->bar->getPercent(), r.percent) << r.pos;
        // Only a fragment is looked for, since the tips are rich text with markup around the
        // number.
        EXPECT_NE(row->showTipsString.find(r.tips), std::string::npos) << row->showTipsString;
    }
    // The player buys the second holiday's first tier and confirms the price.
    play(R"([{"send": 10302, "fields": {"lev": 50, "coupon": 1000}}])");
    // The finger that scrolled the list began on a tier bar: its tips, over the button, go
    // after their three seconds.
    play(R"([{"wait": 3.1}])");
    // Row 3 is the first offer of the second holiday, so the request that follows must name bid
    // 5022 with aim 1. A page that sent the bid of its tab would send 5021 instead.
    action_testing::tapNode(action_testing::named(page->item_list.shown(3)->getRoot(), "buy_btn"));
    // The button is searched for by its text from the running scene, not from the page, as the
    // confirmation is not one of the page's own rows.
    const auto yes = action_testing::findNode(
        engine::Director::getInstance().getRunningScene(),
        [](const engine::NodePtr& n) { return action_testing::text(n) == "确定"; });
    ASSERT_NE(yes, nullptr);
    action_testing::tapNode(yes);
    play(R"([{"expect": 16604, "fields": {"bid": 5022, "aim": 1}},
             {"send": 16604, "fields": {"code": 1}}])");
    // Exactly one flight, of item 103: neither the other row of the same holiday nor the first
    // holiday's row with the same aim may fly.
    EXPECT_EQ(flights, (std::vector<int64_t>{103}));
}

TEST_F(EventPagesTest, GroupBuyTierBarStretchesItsBackingAndFillToTheBar) {
    // The two images are written before the page opens, so that the rows find them when they are
    // built and the sizes compared below are those of nodes that were given an image.
    for (const char* image : {"common/bar_bg.png", "common/bar_fill.png"})
        testing_support::writePng(writableDir() / "resource" / image);
    // 30 bought is used because the bar is shown for it, as row 3 of the test above has it.
    auto* page = open<game::ActionGroupBuy>(
        {{5021, T::GroupBuy}},
        {R"({"bid": 5021, "remain_sec": 50, "aim_list": [)" + groupAim(1, 30, 101) + "]}"});
    ASSERT_NE(page, nullptr);
    play(R"([{"wait": 0.2}])");
    const auto* row = page->item_list.shown(1);
    ASSERT_NE(row, nullptr);
    const engine::Size bar{game::ActionGroupBuyItem::kBarW, 22};
    const auto back = action_testing::named(row->getRoot(), "bar_back");
    ASSERT_NE(back, nullptr) << engine::dumpScreenTree(*row->getRoot());
    EXPECT_EQ(back->getContentSize(), bar);
    EXPECT_EQ(row->bar->getContentSize(), bar);
}

// The row names its item in the colour of the item's quality, the name of the last reward.
TEST_F(EventPagesTest, GroupBuyRowNamesItsItemInTheColourOfItsQuality) {
    // Starts from the table already loaded and adds two rows, so other items stay known to the
    // page. Each name ends in its bid, which lets the label show which item was picked.
    Value items = base::Config::get("ItemData");
    if (!items.isTable()) items = Value::table();
    for (const auto& [bid, quality] : {std::pair{101, 4}, {102, 2}})
        items.set(bid, testing_support::record({{"bid", Value(bid)},
                                                {"name", Value("团购物" + std::to_string(bid))},
                                                {"quality", Value(quality)}}));
    // Has to come before the page opens, as the rows read an item's name and quality when they are
    // drawn.
    replaceTable("ItemData", items);
    // The first offer's last reward is of quality 4; the second offer names one of quality 2.
    std::string first = groupAim(1, 0, 102);
    // This is the end of the one-item reward list as groupAim writes it, and the text must match
    // it to the letter: if it is not found, replace throws. After the change the first offer lists
    // 102 and then 101.
    const std::string one = R"("num": 1}])";
    first.replace(first.find(one), one.size(), R"("num": 1}, {"bid": 101, "num": 1}])");
    auto* page = open<game::ActionGroupBuy>(
        {{5021, T::GroupBuy}}, {R"({"bid": 5021, "remain_sec": 50, "aim_list": [)" + first + "," +
                                groupAim(2, 0, 102) + "]}"});
    ASSERT_NE(page, nullptr);
    play(R"([{"wait": 0.2}])");
    // Row 1 must name 101 although its list begins with 102. A row that took the first reward
    // would show the name and colour of 102 on both rows.
    for (const auto& [pos, bid, quality] : {std::tuple{1, 101, 4}, {2, 102, 2}}) {
        const auto* row = page->item_list.shown(pos);
        ASSERT_NE(row, nullptr) << pos;
        EXPECT_EQ(row->name_label->getString(), "团购物" + std::to_string(bid));
        EXPECT_EQ(row->name_label->getTextColor(), *config::ConfigColor::quality4BColor(quality))
            << pos;
    }
}

// The three holidays share one page, and the answers come as 95030, 95026, 95029, unlike the order
// of the list, so that the two orders can be told apart.
TEST_F(EventPagesTest, LuckDayDrawsOnceAllHolidaysAnsweredInArrivalOrder) {
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    // Sent by hand because each holiday needs its own rule_str, and because the test must look at
    // the page between one answer and the next.
    play(R"([{"expect": 16601}, {"send": 16601, "fields": {"holiday_list": [
              {"bid": 95026, "panel_type": 33, "top_banner": "b1", "rule_str": "r1"},
              {"bid": 95029, "panel_type": 33, "top_banner": "../x", "rule_str": "r2"},
              {"bid": 95030, "panel_type": 33, "top_banner": "b3", "rule_str": "r3"}]}}])");
    auto* page = dynamic_cast<game::ActionLuckDayView*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    play(
        R"([{"send": 16603, "fields": {"bid": 95030, "remain_sec": 5, "client_reward": "refine|去炼化"}},
             {"send": 16603, "fields": {"bid": 95026, "remain_sec": 9, "client_reward": "zuoqi"}}])");
    // Two of three answers are in, and no row may exist yet.
    EXPECT_EQ(page->item_list.made(), 0u);
    play(
        R"([{"send": 16603, "fields": {"bid": 95029, "remain_sec": 2, "client_reward": "nothing|走"}}])");
    ASSERT_EQ(page->item_list.made(), 3u);
    EXPECT_TRUE(page->arrow->isVisible());
    // 95030 answered first, so its rule text r3 heads the list, although it stands last in the
    // holiday list.
    EXPECT_EQ(page->item_list.shown(1)->desc->getString(), "r3");
    // Each row's separator runs along its whole foot.
    const auto row = page->item_list.shown(1)->getRoot();
    const auto line = action_testing::named(row, "row_line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getContentSize().width, row->getContentSize().width);
    // The part before the "|" is the key of the jump, here "refine" from "refine|去炼化".
    EXPECT_EQ(page->item_list.shown(1)->jump_key, "refine");
    // No "|": the fresh row has no jump.
    EXPECT_FALSE(page->item_list.shown(2)->has_jump);
    EXPECT_NE(page->time_rich->getString().find("活动剩余时间"), std::string::npos);
    // A tap on a key outside the table only closes the window.
    page->item_list.shown(3)->clickLinkFunc("nothing");
    play(R"([{"wait": 0.05}])");
    EXPECT_FALSE(ctrl().getMainPanel()->isOpen());
}

TEST_F(EventPagesTest, MarriageRankFillsPlaceholdersPagesBySixAndEscapesNames) {
    std::string ranks = "[";
    // Two entries in a row share one val: (i + 1) / 2 gives 1, 1, 2, 2 and so on to 7, 7, so 14
    // entries make seven couples. The first name carries markup to see that it is not passed on as
    // it is.
    for (int i = 1; i <= 14; ++i)
        ranks += (i > 1 ? "," : "") + std::string(R"({"rid": )") + std::to_string(100 + i) +
                 R"(, "srv_id": "s2", "name": ")" + (i == 1 ? "<img src=x/>" : "p") +
                 R"(", "val": )" + std::to_string((i + 1) / 2) + "}";
    ranks += "]";
    auto* page = open<game::ActionMarrayRank>(
        {{8001, T::MarrayRank}},
        {R"({"bid": 8001, "client_reward": "11|12", "rank_list": )" + ranks +
         R"(, "aim_list": [{"aim": 1, "status": 1, "item_list": [{"bid": 101, "num": 1}],
             "int_args": [{"key": 9, "val": 3}, {"key": 10, "val": 10}]}]})"});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->item_list.made(), 6u);
    // The label is put together from int_args, the val of key 9 before that of key 10.
    EXPECT_EQ(page->count_label->getString(), "3/10");
    const std::string first = page->item_list.find(1)->names->getString();
    EXPECT_EQ(first.find("<img src=x/>"), std::string::npos) << first;
    // Six rows stand after opening. This call brings the seventh couple, and the next one finds
    // nothing left and must not add a row.
    page->createOnePageItem();
    EXPECT_EQ(page->item_list.made(), 7u);
    page->createOnePageItem();
    EXPECT_EQ(page->item_list.made(), 7u);
    // Two taps within a second claim once.
    page->onClaim();
    page->onClaim();
    play(R"([{"wait": 0.05}])");
    // The second tap is answered by the toast below and sends nothing, so a single aim is
    // recorded.
    EXPECT_EQ(sentField(16604, "aim"), (std::vector<int64_t>{1}));
    EXPECT_EQ(lastToast(), "正在领取中。。。");
    // The server grants it: the reward cell flies to the bag.
    play(R"([{"send": 16604, "fields": {"code": 1, "msg": "领取成功"}}])");
    EXPECT_EQ(flights, (std::vector<int64_t>{101}));
}

// A reward naming no item row is centred out: the page draws as the page without it.
TEST_F(EventPagesTest, MarriageRankCentresTheRewardsItShows) {
    testing_support::LogCapture log;
    // Holds the x of the reward cell from both runs, first without the unknown item and then with
    // it.
    std::vector<double> xs;
    for (const char* items : {R"([{"bid": 101, "num": 1}])",
                              R"([{"bid": 987654, "num": 1}, {"bid": 101, "num": 1}])"}) {
        auto* page = open<game::ActionMarrayRank>(
            {{8001, T::MarrayRank}},
            {std::string(R"({"bid": 8001, "aim_list": [{"aim": 1, "status": 1, "item_list": )") +
             items + R"(, "int_args": [{"key": 9, "val": 3}, {"key": 10, "val": 10}]}]})"});
        ASSERT_NE(page, nullptr);
        // One cell is expected in either run. The unknown reward is neither drawn nor counted, and
        // the cell that is left must be the one for 101.
        ASSERT_EQ(page->items_list.shown(), 1u) << items;
        EXPECT_EQ(page->items_list.cells()[0]->bid, 101);
        xs.push_back(page->items_list.cells()[0]->getPosition().x);
        // The window is closed and two steps are played before the next run opens it again, so
        // that run starts from a fresh page.
        ctrl().getMainPanel()->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    // Had the unknown reward been counted in the width, the single cell would stand to one side of
    // where it stands alone.
    EXPECT_DOUBLE_EQ(xs[1], xs[0]);
}

// The description page's first rewards are centred by those it shows.
TEST_F(EventPagesTest, TheDescriptionPageCentresTheRewardsItShows) {
    testing_support::LogCapture log;
    std::vector<double> xs;
    for (const char* items : {R"([{"bid": 101, "num": 1}])",
                              R"([{"bid": 987654, "num": 1}, {"bid": 101, "num": 1}])"}) {
        auto* page = open<game::ActionDescView>(
            {{8301, T::Desc}},
            {std::string(R"({"bid": 8301, "aim_list": [{"aim": 1, "status": 0, "item_list": )") +
             items + "}]}"});
        ASSERT_NE(page, nullptr);
        // The same comparison as for the marriage page, made on the strip this page keeps its
        // rewards in.
        ASSERT_EQ(page->reward_strip.shown(), 1u) << items;
        EXPECT_EQ(page->reward_strip.cells()[0]->bid, 101);
        xs.push_back(page->reward_strip.cells()[0]->getPosition().x);
        ctrl().getMainPanel()->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    EXPECT_DOUBLE_EQ(xs[1], xs[0]);
}

// A ranking as long as the gate passes (255 entries, 128 couples, the last alone) is kept
// whole: dragged to its end, the page shows its last couple.
TEST_F(EventPagesTest, MarriageRankKeepsEveryEntryTheGatePasses) {
    // An odd number of entries leaves the last couple with one partner: the rounding up gives (255
    // + 1) / 2 = 128, and entry 255 is alone in it.
    constexpr int kEntries = 255, kCouples = (kEntries + 1) / 2;
    std::string ranks = "[";
    for (int i = 1; i <= kEntries; ++i)
        ranks += (i > 1 ? "," : "") + std::string(R"({"rid": )") + std::to_string(100 + i) +
                 R"(, "srv_id": "s2", "name": "p)" + std::to_string(i) + R"(", "val": )" +
                 std::to_string((i + 1) / 2) + "}";
    ranks += "]";
    auto* page = open<game::ActionMarrayRank>({{8001, T::MarrayRank}},
                                              {R"({"bid": 8001, "rank_list": )" + ranks + "}"});
    ASSERT_NE(page, nullptr);
    auto* list = dynamic_cast<engine::ScrollView*>(
        ctrl().getMainPanel()->getRootWnd()->findDescendantByName("scroll_view").get());
    ASSERT_NE(list, nullptr);
    // The bound keeps the loop from running forever if the list stops growing. With six rows to a
    // page, 122 are still to come after the first six, which is 21 pages, so 40 drags leave room
    // to spare.
    for (int k = 0; k < 40 && page->item_list.made() < size_t{kCouples}; ++k)
        testing_support::dragToEnd(*list, {0, 400});
    ASSERT_EQ(page->item_list.made(), size_t{kCouples});
    const std::string last = page->item_list.find(kCouples)->names->getString();
    EXPECT_NE(last.find("p255"), std::string::npos) << last;
    EXPECT_EQ(page->item_list.find(kCouples)->rank_label->getString(), std::to_string(kCouples));
}

// The record has no rank_list at all. The page fills up to five rows, whose partners are not real
// but which still carry their rank number or icon.
TEST_F(EventPagesTest, MarriageRankWithNoCouplesShowsFivePlaceholderRows) {
    auto* page = open<game::ActionMarrayRank>({{8001, T::MarrayRank}}, {R"({"bid": 8001})"});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->item_list.made(), 5u);
    EXPECT_FALSE(page->item_list.find(5)->vo1.real());
    EXPECT_TRUE(page->item_list.find(2)->rank_icon->isVisible());
    EXPECT_EQ(page->item_list.find(5)->rank_label->getString(), "5");
}

// A touch on a partner's name opens the ranking's role menu, made once with the ranking's own
// entries and no guild line; a placeholder's name opens nothing.
TEST_F(EventPagesTest, MarriageRankNameTouchOpensTheRankingRoleMenuWithItsEntries) {
    // Recording starts before the first touch, since the expected list begins with the making of
    // the menu.
    const auto calls = rank_testing::recordRoleMenu();
    auto* page = open<game::ActionMarrayRank>(
        {{8001, T::MarrayRank}},
        {R"({"bid": 8001, "rank_list": [{"rid": 101, "srv_id": "s2", "name": "甲", "val": 1},
                                        {"rid": 102, "srv_id": "s2", "name": "乙", "val": 1}]})"});
    ASSERT_NE(page, nullptr);
    play(R"([{"wait": 0.05}])");
    // The names stand in one line: the first at the label's left end, the second at its right.
    const auto touchName = [&](size_t row, bool second) {
        // The touch point is taken four units inside the label's edge, at half its height, and
        // turned into world coordinates, which are what the dispatcher's tap is given.
        const auto& names = page->item_list.find(row)->names;
        const engine::Size size = names->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            names->convertToWorldSpace({second ? size.width - 4 : 4, size.height / 2}));
    };
    // Only one couple was sent, so row 2 is a placeholder. It is touched first, while the record
    // is still empty.
    touchName(2, false);
    EXPECT_TRUE(calls->empty()) << "a placeholder opens nothing";
    touchName(1, false);
    touchName(1, true);
    // The menu is made and given its button once, at the first touch. The second touch only
    // updates the role, and its visibility then goes from on to off, so touches switch the menu in
    // turn.
    EXPECT_EQ(*calls, (std::vector<std::string>{
                          "RankRoleOper.New", "RankRoleOper.createBtn 私聊",
                          "RankRoleOper.setGuildVisible off", "RankRoleOper.updateRoleData 甲",
                          "RankRoleOper.setVisible on", "RankRoleOper.updateRoleData 乙",
                          "RankRoleOper.setVisible off"}));
}

// The player's own entry stands first in the list and has to be passed over. The next one, rid 2,
// has a name with a link in it, so the label must keep the page's own click=2 and drop the name's
// click=9.
TEST_F(EventPagesTest, VipGiftNamesTheNewestOtherPlayerAndClaimsWithoutALock) {
    std::string ranks = R"([{"rid": 7, "srv_id": "s1", "name": "me", "val": 3})";
    for (int i = 2; i <= 13; ++i)
        ranks += R"(,{"rid": )" + std::to_string(i) + R"(, "srv_id": "s2", "name": ")" +
                 (i == 2 ? "<div click=9>x</div>" : "p") + R"(", "val": 2})";
    ranks += "]";
    auto* page = open<game::ActionVipGift>(
        {{8101, T::VipGift}},
        {R"({"bid": 8101, "finish": 13, "rank_list": )" + ranks +
         R"(, "aim_list": [{"aim": 4, "status": 1, "item_list": [{"bid": 101, "num": 2}],
             "int_args": [{"key": 4, "val": 10}, {"key": 5, "val": 2}]}]})"});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->newest_label->isVisible());
    const std::string newest = page->newest_label->getString();
    EXPECT_EQ(newest.find("<div click=9>"), std::string::npos) << newest;
    EXPECT_NE(newest.find("click=2"), std::string::npos);
    EXPECT_EQ(page->item_list.made(), 6u);
    // The 13 entries come in pages of six: 6 on opening, 12 after this call and 13 after the next.
    // The third call below has nothing to add.
    page->createOnePageItem();
    action_testing::expectRowBackground(page->item_list.find(1)->getRoot());
    // The gift stands enlarged on its decoration, both centred on one point.
    const auto deco = action_testing::named(page->rootWnd(), "gift_bg");
    ASSERT_NE(deco, nullptr);
    const auto& cell = page->gift->getRoot();
    EXPECT_DOUBLE_EQ(cell->getScale(), 1.37);
    const engine::Size cs = cell->getContentSize();
    // The middle of the cell is given in the cell's own coordinates, so the conversion takes in
    // its scale. The decoration's position is given in its parent's coordinates and therefore goes
    // through the parent.
    const engine::Vec2 cellMid = cell->convertToWorldSpace({cs.width / 2, cs.height / 2});
    const engine::Vec2 decoMid = deco->getParent()->convertToWorldSpace(deco->getPosition());
    EXPECT_NEAR(cellMid.x, decoMid.x, 0.01);
    EXPECT_NEAR(cellMid.y, decoMid.y, 0.01);
    const auto& kids = deco->getParent()->getChildren();
    // The decoration must come earlier among the siblings than the gift, so that the gift is not
    // covered by it.
    EXPECT_LT(std::find(kids.begin(), kids.end(), deco), std::find(kids.begin(), kids.end(), cell));
    page->createOnePageItem();
    page->createOnePageItem();
    EXPECT_EQ(page->item_list.made(), 13u);
    page->onClaim();
    page->onClaim();
    play(R"([{"wait": 0.05}])");
    // Both taps reach the server, unlike on the marriage page, where the second tap within a
    // second is held back.
    EXPECT_EQ(sentField(16604, "aim"), (std::vector<int64_t>{4, 4}));
}

// The record's client_reward is cut at the first "|", and that word picks the face and the jump.
// One word differs from its face: "luckyteam" shows "findholiday". An unknown word is kept as the
// face and its jump closes nothing.
TEST_F(EventPagesTest, GuidePageFacesAndJumpsFollowTheFirstWord) {
    struct Case {
        const char* reward;
        const char* face;
        int closes;
    };
    // The star watch closes the event window: it comes last.
    const Case cases[] = {
        {"shop", "shop", 0},
        {"findScenePos|1001|30", "findScenePos", 0},
        {"unknown|1", "unknown", 0},
        {"banghuishenshou", "banghuishenshou", 0},
        {"luckyteam", "findholiday", 1},
    };
    auto* page = open<game::ActionJuBaoDzView>(
        {{8201, T::JuBaoDz}}, {R"({"bid": 8201, "remain_sec": 3, "client_reward": "hfsc"})"});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->face_word, "hfsc");
    for (const Case& c : cases) {
        // The counter runs on through the whole test, so it is set back to 0 for each case.
        closes = 0;
        // The record is pushed without a request from the page, so the open page has to take the
        // new word in place.
        play(
            std::string(
                R"([{"send": 16603, "fields": {"bid": 8201, "remain_sec": 3, "client_reward": ")") +
            c.reward + "\"}}]");
        EXPECT_EQ(page->face_word, c.face) << c.reward;
        page->onJump();
        EXPECT_EQ(closes, c.closes) << c.reward;
    }
}

TEST_F(EventPagesTest, GuildBeastWithoutAGuildToastsAndLeavesTheWindowOpen) {
    auto* page = open<game::ActionJuBaoDzView>(
        {{8201, T::JuBaoDz}},
        {R"({"bid": 8201, "remain_sec": 3, "client_reward": "banghuishenshou"})"});
    ASSERT_NE(page, nullptr);
    page->onJump();
    EXPECT_EQ(lastToast(), "加入帮会后才能参与帮会神兽活动！");
    // The toast takes the place of the jump: no panel is asked to close and the window stays open.
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(ctrl().getMainPanel()->isOpen());
}

// With one second left, the line still shows the time after one second, when it reads 0, and gives
// way to the closing text only after the next.
TEST_F(EventPagesTest, GuideCountdownEndsAfterZero) {
    net.setServerTime(1700000000);
    auto* page = open<game::ActionJuBaoDzView>(
        {{8201, T::JuBaoDz}}, {R"({"bid": 8201, "remain_sec": 1, "client_reward": ""})"});
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->time_line->getString().find("活动剩余时间"), std::string::npos);
    play(R"([{"wait": 1.0}])");
    EXPECT_NE(page->time_line->getString().find("活动剩余时间"), std::string::npos);
    play(R"([{"wait": 1.0}])");
    EXPECT_EQ(page->time_line->getString(), "活动已结束");
}

// The guide's record pushed again as it stands: the line reads on as its tick reads, and after the
// end the same time left is the next round.
TEST_F(EventPagesTest, TheGuidesSameRecordAgainLeavesItsLineAsItCounts) {
    net.setServerTime(1700000000);
    const std::string record = R"({"bid": 8201, "remain_sec": 2, "client_reward": ""})";
    auto* page = open<game::ActionJuBaoDzView>({{8201, T::JuBaoDz}}, {record});
    ASSERT_NE(page, nullptr);
    const std::string push = R"([{"send": 16603, "fields": )" + record + "}]";
    // The waits add up to 1.1 seconds, just past the first tick, so the line has gone from 2 to 1
    // when it is kept for comparison.
    play(R"([{"wait": 0.6}, {"wait": 0.5}])");
    const std::string oneLeft = page->time_line->getString();
    play(push);
    // The record still says 2. A page that restarted its count at each push would jump back from 1
    // to 2 here.
    EXPECT_EQ(page->time_line->getString(), oneLeft);
    // It reads 0 for a second and ends after it.
    play(R"([{"wait": 0.5}, {"wait": 0.5}, {"wait": 0.5}, {"wait": 0.5}])");
    ASSERT_EQ(page->time_line->getString(), "活动已结束");
    // The same record now has to start a new count from 2, as the previous one has run out.
    play(push);
    EXPECT_NE(page->time_line->getString().find(common::TimeTool::GetTimeFormatDayII(2)),
              std::string::npos)
        << page->time_line->getString();
}

// The shading strips along a page's top and bottom lie inside the page, the bottom one
// mirrored about its top edge.
TEST_F(EventPagesTest, TheShadingStripsLieInsideThePage) {
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_jianbian10.png", 40, 60);
    struct Case {
        const char* what;
        int64_t bid, type;
    };
    // The four pages are of different classes, so they are opened as their common base, which is
    // enough to reach the root window.
    for (const Case& c : {Case{"desc", 8301, T::Desc}, Case{"marriage rank", 8001, T::MarrayRank},
                          Case{"treasure guide", 8201, T::JuBaoDz},
                          Case{"luck day", 95026, game::ActionLuckDayType}}) {
        SCOPED_TRACE(c.what);
        auto* page = open<game::ActionPage>({{c.bid, c.type}},
                                            {R"({"bid": )" + std::to_string(c.bid) + "}"});
        ASSERT_NE(page, nullptr);
        const engine::NodePtr root = page->rootWnd();
        const double height = root->getContentSize().height;
        int strips = 0;
        for (const auto& child : root->getChildren()) {
            // Strips are known by the image name in their description, and other children are
            // passed over.
            if (child->describe().find("bg_jianbian10") == std::string::npos) continue;
            ++strips;
            // The height keeps the sign of the scale, so for a mirrored strip it is negative and
            // y1 lies below y0. A strip 60 high, mirrored, with its anchor at 0 and placed at y
            // 60, gives y0 = 60 and y1 = 0, hence the min and max below.
            const double h = child->getContentSize().height * child->getScaleY();
            const double a = child->getAnchorPoint().y;
            const double y0 = child->getPositionY() - a * h, y1 = y0 + h;
            EXPECT_GE(std::min(y0, y1), 0) << child->describe();
            EXPECT_LE(std::max(y0, y1), height) << child->describe();
        }
        // Without this count, a page with no strips at all would pass, since the loop would have
        // checked nothing.
        EXPECT_EQ(strips, 2);
        ctrl().getMainPanel()->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
}

}  // namespace
