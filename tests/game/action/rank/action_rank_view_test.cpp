/*
 * Drives the merged-server ranking page of the event window with scripted server messages and
 * checks what the player would then see. The fixture's open() lists two rankings, answers the
 * linked holiday's record and the first ranking's own, and returns the page on show. Tests then
 * push further records, tap nodes or let time pass, and read the result from rows() and the page's
 * widgets. Ranking 96001 is paired with linked holiday 96101 and 96002 with 96102, and the linked
 * tiers follow the ranking's own in the list. The last test builds one reward row alone, without
 * the window.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "common/time_tool.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/action_rank_head.h"
#include "game/action/kaifu/action_rank_item.h"
#include "game/action/kaifu/action_rank_view.h"
#include "game/action/rank/action_rank_panel.h"
#include "game/action/rank/rank_testing.h"
#include "game/action/view/action_panel.h"
#include "services/game_net.h"
#include "services/view_manager.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using rank_testing::entry;
using rank_testing::firstLabel;
using rank_testing::named;
using rank_testing::text;
using rank_testing::tier;
using Strings = std::vector<std::string>;

class RankViewTest : public rank_testing::RankTest {
  protected:
    // Opens the event window on the merged-server rankings and answers both records of the
    // first one.
    game::ActionRankView* open(const std::string& ranking, const std::string& linked) {
        // `ranking` is a whole fields object and has to carry its own bid, while `linked` is only
        // the tier array, since the script below wraps it with bid 96101. Both are pasted into the
        // JSON as they stand.
        ctrl().openMainPanel(game::ActionIDConstants::HeFu);
        answerList(game::ActionIDConstants::HeFu,
                   R"([{"bid": 96001, "panel_type": 60, "aim_title": "等级榜"},
                       {"bid": 96002, "panel_type": 60, "aim_title": "战力榜"}])");
        // Opening the tab sends two requests, the linked holiday's before the ranking's. The
        // answers come in the same order, so the ranking's record is the last to land before the
        // page is read.
        play(R"([{"expect": 16603, "fields": {"bid": 96101}},
                 {"expect": 16603, "fields": {"bid": 96001}},
                 {"send": 16603, "fields": {"bid": 96101, "aim_list": )" +
             linked + R"(}},
                 {"send": 16603, "fields": )" +
             ranking + "}]");
        return page();
    }
    static game::ActionRankView* page() {
        // The cast gives null when the current page is of another class, so tests assert on
        // open()'s result before they use page() freely.
        return dynamic_cast<game::ActionRankView*>(ctrl().getMainPanel()->currentPage());
    }
    // The shown rows: "title|right text or button label".
    static Strings rows() {
        Strings out;
        for (const auto& r : page()->rows()) {
            // Rows are kept and hidden when a shorter ranking arrives, so page()->rows() can hold
            // more than the player sees.
            if (!r->isVisible()) continue;
            const auto root = r->getRoot();
            const auto label = named(root, "label");
            const auto btn = named(root, "btn");
            // The right-hand text wins when it is visible; otherwise the button's first label is
            // given in brackets. A claimed tier thus reads "20级|[已领取]" and a ranking tier
            // "第1名|自动发放".
            out.push_back(text(named(root, "title_label")) + "|" +
                          (label->isVisible() ? text(label) : "[" + firstLabel(btn) + "]"));
        }
        return out;
    }
};

TEST_F(RankViewTest, TheListJoinsTheRankingsTiersAndTheLinkedClaimsAndScrollsToTheFirstClaim) {
    // The ranking tabs' art, so that a tab has a size a finger lands on.
    for (const char* art : {"btn35_select", "btn35_unselect"})
        testing_support::writePng(writableDir() / "resource" / "btn" / (std::string(art) + ".png"),
                                  120, 50);
    // The art was written just now, so lookups cached earlier must not answer for it.
    engine::FileUtils::getInstance().purgeCachedEntries();
    // The second tier carries argument 12 with 500, which takes the place of the usual 自动发放 text
    // on its row.
    const std::string ranking =
        R"({"bid": 96001, "remain_sec": 3600, "finish": 0, "aim_list": [)" + tier(1, "第1名", 0) +
        "," + tier(2, "第2-3名", 0, "[]", R"([{"key": 12, "val": 500}])") + "," +
        tier(3, "第4-10名", 0) + R"(], "rank_list": [)" + entry(1, "甲", 90) + "]}";
    // Linked tiers show a button worded by status: 0 is 未达成, 1 is 可领取, 2 is 已领取. The last tier
    // carries argument 11 and so shows text in place of the button, though its status is 0.
    const std::string linked = "[" + tier(11, "10级", 0) + "," + tier(12, "20级", 2) + "," +
                               tier(13, "30级", 1) + "," +
                               tier(14, "40级", 0, "[]", R"([{"key": 11, "val": 1}])") + "]";
    ASSERT_NE(open(ranking, linked), nullptr);
    EXPECT_EQ(rows(),
              (Strings{"第1名|自动发放", "第2-3名|500", "第4-10名|自动发放", "10级|[未达成]",
                       "20级|[已领取]", "30级|[可领取]", "40级|自动发放"}));
    // The claimable 30级 is the sixth of seven rows, and 600 / 7 = 85.7 is rounded up.
    EXPECT_EQ(page()->scrolled_percent, 86);  // ceil(100 x 6 / 7)
    // The record's finish is 0, which the page words as not yet ranked.
    EXPECT_EQ(text(page()->rank_label), "暂未上榜");

    // A tab with a shorter ranking: the rows left over hide, the requirement number goes.
    const auto tab = page()->tab_bar->getBtnByName(Value(96002));
    ASSERT_NE(tab, nullptr);
    rank_testing::tapNode(tab->getRoot());
    // Choosing the second ranking asks for its own pair of records, again the linked one first.
    // Two tiers now replace seven, and the row that showed 500 has to turn into one with a button.
    play(R"([{"expect": 16603, "fields": {"bid": 96102}},
             {"expect": 16603, "fields": {"bid": 96002}},
             {"send": 16603, "fields": {"bid": 96102, "aim_list": [)" +
         tier(21, "充值", 1) + R"(]}},
             {"send": 16603, "fields": {"bid": 96002, "finish": 5, "aim_list": [)" +
         tier(22, "第1名", 0) + "]}}]");
    EXPECT_EQ(rows(), (Strings{"第1名|自动发放", "充值|[可领取]"}));
    // A finish above 0 is shown as the place itself.
    EXPECT_EQ(text(page()->rank_label), "5");
    EXPECT_EQ(page()->btn->getRoot() != nullptr, true);
    // The button names the ranking now chosen, so it has to change along with the tab.
    EXPECT_EQ(firstLabel(page()->btn->getRoot()), "战力排行");
}

// The rankings of a group share one tab of the window; the page holds a tab for each.
TEST_F(RankViewTest, TheRankingsShareOneTabOfTheWindow) {
    ASSERT_NE(open(R"({"bid": 96001})", "[]"), nullptr);
    // Only children that are widgets count as tabs; other nodes in the bar are passed over.
    const auto tabsOf = [](const engine::NodePtr& bar) {
        size_t n = 0;
        for (const auto& c : bar->getChildren())
            if (std::dynamic_pointer_cast<engine::Widget>(c)) ++n;
        return n;
    };
    // The server listed two holidays, yet the window shows one tab for them and the page's own bar
    // shows two.
    EXPECT_EQ(tabsOf(named(ctrl().getMainPanel()->tabScroll(), "action_tabs")), 1u);
    EXPECT_EQ(tabsOf(page()->tab_bar->getRoot()), 2u);
    EXPECT_EQ(firstLabel(page()->btn->getRoot()), "等级排行");
}

// A ranking tier claimed over the real socket flies its rewards to the bag, and a second tap
// while the claim is on its way sends nothing.
TEST_F(RankViewTest, AClaimedLinkedTierFliesItsRewardsToTheBag) {
    const std::string items = R"([{"bid": 101, "num": 2}, {"bid": 102, "num": 1}])";
    ASSERT_NE(open(R"({"bid": 96001, "aim_list": [)" + tier(1, "第1名", 0) + "]}",
                   "[" + tier(7, "10级", 1, items) + "]"),
              nullptr);
    // Row 0 is the ranking's own tier, so the linked tier with the button is row 1.
    const auto btn = named(page()->rows()[1]->getRoot(), "btn");
    rank_testing::tapNode(btn);
    rank_testing::tapNode(btn);
    EXPECT_EQ(lastToast(), "正在领取中。。。");
    // The claim names the linked holiday 96101, not the ranking 96001 whose page is open.
    play(R"([{"expect": 16604, "fields": {"bid": 96101, "aim": 7, "arg": 0}},
             {"send": 16604, "fields": {"code": 1, "msg": "领取成功"}}])");
    EXPECT_EQ(sentField(16604, "aim"), std::vector<int64_t>{7});
    // The flight is recorded by item bid alone, in the order of the reward list; the amounts 2 and
    // 1 play no part.
    EXPECT_EQ(flown, (std::vector<int64_t>{101, 102}));
    // A pushed record refreshes the row in place.
    play(R"([{"send": 16603, "fields": {"bid": 96101, "aim_list": [)" + tier(7, "10级", 2, items) +
         "]}}]");
    EXPECT_EQ(rows(), (Strings{"第1名|自动发放", "10级|[已领取]"}));
}

TEST_F(RankViewTest, HeadPlacesShowTheFirstThreeAndWaitForTheRest) {
    std::string list = "[";
    for (int i = 1; i <= 5; ++i)
        list += (i > 1 ? "," : "") + entry(i, "玩家" + std::to_string(i), 10 * i);
    list += "]";
    ASSERT_NE(open(R"({"bid": 96001, "rank_list": )" + list + "}", "[]"), nullptr);
    // The same heads are read again after the push below, which refills them in place.
    const auto& heads = page()->rank_heads;
    EXPECT_EQ(text(heads[0]->name_label), "玩家1");
    EXPECT_EQ(text(heads[2]->name_label), "玩家3");
    EXPECT_EQ(text(heads[0]->lev_label), "等级：10");
    EXPECT_TRUE(heads[0]->sex_icon->isVisible());
    // A list of one leaves places two and three without a player. They have to drop the earlier
    // names, icons and levels, not keep them.
    play(R"([{"send": 16603, "fields": {"bid": 96001, "rank_list": [)" + entry(1, "甲", 9) +
         "]}}]");
    EXPECT_EQ(text(heads[0]->name_label), "甲");
    EXPECT_EQ(text(heads[1]->name_label), "虚位以待");
    EXPECT_FALSE(heads[1]->sex_icon->isVisible());
    EXPECT_FALSE(heads[1]->lev_label->isVisible());

    // The record fills three heads here, so a head for place 4 is built by hand on the page's
    // container. Beyond the third place the number is drawn in text and the picture is hidden.
    game::ActionRankHead fourth(page()->top_container);
    fourth.setRankNum(4);
    EXPECT_TRUE(fourth.rank_num->isVisible());
    EXPECT_EQ(text(fourth.rank_num), "4");
    EXPECT_FALSE(fourth.rank_img->isVisible());
}

TEST_F(RankViewTest, TheTimeLineShowsTheAnnouncementDateOrTheCountdown) {
    ASSERT_NE(open(R"({"bid": 96001, "remain_sec": 90000})", "[]"), nullptr);
    // The date is that of the last second of the event, hence the minus one: an event ending
    // exactly at midnight is announced under the day before. The tm fields count years from 1900
    // and months from 0.
    const auto date = [](int64_t remain) {
        const auto at = static_cast<std::time_t>(services::GameNet::getInstance().getTime()) +
                        static_cast<std::time_t>(remain - 1);
        std::tm local{};
        localtime_r(&at, &local);
        return std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) +
               "月" + std::to_string(local.tm_mday) + "日揭榜";
    };
    const auto& label = page()->time_label;
    EXPECT_EQ(text(label), date(90000));
    play(R"([{"wait": 1.05}])");
    EXPECT_EQ(text(label), date(90000));  // the date stays

    // Exactly one day left still shows the date. One tick later 86399 is under a day, and the line
    // changes to the countdown.
    play(R"([{"send": 16603, "fields": {"bid": 96001, "remain_sec": 86400}}])");
    EXPECT_EQ(text(label), date(86400));
    play(R"([{"wait": 1.05}])");
    EXPECT_EQ(text(label), "活动结束剩余时间：" + common::TimeTool::GetTimeFormatTwo(86399));

    play(R"([{"send": 16603, "fields": {"bid": 96001, "remain_sec": 0}}])");
    EXPECT_EQ(text(label), "排行活动已结算");
}

TEST_F(RankViewTest, ARankingTabLightsWhenItsLinkedHolidayHasSomethingToClaim) {
    ASSERT_NE(open(R"({"bid": 96001})", "[]"), nullptr);
    // The list gives the claims waiting per holiday. The ranking itself has none, so the light on
    // its tab can come only from the linked 96101.
    play(R"([{"send": 16602, "fields": {"type": 3, "holiday_list": [
               {"bid": 96101, "can_get_num": 1}, {"bid": 96001, "can_get_num": 0}]}}])");
    const auto& bar = page()->tab_bar;
    const auto* lit = bar->getBtnByName(Value(96001))->getCircleIcon();
    ASSERT_NE(lit, nullptr);
    EXPECT_TRUE(lit->isVisible());
    // A tab may have no icon at all, which counts as unlit just as a hidden icon does.
    EXPECT_FALSE(bar->getBtnByName(Value(96002))->getCircleIcon() &&
                 bar->getBtnByName(Value(96002))->getCircleIcon()->isVisible());
}

// The window's shared tab of the rankings lights for a claim of any ranking's linked holiday.
TEST_F(RankViewTest, TheSharedTabLightsForTheSecondRankingsLinkedHoliday) {
    ASSERT_NE(open(R"({"bid": 96001})", "[]"), nullptr);
    play(R"([{"send": 16602, "fields": {"type": 3, "holiday_list": [
               {"bid": 96102, "can_get_num": 1}]}}])");
    // The shared tab is found under the first ranking's bid, although the claim belongs to the
    // second one's linked holiday.
    const auto tab = ctrl().getMainPanel()->tabBar->getBtnByName(Value(96001));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getCircleIcon(), nullptr);
    EXPECT_TRUE(tab->getCircleIcon()->isVisible());
    const auto* own = page()->tab_bar->getBtnByName(Value(96002))->getCircleIcon();
    EXPECT_TRUE(own && own->isVisible());
}

// The reward row's own arguments: a split of the items (7, 8), text only (11) and the
// requirement (12).
TEST_F(RankViewTest, ATiersArgumentsPickItsItemsAndItsRightHandSide) {
    auto parent = engine::Layout::create();
    services::ViewManager::getInstance().getMainScene()->addChild(parent);
    const auto made = game::ActionRankItem::New(&ctrl(), parent, 5);
    auto& row = *made;
    using Args = std::vector<game::HolidayAim::Arg>;
    struct Case {
        Args args;
        bool withButton;
        std::vector<int64_t> items;
        std::string right;  // the text, or "[button]"
    };
    // Argument 7 gives where the five items are split and 8 which side is shown: with 7 at 2, a 1
    // in 8 gives items 1 and 2, a 0 gives 3 to 5. A split at 9, past the end, shows them all, and
    // so does 7 without 8. Argument 11 puts text on the right even where a button was asked for.
    const std::vector<Case> cases = {
        {{{7, 2}, {8, 1}}, false, {1, 2}, "自动发放"},
        {{{7, 2}, {8, 0}}, false, {3, 4, 5}, "自动发放"},
        {{{7, 9}, {8, 1}}, false, {1, 2, 3, 4, 5}, "自动发放"},
        {{{7, 2}}, false, {1, 2, 3, 4, 5}, "自动发放"},
        {{{12, 300}}, false, {1, 2, 3, 4, 5}, "300"},
        {{}, true, {1, 2, 3, 4, 5}, "[button]"},
        {{{11, 1}}, true, {1, 2, 3, 4, 5}, "自动发放"},
    };
    for (const Case& c : cases) {
        game::HolidayAim aim;
        aim.aim = 1;
        // The status is the same for each case, so the right-hand side varies only with the
        // arguments and withButton.
        aim.status = 1;
        aim.item_list = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
        aim.int_args = c.args;
        row.updateHolidayVo(aim, {}, c.withButton);
        std::vector<int64_t> shownItems;
        // One row serves all the cases, so cells left from a longer case may still exist hidden
        // and are skipped.
        for (const auto& cell : row.cells())
            if (cell->getRoot()->isVisible()) shownItems.push_back(cell->bid);
        EXPECT_EQ(shownItems, c.items) << c.right << " " << c.args.size();
        const auto label = named(row.getRoot(), "label");
        EXPECT_EQ(label->isVisible() ? text(label) : "[button]", c.right)
            << c.right << " " << c.args.size();
        // Exactly one of the text and the button may be visible.
        EXPECT_NE(label->isVisible(), named(row.getRoot(), "btn")->isVisible())
            << c.right << " " << c.args.size();
    }
    // The row is torn down by hand, before the parent it stands in leaves the scene.
    row.DeleteMe();
    parent->removeFromParent();
}

}  // namespace
