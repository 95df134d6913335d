/*
 * Drives the wedding discount page through the action controller: SetUp swaps in a two-row
 * marriage table, open() plays the server exchange that brings the page up, and press() taps a
 * card's button at its world position. The first two tests follow a tap to its effects, the NPC id
 * that the patched link puts in walks and whether the main panel stays open. The last one reads
 * the node tree instead, and writes its images to disk before open() builds the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/money_tool.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/view/action_discount_wedding.h"
#include "game/action/view/action_panel.h"
#include "game/battle/screen_fixture.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

class WeddingPageTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        // Costs 13 and 999 are not multiples of five, so a four-fifths price has to be rounded and
        // the test can see which way. A rang_item of 0 means no ring, while 103 makes the ring
        // show.
        replaceTable("MarryType", battle_testing::json(R"([
            {"type": 1, "rang_item": 0, "reward_item": [[101, 1], [102, 2]], "cost": ["coin", 13],
             "role_num": 20},
            {"type": 2, "rang_item": 103, "reward_item": [[101, 5]], "cost": ["gold", 999],
             "role_num": 50}])"));
        // The key matches the number in findNpc|30001, the one link here that leads to a walk.
        replaceTable("MapNpc", battle_testing::json(R"({"30001": [1001, 20, 30]})"));
        // The scene that walks is not built: its link records the NPC each walk heads for.
        base::FeatureLinks::fill("SceneModel.gotoTarget", [this](const base::Args& a) {
            walks.push_back(a.at(0)["npcId"].toInt());
            return Value();
        });
    }
    void TearDown() override {
        // The tag list is reached through a static call, so tags left by one test could still be
        // there for the next.
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // clientReward is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    // Bid 3032 has to agree in the list, the expected request and the reply. The cast gives null
    // when the current page is of another type, so callers check the result before using it.
    game::ActionDiscountWedding* open(const std::string& clientReward) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 3032, "panel_type": 19}]}},
                 {"expect": 16603, "fields": {"bid": 3032}},
                 {"send": 16603, "fields": {"bid": 3032, "remain_sec": 100, "client_reward": ")" +
             clientReward + R"("}}])");
        return dynamic_cast<game::ActionDiscountWedding*>(ctrl().getMainPanel()->currentPage());
    }
    // The tap goes through the event dispatcher, not straight to a handler, so the button's centre
    // is first turned into world coordinates.
    static void press(const game::ActionWeddingItem& card) {
        const auto b = card.btn->getRoot();
        const engine::Size s = b->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            b->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    std::vector<int64_t> walks;
};

TEST_F(WeddingPageTest, OneCardPerMarriageTypeAtItsDiscountedPrice) {
    auto* page = open("findNpc|30001");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.size(), 2u);
    const auto& plain = *page->item_list[0];
    const auto& lux = *page->item_list[1];
    EXPECT_DOUBLE_EQ(lux.getRoot()->getPosition().x - plain.getRoot()->getPosition().x, 305);
    // Both prices are four fifths of the cost rounded up: 13 gives 10.4 and so 11, 999 gives 799.2
    // and so 800. Rounding to the nearest would give 10 and 799.
    EXPECT_EQ(plain.price->getString(), common::MoneyTool::GetMoneyString(11));
    EXPECT_EQ(lux.price->getString(), common::MoneyTool::GetMoneyString(800));
    EXPECT_EQ(lux.guests->getString(), "50人");
    EXPECT_FALSE(plain.ring->getRoot()->isVisible()) << "no ring";
    EXPECT_TRUE(lux.ring->getRoot()->isVisible());
    press(lux);
    EXPECT_EQ(walks, std::vector<int64_t>{30001});
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_FALSE(ctrl().getMainPanel()->isOpen());
}

TEST_F(WeddingPageTest, AnNpcThatIsNoNumberLeadsNowhere) {
    auto* page = open("findNpc|abc");
    ASSERT_NE(page, nullptr);
    press(*page->item_list[0]);
    EXPECT_TRUE(walks.empty());
    EXPECT_TRUE(ctrl().getMainPanel()->isOpen());
}

// The time caption sits on its title bar; a card's ring name on its text strip and its rewards
// on a strip 230 wide.
TEST_F(WeddingPageTest, TheTimeBarRingStripAndRewardStripAreDrawn) {
    for (const char* image : {"title_bg", "name_bg"})
        testing_support::writePng(writableDir() / "resource" / "common" /
                                  (std::string(image) + ".png"));
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_jianbian10.png");
    auto* page = open("findNpc|30001");
    ASSERT_NE(page, nullptr);
    const engine::NodePtr root = page->rootWnd();
    const std::string dump = engine::dumpScreenTree(*root);
    const engine::NodePtr bar = root->findDescendantByName("time_title_bar");
    ASSERT_NE(bar, nullptr) << dump;
    EXPECT_NE(bar->describe().find("title_bg"), std::string::npos) << bar->describe();
    // Compared with the caption and not with a fixed number, so both may move together without
    // breaking the test.
    EXPECT_DOUBLE_EQ(bar->getPositionY(), page->time_desc_label->getPositionY());
    ASSERT_FALSE(page->item_list.empty());
    const engine::NodePtr card = page->item_list[1]->getRoot();
    const engine::NodePtr ringStrip = card->findDescendantByName("ring_name_strip");
    ASSERT_NE(ringStrip, nullptr) << dump;
    EXPECT_NE(ringStrip->describe().find("name_bg"), std::string::npos);
    EXPECT_DOUBLE_EQ(ringStrip->getPositionY(), page->item_list[1]->ring_name->getPositionY());
    const engine::NodePtr strip = card->findDescendantByName("reward_strip_bg");
    ASSERT_NE(strip, nullptr) << dump;
    EXPECT_NE(strip->describe().find("bg_jianbian10"), std::string::npos) << strip->describe();
    EXPECT_DOUBLE_EQ(strip->getContentSize().width, 230);
}

}  // namespace
