/*
 * Drives the level gift tab of the welfare window: scripted server messages go in through play(),
 * taps and drags through the touch support, and the checks read rows, labels, scroll position and
 * outgoing claims. The usual order is to log in at a level, send a state list with states(), then
 * open the tab, since rows are built from that list. Message 10527 carries a list alone, while
 * 10528 is both the claim and its answer, which brings a fresh list. In a claim, type 0 takes the
 * free pack and type 1 buys the offer. Tests look rows up by level, because a redraw can give the
 * same row object another level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "game/dailysign/daily_sign_view.h"
#include "game/dailysign/lev_gift_panel.h"
#include "game/dailysign/welfare_fixture.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/picture_size.h"

namespace {

using engine::Value;
using welfare_testing::WelfareTest;

class LevGiftPanelTest : public WelfareTest {
  protected:
    void SetUp() override {
        WelfareTest::SetUp();
        // Level 36's free pack holds what level 10's does.
        const Value packs = base::Config::get("ItemGift");
        // The base SetUp has to run first, and this change has to come before a test opens the
        // page that reads the table.
        packs.set(30053, packs[30010]);
    }
    // Entries {lev, flag, offset}: the offer's deadline at now + offset.
    void states(const std::vector<std::tuple<int, int, int>>& list, uint32_t number = 10527,
                const std::string& head = "") {
        // Builds the message text by hand. With now at 1000, {36, 0, 100} becomes {"lev": 36,
        // "flag": 0, "time": 1100}. A level without an entry still has its free pack to claim,
        // flag 0 means that pack is taken, and flag 1 means the level is finished.
        std::string body;
        const auto t = static_cast<long long>(now());
        for (const auto& [lev, flag, offset] : list)
            body += (body.empty() ? "" : ", ") + std::string(R"({"lev": )") + std::to_string(lev) +
                    R"(, "flag": )" + std::to_string(flag) + R"(, "time": )" +
                    std::to_string(t + offset) + "}";
        // `head` is pasted in front of state_list, so a non-empty one must end with a comma. This
        // lets the same helper write a 10528 answer with its code, msg and lev.
        play(R"([{"send": )" + std::to_string(number) + R"(, "fields": {)" + head +
             R"("state_list": [)" + body + "]}}]");
    }
    void openTab() {
        sign().openViewByName("lev_gift");
        frame();
        ASSERT_NE(page(), nullptr);
    }
    game::LevGiftPanel* page() {
        return dynamic_cast<game::LevGiftPanel*>(window().pageOf("lev_gift"));
    }
    // The shown row of a level, or null.
    game::LevGiftItem* row(int64_t lev) {
        // Hidden rows are skipped because they stay in item_list after a redraw and may still hold
        // the data of a level no longer listed.
        for (const auto& [slot, r] : page()->item_list())
            if (r->root()->isVisible() && r->getDataInfo() && r->getDataInfo()->lev == lev)
                return r.get();
        return nullptr;
    }
    std::vector<int64_t> shownLevels() {
        std::vector<int64_t> out;
        for (const auto& [slot, r] : page()->item_list())
            if (r->root()->isVisible()) out.push_back(r->getDataInfo()->lev);
        return out;
    }
    // Gives an empty string for a null row or a button without a label, so a missing row fails the
    // text comparison instead of crashing the test.
    static std::string label(game::LevGiftItem* r) {
        return r && r->button()->getLabel() ? r->button()->getLabel()->getString() : "";
    }
};

TEST_F(LevGiftPanelTest, RowsWaitForTheStateListThenListTheUnfinishedLevels) {
    loginWelfare(38);
    {
        // A panel in a holder of its own shows the state before any list has arrived. It is made
        // before states() is called and must be released with DeleteMe().
        auto holder = engine::Node::create();
        auto bare = game::LevGiftPanel::New(holder);
        EXPECT_TRUE(bare->emptyShown()) << "no state list yet";
        EXPECT_TRUE(bare->item_list().empty());
        bare->DeleteMe();
    }
    // Of these three only 36 has a deadline ahead. Levels 26, 30 and 40 have no entry, so they are
    // listed with their free packs.
    states({{10, 0, 0}, {20, 0, 0}, {36, 0, 100}});
    openTab();
    EXPECT_FALSE(page()->emptyShown());
    const std::vector<int64_t> levels = shownLevels();
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ(levels[0], 26) << "10 and 20 have no offer and are claimed";
    EXPECT_EQ(levels[1], 30);
    EXPECT_EQ(levels[2], 36);
    EXPECT_FALSE(row(26)->offerShown());
    EXPECT_EQ(label(row(26)), "26级领取");
    EXPECT_TRUE(row(26)->button()->getButton()->isTouchEnabled());
    EXPECT_TRUE(row(36)->offerShown()) << "claimed with a running offer";
    EXPECT_EQ(label(row(36)), "购买");
    // rfind with position 0 is a prefix test: the remaining time after the prefix changes with the
    // clock and is left out of the comparison.
    EXPECT_EQ(row(36)->lessTimeText().rfind("限时优惠：", 0), 0u);
    ASSERT_NE(row(40), nullptr);
    EXPECT_FALSE(row(40)->button()->getButton()->isTouchEnabled()) << "above the role's level";
    // The scroll area grows with the shown rows, 132 for each plus 5: eight rows give 1061. Hidden
    // rows must not add to it.
    EXPECT_EQ(page()->scroll()->getInnerContainerSize().height,
              132.0 * static_cast<double>(levels.size()) + 5);
    EXPECT_EQ(row(40)->getBtnByLev(40), nullptr) << "greyed: no guide target";
    EXPECT_NE(row(26)->getBtnByLev(26), nullptr);

    // Reaching 40 while the page is open enables its button.
    levelUp(40);
    // The row is looked up again after the level change, as that event redraws the list.
    EXPECT_TRUE(row(40)->button()->getButton()->isTouchEnabled());
}

TEST_F(LevGiftPanelTest, AClaimFliesThePackItGaveAndOpensTheOffer) {
    loginWelfare(40);
    states({{10, 1, 0}, {16, 1, 0}, {20, 1, 0}, {26, 1, 0}, {30, 1, 0}});
    openTab();
    // Dragging by a negative y moves the list back towards its top. With the levels up to 30
    // finished, 36 is the first row, and it has to be in view for the tap to reach its button.
    testing_support::dragToEnd(*page()->scroll(), {0, -300});
    trace("NavContants.SHOW_GOODS");
    ASSERT_NE(row(36), nullptr);
    // Counted before the claim, because the answer redraws this row with the offer's icons and the
    // free pack's number could no longer be read from it.
    const size_t icons = row(36)->visibleIcons().size();
    ASSERT_GT(icons, 0u);
    tap(row(36)->button()->getRoot());
    play(R"([{"expect": 10528, "fields": {"lev": 36, "type": 0}}])");
    // The answer gives 36 flag 0 and a deadline an hour ahead, so the level keeps its row but
    // changes from claim to offer.
    const auto t = static_cast<long long>(now());
    play(R"([{"send": 10528, "fields": {"code": 1, "msg": "领取成功", "lev": 36, "state_list": [
        {"lev": 10, "flag": 1, "time": 0}, {"lev": 16, "flag": 1, "time": 0}, {"lev": 20, "flag": 1, "time": 0},
        {"lev": 26, "flag": 1, "time": 0}, {"lev": 30, "flag": 1, "time": 0},
        {"lev": 36, "flag": 0, "time": )" +
         std::to_string(t + 3600) + "}]}}]");
    ASSERT_NE(row(36), nullptr);
    EXPECT_TRUE(row(36)->offerShown()) << "the same level now offers its pack";
    EXPECT_EQ(traced("SHOW_GOODS").size(), icons) << "the free pack's icons, not the offer's";
}

TEST_F(LevGiftPanelTest, ALevelIsClaimedWhileAnotherLevelsClaimWaits) {
    loginWelfare(40);
    states({{10, 1, 0}, {16, 1, 0}, {20, 1, 0}});
    openTab();
    testing_support::dragToEnd(*page()->scroll(), {0, -300});
    ASSERT_NE(row(26), nullptr);
    ASSERT_NE(row(30), nullptr);
    tap(row(26)->button()->getRoot());
    tap(row(30)->button()->getRoot());
    // No answer is played between the two taps, so the claim for 26 is still open when 30 is
    // pressed. Both requests must arrive, in the order of the taps.
    play(R"([{"expect": 10528, "fields": {"lev": 26, "type": 0}},
             {"expect": 10528, "fields": {"lev": 30, "type": 0}}])");
}

// The page redraws every row on a state list, a claim's answer and a level change. One that brings
// what the rows show leaves the player's scroll where it was, and a claim pressed as it lands is
// sent at the lift.
TEST_F(LevGiftPanelTest, ARedrawOfTheSameRowsKeepsTheScrollAndThePress) {
    // One way of causing a redraw, with the level whose button is held down meanwhile. The levels
    // differ from case to case, so a claim still waiting from an earlier case is not the one being
    // checked.
    struct Case {
        const char* what;
        int64_t pressed;
        std::function<void()> redraw;
    };
    const std::vector<std::tuple<int, int, int>> claimed{{10, 1, 0}, {16, 1, 0}, {20, 1, 0}};
    const std::vector<Case> cases = {
        {"the state list again", 30, [&] { states(claimed); }},
        {"the first claim's answer, refused", 36,
         [&] { states(claimed, 10528, R"("code": 0, "msg": "", "lev": 30, )"); }},
        {"a level up", 40, [&] { levelUp(41); }},
    };
    loginWelfare(40);
    states(claimed);
    openTab();
    auto* scroll = page()->scroll().get();
    testing_support::drag(testing_support::centreOf(*scroll), {0, 150});
    testing_support::settle(*scroll);
    const double scrolled = scroll->getInnerContainerPosition().y;
    // At the top the inner container's y equals the view height minus the inner height, for
    // example 600 - 1061 = -461. The start must differ from that, or a redraw that jumps back to
    // the top would go unnoticed.
    ASSERT_NE(scrolled, scroll->getContentSize().height - scroll->getInnerContainerSize().height)
        << "turned from the top";
    auto& touch = engine::EventDispatcher::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(row(c.pressed), nullptr);
        // The point is taken before the redraw and used again for the lift, so the finger stays
        // still while the rows change beneath it.
        const engine::Vec2 at = testing_support::centreOf(*row(c.pressed)->button()->getRoot());
        ASSERT_TRUE(engine::hitTest(*scroll, at)) << "in view";
        touch.touchBegan(1, at);
        c.redraw();
        // One frame passes between the redraw and the lift, so that work put off to the next frame
        // also happens while the button is held.
        frame();
        touch.touchEnded(1, at);
        EXPECT_EQ(scroll->getInnerContainerPosition().y, scrolled);
        play(R"([{"expect": 10528, "fields": {"lev": )" + std::to_string(c.pressed) +
             R"(, "type": 0}}])");
    }
}

// A redraw that hands the pressed row another level (the level above it finished) changes what
// the button claims: the lift claims nothing, and the next tap claims the level now shown.
TEST_F(LevGiftPanelTest, ARowHandedAnotherLevelUnderTheFingerClaimsNothing) {
    loginWelfare(40);
    states({{10, 1, 0}, {16, 1, 0}, {20, 1, 0}});
    openTab();
    ASSERT_EQ(shownLevels().front(), 26);
    // The pointer is kept on purpose: the redraw reuses row objects, and the check after the lift
    // proves that this one now shows 30.
    game::LevGiftItem* first = row(26);
    const engine::Vec2 at = testing_support::centreOf(*first->button()->getRoot());
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    states({{10, 1, 0}, {16, 1, 0}, {20, 1, 0}, {26, 1, 0}});
    frame();
    touch.touchEnded(1, at);
    ASSERT_EQ(row(30), first) << "the first row now shows 30";
    // Pending messages must be taken in before counting, otherwise a claim still on its way would
    // be missed and the zero would prove nothing.
    drain();
    EXPECT_EQ(sentCount(10528), 0u);
    tap(first->button()->getRoot());
    play(R"([{"expect": 10528, "fields": {"lev": 30, "type": 0}}])");
}

TEST_F(LevGiftPanelTest, OfferTimesOutAndItsPurchaseAsksFirst) {
    loginWelfare(40);
    // The two offers differ in their deadlines: 36 ends at now and is over at once, while 40 has
    // two seconds left and can still be bought.
    states({{10, 1, 0}, {20, 1, 0}, {26, 1, 0}, {30, 1, 0}, {36, 0, 0}, {40, 0, 2}});
    openTab();
    EXPECT_EQ(label(row(36)), "已超时") << "a deadline equal to now is listed but over";
    EXPECT_EQ(row(36)->lessTimeText(), "限时优惠：已超时");
    EXPECT_EQ(label(row(40)), "购买");

    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(10000));
    tap(row(40)->button()->getRoot());
    // The tap on an offer opens a question instead of sending. The alert is read from the row, and
    // its ok button is what sends the claim with type 1.
    const auto alert = row(40)->buyAlert();
    ASSERT_TRUE(alert);
    drain();
    EXPECT_EQ(sentCount(10528), 0u) << "nothing before the confirming tap";
    tap(alert->ok_btn->getRoot());
    play(R"([{"expect": 10528, "fields": {"lev": 40, "type": 1}}])");

    // 3.5 seconds go well past the two-second deadline. The purchase was never answered, so the
    // label changes through the row's own countdown and not through a new list.
    step(3.5);
    EXPECT_EQ(label(row(40)), "已超时") << "the countdown ran out";
    EXPECT_EQ(row(40)->lessTimeText(), "限时优惠：已超时");
}

TEST_F(LevGiftPanelTest, TheOffersPricesShowTheCommonPictureOfTheirAsset) {
    // Pictures exist under both names, so a price that took the item picture would load without
    // trouble and only the path in its text would show the difference. They must be written before
    // the page is opened.
    testing_support::writeSmallPictures(writableDir(), {"common/gold", "item/gold"});
    loginWelfare(40);
    states({{10, 1, 0}, {20, 1, 0}, {26, 1, 0}, {30, 1, 0}, {36, 0, 60}});
    openTab();
    ASSERT_NE(row(36), nullptr);
    ASSERT_TRUE(row(36)->offerShown());
    for (const char* name : {"old_price", "new_price"}) {
        const auto* price =
            dynamic_cast<common::RichLabel*>(row(36)->root()->findDescendantByName(name).get());
        ASSERT_NE(price, nullptr) << name;
        EXPECT_NE(price->getString().find("src='resource/common/gold.png'"), std::string::npos)
            << name << ": " << price->getString();
    }
}

TEST_F(LevGiftPanelTest, TheGuideIsHandedThePagesRowsAtEachOpening) {
    loginWelfare(40);
    states({{10, 1, 0}, {20, 1, 0}});
    std::vector<std::vector<bool>> handed;
    // Bound before the tab opens so that the first event is caught. An event without a table as
    // its second argument is recorded as an empty list, which the later check rejects.
    const auto guide = services::GlobalEvent::getInstance().Bind(
        "GuiderConst.OpenViewJudge", [&handed](const services::EventArgs& a) {
            std::vector<bool> rows;
            if (a.size() > 1 && a[1].isTable())
                for (const Value& r : a[1].elements())
                    rows.push_back(r.toObject<game::LevGiftItem>() != nullptr);
            handed.push_back(rows);
        });
    openTab();  // the page is made as the window opens, before its opening action
    step(0.3);
    sign().openViewByName("lev_gift");  // the fast-buy icon tapped again
    step(0.3);
    // The handler holds a reference to the local `handed`, so it must be unbound before the test
    // returns; the event bus is a singleton and outlives it.
    services::GlobalEvent::getInstance().UnBind(guide);
    ASSERT_EQ(handed.size(), 2u);
    for (const auto& rows : handed) {
        EXPECT_EQ(rows.size(), page()->item_list().size());
        EXPECT_FALSE(rows.empty());
        for (const bool isRow : rows)
            EXPECT_TRUE(isRow);
    }
}

TEST_F(LevGiftPanelTest, EveryLevelFinishedShowsOnlyTheEmptyText) {
    loginWelfare(40);
    std::vector<std::tuple<int, int, int>> all;
    for (const int lev : {10, 16, 20, 26, 30, 36, 40, 46, 50, 56, 60})
        all.emplace_back(lev, 1, 0);
    // Covers the whole range up to 120 without relying on which levels the gift table lists. Level
    // 60 is in both loops with the same state, so its second entry adds nothing new.
    for (int lev = 60; lev <= 120; ++lev)
        all.emplace_back(lev, 1, 0);
    sign().openView();
    frame();
    auto holder = engine::Node::create();
    auto bare = game::LevGiftPanel::New(holder);
    // The list arrives after the panel was made, so the panel has to react to the message itself.
    states(all);
    EXPECT_TRUE(bare->emptyShown());
    for (const auto& [slot, r] : bare->item_list())
        EXPECT_FALSE(r->root()->isVisible());
    bare->DeleteMe();
}

TEST_F(LevGiftPanelTest, ScrollingToALevelMovesOnlyPastTheFourthRow) {
    loginWelfare(40);
    // An empty list still counts as a list: rows may now be drawn, and with no entries no level is
    // finished.
    states({});
    openTab();
    auto* scroll = page()->scroll().get();
    const double top = scroll->getInnerContainerPosition().y;
    page()->updateSecondArgsName(Value(36));  // the 5th listed: 10, 16?, 20, 26, 30, 36
    step(0.2);
    int64_t p = 0;
    // Counts the place of 36 among the shown levels. With 10, 20, 26, 30 and 36 listed it is 5,
    // just past the fourth row, which is what makes the page scroll.
    for (const auto& g : page()->gift_array())
        if (g.is_show && g.lev <= 36) ++p;
    ASSERT_GT(p, 4);
    EXPECT_NE(scroll->getInnerContainerPosition().y, top);
    const double moved = scroll->getInnerContainerPosition().y;
    // Level 10 is the first row and does not trigger a scroll, so the page stays where the call
    // for 36 left it instead of returning to the top.
    page()->updateSecondArgsName(Value(10));
    step(0.2);
    EXPECT_EQ(scroll->getInnerContainerPosition().y, moved) << "the first row leaves it";
}

}  // namespace
