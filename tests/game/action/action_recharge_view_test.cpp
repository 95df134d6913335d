/*
 * Drives the recharge page of the action window against a scripted server and checks the rows,
 * reward cells, header and scroll position that come out. The fixture delivers a role first, then
 * a test sets role attributes and swaps config tables before it opens the window, because the page
 * is built from them when its record arrives. Opening plays the holiday list and then the
 * holiday's record, and yields the page for inspection. A test that opens the window again closes
 * it first and lets a little time pass. Page types 6 and 10 stand for the VIP goals and the daily
 * goals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/reward_band.h"
#include "game/action/view/action_panel.h"
#include "game/action/view/action_recharge_view.h"
#include "game/battle/screen_fixture.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;

// Builds the aim_list JSON with aims 1 to n, so row i of an unsorted list holds aim i + 1. The
// items text is pasted in raw and shared by the whole list; a comma goes in front of an entry from
// the second on, and n = 0 gives "[]".
std::string goals(int n, const std::string& items = R"([{"bid": 101, "num": 1}])") {
    std::string out = "[";
    for (int i = 1; i <= n; ++i)
        out += (i > 1 ? "," : "") + std::string(R"({"aim": )") + std::to_string(i) +
               R"(, "aim_str": "充值)" + std::to_string(i) + R"(", "item_list": )" + items + "}";
    return out + "]";
}

// Holds one holiday, 5500, whose panel type decides which kind of goals the page shows.
class RechargePageTest : public ActionTest {
  protected:
    // The base class comes first because net is used here. Message 10301 must be delivered before
    // getRoleVo() is read, or there is no role for the tests to change; the assertion stops a test
    // that would otherwise write through null.
    void SetUp() override {
        ActionTest::SetUp();
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(50));
        net.deliver(10301, role);
        vo = game::RoleCtrl::getInstance().getRoleVo();
        ASSERT_NE(vo, nullptr);
    }
    void TearDown() override {
        // The tag list is static and outlives a test, so windows noted by one test would still be
        // there in the next.
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // Plays the two exchanges of an opening: list request 16601 answered with one holiday of the
    // given type, then record request 16603 answered with the goals. The extra text is pasted
    // inside "fields" right after aim_list, so it has to start with a comma, as in ",
    // \"int_args\": [...]".
    game::ActionRechargeView* open(int64_t type, const std::string& aims,
                                   const std::string& extra = "") {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 5500, "panel_type": )" +
             std::to_string(type) + R"(}]}},
                 {"expect": 16603, "fields": {"bid": 5500}},
                 {"send": 16603, "fields": {"bid": 5500, "aim_list": )" +
             aims + extra + "}}]");
        // The cast gives null when the panel built a page of another class, which is why callers
        // assert on the result before using it.
        return dynamic_cast<game::ActionRechargeView*>(ctrl().getMainPanel()->currentPage());
    }
    // The waits give the closing time to run before the window is opened again.
    void closeWindow() {
        ctrl().closePanel();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    // Counts by visibility and not by the size of items_list, so a cell that is kept but hidden
    // does not count as a shown reward.
    static size_t shownCells(const game::ActionRechargeItem& row) {
        size_t n = 0;
        for (const auto& c : row.items_list)
            n += c->getRoot()->isVisible() ? 1 : 0;
        return n;
    }
    // Borrowed from RoleCtrl in SetUp; the fixture does not free it.
    game::RoleVo* vo = nullptr;
};

TEST_F(RechargePageTest, RowsListTheGoalsFiveApart) {
    auto* page = open(game::ActionRechargeView::kPlainGoalsType, goals(4));
    ASSERT_NE(page, nullptr);
    // Four rows with their gaps take 373. One goal below still gives 335, far more than a quarter
    // of that, so the inner height has a floor and does not simply follow the row count.
    EXPECT_DOUBLE_EQ(page->scroll_view->getInnerContainerSize().height, 373);
    EXPECT_EQ(page->item_list.size(), 4u);
    EXPECT_EQ(page->item_list[0]->btn, nullptr) << "plain goals have no button";
    closeWindow();
    page = open(game::ActionRechargeView::kPlainGoalsType, goals(1));
    EXPECT_DOUBLE_EQ(page->scroll_view->getInnerContainerSize().height, 335);
}

// A goal's rewards past what the 710-wide area holds scroll along it, each reached by a finger
// on the row; a reward naming no row and a zero-filled one leave the row drawn as without them.
TEST_F(RechargePageTest, RewardsPastTheAreaScrollAlongItAndOnlyWhatCanShowIsDrawn) {
    testing_support::LogCapture log;
    std::vector<std::string> dumps;
    std::vector<std::string> paddings = action_testing::unshownRewards();
    // The empty padding goes in front so that dumps[0] is the plain row; dumps[1] and dumps[2]
    // then match the order in which unshownRewards() gives its entries.
    paddings.insert(paddings.begin(), "");
    for (const std::string& padding : paddings) {
        auto* page = open(game::ActionRechargeView::kPlainGoalsType,
                          goals(1, action_testing::rewardEntries(3, "bid", "num", padding)));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->item_list.size(), 1u);
        // The dump is kept as text because the row goes away with the window, and the comparison
        // comes after the loop.
        dumps.push_back(engine::dumpScreenTree(*page->item_list[0]->getRoot()));
        closeWindow();
    }
    EXPECT_EQ(dumps[1], dumps[0]) << "a reward naming no row";
    EXPECT_EQ(dumps[2], dumps[0]) << "a zero-filled reward";
    auto* page = open(game::ActionRechargeView::kPlainGoalsType,
                      goals(1, action_testing::rewardEntries(action_testing::kMostRewards)));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.size(), 1u);
    const auto& cells = page->item_list[0]->items_list;
    EXPECT_EQ(shownCells(*page->item_list[0]), static_cast<size_t>(action_testing::kMostRewards));
    // The step has no vertical part: the cells must come within reach by moving along the row.
    action_testing::expectEveryCellReached(cells, {-200, 0});
}

// Page type 10 looks its rewards up by the val of the record's first int_args entry, here 3, in
// the "normal" groups of EveryCharge. Row i of that group belongs to goal i + 1.
TEST_F(RechargePageTest, DailyGoalsTakeTheirRewardsFromTheDailyTable) {
    vo->setRoleAttribute("career", Value(2));
    Value groups = Value::table();
    Value group = Value::table();
    const auto row = [](const char* text) { return battle_testing::json(text); };
    // The two senior entries end in 1 and 2. With career 2 the first row's entry is left out and
    // the second row's is shown.
    group.append(row(R"({"senior_item": [[901, 1, 0, 1]], "distinguish_career": 1,
                         "item": [[101, 2], [102, 3]], "coin": 80000})"));
    group.append(row(R"({"senior_item": [[902, 1, 0, 2]], "distinguish_career": 1, "item": [],
                         "coin": 0})"));
    groups.set(3, group);
    Value table = Value::table();
    table.set("normal", groups);
    replaceTable("EveryCharge", table);
    Value codes = Value::table();
    // Gives coins the item number 3, so that the row's 80000 coins can stand as an award cell with
    // bid 3.
    codes.set("coin", Value(3));
    replaceTable("AssetsEnToCode", codes);
    auto* page = open(10, goals(2), R"(, "int_args": [{"val": 3}])");
    ASSERT_EQ(page->item_list.size(), 2u);
    // No senior reward for career 2 in the first row: the items and the coins.
    const auto& first = *page->item_list[0];
    EXPECT_EQ(shownCells(first), 3u);
    EXPECT_EQ(first.items_list[2]->bid, 3);
    EXPECT_EQ(first.items_list[2]->num, 80000);
    // The second row has no items and no coins, which leaves its senior reward alone. The goal's
    // own item_list names 101, and that does not show either: the table replaces it.
    EXPECT_EQ(shownCells(*page->item_list[1]), 1u);
    EXPECT_EQ(page->item_list[1]->items_list[0]->bid, 902);
    closeWindow();
    // Started after the first opening, so the messages found below come from the two lookups that
    // miss.
    testing_support::LogCapture log;
    page = open(10, goals(2), R"(, "int_args": [{"val": 4}])");
    EXPECT_TRUE(page->item_list.empty()) << "no group for 4: the list stays as it was";
    EXPECT_TRUE(log.contains("holiday 5500: no daily recharge group 4"));
    closeWindow();
    // Without int_args there is no group number to look up, and the log line says so instead of
    // giving a number.
    page = open(10, goals(2));
    EXPECT_TRUE(page->item_list.empty());
    EXPECT_TRUE(log.contains("holiday 5500: no daily recharge group named"));
}

TEST_F(RechargePageTest, VipGoalsScrollTowardsTheLevelAndOfferTheVipPage) {
    struct Case {
        int64_t level;
        double percent;
    };
    // VipData knows level 5 alone, at 3000 gold. A player of VIP level 4 is therefore the one
    // whose next level has a price here.
    Value normal = Value::table();
    Value five = Value::table();
    five.set("gold", Value(3000));
    normal.set(5, five);
    Value vip = Value::table();
    vip.set("normal", normal);
    replaceTable("VipData", vip);
    // The server's gift list: the gift of level 4 waits, that of level 3 was taken.
    play(R"([{"send": 16701, "fields": {"get_info": [{"vip_lev": 3, "get_award": 1},
                                                      {"vip_lev": 4, "get_award": 0}]}}])");
    // Among ten goals level 5 lands halfway, while 8 and 2 already rest against the bottom and top
    // ends.
    for (const Case& c : {Case{5, 50}, Case{8, 100}, Case{2, 0}}) {
        SCOPED_TRACE(c.level);
        vo->setRoleAttribute("vip_lev", Value(c.level));
        auto* page = open(6, goals(10));
        // The scroll position is read after these waits so that the page has had time to move
        // there.
        play(R"([{"wait": 0.1}, {"wait": 0.1}, {"wait": 0.1}])");
        EXPECT_NEAR(page->scroll_view->getScrolledPercentVertical(), c.percent, 0.5);
        closeWindow();
    }
    vo->setRoleAttribute("vip_lev", Value(4));
    vo->setRoleAttribute("gold_acc", Value(1200));
    auto* page = open(6, goals(10));
    // Goals start at 1, so index 4 is the goal of level 5, the next one for a player at level 4.
    // It lacks 3000 - 1200 = 1800 gold, the number looked for in the progress line.
    const auto& next = *page->item_list[4];
    ASSERT_NE(next.btn, nullptr);
    EXPECT_EQ(next.btn->getLabel()->getString(), "VIP特权");
    ASSERT_NE(next.progress, nullptr);
    EXPECT_NE(next.progress->getString().find(">1800</div>"), std::string::npos);
    const auto& own = *page->item_list[3];
    ASSERT_NE(own.btn, nullptr);
    // Level 4 has get_award 0 in the gift list, so its row offers the gift. Level 1 is not in that
    // list and has no button.
    EXPECT_EQ(own.btn->getLabel()->getString(), "可领取");
    EXPECT_EQ(page->item_list[0]->btn, nullptr);
    closeWindow();
    // At level 3 the player's own row is index 2, whose gift has get_award 1 and so reads as
    // taken.
    vo->setRoleAttribute("vip_lev", Value(3));
    page = open(6, goals(10));
    ASSERT_NE(page->item_list[2]->btn, nullptr);
    EXPECT_EQ(page->item_list[2]->btn->getLabel()->getString(), "已领取");
}

// The next level's progress line ends in the VIP picture and the level in digits.
TEST_F(RechargePageTest, TheProgressLineEndsInTheVipPictureAndTheLevelInDigits) {
    // The pictures must exist before the page is opened. Their width of 40 is a known number on
    // purpose: the position check below uses it.
    for (const char* image : {"vip/v.png", "num/num5.png"})
        testing_support::writePng(writableDir() / "resource" / image, 40, 20);
    Value normal = Value::table();
    Value five = Value::table();
    five.set("gold", Value(3000));
    normal.set(5, five);
    Value vip = Value::table();
    vip.set("normal", normal);
    replaceTable("VipData", vip);
    vo->setRoleAttribute("vip_lev", Value(4));
    vo->setRoleAttribute("gold_acc", Value(1200));
    auto* page = open(6, goals(10));
    const auto& next = *page->item_list[4];
    ASSERT_NE(next.progress, nullptr);
    const std::string line = next.progress->getString();
    EXPECT_NE(line.find(">1800</div> 升级到"), std::string::npos) << line;
    EXPECT_EQ(line.find("VIP"), std::string::npos) << "the level is no text: " << line;
    const std::string dump = engine::dumpScreenTree(*next.getRoot());
    ASSERT_NE(next.vip_img, nullptr) << dump;
    EXPECT_NE(next.vip_img->describe().find("v.png"), std::string::npos)
        << next.vip_img->describe();
    EXPECT_DOUBLE_EQ(next.vip_img->getScale(), 0.35);
    ASSERT_NE(next.vip_num, nullptr) << dump;
    EXPECT_EQ(std::string(next.vip_num->kind()), "TextAtlas");
    // describe() quotes the digits ahead of the atlas, so this matches the whole string "5" and
    // not a longer number that ends in 5.
    EXPECT_NE(next.vip_num->describe().find("\"5\" atlas="), std::string::npos)
        << next.vip_num->describe();
    EXPECT_NE(next.vip_num->describe().find("num5"), std::string::npos);
    EXPECT_DOUBLE_EQ(next.vip_num->getScale(), 0.35);
    // In a row: the text's right end, the picture, then the digits.
    const double textEnd =
        next.progress->getPositionX() + next.progress->getContentSize().width / 2;
    // Adding half the width to the position gives the right end because the text stands centred on
    // its position. The digits start 40 x 0.35 = 14 further on, the scaled width of the picture.
    EXPECT_DOUBLE_EQ(next.vip_img->getPositionX(), textEnd);
    EXPECT_DOUBLE_EQ(next.vip_num->getPositionX(), textEnd + 40 * 0.35);
    EXPECT_TRUE(next.vip_num->isVisible());
    // A row that is not the next level shows none of it.
    const auto& own = *page->item_list[3];
    // A row may have no digits node at all or a hidden one; both pass.
    EXPECT_TRUE(!own.vip_num || !own.vip_num->isVisible());
}

// The header bar's two captions stand on a strip that spans it.
TEST_F(RechargePageTest, TheHeaderBarIsAStripUnderItsCaptions) {
    // Written before the opening so that the strip has a picture whose name describe() can give.
    testing_support::writePng(writableDir() / "resource" / "common" / "bg_title.png");
    auto* page = open(6, goals(2));
    ASSERT_NE(page, nullptr);
    const engine::NodePtr header = page->rootWnd()->findDescendantByName("bottom_title");
    ASSERT_NE(header, nullptr);
    const std::string dump = engine::dumpScreenTree(*header);
    const engine::NodePtr strip = header->findDescendantByName("header_strip");
    ASSERT_NE(strip, nullptr) << dump;
    EXPECT_NE(strip->describe().find("bg_title"), std::string::npos) << strip->describe();
    // Strip and header must have the same size, so a change to one needs the other changed too.
    EXPECT_EQ(strip->getContentSize(), (engine::Size{873, 34}));
    EXPECT_EQ(header->getContentSize(), (engine::Size{873, 34}));
}

}  // namespace
