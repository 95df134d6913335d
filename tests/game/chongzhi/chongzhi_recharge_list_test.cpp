#include <gtest/gtest.h>

#include <string>

#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/chongzhi/new_ui/chongzhi_recharge.h"
#include "game/chongzhi/recharge_fixture.h"
#include "game/window_stand_in.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/picture_size.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using recharge_testing::RechargeTest;

class ChongzhiRechargeListTest : public RechargeTest {
  protected:
    // Looks for screens left open while the window still stands, then removes the window before
    // the base is torn down. A test that made no window has nothing to remove.
    void TearDown() override {
        checkScreensLeftOpen();
        if (window) window->removeFromParent();
        RechargeTest::TearDown();
    }
    // The recharge window's page, where the window's frame stands on the screen.
    engine::NodePtr page() {
        window = game_testing::standInWindow(services::ViewMgrTag::UI_TAG);
        return testing_support::windowPageHost(window);
    }
    // Counts the rows that hold a record. Rows can stay in the list without one, so the size of
    // rows() would be too high after an empty answer.
    size_t shownRows() const {
        size_t n = 0;
        for (const auto& r : list->rows())
            if (r->getDataVo()) ++n;
        return n;
    }
    std::shared_ptr<game::ChongzhiRecharge> list;
    engine::LayoutPtr window;
};

TEST_F(ChongzhiRechargeListTest, RowsAreMadeSixAPageAsTheListReachesItsBottom) {
    Value acc = Value::table();
    std::string status = "[";
    // Thirteen tiers, 100 to 1300, make two full pages of six and a last page of one. The states
    // run 1, 2, 0 in turn, so all three occur.
    for (int i = 1; i <= 13; ++i) {
        acc.set(i * 100, testing_support::record({{"reward", parse("[[10001, 1]]")}}));
        status += (i > 1 ? ", " : "") + std::string("{\"key\": ") + std::to_string(i * 100) +
                  ", \"state\": " + std::to_string(i % 3) + "}";
    }
    replaceTable("ChargeAcc", acc);
    list = game::ChongzhiRecharge::create(page());
    play(R"([{"send": 16900, "fields": {"charge": 250, "status": )" + status + "]}}]");
    EXPECT_EQ(shownRows(), 6u);
    // The scrolled area is at least as high as the view, whatever the number of rows.
    EXPECT_GE(list->getScroll()->getInnerContainerSize().height, game::ChongzhiRecharge::kViewH);
    // A finger drags the list up: the rows come in as it nears the end.
    EXPECT_TRUE(testing_support::dragUntil(*list->getScroll(), {0, 300},
                                           [&] { return shownRows() >= 12u; }));
    // The drag stops at twelve or more; exactly twelve shows that nearing the end once adds a
    // single page.
    EXPECT_EQ(shownRows(), 12u);
    testing_support::dragToEnd(*list->getScroll(), {0, 300});
    EXPECT_EQ(shownRows(), 13u);
    // Thirteen rows of 92 and a margin of 5 make 1201.
    EXPECT_EQ(list->getScroll()->getInnerContainerSize().height, 92.0 * 13 + 5);
    // At the bottom, the rows far above the view are culled.
    testing_support::dragToEnd(*list->getScroll(), {0, 300});
    EXPECT_EQ(shownRows(), 13u);
    EXPECT_FALSE(list->rows().front()->getRoot()->isVisible());
    EXPECT_TRUE(list->rows().back()->getRoot()->isVisible());
    // An empty answer leaves no row with a record.
    play(R"([{"send": 16900, "fields": {"charge": 250, "status": []}}])");
    EXPECT_EQ(shownRows(), 0u);
    // The list is deleted while its root is still on the page, and the root is taken off
    // afterwards.
    list->DeleteMe();
    list->getRoot()->removeFromParent();
}

// Each row's bar draws its fill picture over 198 x 16 times the share of its tier reached.
TEST_F(ChongzhiRechargeListTest, ARowsBarDrawsItsFillOverTheShareReached) {
    // The fill picture is written before the list is created, since the size of its drawn renderer
    // is measured below.
    testing_support::writeSmallPictures(writableDir(), {"common/exp_pro"});
    Value acc = Value::table();
    for (const int key : {100, 1000})
        acc.set(key, testing_support::record({{"reward", parse("[[10001, 1]]")}}));
    replaceTable("ChargeAcc", acc);
    list = game::ChongzhiRecharge::create(page());
    play(R"([{"send": 16900, "fields": {"charge": 250, "status": [{"key": 100, "state": 1},
               {"key": 1000, "state": 0}]}}])");
    ASSERT_EQ(shownRows(), 2u);
    for (const auto& row : list->rows()) {
        if (!row->getDataVo()) continue;
        // With a total of 250, tier 100 is passed and its share stops at 1, a fill 198 wide. Tier
        // 1000 has 250 / 1000 = 0.25, which is 49.5 wide.
        const double share = row->getDataVo()->key == 100 ? 1.0 : 0.25;
        const auto fill =
            std::dynamic_pointer_cast<engine::Layout>(row->getRoot()->findDescendantByName("fill"));
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->getBackGroundImageFile(), "resource/common/exp_pro.png");
        ASSERT_NE(fill->getBackGroundImageRenderer(), nullptr);
        EXPECT_EQ(fill->getBackGroundImageRenderer()->getContentSize(),
                  (engine::Size{198 * share, 16}));
    }
    list->DeleteMe();
    list->getRoot()->removeFromParent();
}

// No answer is played here: the panel, its shade and the title picture belong to the form itself
// and are there before any tier arrives.
TEST_F(ChongzhiRechargeListTest, TheListFormStandsOnThePagesPanelWithItsShade) {
    for (const char* image : {"bg/bg_jianbian10_ex.png", "chongzhi/chongzhifanli.png"})
        testing_support::writePng(writableDir() / "resource" / image);
    list = game::ChongzhiRecharge::create(page());
    const std::string dump = engine::dumpScreenTree(*list->getRoot());
    EXPECT_NE(dump.find("bg_jianbian10_ex"), std::string::npos) << dump;
    // The position is half the size, 864 / 2 and 16 / 2, which puts a centred shade along the
    // panel's bottom edge.
    EXPECT_NE(dump.find("\"bottom_shade\" pos=(432,8) size=(864,16)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("chongzhifanli"), std::string::npos) << dump;
    list->DeleteMe();
    list->getRoot()->removeFromParent();
}

}  // namespace
