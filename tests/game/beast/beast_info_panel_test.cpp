/*
 * Covers the beast information page: attributes and power, the rebate cell with its claim button,
 * and the skill cell. Most tests send a 15801 record, open the page and read it back through node
 * names, the rebate cell's data and the requests sent. One test sends records while the page is
 * open and a finger is down, so it depends on the page refreshing itself without replacing the
 * touched cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/beast/beast_fixture.h"
#include "game/beast/view/beast_equip_cell.h"
#include "game/beast/view/beast_info_panel.h"
#include "game/beast/view/beast_skill_cell.h"
#include "support/finger.h"

namespace {

using beast_testing::BeastTest;
using engine::Value;

class BeastInfoPanelTest : public BeastTest {
  protected:
    void SetUp() override {
        BeastTest::SetUp();
        // Two rebate items with different bids, so a test can tell which of them the cell shows.
        itemRow(25367, {{"name", Value("仙灵进阶丹")}});
        itemRow(25400, {{"name", Value("返利")}});
    }
    std::shared_ptr<game::BeastInfoPanel> open() {
        auto page = game::BeastInfoPanel::create(pageParent());
        page->update();
        return page;
    }
    // Reads the bid from the cell's own data, so it tells what is shown and not what the record
    // says.
    static int64_t giftBid(const std::shared_ptr<game::BeastInfoPanel>& p) {
        return common::itemBidOf(p->gift()->getData());
    }
};

// The power label drops what is left below one hundred: 36122 hundredths show as 361.
TEST_F(BeastInfoPanelTest, AttributesAndPowerFromTheRecord) {
    info(R"({"jie": 2, "attr_list": [{"hp_max": 900, "atk_speed": 12, "atk_s": 30, "def_s": 0,
             "atk_p": 31, "def_p": 0, "tenacity": 0, "hit": 5, "dodge": 0, "crit": 7,
             "red_def_s": 0, "red_def_p": 0}]})");
    const auto page = open();
    EXPECT_EQ(labelText(page->getRoot(), "hp_max"), "900");
    EXPECT_EQ(labelText(page->getRoot(), "crit"), "7");
    // 900×24 + 12×450 + (30 + 31)×106 + 5×275 + 7×183 = 36122 in hundredths.
    EXPECT_EQ(labelText(page->getRoot(), "fight"), "361");
}

TEST_F(BeastInfoPanelTest, BelowStageFourTheStageFourRebateIsPreviewedAndRefused) {
    info(R"({"jie": 2})");
    const auto page = open();
    // The record is at stage 2 and offers nothing, so the 4 and the item come from the stage rows
    // as a preview. The button stays visible, but a press only shows the toast.
    EXPECT_EQ(page->giftState(), 4);
    EXPECT_EQ(giftBid(page), 25367);
    EXPECT_TRUE(findByName(page->getRoot(), "btn_getGift")->isVisible());
    page->pressGetGift();
    EXPECT_EQ(lastToast(), "仙灵需要达到4阶才可以领取");
    drain();
    EXPECT_TRUE(sent(15807).empty());
}

TEST_F(BeastInfoPanelTest, AClaimableRebateIsShownAndClaimed) {
    // An entry in can_item_list takes the place of the preview: its stage 5 and its item 25400 are
    // shown, and the press now sends 15807.
    info(R"({"jie": 5, "can_item_list": [{"jie": 5, "item_bid": 25400, "item_num": 35}]})");
    const auto page = open();
    EXPECT_EQ(page->giftState(), 5);
    EXPECT_EQ(giftBid(page), 25400);
    page->pressGetGift();
    play(R"([{"expect": 15807}])");
}

// The server sends the record again as it stands while a finger holds the rebate cell: the cell
// keeps its glow and the finger, and the lift opens the item's tips.
TEST_F(BeastInfoPanelTest, TheSameRecordAgainKeepsTheRebateCellItsGlowAndTheFinger) {
    // Kept in one string so that the second send is the same record, field for field.
    const std::string record =
        R"({"jie": 5, "can_item_list": [{"jie": 5, "item_bid": 25400, "item_num": 35}]})";
    info(record);
    const auto page = open();
    // Searched for inside gift_area, since other cells on the page may bear the same name.
    const auto cell = std::dynamic_pointer_cast<engine::Widget>(
        findByName(findByName(page->getRoot(), "gift_area"), "goods_item"));
    ASSERT_TRUE(cell);
    // Holding the pointer keeps the old glow alive, so the checks below can tell it from a rebuilt
    // one and see whether it was taken off its parent.
    const engine::NodePtr glow = page->gift()->goodsItem()->item_effect;
    ASSERT_TRUE(glow && glow->getParent()) << "the first fill glows";

    auto& touches = engine::EventDispatcher::getInstance();
    const engine::Vec2 at = testing_support::centreOf(*cell);
    // The finger goes down before the second record and lifts after it. A cell rebuilt in between
    // would lose the highlight, and the lift would open no tips.
    touches.touchBegan(1, at);
    info(record);
    EXPECT_EQ(page->gift()->goodsItem()->item_effect, glow);
    EXPECT_TRUE(glow->getParent()) << "the glow plays on";
    EXPECT_EQ(labelText(page->getRoot(), "gift_state"), "5");
    EXPECT_TRUE(cell->isHighlighted()) << "the finger still holds the cell";
    // The tips must wait for the lift; the refresh itself may not count as a tap.
    EXPECT_TRUE(common::TipsHelp::tips().isNil());
    touches.touchEnded(1, at);
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen()) << "the lift taps the cell";
    EXPECT_EQ(common::itemBidOf(tips->goods_vo), 25400);
    tips->close();

    // Another rebate is another item: the cell shows it.
    info(R"({"jie": 6, "can_item_list": [{"jie": 6, "item_bid": 25367, "item_num": 2}]})");
    EXPECT_EQ(giftBid(page), 25367);
    EXPECT_EQ(page->giftState(), 6);
}

TEST_F(BeastInfoPanelTest, AtTheLastStageWithNothingToClaimTheRebateIsHidden) {
    // A next_jie of 0 marks the last stage, so stage 2 is the end here. With the shipped rows the
    // same record would preview the stage 4 rebate.
    table("LingshouJie", R"([{"jie": 1, "next_jie": 2}, {"jie": 2, "next_jie": 0}])");
    info(R"({"jie": 2})");
    const auto page = open();
    EXPECT_FALSE(findByName(page->getRoot(), "gift_header")->isVisible());
    EXPECT_FALSE(findByName(page->getRoot(), "gift_area")->isVisible());
    EXPECT_FALSE(findByName(page->getRoot(), "btn_getGift")->isVisible());
}

TEST_F(BeastInfoPanelTest, SkillCellQualityAndTips) {
    struct Case {
        int lev;
        int64_t quality;
    };
    // The results fit level plus 2 with a ceiling of 5, while level 0 stays 0: level 1 gives 3,
    // level 3 gives 5, and level 6 still gives 5.
    for (const Case& c : {Case{0, 0}, Case{1, 3}, Case{3, 5}, Case{6, 5}}) {
        auto cell = game::BeastSkillCell::create(
            json(R"({"name": "灵咬", "desc": "咬", "lev": )" + std::to_string(c.lev) + "}"), 4);
        EXPECT_EQ(cell->quality(), c.quality) << c.lev;
    }
    // Where the page puts its first skill cell, by its centre.
    auto cell = game::BeastSkillCell::create(json(R"({"name": "灵咬", "desc": "咬", "lev": 1})"), 4,
                                             pageParent(), {40, 60});
    // Greying makes the skill inactive, and its tips then name the stage that unlocks it, the 4
    // passed to create. Once the grey is lifted, the tips speak of the skill's level instead.
    cell->setGray(true);
    EXPECT_FALSE(cell->isActivity());
    const std::string grey = cell->tipsText();
    EXPECT_NE(grey.find("仙灵达到4阶时激活"), std::string::npos);
    cell->setGray(false);
    EXPECT_NE(cell->tipsText().find("已达最高级"), std::string::npos);
}

}  // namespace
