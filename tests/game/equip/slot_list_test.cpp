/*
 * Checks the slot list that stands beside the equipment screens: where worn items land, which cell
 * a fill selects, and how the list answers server messages and check events. Unlike a plain item
 * list it has 13 fixed cells, one per position, so a cell stays when its item leaves. setDataVo
 * fills the cells for a tab and may select one; the selection goes through the click callback into
 * `picks`, which tests clear before the step they watch. Some messages are answered a frame later,
 * and nextFrame lets that pending work run.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "base/label_sizing.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_events.h"
#include "game/equip/compose_fixture.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/left_side/equip_list_item.h"
#include "game/equip/ui/left_side/equip_list_view.h"
#include "services/global_event.h"
#include "support/shown_tree.h"

namespace equip_testing {
namespace {

using engine::Value;
using game::EquipListItem;
using game::EquipListView;
namespace Tab = game::EQUIP_OPEN_TYPE;

// Worn: a weapon (id 1, level 45, server slot 1, cell 1) and gloves (id 2, level 35, server
// slot 5, cell 2). Every selection that reaches the host is recorded as (cell, type, item id).
class SlotListTest : public EquipViewsTest {
  protected:
    void SetUp() override {
        EquipViewsTest::SetUp();
        itemRow(20001, {{"type", Value(100)}, {"lev", Value(45)}, {"quality", Value(3)}});
        itemRow(20002, {{"type", Value(106)}, {"lev", Value(35)}, {"quality", Value(2)}});
        // Not worn at first: this is the template that the weapon becomes in the level-up message
        // of a later test.
        itemRow(20003, {{"type", Value(100)}, {"lev", Value(55)}});
        makeRole({{"lev", Value(60)}, {"coin", Value(0)}});
        play(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [
                   {"id": 1, "bid": 20001, "pos": 1, "quantity": 1, "intensify_lev": 20},
                   {"id": 2, "bid": 20002, "pos": 5, "quantity": 1}]}}])");
        host->setContentSize({311, 640});
        // Built after the worn bag has arrived and given its callback before any fill, so that the
        // first automatic selection is recorded as well.
        list = EquipListView::New(&game::EquipCtrl::getInstance(), host, Tab::UPDATE_LEV);
        list->addClickCallBack([this](EquipListItem& cell, const common::GoodsVoPtr& record,
                                      const Value& type, std::optional<int64_t>) {
            picks.emplace_back(cell.getPos(), type.toText(""), record ? record->id : 0);
        });
    }
    void TearDown() override {
        checkScreensLeftOpen();
        list->DeleteMe();
        EquipViewsTest::TearDown();
    }
    // Cells count from 1. The pointer is followed without a check, so the index must name an
    // existing cell.
    EquipListItem& cell(int i) { return *list->getItem(i); }
    std::string label(int i, const char* name) {
        return text(find(cell(i).getRootWnd().get(), name));
    }
    // A cell without a dot node reads the same as one whose dot is hidden.
    bool dot(int i) {
        auto* node = find(cell(i).getRootWnd().get(), "red_dot");
        return node != nullptr && node->isVisible();
    }
    // Lets 0.1 seconds pass, enough for work that the list has put off to the next frame.
    void nextFrame() { play(R"([{"wait": 0.1}])"); }

    std::shared_ptr<EquipListView> list;
    std::vector<std::tuple<int64_t, std::string, int64_t>> picks;
};

TEST_F(SlotListTest, AFillPlacesItemsByTheirSlotRowAndSelectsTheTopOne) {
    list->setDataVo(Tab::REFINE);
    EXPECT_EQ(list->cellCount(), 13);
    EXPECT_TRUE(cell(1).isHasEquip());
    EXPECT_EQ(cell(2).getEquipId(), 2) << "server slot 5 is the gloves' cell";
    // Nothing is worn there, so the cell remains in place as an empty position and shows its hint.
    EXPECT_TRUE(cell(6).isTakeOff());
    EXPECT_TRUE(find(cell(6).getRootWnd().get(), "hint")->isVisible());
    EXPECT_EQ(label(1, "name"), "物品20001");
    EXPECT_EQ(label(1, "lev"), "尚未冲星");
    // A single entry: the fill selects the top worn item and reports it once.
    EXPECT_EQ(picks, (std::vector<std::tuple<int64_t, std::string, int64_t>>{{1, Tab::REFINE, 1}}));
    EXPECT_GT(cell(1).getRootWnd()->getPositionY(), cell(2).getRootWnd()->getPositionY());

    // The jewel tab shows no power; an unworn id selects nothing.
    picks.clear();
    // The third argument asks for an item by its id. Since 99 is not worn, the list does not fall
    // back to the top item, and the callback stays silent.
    list->setDataVo(Tab::INLAY, {}, 99);
    EXPECT_FALSE(find(cell(1).getRootWnd().get(), "power")->isVisible());
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(list->getSelectedEquipId(), std::nullopt);
    list->setDataVo(Tab::INLAY, {}, 2);
    EXPECT_EQ(list->getSelectedEquipId(), 2);
}

TEST_F(SlotListTest, TheWashTabPrefersAHighEnoughItemOverThePreviousSelection) {
    // Makes the gloves the previous selection, which the wash tab then has to give up because they
    // are level 35 and the weapon is level 45.
    list->setDataVo(Tab::UPDATE_LEV, {}, 2);
    list->setDataVo(Tab::XI_LIAN);
    EXPECT_EQ(list->getSelectedEquipId(), 1) << "level 45 reaches xilian_srv 40";
    // One level below the limit of 40. With the gloves at 35, no worn item qualifies any more.
    itemRow(20001, {{"type", Value(100)}, {"lev", Value(39)}});
    list->setDataVo(Tab::UPDATE_LEV, {}, 2);
    list->setDataVo(Tab::XI_LIAN);
    EXPECT_EQ(list->getSelectedEquipId(), 2) << "none reaches it: the previous cell stays";
}

TEST_F(SlotListTest, SelectionsSwitchBetweenStrengthenAndLevelUp) {
    // The weapon is at its band's limit (20), the gloves can still be strengthened.
    list->setDataVo(Tab::STRENGTHEN);
    // The fill asked for STRENGTHEN, but the selected weapon can go no further there, so both the
    // callback and the list itself report the level-up tab.
    EXPECT_EQ(std::get<1>(picks.back()), Tab::UPDATE_LEV);
    EXPECT_EQ(list->getType().toText(), Tab::UPDATE_LEV);
    // The way back: picking an item that can still be strengthened returns the list to STRENGTHEN,
    // so its type depends on the selected item as well as on the tab asked for.
    tapNode(cell(2).getRootWnd());
    EXPECT_EQ(picks.back(), std::make_tuple(int64_t{2}, std::string(Tab::STRENGTHEN), int64_t{2}));
}

TEST_F(SlotListTest, RedDotsFollowTheChecksOfTheListsTab) {
    list->setDataVo(Tab::UPDATE_LEV);
    auto& bus = services::GlobalEvent::getInstance();
    // Fires the event by hand with the tab, the item id and the answer, which leaves the outcome
    // independent of the real checks.
    const auto check = [&](const char* tab, int64_t id, Value answer) {
        bus.Fire(game::EquipEvents::CHECK_EQUIP_UPDAT, {Value(tab), Value(id), answer});
    };
    check(Tab::STRENGTHEN, 2, Value(true));
    EXPECT_TRUE(dot(2)) << "the level-up check announces under STRENGTHEN";
    // Comes while the dot is lit, so it also shows that a later answer can put a dot out.
    check(Tab::UPDATE_LEV, 2, Value(int64_t{5}));
    EXPECT_FALSE(dot(2)) << "a result code counts as no";
    // Sets a known dark dot first; the yes for REFINE that follows belongs to another tab and must
    // not light it.
    check(Tab::STRENGTHEN, 1, Value(false));
    check(Tab::REFINE, 1, Value(true));
    EXPECT_FALSE(dot(1));
    list->setDataVo(Tab::STRENGTHEN, {}, 2);  // the gloves keep the list in STRENGTHEN
    ASSERT_EQ(list->getType().toText(), Tab::STRENGTHEN);
    // The other direction: a level-up list listens to STRENGTHEN, but a STRENGTHEN list must
    // ignore the level-up answer that follows.
    check(Tab::STRENGTHEN, 2, Value(false));
    check(Tab::UPDATE_LEV, 2, Value(true));
    EXPECT_FALSE(dot(2));
}

TEST_F(SlotListTest, EventsRedrawAndSelectTheirCell) {
    list->setDataVo(Tab::UPDATE_LEV);
    picks.clear();
    // A level-up replaced record 1 by record 3: found by the old id, next frame.
    play(R"([{"send": 10513, "fields": {"code": 1, "bag_code": 2, "eqm_item_id": 1,
               "eqm_item_id_new": 3, "eqm_item_bid_new": 20003}}])");
    // The message has been handled, yet the selection is still outstanding; it arrives with the
    // next frame.
    EXPECT_TRUE(picks.empty());
    nextFrame();
    EXPECT_EQ(cell(1).getEquipId(), 3);
    EXPECT_EQ(picks.size(), 1u);

    // Putting on for a partner changes nothing; for the role the cell shows it.
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
               {"id": 1, "bid": 20001, "pos": 1, "quantity": 1},
               {"id": 5, "bid": 20001, "pos": 2, "quantity": 1}]}},
             {"send": 10511, "fields": {"code": 1, "bag_item_id": 5, "eqm_new_pos": 1,
               "hero_bid": 7}}])");
    EXPECT_EQ(cell(1).getEquipId(), 3);
    // With hero_bid 0 the item goes to the role: item 1 takes the place of item 3, and the cell
    // shows it without a wait for the next frame.
    play(R"([{"send": 10511, "fields": {"code": 1, "bag_item_id": 1, "eqm_item_id": 3,
               "eqm_new_pos": 1, "hero_bid": 0}}])");
    EXPECT_EQ(cell(1).getEquipId(), 1);

    // An inlay confirmed by the server redraws the jewel cell.
    list->setDataVo(Tab::INLAY);
    // Removes the selection that the fill has just made, so the one entry counted below comes from
    // the inlay message.
    picks.clear();
    play(R"([{"send": 10521, "fields": {"code": 1, "msg": "", "bag_code": 2,
                                        "eqm_item_id": 2, "pos": 1}}])");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(std::get<2>(picks[0]), 2);
}

// An item that leaves its position takes its level digits, stars and frame with it.
TEST_F(SlotListTest, AnEmptiedPositionShowsWhatANeverFilledOneShows) {
    // Replaces the worn bag with the weapon alone, now with a strengthen level and an extra
    // attribute for the two tabs to draw.
    play(R"([{"send": 10500, "fields": {"bag_code": 2, "items": [
               {"id": 1, "bid": 20001, "pos": 1, "quantity": 1, "intensify_lev": 20,
                "attrs_ext": [{"attr_code": 29, "attr_val": 3}]}]}}])");
    // Describes what is visible under the slot node. Cell 6 was never filled, which makes its
    // description the reference for an empty position.
    const auto slot = [&](int i) {
        return testing_support::shownTree(*find(cell(i).getRootWnd().get(), "slot"));
    };
    for (const char* tab : {Tab::UPDATE_LEV, Tab::REFINE}) {
        list->setDataVo(tab);
        ASSERT_TRUE(cell(1).isHasEquip());
        // Shows that each tab draws something on the filled slot that the empty one lacks;
        // otherwise the equality after the removal would prove nothing.
        ASSERT_NE(slot(1), slot(6));
    }
    play(R"([{"send": 10503, "fields": {"code": 2, "del_ids_arr": [{"item_id": 1}]}}])");
    for (const char* tab : {Tab::UPDATE_LEV, Tab::REFINE}) {
        list->setDataVo(tab);
        ASSERT_TRUE(cell(1).isTakeOff()) << tab;
        EXPECT_EQ(slot(1), slot(6)) << tab;
    }
}

TEST_F(SlotListTest, ADeletedListIgnoresItsPendingFrame) {
    list->setDataVo(Tab::UPDATE_LEV);
    // This answer leaves work waiting for the next frame, and the list is deleted before that
    // frame comes. TearDown deletes the list again, so DeleteMe has to bear a second call.
    play(R"([{"send": 10519, "fields": {"code": 1, "bag_code": 2, "eqm_item_id": 2,
                                        "lev": 1}}])");
    list->DeleteMe();
    picks.clear();
    nextFrame();
    EXPECT_TRUE(picks.empty());
}

}  // namespace
}  // namespace equip_testing
