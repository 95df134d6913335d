/*
 * A ranking page inside the event window is driven by played server messages and judged by its
 * labels, head places, rows and buttons. The fixture's open shows the window, answers the holiday
 * list and then the page's record request, and returns the page or null if another kind is
 * showing. Later 16603 messages for the same holiday update that page in place, which is how the
 * tests check caps and repeated keywords. The last test runs the couple variant, whose pairs come
 * from a separate ranking request.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_nodes.h"
#include "game/action/hefu/action_love_rank_view.h"
#include "game/action/hefu/action_new_intensify_tips.h"
#include "game/action/hefu/action_new_rank_view.h"
#include "game/action/kaifu/action_rank_head.h"
#include "game/action/kaifu/action_rank_item.h"
#include "game/action/rank/action_rank_panel.h"
#include "game/action/rank/rank_testing.h"
#include "game/action/view/action_panel.h"
#include "game/server_list_caps.h"
#include "services/game_net.h"

namespace {

using engine::Value;
using rank_testing::entry;
using rank_testing::text;
using rank_testing::tier;

class NewRankTest : public rank_testing::RankTest {
  protected:
    // Tips belong to a manager shared by the whole process, so a box opened by one test would
    // still be there for the next unless it is hidden here.
    void TearDown() override {
        common::CommonTipsManager::getInstance().hideTips();
        RankTest::TearDown();
    }
    // Opens the event window on one holiday of `panelType` and answers its record.
    game::ActionNewRankView* open(int64_t bid, int64_t panelType, const std::string& fields) {
        // The fields argument is raw JSON members without braces, and the comma before it is added
        // only when it is not empty. In the raw string the doubled backslash reaches the page as a
        // backslash followed by n, which the page has to turn into a real line break.
        const std::string b = std::to_string(bid);
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        answerList(game::ActionIDConstants::YunYing, R"([{"bid": )" + b + R"(, "panel_type": )" +
                                                         std::to_string(panelType) +
                                                         R"(, "rule_str": "第一行\\n第二行"}])");
        // The page's own request must be seen before its record is sent. An update that comes
        // without a request is played by the tests themselves.
        play(R"([{"expect": 16603, "fields": {"bid": )" + b + R"(}},
                 {"send": 16603, "fields": {"bid": )" +
             b + (fields.empty() ? "" : ", ") + fields + "}}]");
        return page();
    }
    // Gives null when the current page is of another type, which is why tests assert on open
    // before they use it.
    static game::ActionNewRankView* page() {
        return dynamic_cast<game::ActionNewRankView*>(ctrl().getMainPanel()->currentPage());
    }
    // Counts only visible heads, because a head may exist in the map and be hidden.
    static size_t shownHeads() {
        size_t n = 0;
        for (const auto& [place, head] : page()->heads())
            if (head->getRoot()->isVisible()) ++n;
        return n;
    }
};

TEST_F(NewRankTest, AnEmptyRecordShowsThreeWaitingPlacesAndNoButtons) {
    // The record has only a remaining time of 0, so the texts below are what the page shows with
    // no rank, tiers or leaders.
    ASSERT_NE(open(7035, 61, R"("remain_sec": 0)"), nullptr);
    EXPECT_EQ(shownHeads(), 3u);
    EXPECT_EQ(text(page()->heads().at(2)->name_label), "虚位以待");
    EXPECT_FALSE(page()->left_arrow->isVisible());
    EXPECT_EQ(text(page()->caoZuoLabel), "操作");
    action_testing::expectHeaderBar(page()->rootWnd(), "rank_header");
    EXPECT_EQ(text(page()->rank_label), "暂未上榜");
    EXPECT_EQ(text(page()->time_label), "排行活动已结算");
    EXPECT_EQ(page()->rule_label->getString(), "第一行\n第二行");
    // Null rather than hidden: without a keyword the button is not made at all.
    EXPECT_EQ(page()->rank_btn, nullptr);
}

TEST_F(NewRankTest, TheFirstTiersArgumentsSetTheHeaderAndTheNumberOfPlaces) {
    // Key 12 carries the score needed, 10, which changes the header and appears in the row. Key 13
    // carries the number of head places, 5.
    const std::string tiers =
        "[" + tier(1, "第1名", 0, "[]", R"([{"key": 12, "val": 10}, {"key": 13, "val": 5}])") + "]";
    ASSERT_NE(open(7035, 61,
                   R"("finish": 5, "aim_list": )" + tiers + R"(, "rank_list": [)" +
                       entry(1, "甲", 1) + "," + entry(2, "乙", 2) + "]"),
              nullptr);
    EXPECT_EQ(text(page()->caoZuoLabel), "最低领取积分");
    // Two leaders fill places 1 and 2 and the other three wait. With five places the arrow
    // appears, whereas the three places of the empty record leave it hidden.
    EXPECT_EQ(shownHeads(), 5u);
    EXPECT_TRUE(page()->left_arrow->isVisible());
    EXPECT_EQ(text(page()->heads().at(2)->name_label), "乙");
    EXPECT_EQ(text(page()->heads().at(3)->name_label), "虚位以待");
    EXPECT_EQ(text(page()->rank_label), "5");
    EXPECT_EQ(text(rank_testing::named(page()->rows()[0]->getRoot(), "label")), "10");
}

// Every leader the ranking keeps has its head place, past the first fifty too; a layout count
// past what a ranking keeps lays out no more places than that.
TEST_F(NewRankTest, EveryKeptLeaderHasAHeadPlace) {
    // Builds 120 entries with falling scores, 999 down to 880, so the place order and the score
    // order agree.
    std::string leaders;
    for (int i = 1; i <= 120; ++i)
        leaders += (i > 1 ? "," : "") + entry(i, "名" + std::to_string(i), 1000 - i);
    ASSERT_NE(open(7035, 61, R"("rank_list": [)" + leaders + "]"), nullptr);
    EXPECT_EQ(shownHeads(), 120u);
    EXPECT_EQ(text(page()->heads().at(120)->name_label), "名120");

    // 4000000000 does not fit a signed 32-bit integer, so the count has to be limited before it is
    // narrowed or used to build heads. The limit expected is the list cap of the same message.
    const std::string tiers =
        "[" + tier(1, "第1名", 0, "[]", R"([{"key": 13, "val": 4000000000}])") + "]";
    play(R"([{"send": 16603, "fields": {"bid": 7035, "aim_list": )" + tiers + "}}]");
    EXPECT_EQ(shownHeads(), game::serverListCapOf(16603, "rank_list"));
}

TEST_F(NewRankTest, AHolidayOutsideTheHeaderTableKeepsItsHeader) {
    const std::string tiers = "[" + tier(1, "第1名", 0, "[]", R"([{"key": 12, "val": 10}])") + "]";
    // The tier has the same key 12 argument as the test above, so only the holiday number can be
    // what keeps the default header.
    ASSERT_NE(open(97035, 61, R"("aim_list": )" + tiers), nullptr);
    EXPECT_EQ(text(page()->caoZuoLabel), "操作");
}

TEST_F(NewRankTest, TheCountdownEndsAtSettlement) {
    ASSERT_NE(open(7036, 61, R"("remain_sec": 2)"), nullptr);
    const auto& label = page()->time_label;
    EXPECT_EQ(text(label), "活动结束剩余时间：" + common::TimeTool::GetTimeFormatDayII(2));
    // Waits slightly longer than a second, so that one tick has surely passed and a second one has
    // not: 2 becomes 1, and the next wait reaches 0 and the settled text.
    play(R"([{"wait": 1.02}])");
    EXPECT_EQ(text(label), "活动结束剩余时间：" + common::TimeTool::GetTimeFormatDayII(1));
    play(R"([{"wait": 1.02}])");
    EXPECT_EQ(text(label), "排行活动已结算");
}

TEST_F(NewRankTest, KeywordsMakeTheirButtonsOnce) {
    ASSERT_NE(open(7050, 61, R"("client_reward": "sky_treasure")"), nullptr);
    ASSERT_NE(page()->rank_btn, nullptr);
    EXPECT_EQ(rank_testing::firstLabel(page()->rank_btn->getRoot()), "寻宝排行");
    ASSERT_NE(page()->tips_btn, nullptr);
    ASSERT_NE(page()->link_btn, nullptr);
    EXPECT_FALSE(page()->link_btn->isVisible());  // the hunt is not open
    // The address is kept to show that the second record reuses the link button instead of making
    // another.
    const auto* before = page()->link_btn.get();
    // Taken from the game's clock, not the machine's, so that the end time an hour later still
    // lies ahead for the page.
    const auto now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    // The hunt's status goes first and the page's record second, so the page already finds holiday
    // 5067 open when it handles the keyword again.
    play(R"([{"send": 16605, "fields": {"status": [{"bid": 5067, "code": 1, "end_time": )" +
         std::to_string(now + 3600) + R"(}]}},
             {"send": 16603, "fields": {"bid": 7050, "client_reward": "sky_treasure"}}])");
    EXPECT_EQ(page()->link_btn.get(), before);
    EXPECT_TRUE(page()->link_btn->isVisible());

    // "lookstar" without its text opens an empty tips box; other keywords make no button.
    play(R"([{"send": 16603, "fields": {"bid": 7050, "client_reward": "nothing"}}])");
    // A keyword without a meaning makes no button and takes none away: the one made for
    // sky_treasure keeps its text.
    EXPECT_EQ(rank_testing::firstLabel(page()->rank_btn->getRoot()), "寻宝排行");
}

// Three materials of the shipped item table, scored as the designers would.
Value pointRows(int64_t secondId) {
    // The rows are numbered 1, 2, 3 through size() + 1. Only the second id varies, so a caller can
    // swap a known item for an unknown one and keep the row count.
    Value rows = Value::table();
    for (const auto& [id, point] :
         {std::pair<int64_t, int64_t>{10001, 10}, {secondId, 30}, {10005, 100}}) {
        Value row = Value::table();
        row.set("id", Value(id));
        row.set("point", Value(point));
        rows.set(rows.size() + 1, row);
    }
    return rows;
}

TEST_F(NewRankTest, TheStrengthenTipsListTheKnownMaterialsOnly) {
    // The table is replaced before the tap, since the tips box is built from it when it opens.
    replaceTable("IntensifyPointConfig", pointRows(10003));
    ASSERT_NE(open(7051, 61, R"("client_reward": "qianghuaRank")"), nullptr);
    rank_testing::tapNode(page()->tips_btn->getRoot());
    // From here on this name hides the fixture's open, so the window has to be opened above.
    const auto& open = common::CommonTipsManager::getInstance().tipsList();
    ASSERT_EQ(open.size(), 1u);
    auto tips = std::dynamic_pointer_cast<game::ActionNewIntensifyTips>(open.front());
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getContentSize().width, 360);
    const double full = tips->getContentSize().height;

    // A row whose item is unknown takes no room.
    replaceTable("IntensifyPointConfig", pointRows(999999));
    auto fewer = game::ActionNewIntensifyTips::New();
    // Three known rows against two: the difference is the height of one row, 28. The names are
    // counted as well, to show that the unknown item left no label behind.
    EXPECT_EQ(full - fewer->getContentSize().height, 28);
    size_t names = 0;
    for (const auto& c : fewer->root_wnd->getChildren())
        if (c->getName() == "item_name") ++names;
    EXPECT_EQ(names, 2u);
}

TEST_F(NewRankTest, TheCouplePageAsksTheCoupleRankingOnceAndShowsItsPairs) {
    ASSERT_NE(open(7060, 62, R"("finish": 3)"), nullptr);
    auto* love = dynamic_cast<game::ActionLoveRankView*>(page());
    ASSERT_NE(love, nullptr);
    // Blank and not "3": this page does not take the finish of the holiday record as the rank, but
    // waits for the couple ranking.
    EXPECT_EQ(text(love->rank_label), "");
    // The same holiday record is sent a second time to see whether it triggers another couple
    // request. The last check of the test allows only one.
    play(R"([{"expect": 12994, "fields": {"ord": 0, "num": 3, "flag": 1}},
             {"send": 16603, "fields": {"bid": 7060, "finish": 3}}])");
    EXPECT_EQ(text(love->rank_label), "暂未上榜");  // no couple ranking yet
    const std::string role =
        R"({"rid": 1, "srv_id": "s", "name": "A", "sex": 0, "career": 1, "lev": 9})";
    const std::string role2 =
        R"({"rid": 2, "srv_id": "s", "name": "B", "sex": 1, "career": 2, "lev": 9})";
    // The pairs come out of order, ord 2 before ord 1, and still land by place, with ord 1 in
    // couple_heads[0]. The pair at ord 2 has one role only and is shown as waiting, like place 3,
    // which has no entry.
    play(R"([{"send": 12994, "fields": {"my_ord": 7, "rank_list": [
               {"ord": 2, "role_list": [)" +
         role + "]}," + R"({"ord": 1, "role_list": [)" + role + "," + role2 + "]}]}}]");
    EXPECT_EQ(text(love->couple_heads[0].left->name_label), "A");
    EXPECT_EQ(text(love->couple_heads[0].right->name_label), "B");
    EXPECT_FALSE(love->couple_heads[0].left->sex_icon->isVisible());
    EXPECT_EQ(text(love->couple_heads[1].left->name_label), "虚位以待");
    EXPECT_EQ(text(love->couple_heads[2].right->name_label), "虚位以待");
    EXPECT_EQ(text(love->rank_label), "7");
    EXPECT_EQ(sentField(12994, "num"), std::vector<int64_t>{3});
}

}  // namespace
