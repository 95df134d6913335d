/*
 * Checks that a popup closes only once when the action it starts also closes the open windows. A
 * listener on the shared popup event counts close notices while a tap sends the role to the shop,
 * first from a way cell and then from a confirm callback. In both cases the popup is asked to
 * close from two sides, and the count must still be one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "game/backpack/source_calculate.h"
#include "game/backpack/source_fixture.h"
#include "game/backpack/tips/assets_less_view.h"
#include "game/backpack/tips/goods_less_view.h"
#include "services/global_event.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::AssetsLessView;
using game::GoodsLessView;
using testing_support::record;

// Counts the close notices the views send (one per popup that goes).
class ReviewSourceLessCloseTest : public backpack_testing::SourceTest {
  protected:
    void SetUp() override {
        SourceTest::SetUp();
        common::CommonAlert::SaveLocalTime().clear();
        role(30);
        // The handler captures the fixture, so its handle is kept for TearDown to unbind; a
        // handler left bound would write to a destroyed object on the next notice.
        handle_ = services::GlobalEvent::getInstance().Bind(base::BaseView::BASEVIEW_POPUP,
                                                            [this](const services::EventArgs& a) {
                                                                // Only a notice whose first argument is false counts
                                                                // as a closing; those with a true one or no
                                                                // arguments are ignored.
                                                                if (!a.empty() && !a[0].truthy())
                                                                    ++closings;
                                                            });
    }
    void TearDown() override {
        services::GlobalEvent::getInstance().UnBind(handle_);
        common::CommonAlert::SaveLocalTime().clear();
        SourceTest::TearDown();
    }
    int closings = 0;

  private:
    services::GlobalEvent::Handle handle_ = 0;
};

TEST_F(ReviewSourceLessCloseTest, AWayThatClosesTheWindowsClosesThePopupOnce) {
    patch("config/config_source_data",
          R"({"SourceData": {"52": {"name": "商店", "source": "npc_shop", "args": []}}})");
    recordLinks({"ShopCtrl.openView"});
    addItem(36090, {{"source", Value::array({Value(52)})}});
    auto view = AssetsLessView::show(2);
    ASSERT_EQ(view->way_cells.size(), 1u);
    // The router's close-others event closes the popup before the cell's own close.
    tapNode(view->way_cells[0]->root);
    // The shop link is only recorded, so this proves the route was taken without opening a real
    // shop window.
    EXPECT_EQ(calls, (std::vector<std::string>{"ShopCtrl.openView(NPC, nil, nil)"}));
    EXPECT_FALSE(view->isOpen());
    // A second close that was not ignored would send another notice and make this 2.
    EXPECT_EQ(closings, 1);
}

TEST_F(ReviewSourceLessCloseTest, AConfirmThatClosesTheWindowsClosesThePopupOnce) {
    patch("config/config_source_data",
          R"({"SourceData": {"52": {"name": "商店", "source": "npc_shop", "args": []}}})");
    recordLinks({"ShopCtrl.openView"});
    addItem(25301, {{"name", Value("山水图")}});
    const Value items = Value::array({record({{"item_bid", Value(25301)}, {"count", Value(1)}})});
    // The confirm goes to the shop by the item-source router, which closes the open windows.
    auto view = GoodsLessView::show(
        items, Value(10), "gold", [] { game::SourceCalculate::clickLinkToFunc(Value(52)); }, "k",
        10);
    ASSERT_TRUE(view);
    // One tap brings two close requests, one from the callback's route to the shop and one from
    // the confirm button itself.
    tapNode(view->confirm_btn->getRoot());
    EXPECT_EQ(calls, (std::vector<std::string>{"ShopCtrl.openView(NPC, nil, nil)"}));
    EXPECT_FALSE(view->isOpen());
    EXPECT_EQ(closings, 1);
}

}  // namespace
