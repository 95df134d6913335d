/*
 * Checks the holiday pages of the event window: the pack exchange, the continuous recharge, the
 * store review page and prompt, the resource recovery, the gold wheel and the mount luck page.
 * Most tests call the fixture's open(), which lists one holiday, plays the answers to the requests
 * its tab makes and returns the page cast to the class expected. They then push records, tap or
 * wait, and read the widgets, the requests sent and the items that flew to the bag. Several tests
 * draw the same page twice, with and without a reward the client cannot show, and compare the two.
 * Tests that open the window again first close it and let short waits run.
 */
#include <gtest/gtest.h>

#include "engine/drawing/color_filter.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/call_record.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_nodes.h"
#include "game/action/goldrotate/action_gold_rotate_view.h"
#include "game/action/hefu/action_resource_back.h"
#include "game/action/hefu/action_resource_back_item.h"
#include "game/action/kaifu/action_kai_fu_exchange.h"
#include "game/action/kaifu/action_lian_chong.h"
#include "game/action/kaifu/action_lian_chong_item.h"
#include "game/action/kaifu/action_reputation_alert.h"
#include "game/action/kaifu/action_reputation_view.h"
#include "game/action/kaifu/action_ride_luck_view.h"
#include "game/action/kaifu/kai_fu_exchange_item.h"
#include "game/action/rank/action_rank_panel.h"
#include "game/action/rank/rank_testing.h"
#include "game/action/reward_band.h"
#include "game/action/view/action_panel.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/server_paths.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using rank_testing::named;
using rank_testing::text;
using rank_testing::tier;
using Strings = std::vector<std::string>;

class KaiFuPagesTest : public rank_testing::RankTest {
  protected:
    void TearDown() override {
        // The last alert is held in static state and would carry over into the next test, so it is
        // cleared before the base class tears down the rest.
        common::CommonAlert::clearLast();
        RankTest::TearDown();
    }
    // Opens the event window on one holiday and answers the requests its tab makes with
    // `answers` (a script).
    template <class Page>
    Page* open(int64_t bid, int64_t panelType, const std::string& answers,
               const std::string& summary = "") {
        // `summary` is pasted straight after the panel type in the list entry, so one that is not
        // empty has to begin with a comma.
        ctrl().openMainPanel(game::ActionIDConstants::KaiFu);
        answerList(game::ActionIDConstants::KaiFu, R"([{"bid": )" + std::to_string(bid) +
                                                       R"(, "panel_type": )" +
                                                       std::to_string(panelType) + summary + "}]");
        play(answers);
        // Null when the panel type led to a page of another class, which the callers catch with
        // ASSERT_NE.
        return dynamic_cast<Page*>(ctrl().getMainPanel()->currentPage());
    }
    // The review prompt as the server brings it: the role enters its first scene at level 14
    // and then reaches each of `levels` (the edition switch on for the run of the test).
    void reachLevels(std::initializer_list<int64_t> levels) {
        // The order matters: the role arrives at level 14, enters a scene, and only then gains
        // levels, each as an update of its own.
        play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1", "lev": 14}}])");
        play(server_paths::sceneEntered(1001));
        for (const int64_t lev : levels)
            play(R"([{"send": 10302, "fields": {"lev": )" + std::to_string(lev) + "}}]");
    }
    // Holds the review switch on for a scope. It is a static flag, so the destructor has to turn
    // it off or later tests would run with it; it always goes back to false, not to an earlier
    // value.
    struct ReviewSwitch {
        ReviewSwitch() { game::ActionCtrl::IS_SHOW_FIVE_START = true; }
        ~ReviewSwitch() { game::ActionCtrl::IS_SHOW_FIVE_START = false; }
    };
    static std::string record(int64_t bid, const std::string& fields) {
        // `fields` follows a comma, so it has to hold at least one field; an empty one would leave
        // broken JSON.
        return R"({"send": 16603, "fields": {"bid": )" + std::to_string(bid) + ", " + fields + "}}";
    }
};

TEST_F(KaiFuPagesTest, ExchangeRowsShowTheirPricesAndAPackWithoutAPriceIsNotSold) {
    const std::string pack = R"([{"bid": 10001, "num": 1}])";
    // Argument 1 is the price now, 2 the old price and 3 the purchase limit. The third pack has no
    // argument 1, so its price stays unset, which is not the same as a price of 0.
    const std::string aims =
        "[" +
        tier(1, "", 1, pack,
             R"([{"key": 1, "val": 58}, {"key": 2, "val": 128}, {"key": 3, "val": 1}])") +
        "," +
        tier(2, "", 1, pack,
             R"([{"key": 1, "val": 58}, {"key": 2, "val": 128}, {"key": 3, "val": 5}])") +
        "," +
        tier(3, "", 1, pack,
             R"([{"key": 2, "val": 100}, {"key": 3, "val": 2}, {"key": 4, "val": 0}])") +
        "]";
    auto* page = open<game::ActionKaiFuExchange>(
        5040, 63, R"([{"expect": 16603}, )" + record(5040, R"("aim_list": )" + aims) + "]");
    ASSERT_NE(page, nullptr);
    const auto& rows = page->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->new_price_val, 58);
    action_testing::expectRowBackground(rows[0]->getRoot());
    action_testing::expectHeaderBar(page->rootWnd(), "exchange_header");
    EXPECT_NE(std::dynamic_pointer_cast<common::RichLabel>(named(rows[0]->getRoot(), "old_price"))
                  ->getString()
                  .find("原价：128"),
              std::string::npos);
    // A limit of 1 shows no limit text; a limit of 5 is spelled out on the next row.
    EXPECT_FALSE(named(rows[0]->getRoot(), "limit_label")->isVisible());
    EXPECT_TRUE(named(rows[1]->getRoot(), "limit_label")->isVisible());
    EXPECT_EQ(text(named(rows[1]->getRoot(), "limit_label")), "（限购5个）");
    // No price from the server: nothing is asked and nothing bought.
    EXPECT_EQ(rows[2]->new_price_val, std::nullopt);
    const engine::NodePtr buyBtn = named(rows[2]->getRoot(), "buy_btn");
    ASSERT_NE(buyBtn, nullptr);
    // The named node is a wrapper, and the tap count lives on the engine button inside it, so the
    // first button among its children is taken.
    std::shared_ptr<engine::Button> buy;
    for (const auto& c : buyBtn->getChildren())
        if (!buy) buy = std::dynamic_pointer_cast<engine::Button>(c);
    ASSERT_NE(buy, nullptr);
    const unsigned taps = buy->getTapsReported();
    rank_testing::tapNode(buyBtn);
    // Counting the tap proves that it arrived. Without this the empty request list below could
    // simply mean that the tap missed.
    EXPECT_EQ(buy->getTapsReported(), taps + 1) << "the tap reaches the button";
    // Time passes before the check, so a request sent late would be seen too.
    play(R"([{"wait": 1.1}])");
    EXPECT_TRUE(sentField(16604, "aim").empty());
}

// The purchase limit follows the pack's name, a long name too.
TEST_F(KaiFuPagesTest, TheLimitFollowsThePacksName) {
    // Starts from the item table already loaded and adds the long-named pack to it, or from an
    // empty table when there is none.
    Value items = base::Config::get("ItemData");
    if (!items.isTable()) items = Value::table();
    items.set(10001, testing_support::record({{"bid", Value(10001)},
                                              {"name", Value("九转玲珑至尊礼包")},
                                              {"quality", Value(4)}}));
    replaceTable("ItemData", items);
    const std::string aims =
        "[" +
        tier(1, "", 1, R"([{"bid": 10001, "num": 1}])",
             R"([{"key": 1, "val": 58}, {"key": 2, "val": 128}, {"key": 3, "val": 5}])") +
        "]";
    auto* page = open<game::ActionKaiFuExchange>(
        5040, 63, R"([{"expect": 16603}, )" + record(5040, R"("aim_list": )" + aims) + "]");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rows().size(), 1u);
    const auto root = page->rows()[0]->getRoot();
    // The boxes are taken in screen coordinates, so the two labels can be compared whichever
    // parent each stands in.
    const engine::Rect name = testing_support::screenBox(*named(root, "name_label"));
    const engine::Rect limit = testing_support::screenBox(*named(root, "limit_label"));
    // The limit may start from half a unit before the name's right edge, which allows for
    // rounding, to 10 units after it. A fixed position would fail with this long name.
    EXPECT_GE(limit.getMinX(), name.getMaxX() - 0.5);
    EXPECT_LE(limit.getMinX(), name.getMaxX() + 10);
}

// A pack's content naming no item row is centred out: the row draws as the row without it.
TEST_F(KaiFuPagesTest, ExchangeRowsCentreTheContentsTheyShow) {
    testing_support::LogCapture log;
    const auto content = [](std::initializer_list<int64_t> bids) {
        Value list = Value::table();
        for (const int64_t bid : bids)
            list.append(testing_support::record({{"bid", Value(bid)}, {"num", Value(1)}}));
        return testing_support::record({{"item_list", list}});
    };
    // Pack 10001 holds an item without a row (987654) and item 102, while pack 101 holds 102
    // alone. Both rows should therefore draw the same single cell.
    Value gifts = Value::table();
    gifts.set(10001, content({987654, 102}));
    gifts.set(101, content({102}));
    replaceTable("ItemGift", gifts);
    const std::string price =
        R"([{"key": 1, "val": 58}, {"key": 2, "val": 128}, {"key": 3, "val": 1}])";
    const std::string aims = "[" + tier(1, "", 1, R"([{"bid": 10001, "num": 1}])", price) + "," +
                             tier(2, "", 1, R"([{"bid": 101, "num": 1}])", price) + "]";
    auto* page = open<game::ActionKaiFuExchange>(
        5040, 63, R"([{"expect": 16603}, )" + record(5040, R"("aim_list": )" + aims) + "]");
    ASSERT_NE(page, nullptr);
    const auto& rows = page->rows();
    ASSERT_EQ(rows.size(), 2u);
    const auto& skipped = rows[0]->cells();
    ASSERT_FALSE(skipped.empty());
    ASSERT_FALSE(rows[1]->cells().empty());
    // The first cell must be the item that can be shown, not an empty place kept for 987654.
    EXPECT_EQ(skipped[0]->bid, 102);
    // Were the unknown item still counted when the row is centred, 102 would stand further along
    // than in the row beside it.
    EXPECT_DOUBLE_EQ(skipped[0]->getPosition().x, rows[1]->cells()[0]->getPosition().x);
    for (size_t i = 1; i < skipped.size(); ++i)
        EXPECT_FALSE(skipped[i]->getRoot()->isVisible()) << i;
}

TEST_F(KaiFuPagesTest, InReviewModeTheColumnsNameTheGift) {
    // The word is set before the page opens, so it is there when the column captions are made. The
    // second caption adds 物品 to it.
    common::GlobalConstants::getInstance().LB = "壕礼";
    auto* page = open<game::ActionKaiFuExchange>(
        5040, 63, R"([{"expect": 16603}, )" + record(5040, R"("remain_sec": 5)") + "]");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(named(page->rootWnd(), "column1")), "壕礼");
    EXPECT_EQ(text(named(page->rootWnd(), "column2")), "壕礼物品");
}

// Builds a tier array of `n` days. Day i has aim i, the title 第i天, status 1 if it is listed in
// `claimable` and 0 otherwise, and one reward with bid 300 + i, so day 1 gives item 301.
std::string days(int64_t n, const std::vector<int64_t>& claimable = {}) {
    std::string out = "[";
    for (int64_t i = 1; i <= n; ++i) {
        const bool c = std::find(claimable.begin(), claimable.end(), i) != claimable.end();
        out +=
            (i > 1 ? "," : "") + tier(i, "第" + std::to_string(i) + "天", c ? 1 : 0,
                                      R"([{"bid": )" + std::to_string(300 + i) + R"(, "num": 1}])");
    }
    return out + "]";
}

TEST_F(KaiFuPagesTest, TheRechargeBarFollowsTheDaysReachedAndOneDayHasItsMarker) {
    struct Case {
        int64_t n, finish;
        std::optional<double> percent;
        size_t markers;
    };
    // The bar spans the gaps between days, so 3 of 7 is 2 of 6 gaps: 33.3, rounded up to 34, and
    // the first day alone is still 0. A single day has no gap and goes from 0 straight to 100.
    const std::vector<Case> cases = {{7, 1, 0, 7},  {7, 7, 100, 7}, {7, 0, 0, 7},
                                     {7, 3, 34, 7}, {1, 1, 100, 1}, {1, 0, 0, 1}};
    game::ActionLianChong* page = nullptr;
    for (const Case& c : cases) {
        const std::string main = record(
            5030, R"("finish": )" + std::to_string(c.finish) + R"(, "aim_list": )" + days(c.n));
        // Only the first case opens the page. The rest are pushed onto it, so the step from seven
        // days to one also checks that the spare markers are hidden.
        if (!page) {
            page = open<game::ActionLianChong>(
                5030, 64,
                R"([{"expect": 16603, "fields": {"bid": 5031}}, {"expect": 16603, "fields": {"bid": 5030}},)" +
                    main + "]");
            ASSERT_NE(page, nullptr);
        } else {
            play("[" + main + "]");
        }
        EXPECT_EQ(page->barPercent(), c.percent) << c.n << "/" << c.finish;
        size_t shownMarkers = 0;
        for (const auto& m : page->markers())
            shownMarkers += m->isVisible() ? 1 : 0;
        EXPECT_EQ(shownMarkers, c.markers) << c.n << "/" << c.finish;
    }
    // Markers up to the days reached are in colour.
    play("[" + record(5030, R"("finish": 3, "aim_list": )" + days(7)) + "]");
    // The index counts from 0, so label(2) belongs to day 3.
    const auto label = [&](size_t i) {
        return std::dynamic_pointer_cast<engine::Label>(
            page->markers()[i]->getChildByName("day_label"));
    };
    // With three days reached, marker 2 is the last in colour and marker 3 the first in grey, both
    // in its label and in the stone's filter.
    EXPECT_EQ(label(2)->getTextColor(), config::ConfigColor::labelColor(302));
    EXPECT_EQ(label(3)->getTextColor(), config::ConfigColor::labelColor(3)) << "grey";
    EXPECT_EQ(engine::describeFilter(*page->markers()[3]->getChildByName("stone")), "grey");
    EXPECT_EQ(engine::describeFilter(*page->markers()[2]->getChildByName("stone")), "");
    // One day: its marker and label stand at the bar's right end.
    play("[" + record(5030, R"("finish": 0, "aim_list": )" + days(1)) + "]");
    EXPECT_TRUE(page->markers()[0]->isVisible());
    // Marker 1 is hidden with one day, and its position serves only as the reference: marker 0,
    // which comes first in a longer strip, now has to stand to its right.
    EXPECT_GT(page->markers()[0]->getPositionX(), page->markers()[1]->getPositionX());
    EXPECT_EQ(label(0)->getString(), "第1天");
    // No day is reached, so the single marker's label is grey as well.
    EXPECT_EQ(label(0)->getTextColor(), config::ConfigColor::labelColor(3));
}

TEST_F(KaiFuPagesTest,
       TheDayStripScrollsToTheFirstClaimableDayPastTheFourthAndCardsShowTheirState) {
    struct Case {
        std::vector<int64_t> claimable;
        std::optional<double> percent;
    };
    // Out of eight days, day 6 scrolls to 600 / 8 = 75 and day 7 to 87.5, rounded up to 88. Day 3
    // lies within the first four: it is passed over in favour of day 7, and alone it causes no
    // scroll, so the percent stays unset.
    for (const Case& c : {Case{{6}, 75}, Case{{3, 7}, 88}, Case{{3}, std::nullopt}}) {
        auto* page = open<game::ActionLianChong>(
            5030, 64,
            R"([{"expect": 16603}, {"expect": 16603},)" +
                record(5030, R"("finish": 2, "aim_list": )" + days(8, c.claimable)) + "]");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->scrolled_percent, c.percent);
        // Days count from 1 and cards from 0. The card read is that of the first claimable day,
        // even where the strip scrolled to a later one.
        const auto& card = page->cards()[static_cast<size_t>(c.claimable.front() - 1)];
        EXPECT_TRUE(card->button()->isVisible());
        EXPECT_FALSE(card->stamp()->isVisible());
        // Day 1 has status 0 and shows no button, although the record says two days are reached;
        // the status decides, not the count.
        EXPECT_FALSE(page->cards()[0]->button()->isVisible());
        // The window is closed and two short waits run, so the next case opens a page of its own
        // and not one already scrolled.
        ctrl().getMainPanel()->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
}

// A day of more rewards than the card's grid of four goes on in rows of two, dragged up through
// the card, each reached by a finger on it; a reward naming no row and a zero-filled one leave the
// card drawn as without them.
TEST_F(KaiFuPagesTest, ADayOfMoreRewardsThanItsGridScrollsThemThroughTheCard) {
    testing_support::LogCapture log;
    const auto day = [](const std::string& rewards) {
        return record(5030, R"("finish": 0, "aim_list": [)" + tier(1, "第1天", 0, rewards) + "]");
    };
    std::vector<std::string> dumps;
    std::vector<std::string> paddings = action_testing::unshownRewards();
    // The empty padding goes first, so dumps[0] is the card with nothing added. The later dumps
    // are read by index, which relies on unshownRewards() giving the reward without a row first
    // and the zero-filled one second.
    paddings.insert(paddings.begin(), "");
    for (const std::string& padding : paddings) {
        auto* page = open<game::ActionLianChong>(
            5030, 64,
            R"([{"expect": 16603}, {"expect": 16603},)" +
                day(action_testing::rewardEntries(3, "bid", "num", padding)) + "]");
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->cards().empty());
        // The whole card is compared as text, so a shifted cell or a leftover frame would show up
        // as well as an extra reward.
        dumps.push_back(engine::dumpScreenTree(*page->cards()[0]->getRoot()));
        ctrl().getMainPanel()->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    EXPECT_EQ(dumps[1], dumps[0]) << "a reward naming no row";
    EXPECT_EQ(dumps[2], dumps[0]) << "a zero-filled reward";
    auto* page = open<game::ActionLianChong>(
        5030, 64,
        R"([{"expect": 16603}, {"expect": 16603},)" +
            day(action_testing::rewardEntries(action_testing::kMostRewards)) + "]");
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->cards().empty());
    const auto& cells = page->cards()[0]->cells();
    // Each reward gets a cell of its own, also those beyond the four that fit; none is cut off.
    EXPECT_EQ(cells.size(), static_cast<size_t>(action_testing::kMostRewards));
    action_testing::expectEveryCellReached(cells, {0, 150});
}

// The server's push of the same days refills the cards where they stand: the strip stays where
// the player has it, and a day's claim pressed as the push lands is sent at the lift.
TEST_F(KaiFuPagesTest, APushOfTheSameDaysKeepsTheStripAndTheClaimPressed) {
    // Only day 6 is claimable, so the strip opens scrolled, and a push that reset it would show in
    // its position.
    const std::string main = record(5030, R"("finish": 6, "aim_list": )" + days(8, {6}));
    auto* page = open<game::ActionLianChong>(
        5030, 64, R"([{"expect": 16603}, {"expect": 16603},)" + main + R"(, {"wait": 0.3}])");
    ASSERT_NE(page, nullptr);
    auto strip = std::dynamic_pointer_cast<engine::ScrollView>(named(page->rootWnd(), "day_strip"));
    ASSERT_NE(strip, nullptr);
    // Taken after the opening wait, when the strip has come to rest.
    const engine::Vec2 scrolled = strip->getInnerContainerPosition();
    const auto& card = page->cards()[5];
    const engine::NodePtr button = card->button()->getRoot()->shared_from_this();
    const engine::Size s = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace({s.width / 2, s.height / 2});
    // The point has to lie inside the strip's visible part, or the press below would not reach the
    // button at all.
    ASSERT_TRUE(engine::hitTest(*strip, at)) << "in view";
    auto& touch = engine::EventDispatcher::getInstance();
    // The finger goes down, the same record lands, and the finger lifts at the same point. Had the
    // push rebuilt the cards, the pressed button would be gone and no claim would follow.
    touch.touchBegan(1, at);
    play("[" + main + "]");
    touch.touchEnded(1, at);
    play(R"([{"expect": 16604, "fields": {"bid": 5030, "aim": 6}}, {"wait": 0.3}])");
    EXPECT_EQ(strip->getInnerContainerPosition(), scrolled);
}

TEST_F(KaiFuPagesTest, TheGrandRewardClaimsTheLinkedHolidayAndFliesOnlyItsCells) {
    auto* page = open<game::ActionLianChong>(
        5030, 64,
        R"([{"expect": 16603}, {"expect": 16603},)" +
            record(5031,
                   R"("aim_list": [)" + tier(9, "大奖", 1, R"([{"bid": 777, "num": 1}])") + "]") +
            "," + record(5030, R"("aim_list": )" + days(2, {1})) + "]");
    ASSERT_NE(page, nullptr);
    rank_testing::tapNode(named(page->rootWnd(), "big_btn"));
    // The second tap comes before the answer and must not send a second claim.
    rank_testing::tapNode(named(page->rootWnd(), "big_btn"));
    play(R"([{"expect": 16604, "fields": {"bid": 5031, "aim": 9}},
             {"send": 16604, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(sentField(16604, "aim"), std::vector<int64_t>{9});
    // Only the grand reward's item flies; item 301 of day 1 stays where it is.
    EXPECT_EQ(flown, std::vector<int64_t>{777});
}

// A reward naming no item row is centred out: the page draws as the page without it.
TEST_F(KaiFuPagesTest, TheReviewPageCentresTheRewardsItShows) {
    testing_support::LogCapture log;
    std::vector<double> xs;
    // The second list puts an item without a row before the real one, where a place kept for it
    // would push the real cell aside.
    for (const std::string reward : {R"([{"bid": 10001, "num": 1}])",
                                     R"([{"bid": 987654, "num": 1}, {"bid": 10001, "num": 1}])"}) {
        auto* page = open<game::ActionReputationView>(
            5090, 14,
            R"([{"expect": 16603}, )" +
                record(5090, R"("aim_list": [)" + tier(4, "", 0, reward) + "]") + "]");
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->cells().empty());
        EXPECT_EQ(page->cells()[0]->bid, 10001);
        xs.push_back(page->cells()[0]->getPosition().x);
        ctrl().getMainPanel()->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    // Equal positions mean that the centring counted just the cells on show.
    EXPECT_DOUBLE_EQ(xs[1], xs[0]);
}

TEST_F(KaiFuPagesTest, TheReviewButtonSignsUpThenClaims) {
    // Device calls are recorded in static state, so the record is emptied for the counts below to
    // start at 0.
    engine::CallRecord::clear();
    const std::string reward = R"([{"bid": 10001, "num": 1}])";
    auto* page = open<game::ActionReputationView>(
        5090, 14,
        R"([{"expect": 16603}, )" +
            record(5090, R"("aim_list": [)" + tier(4, "", 0, reward) + "]") + "]");
    ASSERT_NE(page, nullptr);
    // Status 0 means the player has not signed up yet: the button sends 16606, opens the store
    // rating and closes the window.
    page->onButton();
    play(R"([{"expect": 16606, "fields": {"bid": 5090}}, {"wait": 0.1}])");
    EXPECT_EQ(engine::CallRecord::count("device.openAppStoreRating"), 1u);
    EXPECT_FALSE(ctrl().getMainPanel()->isOpen());

    // The window was closed by the button, so it is opened afresh, this time with status 1, where
    // the same button claims aim 4.
    page = open<game::ActionReputationView>(
        5090, 14,
        R"([{"expect": 16603}, )" +
            record(5090, R"("aim_list": [)" + tier(4, "", 1, reward) + "]") + "]");
    ASSERT_NE(page, nullptr);
    page->onButton();
    play(R"([{"expect": 16604, "fields": {"bid": 5090, "aim": 4, "arg": 0}}])");
    play("[" + record(5090, R"("aim_list": [)" + tier(4, "", 2, reward) + "]") + "]");
    // The wait sets the two presses apart, so the single claim counted below speaks for status 2
    // and not for a press that came too soon.
    play(R"([{"wait": 1.1}])");
    page->onButton();
    EXPECT_EQ(sentField(16604, "aim").size(), 1u);
}

TEST_F(KaiFuPagesTest, TheReviewPromptOpensOnceAndItsFirstChoiceRates) {
    engine::CallRecord::clear();
    // Stays in scope to the end of the test, so the switch is on both while the levels arrive and
    // while the prompt is used.
    const ReviewSwitch on;
    // Level 35 comes while the prompt of level 15 is still up.
    reachLevels({15, 35});
    auto alert = ctrl().getReputationAlert();
    ASSERT_TRUE(alert->isOpen());
    // A second prompt would be a sibling of the first, so those under the same parent are counted
    // by name.
    size_t prompts = 0;
    for (const auto& c : alert->getRootWnd()->getParent()->getChildren())
        prompts += c->getName() == "reputation_alert" ? 1 : 0;
    EXPECT_EQ(prompts, 1u);
    // The tap goes to the choice's hit area by name. It has to open the store rating once and take
    // the prompt away.
    rank_testing::tapNode(named(alert->getRootWnd(), "rate_choice_hit"));
    EXPECT_EQ(engine::CallRecord::count("device.openAppStoreRating"), 1u);
    EXPECT_FALSE(alert->isOpen());
}

TEST_F(KaiFuPagesTest, TheReviewPromptsPanelAndLinesSpanItsWidth) {
    // The background and the divider line are written to disk first, so the prompt has pictures to
    // stretch. The line is 120 wide, so only a stretched one can match the panel's width.
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_69.png");
    testing_support::writePng(writableDir() / "resource" / "common" / "line10.png", 120, 3);
    const ReviewSwitch on;
    reachLevels({15});
    auto alert = ctrl().getReputationAlert();
    ASSERT_TRUE(alert->isOpen());
    const engine::NodePtr panel = named(alert->getRootWnd(), "panel");
    ASSERT_NE(panel, nullptr);
    const engine::Size size = panel->getContentSize();
    const auto back = named(panel, "panel_bg");
    ASSERT_NE(back, nullptr) << engine::dumpScreenTree(*panel);
    EXPECT_EQ(back->getContentSize(), size);
    for (const char* line : {"rate_choice_line", "refuse_choice_line"}) {
        const auto n = named(panel, line);
        ASSERT_NE(n, nullptr) << line;
        // Only the width is stretched; the height stays at the picture's own 3.
        EXPECT_EQ(n->getContentSize(), engine::Size(size.width, 3)) << line;
    }
}

// Builds `n` recovery rows with ids from 1, each priced at 10 of coin type 1 and without rewards.
// With 0 it gives an empty array, which the tests use for a type with nothing to recover.
std::string entries(int64_t n) {
    std::string out = "[";
    for (int64_t i = 1; i <= n; ++i)
        out +=
            std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
            R"(, "order": 1, "tot_time": 1, "status": 0, "reward_list": [], "coin_type1": 1, "coin1": 10})";
    return out + "]";
}

TEST_F(KaiFuPagesTest, TheRecoveryListGrowsAPageAtATimeAndTabsAskTheirType) {
    // The type tabs' art, so that a tab has a size a finger lands on.
    for (const char* art : {"btn2_select", "btn2_unselect"})
        testing_support::writePng(writableDir() / "resource" / "btn" / (std::string(art) + ".png"),
                                  120, 50);
    // As the art is new on disk, cached lookups are dropped before the window asks for it.
    engine::FileUtils::getInstance().purgeCachedEntries();
    ctrl().openMainPanel(game::ActionIDConstants::KaiFu);
    // Both holidays have panel type 65 and share one page, each as a tab in it. Tab 20051 asks for
    // type 1 and 20050 for type 2.
    answerList(game::ActionIDConstants::KaiFu,
               R"([{"bid": 20051, "panel_type": 65, "aim_title": "类型一"},
                   {"bid": 20050, "panel_type": 65, "aim_title": "类型二"}])");
    play(R"([{"expect": 16646, "fields": {"type": 1}},
             {"send": 16646, "fields": {"type": 1, "countdown": 100, "list": )" +
         entries(9) + "}}]");
    auto* page = dynamic_cast<game::ActionResourceBack*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    // Counts visible rows only, since rows of an earlier list stay in rows() hidden.
    const auto visibleRows = [page] {
        size_t n = 0;
        for (const auto& r : page->rows())
            n += r->isVisible() ? 1 : 0;
        return n;
    };
    // Nine entries come up four at a time: 4, then 8, then the one left over. The third load has
    // nothing to add and must leave the count at 9.
    EXPECT_EQ(visibleRows(), 4u);
    page->loadNextPage();
    EXPECT_EQ(visibleRows(), 8u);
    page->loadNextPage();
    page->loadNextPage();
    EXPECT_EQ(visibleRows(), 9u);
    EXPECT_EQ(page->rows().size(), 9u);

    const auto tab = page->sub_tabs->getBtnByName(Value(20050));
    ASSERT_NE(tab, nullptr);
    rank_testing::tapNode(tab->getRoot());
    play(R"([{"expect": 16646, "fields": {"type": 2}},
             {"send": 16646, "fields": {"type": 2, "countdown": 100, "list": )" +
         entries(0) + "}}]");
    // The nine rows of the first type must all hide, and the text for an empty list takes their
    // place.
    EXPECT_EQ(visibleRows(), 0u);
    EXPECT_TRUE(named(page->rootWnd(), "empty_label")->isVisible());
    // With no row to recover the button only shows a message; a 16649 request here would ask the
    // server to recover nothing.
    page->onRecoverAll();
    EXPECT_EQ(lastToast(), "资源已全部找回！");
    EXPECT_TRUE(sentField(16649, "type").empty());
}

// A recovery holiday that names no banner of its own shows the sign-in banner and title.
TEST_F(KaiFuPagesTest, TheRecoveryPageKeepsTheSignInBannerWithoutTheEventsOwn) {
    // Both pictures have to exist on disk, so that each one drawn can be found by its path in the
    // screen dump.
    action_testing::writePictures(
        writableDir(), {"dailysign/dailysign_returnassets_bg", "dailysign/dailysign_assets1"});
    // No summary is passed, so the list entry names no banner and the page falls back on its own.
    auto* page =
        open<game::ActionResourceBack>(20051, 65, R"([{"expect": 16646, "fields": {"type": 1}},
                       {"send": 16646, "fields": {"type": 1, "countdown": 100, "list": []}}])");
    ASSERT_NE(page, nullptr);
    for (const char* picture : {"resource/dailysign/dailysign_returnassets_bg.png",
                                "resource/dailysign/dailysign_assets1.png"}) {
        SCOPED_TRACE(picture);
        // Exactly one line each: none would mean the fallback is missing, two that the picture was
        // drawn twice.
        EXPECT_EQ(action_testing::lineCount(action_testing::dumpLinesWith(picture)), 1u);
    }
}

// The gold wheel page names what each of its values is.
TEST_F(KaiFuPagesTest, TheGoldWheelPageCaptionsItsValues) {
    auto* page =
        open<game::ActionGoldRotateView>(5099, game::ActionConstants::GoldRotateType, "[]");
    ASSERT_NE(page, nullptr);
    for (const char* caption :
         {"剩余时间:", "活动说明:", "剩余转盘次数：", "今日活力:", "可获得元宝<img src='"}) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(action_testing::lineCount(action_testing::dumpLinesWith(caption)), 1u);
    }
}

TEST_F(KaiFuPagesTest, ARecoveredRowFliesOnlyTheCellsStandingOnScreen) {
    ctrl().openMainPanel(game::ActionIDConstants::KaiFu);
    answerList(game::ActionIDConstants::KaiFu,
               R"([{"bid": 20051, "panel_type": 65, "aim_title": "类型一"}])");
    play(R"([{"expect": 16646, "fields": {"type": 1}},
             {"send": 16646, "fields": {"type": 1, "countdown": 100, "list": [
               {"id": 1, "order": 1, "tot_time": 1, "status": 0, "coin_type1": 1, "coin1": 10,
                "reward_list": [{"bid": 501, "cnt": 1}, {"bid": 502, "cnt": 2}]}]}}])");
    auto* page = dynamic_cast<game::ActionResourceBack*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    auto list =
        std::dynamic_pointer_cast<engine::ScrollView>(named(page->rootWnd(), "resource_list"));
    ASSERT_TRUE(list);
    // The resting position is kept, so that each case shifts from the same place and the list can
    // be put back.
    const engine::Vec2 rest = list->getInnerContainerPosition();
    struct Case {
        const char* name;
        double shift;
        std::vector<int64_t> flies;
    };
    // The list is moved by hand so the row stands above, on or below the screen.
    for (const Case& c :
         {Case{"on screen", 0, {501, 502}}, Case{"above", 3000, {}}, Case{"below", -3000, {}}}) {
        SCOPED_TRACE(c.name);
        // A larger y moves the list up, so 3000 takes the row over the top edge and -3000 under
        // the bottom one. The row stays visible as a node in both cases; only its place on screen
        // differs.
        list->setInnerContainerPosition({rest.x, rest.y + c.shift});
        // The flights add up over the test, so they are cleared before each recovery.
        flown.clear();
        // The recovery spends ingots: it goes out as the row's tap sends it.
        game::PaidRequests::getInstance().run(16647, [&] {
            ctrl().sender16647(1, 1, 1);
            return true;
        });
        play(R"([{"expect": 16647},
                 {"send": 16647, "fields": {"code": 1, "msg": "", "id": 1, "type": 1,
                  "order": 1}}])");
        // The flight depends on where the row stands when the answer arrives, and the recovery
        // itself succeeds in all three cases.
        EXPECT_EQ(flown, c.flies);
    }
    // The list goes back first, so the row stands where it flew its items before. The empty flight
    // below can then come only from its being hidden.
    list->setInnerContainerPosition(rest);
    // The list comes again without the row: its row is hidden.
    play(R"([{"send": 16646, "fields": {"type": 1, "countdown": 100, "list": []}}])");
    ASSERT_FALSE(page->rows().front()->isVisible());
    flown.clear();
    ctrl().sender16647(1, 1, 1);
    play(R"([{"send": 16647, "fields": {"code": 1, "msg": "", "id": 1, "type": 1, "order": 1}}])");
    EXPECT_TRUE(flown.empty()) << "a hidden row";
}

// A reward naming no item row leaves the recovery row as it draws without it.
TEST_F(KaiFuPagesTest, ARecoveryRowDrawsAsItDrawsWithoutARewardNamingNoRow) {
    testing_support::LogCapture log;
    std::vector<std::string> dumps;
    // The unknown item stands between the two real ones, where a gap left for it would move 502.
    for (const char* rewards : {R"([{"bid": 501, "cnt": 1}, {"bid": 502, "cnt": 2}])",
                                R"([{"bid": 501, "cnt": 1}, {"bid": 987654, "cnt": 1},
                                    {"bid": 502, "cnt": 2}])"}) {
        ctrl().openMainPanel(game::ActionIDConstants::KaiFu);
        answerList(game::ActionIDConstants::KaiFu,
                   R"([{"bid": 20051, "panel_type": 65, "aim_title": "类型一"}])");
        play(std::string(R"([{"expect": 16646, "fields": {"type": 1}},
                 {"send": 16646, "fields": {"type": 1, "countdown": 100, "list": [
                   {"id": 1, "order": 1, "tot_time": 1, "status": 0, "coin_type1": 1, "coin1": 10,
                    "reward_list": )") +
             rewards + "}]}}]");
        auto* page = dynamic_cast<game::ActionResourceBack*>(ctrl().getMainPanel()->currentPage());
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->rows().empty());
        dumps.push_back(engine::dumpScreenTree(*page->rows().front()->getRoot()));
        ctrl().getMainPanel()->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    // Equal dumps mean the row neither keeps a place for the unknown reward nor draws a frame for
    // it.
    EXPECT_EQ(dumps[1], dumps[0]);
}

// A recovery spends ingots and waits for its own row only: another row's goes meanwhile.
TEST_F(KaiFuPagesTest, ARowsRecoveryWaitsOnlyForItsOwnRow) {
    // The role owns 1000 ingots and a recovery costs 10, so three of them cost 30 and a shortage
    // can never be what holds one back.
    Value role = Value::table();
    role.set("rid", Value(7));
    role.set("srv_id", Value("s1"));
    role.set("gold", Value(1000));
    net.deliver(10301, role);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(1000));
    ctrl().openMainPanel(game::ActionIDConstants::KaiFu);
    answerList(game::ActionIDConstants::KaiFu,
               R"([{"bid": 20051, "panel_type": 65, "aim_title": "类型一"}])");
    play(R"([{"expect": 16646, "fields": {"type": 1}},
             {"send": 16646, "fields": {"type": 1, "countdown": 100, "list": )" +
         entries(2) + "}}]");
    auto* page = dynamic_cast<game::ActionResourceBack*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rows().size(), 2u);
    // Rows 0 and 1 each send a request, and the second turn of row 0 comes while its first request
    // is still unanswered.
    for (const size_t at : {0, 1, 0}) {
        SCOPED_TRACE(at);
        rank_testing::tapNode(named(page->rows()[at]->getRoot(), "recover_btn"));
        // Each tap first raises a question. Its confirm button is found by its wording anywhere in
        // the running scene, as the alert does not belong to the page.
        const auto confirm =
            action_testing::findNode(engine::Director::getInstance().getRunningScene(),
                                     [](const auto& n) { return text(n) == "确定"; });
        ASSERT_NE(confirm, nullptr);
        rank_testing::tapNode(confirm);
        play(R"([{"wait": 0.3}])");
    }
    // The ids are read from the rows, so the test does not depend on the order in which the page
    // lists them.
    const std::vector<int64_t> firstTwo{*page->rows()[0]->getAim(), *page->rows()[1]->getAim()};
    // Two ids and not three: row 1 went out although row 0 was waiting, and the repeat of row 0
    // did not.
    EXPECT_EQ(sentField(16647, "id"), firstTwo) << "the first row's recovery still waits";
    const auto all = toasts();
    EXPECT_EQ(std::count(all.begin(), all.end(), "请求处理中，请稍候"), 1) << "it says why";
    // Once answered, the first row's recovery goes again.
    play(R"([{"send": 16647, "fields": {"code": 0, "msg": "", "id": )" +
         std::to_string(firstTwo[0]) + R"(, "type": 1}}])");
    rank_testing::tapNode(named(page->rows()[0]->getRoot(), "recover_btn"));
    const auto confirm = action_testing::findNode(engine::Director::getInstance().getRunningScene(),
                                                  [](const auto& n) { return text(n) == "确定"; });
    ASSERT_NE(confirm, nullptr);
    rank_testing::tapNode(confirm);
    drain();
    // The third request is the repeat of the first row, now let through.
    EXPECT_EQ(sentField(16647, "id").size(), 3u);
}

// A row's recovery ticked in copper silences no row priced in ingots, however few.
TEST_F(KaiFuPagesTest, ARecoveryTickedInCopperLeavesARowInIngotsAsked) {
    Value role = Value::table();
    role.set("rid", Value(7));
    role.set("srv_id", Value("s1"));
    net.deliver(10301, role);
    // Both purses are far larger than the prices below, so whether a row asks or sends never turns
    // on a shortage.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(100000));
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("coin", Value(1000000));
    // Coin type 2 is copper and 1 is ingots. The ingot price is the smaller number in both cases,
    // 500 against 100000 and 100 against 5000, so remembering the ticked amount without its
    // currency would wrongly silence the ingot row.
    struct Case {
        int64_t tickedCoin, tickedPrice, askedCoin, askedPrice;
    };
    for (const Case& c : {Case{2, 100000, 1, 500}, Case{2, 5000, 1, 100}}) {
        SCOPED_TRACE(c.tickedPrice);
        // The tick for not being asked again today is kept in static state. Left over from the
        // first case, it would keep the copper row of the second from asking at all.
        common::CommonAlert::SaveLocalTime().clear();
        ctrl().openMainPanel(game::ActionIDConstants::KaiFu);
        answerList(game::ActionIDConstants::KaiFu,
                   R"([{"bid": 20051, "panel_type": 65, "aim_title": "类型一"}])");
        // The calls below pass the price as the id too, which gives the two rows different ids.
        const auto row = [](int64_t id, int64_t coin, int64_t price) {
            return R"({"id": )" + std::to_string(id) +
                   R"(, "order": 1, "tot_time": 1, "status": 0, "reward_list": [], "coin_type1": )" +
                   std::to_string(coin) + R"(, "coin1": )" + std::to_string(price) + "}";
        };
        play(R"([{"expect": 16646, "fields": {"type": 1}},
                 {"send": 16646, "fields": {"type": 1, "countdown": 100, "list": [)" +
             row(c.tickedPrice, c.tickedCoin, c.tickedPrice) + "," +
             row(c.askedPrice, c.askedCoin, c.askedPrice) + "]}}]");
        auto* page = dynamic_cast<game::ActionResourceBack*>(ctrl().getMainPanel()->currentPage());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->rows().size(), 2u);
        const auto scene = [] { return engine::Director::getInstance().getRunningScene(); };
        const auto find = [&](const std::string& word) {
            return action_testing::findNode(scene(),
                                            [&](const auto& n) { return text(n) == word; });
        };
        // Requests are counted from the start of the test, so each check is made against the
        // number at this point.
        const size_t before = sentField(16647, "id").size();
        rank_testing::tapNode(named(page->rows()[0]->getRoot(), "recover_btn"));
        // The copper row has to ask first, with the tick box on offer; ticking and confirming then
        // sends its recovery.
        ASSERT_NE(find("今日不再提示"), nullptr);
        rank_testing::tapNode(find("今日不再提示"));
        rank_testing::tapNode(find("确定"));
        play(R"([{"wait": 0.3}])");
        ASSERT_EQ(sentField(16647, "id").size(), before + 1);

        rank_testing::tapNode(named(page->rows()[1]->getRoot(), "recover_btn"));
        play(R"([{"wait": 0.3}])");
        // An unchanged count means that the ingot row did not go out silently on the strength of
        // the copper tick.
        EXPECT_EQ(sentField(16647, "id").size(), before + 1) << "the ingot row asks";
        const auto confirm = find("确定");
        ASSERT_NE(confirm, nullptr);
        rank_testing::tapNode(confirm);
        play(R"([{"wait": 0.3}])");
        // Confirming the question sends exactly one more recovery, so the ingot row is asked about
        // but not blocked.
        EXPECT_EQ(sentField(16647, "id").size(), before + 2) << "its question pays";
        ctrl().closePanel();
        play(R"([{"wait": 0.1}])");
    }
}

TEST_F(KaiFuPagesTest, TheLuckPagePlacesItsSkeletonsAndLeadsToTheGrowthTab) {
    // The keyword is a list parted by commas. A skeleton's parts are parted by bars, with its x in
    // the fourth place, and the word at the end tells the button where to lead.
    auto* page = open<game::ActionRideLuckView>(
        5072, 66,
        R"([{"expect": 16603}, )" +
            record(
                5072,
                R"("remain_sec": 0, "client_reward": "R1|stand|1|200|300,../bad|run|0.5|x|1,ride")") +
            "]");
    ASSERT_NE(page, nullptr);
    // The element with a place that is no number is left out.
    ASSERT_EQ(page->spines().size(), 1u);
    EXPECT_EQ(page->spines()[0]->getPositionX(), 200);
    page->onButton();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    // With "ride" as third element the button leads away and the window closes.
    EXPECT_FALSE(ctrl().getMainPanel()->isOpen());

    // This keyword has only two elements, one skeleton and one word, so the third, which the
    // button needs, is absent.
    page = open<game::ActionRideLuckView>(
        5073, 66,
        R"([{"expect": 16603}, )" + record(5073, R"("client_reward": "B1|B1|1|10|10,beast")") +
            "]");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->spines().size(), 1u);
    page->onButton();  // no third element: nothing happens
    EXPECT_TRUE(ctrl().getMainPanel()->isOpen());
}

// A keyword placing more skeletons than the page draws is bad input: the first are drawn, each
// where the keyword puts it, and the cut is logged.
TEST_F(KaiFuPagesTest, ALuckKeywordWithTooManySkeletonsDrawsTheFirstAndLogsTheCut) {
    // Two more than the page draws. Their x values are 10, 20, 30 and so on, so each position
    // checked below tells which element was drawn there.
    const size_t many = game::ActionRideLuckView::kMaxSpines + 2;
    std::string keyword;
    for (size_t i = 0; i < many; ++i)
        keyword += "R1|stand|1|" + std::to_string(10 * (i + 1)) + "|300,";
    keyword += "ride";
    // The capture starts before the page opens, since the line about the cut is written while the
    // record is handled.
    testing_support::LogCapture log;
    auto* page = open<game::ActionRideLuckView>(
        5074, 66,
        R"([{"expect": 16603}, )" +
            record(5074, R"("remain_sec": 0, "client_reward": ")" + keyword + R"(")") + "]");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->spines().size(), game::ActionRideLuckView::kMaxSpines);
    for (size_t i = 0; i < page->spines().size(); ++i)
        EXPECT_EQ(page->spines()[i]->getPositionX(), static_cast<double>(10 * (i + 1)));
    // The message holds the numbers 10 and 8 as text, so a change of kMaxSpines has to be carried
    // over here.
    EXPECT_TRUE(log.contains("ride luck 5074: 10 skeletons in the keyword, the first 8 drawn"));
}

TEST_F(KaiFuPagesTest, PagesThatLayTheirOwnRootStretchTheWindowBackgroundOverThePage) {
    // The background picture is put on disk first, so the pages have one to stretch.
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_19.png");
    struct Case {
        const char* page;
        int64_t bid, panelType;
        // How many records the page asks for when it opens. The continuous recharge page asks for
        // two, its own and that of the linked holiday, and the others for one.
        int loads;
    };
    const Case cases[] = {
        {"lucky day", 5026, 33, 1},           {"marriage ranking", 5022, 22, 1},
        {"description", 5028, 28, 1},         {"event guide", 5029, 29, 1},
        {"continuous recharge", 5030, 64, 2}, {"review", 5090, 14, 1},
        {"mount luck", 5072, 66, 1},          {"ranking with tiers", 7035, 61, 1}};
    for (const Case& c : cases) {
        // One expected request is written for each load, but only the holiday's own record is
        // answered, so the recharge page has to draw its background without the linked one.
        std::string answers = "[";
        for (int i = 0; i < c.loads; ++i)
            answers += R"({"expect": 16603}, )";
        answers += record(c.bid, R"("remain_sec": 10)") + "]";
        // The cases span several page classes, so the page is taken by the base class they share.
        auto* page = open<game::ActionPage>(c.bid, c.panelType, answers);
        ASSERT_NE(page, nullptr) << c.page;
        const engine::NodePtr root = page->rootWnd();
        const auto bg = std::dynamic_pointer_cast<engine::Scale9Sprite>(named(root, "page_bg"));
        ASSERT_NE(bg, nullptr) << c.page << "\n" << engine::dumpScreenTree(*root);
        const engine::Size size = root->getContentSize();
        EXPECT_EQ(bg->getContentSize(), size) << c.page;
        // The background has the size of the root and sits at its centre, so together the two
        // checks show that it covers the page without an offset.
        EXPECT_EQ(bg->getPosition(), engine::Vec2(size.width / 2, size.height / 2)) << c.page;
        // Closing and waiting lets the next case start with a new window, so a background cannot
        // be left over from the page before.
        ctrl().getMainPanel()->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
}

}  // namespace
