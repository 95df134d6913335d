/*
 * Checks the picker for lucky stones used in strengthening: which stones it offers, how a row
 * bounds its count and what a choice reports. The fixture loads the stone table and records toasts
 * in shown; ownStones() must run before open(), since the candidates come from the bag. open()
 * records each choice as text in chosen, and row() finds an offered stone by id. Rates are in
 * tenths of a percent, so a rate of 50 reads as +5%.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_num_bar.h"
#include "common/global_message_mgr.h"
#include "common/goods_vo.h"
#include "common/tips_help.h"
#include "engine/widgets/button.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/equipforge/forge_top_fixture.h"
#include "game/equipforge/view/strength/equip_forge_select_stone.h"
#include "game/equipforge/view/strength/equip_forge_stone_item.h"
#include "services/global_event.h"

namespace {

using engine::Value;
using game::EquipForgeSelectStone;
using game::EquipForgeStoneItem;
using game::StoneCandidate;

using forge_testing::kBackpack;

class ForgeTopStonePickerTest : public forge_testing::ForgeTopTest {
  protected:
    void SetUp() override {
        ForgeTopTest::SetUp();
        // 36031 is of another type and 36040 is never owned, while 36050 gets an item row and
        // stock but no entry here; each covers a different reason for leaving a stone out.
        table("IntensifyStoneConfig", R"({"36020": {"type": 1, "rate": 50, "limit": 4},
                                          "36021": {"type": 1, "rate": 100, "limit": 5},
                                          "36031": {"type": 2, "rate": 80, "limit": 4},
                                          "36040": {"type": 1, "rate": 10, "limit": 4}})");
        for (const int64_t bid : {36020, 36021, 36031, 36050})
            itemRow(bid, "{}");
        itemRow(36021, R"({"quality": 4})");
        services::GlobalEvent::getInstance().Bind(
            common::GlobalMessageMgr::Show_Global_Message,
            [this](const services::EventArgs& a) { shown.push_back(a.at(0).toText()); });
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // The picker is null when nothing could be offered and already closed after a choice, so
        // both are checked.
        if (picker && picker->isOpen()) picker->close();
        picker.reset();
        ForgeTopTest::TearDown();
    }
    // Owns 2 of 36020, 6 of 36021, 1 of 36031 and 1 of 36050; none of 36040.
    void ownStones() {
        fillBag(kBackpack, R"([{"id": 1, "bid": 36020, "pos": 1, "quantity": 2},
                               {"id": 2, "bid": 36021, "pos": 2, "quantity": 6},
                               {"id": 3, "bid": 36031, "pos": 3, "quantity": 1},
                               {"id": 4, "bid": 36050, "pos": 4, "quantity": 1}])");
    }
    std::shared_ptr<EquipForgeStoneItem> row(int64_t bid) const {
        for (const auto& r : picker->items_list)
            if (r->goodsVo.bid == bid) return r;
        // Null means the stone is not offered. Callers use the result unchecked, so they may ask
        // only for stones that the opened picker lists.
        return nullptr;
    }
    void open(const char* lucky) {
        picker = EquipForgeSelectStone::show(
            Value(lucky), [this](const StoneCandidate& c, int64_t n, int64_t rate) {
                // The rate is recorded as the raw total: three stones of rate 100 give +300, which
                // a label would show as +30%.
                chosen.push_back(std::to_string(c.bid) + "x" + std::to_string(n) + " of " +
                                 std::to_string(c.quantity) + " +" + std::to_string(rate));
            });
    }

    std::shared_ptr<EquipForgeSelectStone> picker;
    std::vector<std::string> chosen;
    std::vector<std::string> shown;
};

TEST_F(ForgeTopStonePickerTest, CandidatesAreOwnedOfferedStonesAndTheLevelsLuckyItem) {
    ownStones();
    using V = std::vector<StoneCandidate>;
    // 36031 is owned but of type 2, and 36050 is owned but has no stone entry, so neither is
    // offered by itself.
    EXPECT_EQ(EquipForgeSelectStone::initParam(Value("")), (V{{36020, 2}, {36021, 6}}));
    // The level's lucky item is offered whatever its type.
    EXPECT_EQ(EquipForgeSelectStone::initParam(Value("36031")),
              (V{{36020, 2}, {36021, 6}, {36031, 1}}));
    // The lucky id may come as text or as a number and must give the same list.
    EXPECT_EQ(EquipForgeSelectStone::initParam(Value(36031)),
              (V{{36020, 2}, {36021, 6}, {36031, 1}}));
}

TEST_F(ForgeTopStonePickerTest, NothingOwnedOpensTheGenericStoneTipsInstead) {
    table("SourceData", R"({"1": {"name": "商店", "source": "npc_shop", "args": []}})");
    itemRow(36020, R"({"source": [1]})");
    open("");
    // show() returns null when there is no candidate, and the callback is never kept waiting on a
    // picker.
    EXPECT_EQ(picker, nullptr);
    // The generic stone's tips, with its ways to obtain unfolded.
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_EQ(common::itemBidOf(tips->goods_vo), 36020);
    EXPECT_TRUE(tips->is_open);
    tips->close();
}

TEST_F(ForgeTopStonePickerTest, RowsStandHighestIdFirstWithTheirRates) {
    ownStones();
    open("36050");
    ASSERT_NE(picker, nullptr);
    // 36020, 36021 and the lucky 36050; 36031 is owned too but is not this level's lucky item.
    ASSERT_EQ(picker->items_list.size(), 3u);
    EXPECT_EQ(picker->items_list.front()->goodsVo.bid, 36050);
    EXPECT_GT(row(36050)->getPositionY(), row(36021)->getPositionY());
    EXPECT_GT(row(36021)->getPositionY(), row(36020)->getPositionY());
    // A fresh row stands at one stone, so the label shows the rate of a single one: 50 tenths are
    // 5 %.
    EXPECT_EQ(row(36020)->rate_label->getString(), "+5%");
    // No stone row: one stone at most, and it adds the whole rate.
    EXPECT_EQ(row(36050)->rate_label->getString(), "+100%");
    EXPECT_EQ(row(36050)->max_limit, 1);
}

TEST_F(ForgeTopStonePickerTest, CountsAreBoundedByLimitAndStockWithTheToastFromFour) {
    ownStones();
    open("");
    auto few = row(36020);  // limit 4, owns 2
    for (int i = 0; i < 3; ++i)
        few->num_bar->addOne();
    // The bound is the smaller of limit and stock, min(4, 2) = 2, so the later presses change
    // nothing. The count stays below 4, so no toast appears.
    EXPECT_EQ(few->num_bar->getNum(), 2);
    EXPECT_TRUE(shown.empty());
    auto many = row(36021);  // limit 5, owns 6
    for (int i = 0; i < 5; ++i)
        many->num_bar->addOne();
    // From 1, four presses reach 5 and the fifth is stopped at min(5, 6) = 5; five stones of rate
    // 100 read +50%.
    EXPECT_EQ(many->num_bar->getNum(), 5);
    EXPECT_EQ(many->rate_label->getString(), "+50%");
    // At 4, at 5 and at the bound again.
    EXPECT_EQ(shown, std::vector<std::string>(3, EquipForgeStoneItem::kTooManyToast));
}

TEST_F(ForgeTopStonePickerTest, ChangingOneRowResetsTheOthersAndAChoiceCloses) {
    ownStones();
    open("");
    auto many = row(36021);
    many->num_bar->addOne();
    many->num_bar->addOne();
    EXPECT_EQ(many->num_bar->getNum(), 3);
    // This row was never raised, yet pressing its minus button is enough to put the other row back
    // to 1.
    row(36020)->num_bar->subOne();
    EXPECT_EQ(many->num_bar->getNum(), 1);
    EXPECT_EQ(many->rate_label->getString(), "+10%");
    many->num_bar->addOne();
    many->num_bar->addOne();
    many->choose();
    // Two presses after the reset give 3 stones. The text also reports the stock of 6, which
    // choosing does not reduce.
    EXPECT_EQ(chosen, std::vector<std::string>{"36021x3 of 6 +300"});
    EXPECT_FALSE(picker->isOpen());
}

TEST_F(ForgeTopStonePickerTest, ClosingWithoutAChoiceCallsNothing) {
    ownStones();
    open("");
    ASSERT_TRUE(picker->isOpen());
    tapNode(picker->close_btn);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
