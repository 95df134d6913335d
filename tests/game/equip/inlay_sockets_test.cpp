/*
 * Exercises the row of four jewel sockets shown for a worn item: which state each socket takes,
 * which one is selected, and how server confirmations move the selection. Tests put items in the
 * bag, hand a record to the row with setDataVo, and read back the states, labels and the picks
 * list. Confirmations act after a delay, so settle() has to run before their effect is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/label_sizing.h"
#include "engine/drawing/sprite.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/inlay_fixture.h"
#include "game/equip/ui/inlay/inlay_item_cell.h"
#include "game/equip/ui/inlay/inlay_list_item.h"
#include "game/equip/ui/inlay/inlay_list_view.h"

namespace equip_testing {
namespace {

using engine::Value;
using game::InlayListItem;
using game::InlayListView;
namespace Type = game::InlayItemType;

class InlaySocketsTest : public JewelTest {
  protected:
    void SetUp() override {
        JewelTest::SetUp();
        row = InlayListView::create(&game::EquipCtrl::getInstance(), host, "xiangqian");
        // Sockets are recognised by address and recorded as numbers 1 to 4. Automatic selections
        // land here as well as taps, so picks is the full order in which sockets were handed out.
        row->addClickCallBack([this](InlayListItem& socket) {
            for (int n = 1; n <= 4; ++n)
                if (row->getItem(n) == &socket) picks.push_back(n);
        });
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // One test has already deleted the row by this point, so DeleteMe has to tolerate a second
        // call.
        row->DeleteMe();
        JewelTest::TearDown();
    }
    int selected() const {
        for (int n = 1; n <= 4; ++n)
            if (row->getItem(n)->isSelected()) return n;
        // 0 means that no socket is selected.
        return 0;
    }
    std::vector<int64_t> states() const {
        std::vector<int64_t> out;
        for (int n = 1; n <= 4; ++n)
            out.push_back(row->getItem(n)->getStatus());
        return out;
    }
    std::string name(int n) const { return row->getItem(n)->getNameLabel()->getString(); }
    bool arrow(int n) const {
        // A socket may have no arrow node at all, which counts as not shown.
        const auto& a = row->getItem(n)->getCell()->upper_arrow;
        return a && a->isVisible();
    }

    std::shared_ptr<InlayListView> row;
    std::vector<int> picks;
};

TEST_F(InlaySocketsTest, ALowItemShowsFourLockedSocketsAndSelectsTheFirst) {
    wear(20, 10020);
    row->setDataVo(worn(20));
    EXPECT_EQ(states(),
              (std::vector<int64_t>{Type::ON_LOCK, Type::ON_LOCK, Type::ON_LOCK, Type::ON_LOCK}));
    EXPECT_EQ(name(1), "30级装备解锁");
    EXPECT_EQ(name(4), "60级装备解锁");
    // Locked sockets do not prevent a selection: with nothing open, socket 1 is still handed out.
    EXPECT_EQ(picks, std::vector<int>{1});
    EXPECT_DOUBLE_EQ(row->getItem(2)->getRootWnd()->getPositionX(), 16 + 173);
}

TEST_F(InlaySocketsTest, FilledEmptyAndLockedSocketsOfALevel55Item) {
    hold({{37521, 2}});
    wear(55, 10055, R"([{"bid": 37521, "pos": 1}, {"bid": 37541, "pos": 3}])");
    row->setDataVo(worn(55));
    // Level 55 opens three sockets; the fourth asks for 60.
    EXPECT_EQ(states(), (std::vector<int64_t>{Type::ALREADY_INLAY, Type::WITHOUT_INLAY,
                                              Type::ALREADY_INLAY, Type::ON_LOCK}));
    EXPECT_EQ(picks, std::vector<int>{2}) << "the first empty socket";
    EXPECT_EQ(name(1), "物品37521");
    // 37521 is the first jewel of the fixture, hence atk_s 10.
    EXPECT_EQ(row->getItem(1)->getAttrLabel()->getString(), "物攻  +10");
    EXPECT_FALSE(row->getItem(2)->getAttrLabel()->isVisible());
    EXPECT_EQ(name(2), "点击镶嵌宝石");
    EXPECT_EQ(name(4), "60级装备解锁");
    EXPECT_EQ(row->getItem(3)->getJewelBid(), 37541);
    EXPECT_TRUE(arrow(1)) << "two 37521 in the bag pay its level-up";
    EXPECT_FALSE(arrow(3)) << "nothing makes 37541 better";
}

TEST_F(InlaySocketsTest, TheSameRecordKeepsTheSelectionAnotherSelectsAgain) {
    wear(55, 10055, R"([{"bid": 37521, "pos": 1}, {"bid": 37541, "pos": 2},
                        {"bid": 37561, "pos": 3}])");
    // Socket 1 is empty here, so switching to this item must select 1 and not keep the 3 tapped
    // before.
    wear(75, 10075, R"([{"bid": 37521, "pos": 2}])");
    row->setDataVo(worn(55));
    EXPECT_EQ(picks, std::vector<int>{1}) << "all open sockets filled: socket 1";
    tapNode(row->getItem(3)->getRootWnd());
    EXPECT_EQ(selected(), 3);
    row->setDataVo(worn(55));
    EXPECT_EQ(selected(), 3);
    row->setDataVo(worn(75));
    EXPECT_EQ(selected(), 1);
    // The second setDataVo with item 55 adds no entry: 1 is automatic, 3 is the tap, and the last
    // 1 comes from item 75.
    EXPECT_EQ(picks, (std::vector<int>{1, 3, 1}));
}

TEST_F(InlaySocketsTest, ConfirmedOperationsSelectTheirSocketWhateverTheHostDoes) {
    wear(55, 10055, R"([{"bid": 37521, "pos": 1}])");
    wear(75, 10075);
    row->setDataVo(worn(55));
    ASSERT_EQ(selected(), 2);

    // The inlay into socket 3: the host refreshes the row with the new record at once, the
    // row selects socket 3 after the delay, not its first empty socket.
    play(R"([{"send": 10521, "fields": {"code": 1, "msg": "镶嵌成功", "bag_code": 2,
                                        "eqm_item_id": 55, "pos": 3}}])");
    // Sent between the confirmation and its delayed selection. Socket 2 is still the first empty
    // one, so only the event can explain the later move to 3.
    wear(55, 10055, R"([{"bid": 37521, "pos": 1}, {"bid": 37541, "pos": 3}])");
    row->setDataVo(worn(55));
    EXPECT_EQ(selected(), 2) << "the refresh keeps the selection while the event is pending";
    settle();
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(row->getItem(3)->getStatus(), Type::ALREADY_INLAY);

    // An inlay into another item changes nothing; a level-up of any item selects its socket.
    play(R"([{"send": 10521, "fields": {"code": 1, "msg": "镶嵌成功", "bag_code": 2,
                                        "eqm_item_id": 75, "pos": 1}}])");
    settle();
    EXPECT_EQ(selected(), 3);
    play(R"([{"send": 10530, "fields": {"code": 1, "msg": "升级成功", "bag_code": 2,
                                        "eqm_item_id": 55, "jewel_pos": 1, "jewel_bid": 0}}])");
    settle();
    EXPECT_EQ(selected(), 1);

    // A removal from the role's item hands the selected socket again; one from a partner's
    // item does nothing.
    picks.clear();
    // Bag 3 is a partner's and is ignored. Bag 2 is the role's, and there even item 9, which is
    // not the one shown, hands the selected socket out again.
    play(
        R"([{"send": 10522, "fields": {"code": 1, "msg": "", "bag_code": 3, "eqm_item_id": 55}}])");
    settle();
    EXPECT_TRUE(picks.empty());
    play(R"([{"send": 10522, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": 9}}])");
    settle();
    EXPECT_EQ(picks, std::vector<int>{1});
}

TEST_F(InlaySocketsTest, AnEventForAMissingSocketSkipsTheNextAutomaticSelectionOnce) {
    wear(55, 10055);
    wear(75, 10075, R"([{"bid": 37521, "pos": 1}])");
    row->setDataVo(worn(55));
    // Position 7 lies outside the four sockets, so the selection stays at 1, but the event still
    // uses up the next automatic selection.
    play(R"([{"send": 10521, "fields": {"code": 1, "msg": "", "bag_code": 2,
                                        "eqm_item_id": 55, "pos": 7}}])");
    settle();
    EXPECT_EQ(selected(), 1);
    row->setDataVo(worn(75));
    // Item 75 has socket 1 filled, so a normal selection would move to 2; staying at 1 shows the
    // skip.
    EXPECT_EQ(selected(), 1) << "skipped once";
    picks.clear();
    row->setDataVo(worn(55));
    EXPECT_EQ(picks, std::vector<int>{1});
}

TEST_F(InlaySocketsTest, DeletedRowsIgnoreLaterEvents) {
    wear(55, 10055);
    row->setDataVo(worn(55));
    row->DeleteMe();
    // Cleared after the deletion, so that any later entry could only come from the event played
    // next.
    picks.clear();
    play(R"([{"send": 10530, "fields": {"code": 1, "msg": "", "bag_code": 2,
                                        "eqm_item_id": 55, "jewel_pos": 2, "jewel_bid": 0}}])");
    settle();
    EXPECT_TRUE(picks.empty());
}

}  // namespace
}  // namespace equip_testing
