#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "engine/core/value.h"
#include "engine/widgets/button.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/source_fixture.h"
#include "game/backpack/ui/shortcut_alert.h"
#include "game/backpack/ui/shortcut_view.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::ShortcutAlert;
using testing_support::record;

Value offer(int64_t bid, int64_t id = 0) {
    return id ? record({{"bid", Value(bid)}, {"id", Value(id)}}) : record({{"bid", Value(bid)}});
}

class ShortcutAlertTest : public backpack_testing::SourceTest {
  protected:
    void SetUp() override {
        SourceTest::SetUp();
        // Usable items of three kinds, a gift pack, a mission item, a treasure map, a guild item.
        addItem(2001, {{"name", Value("药")}, {"type", Value(7)}, {"fast_use", Value("1")}});
        addItem(2002, {{"name", Value("药")}, {"type", Value(7)}, {"fast_use", Value("1")}});
        addItem(2003, {{"name", Value("符")}, {"type", Value(20)}, {"fast_use", Value("1")}});
        addItem(2004, {{"name", Value("高级")},
                       {"type", Value(7)},
                       {"fast_use", Value("1")},
                       {"lev", Value(50)}});
        addItem(3001, {{"name", Value("礼包")}, {"type", Value(6)}, {"fast_use", Value("1")}});
        addItem(3002, {{"name", Value("旧礼包")}, {"type", Value(6)}, {"fast_use", Value("1")}});
        addItem(3500, {{"name", Value("信")}, {"type", Value(35)}, {"fast_use", Value("1")}});
        addItem(800, {{"name", Value("藏宝图")}, {"type", Value(8)}});
        addItem(25910, {{"name", Value("帮派令")}, {"type", Value(7)}, {"fast_use", Value("1")}});
        Value gifts = Value::table();
        gifts.set(3001, record({{"end_time", Value::table()}}));
        gifts.set(
            3002,
            record({{"end_time", Value::array({Value::array({Value(2001), Value(1), Value(1)}),
                                               Value::array({Value(0), Value(0), Value(0)})})}}));
        replaceTable("ItemGift", gifts);
        recordLinks({"TreasureCtrl.openCompass"});
        // 3001 is the level-30 gift.
        Value levelGifts = Value::table();
        levelGifts.set(30, record({{"bid", Value(3001)}}));
        replaceTable("ItemNewGift", levelGifts);
        role(40);
    }
    static ShortcutAlert& popup() { return ShortcutAlert::getInstance(); }
    static int64_t shownBid() { return popup().vo["bid"].toInt(0); }
    static bool onScreen() { return popup().holder && popup().holder->isVisible(); }
    // The bag as the server fills it.
    void bag(const std::string& items) {
        play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [)" + items + "]}}]");
        step(0.1);
    }
};

TEST_F(ShortcutAlertTest, TheBestOfferShowsFirstAndTheNextAfterClosing) {
    popup().show(offer(2001, 11));
    EXPECT_TRUE(popup().isOpen());
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(popup().name_label->getString(), "药");
    EXPECT_EQ(popup().action_label->getString(), "点击此处使用");
    popup().show(offer(2002, 12));
    popup().show(offer(2003, 13));
    popup().show(offer(2002, 14));
    EXPECT_EQ(shownBid(), 2001) << "later offers wait while one shows";
    std::vector<int64_t> order;
    for (int i = 0; i < 3; ++i) {
        tapNode(popup().close_btn);
        order.push_back(popup().vo["id"].toInt(0));
    }
    // Higher type first, then the higher bid, then the earlier offer.
    EXPECT_EQ(order, (std::vector<int64_t>{13, 12, 14}));
    tapNode(popup().close_btn);
    EXPECT_FALSE(popup().isOpen());
    EXPECT_FALSE(onScreen());
}

TEST_F(ShortcutAlertTest, AdmissionDropsDuplicatesExclusionsAndUnmetConditions) {
    popup().show(offer(2001, 11));
    popup().show(offer(2002, 11));
    Value gift = record({{"bid", Value(3001)}, {"id", Value(0)}, {"is_lev", Value(true)}});
    popup().show(gift);
    popup().show(gift);
    popup().show(offer(25910, 20));  // a guild item without a guild
    popup().show(offer(2004, 21));   // level 50 needed
    popup().show(offer(3002, 22));   // its end moment has passed
    popup().show(offer(3500, 23));   // a mission item outside the mission path
    popup().show(offer(9999, 24));   // no design row
    EXPECT_EQ(popup().showBidList.size(), 1u) << "only the level gift waits";
    EXPECT_EQ(popup().showBidList[0]["bid"].toInt(), 3001);
    // A forced offer only needs the level.
    popup().show(record({{"bid", Value(800)}, {"id", Value(30)}, {"force", Value(true)}}));
    EXPECT_EQ(popup().showBidList.size(), 2u);
}

TEST_F(ShortcutAlertTest, AMissionOfferTakesThePlaceOfWhatShows) {
    popup().show(offer(2001, 11));
    popup().showMis(record({{"bid", Value(3500)}, {"id", Value(40)}, {"is_mis", Value(true)}}));
    EXPECT_EQ(shownBid(), 3500);
    EXPECT_TRUE(popup().vo["is_mis"].truthy());
    ASSERT_EQ(popup().showBidList.size(), 1u);
    EXPECT_EQ(popup().showBidList[0]["bid"].toInt(), 2001) << "the item shown goes back in line";
}

TEST_F(ShortcutAlertTest, ForcedHidingClearsItselfAfterThreeSeconds) {
    // A reward popup opens and stays for 5 s.
    popup().isForceHide(true);
    popup().show(offer(2001, 11));
    EXPECT_TRUE(popup().isOpen()) << "counts as showing";
    EXPECT_FALSE(onScreen()) << "but stays hidden";
    step(3.1);
    EXPECT_FALSE(popup().isForceHidden());
    EXPECT_FALSE(onScreen()) << "clearing shows nothing by itself";
    // The reward popup closes at 5 s while the offer counts as open.
    step(1.9);
    popup().isForceHide(false);
    EXPECT_TRUE(onScreen());

    // An offer arriving after the first 3 s shows at once.
    tapNode(popup().close_btn);
    popup().isForceHide(true);
    step(3.1);
    popup().show(offer(2002, 12));
    EXPECT_TRUE(onScreen());
    // A screen closing while nothing counts as open clears the flag (absent flag).
    tapNode(popup().close_btn);
    popup().setForceState(true);
    popup().setForceState(std::nullopt);
    EXPECT_FALSE(popup().isForceHidden());
}

TEST_F(ShortcutAlertTest, TouchesClaimUseOrOpenByKind) {
    popup().show(record({{"bid", Value(3001)}, {"id", Value(0)}, {"is_lev", Value(true)}}));
    EXPECT_EQ(popup().action_label->getString(), "点击领取");
    tapNode(popup().panel);
    play(R"([{"expect": 10528, "fields": {"lev": 30}}])");
    EXPECT_FALSE(popup().isOpen());

    bag(R"({"id": 30, "bid": 800, "pos": 0, "quantity": 1},
           {"id": 31, "bid": 2001, "pos": 1, "quantity": 5})");
    calls.clear();
    popup().show(record({{"bid", Value(800)}, {"id", Value(30)}, {"force", Value(true)}}));
    tapNode(popup().panel);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("TreasureCtrl.openCompass(", 0), 0u) << calls[0];
    EXPECT_FALSE(popup().isOpen());

    // A plain usable item goes the tips' use path: one piece of the bag's record is used.
    addItem(2001, {{"name", Value("药")},
                   {"type", Value(7)},
                   {"fast_use", Value("1")},
                   {"use_type", Value::array({Value(1)})}});
    popup().show(offer(2001, 31));
    tapNode(popup().panel);
    play(R"([{"expect": 10505, "fields": {"item_id": 31, "use_num": 1}}])");
    EXPECT_FALSE(popup().isOpen());
}

// A use spends nothing: each offer touched is used at once, also while the one before still
// waits for its answer.
TEST_F(ShortcutAlertTest, AnOfferTouchedWhileThePreviousWaitsIsUsed) {
    bag(R"({"id": 31, "bid": 2001, "pos": 1, "quantity": 5},
           {"id": 32, "bid": 2002, "pos": 2, "quantity": 5})");
    for (const int64_t bid : {2001, 2002})
        addItem(bid, {{"name", Value("药")},
                      {"type", Value(7)},
                      {"fast_use", Value("1")},
                      {"use_type", Value::array({Value(1)})}});
    popup().show(offer(2001, 31));
    tapNode(popup().panel);
    popup().show(offer(2002, 32));
    tapNode(popup().panel);
    play(R"([{"expect": 10505, "fields": {"item_id": 31, "use_num": 1}},
             {"expect": 10505, "fields": {"item_id": 32, "use_num": 1}}])");
}

TEST_F(ShortcutAlertTest, AMissionUseWithOffersWaitingKeepsTheOldDisplay) {
    std::vector<int64_t> used;
    services::GlobalEvent::getInstance().Bind(
        game::BackPackEvent::USE_GOODS_BY_BID,
        [&used](const services::EventArgs& a) { used.push_back(a[0].toInt()); });
    popup().show(offer(2001, 11));
    popup().showMis(record({{"bid", Value(3500)}, {"id", Value(40)}, {"is_mis", Value(true)}}));
    tapNode(popup().panel);
    EXPECT_EQ(used, (std::vector<int64_t>{3500}));
    EXPECT_TRUE(popup().isOpen()) << "an offer still waits: the popup stays up";
    EXPECT_FALSE(popup().panel->isTouchEnabled());
    tapNode(popup().panel);
    EXPECT_EQ(used.size(), 1u) << "the panel takes no touch until a count changes";
    // A count change in any bag makes it touchable; the touch then finds no offer and closes.
    play(R"([{"send": 10501, "fields": {"code": 2, "num_up_arr": [{"item_id": 12,
             "new_qty": 1}]}}])");
    tapNode(popup().panel);
    EXPECT_TRUE(popup().showBidList.empty());
    EXPECT_FALSE(popup().isOpen());
}

TEST_F(ShortcutAlertTest, FollowsTheMainBagFromTheServer) {
    role(20);
    bag(R"({"id": 1, "bid": 2001, "pos": 0, "quantity": 5})");
    // Additions are offered one frame after the store took them in.
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
               {"id": 2, "bid": 2003, "pos": 1, "quantity": 1},
               {"id": 3, "bid": 3001, "pos": 2, "quantity": 1}]}}])");
    EXPECT_FALSE(popup().isOpen());
    step(0.1);
    EXPECT_EQ(shownBid(), 2003);
    EXPECT_EQ(popup().showBidList.size(), 1u) << "the gift pack waits (level below 30)";

    // The displayed item leaves the bag: the next offer shows.
    play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 2}]}}])");
    step(0.1);
    EXPECT_EQ(shownBid(), 3001);
    tapNode(popup().close_btn);
    EXPECT_FALSE(popup().isOpen());

    // One of a stack used: the rest is offered again at once.
    play(
        R"([{"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 1, "new_qty": 4}]}}])");
    EXPECT_EQ(shownBid(), 2001);
}

TEST_F(ShortcutAlertTest, EquipmentIsOfferedWhenItBeatsTheWornPieceOnce) {
    addItem(4001, {{"name", Value("剑")}, {"type", Value(100)}, {"lev", Value(10)}});
    addItem(4002, {{"name", Value("刀")}, {"type", Value(100)}, {"lev", Value(10)}});
    answerLink("RoleCalculate.isLimitCareer", Value(true));
    answerLink("RoleCalculate.checkEquipCell", Value(true));
    answerLink("RoleCalculate.getRoleEquipByBid", Value(1));
    play(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [
               {"id": 90, "bid": 4001, "pos": 1, "quantity": 1}]}}])");
    bag(R"({"id": 1, "bid": 2001, "pos": 0, "quantity": 1})");
    auto add = [this](int64_t id, int64_t bid) {
        play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": )" +
             std::to_string(id) + R"(, "bid": )" + std::to_string(bid) +
             R"(, "pos": 3, "quantity": 1}]}}])");
        step(0.1);
    };
    // Not better than the worn weapon: not offered, and later equipment waits for a hide.
    add(5, 4002);
    EXPECT_FALSE(popup().isOpen());
    answerLink("RoleCalculate.getRoleEquipByBid", Value(2));
    add(6, 4002);
    EXPECT_FALSE(popup().isOpen()) << "the equipment flag holds until the popup hides";
    // A usable item shows and hides: the flag clears.
    popup().show(offer(2001, 1));
    tapNode(popup().close_btn);
    add(7, 4002);
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(popup().action_label->getString(), "点击一键穿戴");
    tapNode(popup().panel);
    play(R"([{"expect": 10514}])");
    EXPECT_FALSE(popup().isOpen());
}

TEST_F(ShortcutAlertTest, GiftPacksFromTheBagStopAtLevelThirty) {
    role(30);
    bag(R"({"id": 1, "bid": 2001, "pos": 0, "quantity": 1})");
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
               {"id": 3, "bid": 3001, "pos": 2, "quantity": 1}]}}])");
    step(0.1);
    EXPECT_FALSE(popup().isOpen());
    // The same pack pushed by a feature follows only its condition.
    popup().show(offer(3001, 3));
    EXPECT_EQ(shownBid(), 3001);
}

}  // namespace

namespace {

TEST_F(ShortcutAlertTest, TheEmptyViewKeepsItsDataOnTheTopLayer) {
    auto& view = game::ShortcutView::getInstance();
    view.show(record({{"bid", Value(2001)}}));
    EXPECT_EQ(view.root_wnd->getParent(),
              services::ViewManager::getInstance().getLayerByName("top").get());
    EXPECT_EQ(view.data["bid"].toInt(), 2001);
    EXPECT_TRUE(view.root_wnd->isVisible());
    EXPECT_EQ(view.root_wnd->getChildrenCount(), 0u);
    view.close();
    EXPECT_FALSE(view.root_wnd->isVisible());
}

}  // namespace

namespace {

TEST_F(ShortcutAlertTest, ThePanelStandsAtTheRightOfTheVisibleScreen) {
    role(20);
    // An item the server puts in the bag is offered on the next frame.
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
               {"id": 2, "bid": 2003, "pos": 1, "quantity": 1}]}}])");
    step(0.1);
    ASSERT_TRUE(onScreen());
    const auto& k = common::GlobalConstants::getInstance();
    const double w = k.SCREEN_WIDTH, h = k.SCREEN_HEIGHT, rate = k.SCALE_RATE;
    // The holder covers the visible screen from its corner.
    const engine::Vec2 corner = popup().holder->convertToWorldSpace({0, 0});
    const engine::NodePtr ui = services::ViewManager::getInstance().getLayerByName("ui");
    const engine::Vec2 origin = ui->convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, origin.x, 0.5);
    EXPECT_NEAR(corner.y, origin.y, 0.5);
    // The panel's right edge 160 × rate left of the visible right edge, its centre 430 below the
    // top.
    const auto& panel = *popup().panel;
    const engine::Vec2 rightMiddle = panel.convertToWorldSpace(
        {panel.getContentSize().width, panel.getContentSize().height / 2});
    EXPECT_NEAR(rightMiddle.x - origin.x, (w - 160) * rate + w / 2 * (1 - rate), 0.5);
    EXPECT_NEAR(rightMiddle.y - origin.y, h - 430, 0.5);
}

}  // namespace
