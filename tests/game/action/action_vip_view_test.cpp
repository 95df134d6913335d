#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/view/action_panel.h"
#include "game/action/view/action_vip_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

struct Goal {
    int64_t level;
    int64_t status;
    int64_t more = 100;
};

std::string vipGoals(const std::vector<Goal>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i)
        out +=
            (i ? "," : "") + std::string(R"({"aim": )") + std::to_string(list[i].level) +
            R"(, "status": )" + std::to_string(list[i].status) +
            R"(, "item_list": [{"bid": 101, "num": 1}], "int_args": [{"val": 0}, {"val": 0}, {"val": )" +
            std::to_string(list[i].more) + R"(}, {"val": )" + std::to_string(list[i].level) + "}]}";
    return out + "]";
}

class VipPageTest : public ActionTest {
  protected:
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
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    game::ActionVipView* open(const std::string& aims, int64_t remain = 100) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 1014, "panel_type": 13}]}},
                 {"expect": 16603, "fields": {"bid": 1014}},
                 {"send": 16603, "fields": {"bid": 1014, "remain_sec": )" +
             std::to_string(remain) + R"(, "aim_list": )" + aims + "}}]");
        return dynamic_cast<game::ActionVipView*>(ctrl().getMainPanel()->currentPage());
    }
    static std::vector<int64_t> shown(const game::ActionVipView& page) {
        std::vector<int64_t> out;
        for (const auto& r : page.item_list)
            out.push_back(*r->cur_aim);
        return out;
    }
    game::RoleVo* vo = nullptr;
};

TEST_F(VipPageTest, TheBracketAndTheClaimableComeFirstThenTheLastUnmetThenTheClaimed) {
    vo->setRoleAttribute("vip_lev", Value(5));
    std::vector<Goal> list;
    for (int64_t lev = 1; lev <= 10; ++lev)
        list.push_back({lev, lev <= 3 ? 2 : (lev <= 5 ? 1 : 0)});
    auto* page = open(vipGoals(list));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shown(*page), (std::vector<int64_t>{4, 5, 10, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(page->scroll_view->getInnerContainerSize().height, 1550);
    // A second record replaces the rows.
    play(R"([{"send": 16603, "fields": {"bid": 1014, "remain_sec": 100, "aim_list": )" +
         vipGoals({{2, 0}, {4, 0}, {6, 0}, {8, 0}}) + "}}]");
    EXPECT_EQ(shown(*page), (std::vector<int64_t>{4, 8}));
}

TEST_F(VipPageTest, ARowTellsWhatIsStillToRechargeOrThatItIsFree) {
    vo->setRoleAttribute("vip_lev", Value(0));
    auto* page = open(vipGoals({{1, 1, 0}, {2, 0, 300}}), 0);
    ASSERT_EQ(page->item_list.size(), 2u);
    EXPECT_EQ(page->item_list[0]->desc->getString(), "（免费领取）");
    EXPECT_NE(page->item_list[1]->desc->getString().find(">300</div>元宝"), std::string::npos);
    EXPECT_EQ(page->item_list[1]->level->getString(), "2");
    EXPECT_EQ(page->vip_time_label->getString(), "活动已结束");
}

TEST_F(VipPageTest, AGoalWithoutItsLevelIsSkippedAndLogged) {
    vo->setRoleAttribute("vip_lev", Value(1));
    testing_support::LogCapture log;
    // Goal 99 names no level (three values); shown as VIP 1 it would join the bracket.
    const std::string noLevel =
        R"({"aim": 99, "status": 1, "int_args": [{"val": 0}, {"val": 0}, {"val": 0}]})";
    auto* page = open("[" + noLevel + "," + vipGoals({{1, 1}, {2, 0}, {3, 0}}).substr(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shown(*page), (std::vector<int64_t>{1, 3}));
    EXPECT_TRUE(log.contains("holiday 1014: goal 99 names no VIP level"));
}

// The row's VIP level stands in the digit font beside the VIP picture.
TEST_F(VipPageTest, ARowShowsItsLevelInDigitsBesideTheVipPicture) {
    for (const char* image : {"num/num5.png", "action/s_vip.png"})
        testing_support::writePng(writableDir() / "resource" / image);
    vo->setRoleAttribute("vip_lev", Value(0));
    auto* page = open(vipGoals({{7, 0, 300}}));
    ASSERT_EQ(page->item_list.size(), 1u);
    const engine::NodePtr row = page->item_list[0]->getRoot();
    const std::string dump = engine::dumpScreenTree(*row);
    const engine::NodePtr badge = row->findDescendantByName("s_vip");
    ASSERT_NE(badge, nullptr) << dump;
    EXPECT_NE(badge->describe().find("s_vip"), std::string::npos) << badge->describe();
    const engine::NodePtr digits = row->findDescendantByName("level");
    ASSERT_NE(digits, nullptr) << dump;
    EXPECT_EQ(std::string(digits->kind()), "TextAtlas");
    EXPECT_NE(digits->describe().find("\"7\" atlas="), std::string::npos) << digits->describe();
    EXPECT_NE(digits->describe().find("num5"), std::string::npos) << digits->describe();
    EXPECT_DOUBLE_EQ(digits->getScale(), 0.45);
}

}  // namespace
