/*
 * Drives the treasure screens and their data with scripted server answers, then checks what they
 * send, show and store. The fixture turns each bus event it binds into one line of text, so tests
 * compare whole event sequences as string lists. play() feeds the answers, and take() returns the
 * lines gathered since its last call, so an extra take() simply discards earlier ones. Records are
 * compared through their "version_order" keys, in list order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/action_treasure_events.h"

namespace {

using action_testing::ActionTest;
using action_testing::showsNode;
using engine::Value;
using Strings = std::vector<std::string>;
namespace A = game::ActionConstants;

// The buy window open, and the draw's events traced.
class TreasureTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        for (const char* event :
             {A::UPDATE_ALL_TREASURES, A::UPDATE_SINGLE_TREASURE, A::GET_TREASURE_SUCCESS,
              A::CHECK_MENU_RECORDS, A::CHECK_MY_TREASURE_RECORDS, A::CHECK_SINGLE_MY_RECORD}) {
            // Keeps what follows the first dot. Without a dot, find gives npos, and npos + 1 wraps
            // to 0, so the whole name stays.
            const std::string name = std::string(event).substr(std::string(event).find('.') + 1);
            // The name is captured by value because the loop's string is gone by the time an event
            // fires. The captured this is why the handler must be unbound before the fixture dies.
            handles.push_back(bus.Bind(event, [this, name](const services::EventArgs& args) {
                std::string line = name;
                // A table prints as "[]" whatever it holds, so a trace line shows that a list was
                // passed, not its contents.
                for (const Value& a : args)
                    line += " " + (a.isTable() ? std::string("[]") : a.toText());
                trace.push_back(line);
            }));
        }
        openBuy();
    }
    // The bus is a singleton that outlives the test; a handler left bound would write into a
    // destroyed trace during the next one.
    void TearDown() override {
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        ActionTest::TearDown();
    }
    // The draw window showing the tab `name`.
    static void showTab(const std::string& name) { ctrl().openTreasurePanel(Value(name)); }
    static void openBuy() { ctrl().openTreasureBuyPanel(Value(), Value(), Value()); }
    // Whether the buy window still shows once its closing ran.
    bool buyShown() {
        // Closing is not immediate, so some time must pass before the node is looked up.
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
        return showsNode("treasure_buy_panel");
    }
    // "version_order" of a page's records, in order.
    static std::string keys(int64_t page) {
        // Version 7 of order 3 reads "7_3"; an empty page gives an empty string.
        std::string out;
        for (const auto& vo : data().getTreasureListByPage(page))
            out += (out.empty() ? "" : " ") + vo->getTreasureKey();
        return out;
    }
    // Covers every request so far, not just the latest, so callers note the size first and compare
    // only the tail.
    std::vector<int64_t> pagesAsked() const { return sentField(16630, "page"); }

    std::vector<services::GlobalEvent::Handle> handles;
};

// Page 0 is the home list, which mixes types; the other pages hold one type each. A home entry of
// type 2 therefore also updates page 2.
TEST_F(TreasureTest, HomePageKeepsGradeListsCurrentAndSortsByTagThenOrder) {
    play(R"([{"send": 16630, "fields": {"page": 2, "holiday_bid": 5030, "remain_sec": 50,
               "end_time": 900, "list": [
               {"type": 2, "order_bid": 3, "version": 7, "tag": 0, "rest": 1, "total": 9},
               {"type": 2, "order_bid": 4, "version": 1, "tag": 0}]}}])");
    // With equal tags the higher order comes first, hence 4 before 3.
    EXPECT_EQ(keys(2), "1_4 7_3");
    // Taken before issue 8 arrives, to tell replacing a record from overwriting it: an overwrite
    // would make this one read version 8.
    const auto held = data().getTreasureVoByKey(2, 3, 7);
    play(R"([{"send": 16630, "fields": {"page": 0, "holiday_bid": 5030, "remain_sec": 40,
               "end_time": 1000, "list": [
               {"type": 2, "order_bid": 3, "version": 8, "tag": 1, "rest": 0, "total": 9},
               {"type": 1, "order_bid": 9, "version": 2, "tag": 0}]}}])");
    EXPECT_EQ(take(), (Strings{"UPDATE_ALL_TREASURES 2", "UPDATE_ALL_TREASURES 0"}));
    // Issue 8 replaced issue 7 at the end of its grade list; the dropped record keeps its fields.
    EXPECT_EQ(keys(2), "1_4 8_3");
    EXPECT_EQ(held->num("version"), 7);
    EXPECT_EQ(keys(1), "2_9");
    // The tag outranks the order: order 3 with tag 1 precedes order 9 with tag 0.
    EXPECT_EQ(keys(0), "8_3 2_9");
    // The time values follow the latest answer: 900 and 50 from page 2 give way to 1000 and 40.
    EXPECT_EQ(data().getTreasureTimeTicket(), 1000);
    EXPECT_EQ(data().getTreasureSec(), 40);
    // A page rebuilt drops its former records, which stay whole for the screens still holding
    // them (a buy window keeps buying the period it shows).
    const auto home = data().getTreasureVoByKey(0, 9, 2);
    play(R"([{"send": 16630, "fields": {"page": 0, "list": []}}])");
    EXPECT_EQ(home->num("order_bid"), 9);
    EXPECT_EQ(keys(0), "");
    // A lookup by key that finds nothing still returns a record, with nil fields, while a lookup
    // by order returns null. Emptying the home list leaves the type 1 list alone.
    EXPECT_TRUE(data().getTreasureVoByKey(0, 9, 2)->get("order_bid").isNil());
    EXPECT_EQ(data().getTreasureVoByOrderId(1, 9)->num("version"), 2);
    EXPECT_EQ(data().getTreasureVoByOrderId(1, 10), nullptr);
}

TEST_F(TreasureTest, SingleIssueFollowUpsGoByTheCurrentTab) {
    play(R"([{"send": 16630, "fields": {"page": 0, "list": [
               {"type": 2, "order_bid": 3, "version": 8, "tag": 1, "rest": 0, "total": 9}]}}])");
    take();
    // Guards the later check that the window closed, which would pass for nothing had it never
    // been open.
    ASSERT_TRUE(buyShown());
    // No window: nothing is asked, the buy window closes.
    play(R"([{"send": 16634, "fields": {"code": 0, "type": 3, "order_bid": 5, "version": 1,
               "tag": 0, "rest": 0, "total": 9}}])");
    EXPECT_EQ(take(), (Strings{"UPDATE_SINGLE_TREASURE 0 3 5 1"}));
    EXPECT_FALSE(buyShown());
    // Absent from its grade list: appended there, not to the home list.
    EXPECT_EQ(keys(3), "1_5");
    EXPECT_EQ(keys(0), "8_3");
    // One row: the tab shown, the answer's fields as raw JSON, and the requests that must follow.
    struct Case {
        const char* tab;
        const char* answer;
        std::vector<int64_t> pages;  // pages asked again
        std::vector<int64_t> mine;   // own orders asked again
    };
    // Here rest equal to total, 9 of 9, means sold out, while 1 of 9 is still running.
    const Case cases[] = {
        // The order's grade page shown: asked again.
        {"10",
         R"("code": 0, "type": 10, "order_bid": 5, "version": 1, "tag": 0, "rest": 0,
                 "total": 9)",
         {10},
         {}},
        // Sold out with tag 0 from the home tab: nothing asked.
        {A::TreasureType::FirstPage,
         R"("code": 1, "type": 2, "order_bid": 3, "version": 8, "tag": 0, "rest": 9,
                 "total": 9)",
         {},
         {}},
        {A::TreasureType::FirstPage,
         R"("code": 1, "type": 2, "order_bid": 3, "version": 8, "tag": 1, "rest": 9,
                 "total": 9)",
         {0},
         {}},
        {A::TreasureType::Record, R"("code": 0, "type": 2, "order_bid": 3, "version": 8)", {}, {3}},
    };
    for (const Case& c : cases) {
        showTab(c.tab);
        openBuy();
        drain();  // the windows' own questions on showing
        // Marks where this row's requests begin, since earlier rows' requests stay in the list.
        const auto pagesBefore = pagesAsked().size();
        const auto mineBefore = sentField(16636, "order_bid").size();
        play(std::string(R"([{"send": 16634, "fields": {)") + c.answer + "}}, {\"wait\": 0.05}]");
        const auto pages = pagesAsked();
        const auto mine = sentField(16636, "order_bid");
        EXPECT_EQ(std::vector<int64_t>(pages.begin() + pagesBefore, pages.end()), c.pages) << c.tab;
        EXPECT_EQ(std::vector<int64_t>(mine.begin() + mineBefore, mine.end()), c.mine) << c.tab;
        EXPECT_FALSE(buyShown()) << c.tab;
    }
    // A running issue neither asks nor closes.
    openBuy();
    take();
    play(R"([{"send": 16634, "fields": {"code": 1, "type": 2, "order_bid": 3, "version": 8,
               "rest": 1, "total": 9}}])");
    EXPECT_EQ(take(), Strings{"UPDATE_SINGLE_TREASURE 1 2 3 8"});
    EXPECT_TRUE(buyShown());
    // The home record takes the new count although this answer carries no tag.
    EXPECT_EQ(data().getTreasureVoByKey(0, 3, 8)->num("rest"), 1);
}

TEST_F(TreasureTest, BuysAndOwnOrders) {
    showTab(A::TreasureType::Record);
    openBuy();
    drain();
    // A refused buy closes the buy window; a good one that leaves shares keeps it.
    play(R"([{"send": 16632, "fields": {"code": 0, "msg": "份额不足", "type": 2, "order_bid": 3,
               "version": 8}}])");
    EXPECT_EQ(lastToast(), "份额不足");
    EXPECT_FALSE(buyShown());
    openBuy();
    play(R"([{"send": 16632, "fields": {"code": 1, "msg": "", "type": 2, "order_bid": 3,
               "version": 8, "sell_out": 0}},
             {"expect": 16636, "fields": {"order_bid": 3, "version": 8}}])");
    EXPECT_TRUE(buyShown());
    // Both buys raise the event, refused or not; its first value is the answer's code.
    EXPECT_EQ(take(), (Strings{"GET_TREASURE_SUCCESS 0 2 3 8", "GET_TREASURE_SUCCESS 1 2 3 8"}));
    play(R"([{"send": 16635, "fields": {"order_list": [
               {"order_bid": 1, "version": 5, "order_status": 1,
                "item_list": [{"item_bid": 1, "item_cnt": 100}]},
               {"order_bid": 2, "version": 9, "order_status": 0,
                "item_list": [{"item_bid": 1, "item_cnt": 100}]},
               {"order_bid": 3, "version": 5, "order_status": 0,
                "item_list": [{"item_bid": 1, "item_cnt": 100}]},
               {"order_bid": 4, "version": 9, "order_status": 1,
                "item_list": [{"item_bid": 1, "item_cnt": 100}]}]}},
             {"send": 16636, "fields": {"order_bid": 3, "version": 5, "order_status": 0,
               "buy_cnt": 4}},
             {"send": 16636, "fields": {"order_bid": 3, "version": 5, "order_status": 1}},
             {"send": 16636, "fields": {"order_bid": 7, "version": 10, "order_status": 0}}])");
    // The full list raises the first event. Order 3 with its status unchanged raises only the
    // single-record one; its change to status 1, and then the unknown order 7, each raise the list
    // event again.
    EXPECT_EQ(take(), (Strings{"CHECK_MY_TREASURE_RECORDS", "CHECK_SINGLE_MY_RECORD 3 5",
                               "CHECK_MY_TREASURE_RECORDS", "CHECK_MY_TREASURE_RECORDS"}));
    std::string order;
    for (const auto& vo : *data().getMyTreasureRecord())
        order += (order.empty() ? "" : " ") + vo->getTreasureKey();
    // Versions run downwards. Within version 9, status 0 (order 2) precedes status 1 (order 4);
    // within version 5 both have status 1 by now, so the higher order leads.
    EXPECT_EQ(order, "10_7 9_2 9_4 5_3 5_1");
}

// The answers name no order, so they are matched to requests in the order asked: the first goes to
// order 3 version 8, the second to order 4 version 9. The third has no request left and raises
// nothing.
TEST_F(TreasureTest, EachBuyersListGoesWithItsOwnRequest) {
    ctrl().sender16633(3, 8);
    ctrl().sender16633(4, 9);
    play(R"([{"expect": 16633}, {"expect": 16633},
             {"send": 16633, "fields": {"list": []}},
             {"send": 16633, "fields": {"list": []}},
             {"send": 16633, "fields": {"list": []}}])");
    EXPECT_EQ(take(), (Strings{"CHECK_MENU_RECORDS 3 8 []", "CHECK_MENU_RECORDS 4 9 []"}));
}

}  // namespace
