/*
 * Drives the resolving window through taps in its bag, taps on its button or direct calls of its
 * click handler, then checks labels, toasts and what reached the test peer. Message 21433 is both
 * the request and its answer, so the tests count or decode the client's frames and play the
 * server's reply as JSON. The fixture puts its tables in, logs in and lists four stones before it
 * opens the window, because the tests tap cells straight away. The saved time of the "ask no more
 * today" tick outlives a window, so it is erased on both sides of a test. A last suite runs the
 * same window on the shipped yields.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/tab_select_bar.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "fate_stone_fixture.h"
#include "game/fatestone/pack/fate_stone_pack_view.h"
#include "game/fatestone/resolve/fate_stone_resolve_panel.h"
#include "services/game_net.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "test_peer/test_peer.h"

namespace {

using engine::Value;
using fatestone_testing::FateStoneTest;
using fatestone_testing::json;
using game::FateStoneResolvePanel;

class FateStoneResolveTest : public FateStoneTest {
  protected:
    void SetUp() override {
        FateStoneTest::SetUp();
        replaceTable("StorageConstant", json(R"({"stone_bag_vol_max": {"val": 40},
                                                 "stone_bag_vol_def": {"val": 40}})"));
        // Yields are keyed by star, then by quality. A stone of star 2 and quality 3 finds [44, 5]
        // and adds 5 to the shown yield, so stones 1 and 2 together show +10. Stone 3 has its row
        // at 8 and stone 4 at 20.
        replaceTable("DestinyDecompose", json(R"({"2": {"3": [[44, 5]], "4": [[44, 8]]},
                                                  "4": {"3": [[44, 20]]}})"));
        // The saved times sit behind a static accessor and are not part of the window. A tick left
        // from today would make a press on purple stones send without asking.
        common::CommonAlert::SaveLocalTime().erase(FateStoneResolvePanel::kAlertKey);
        login(110);
        // Id, bid, star, quality: 1 (2, 3) and 2 (2, 3) plain; 3 (2, 4) purple; 4 (4, 3).
        stoneBag(stone(1, 7001, 0, 0, 0, 2, 3) + "," + stone(2, 7002, 0, 0, 0, 2, 3) + "," +
                 stone(3, 7003, 0, 0, 0, 2, 4) + "," + stone(4, 7011, 0, 0, 0, 4, 3));
        ctrl().openResolvePanel();
        // The tests read cell positions and tap them right after SetUp, so the opened window first
        // gets 0.6 s of frames.
        frames(0.6);
    }
    void TearDown() override {
        // A test may end with the question still open, as the last press on a purple stone does,
        // so the alert is dropped before the base fixture tears down.
        common::CommonAlert::clearLast();
        common::CommonAlert::SaveLocalTime().erase(FateStoneResolvePanel::kAlertKey);
        FateStoneTest::TearDown();
    }
    // Asks the controller on each call, so a test that closes and reopens the window goes on with
    // the new one. Do not keep the panel across a close.
    const std::shared_ptr<FateStoneResolvePanel>& panel() { return ctrl().getResolvePanel(); }
    // Runs whole frames of 1/60 s until at least s seconds have passed: 0.5 gives about 30 steps,
    // with one more possible when the summed fractions land just below the limit.
    void frames(double s) {
        for (double t = 0; t < s; t += 1.0 / 60)
            step(1.0 / 60);
    }
    // Selects the stone of the given id in the bag with a tap on its cell.
    void choose(int64_t id) {
        const auto& grids = panel()->backPackView->pack_grids;
        // Cells are numbered from 1 while pack_data starts at 0, hence the n - 1. An id that is
        // not listed taps nothing and raises no failure here; the checks that follow in the test
        // show it.
        for (size_t n = 1; n <= grids->pack_data.size(); ++n) {
            if (grids->pack_data[n - 1]->id != id) continue;
            const auto cell = grids->cellAt(static_cast<int64_t>(n));
            // A fatal assertion leaves only this helper. The failure is recorded, but the calling
            // test runs on.
            ASSERT_NE(cell, nullptr);
            engine::EventDispatcher::getInstance().tap(
                testing_support::centreOf(*cell->getRootWnd()));
        }
    }
    // A tap on "一键分解", as the player makes it.
    void press() {
        // The tap goes through the event dispatcher at the button's centre in world space, so the
        // button's own touch handling takes part. Tests that call clickResolveBtnFunc go straight
        // to the handler instead.
        engine::Button* btn = panel()->resolveBtn->getButton();
        const engine::Size size = btn->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            btn->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // Collects the ids from all 21433 frames received since the test began, in order of arrival,
    // after draining what is still on its way. Two requests of one stone each would read the same
    // as one request of two, which is why a test also checks sentCount.
    std::vector<int64_t> sentIds() {
        drain();
        std::vector<int64_t> ids;
        // The number alone does not fix the layout: the client's request is decoded with the class
        // registered for the client's direction.
        const base::MessageClass* cls =
            base::ProtocalCatalogue::getInstance().find(21433, base::Direction::Client);
        for (const auto& frame : peer.received()) {
            if (!cls || frame.number != 21433) continue;
            const auto m = base::MessageCodec::decode(*cls, frame.body.data(), frame.body.size());
            // A frame that does not decode adds no ids, so it shows up as a shorter list rather
            // than a crash.
            if (!m) continue;
            for (const Value& e : (*m)["list"].elements())
                ids.push_back(e["id"].toInt());
        }
        return ids;
    }
};

// Beside the total stands the crystal as a reward cell at 0.55 without its frame, and a tap on
// it shows the crystal's tips; the line under it names the fragments by their asset name.
TEST_F(FateStoneResolveTest, TheCrystalIsACellWithItsTips) {
    const engine::NodePtr root = panel()->getRootWnd();
    const auto cell = root->findDescendantByName("crystal_cell");
    ASSERT_TRUE(cell);
    const auto* item = dynamic_cast<engine::Widget*>(cell.get());
    ASSERT_TRUE(item);
    EXPECT_NEAR(cell->getScale(), 0.55, 1e-9);
    // Nil before the tap and set after it shows that this tap opened the tips.
    EXPECT_TRUE(common::TipsHelp::tips().isNil());
    const engine::Size size = cell->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        cell->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "the crystal's tips are open";
    const auto use =
        std::dynamic_pointer_cast<engine::Label>(root->findDescendantByName("crystal_use"));
    ASSERT_TRUE(use);
    EXPECT_EQ(use->getString(), "晶石碎片可用来升级晶石");
}

// Under the fragments' line a dividing line runs across the furnace half, over the button.
TEST_F(FateStoneResolveTest, ADividingLineStandsBetweenTheCrystalStripAndTheButton) {
    const auto& root = panel()->getRootWnd();
    const auto line = root->findDescendantByName("divider");
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    const engine::Rect box = testing_support::screenBox(*line);
    const auto use = testing_support::screenBox(*root->findDescendantByName("crystal_use"));
    const engine::Rect btn = testing_support::screenBox(*panel()->resolveBtn->getRoot());
    EXPECT_GE(box.size.width, 300);
    // World y grows upwards, so the divider's top must not pass the text's bottom, and its bottom
    // must not fall below the button's top.
    EXPECT_LE(box.getMaxY(), use.getMinY());
    EXPECT_GE(box.getMinY(), btn.getMaxY());
}

// The bag's suit column stands from its top, 100 x 56 tabs 8 apart: a short list leaves the
// room below, a long one makes the column (64 per tab + 8) scroll, shown from its top.
TEST_F(FateStoneResolveTest, TheSuitTabsStandFromTheColumnsTop) {
    // Measures how far the first tab's top edge lies below the column's top edge, both in world
    // space, so the scroll position is included. A missing column or tab gives -1, which fails the
    // comparison with 16 instead of dereferencing null.
    const auto firstTabGap = [this] {
        const auto& bag = panel()->backPackView;
        const auto column = std::dynamic_pointer_cast<engine::ScrollView>(bag->tabScroll);
        const auto first = bag->typeTabBar->getBtnByIndex(1);
        if (!column || !first) return -1.0;
        const auto& tab = first->getRoot();
        const double viewTop = column->convertToWorldSpace({0, column->getContentSize().height}).y;
        const double tabTop = tab->convertToWorldSpace({0, tab->getContentSize().height}).y;
        return viewTop - tabTop;
    };
    EXPECT_DOUBLE_EQ(firstTabGap(), 16) << "three tabs";
    // The new suit table only shows in tabs built after it, so the window is closed, given a
    // frame, and opened again once the table is in place.
    panel()->close();
    step(0.1);
    std::string suits;
    // Makes ten rows with the keys 1001 to 1010. The comma goes before each row but the first, so
    // the joined text stays valid JSON.
    for (int i = 1; i <= 10; ++i)
        suits += (i > 1 ? "," : "") + std::string(R"(")") + std::to_string(1000 + i) +
                 R"(": {"group_id": )" + std::to_string(1000 + i) +
                 R"(, "group_name": "套装", "res": "suit", "activate_num": 2, "effect_desc": ""})";
    replaceTable("DestinyGroup", json("{" + suits + "}"));
    ctrl().openResolvePanel();
    frames(0.6);
    const auto column =
        std::dynamic_pointer_cast<engine::ScrollView>(panel()->backPackView->tabScroll);
    ASSERT_TRUE(column);
    // Ten suits give eleven tabs, since one tab belongs to no suit row: 11 * 64 + 8 = 712. The gap
    // of 16 below must match the short list's, which it would not if the long column opened
    // scrolled down.
    EXPECT_DOUBLE_EQ(column->getInnerContainerSize().height, 11 * 64 + 8);
    EXPECT_DOUBLE_EQ(firstTabGap(), 16) << "eleven tabs, shown from the top";
}

// With nothing chosen the handler stops at the toast, before any request is built.
TEST_F(FateStoneResolveTest, AnEmptyChoiceOnlyToasts) {
    panel()->clickResolveBtnFunc();
    EXPECT_EQ(lastToast(), "请选择分解的晶石！");
    EXPECT_EQ(sentCount(21433), 0u);
}

// Both stones are below purple and below star 4, so no question comes up. The two ids travel in
// one frame, and the second press, made half a second later with no answer played, adds none.
TEST_F(FateStoneResolveTest, PlainStonesGoAtOnceAndTheYieldShowsBesideTheTotal) {
    choose(1);
    choose(2);
    EXPECT_EQ(panel()->addExpLabel->getString(), "+10");
    press();
    frames(0.5);
    press();  // inside the lock
    EXPECT_EQ(sentIds().size(), 2u);
    EXPECT_EQ(sentCount(21433), 1u);
}

// Purple or better, or star 4 and up, is enough to ask first. The wording is checked for each mix
// of the two, then the way a saved tick skips the question for that day only.
TEST_F(FateStoneResolveTest, ValuableStonesAskFirstUnlessTickedToday) {
    struct Case {
        bool quality, star;
        const char* has;
    };
    // The leading ">" ties the phrase to the end of a markup tag. The text for both reasons has
    // 4星且 in front of 紫色及以上, so it cannot pass for the quality-only text.
    for (const Case& c : {Case{true, true, "4星且紫色及以上"}, Case{true, false, ">紫色及以上"},
                          Case{false, true, ">4星及以上"}})
        EXPECT_NE(FateStoneResolvePanel::confirmText(c.quality, c.star).find(c.has),
                  std::string::npos)
            << c.has;
    EXPECT_EQ(FateStoneResolvePanel::confirmText(false, false), "");

    // Stone 3 has only star 2 but quality 4, so quality alone brings up the question.
    choose(3);
    panel()->clickResolveBtnFunc();
    EXPECT_EQ(sentCount(21433), 0u) << "asked, not sent";
    common::CommonAlert::clearLast();

    // Ticked today: the press sends at once.
    common::CommonAlert::SaveLocalTime()[FateStoneResolvePanel::kAlertKey] =
        services::GameNet::getInstance().getTime();
    // The choice outlived the dropped question: stone 3 need not be tapped again to be sent.
    panel()->clickResolveBtnFunc();
    EXPECT_EQ(sentIds(), std::vector<int64_t>{3});

    // Ticked yesterday: asked again.
    common::CommonAlert::SaveLocalTime()[FateStoneResolvePanel::kAlertKey] =
        services::GameNet::getInstance().getTime() - 86400;
    // 86400 seconds are one day, so the tick no longer counts. The total stays at the one frame
    // sent by the press before.
    panel()->clickResolveBtnFunc();
    EXPECT_EQ(sentCount(21433), 1u);
}

// The chosen stone lies on the first page while the answer arrives on the second, so there is
// nothing in view to fly and the bag must not wait for a flight.
TEST_F(FateStoneResolveTest, SuccessWithNothingOnThePageShownRelistsAtOnce) {
    choose(1);
    panel()->clickResolveBtnFunc();
    {  // a finger swipes the bag on to its second page
        const auto& pages = *panel()->backPackView->pack_grids->getPageView();
        // The drag covers 0.6 of the page's width to the left, past its middle. Page indexes count
        // from 0, so 1 is the second page.
        testing_support::drag(testing_support::centreOf(pages),
                              {-pages.getContentSize().width * 0.6, 0});
        frames(0.5);
        ASSERT_EQ(pages.getCurrentPageIndex(), 1);
    }
    // The press gathered its flight targets while the first page was in view, so they are gathered
    // again for the page now shown.
    panel()->backPackView->getFlyItemToTargetPos();
    // Taken before the answer is played, so that before + 1 means exactly one new listing.
    const int64_t before = panel()->backPackView->listings;
    play(R"([{"send": 21433, "fields": {"code": 1, "msg": "", "add_val": 5, "val": 105,
              "list": [{"id": 1}]}}])");
    EXPECT_EQ(panel()->addExpLabel->getString(), "");
    frames(0.1);
    EXPECT_EQ(panel()->backPackView->listings, before + 1);
    EXPECT_TRUE(panel()->backPackView->getSelectFateStoneList().empty());
}

// The same answer with the stones in view: no relisting after 0.5 s, exactly one by 2.5 s, and the
// total of 110 read at 4.5 s. The waits have to grow if the flight is made longer.
TEST_F(FateStoneResolveTest, SuccessFliesTheChosenStonesBeforeRelisting) {
    choose(1);
    choose(2);
    panel()->clickResolveBtnFunc();
    ASSERT_EQ(panel()->backPackView->getFlyItemTargetList().size(), 2u);
    const int64_t before = panel()->backPackView->listings;
    play(R"([{"send": 21433, "fields": {"code": 1, "msg": "", "add_val": 10, "val": 110,
              "list": [{"id": 1}, {"id": 2}]}}])");
    frames(0.5);
    EXPECT_EQ(panel()->backPackView->listings, before) << "still flying";
    frames(2);
    EXPECT_EQ(panel()->backPackView->listings, before + 1);
    frames(2);
    EXPECT_EQ(panel()->num_label->getString(), "110");
}

// Code 0 shows the server's own text and leaves the stone selected with its yield of 5, so the
// player can press again without choosing anew.
TEST_F(FateStoneResolveTest, ARefusalKeepsTheChoice) {
    choose(1);
    panel()->clickResolveBtnFunc();
    play(R"([{"send": 21433, "fields": {"code": 0, "msg": "不可分解", "add_val": 0, "val": 0,
              "list": []}}])");
    EXPECT_EQ(lastToast(), "不可分解");
    EXPECT_EQ(panel()->addExpLabel->getString(), "+5");
    EXPECT_EQ(panel()->backPackView->getSelectFateStoneList().size(), 1u);
}

// On the yields the client ships.
class FateStoneShippedResolveTest : public FateStoneResolveTest {
  protected:
    // The window is already open on the small table when the shipped one replaces it. That works
    // because the yield is looked up when a stone is chosen, not when the window opens.
    void SetUp() override {
        FateStoneResolveTest::SetUp();
        const auto shipped = nlohmann::json::parse(
            engine::FileUtils::getInstance().getStringFromFile("config/config_destiny_data.json"));
        replaceTable("DestinyDecompose", json(shipped.at("DestinyDecompose").dump()));
    }
};

TEST_F(FateStoneShippedResolveTest, AChosenStoneShowsItsYield) {
    // Stone 4: star 4, quality 3.
    choose(4);
    // The small table would give +20 for this stone, so +120 also shows that the shipped row was
    // used.
    EXPECT_EQ(panel()->addExpLabel->getString(), "+120");
}

}  // namespace
