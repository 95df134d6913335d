#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/text/label.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_fate_stone_ui.h"
#include "game/chat/ref/ref_view.h"
#include "game/chat/window_fixture.h"
#include "support/cover_check.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::RefFateStoneUi;

class WindowFateStoneTest : public chat_testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        role(40);
        // Item rows for the stones of suit 1001 (the shipped data has none).
        Value items = base::Config::get("ItemData");
        for (const int64_t bid : {39000, 39001, 39006}) {
            Value row = Value::table();
            for (int c = 1; c <= 31; ++c)
                row.append(Value(0));
            row.set(1, Value(bid));
            row.set(2, Value("晶石" + std::to_string(bid)));
            row.set(3, Value(150));
            row.set(6, Value(3));
            items.set(bid, row);
        }
    }
    // The stones the role wears, as the server lists them (no partner wears any).
    void wear(const std::string& stones) {
        play(R"([{"send": 21430, "fields": {"role_eqm": [)" + stones +
             R"(], "partner_eqm": []}}])");
    }
    static RefFateStoneUi* page() {
        game::RefCtrl::getInstance().openView("chatPanel", Value("fatestone"));
        auto* view = game::ChatWindows::getInstance().refView();
        return view ? dynamic_cast<RefFateStoneUi*>(view->selectView()) : nullptr;
    }
};

TEST_F(WindowFateStoneTest, WornStonesCountTwiceAndBagStonesOnce) {
    // One stone in the fate-stone bag, as the server fills it.
    play(R"([{"send": 10502, "fields": {"bag_code": 12, "items": [{"id": 1, "bid": 39000}]}}])");
    wear(R"({"id": 2, "bid": 39001})");
    auto* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tabNames().front(), RefFateStoneUi::kWorn) << "the worn tab leads";
    EXPECT_EQ(p->counts().at(RefFateStoneUi::kWorn), 1);
    EXPECT_EQ(p->counts().at(1001), 2);
    EXPECT_EQ(p->counts().count(1002), 0u) << "a suit without stones has no count";
    ASSERT_EQ(p->shown().size(), 1u) << "the worn stones at start";
    ASSERT_EQ(p->tabBar()->getBtnTabel().size(), p->tabNames().size());
    EXPECT_EQ(p->tabBar()->getSelectIndex(), 1);
    tapOn(p->node()->findDescendantByName("tab_1001"));
    EXPECT_EQ(p->shown().size(), 2u);
}

TEST_F(WindowFateStoneTest, DetailsAndThePendingRefinedLine) {
    // Main 109 (120 tenths), sub 114 (12.5 %) not refined yet, the main line strengthened by 3.
    wear(R"({"id": 2, "bid": 39001, "intensify_lev": 3, "attrs_ext_list": [
              {"id": 9, "attr": [{"state": 11, "code": 109, "value": 120}]},
              {"id": 10, "attr": [{"state": 21, "code": 114, "value": 125}]},
              {"id": 11, "attr": [{"state": 11, "code": 109, "value": 30}]}]},
            {"id": 3, "bid": 39006})");
    auto* p = page();
    ASSERT_NE(p, nullptr);
    tapOn(p->node()->findDescendantByName("goods_1"));
    const auto& t = p->detailTexts();
    ASSERT_GE(t.size(), 9u);
    EXPECT_EQ(t[0].rfind("+3 ", 0), 0u) << t[0];
    EXPECT_EQ(t[1], "槽位 二");
    EXPECT_EQ(t[2], "主属性");
    EXPECT_NE(t[3].find("+12"), std::string::npos);
    EXPECT_EQ(t[3].find("+12."), std::string::npos) << "120 tenths shows as 12";
    EXPECT_NE(t[5].find("+12.5%"), std::string::npos) << "a percentage sub-attribute";
    EXPECT_EQ(t[6], "精炼属性");
    EXPECT_NE(t[7].find("[+3奖励]"), std::string::npos) << "strengthen lines carry the level";
    EXPECT_NE(t[8].find("+???%"), std::string::npos) << "one sub-attribute not refined yet";
    EXPECT_EQ(t.back(), "2件套：伤害+8%");
    // Titles, plain, strengthen, pending and suit lines each in their palette colour.
    const std::vector<int64_t> colours = {0, 308, 301, 308, 301, 308, 301, 318, 314, 301, 310};
    EXPECT_EQ(p->detailColours(), colours);
    // The full name is drawn in the colour of the name's own tier (strengthened 3: tier 2),
    // not the item row's quality (3).
    {
        const auto nameLine = std::dynamic_pointer_cast<engine::Label>(
            p->node()->findDescendantByName("detail_block")->getChildByName("line_1"));
        ASSERT_TRUE(nameLine);
        ASSERT_TRUE(config::ConfigColor::quality4BColor(2));
        ASSERT_NE(config::ConfigColor::quality4BColor(2), config::ConfigColor::quality4BColor(3));
        EXPECT_EQ(nameLine->getTextColor(), *config::ConfigColor::quality4BColor(2));
    }
    // An attribute line's name, value and reward are labels of their own: the value 20 right
    // of the name, the reward 180 from the margin.
    const auto block = p->node()->findDescendantByName("detail_block");
    ASSERT_TRUE(block);
    const auto strengthen = block->getChildByName("line_8");
    ASSERT_TRUE(strengthen);
    const auto name = strengthen->getChildByName("name");
    const auto value = strengthen->getChildByName("value");
    const auto reward =
        std::dynamic_pointer_cast<base::SizedLabel>(strengthen->getChildByName("reward"));
    ASSERT_TRUE(name && value && reward);
    EXPECT_DOUBLE_EQ(value->getPositionX(), name->getBoundingBox().size.width + 20);
    EXPECT_EQ(reward->getString(), "[+3奖励]");
    EXPECT_DOUBLE_EQ(reward->getPositionX(), 180);
    EXPECT_DOUBLE_EQ(reward->getPositionY(), value->getPositionY()) << "on the line it rewards";
    EXPECT_FALSE(block->getChildByName("line_4")->getChildByName("reward")) << "a main line";

    // No strengthen title to reach.
    replaceTable("DestinyName", Value::table());
    tapOn(p->node()->findDescendantByName("goods_2"));
    EXPECT_EQ(p->detailTexts()[0], "晶石39006") << "level 0: the plain name";
    EXPECT_EQ(p->detailTexts()[1], "槽位随机");
    EXPECT_EQ(std::count(p->detailTexts().begin(), p->detailTexts().end(), "精炼属性"), 0)
        << "nothing refined and no title to reach";

    tapOn(p->node()->findDescendantByName("goods_2"));
    const auto asked = sent(10525);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["from_code"].toInt(), RefFateStoneUi::FATESTONE_ROLEPACK);
    EXPECT_EQ(asked[0]["item_id"].toInt(), 3);
}

// On every width the grid stands clear of the window's bottom row: a finger on the send button
// shares the chosen stone.
TEST_F(WindowFateStoneTest, OnEveryWidthTheSendButtonSharesTheChosenStone) {
    wear(R"({"id": 2, "bid": 39001})");
    size_t shares = 0;
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        const testing_support::ScreenWidth screen(width);
        auto* p = page();
        ASSERT_NE(p, nullptr);
        tapOn(p->node()->findDescendantByName("goods_1"));
        const auto* view = game::ChatWindows::getInstance().refView();
        ASSERT_NE(view, nullptr);
        const auto send = view->getRootWnd()->getChildByName("send_btn");
        ASSERT_TRUE(send);
        EXPECT_EQ(testing_support::coveredControls(view->getRootWnd().get()),
                  std::vector<std::string>{});
        ASSERT_TRUE(testing_support::fingerOnScreen(*send->getChildren().front()));
        const auto asked = sent(10525);
        ASSERT_EQ(asked.size(), ++shares);
        EXPECT_EQ(asked.back()["item_id"].toInt(), 2);
        game::RefCtrl::getInstance().closeView();
        frames(0.2);
    }
}

// A long suit text wraps inside the left-hand panel and the block grows to hold it.
TEST_F(WindowFateStoneTest, ALongSuitTextWrapsInsideTheBlock) {
    base::Config::get("DestinyItem")[39001].set(
        "effect_desc", Value("攻击时有概率使目标陷入眩晕状态，持续两回合，并降低其防御与速度，"
                             "同时为己方全体恢复生命"));
    wear(R"({"id": 2, "bid": 39001})");
    auto* p = page();
    ASSERT_NE(p, nullptr);
    tapOn(p->node()->findDescendantByName("goods_1"));
    const auto block = p->node()->findDescendantByName("detail_block");
    ASSERT_TRUE(block);
    const auto suit = std::dynamic_pointer_cast<common::RichLabel>(
        block->getChildByName("line_" + std::to_string(p->detailTexts().size())));
    ASSERT_TRUE(suit);
    EXPECT_LE(suit->getSize().width, 380);
    EXPECT_GT(suit->getSize().height, 30) << "more than one line";
    EXPECT_GE(suit->getPositionY() - suit->getSize().height, -0.5) << "inside the block";
}

// The detail block is as high as its lines: the full name at its top, the suit text at its foot,
// so the list scrolls no further than the last line.
TEST_F(WindowFateStoneTest, TheDetailBlockIsAsHighAsItsLines) {
    wear(R"({"id": 2, "bid": 39001, "intensify_lev": 3, "attrs_ext_list": [
              {"id": 9, "attr": [{"state": 11, "code": 109, "value": 120}]},
              {"id": 10, "attr": [{"state": 21, "code": 114, "value": 125}]}]})");
    auto* p = page();
    ASSERT_NE(p, nullptr);
    tapOn(p->node()->findDescendantByName("goods_1"));
    const auto block = p->node()->findDescendantByName("detail_block");
    ASSERT_TRUE(block);
    const auto name = block->getChildByName("line_1");
    const auto suit = block->getChildByName("line_" + std::to_string(p->detailTexts().size()));
    ASSERT_TRUE(name && suit);
    const engine::Rect box = testing_support::screenBox(*block);
    EXPECT_NEAR(testing_support::screenBox(*name).getMaxY(), box.getMaxY(), 0.5);
    EXPECT_NEAR(testing_support::screenBox(*suit).getMinY(), box.getMinY(), 0.5);
}

}  // namespace
