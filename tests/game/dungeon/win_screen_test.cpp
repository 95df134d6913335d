// The victory screen: built after a won result, filled for its kind, counting down on the
// manual clock, and the reward cards flipped through the server with their prices.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/custom_page_view.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "engine/core/node.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/color_filter.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dung_ui_win.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;
using testing_support::record;

class WinScreenTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        Value dungeons = Value::table();
        dungeons.set(
            30001,
            record({{"dung_id", Value(30001)},
                    {"type", Value(7)},
                    {"type_team", Value(1)},
                    {"fan_pai_price",
                     Value::array({record({{"key", Value("gold")}, {"val", Value(20)}}),
                                   record({{"key", Value("gold")}, {"val", Value(50)}})})}}));
        dungeons.set(30002, record({{"dung_id", Value(30002)},
                                    {"type", Value(3)},
                                    {"type_team", Value(2)},
                                    {"fan_pai_price", dungeons[30001]["fan_pai_price"]}}));
        testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
        Value kinds = Value::table();
        kinds.set(7, Value::array({Value(30001)}));
        testing_support::ConfigTest::replaceTable("DungeonTypeDung", kinds);
        base::Config::set("AssetsEnToCode", record({{"gold", Value(1)}}));
        Value codes = Value::table();
        codes.set(1, "gold");
        base::Config::set("CodeToAssets", codes);
        Value names = Value::table();
        names.set(1, "元宝");
        base::Config::set("CodeToAssetsName", names);
        common::CommonAlert::SaveLocalTime().clear();
    }
    game::DungWinUI& ui() { return *ctrl.win_ui; }
    void win(const std::string& fields) {
        play(R"([{"send": 13027, "fields": {"bid": 30001, )" + fields + "}}]");
        step(0.5);  // the five cards are made
    }
    bool turned(int64_t pos) { return ui().getCard(pos) && ui().getCard(pos)->getTag() == 1; }
    void touchCard(int64_t pos) { tap(ui().getCard(pos)->getChildByName("card_bg").get()); }
    // The open flip question's text, "" without one.
    std::string question() {
        const auto alert = ui().getAlert();
        return alert && !alert->isClosed() ? engine::dumpScreenTree(*alert->getRootWnd()) : "";
    }
    void confirm() {
        ASSERT_TRUE(ui().getAlert());
        tap(ui().getAlert()->ok_btn->getRoot());
    }
    void answered(int64_t pos, int64_t code = 1) {
        play(R"([{"send": 13018, "fields": {"code": )" + std::to_string(code) +
             R"(, "msg": "", "pos": )" + std::to_string(pos) + R"(, "items": []}}])");
    }
    // The name on a turned card and its colour.
    std::pair<std::string, engine::Color4B> who(int64_t pos) {
        const auto label = std::dynamic_pointer_cast<engine::Label>(
            ui().getCard(pos)->getChildByName("card_blue")->getChildByName("who"));
        if (!label) return {"", {}};
        return {label->getString(), label->getTextColor()};
    }
};

TEST_F(WinScreenTest, SoloFlipsArePricedAfterTheFirstAndTheCountdownCloses) {
    win(R"("arg": 12, "gain": [], "items": [])");
    ASSERT_TRUE(ui().isOpen());
    ASSERT_TRUE(ui().getCard(5));
    EXPECT_EQ(ui().getFbType(), "LEVEL_FB");
    const auto panel = ui().getPanel();
    EXPECT_TRUE(panel->getChildByName("nothing")) << "empty gains and items";
    EXPECT_TRUE(panel->getChildByName("human")->isVisible()) << "type 7 counts heads";
    EXPECT_TRUE(panel->getChildByName("kill_count"));
    EXPECT_EQ(ui().getCountLeft(), 30);

    // The first flip goes at once and carries no price.
    tap(ui().getCard(1)->getChildByName("card_bg").get());
    play(R"([{"expect": 13018, "fields": {"pos": 1, "floor": 0}},
             {"send": 13018, "fields": {"code": 1, "msg": "", "pos": 1,
               "items": [{"item_bid": 10001, "num": 2, "is_bind": 1}]}}])");
    EXPECT_TRUE(turned(1));
    EXPECT_EQ(ui().getCostKey(), 1);
    EXPECT_EQ(ui().getCostVal(), 20);
    // A second record for the same card turns nothing again.
    play(R"([{"send": 13019, "fields": {"pos": 1, "member_id": 7, "member_srv_id": "s1_3",
               "member_name": "甲", "items": [{"item_bid": 10001, "num": 2, "is_bind": 1}]}}])");
    EXPECT_TRUE(turned(1));

    // With the ingots the next flip asks first; without them it goes to the server.
    setRole("gold", Value(25));
    touchCard(2);
    EXPECT_TRUE(ui().getAlert());
    EXPECT_EQ(sent(13018), 1u);
    tap(ui().getAlert()->cancel_btn->getRoot());
    EXPECT_EQ(sent(13018), 1u) << "cancelled: nothing is bought";
    setRole("gold", Value(5));
    touchCard(2);
    play(R"([{"expect": 13018, "fields": {"pos": 2}}])");

    // The rest are revealed a second later, without names.
    play(R"([{"send": 13018, "fields": {"code": 0, "msg": "元宝不足", "all": 1,
               "items_other": [{"pos": 3, "item_bid": 10001, "num": 1},
                               {"pos": 9, "item_bid": 10001}]}}])");
    EXPECT_FALSE(turned(3));
    run(1.1);
    EXPECT_TRUE(turned(3));
    EXPECT_FALSE(ui().getCard(3)->getChildByName("card_blue")->getChildByName("who"));

    run(10);
    EXPECT_EQ(ui().getCountLeft(), 19);
    run(20);
    EXPECT_FALSE(ui().isOpen());
    EXPECT_TRUE(ctrl.card_list.empty()) << "closing clears the flips";
    EXPECT_FALSE(ctrl.myself_had_fan);
    // An answer for the closed screen changes nothing.
    play(R"([{"send": 13018, "fields": {"code": 1, "msg": "", "pos": 4, "items": []}}])");
    EXPECT_FALSE(ui().getCard(4));
}

// The panel is 1278 x 557, centred, and its background picture covers it whole.
TEST_F(WinScreenTest, ThePanelWearsItsBackgroundOverItsWholeSize) {
    testing_support::writePng(writableDir() / "resource" / "fb_common" / "com_acc_bg.png", 40, 30);
    win(R"("arg": 0, "gain": [], "items": [])");
    ASSERT_TRUE(ui().isOpen());
    const auto panel = std::dynamic_pointer_cast<engine::Layout>(ui().getPanel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getContentSize().width, 1278);
    EXPECT_EQ(panel->getContentSize().height, 557);
    EXPECT_EQ(panel->getBackGroundImageFile(), "resource/fb_common/com_acc_bg.png");
    ASSERT_TRUE(panel->hasBackGroundImage());
    const engine::Size cover = panel->getBackGroundImageRenderer()->getContentSize();
    EXPECT_EQ(cover.width, 1278);
    EXPECT_EQ(cover.height, 557);
}

// A head-count dungeon's kills are drawn in the "num4" digits, the "human" mark just after them.
TEST_F(WinScreenTest, TheKillCountIsDrawnInItsDigitFontBeforeItsMark) {
    testing_support::writePng(writableDir() / "resource" / "num" / "num4.png");
    win(R"("arg": 12, "gain": [], "items": [])");
    ASSERT_TRUE(ui().isOpen());
    const auto kills =
        std::dynamic_pointer_cast<engine::TextAtlas>(ui().getPanel()->getChildByName("kill_count"));
    ASSERT_TRUE(kills);
    EXPECT_EQ(kills->getString(), "12");
    const engine::Size glyph = common::getNumberSize("num4");
    EXPECT_EQ(kills->getItemWidth(), static_cast<int>(glyph.width)) << "a num4 digit's width";
    EXPECT_EQ(kills->getItemHeight(), static_cast<int>(glyph.height));
    EXPECT_NE(engine::dumpScreenTree(*kills).find("num/num4.png"), std::string::npos);
    const auto human = ui().getPanel()->getChildByName("human");
    EXPECT_DOUBLE_EQ(human->getPositionX(),
                     kills->getPositionX() + kills->getContentSize().width + 20);
}

// A question shows the price of the flip its tap sends: one asked while a flip waits counts
// it, its tap sends nothing while that one waits, and a price moved by the answer asks again.
TEST_F(WinScreenTest, AFlipQuestionPaysThePriceItShowed) {
    win(R"("arg": 0, "gain": [], "items": [])");
    setRole("gold", Value(100));
    touchCard(1);
    play(R"([{"expect": 13018, "fields": {"pos": 1}}])");
    answered(1);
    touchCard(2);
    EXPECT_NE(question().find("20元宝"), std::string::npos) << question();
    confirm();
    play(R"([{"expect": 13018, "fields": {"pos": 2}}])");

    // The third flip is asked while the second waits: at the third's price.
    touchCard(3);
    EXPECT_NE(question().find("50元宝"), std::string::npos) << question();
    confirm();
    EXPECT_EQ(sent(13018), 2u) << "nothing goes while the second flip waits";
    EXPECT_EQ(question(), "");
    EXPECT_EQ(lastToast(), "请求处理中，请稍候") << "the refused confirm says why";

    // Refused, the second flip is still the next one: the tap asks again at its price.
    touchCard(3);
    answered(0, 0);
    EXPECT_FALSE(turned(2));
    confirm();
    EXPECT_EQ(sent(13018), 2u);
    EXPECT_NE(question().find("20元宝"), std::string::npos) << question();
    confirm();
    play(R"([{"expect": 13018, "fields": {"pos": 3}}])");
    answered(3);
    EXPECT_TRUE(turned(3));
    EXPECT_EQ(sent(13018), 3u);
}

// The reward cells on the row: the item cells named "reward_<n>" below it.
std::vector<engine::NodePtr> rewardCells(const engine::NodePtr& row) {
    std::vector<engine::NodePtr> out;
    std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
        if (n->getName().rfind("reward_", 0) == 0 && n->getName() != "reward_row") out.push_back(n);
        for (const auto& c : n->getChildren())
            walk(c);
    };
    walk(row);
    return out;
}

// A result of thousands of rewards fills only the pages the screen shows, in the cells and the
// delayed calls that make them.
TEST_F(WinScreenTest, ALongRewardListFillsOnlyTheRowShown) {
    std::string gains, items;
    for (int i = 1; i <= 3000; ++i) {
        gains +=
            std::string(i > 1 ? ", " : "") + R"({"type": 2, "count": )" + std::to_string(i) + "}";
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 1, "is_bind": 0})";
    }
    play(R"([{"send": 13003, "fields": {"bid": 30001, "star": 1, "time": 5, "min_round": 1,
               "max_round": 1, "gain": [)" +
         gains + R"(], "items": [)" + items + "]}}]");
    step(0.5);
    ASSERT_TRUE(ui().isOpen());
    const auto row = std::dynamic_pointer_cast<common::CustomPageView>(
        ui().getPanel()->getChildByName("reward_row"));
    ASSERT_TRUE(row);
    size_t pending = 0;
    for (const auto& page : row->getPageView()->getPages())
        pending += page->getNumberOfRunningActions();
    EXPECT_LE(pending, 12u) << "a delayed call per cell shown";
    run(2);
    EXPECT_EQ(row->getPageView()->getPages().size(), 2u) << "the page shown and the next";
    EXPECT_EQ(rewardCells(row).size(), 12u) << "two pages of six";
    size_t coins = 0;
    for (const auto& child : ui().getPanel()->getChildren())
        coins += child->getName() == "gain_coin";
    EXPECT_EQ(coins, 4u);
    EXPECT_TRUE(row->getRightBtn()->isVisible());
    // A star result's row sits lower, and its page arrows flank it there.
    for (const engine::Node* arrow : {row->getLeftBtn(), row->getRightBtn()}) {
        EXPECT_GT(arrow->getPositionY(), 0) << arrow->getName();
        EXPECT_LT(arrow->getPositionY(), row->getContentSize().height) << arrow->getName();
    }
}

// Every item of a result has its cell, an item cell on its page: the row is a page view the
// player swipes from a cell, and its arrows turn it too; the pages past the first two are made
// as they are reached.
TEST_F(WinScreenTest, EveryItemOfAResultHasItsCellOnTheReachedPage) {
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn_jiantou1.png");
    std::string items;
    for (int i = 1; i <= 20; ++i)
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": )" +
                 std::to_string(i) + R"(, "is_bind": 0})";
    play(R"([{"send": 13003, "fields": {"bid": 30001, "star": 1, "time": 5, "min_round": 1,
               "max_round": 1, "gain": [], "items": [)" +
         items + "]}}]");
    run(2);
    ASSERT_TRUE(ui().isOpen());
    const auto row = std::dynamic_pointer_cast<common::CustomPageView>(
        ui().getPanel()->getChildByName("reward_row"));
    ASSERT_TRUE(row);
    engine::PageView& pages = *row->getPageView();
    EXPECT_EQ(rewardCells(row).size(), 12u) << "the page shown and the next";
    // Item cells (a plain widget of the item cell's size, the count at its corner), not the
    // reward cell's layout.
    for (const auto& cell : rewardCells(row)) {
        EXPECT_EQ(std::string(cell->kind()), "Widget") << cell->getName();
        EXPECT_EQ(cell->getContentSize(),
                  (engine::Size{common::GoodsItem::GOODS_WIDTH, common::GoodsItem::GOODS_HEIGHT}));
    }
    // The row is 500 x 76; its arrows, the page view's "btn_jiantou1" (the next one mirrored),
    // stand 15 outside it; on the first page the previous arrow is grey.
    EXPECT_EQ(pages.getContentSize(), (engine::Size{500, 76}));
    const engine::Node* left = row->getLeftBtn();
    const engine::Node* right = row->getRightBtn();
    EXPECT_DOUBLE_EQ(left->getPositionX(), -15);
    EXPECT_DOUBLE_EQ(right->getPositionX(), 500 + 15.0);
    EXPECT_DOUBLE_EQ(right->getPositionY(), 76 / 2.0);
    const std::string arrowTree = engine::dumpScreenTree(*right);
    EXPECT_NE(arrowTree.find("btn/btn_jiantou1"), std::string::npos) << arrowTree;
    EXPECT_DOUBLE_EQ(right->getScaleX(), -1);
    EXPECT_DOUBLE_EQ(left->getScaleX(), 1);
    EXPECT_EQ(engine::describeFilter(*left), "grey");
    EXPECT_EQ(engine::describeFilter(*right), "");

    // A swipe that starts on a cell turns the page.
    const auto cell = row->getPageView()->findDescendantByName("reward_3");
    ASSERT_TRUE(cell);
    testing_support::dragFrom(*cell, {-300, 0});
    run(1);
    EXPECT_EQ(pages.getCurrentPageIndex(), 1);
    EXPECT_EQ(row->getCurPage(), 2);
    EXPECT_EQ(engine::describeFilter(*left), "");
    run(1);
    EXPECT_EQ(rewardCells(row).size(), 18u) << "the next page made as this one shows";
    // Then the arrows, to the last page.
    for (int page = 3; page <= 4; ++page) {
        tap(row->getRightBtn());
        run(1);
    }
    EXPECT_EQ(row->getCurPage(), 4);
    EXPECT_EQ(engine::describeFilter(*right), "grey") << "the last page";
    EXPECT_EQ(rewardCells(row).size(), 20u);
    const auto last = pages.getItem(3);
    ASSERT_TRUE(last && last->getChildByName("reward_20"));
    EXPECT_EQ(last->getChildByName("reward_20")->getPositionX(), 1 * 85.0)
        << "the fourth page's second cell";
}

// On every width the panel stands whole on the screen: a finger turns the reward row by its
// arrows and closes the screen by its close button.
TEST_F(WinScreenTest, OnEveryWidthAFingerTurnsTheRewardsAndClosesTheScreen) {
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn_jiantou1.png", 40, 50);
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn_close.png", 60, 60);
    engine::FileUtils::getInstance().purgeCachedEntries();
    std::string items;
    for (int i = 1; i <= 8; ++i)
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 1, "is_bind": 0})";
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        win(R"("arg": 0, "gain": [], "items": [)" + items + "]");
        run(1);  // the first page's cells are in
        ASSERT_TRUE(ui().isOpen());
        const engine::Rect panel = testing_support::screenBox(*ui().getPanel());
        EXPECT_TRUE(testing_support::inside(panel, testing_support::visibleArea()))
            << ::testing::PrintToString(panel);
        const auto row = std::dynamic_pointer_cast<common::CustomPageView>(
            ui().getPanel()->getChildByName("reward_row"));
        ASSERT_TRUE(row);
        testing_support::fingerOnScreen(*row->getRightBtn());
        run(1);
        EXPECT_EQ(row->getCurPage(), 2);
        testing_support::fingerOnScreen(*row->getLeftBtn());
        run(1);
        EXPECT_EQ(row->getCurPage(), 1);
        testing_support::fingerOnScreen(*ui().getCloseButton()->getRoot());
        step(0.1);
        EXPECT_FALSE(ui().isOpen());
        if (ui().isOpen()) ui().close();
    }
}

// A finger on the reward arrow while the first page's cells still appear turns the page, and it
// stays turned once they are all in.
TEST_F(WinScreenTest, AnArrowTappedAsTheFirstCellsAppearTurnsThePage) {
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn_jiantou1.png", 40, 50);
    engine::FileUtils::getInstance().purgeCachedEntries();
    std::string items;
    for (int i = 1; i <= 8; ++i)
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": 1, "is_bind": 0})";
    for (const double after : {0.0, 0.04, 0.1, 0.3, 0.55}) {
        SCOPED_TRACE(after);
        win(R"("arg": 0, "gain": [], "items": [)" + items + "]");
        ASSERT_TRUE(ui().isOpen());
        run(after);
        const auto row = std::dynamic_pointer_cast<common::CustomPageView>(
            ui().getPanel()->getChildByName("reward_row"));
        ASSERT_TRUE(row);
        testing_support::fingerOnScreen(*row->getRightBtn());
        run(1.5);
        EXPECT_EQ(row->getCurPage(), 2);
        const auto seventh = row->findDescendantByName("reward_7");
        ASSERT_TRUE(seventh);
        const engine::Rect cell = testing_support::screenBox(*seventh);
        EXPECT_TRUE(testing_support::screenBox(*row->getPageView())
                        .containsPoint({cell.getMidX(), cell.getMidY()}))
            << "the second page shows: " << ::testing::PrintToString(cell);
        ui().close();
        step(0.1);
    }
}

// Gains come one per asset code, and the screen shows four codes of them: a result, starred or
// passed, with other assets before its own still shows them.
TEST_F(WinScreenTest, AResultShowsItsGainsBehindOtherAssets) {
    const std::string gains = R"("gain": [{"type": 5, "count": 1}, {"type": 6, "count": 2},
        {"type": 7, "count": 3}, {"type": 8, "count": 4}, {"type": 4, "count": 70},
        {"type": 1, "count": 80}], "items": [])";
    for (const bool star : {true, false}) {
        SCOPED_TRACE(star ? "13003" : "13027");
        if (star) {
            play(R"([{"send": 13003, "fields": {"bid": 30001, "star": 1, "time": 5,
                       "min_round": 1, "max_round": 1, )" +
                 gains + "}}]");
            step(0.5);
        } else {
            win(R"("arg": 0, )" + gains);
        }
        ASSERT_TRUE(ui().isOpen());
        const auto panel = ui().getPanel();
        ASSERT_TRUE(panel->getChildByName("gain_hero_exp"));
        ASSERT_TRUE(panel->getChildByName("gain_exp"));
        EXPECT_EQ(labelOn("gain_count_hero_exp"), "70");
        ui().close();
        step(0.1);
    }
}

// A flip answer of thousands of items keeps what the five cards show: the flipped card's first
// item, and one entry per other card.
TEST_F(WinScreenTest, AFlipAnswerOfThousandsOfItemsKeepsWhatTheCardsShow) {
    win(R"("arg": 0, "gain": [], "items": [])");
    std::string items, others;
    for (int i = 1; i <= 3000; ++i) {
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": )" + std::to_string(10000 + i) +
                 R"(, "num": 1, "is_bind": 0})";
        others += std::string(i > 1 ? ", " : "") + R"({"pos": )" + std::to_string(i % 5 + 1) +
                  R"(, "item_bid": 10001, "num": 1, "is_bind": 0})";
    }
    play(R"([{"send": 13019, "fields": {"pos": 3, "member_id": 8, "member_name": "队友",
               "items": [)" +
         items + R"(], "all": 1, "items_other": [)" + others + "]}}]");
    ASSERT_TRUE(ctrl.card_list.contains(3));
    EXPECT_EQ(ctrl.card_list[3]["items"].size(), 1);
    EXPECT_TRUE(ctrl.card_list[3]["items_other"].isNil());
    run(1.1);
    for (int64_t pos = 1; pos <= 5; ++pos)
        EXPECT_TRUE(turned(pos)) << pos;
}

TEST_F(WinScreenTest, DemonTowerFloorWaitsForTheOwnFlip) {
    Value floor = record({{"bid", Value(30001)}, {"floor", Value(3)}, {"round", Value(4)}});
    ctrl.analyseAccType(floor, "DEMONTOWER_FB");
    step(0.5);
    ASSERT_TRUE(ui().isOpen());
    EXPECT_EQ(ui().getCountLeft(), 10);
    EXPECT_FALSE(ui().getLeaveButton()->isVisible());
    run(10.5);
    EXPECT_TRUE(ui().isOpen()) << "no own flip yet";
    EXPECT_TRUE(ui().isTimedOut());
    ui().onTouchCloseBtn();
    play(R"([{"expect": 13018, "fields": {"pos": 0, "floor": 3}},
             {"send": 13018, "fields": {"code": 1, "msg": "", "pos": 2, "items": []}}])");
    EXPECT_TRUE(turned(2));
    run(1.5);
    EXPECT_TRUE(ui().isOpen());
    run(1);
    EXPECT_FALSE(ui().isOpen()) << "two seconds after the own card";
}

// A refused flip turns no card, so the tower floor's screen no longer waits for the own one:
// the close button, the countdown and a map load after a relink each end it, with no flip sent
// for the player, and the main interface comes back.
TEST_F(WinScreenTest, ATowerFlipRefusedTwiceThenClosedEndsTheScreen) {
    enum class End { CloseButton, Countdown, RelinkIntoTheTower };
    for (const End end : {End::CloseButton, End::Countdown, End::RelinkIntoTheTower}) {
        SCOPED_TRACE(static_cast<int>(end));
        play(R"([{"send": 13033, "fields": {"floor": 3, "round": 4, "time": 12, "rank": 1,
                                             "output": 1500}}])");
        step(0.5);
        ASSERT_TRUE(ctrl.win_ui && ui().isOpen());
        ASSERT_EQ(ui().getFbType(), "DEMONTOWER_FB");
        const auto mainUi =
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
        EXPECT_FALSE(mainUi->isVisible());
        for (const int64_t pos : {1, 2}) {
            touchCard(pos);
            play(R"([{"expect": 13018, "fields": {"pos": )" + std::to_string(pos) +
                 R"(, "floor": 3}}, {"send": 13018, "fields": {"code": 0, "msg": "翻牌失败"}}])");
            EXPECT_FALSE(turned(pos));
        }
        const size_t flips = sent(13018);
        switch (end) {
            case End::CloseButton:
                tap(ui().getCloseButton()->getRoot());
                break;
            case End::Countdown:
                run(10.5);
                break;
            case End::RelinkIntoTheTower:
                reconnect();
                enterMap(5001);
                break;
        }
        EXPECT_FALSE(ui().isOpen());
        EXPECT_TRUE(mainUi->isVisible());
        EXPECT_EQ(sent(13018), flips) << "nothing flips for the player";
        run(3);
    }
}

TEST_F(WinScreenTest, AnOwnFlipAnsweredAfterTheCloseCountsForNoLaterVictory) {
    win(R"("arg": 0, "gain": [], "items": [])");
    tap(ui().getCard(1)->getChildByName("card_bg").get());
    play(R"([{"expect": 13018, "fields": {"pos": 1}}])");
    ui().close();
    play(R"([{"send": 13018, "fields": {"code": 1, "msg": "", "pos": 1, "items": []}}])");

    // The next tower floor still waits for its own flip: the close button flips for the player.
    ctrl.analyseAccType(record({{"bid", Value(30001)}, {"floor", Value(2)}}), "DEMONTOWER_FB");
    step(0.5);
    ui().onTouchCloseBtn();
    play(R"([{"expect": 13018, "fields": {"pos": 0, "floor": 2}}])");
    EXPECT_TRUE(ui().isOpen());
    ui().close();
    play(R"([{"send": 13018, "fields": {"code": 1, "msg": "", "pos": 3, "items": []}}])");

    // The next solo victory prices its second flip from the first entry.
    win(R"("arg": 0, "gain": [], "items": [])");
    tap(ui().getCard(2)->getChildByName("card_bg").get());
    play(R"([{"expect": 13018, "fields": {"pos": 2}},
             {"send": 13018, "fields": {"code": 1, "msg": "", "pos": 2, "items": []}}])");
    EXPECT_EQ(ui().getCostVal(), 20);
}

// "今日不再提示" silences the flips up to the price it was ticked at: a dearer one asks again.
TEST_F(WinScreenTest, ATickedFlipPriceGoesWithoutAskingADearerOneAsksAgain) {
    win(R"("arg": 0, "gain": [], "items": [])");
    setRole("gold", Value(100));
    const auto flipped = [this](int64_t pos) {
        play(R"([{"expect": 13018, "fields": {"pos": )" + std::to_string(pos) +
             R"(}}, {"send": 13018, "fields": {"code": 1, "msg": "", "pos": )" +
             std::to_string(pos) + R"(, "items": []}}])");
    };
    const auto tickAndConfirm = [this] {
        ASSERT_TRUE(ui().getAlert());
        tap(ui().getAlert()->today_box.get());
        confirm();
    };
    touchCard(1);
    flipped(1);
    touchCard(2);
    EXPECT_NE(question().find("20元宝"), std::string::npos) << question();
    tickAndConfirm();
    flipped(2);
    EXPECT_EQ(ui().getCostVal(), 50);

    // Ticked at 20, the third flip costs 50: asked again, nothing sent before the tap.
    touchCard(3);
    EXPECT_NE(question().find("50元宝"), std::string::npos) << question();
    EXPECT_EQ(sent(13018), 2u);
    tickAndConfirm();
    flipped(3);
    EXPECT_EQ(ui().getCostVal(), 50) << "two prices listed: the second stays for the fourth flip";

    // Ticked at 50, the fourth at 50 goes at once.
    touchCard(4);
    EXPECT_EQ(question(), "");
    flipped(4);
    EXPECT_TRUE(turned(4));
}

// Each price entry names its asset: a flip ticked in copper silences no flip priced in ingots.
TEST_F(WinScreenTest, AFlipTickedInCopperLeavesAFlipInIngotsAsked) {
    Value dungeons = base::Config::get("Dungeon");
    dungeons[30001].set("fan_pai_price",
                        Value::array({record({{"key", Value("coin")}, {"val", Value(50000)}}),
                                      record({{"key", Value("gold")}, {"val", Value(100)}})}));
    base::Config::set("AssetsEnToCode", record({{"gold", Value(1)}, {"coin", Value(2)}}));
    Value codes = Value::table();
    codes.set(1, "gold");
    codes.set(2, "coin");
    base::Config::set("CodeToAssets", codes);
    Value names = Value::table();
    names.set(1, "元宝");
    names.set(2, "铜币");
    base::Config::set("CodeToAssetsName", names);
    win(R"("arg": 0, "gain": [], "items": [])");
    setRole("gold", Value(1000));
    setRole("coin", Value(100000));
    const auto flipped = [this](int64_t pos) {
        play(R"([{"expect": 13018, "fields": {"pos": )" + std::to_string(pos) +
             R"(}}, {"send": 13018, "fields": {"code": 1, "msg": "", "pos": )" +
             std::to_string(pos) + R"(, "items": []}}])");
    };
    touchCard(1);
    flipped(1);
    touchCard(2);
    ASSERT_NE(question().find("50000铜币"), std::string::npos) << question();
    tap(ui().getAlert()->today_box.get());
    confirm();
    flipped(2);

    touchCard(3);
    EXPECT_NE(question().find("100元宝"), std::string::npos) << question();
    EXPECT_EQ(sent(13018), 2u) << "ticked at 50000 copper, 100 ingots asks";
    confirm();
    flipped(3);
    EXPECT_TRUE(turned(3));
}

TEST_F(WinScreenTest, TeamFlipsNeverAskAndNameWhoFlipped) {
    setRole("name", Value("我"));
    setRole("gold", Value(100));
    play(R"([{"send": 13027, "fields": {"bid": 30002, "arg": 0, "gain": [{"type": 2, "count": 50}],
               "items": [{"item_bid": 10001, "num": 1}]}}])");
    step(0.5);
    ASSERT_TRUE(ui().isOpen());
    EXPECT_FALSE(ui().getPanel()->getChildByName("nothing"));
    EXPECT_TRUE(ui().getPanel()->getChildByName("gain_coin"));
    play(R"([{"send": 13019, "fields": {"pos": 3, "member_id": 8, "member_name": "队友",
               "items": [{"item_bid": 10001, "num": 1}]}}])");
    touchCard(1);
    play(R"([{"expect": 13018, "fields": {"pos": 1}},
             {"send": 13018, "fields": {"code": 1, "msg": "", "pos": 1, "items": []}}])");
    touchCard(2);
    EXPECT_FALSE(ui().getAlert()) << "a team result never asks";
    play(R"([{"expect": 13018, "fields": {"pos": 2}}])");
    EXPECT_FALSE(ui().getCostKey());
    EXPECT_EQ(who(1), (std::pair<std::string, engine::Color4B>{"我", {0, 255, 0, 255}}));
    EXPECT_EQ(who(3), (std::pair<std::string, engine::Color4B>{"队友", {255, 255, 255, 255}}));
    // The turned card holds an item cell with the flipped item.
    const auto cell = ui().getCard(3)->getChildByName("card_blue")->getChildByName("card_item");
    ASSERT_TRUE(cell);
    EXPECT_EQ(std::string(cell->kind()), "Widget") << "an item cell, not a reward cell's layout";
    EXPECT_EQ(cell->getContentSize(),
              (engine::Size{common::GoodsItem::GOODS_WIDTH, common::GoodsItem::GOODS_HEIGHT}));
}

TEST_F(WinScreenTest, StarResultsPopTheirStarsAndTowerLeadersMayGoOn) {
    play(R"([{"send": 13003, "fields": {"bid": 30001, "star": 2, "time": 65, "min_round": 2,
               "max_round": 5, "gain": [], "items": []}}])");
    step(0.5);
    const auto panel = ui().getPanel();
    EXPECT_FALSE(panel->getChildByName("nothing")) << "a star result shows no empty mark";
    run(0.6);
    EXPECT_TRUE(panel->getChildByName("star_1")->isVisible());
    EXPECT_FALSE(panel->getChildByName("star_2")->isVisible());
    run(0.6);
    EXPECT_TRUE(panel->getChildByName("star_2")->isVisible());
    EXPECT_FALSE(panel->getChildByName("star_3")->isVisible());
    ui().close();

    // A leader below the top floor may go on; a member may not.
    Value tower = Value::table();
    for (int i = 0; i < 5; ++i)
        tower.append(record({{"next_elem", Value::array({Value(900 + i), Value(10), Value(20)})}}));
    testing_support::ConfigTest::replaceTable("DungeonTower", tower);
    for (const int64_t leader : {7, 8}) {
        teamLedBy(leader);
        ctrl.analyseAccType(record({{"bid", Value(40001)}, {"floor", Value(2)}}), "DEMONTOWER_FB");
        step(0.5);
        EXPECT_EQ(ui().getAgainButton() != nullptr, leader == 7) << leader;
        if (leader == 7) {
            tap(ui().getAgainButton()->getRoot());
            EXPECT_FALSE(ui().isOpen());
            EXPECT_EQ(scene.walkedBids(), (std::vector<int64_t>{902})) << "floor 3's entrance";
        }
        if (ui().isOpen()) ui().close();
    }
}

}  // namespace
