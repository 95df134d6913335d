/*
 * Opens the endless lobby window through its controller, plays server messages as JSON steps, and
 * checks what the record page shows and which requests went out. Opening sends requests 13074 and
 * 13075; a played record then fills the page, whose child nodes are read by name. Request counts
 * add up over a test, so a count that stays put proves that a step sent nothing. The window can be
 * closed by the dim, the close button, the hire button or a dungeon scene, and these routes differ
 * in whether the controller keeps the panel object.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/goods_item.h"
#include "common/hero_photo_cell.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/scroll_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/endless/endless_fixture.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/endless/partner/endless_hire_panel.h"
#include "game/endless/partner/endless_partner_view.h"
#include "game/endless/view/endless_main_panel.h"
#include "game/endless/view/endless_partner_rank.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace endless_testing {
namespace {

using engine::Value;
using testing_support::record;

// The helpers look the page up at each call, because reopening the window makes new content and a
// kept page would be the old one. info() and infoNode() follow the pointers without a check, so
// they need a panel that has its content.
class EndlessMainPanelTest : public EndlessTest {
  protected:
    game::EndlessPartnerInfo& info() { return *endless().mainPanel()->content()->infoPage(); }
    engine::NodePtr infoNode() { return endless().mainPanel()->content()->infoPage(); }
    // Accepts a null panel: going to the hire market makes the controller drop the panel
    // altogether, while the close button leaves a closed object behind.
    bool open() const {
        const auto& panel = game::EndlessCtrl::getInstance().mainPanel();
        return panel && panel->isOpen();
    }
    // The window opens before the step is played, so that the record page is there to take the
    // record. The step is a single JSON object; the brackets turn it into the list form in which
    // steps are played.
    void openWith(const std::string& recordStepJson) {
        endless().openMainPanel(true);
        play("[" + recordStepJson + "]");
    }
};

TEST_F(EndlessMainPanelTest, OpeningAsksTheRecordAndTheFirstFriendsSliceAndShowsTheRecord) {
    endless().openMainPanel(true);
    ASSERT_TRUE(open());
    EXPECT_EQ(requests(13074).size(), 1u);
    ASSERT_EQ(requests(13075).size(), 1u);
    EXPECT_EQ(requests(13075)[0]["end_rank"].toInt(), 6);
    EXPECT_EQ(textOf(infoNode(), "rank_value"), "0") << "before the record";
    EXPECT_EQ(textOf(infoNode(), "max_wave"), "0");

    // In recordStep the third number comes out as the highest wave and the fourth as the rank: 88
    // and 5 give the labels "88" and "5".
    play("[" + recordStep(2, 2, 88, 5, 0, 1, 0) + "]");
    EXPECT_EQ(textOf(infoNode(), "max_wave"), "88");
    EXPECT_TRUE(findIn(infoNode(), "mode_image")->isVisible()) << "the hard mode's image";
    EXPECT_EQ(textOf(infoNode(), "rank_value"), "5");
    EXPECT_EQ(textOf(infoNode(), "reward_label"), "当前奖励：");
    EXPECT_EQ(info().rewardCells().size(), 2u);

    // A rank of 0 means no place, so the label holds words instead of a number. The same window
    // had shown rank 5 a moment before, so reward cells filled for that rank must be hidden again.
    play("[" + recordStep(1, 1, 3, 0, 0, 1, 0) + "]");
    EXPECT_EQ(textOf(infoNode(), "rank_value"), "未上榜");
    EXPECT_EQ(textOf(infoNode(), "reward_label"), "当前奖励：无");
    EXPECT_FALSE(findIn(infoNode(), "mode_image")->isVisible());
    for (const auto& cell : info().rewardCells())
        EXPECT_FALSE(cell->getRoot()->isVisible());
}

// The dim covers the whole screen, and a tap on it beside the window closes it: at 20:9 a tap on
// the screen's side, outside the design frame, as at 16:9.
TEST_F(EndlessMainPanelTest, ATapOnTheDimAtTheScreensSideCloses) {
    // The second width is 320 more than the first, which leaves strips of screen beside the design
    // frame. The width is set before opening, so the window and its dim are laid out for it.
    for (const double width : {1280.0, 1600.0}) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        endless().openMainPanel(true);
        ASSERT_TRUE(open());
        EXPECT_TRUE(testing_support::dimsVisibleArea(*endless().mainPanel()->getRootWnd()));
        const engine::Rect visible = testing_support::visibleArea();
        // The point is measured from the visible area's left edge and not from x 0, because on the
        // wider screen these are different places.
        engine::EventDispatcher::getInstance().tap({visible.getMinX() + 100, visible.getMidY()});
        advance(0.1);
        EXPECT_FALSE(open());
        // After a failed check the panel is closed directly, so the next width still starts from a
        // closed window.
        if (open()) endless().mainPanel()->close();
    }
}

// The window stands whole on every width, its close button on the screen: a narrow screen
// shrinks it as it shrinks the design frame, and a finger on the close button closes it.
TEST_F(EndlessMainPanelTest, OnEveryWidthAFingerOnTheCloseButtonCloses) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        endless().openMainPanel(true);
        ASSERT_TRUE(open());
        const auto root = endless().mainPanel()->getRootWnd();
        const auto window = root->findDescendantByName("window");
        ASSERT_TRUE(window);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*window),
                                            testing_support::visibleArea()));
        const auto close = window->findDescendantByName("close_btn");
        // The finger goes to the first child of the close button's node. A child is required
        // first, because front() of an empty list is undefined.
        ASSERT_TRUE(close && !close->getChildren().empty());
        ASSERT_TRUE(testing_support::fingerOnScreen(*close->getChildren().front()));
        advance(0.1);
        EXPECT_FALSE(open());
        if (open()) endless().mainPanel()->close();
    }
}

TEST_F(EndlessMainPanelTest, ARewardBandOfThreeEntriesShowsItsFirstTwo) {
    // The band covers places 1 to 10, so the record's rank 4 falls in it. It holds one item and
    // two assets, three entries against the two that may show. The table is replaced before the
    // record is played, since the reward is worked out from the record's rank.
    testing_support::ConfigTest::replaceTable(
        "DungeonEndlessRankReward",
        Value::array(
            {record({{"start_rank", Value(1)},
                     {"end_rank", Value(10)},
                     {"items", Value::array({Value::array({Value(30644), Value(6)})})},
                     {"assets", Value::array({Value::array({Value("coin"), Value(500)}),
                                              Value::array({Value("gold"), Value(5)})})}})}));
    openWith(recordStep(1, 1, 30, 4, 0, 1, 0));
    int visible = 0;
    // isVisible() adds 0 or 1, so this counts the visible cells however many cells the page has
    // made.
    for (const auto& cell : info().rewardCells())
        visible += cell->getRoot()->isVisible();
    EXPECT_EQ(visible, 2);
}

// Builds the partner list of a record as JSON text. Partner i gets bid 10000 + i and a bonus of i,
// so the ninth is 10009 and can be told from the rest. The comma goes before each entry but the
// first, and 0 partners give "[]".
std::string fortuneList(int partners) {
    std::string list = "[";
    for (int i = 1; i <= partners; ++i)
        list += std::string(i > 1 ? ", " : "") + R"({"partner_bid": )" + std::to_string(10000 + i) +
                R"(, "attr_id": 105, "attr_val": )" + std::to_string(i) + "}";
    return list + "]";
}

// As many fortune partners as the screen holds about the page's middle (8 at 100 apart on the
// 1,280 screen) stand in one centred row, spilling past the page, unscrolled; a ninth makes the
// row scroll, its last head reached by dragging from a head. The row is the same when the
// window stood partly off the screen as the record came.
TEST_F(EndlessMainPanelTest, FortunePartnersTheScreenHoldsStandCentredAndMoreScroll) {
    // Looked up at each use, since a new record or a reopened window may have put another row in
    // its place.
    const auto row = [this] {
        return std::dynamic_pointer_cast<engine::ScrollView>(findIn(infoNode(), "fortune_row"));
    };
    // Compares the left and right edges in world space, with half a unit of slack for rounding.
    // Content size does not include a node's scale, so the scale is multiplied in; without it a
    // head drawn smaller would seem to reach too far right.
    const auto inView = [&](const engine::NodePtr& n) {
        const double x = n->convertToWorldSpace({0, 0}).x;
        const double left = row()->convertToWorldSpace({0, 0}).x;
        return x >= left - 0.5 && x + n->getContentSize().width * n->getScale() <=
                                      left + row()->getContentSize().width + 0.5;
    };
    const auto middleOf = [](const engine::Node& n) {
        return n.convertToWorldSpace({0, 0}).x + n.getContentSize().width * n.getScale() / 2;
    };
    for (const bool offScreen : {false, true}) {
        SCOPED_TRACE(offScreen ? "window partly off the screen when filled" : "window in place");
        endless().openMainPanel(true);
        const auto window = endless().mainPanel()->getWindow();
        const engine::Vec2 place = window->getPosition();
        // The window stands 700 to the right only while the record arrives and is put back before
        // anything is measured. A row laid out from the window's place at that moment would differ
        // from the first pass.
        if (offScreen) window->setPosition({place.x + 700, place.y});
        play("[" + recordStep(1, 1, 30, 4, 0, 1, 0, fortuneList(8)) + "]");
        window->setPosition(place);
        ASSERT_TRUE(row());
        ASSERT_EQ(info().partnerCells().size(), 8u);
        EXPECT_NEAR(row()->getInnerContainerSize().width, row()->getContentSize().width, 0.5)
            << "eight fit: nothing to scroll";
        for (const auto& cell : info().partnerCells())
            EXPECT_TRUE(inView(cell)) << cell->getName();
        const double page =
            infoNode()->convertToWorldSpace({0, 0}).x + infoNode()->getContentSize().width / 2;
        const auto& cells = info().partnerCells();
        // With eight cells the middle falls between indexes 3 and 4. At 100 apart their centres
        // stand 50 to either side of it, so the mean of the two is the page's middle.
        EXPECT_NEAR((middleOf(*cells[3]) + middleOf(*cells[4])) / 2, page, 1.0) << "centred";
        EXPECT_NEAR(middleOf(*cells[1]) - middleOf(*cells[0]), 100, 0.5);
        EXPECT_GE(cells.front()->convertToWorldSpace({0, 0}).x, 0);
        EXPECT_LE(cells.back()->convertToWorldSpace({0, 0}).x +
                      cells.back()->getContentSize().width * cells.back()->getScale(),
                  1280);

        play("[" + recordStep(1, 1, 30, 4, 0, 1, 0, fortuneList(9)) + "]");
        // The pointer is copied, so the same head is compared before and after the drag.
        const auto last = info().partnerCells().back();
        EXPECT_FALSE(inView(last));
        // The drag starts on the fifth head, so a head must let the row have the movement instead
        // of keeping the touch. The row has to come to rest before positions are read.
        testing_support::dragFrom(*info().partnerCells()[4], {-300, 0});
        testing_support::settle(*row());
        EXPECT_TRUE(inView(last)) << "dragged from a head";
        EXPECT_EQ(last->getHeroVo()["bid"].toInt(), 10009);

        // Three: centred on the page as the row always was.
        play("[" + recordStep(1, 1, 30, 4, 0, 1, 0, fortuneList(3)) + "]");
        // With three cells the middle one, index 1, stands on the page's middle itself. The value
        // of page still holds, as it was measured with the window back in place.
        EXPECT_NEAR(middleOf(*info().partnerCells()[1]), page, 1.0);
        // Closing here makes the next pass open a window with new content instead of refilling
        // this one.
        endless().openMainPanel(false);
    }
}

TEST_F(EndlessMainPanelTest, FortunePartnersShowTheirBonusGreenOrRed) {
    // One record holds three cases: a negative bonus, shown red with its own minus sign; zero,
    // which counts as a gain and is shown green with a plus; and an attribute id that has no name.
    openWith(recordStep(1, 1, 30, 4, 0, 1, 0,
                        R"([{"partner_bid": 10001, "attr_id": 105, "attr_val": -5},
                            {"partner_bid": 10002, "attr_id": 106, "attr_val": 0},
                            {"partner_bid": 10003, "attr_id": 9999, "attr_val": 7}])"));
    ASSERT_EQ(info().partnerCells().size(), 3u);
    EXPECT_EQ(info().partnerCells()[0]->getHeroVo()["bid"].toInt(), 10001);
    // The text nodes are numbered from 1 and the partner cells from 0, so label(1) belongs to
    // partnerCells()[0].
    const auto label = [this](int i) {
        return std::dynamic_pointer_cast<base::SizedLabel>(
            findIn(infoNode(), "fortune_text_" + std::to_string(i)));
    };
    EXPECT_EQ(label(1)->getString(), "物攻-5%");
    EXPECT_EQ(label(1)->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(label(2)->getString(), "法攻+0%");
    EXPECT_EQ(label(2)->getTextColor(), engine::Color4B(0, 255, 0, 255));
    EXPECT_EQ(label(3)->getString(), "") << "an attribute without a name leaves the label";

    // A shorter list hides the cells beyond it.
    play("[" +
         recordStep(1, 1, 30, 4, 0, 1, 0,
                    R"([{"partner_bid": 10004, "attr_id": 9999, "attr_val": 1}])") +
         "]");
    // Cells are reused between records: the single entry goes into the first cell, and the other
    // two are hidden but still there. The entry's attribute has no name, so its label is not
    // written and keeps the text of the earlier record.
    EXPECT_TRUE(info().partnerCells()[0]->isVisible());
    EXPECT_EQ(label(1)->getString(), "物攻-5%") << "left as it was";
    EXPECT_FALSE(info().partnerCells()[1]->isVisible());
    EXPECT_FALSE(info().partnerCells()[2]->isVisible());
}

TEST_F(EndlessMainPanelTest, ABoughtOfferReadsTakenAndTouchingItOnlyToasts) {
    // The mask's picture is smaller than the cell it covers.
    testing_support::writePng(writableDir() / "resource" / "common" / "common_mask.png", 8, 8);
    // A lookup made before the picture was written may be remembered, so the cache is dropped
    // after the write and before the window opens.
    engine::FileUtils::getInstance().purgeCachedEntries();
    openWith(recordStep(1, 1, 30, 4, 0, 2, 0));
    ASSERT_TRUE(info().offerCell());
    EXPECT_EQ(textOf(infoNode(), "offer_label"), "渡劫宝物");
    EXPECT_TRUE(info().offerCell()->item_effect) << "the offer glows";
    EXPECT_FALSE(findIn(infoNode(), "offer_mask"));

    // Index 2 matches the record's sixth number, which picks the offer. The reply alone, without a
    // new record, has to change the label, the mask and the glow together.
    play(R"([{"send": 18715, "fields": {"code": 1, "tips": "购买成功", "goods_index": 2}}])");
    EXPECT_EQ(textOf(infoNode(), "offer_label"), "已领取");
    const auto mask =
        std::dynamic_pointer_cast<engine::Scale9Sprite>(findIn(infoNode(), "offer_mask"));
    ASSERT_TRUE(mask) << "a mask stretched over the cell";
    // Both sizes matter: the first shows that the 8 by 8 picture was loaded, the second that it
    // was stretched. A mask left at the picture's own size would cover only a small part of the
    // cell.
    EXPECT_EQ(mask->getOriginalSize(), (engine::Size{8, 8}));
    EXPECT_EQ(mask->getContentSize(),
              (engine::Size{common::GoodsItem::GOODS_WIDTH, common::GoodsItem::GOODS_HEIGHT}));
    EXPECT_FALSE(info().offerCell()->item_effect);
    info().onOfferTouched();
    EXPECT_EQ(lastToast(), "已领取渡劫宝物");

    play("[" + recordStep(1, 1, 30, 4, 0, 999, 0) + "]");
    EXPECT_FALSE(info().offerCell()) << "no row at the index, no offer";
    EXPECT_FALSE(findIn(infoNode(), "offer_label"));
}

TEST_F(EndlessMainPanelTest, TheHireDotFollowsTheCommissionAndTheButtonGoesToTheMarket) {
    // The dot has two sources, the record's fifth number and later the coin_status of message
    // 18717. In either, 1 shows it; a status of 2 takes it away.
    openWith(recordStep(1, 1, 30, 4, 1, 1, 0));
    EXPECT_TRUE(findIn(infoNode(), "hire_dot"));
    play(R"([{"send": 18717, "fields": {"coin_status": 2}}])");
    EXPECT_FALSE(findIn(infoNode(), "hire_dot"));
    play(R"([{"send": 18717, "fields": {"coin_status": 1}}])");
    EXPECT_TRUE(findIn(infoNode(), "hire_dot"));

    // One touch hands over from the lobby to the partner window, so both ends are checked: the new
    // window on the right tab, and the lobby gone from its controller.
    info().onHireTouched();
    const auto& partners = game::EndlessFormCtrl::getInstance().partnerView();
    ASSERT_TRUE(partners && partners->isOpen()) << "the partner window takes over";
    ASSERT_TRUE(partners->getHirePanel());
    EXPECT_TRUE(partners->getHirePanel()->getRoot()->isVisible()) << "on its hire tab";
    EXPECT_FALSE(open());
    EXPECT_FALSE(endless().mainPanel()) << "the controller forgets the closed panel";
}

TEST_F(EndlessMainPanelTest, EnterEntersTheStartModesDungeonAndTheDungeonSceneClosesThePanel) {
    endless().openMainPanel(true);
    info().onEnterTouched();
    EXPECT_EQ(requests(13000).size(), 0u) << "nothing before the record";
    // The record's first number is the start type. Type 3 leads to dungeon 50502, while type 7
    // matches no dungeon, so the later touch leaves the request count at 1.
    play("[" + recordStep(3, 2, 30, 4, 0, 1, 0) + "]");
    info().onEnterTouched();
    ASSERT_EQ(requests(13000).size(), 1u);
    EXPECT_EQ(requests(13000)[0]["dung_bid"].toInt(), 50502);
    play("[" + recordStep(7, 2, 30, 4, 0, 1, 0) + "]");
    info().onEnterTouched();
    EXPECT_EQ(requests(13000).size(), 1u) << "no dungeon for start type 7";

    // Nothing closes the panel directly here; entering the dungeon scene has to do it.
    game::DungeonCtrl::getInstance().enterFbScene(true);
    EXPECT_FALSE(open());
}

TEST_F(EndlessMainPanelTest, ClosingDropsTheRankListsAndTheBindingsAndReopeningBuildsAnew) {
    endless().openMainPanel(true);
    play(R"([{"send": 13075, "fields": {"type": 0, "rank_list": []}}])");
    ASSERT_TRUE(model().getFriendList());
    // A shared pointer of the test's own, so that the object can be asked after the close and
    // compared with the one that reopening gives.
    const auto first = endless().mainPanel();
    tap(findIn(first->getWindow(), "close_btn").get());
    EXPECT_FALSE(first->isOpen());
    // The dropped list is what makes the reopened window ask again: a friends list still stored
    // would be shown without a new 13075 request.
    EXPECT_FALSE(model().getFriendList());
    EXPECT_EQ(endless().mainPanel(), first) << "its own close keeps the object";
    play("[" + recordStep(1, 1, 30, 4, 1, 1, 0) + "]");  // nothing is bound any more

    endless().openMainPanel(true);
    EXPECT_EQ(endless().mainPanel(), first);
    EXPECT_TRUE(first->isOpen());
    EXPECT_EQ(requests(13074).size(), 2u) << "the content is made again";
    EXPECT_EQ(requests(13075).size(), 2u);
    // The server answers the new content's requests.
    play("[" + recordStep(1, 1, 30, 4, 1, 1, 0) +
         R"(, {"send": 13075, "fields": {"type": 0, "rank_list": []}}])");
    EXPECT_EQ(textOf(infoNode(), "rank_value"), "4") << "the new record page is bound";
}

}  // namespace
}  // namespace endless_testing
