#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/view/action_card_view.h"
#include "game/action/view/action_panel.h"
#include "services/global_event.h"
#include "support/skeleton_files.h"
#include "test_peer/test_peer.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

class MonthCardTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The recharge controller takes the card's answers only from a logged-in player.
        play(R"([{"send": 10102, "fields": {"code": 1, "timestamp": 1700000000}}])");
    }
    // The recharge answer as the server sends it after the card was bought or ran out.
    void sendCards(int64_t monthOut, int64_t imperial = 0) {
        play(R"([{"send": 13901, "fields": {"charge_list": [], "month_card_timeout": )" +
             std::to_string(monthOut) + R"(, "is_imperial_card": )" + std::to_string(imperial) +
             "}}]");
    }
    size_t asked() const {
        size_t n = 0;
        for (const test_peer::Frame& f : peer.received())
            n += f.number == 13901;
        return n;
    }
    void TearDown() override {
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    game::ActionPage* open(int64_t type) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 1078, "panel_type": )" +
             std::to_string(type) + R"(}]}},
                 {"expect": 16603}, {"send": 16603, "fields": {"bid": 1078}}])");
        return ctrl().getMainPanel()->currentPage();
    }
};

TEST_F(MonthCardTest, TheMonthCardAsksTheProductsOnceAndCountsTheDaysLeft) {
    auto* page = dynamic_cast<game::ActionCardView*>(open(15));
    ASSERT_NE(page, nullptr);
    play(R"([{"expect": 13901}])");
    EXPECT_EQ(asked(), 1u);
    sendCards(0);
    EXPECT_EQ(page->days_label->getString(), "剩余<div fontcolor=#00ff00>0</div>天");
    page->setDataVo(nullptr, true);
    drain();
    EXPECT_EQ(asked(), 1u) << "asked once a page";
    const auto now = static_cast<int64_t>(net.getTime());
    sendCards(now + 36 * 3600);
    EXPECT_EQ(page->days_label->getString(), "剩余<div fontcolor=#00ff00>1</div>天");
    EXPECT_EQ(page->buy_btn->getLabel()->getString(), "已购买");
    // An expired card is not shown as bought; the days line stays.
    sendCards(now - 10);
    ctrl().closePanel();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    page = dynamic_cast<game::ActionCardView*>(open(15));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->days_label->getString(), "");
    EXPECT_TRUE(page->buy_btn->getLabel() == nullptr ||
                page->buy_btn->getLabel()->getString() != "已购买");
    EXPECT_EQ(asked(), 1u) << "a known expiry asks nothing";
}

TEST_F(MonthCardTest, TheTwoCardsShowTheShippedPricesAndTheServersState) {
    // The server says the permanent card is bought; the month card is not.
    sendCards(0, 1);
    auto* page = dynamic_cast<game::ActionCardViewCZ*>(open(16));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.size(), 2u);
    EXPECT_EQ(page->item_list[0].btn->getLabel()->getString(), "充值25元");
    EXPECT_NE(page->item_list[0].line2->getString().find(">250</div>"), std::string::npos);
    EXPECT_EQ(page->item_list[1].btn->getLabel()->getString(), "已激活");
    EXPECT_NE(page->item_list[1].line2->getString().find(">1280</div>"), std::string::npos);
}

// The month card's page has its shade strips at the top and bottom and a corner tag on each
// of its three cards, the second's frame drawn larger.
TEST_F(MonthCardTest, TheMonthCardPageShowsItsStripsAndEachCardsTag) {
    for (const char* image :
         {"common/shade_top.png", "common/shade_bottom.png", "action/card_frame.png",
          "action/card_tag1.png", "action/card_tag2.png", "action/card_tag3.png"})
        testing_support::writePng(writableDir() / "resource" / image, 20, 20);
    auto* page = dynamic_cast<game::ActionCardView*>(open(15));
    ASSERT_NE(page, nullptr);
    // The page's own ask for the card's state is answered: no card.
    play(R"([{"expect": 13901}])");
    sendCards(0);
    const engine::NodePtr root = page->root_wnd;
    const std::string dump = engine::dumpScreenTree(*root);
    for (const char* name : {"shade_top", "shade_bottom"}) {
        const engine::NodePtr n = root->findDescendantByName(name);
        ASSERT_NE(n, nullptr) << dump;
        EXPECT_NE(n->describe().find(name), std::string::npos) << n->describe();
    }
    EXPECT_EQ(root->findDescendantByName("shade_top")->getPosition().y,
              game::ActionCardView::HEIGHT);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const engine::NodePtr tag = root->findDescendantByName("card_tag_" + std::to_string(i));
        ASSERT_NE(tag, nullptr) << dump;
        EXPECT_NE(tag->describe().find("card_tag" + std::to_string(i)), std::string::npos);
        // The frame is 20 x 20 around (x, 300); the second one at 1.1.
        const double half = i == 2 ? 11 : 10;
        EXPECT_DOUBLE_EQ(tag->getPosition().x, 180 + 260 * (i - 1) + half);
        EXPECT_DOUBLE_EQ(tag->getPosition().y, 300 + half);
    }
}

}  // namespace
