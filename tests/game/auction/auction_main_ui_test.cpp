#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/path_tool.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "game/auction/auction_fixture.h"
#include "game/auction/components/auction_main_ui.h"
#include "services/game_net.h"
#include "support/cell_check.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/picture_size.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

namespace auction_testing {
namespace {

using engine::Value;
using game::AuctionMainUnit;

class AuctionPageTest : public AuctionTest {
  protected:
    void SetUp() override {
        AuctionTest::SetUp();
        login();
        common::CommonAlert::clearLast();
    }
    void TearDown() override {
        common::CommonAlert::clearLast();
        AuctionTest::TearDown();
    }
    // Listings 1..n: live (status 1) for the first `live`, then tomorrow's.
    static std::vector<std::string> listings(int n, int live = 0) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(listing(i, i <= live ? 1 : 2, 30955, 950, 5700, i <= live ? 600 : 0));
        return out;
    }
    size_t rowCount() const { return page_->rows().size(); }
    // The rows from the top of the list: "id" per row, "|" for the separator when shown.
    std::string order() const {
        std::vector<std::pair<double, std::string>> items;
        for (const auto& [id, row] : page_->rows())
            items.emplace_back(row->getPositionY(), std::to_string(id));
        if (page_->separator()->isVisible())
            items.emplace_back(page_->separator()->getPositionY(), "|");
        std::ranges::sort(items, [](const auto& a, const auto& b) { return a.first > b.first; });
        std::string out;
        for (const auto& [y, s] : items)
            out += (out.empty() ? "" : " ") + s;
        return out;
    }
    AuctionMainUnit& row(int64_t id) { return *page_->rows().at(id); }
    // The nodes under the page and the actions they run (delayed steps among them), and the
    // scheduler's entries (the rows' countdowns among them).
    static size_t workUnder(const engine::Node& n) {
        size_t count = 1 + n.getNumberOfRunningActions();
        for (const engine::NodePtr& c : n.getChildren())
            count += workUnder(*c);
        return count;
    }
    size_t work() const { return workUnder(*page_); }
    static size_t timers() { return engine::Director::getInstance().getScheduler().entryCount(); }
    // The ids of the rows made, from the top.
    std::vector<int64_t> shownIds() const {
        std::vector<std::pair<double, int64_t>> at;
        for (const auto& [id, r] : page_->rows())
            at.emplace_back(-r->getPositionY(), id);
        std::ranges::sort(at);
        std::vector<int64_t> out;
        for (const auto& [y, id] : at)
            out.push_back(id);
        return out;
    }
    void dragUp() { testing_support::drag(testing_support::centreOf(*page_->list()), {0, 300}); }
};

TEST_F(AuctionPageTest, RowsAreStagedOnePerStepAndAPageAtATime) {
    openPage();
    EXPECT_EQ(sentCount(18020), 1u);  // every new page reloads the auction
    testing_support::LogCapture log;
    fullList(listings(12));
    // Counted per frame: never more than one new row in a frame, eight in the first page.
    size_t before = page_->placedCount();
    size_t mostInOneFrame = 0;
    for (int f = 0; f < 90; ++f) {
        step(1.0 / 60);
        mostInOneFrame = std::max(mostInOneFrame, page_->placedCount() - before);
        before = page_->placedCount();
    }
    EXPECT_EQ(mostInOneFrame, 1u);
    EXPECT_EQ(page_->placedCount(), 8u);
    // The rows come in display order: ascending id within one status.
    EXPECT_EQ(shownIds(), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));

    // The list dragged to its bottom makes the next page, and the page's last rows come into
    // view as the player drags on.
    auto& list = *page_->list();
    testing_support::dragToEnd(list, {0, 400});
    frames(1);
    EXPECT_EQ(page_->placedCount(), 12u);
    testing_support::dragToEnd(list, {0, 400});
    EXPECT_TRUE(log.contains("已经创建完毕... "));
    EXPECT_EQ(page_->placedCount(), 12u);
    ASSERT_FALSE(shownIds().empty());
    EXPECT_EQ(shownIds().back(), 12);
}

// A long auction, and a push of as many, cost the page what a screen of listings does: rows
// are made only near the part shown, and a push is one step, with no delayed call per record.
TEST_F(AuctionPageTest, TheLargestAuctionAndPushesCostAScreen) {
    const auto largest = static_cast<int>((services::GameNet::kMaxFrameValues - 64) / 13);
    const auto many = [](int from, int n, int status) {
        std::vector<std::string> out;
        for (int i = from; i < from + n; ++i)
            out.push_back(listing(i, status, 30955, 950, 5700, status == 1 ? 600 : 0));
        return out;
    };
    // A screen: a full list and a push that places 24 listings, at the top and dragged down.
    openPage();
    fullList(many(1, 8, 1));
    frames(1);
    pushList(1, many(9, 16, 1));
    size_t screenWork = work();
    size_t screenTimers = timers();
    for (int d = 0; d < 3; ++d) {
        dragUp();
        screenWork = std::max(screenWork, work());
        screenTimers = std::max(screenTimers, timers());
    }
    pushList(2, many(1, 24, 2));  // tomorrow's rows carry a follow button
    screenWork = std::max(screenWork, work());

    openPage();
    fullList(many(1, largest, 1));
    frames(1);
    EXPECT_LE(work(), screenWork);
    // Every listing has its place: the frame's whole list, then a push up to the list's count.
    pushList(1, many(largest + 1, 65535 - largest, 1));
    EXPECT_EQ(model().getAuctionSource().size(), 65535u);
    EXPECT_EQ(page_->placedCount(), 65535u - largest + 8u);
    EXPECT_LE(work(), screenWork);
    EXPECT_LE(timers(), screenTimers);
    for (int d = 0; d < 3; ++d) {
        dragUp();
        EXPECT_LE(work(), screenWork);
        EXPECT_LE(timers(), screenTimers);
    }
    // The rows shown are places of the order one after another: the first page, then the
    // pushed listings.
    std::vector<int64_t> order;
    for (int64_t id = 1; id <= 8; ++id)
        order.push_back(id);
    for (int64_t id = largest + 1; id <= 65535; ++id)
        order.push_back(id);
    const auto shown = shownIds();
    ASSERT_FALSE(shown.empty());
    const auto from = std::ranges::find(order, shown.front());
    ASSERT_NE(from, order.begin());
    ASSERT_LE(shown.size(), static_cast<size_t>(order.end() - from));
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), from));
    // A push of the largest that starts tomorrow's auction for every listing and one that
    // removes them: one step each.
    pushList(2, many(1, largest, 2));
    EXPECT_LE(work(), screenWork);
    for (const auto& [id, r] : page_->rows())
        if (id <= largest) {
            EXPECT_EQ(textOf(r, "time"), "明天18点开拍") << id;
        }
    pushList(0, many(1, largest, 2));
    EXPECT_EQ(page_->placedCount(), 65535u - largest);
    EXPECT_LE(work(), screenWork);
    EXPECT_LE(timers(), screenTimers);
    frames(0.5);
    EXPECT_FALSE(page_->rows().empty());
    EXPECT_LE(work(), screenWork);
}

TEST_F(AuctionPageTest, ASecondRebuildCancelsTheRowsOfTheFirst) {
    openPage();
    fullList(listings(10));
    frames(0.25);
    fullList({listing(50, 1, 30955, 950, 5700, 600), listing(51, 2)});
    frames(1);
    std::vector<int64_t> ids;
    for (const auto& [id, r] : page_->rows())
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int64_t>{50, 51}));
}

TEST_F(AuctionPageTest, TheSeparatorHeadsTomorrowsListings) {
    openPage();
    // Live and tomorrow: live rows on top, then the separator, then tomorrow's.
    fullList({listing(4, 2), listing(2, 1, 30955, 950, 5700, 600), listing(3, 2)});
    frames(1);
    EXPECT_EQ(order(), "2 | 3 4");
    // Today and live only: the separator goes last.
    fullList({listing(4, 0), listing(2, 1, 30955, 950, 5700, 600)});
    frames(1);
    EXPECT_EQ(order(), "4 2 |");  // status 0 before status 1
    // A snapshot of five or more: hidden until five rows exist.
    fullList(listings(6, 6));
    frames(0.35);
    EXPECT_LT(rowCount(), 5u);
    EXPECT_FALSE(page_->separator()->isVisible());
    frames(1);
    EXPECT_EQ(order(), "1 2 3 4 5 6 |");
    // Nothing listed: the empty state, made once and removed when rows come.
    fullList({});
    frames(0.2);
    EXPECT_EQ(textOf(page_, "empty_label"), "暂无拍卖商品");
    fullList({listing(1, 2)});
    frames(0.2);
    EXPECT_EQ(textOf(page_, "empty_label"), "<none>");
}

TEST_F(AuctionPageTest, ARowShowsItsListingsState) {
    openPage();
    net.setServerTime(1700000000);
    fullList({listing(1, 0), listing(2, 2), listing(3, 1, 30955, 950, 5700, 3725, 7, "s1_3"),
              listing(4, 1, 30955, 950, 5700, 600, 9, "s2_1"),
              listing(5, 1, 30955, 950, 5700, 600, 9, "s2_1"), listing(6, 1, 30955, 950, 5700, -5)},
             {4});
    frames(0.9);
    const auto& rows = page_->rows();
    ASSERT_EQ(rows.size(), 6u);
    struct Case {
        int64_t id;
        const char* time;
        const char* info;  // "" hidden
        bool buttons;
        bool follow;
    };
    const Case cases[] = {
        {1, "今天18点开拍", "", false, true},
        {2, "明天18点开拍", "", false, true},
        {3, "01:02:04", "你的出价最高", true, false},
        {4, "00:09:59", "你的竞价被超过", true, false},
        {5, "00:09:59", "", true, false},
        {6, "00:00:00", "", true, false},  // over: stays until the server removes it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto& r = rows.at(c.id);
        EXPECT_EQ(textOf(r, "time"), c.time);
        const auto info = r->findDescendantByName("info");
        EXPECT_EQ(info->isVisible() ? textOf(r, "info") : "", c.info);
        EXPECT_EQ(r->findDescendantByName("bid_btn")->isVisible(), c.buttons);
        EXPECT_EQ(r->findDescendantByName("buy_btn")->isVisible(), c.buttons);
        EXPECT_EQ(r->findDescendantByName("follow_btn") != nullptr, c.follow);
    }
    EXPECT_EQ(textOf(rows.at(3), "price"), "950");
    EXPECT_EQ(textOf(rows.at(3), "buy_price"), "5700");
    frames(1);
    EXPECT_EQ(textOf(rows.at(3), "time"), "01:02:03");
}

TEST_F(AuctionPageTest, PushesAddChangeAndRemoveRows) {
    openPage();
    fullList({listing(1, 0), listing(2, 2)}, {}, {30955});
    frames(0.5);
    EXPECT_EQ(textOf(page_->rows().at(1), "follow_btn"), "<none>");
    // A change that starts the auction keeps the row's place; the follow button goes with the
    // next follow answer.
    pushList(2, {listing(1, 1, 30955, 1045, 5700, 600)});
    frames(0.2);
    auto& first = row(1);
    EXPECT_TRUE(first.findDescendantByName("bid_btn")->isVisible());
    EXPECT_EQ(textOf(page_->rows().at(1), "price"), "1045");
    EXPECT_NE(first.findDescendantByName("follow_btn"), nullptr);
    play(R"([{"send": 18026, "fields": {"code": 1, "msg": "", "notice_list": []}}])");
    EXPECT_EQ(first.findDescendantByName("follow_btn"), nullptr);

    // An addition makes its row; its mark shows a red dot only while the row lives.
    pushList(1, {listing(7, 2)});
    EXPECT_TRUE(page_->rows().contains(7));
    EXPECT_EQ(order(), "1 | 2 7");
    // A removal.
    pushList(0, {listing(2, 2)});
    EXPECT_EQ(order(), "1 | 7");
    // A listing whose item has no row still shows, under the fallback name, and can be bought.
    testing_support::TakenCellFaults taken;
    pushList(1, {listing(8, 1, 424242, 100, 500, 600)});
    frames(0.2);
    ASSERT_EQ(taken.faults().size(), 1u) << "its cell is reported as the screen tests see it";
    EXPECT_EQ(taken.faults()[0].what, "a bid of 424242 that names no row of the item tables");
    ASSERT_TRUE(page_->rows().contains(8));
    EXPECT_EQ(textOf(page_->rows().at(8), "name"), "物品bid424242");
    EXPECT_TRUE(page_->rows().at(8)->findDescendantByName("buy_btn")->isVisible());
}

TEST_F(AuctionPageTest, SelectingARowClearsTheMarkOfTheRowLeft) {
    openPage();
    fullList({listing(1, 1, 30955, 950, 5700, 600)});
    frames(0.3);
    pushList(1, {listing(2, 1, 30955, 950, 5700, 600)});
    frames(0.3);
    ASSERT_EQ(model().getAuctionData(2)->is_new, 1);
    tapAt(page_->rows().at(2), {250, 52});
    EXPECT_TRUE(row(2).findDescendantByName("select_frame")->isVisible());
    events.clear();
    tapAt(page_->rows().at(1), {250, 52});
    EXPECT_FALSE(row(2).findDescendantByName("select_frame")->isVisible());
    EXPECT_EQ(model().getAuctionData(2)->is_new, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"VOArgs 2 is_new 0"}));
    // A live row shows the red dot for a mark set while it lives.
    model().setItemNewFlag(1, 1);
    EXPECT_NE(row(1).findDescendantByName("red_dot"), nullptr);
    model().setItemNewFlag(1, 0);
    EXPECT_EQ(row(1).findDescendantByName("red_dot"), nullptr);
}

// A selected row that the player drags out of sight and back is still the selected one, and
// loses its mark when another row is selected.
TEST_F(AuctionPageTest, ASelectionOutlivesItsRowLeavingThePartShown) {
    openPage();
    fullList({listing(1, 1, 30955, 950, 5700, 600)});
    frames(0.3);
    std::vector<std::string> added;
    for (int i = 2; i <= 40; ++i)
        added.push_back(listing(i, 1, 30955, 950, 5700, 600));
    pushList(1, added);
    ASSERT_EQ(model().getAuctionData(1)->is_new, 0);
    model().setItemNewFlag(1, 1);
    tapAt(page_->rows().at(1), {250, 52});
    auto& list = *page_->list();
    ASSERT_TRUE(
        testing_support::dragUntil(list, {0, 300}, [&] { return !page_->rows().contains(1); }));
    ASSERT_TRUE(
        testing_support::dragUntil(list, {0, -300}, [&] { return page_->rows().contains(1); }));
    EXPECT_TRUE(row(1).findDescendantByName("select_frame")->isVisible());
    ASSERT_TRUE(
        testing_support::dragUntil(list, {0, 300}, [&] { return !page_->rows().contains(1); }));
    const auto ids = shownIds();  // a view above, the part shown, a view below
    const auto other = page_->rows().at(ids[ids.size() / 2]);
    tapAt(other, {250, 52});
    EXPECT_TRUE(other->findDescendantByName("select_frame")->isVisible());
    EXPECT_EQ(model().getAuctionData(1)->is_new, 0);
}

TEST_F(AuctionPageTest, FollowingIsHeldBackForAMoment) {
    openPage();
    fullList({listing(1, 2)});
    frames(0.3);
    const auto follow = row(1).findDescendantByName("follow_btn");
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(textOf(page_->rows().at(1), "follow_btn").empty(), false);
    tapAt(follow);
    tapAt(follow);
    EXPECT_EQ(lastToast(), "操作不要太频繁");
    auto sent = sentOf(18026);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["type"].toInt(), 1);
    play(
        R"([{"send": 18026, "fields": {"code": 1, "msg": "", "notice_list": [{"item_bid": 30955}]}}])");
    frames(0.9);
    tapAt(follow);
    sent = sentOf(18026);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["type"].toInt(), 0);
}

// The follow button of a coming listing sits on the background image "bg_21".
TEST_F(AuctionPageTest, TheFollowButtonIsDrawnOnItsBackgroundImage) {
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_21.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    openPage();
    fullList({listing(1, 2)});
    frames(0.3);
    const auto follow = row(1).findDescendantByName("follow_btn");
    ASSERT_NE(follow, nullptr);
    const std::string image = common::PathTool::getBgRes("bg_21");
    ASSERT_FALSE(image.empty());
    const std::string tree = testing_support::shownTree(*follow);
    EXPECT_NE(tree.find("normal=" + image), std::string::npos) << tree;
}

// A listing row stands on its 1033 x 105 background, and the line under the list runs the
// list's width.
TEST_F(AuctionPageTest, TheItemCellStandsInItsRowLeftOfTheName) {
    openPage();
    fullList({listing(1, 1, 30955, 950, 5700, 600), listing(2, 2)});
    frames(0.5);
    for (const int64_t id : {1, 2}) {
        SCOPED_TRACE(id);
        const auto goods = row(id).findDescendantByName("goods");
        const auto name = row(id).findDescendantByName("name");
        ASSERT_TRUE(goods && name);
        const engine::Rect cell = goods->getBoundingBox();
        EXPECT_GE(cell.getMinY(), 0);
        EXPECT_LE(cell.getMaxY(), AuctionMainUnit::kHeight);
        EXPECT_NEAR(cell.getMidY(), AuctionMainUnit::kHeight / 2, 1);
        EXPECT_GE(cell.getMinX(), 0);
        EXPECT_LE(cell.getMaxX(), name->getBoundingBox().getMinX());
    }
}

TEST_F(AuctionPageTest, RowsAndTheLineUnderTheListDrawAtTheirSizes) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_2", "common/line3"});
    openPage();
    fullList({listing(1, 2)});
    frames(0.3);
    const auto bg = row(1).findDescendantByName("row_bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(testing_support::drawnSize(*bg), (engine::Size{1033, 105}));
    const auto line = page_->findDescendantByName("list_line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(testing_support::drawnSize(*line),
              (engine::Size{page_->list()->getContentSize().width, 2}));
}

TEST_F(AuctionPageTest, ABuyOutNeedsTheContributionAndItsConfirmation) {
    login(5, 100);
    openPage();
    fullList({listing(1, 1, 30955, 950, 5700, 600)});
    frames(0.3);
    const auto buy = row(1).findDescendantByName("buy_btn");
    // Too little contribution: the confirmation sends nothing and says so.
    tapAt(buy);
    ASSERT_TRUE(tapButton("确定"));
    EXPECT_EQ(lastToast(), "您的帮派贡献不足");
    EXPECT_EQ(sentCount(18022), 0u);
    engine::EventDispatcher::getInstance().tap({5, 5});  // closes the shortage view
    frames(0.2);
    // Enough: the cancel sends nothing, the confirmation sends once.
    play(R"([{"send": 10302, "fields": {"lev": 40, "guild_contrib": 6000}}])");
    tapAt(buy);
    ASSERT_TRUE(tapButton("取消"));
    EXPECT_EQ(sentCount(18022), 0u);
    tapAt(buy);
    ASSERT_TRUE(tapButton("确定"));
    const auto sent = sentOf(18022);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"].toInt(), 1);
}

// The buy-out pays the price its question showed: a push that changes it makes the tap ask
// again with the new price.
TEST_F(AuctionPageTest, ABuyOutWhosePriceChangedAsksAgain) {
    const auto onScreen = [](const std::string& part) {
        return engine::dumpScreenTree(*engine::Director::getInstance().getRunningScene())
                   .find(part) != std::string::npos;
    };
    login(5, 100000);
    openPage();
    fullList({listing(1, 1, 30955, 450, 500, 600)});
    frames(0.3);
    tapAt(row(1).findDescendantByName("buy_btn"));
    ASSERT_TRUE(onScreen(">500</div>"));
    pushList(2, {listing(1, 1, 30955, 450, 999, 600)});
    frames(0.1);
    ASSERT_TRUE(tapButton("确定"));
    EXPECT_EQ(sentCount(18022), 0u) << "the question said 500";
    EXPECT_TRUE(onScreen(">999</div>"));
    ASSERT_TRUE(tapButton("确定"));
    EXPECT_EQ(sentCount(18022), 1u);
}

TEST_F(AuctionPageTest, TheBottomBarShowsTheContributionAndTheHelp) {
    openPage();
    EXPECT_EQ(textOf(page_, "contrib"), "1000");
    play(R"([{"send": 10302, "fields": {"lev": 40, "guild_contrib": 1234}}])");
    EXPECT_EQ(textOf(page_, "contrib"), "1234");
    tapAt(page_->findDescendantByName("tip_btn"));
    frames(0.1);
    const std::string screen =
        engine::dumpScreenTree(*engine::Director::getInstance().getRunningScene());
    EXPECT_NE(screen.find("1.拍卖时间为每天18点-20点"), std::string::npos);
}

TEST_F(AuctionPageTest, DeletingThePageEndsItsBindingsAndDropsTheBidRecords) {
    openPage();
    play(R"([{"send": 18024, "fields": {"record_list": [{"id": 5, "item_bid": 30955}]}}])");
    ASSERT_TRUE(model().selfRecord().has_value());
    page_->DeleteMe();
    EXPECT_FALSE(model().selfRecord().has_value());
    fullList(listings(3));
    frames(1);
    EXPECT_EQ(rowCount(), 0u);
}

}  // namespace
}  // namespace auction_testing
