#include <gtest/gtest.h>

#include <string>

#include "base/feature_links.h"
#include "game/deviltrain/deviltrain_fixture.h"
#include "game/team/sidebar_team_ui.h"
#include "game/team/team_side_bar_item.h"
#include "support/value_records.h"

namespace deviltrain_testing {
namespace {

using engine::Value;
using SidebarTeamTest = DevilTrainTest;

TEST_F(SidebarTeamTest, TheListFollowsTheTeamAndTheRowsReachTheirLinks) {
    enter(110, false);
    const Value made = base::FeatureLinks::call("SidebarTeamUI.new");
    const auto ui = std::dynamic_pointer_cast<game::SidebarTeamUI>(made.toObject<engine::Node>());
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->rows().empty());
    base::FeatureLinks::call("SidebarTeamUI.checkTeamInfo");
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

    base::FeatureLinks::call("SidebarTeamUI.DeleteMe");
    team(3, true);
    EXPECT_FALSE(ui->rows()[2]->isVisible()) << "no redraw after DeleteMe";

    const Value row = base::FeatureLinks::call("TeamSideBarItem.new");
    ASSERT_NE(row.toObject<engine::Node>(), nullptr);
    base::FeatureLinks::call("TeamSideBarItem.setData",
                             {row, testing_support::record({{"member_name", Value("甲")},
                                                            {"member_srv_id", Value("../x")},
                                                            {"member_lev", Value(88)}})});
    EXPECT_EQ(text(find(row.toObject<engine::Node>(), "lev")), "Lv.88");
}

}  // namespace
}  // namespace deviltrain_testing
