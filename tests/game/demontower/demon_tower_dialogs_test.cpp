// The tower's rank and first-pass reward dialogs: their tabs and team lines, the role popup's
// toggle, the reward cells made a frame apart, and the claim with its refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "engine/drawing/color_filter.h"
#include "engine/widgets/button.h"
#include "game/demontower/demon_tower_events.h"
#include "game/demontower/demon_tower_rank_ui.h"
#include "game/demontower/demon_tower_reward_ui.h"
#include "game/demontower/tower_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;

// Builds one row of the rank list. The first three arguments are all plain integers (floor,
// rounds, time), so the compiler won't notice a swap. The members differ only in name; their order
// gives the numbers in member_1, member_2 and so on.
Value team(int64_t ceng, int64_t round, int64_t time, std::vector<std::string> names) {
    Value members = Value::table();
    for (const auto& n : names)
        members.append(record({{"rid", Value(1)},
                               {"srv_id", Value("s1_3")},
                               {"name", Value(n)},
                               {"lev", Value(60)},
                               {"career", Value(2)}}));
    return record({{"ceng", Value(ceng)},
                   {"index", Value(1)},
                   {"round", Value(round)},
                   {"time", Value(time)},
                   {"member_list", members}});
}

class TowerDialogTest : public tower_testing::TowerTest {
  protected:
    // The links are recorded after the base set-up, and callsOf() then lists each call as the
    // link's name followed by its arguments. The role popup and the other feature's claim are thus
    // checked by their calls alone.
    void SetUp() override {
        TowerTest::SetUp();
        for (const char* l :
             {"RankRoleOper.New", "RankRoleOper.updateRoleData", "RankRoleOper.setPosition",
              "RankRoleOper.setVisible", "RankRoleOper.DeleteMe", "TowerCtrl.gainCrossAward"})
            recordLink(l);
    }
    // Opens the dialog before handing it the list. The caller owns the result and closes it.
    std::shared_ptr<game::DemonTowerRankUI> rankOf(const Value& list) {
        auto ui = game::DemonTowerRankUI::New();
        ui->open();
        ui->setData(list);
        return ui;
    }
    // Floor 3 and tower 40002 are fixed here, and the title and claim checks rely on them. An
    // empty `pass` stands for a floor not yet passed, which is not the same argument as false.
    std::shared_ptr<game::DemonTowerRewardUI> rewardOf(std::optional<bool> pass, const Value& items,
                                                       const Value& assets) {
        auto ui = game::DemonTowerRewardUI::New();
        ui->open();
        ui->setData(3, items, assets, pass, 40002);
        return ui;
    }
    static Value list(std::initializer_list<Value> v) {
        Value out = Value::table();
        for (const Value& e : v)
            out.append(e);
        return out;
    }
};

TEST_F(TowerDialogTest, TheRankDialogShowsThreeTabsAtMostAndTheChosenTeam) {
    // Four teams still give three tabs, one gives one, and none gives no tab.
    const struct {
        size_t teams;
        size_t tabs;
    } cases[] = {{4, 3}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        Value teams = Value::table();
        for (size_t i = 0; i < c.teams; ++i)
            teams.append(team(5, 3, 20, {"甲"}));
        auto ui = rankOf(teams);
        EXPECT_EQ(ui->tabBar->getBtnTabel().size(), c.tabs) << c.teams;
        // With no team to show, the labels must read round 1 and time 0.
        if (c.teams == 0) {
            EXPECT_EQ(ui->huihe_num->getString(), "1");
            EXPECT_EQ(ui->pass_time->getString(), "0");
        }
        ui->close();
    }

    // The tower's name in the rank line follows the selected tab, so the tab is set before the
    // dialog is made. Tab 2 gives 玲珑塔.
    tower.setSelectTabId(2);
    // Floor 105 is written as the fifth floor, 五层, just as the plain 5 of the second team is. The
    // round of 0 is a real value and shows as "0", unlike the "1" shown for an empty list.
    auto ui = rankOf(list({team(105, 0, 35, {"<b>乙", "丙", "丁"}), team(5, 2, 9, {"戊"})}));
    const std::string info = ui->rank_info->getString();
    EXPECT_NE(info.find("玲珑塔五层-第"), std::string::npos) << info;
    EXPECT_EQ(info.find("<b>"), std::string::npos) << "the leader's name is escaped";
    EXPECT_EQ(ui->huihe_num->getString(), "0");
    EXPECT_EQ(ui->pass_time->getString(), "35\"");
    EXPECT_TRUE(ui->member_ct->getChildByName("member_3"));
    ui->updateData(2);
    EXPECT_NE(ui->rank_info->getString().find("玲珑塔五层"), std::string::npos)
        << "floor 5 of the second tower stays 5";
    // The second team has one member, so the lines of the three-member team before it must have
    // been removed, not merely written over.
    EXPECT_FALSE(ui->member_ct->getChildByName("member_2"));
    // There are two teams, so index 7 must leave the second team's 9 seconds on show.
    ui->updateData(7);
    EXPECT_EQ(ui->pass_time->getString(), "9\"") << "an index beyond the list changes nothing";
    ui->close();
}

TEST_F(TowerDialogTest, EachMemberTouchFlipsTheRolePopup) {
    std::vector<std::string> shown;
    // This handler keeps the name from the call's first argument, which tells whose data the popup
    // was last given.
    base::FeatureLinks::fill("RankRoleOper.updateRoleData", [&shown](const auto& a) {
        shown.push_back(a.at(0)["name"].toText(""));
        return Value();
    });
    auto ui = rankOf(list({team(5, 3, 20, {"甲", "乙"})}));
    tap(ui->member_ct->getChildByName("member_1").get());
    // The second touch is on another member, yet it hides the popup instead of moving it: the
    // toggle does not depend on who was touched. The popup is still given the new member's data,
    // and it is made only once.
    tap(ui->member_ct->getChildByName("member_2").get());
    EXPECT_EQ(callsOf("RankRoleOper.New").size(), 1u);
    EXPECT_EQ(callsOf("RankRoleOper.setVisible"),
              (std::vector<std::string>{"RankRoleOper.setVisible true",
                                        "RankRoleOper.setVisible false"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"甲", "乙"})) << "hidden, holding the second";
    ui->close();
    // The popup outlives being hidden and is deleted when the dialog closes.
    EXPECT_EQ(callsOf("RankRoleOper.DeleteMe").size(), 1u);
}

TEST_F(TowerDialogTest, TheRewardIsClaimedOnlyWhenClaimableAndTheDialogGoesOnSuccess) {
    // In both lists the second column is the amount. 260000 is shortened to 260000 / 10000 =
    // "26.0万", while 99999 is written out in full.
    const Value items = list({Value::array({Value(35041), Value(260000), Value(1)})});
    const Value assets = list({Value::array({Value(2), Value(99999)})});
    auto ui = rewardOf(std::nullopt, items, assets);
    EXPECT_EQ(ui->title_label->getString(), "镇妖塔第三层 - 首次通过奖励");
    EXPECT_EQ(engine::getNodeFilter(*ui->upgrade_btn->getButton()).kind, engine::ColorFilter::Grey);
    // The grey button still takes touches: it answers with a toast and sends nothing.
    tap(ui->upgrade_btn->getRoot());
    EXPECT_EQ(lastToast(), "通关后才能领取");
    EXPECT_EQ(sent(13037), 0u);
    // The cells are made over several frames, so time has to pass before both exist.
    step(0.1);
    ASSERT_EQ(ui->cells.size(), 2u);
    EXPECT_EQ(ui->cells[0]->num_label->getString(), "26.0万");
    EXPECT_EQ(ui->cells[1]->num_label->getString(), "99999");
    ui->close();

    ui = rewardOf(true, items, assets);
    EXPECT_EQ(engine::getNodeFilter(*ui->upgrade_btn->getButton()).kind, engine::ColorFilter::None);
    // No answer arrives between the two touches, and the dialog neither closes nor blocks the
    // button while it waits.
    tap(ui->upgrade_btn->getRoot());
    tap(ui->upgrade_btn->getRoot());
    const auto claims = requests(13037);
    ASSERT_EQ(claims.size(), 2u) << "every touch sends";
    EXPECT_EQ(claims[0]["Bid"].toInt(), 40002);
    EXPECT_EQ(claims[0]["ceng"].toInt(), 3);
    EXPECT_TRUE(ui->isOpen());
    // The success answer closes the dialog and asks for the tower's pass list (13034) again, so
    // that the window can show the claim.
    play(R"([{"send": 13037, "fields": {"Bid": 40002, "ceng": 3, "tips": 1, "msg": "ok"}}])");
    EXPECT_FALSE(ui->isOpen());
    ASSERT_EQ(requests(13034).size(), 1u);
    EXPECT_EQ(requests(13034)[0]["dung_bid"].toInt(), 40002);
    // `ui` still keeps the closed dialog's object alive, so a binding left behind would send a
    // second 13034 here.
    play(R"([{"send": 13037, "fields": {"Bid": 40002, "ceng": 3, "tips": 1, "msg": "ok"}}])");
    EXPECT_EQ(requests(13034).size(), 1u) << "the closed dialog holds no binding";
}

TEST_F(TowerDialogTest, CellsNotYetMadeWhenTheDialogClosesAreNeverMade) {
    Value items = Value::table();
    for (int i = 0; i < 6; ++i)
        items.append(Value::array({Value(35041), Value(1)}));
    auto ui = rewardOf(true, items, Value::table());
    // Two and a half frames at 60 a second: some of the six cells are still waiting to be made
    // when the dialog closes.
    step(2.5 / 60);
    const size_t made = ui->cells.size();
    EXPECT_LT(made, 6u);
    ui->close();
    step(0.5);
    // Zero covers both halves: the cells already made are dropped at the close, and the waiting
    // ones don't appear in the half second after it.
    EXPECT_EQ(ui->cells.size(), 0u);
}

TEST_F(TowerDialogTest, TheOtherFeaturesRewardClaimsThroughItsOwnCall) {
    auto ui = game::DemonTowerRewardUI::New();
    ui->open();
    // These rows are records with bid and num, not the positional arrays that setData takes. The 7
    // is passed through to the link as its argument.
    ui->setCustomData(list({record({{"bid", Value(35041)}, {"num", Value(2)}})}), Value(7));
    tap(ui->upgrade_btn->getRoot());
    EXPECT_EQ(callsOf("TowerCtrl.gainCrossAward"),
              std::vector<std::string>{"TowerCtrl.gainCrossAward 7"});
    // This claim closes the dialog at once, whereas the tower's own claim waits for the server's
    // answer.
    EXPECT_FALSE(ui->isOpen());
    EXPECT_EQ(sent(13037), 0u);
}

}  // namespace
