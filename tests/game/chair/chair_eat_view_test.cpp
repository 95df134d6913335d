/*
 * Covers the page where the worn seat piece is fed with pieces from the bag, and the slot cell
 * that leads to it. The fixture sets up a small world of four items and their level tables, then
 * puts the worn piece and the bag pieces in through server packets, as in play. The page reads
 * both when it is created and again on `update()`, so tests fill the bag first or call `update()`
 * afterwards. Choosing, the experience bar and the devour request are then checked against numbers
 * that follow from those tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/goods_item.h"
#include "common/shortcut_equip_panel.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/view/chair_eat_view.h"
#include "game/stage/view/stage_equip_cell.h"
#include "support/screen_width.h"

namespace {

using chair_testing::StageTest;
using engine::Value;
using game::ChairEatView;

class ChairEatViewTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // Records the call that opens the tips, so the tests can count taps that open them without
        // the real window.
        recordLink("RoleEquipTips.openByVo");
        // The worn piece is 40001, of type 210 and quality 2. 40002 has the same type at a lower
        // quality, 40004 the same type at a higher one, and 40003 another type.
        itemRow(40001, {{"type", Value(210)}, {"quality", Value(2)}});
        itemRow(40002, {{"type", Value(210)}, {"quality", Value(1)}});
        itemRow(40003, {{"type", Value(211)}, {"quality", Value(1)}});
        itemRow(40004, {{"type", Value(210)}, {"quality", Value(3)}});
        // Rows go by type, quality and level. `self_exp` is what a piece is worth as food, and
        // `sum_exp` the total needed to reach a level: 100 for level 2 and 300 for level 3 at
        // quality 2.
        replaceTable("ChairLev", battle_testing::json(R"({"210": {
            "1": {"0": {"sum_exp": 0, "self_exp": 8}},
            "2": {"1": {"sum_exp": 0, "self_exp": 10}, "2": {"sum_exp": 100, "self_exp": 20},
                  "3": {"sum_exp": 300, "self_exp": 30}},
            "3": {"0": {"sum_exp": 0, "self_exp": 50}}}})"));
        replaceTable("ChairUpdateAttr", battle_testing::json(R"({"40001": {
            "1": {"attr": {"hp_max": 10}}, "2": {"attr": {"hp_max": 20}},
            "3": {"attr": {"hp_max": 30}}}})"));
    }
    // The seat wears piece 9001 (bid 40001) at this level and experience; it is the fed piece.
    void wear(int64_t lev, int64_t exp) {
        record(game::chairFeature(),
               R"({"stage": 2, "items": [{"id": 9001, "bid": 40001, "attrs_ext": [
                    {"attr_code": 54, "attr_val": )" +
                   std::to_string(lev) + R"(}, {"attr_code": 55, "attr_val": )" +
                   std::to_string(exp) + "}]}]}");
        // Needs the record to be in first: `front()` on an empty equipment list would be undefined
        // behaviour.
        model().setEatVo(model().getEquip().front());
    }
    void bagPiece(int64_t id, int64_t bid, int64_t exp) {
        // The piece has experience but no level attribute, so it is valued by the level 0 row of
        // its quality.
        play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": )" +
             std::to_string(id) + R"(, "bid": )" + std::to_string(bid) +
             R"(, "quantity": 1, "attrs_ext": [{"attr_code": 55, "attr_val": )" +
             std::to_string(exp) + "}]}]}}]");
    }
    std::shared_ptr<ChairEatView> open() {
        auto page = ChairEatView::create();
        // The page is added to a host in the scene, as a real window would hold it; the caller
        // also keeps a pointer of its own.
        testing_support::windowPageHost(scene)->addChild(page);
        return page;
    }
};

TEST_F(ChairEatViewTest, WithoutAFedPieceThePageIsEmptyAndTheButtonQuiet) {
    auto page = open();
    EXPECT_TRUE(page->getChildByName("equip_hint")->isVisible());
    EXPECT_TRUE(page->getChildByName("empty_hint")->isVisible());
    EXPECT_EQ(page->barText(), "0/0");
    EXPECT_DOUBLE_EQ(page->barPercent(), 0);
    // Without a piece to feed, the press must do nothing, so no 20808 may follow.
    page->onDevourReleased();
    drain();
    EXPECT_TRUE(sent(20808).empty());
}

TEST_F(ChairEatViewTest, MorePiecesThanTheRowHoldsScrollSideways) {
    wear(1, 0);
    for (int64_t id = 501; id <= 506; ++id)
        bagPiece(id, 40002, 0);
    auto page = open();
    ASSERT_EQ(page->listedCount(), 6u);
    auto list = std::dynamic_pointer_cast<engine::ScrollView>(page->getChildByName("list"));
    ASSERT_TRUE(list) << "the row of bag pieces is a scrolling list";
    EXPECT_EQ(list->getDirection(), engine::ScrollView::Direction::HORIZONTAL);
    // The row shows 426 across, while six pieces at 100 each need 600, so the rest is reached by
    // scrolling.
    EXPECT_DOUBLE_EQ(list->getContentSize().width, 426);
    EXPECT_DOUBLE_EQ(list->getContentSize().height, 86);
    EXPECT_DOUBLE_EQ(list->getInnerContainerSize().width, 600);
    EXPECT_EQ(list->getChildrenCount(), 6u);
}

TEST_F(ChairEatViewTest, SameTypePiecesStartChosenTogglesAndDevourOnce) {
    wear(1, 0);
    bagPiece(501, 40002, 5);
    bagPiece(502, 40003, 0);  // another slot type: not listed
    auto page = open();
    EXPECT_EQ(page->listedCount(), 1u);
    // A piece of the same type is chosen from the start, without a tap.
    EXPECT_EQ(page->chosenIds(), std::vector<int64_t>{501});
    // The piece brings its own 5 experience plus the 8 it is worth at quality 1 and level 0.
    EXPECT_EQ(page->expectedExp(), 5 + 8);
    // Level 1 starts at 0, and the next level needs 100.
    EXPECT_EQ(page->barText(), "0/100");
    EXPECT_DOUBLE_EQ(page->barPercent(), 1) << "no experience yet still shows 1 %";
    // The power row compares level 1 (hp_max 10: 240 hundredths) with level 2 (480).
    std::vector<std::string> compare;
    for (const auto& n : page->getChildByName("compare")->getChildren())
        if (auto* l = dynamic_cast<const engine::Label*>(n.get()))
            compare.push_back(l->getString());
    // The comparison below takes the first three labels; with fewer, `begin() + 3` would run past
    // the end.
    ASSERT_GE(compare.size(), 3u);
    // Power is shown in whole points, rounded to the nearest: 240 hundredths give 2 and 480 give
    // 5.
    EXPECT_EQ(std::vector<std::string>(compare.begin(), compare.begin() + 3),
              (std::vector<std::string>{"战力", "2", "5"}));

    // Tapping a chosen piece takes it out again, and its 13 experience leave the expected sum.
    page->onListedTapped(501);
    EXPECT_TRUE(page->chosenIds().empty());
    EXPECT_EQ(page->expectedExp(), 0);
    // Pressed with nothing chosen. The single request counted below shows that this press sent
    // none.
    page->onDevourReleased();
    page->onListedTapped(501);
    EXPECT_EQ(linkCalls.size(), 2u) << "each tap opens the piece's tips";
    // The request names the worn piece, 9001, as the one to feed and lists the bag pieces to
    // consume.
    page->onDevourReleased();
    play(R"([{"expect": 20808, "fields": {"item_id_lev": 9001,
                                          "item_id_list": [{"item_id": 501}]}}])");
    EXPECT_EQ(sent(20808).size(), 1u);
    // Sending clears the choice at once, before any answer, so a second press cannot send the same
    // piece again.
    EXPECT_EQ(page->expectedExp(), 0);

    // Hidden and shown again, the list is chosen afresh.
    page->show(false);
    EXPECT_TRUE(page->chosenIds().empty());
    page->show(true);
    // Showing the page is followed by an update, which reads the bag again and chooses the fitting
    // piece anew.
    page->update();
    EXPECT_EQ(page->chosenIds(), std::vector<int64_t>{501});
}

TEST_F(ChairEatViewTest, AtTheTopLevelOnlyAHigherQualityPieceIsChosen) {
    wear(3, 40);
    bagPiece(501, 40002, 0);
    auto page = open();
    EXPECT_TRUE(page->chosenIds().empty());
    // Level 3 starts at 300, and the 40 on top are kept, so the bar reads 340 of 300 at the top
    // level.
    EXPECT_EQ(page->barText(), "340/300");
    // The refused tap gives a toast and stops there: the piece is not chosen and its tips do not
    // open.
    page->onListedTapped(501);
    EXPECT_EQ(toasts, std::vector<std::string>{"等级已达到上限，无法继续吞噬"});
    EXPECT_TRUE(linkCalls.empty());
    page->onDevourReleased();
    drain();
    EXPECT_TRUE(sent(20808).empty());

    // Quality 3 beats the worn piece's 2, which lifts the limit.
    bagPiece(502, 40004, 0);
    page->update();
    EXPECT_TRUE(page->isBreak());
    // Once the higher piece is there, the weaker 501 is chosen along with it, although it was
    // refused on its own.
    EXPECT_EQ(page->chosenIds(), (std::vector<int64_t>{501, 502}));
}

TEST_F(ChairEatViewTest, SlotCellsChooseOnTheDevourPageAndOfferPiecesWhenEmpty) {
    auto holder = engine::Node::create();
    testing_support::windowPageHost(scene)->addChild(holder);
    auto cell = game::StageEquipCell::create(ctrl(), holder, {100, 100}, "仙滕");
    // The type tells the cell which bag pieces fit it, so it has to be set before the empty slot
    // is pressed.
    cell->setType(210);
    int chosen = 0;
    cell->setEquipSelectEnabled(true, [&](common::GoodsItem&) { ++chosen; });
    EXPECT_TRUE(cell->isEmpty());
    EXPECT_TRUE(cell->getRoot()->getChildByName("plus")->isVisible());

    wear(1, 0);
    cell->update(model().getEquip().front());
    // The same tap does different things by view tag: on the devour page it calls the callback, on
    // the info page it opens the tips.
    ctrl().setViewTag(std::string(game::StageSubTab::eat));
    cell->onPieceTapped();
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(linkCalls.empty()) << "no take-off tips on the devour page";
    ctrl().setViewTag(std::string(game::StageSubTab::info));
    cell->onPieceTapped();
    EXPECT_EQ(linkCalls.size(), 1u);

    // Null empties the slot again, which brings back the behaviour of an empty cell.
    cell->update(nullptr);
    itemRow(26630, {{"type", Value(210)}});
    // A finger on the empty slot: the sources without a fitting piece, the chooser where the
    // finger lifted with one.
    const auto frame = cell->getRoot()->getChildByName("frame");
    ASSERT_TRUE(frame);
    ASSERT_TRUE(testing_support::fingerOnScreen(*frame));
    EXPECT_EQ(lastToast(), "活动产出");
    // `Ins` is a weak pointer, so an empty lock means that no chooser is open.
    EXPECT_FALSE(common::ShortcutEquipPanel::Ins.lock());
    // The new piece has type 210 like the slot, so the same press now opens the chooser and not
    // the toast.
    bagPiece(501, 40002, 0);
    ASSERT_TRUE(testing_support::fingerOnScreen(*frame));
    const auto chooser = common::ShortcutEquipPanel::Ins.lock();
    ASSERT_TRUE(chooser);
}

}  // namespace
