/*
 * Checks the holiday gift tab: which packs are chosen for the moment, what their rows show, and
 * how a claim changes buttons and red dots. A test writes packs as offsets from the present, these
 * become calendar fields in the HolidayGift table, and the controller reads them back when it
 * chooses. Opening the tab sends 16628 for the claims already made, and 16629 carries a claim and
 * its result. The table, the clock and the time zone must be in place before packs are chosen or
 * the tab is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "game/dailysign/fest/fest_gift_ctrl.h"
#include "game/dailysign/fest/fest_gift_panel.h"
#include "game/dailysign/welfare_fixture.h"
#include "services/time_zone.h"
#include "support/cell_check.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;
using welfare_testing::WelfareTest;

class FestGiftTest : public WelfareTest {
  protected:
    void SetUp() override {
        WelfareTest::SetUp();
        // Pack times are stored as calendar fields, so writing and reading them must use the same
        // zone. A fixed 28800 seconds makes the results independent of the machine's own zone.
        services::TimeZone::getInstance().useFixedOffset(8 * 3600);
    }
    void TearDown() override {
        // The zone is shared by the whole process and has to be given back for other tests.
        services::TimeZone::getInstance().useLocalZone();
        WelfareTest::TearDown();
    }
    // Times are offsets in seconds, negative for the past: a pack of -100 to 100 is running and
    // one of 86400 to 172800 starts in a day.
    struct Pack {
        int64_t id;
        int64_t start;  // seconds from now
        int64_t end;
        int64_t item = 10001;
    };
    // Splits one moment into six fields whose names begin with the side, such as start_year or
    // end_second.
    static void fields(Value& row, const char* side, int64_t at) {
        const auto c = services::TimeZone::getInstance().toCalendar(at);
        const std::string p = side;
        row.set(p + "_year", Value(c.year));
        row.set(p + "_month", Value(c.month));
        row.set(p + "_day", Value(c.day));
        row.set(p + "_hour", Value(c.hour));
        row.set(p + "_minute", Value(c.minute));
        row.set(p + "_second", Value(c.second));
    }
    // Replaces the whole table, so packs from an earlier call are gone. The offsets are fixed to
    // now() at the time of the call, and edge cases like an end of 0 hold only while the clock
    // stays on that second.
    void packs(const std::vector<Pack>& list) {
        const auto t = static_cast<int64_t>(now());
        Value rows = Value::table();
        for (const Pack& p : list) {
            Value row =
                record({{"id", Value(p.id)},
                        {"name", Value("节日" + std::to_string(p.id))},
                        {"desc", Value("快乐#47")},
                        {"items", Value::array({Value::array({Value(p.item), Value(2)})})}});
            fields(row, "start", t + p.start);
            fields(row, "end", t + p.end);
            rows.append(row);
        }
        testing_support::ConfigTest::replaceTable("HolidayGift", rows);
    }
    game::FestGiftCtrl& fest() { return game::FestGiftCtrl::getInstance(); }
    game::FestGiftPanel* page() {
        return dynamic_cast<game::FestGiftPanel*>(window().pageOf("fes_gift"));
    }
    // Answers the page's request with an empty list, so every pack starts out as not yet claimed.
    // The page must not be open already, or no request would come.
    void openTab() {
        sign().openViewByName("fes_gift");
        play(R"([{"expect": 16628}, {"send": 16628, "fields": {"award_list": []}}])");
        ASSERT_NE(page(), nullptr);
    }
    // Asks the controller for its choice without opening the window, and keeps the order in which
    // it was made.
    std::vector<int64_t> chosenIds() {
        std::vector<int64_t> out;
        for (const auto& p : game::FestGiftCtrl::choosePacks(static_cast<int64_t>(now())))
            out.push_back(p.row["id"].toInt());
        return out;
    }
    static std::string label(const game::FestGiftCell& c) {
        return c.button()->getLabel()->getString();
    }
};

TEST_F(FestGiftTest, RunningPacksFirstThenTheNearestComingAtMostThree) {
    loginWelfare(40);
    // Pack 1 ended two days ago and drops out. Pack 4 is running and leads, then come 3 after one
    // day and 5 after two. Pack 2, three days away, would be the fourth and is left out.
    packs({{1, -86400 * 3, -86400 * 2},
           {2, 86400 * 3, 86400 * 4},
           {3, 86400, 86400 * 2},
           {4, -100, 100},
           {5, 86400 * 2, 86400 * 3}});
    EXPECT_EQ(chosenIds(), (std::vector<int64_t>{4, 3, 5}));
    EXPECT_TRUE(fest().checkDot());
    openTab();
    EXPECT_EQ(page()->title(), "节日4");
    ASSERT_EQ(page()->items().size(), 3u);
    const auto& top = *page()->items()[0];
    // A running pack shows its button and no date, while a coming one shows the day on which it
    // opens.
    EXPECT_FALSE(top.dateShown());
    EXPECT_EQ(label(top), "可领取");
    EXPECT_EQ(top.descText().find("#47"), std::string::npos) << "the face code becomes a face";
    EXPECT_TRUE(page()->items()[1]->dateShown());
    EXPECT_NE(page()->items()[1]->dateText().find("日开启"), std::string::npos);
    EXPECT_TRUE(tabDot("fes_gift"));
}

TEST_F(FestGiftTest, AClaimFliesTheTopItemAndGreysItsButton) {
    loginWelfare(40);
    packs({{4, -100, 100}, {3, 86400, 86400 * 2}});
    openTab();
    trace("NavContants.SHOW_GOODS");
    tap(page()->items()[0]->button()->getRoot());
    play(R"([{"expect": 16629, "fields": {"id": 4}},
             {"send": 16629, "fields": {"code": 1, "msg": "领取成功", "id": 4, "count": 1}}])");
    EXPECT_EQ(traced("SHOW_GOODS").size(), 1u);
    EXPECT_EQ(label(*page()->items()[0]), "已领取");
    // The recorded count of 1 uses up the only running pack. Pack 3 has not started, so it cannot
    // keep the dot lit.
    EXPECT_FALSE(fest().checkDot());
    EXPECT_FALSE(tabDot("fes_gift"));

    // A refused claim still takes the reply's count; a pack not yet recorded is added.
    play(R"([{"send": 16629, "fields": {"code": 0, "msg": "不可领取", "id": 9, "count": 0}}])");
    EXPECT_EQ(traced("SHOW_GOODS").size(), 1u);
    // Packs 4 and 9 are now recorded, although 9 is not in the table.
    EXPECT_EQ(fest().getRemoteData().size(), 2);
    EXPECT_EQ(lastToast(), "不可领取");
}

// The pack's reward is an item cell: its centre on the cell's left part, the count at its lower
// right, and an item without a record shows nothing but the item cell's warning.
TEST_F(FestGiftTest, ThePackRewardIsAnItemCellWithItsCountAtTheCorner) {
    loginWelfare(40);
    packs({{4, -100, 100}, {3, 86400, 86400 * 2, 999999}});
    // The cell of the item without a record is reported as the screen tests see it.
    testing_support::TakenCellFaults taken;
    openTab();
    ASSERT_FALSE(taken.faults().empty());
    for (const engine::CellFault& fault : taken.faults())
        EXPECT_EQ(fault.what, "a bid of 999999 that names no row of the item tables");
    ASSERT_EQ(page()->items().size(), 2u);
    const auto& cell = *page()->items()[0];
    const auto& goods = cell.goods();
    ASSERT_NE(goods, nullptr);
    ASSERT_TRUE(goods->isVisible());
    EXPECT_EQ(goods->getGoodsBid(), 10001);
    const auto& node = goods->getRootWnd();
    const engine::Size s = node->getContentSize();
    // The item cell's middle goes through world space into the pack row's own space, so the check
    // holds however the nodes between them are nested.
    const engine::Vec2 centre =
        cell.root()->convertToNodeSpace(node->convertToWorldSpace({s.width / 2, s.height / 2}));
    EXPECT_DOUBLE_EQ(centre.x, 60);
    EXPECT_DOUBLE_EQ(centre.y, cell.root()->getContentSize().height / 2);
    ASSERT_NE(goods->num_label, nullptr);
    EXPECT_TRUE(goods->num_label->isVisible());
    // The helper gives every pack 2 of its item.
    EXPECT_EQ(goods->num_label->getString(), "2");
    EXPECT_GT(goods->num_label->getPositionX(), s.width / 2) << "right half";
    EXPECT_LT(goods->num_label->getPositionY(), s.height / 2) << "lower half";
    EXPECT_EQ(lastToast(), "显示异常，请检查网络连接。可联系GM反馈") << "item 999999 has no record";
    // Closed while its faults are taken: the cell without a record is this test's own.
    sign().closeView();
    frame();
}

TEST_F(FestGiftTest, WindowEdgesAndNoPackAtAll) {
    loginWelfare(40);
    packs({{1, 0, 100}});
    EXPECT_TRUE(fest().checkDot()) << "now at the start: open";
    // The end belongs to the choice but not to the claim: the pack is still listed, its date is
    // shown in place of an open button, and no dot is lit.
    packs({{1, -100, 0}});
    EXPECT_EQ(chosenIds(), (std::vector<int64_t>{1})) << "now at the end: still chosen";
    EXPECT_FALSE(fest().checkDot()) << "but not open";
    openTab();
    EXPECT_TRUE(page()->items()[0]->dateShown());
    // Closed so that the next opening builds the page from the new table; an open window would
    // keep the old rows.
    sign().closeView();
    frame();

    packs({{1, -200, -100}});
    EXPECT_TRUE(chosenIds().empty());
    EXPECT_FALSE(fest().checkDot());
    // With no pack chosen the page must still open, with an empty list and title.
    openTab();
    EXPECT_TRUE(page()->items().empty());
    EXPECT_EQ(page()->title(), "");
}

// The shipped calendar two days before the Qingming pack: it comes first, with its greeting.
TEST_F(FestGiftTest, TheShippedPacksShowTheirGreetings) {
    loginWelfare(40);
    // No packs are written here, so the choice comes from the shipped table, and now() has to be
    // moved to a date for which that table has coming packs.
    net.setServerTime(1459569600);  // 2016-04-02 12:00 at UTC+8
    EXPECT_EQ(chosenIds(), (std::vector<int64_t>{3, 4, 5}));
    openTab();
    EXPECT_EQ(page()->title(), "清明节");
    ASSERT_EQ(page()->items().size(), 3u);
    // The face code must have been replaced in each greeting, and the text itself must not be lost
    // with it.
    for (const auto& cell : page()->items()) {
        EXPECT_FALSE(cell->descText().empty());
        EXPECT_EQ(cell->descText().find("#47"), std::string::npos) << "the face code is a face";
    }
    EXPECT_NE(page()->items()[0]->descText().find("清明节"), std::string::npos)
        << page()->items()[0]->descText();
}

}  // namespace
