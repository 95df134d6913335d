/*
 * Follows one SidebarTeamUI from an empty list through its request for the team and a team that
 * grows and shrinks, up to DeleteMe, after which team messages no longer touch its rows. The end
 * of the test uses TeamCtrl's row helpers on their own, without a list.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/deviltrain/deviltrain_fixture.h"
#include "game/team/team.h"
#include "game/team/team_side_bar_item.h"
#include "support/value_records.h"

namespace deviltrain_testing {
namespace {

using engine::Value;
using SidebarTeamTest = DevilTrainTest;

TEST_F(SidebarTeamTest, TheListFollowsTheTeamUntilDeletedAndRowsShowTheirMember) {
    enter(110, false);
    const auto ui = game::SidebarTeamUI::create();
    EXPECT_TRUE(ui->rows().empty());
    ui->checkTeamInfo();
    drain();
    EXPECT_EQ(sentCount(13200), 1u);

    team(3, false);
    ASSERT_EQ(ui->rows().size(), 3u);
    EXPECT_EQ(text(find(ui->rows()[1], "name")), "员1");
    EXPECT_TRUE(find(ui->rows()[1], "leader")->isVisible()) << "role 101 leads";
    EXPECT_FALSE(find(ui->rows()[0], "leader")->isVisible());
    team(1, true);
    EXPECT_TRUE(ui->rows()[0]->isVisible());
    EXPECT_FALSE(ui->rows()[2]->isVisible()) << "rows beyond the team hide";

    ui->DeleteMe();
    // The one-member team had hidden the third row. Three members would show it again if the list
    // still listened, so a hidden row proves that it does not.
    team(3, true);
    EXPECT_FALSE(ui->rows()[2]->isVisible()) << "no redraw after DeleteMe";

    const engine::NodePtr row = game::TeamCtrl::newSideBarRow();
    ASSERT_NE(row, nullptr);
    game::TeamCtrl::setSideBarRow(row, testing_support::record({{"member_name", Value("甲")},
                                                                {"member_srv_id", Value("../x")},
                                                                {"member_lev", Value(88)}}));
    EXPECT_EQ(text(find(row, "lev")), "Lv.88");
}

}  // namespace
}  // namespace deviltrain_testing
