/*
 * The ranking window is tested as a whole: a column of tabs, one for each ranking holiday, and a
 * page that joins the reward rows of up to three related holidays. Choosing a tab sends one
 * request per holiday, and the answers are merged into one list that scrolls to a row ready to be
 * claimed. The tests open the window with a fixed holiday list, play the server's side and compare
 * the rows, tabs and requests as plain strings. Those that play no answers check what the page
 * takes from the list alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_nodes.h"
#include "game/action/kaifu/action_rank_head.h"
#include "game/action/kaifu/action_rank_item.h"
#include "game/action/rank/action_rank_panel.h"
#include "game/action/rank/action_rank_right_view.h"
#include "game/action/rank/rank_testing.h"
#include "game/mainui/main_ctrl.h"
#include "support/finger.h"
#include "support/screen_box.h"

namespace {

using engine::Value;
using rank_testing::named;
using rank_testing::text;
using rank_testing::tier;
using Strings = std::vector<std::string>;

// 5100 has another panel type and must get no tab. The remaining times cover under a day, over a
// day and ended. The title of 6007 contains path characters, to see that it is not used as a
// resource name.
constexpr const char* kList = R"([
    {"bid": 6001, "panel_type": 99, "title": "lev", "title2": "0", "ico": "10001",
     "top_banner": "0", "rule_str": "规则", "remain_sec": 3600},
    {"bid": 6002, "panel_type": 99, "title": "power", "title2": "12", "top_banner": "35000",
     "remain_sec": 90000},
    {"bid": 5100, "panel_type": 1, "remain_sec": 100},
    {"bid": 6007, "panel_type": 99, "title": "../up", "title2": "a/b", "remain_sec": 0}])";

// The claimable argument is a position counted from 1, not a goal number: tiers(20, 2, 2) gives
// goals 20 and 21 and marks 21. A tier's reward is item 200 plus its goal, so goal 12 pays item
// 212.
std::string tiers(int64_t first, int64_t count, std::optional<int64_t> claimable = {}) {
    std::string out = "[";
    for (int64_t i = 0; i < count; ++i)
        out += (i ? "," : "") +
               tier(first + i, "档" + std::to_string(first + i),
                    claimable && *claimable == i + 1 ? 1 : 0,
                    R"([{"bid": )" + std::to_string(200 + first + i) + R"(, "num": 1}])");
    return out + "]";
}

class RankPanelTest : public rank_testing::RankTest {
  protected:
    // Dereferences the controller's pointer, so it may be called only after the window has been
    // opened.
    static game::ActionRankPanel& panel() { return *ctrl().getActionRankPanel(); }
    static game::ActionRankRightView* page() {
        return dynamic_cast<game::ActionRankRightView*>(panel().currentPage());
    }
    // Answers only the holiday list. The requests for the chosen tab's holidays are left to the
    // test, since their number and order are often what is being checked.
    void open(std::optional<int64_t> bid) {
        ctrl().openActionRankPanel(game::ActionIDConstants::KaiFu, std::nullopt, bid);
        answerList(game::ActionIDConstants::KaiFu, kList);
    }
    // Writes a visible row as goal, kind and holiday, for example "20 claim 6107". Hidden rows are
    // skipped. The word claim means that the button is visible, not that the reward is ready.
    static Strings rows() {
        Strings out;
        for (const auto& r : page()->rows()) {
            if (!r->isVisible()) continue;
            const auto btn = named(r->getRoot(), "btn");
            out.push_back(std::to_string(r->getAim().value_or(0)) +
                          (btn->isVisible() ? " claim " : " auto ") +
                          std::to_string(r->getHolidayBid().value_or(0)));
        }
        return out;
    }
    static std::vector<std::string> tabNames() {
        std::vector<std::string> out;
        for (const auto& t : panel().tabBar->getBtnTabel())
            out.push_back(t->getName().toText());
        return out;
    }
};

TEST_F(RankPanelTest, TheWindowHasOneTabPerRankingAndAsksTheThirdLinkedAndOwnHolidays) {
    open(6007);
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(tabNames(), (Strings{"6001", "6002", "6007"}));
    // The requests run from the third holiday through the linked one to the tab's own, 6207, 6107,
    // 6007, so the ranking itself is asked for last.
    play(R"([{"expect": 16603, "fields": {"bid": 6207}},
             {"expect": 16603, "fields": {"bid": 6107}},
             {"expect": 16603, "fields": {"bid": 6007}},
             {"send": 16603, "fields": {"bid": 6207, "aim_list": )" +
         tiers(30, 1) + R"(}},
             {"send": 16603, "fields": {"bid": 6107, "aim_list": )" +
         tiers(20, 2, 2) + R"(}},
             {"send": 16603, "fields": {"bid": 6007, "remain_sec": 0, "aim_list": )" +
         tiers(1, 1) + "}}]");
    ASSERT_NE(page(), nullptr);
    // The rows stand in the reverse order of the requests, own holiday first. Both rows of 6107
    // have the button although only goal 21 is ready; it is the third of four rows, hence the 75
    // below.
    EXPECT_EQ(rows(), (Strings{"1 auto 6007", "20 claim 6107", "21 claim 6107", "30 claim 6207"}));
    EXPECT_EQ(page()->scrolled_percent, 75);  // ceil(3 / 4 x 100)
    action_testing::expectHeaderBar(page()->rootWnd(), "rank_header");
    EXPECT_EQ(text(page()->time_label), "排行活动已结算");
    // A server name that is no plain resource name draws the default art.
    EXPECT_EQ(page()->title_image->getRenderFile(), "");

    // The screen tree: the tab column, the page's top area and its list.
    const std::string tree = engine::dumpScreenTree(*panel().getRootWnd());
    for (const char* node : {"rank_tabs", "right_panel", "rank_page", "rank_head1", "rank_list",
                             "top_btn", "rank_label"})
        EXPECT_NE(tree.find(node), std::string::npos) << node;

    // Back to a tab without a third holiday: two requests, and the third rows go.
    panel().openTabByName(std::nullopt, 6001);
    play(R"([{"expect": 16603, "fields": {"bid": 6101}},
             {"expect": 16603, "fields": {"bid": 6001}},
             {"send": 16603, "fields": {"bid": 6101, "aim_list": )" +
         tiers(10, 5, 3) + R"(}},
             {"send": 16603, "fields": {"bid": 6001, "finish": 0, "aim_list": )" +
         tiers(1, 3) + "}}]");
    // Three own rows and five linked ones. Row 30 of the earlier tab is gone.
    EXPECT_EQ(rows().size(), 8u);
    // The third linked tier, goal 12, comes after three own rows and so is row 6: 6 / 8 x 100 =
    // 75.
    EXPECT_EQ(page()->scrolled_percent, 75);  // row 6 of 8
    EXPECT_EQ(text(page()->rank_label), "暂未上榜");
    EXPECT_EQ(text(page()->rank_head1->name_label), "虚位以待");
    // The complete list of requests over both tabs, which also proves that none was sent twice.
    EXPECT_EQ(sentField(16603, "bid"), (std::vector<int64_t>{6207, 6107, 6007, 6101, 6001}));

    // The player's claim of the linked holiday flies its row; a success for the ranking itself
    // (its goal claimed from elsewhere) does not.
    const auto linked =
        std::find_if(page()->rows().begin(), page()->rows().end(), [](const auto& r) {
            return r->isVisible() && r->getAim() == 12 && r->getHolidayBid() == 6101;
        });
    ASSERT_NE(linked, page()->rows().end());
    const auto btn = named((*linked)->getRoot(), "btn");
    // The row lies far down the list, so the list is dragged until the whole button is inside the
    // visible area. A tap on a button outside it would not reach the row.
    ASSERT_TRUE(testing_support::dragCellsUntil(*page()->scroll_view, {0, 80}, [&btn] {
        return testing_support::inside(testing_support::screenBox(*btn),
                                       testing_support::screenBox(*page()->scroll_view));
    }));
    rank_testing::tapNode(btn);
    // Sends a claim for the ranking itself without touching a row, standing for one made
    // elsewhere. The two answers hold nothing but a code, so the page cannot learn from them which
    // holiday was meant.
    ctrl().sender16604(6001, 1, 0);
    play(R"([{"expect": 16604, "fields": {"bid": 6101, "aim": 12}},
             {"expect": 16604, "fields": {"bid": 6001, "aim": 1}},
             {"send": 16604, "fields": {"code": 1}}, {"send": 16604, "fields": {"code": 1}}])");
    EXPECT_EQ(flown, std::vector<int64_t>{212});
}

TEST_F(RankPanelTest, TabsCarryTheLastDayTagAndTheRedCircleOfTheirLinkedHolidays) {
    open(std::nullopt);
    // Looks the tag up by name below the tab's root, so a missing node counts as no tag.
    const auto tag = [](int64_t bid) {
        return named(panel().tabBar->getBtnByName(Value(bid))->getRoot(), "last_day_tag") !=
               nullptr;
    };
    // 3600 seconds are less than a day and give the tag. 90000 are more than the 86400 of a day,
    // and 0 has already ended, so neither of those has one.
    EXPECT_TRUE(tag(6001));
    EXPECT_FALSE(tag(6002));
    EXPECT_FALSE(tag(6007));
    play(R"([{"send": 16602, "fields": {"type": 2, "holiday_list": [
               {"bid": 6102, "can_get_num": 2}, {"bid": 6101, "can_get_num": 0},
               {"bid": 6001, "can_get_num": 0}, {"bid": 5100, "can_get_num": 3}]}}])");
    // The icon pointer can be null for a tab that has had nothing to show, so it is tested before
    // its visibility.
    const auto lit = [](int64_t bid) {
        const auto* icon = panel().tabBar->getBtnByName(Value(bid))->getCircleIcon();
        return icon && icon->isVisible();
    };
    // 6102 has two rewards waiting, which lights the tab of 6002. 6101 has none, 6107 is not in
    // the message, and the three of 5100 belong to no tab.
    EXPECT_TRUE(lit(6002));
    EXPECT_FALSE(lit(6001));
    EXPECT_FALSE(lit(6007));
}

TEST_F(RankPanelTest, WithoutABidTheWindowOpensAtTheRankingOfTheOpeningDay) {
    struct Case {
        int64_t day;
        int expectedTab;
        bool scrolls;
    };
    // The tabs stand in the order 6001, 6002, 6007, so day 2 picks 6002, day 3 picks 6001 and day
    // 7 picks 6007. Only the last one makes the tab column scroll.
    for (const Case& c : {Case{2, 2, false}, Case{3, 1, false}, Case{7, 3, true}}) {
        Value world = Value::table();
        world.set("open_day", Value(c.day));
        // The opening day has to be set before open, because the tab is chosen while the window is
        // opening.
        game::MainCtrl::getInstance().world_data = world;
        open(std::nullopt);
        EXPECT_EQ(panel().tabBar->getSelectIndex(), c.expectedTab) << c.day;
        EXPECT_EQ(panel().scrolled_percent.has_value(), c.scrolls) << c.day;
        // Closing takes effect over the following frames, so two short waits let the window go
        // before the next case opens a new one.
        panel().close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
}

TEST_F(RankPanelTest, ThePageTopFollowsTheHolidaysSummary) {
    open(6001);
    // The two requests are seen but not answered, so whatever the page top shows can come only
    // from the holiday list.
    play(R"([{"expect": 16603}, {"expect": 16603}])");
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(page()->power_value->isVisible());      // top_banner "0"
    EXPECT_TRUE(page()->title_image->isTouchEnabled());  // the item icon of ico
    panel().openTabByName(std::nullopt, 6002);
    play(R"([{"expect": 16603}, {"expect": 16603}])");
    // The banner of 6002 is a real value instead of "0", so the power number appears. It has no
    // ico, so the title picture is plain art and takes no touch.
    EXPECT_TRUE(page()->power_value->isVisible());
    EXPECT_FALSE(page()->title_image->isTouchEnabled());
    EXPECT_EQ(rank_testing::firstLabel(page()->btn->getRoot()), "战力排行");
}

TEST_F(RankPanelTest, TheTopButtonOpensTheGeneralRankingOfTheTabAndClosesTheWindow) {
    std::vector<std::string> opened;
    // Notes the list name and number that the button passes on, as in "LocalRank 104". The
    // function holds a reference to the local vector and so must not be called after this test.
    base::FeatureLinks::fill("RankCtrl.openMainView", [&](const std::vector<Value>& a) {
        opened.push_back(a.at(0).toText() + " " + std::to_string(a.at(1).toInt()));
        return Value();
    });
    struct Case {
        int64_t bid;
        const char* list;
    };
    for (const Case& c :
         {Case{6001, "LocalRank 104"}, Case{6002, "LocalRank 102"}, Case{6007, "LocalRank 112"}}) {
        SCOPED_TRACE(c.bid);
        opened.clear();
        open(c.bid);
        ASSERT_NE(page(), nullptr);
        rank_testing::tapNode(named(page()->rootWnd(), "top_btn"));
        EXPECT_EQ(opened, Strings{c.list});
        // Nothing here calls close: the button itself must have started it, and the waits only let
        // it finish before the next case.
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
        EXPECT_FALSE(panel().isOpen());
    }
}

TEST_F(RankPanelTest, AHeadTogglesTheRankingRoleMenuMadeOnceWithTheRankingEntries) {
    // The recorder is installed before the window opens, so that the creation of the menu is
    // caught as well.
    const auto calls = rank_testing::recordRoleMenu();
    open(6001);
    play(R"([{"expect": 16603}, {"expect": 16603}])");
    ASSERT_NE(page(), nullptr);
    Value first = Value::table();
    first.set("name", Value("甲"));
    Value second = Value::table();
    second.set("name", Value("乙"));
    page()->openRoleChat(first);
    page()->openRoleChat(second);
    // New and createBtn appear once for two heads, so the menu is reused. Each call fills in the
    // role first and then flips the visibility, on for 甲 and off for 乙.
    EXPECT_EQ(*calls, (Strings{"RankRoleOper.New", "RankRoleOper.createBtn 私聊",
                               "RankRoleOper.setGuildVisible off", "RankRoleOper.updateRoleData 甲",
                               "RankRoleOper.setVisible on", "RankRoleOper.updateRoleData 乙",
                               "RankRoleOper.setVisible off"}));
    // Emptied so that the last check sees only what closing the window causes, the release of the
    // menu.
    calls->clear();
    panel().close();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_EQ(*calls, Strings{"RankRoleOper.DeleteMe"});
}

}  // namespace
