/*
 * Runs the partner window as a whole: tests open it through EndlessCtrl, feed server messages and
 * check that the window passes them on to its hire page, formation page, assist page and count
 * strip. Unlike a page hosted alone, nothing here calls a page's update methods by hand; an answer
 * has to arrive through the window's own events. The window object is kept between openings, so
 * several tests check what survives a close and what must start afresh. Opening without a tab name
 * lands on the hire market, opening with "order" on the formation page.
 */
#include <gtest/gtest.h>

#include "base/lazy_loader.h"

#include "common/common_background.h"
#include "common/custom_button.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/button.h"
#include "game/endless/endless_const.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/partner/endless_form_fixture.h"
#include "game/endless/partner/endless_form_help_panel.h"
#include "game/endless/partner/endless_form_panel.h"
#include "game/endless/partner/endless_hire_panel.h"
#include "game/endless/partner/endless_partner_const.h"
#include "game/endless/partner/endless_partner_view.h"
#include "game/endless/view/endless_main_panel.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/skeleton_files.h"

namespace endless_form_testing {
namespace {

using engine::Value;
using Ids = std::vector<int64_t>;

class EndlessPartnerViewTest : public EndlessFormTest {
  protected:
    game::EndlessCtrl& trial() { return game::EndlessCtrl::getInstance(); }
    // Asks the controller each time instead of keeping a pointer, so a test sees the window that
    // is current after an open or a close.
    std::shared_ptr<game::EndlessPartnerView> view() { return form().partnerView(); }
    // Lets pending traffic arrive before counting; the count includes earlier requests of that
    // number unless the peer's record is cleared.
    size_t sentNow(uint32_t number) {
        drain();
        return sentCount(number);
    }
    static void tapNode(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node.convertToWorldSpace({size.width / 2, size.height / 2}));
    }
};

// The record page's hire button names no tab: the hire market, asked once per build.
TEST_F(EndlessPartnerViewTest, TheWindowOpensOnTheHireTabAndKeepsBothPages) {
    login(60);
    trial().openPartnerPanel(true);
    ASSERT_TRUE(view() && view()->isOpen());
    const auto hire = view()->getHirePanel();
    ASSERT_TRUE(hire);
    EXPECT_TRUE(hire->getRoot()->isVisible());
    // Opening asks for the market (18710) and for the hired partners (18714), once each.
    EXPECT_EQ(sentNow(18710), 1u);
    EXPECT_EQ(sentNow(18714), 1u);
    EXPECT_FALSE(view()->getMsgPanel()) << "no count strip on the hire tab";

    // The formation page and the count strip do not exist until this tab is chosen for the first
    // time.
    view()->tabBar->setSelectByIndex(2);
    const auto page = view()->getFormPanel();
    ASSERT_TRUE(page);
    EXPECT_TRUE(view()->getMsgPanel()->isVisible());
    EXPECT_NE(view()->getMsgText().find("可上阵人数："), std::string::npos);
    // The angle brackets belong to the markup around the number. Searching with them finds the
    // shown count of 5 and not a 5 inside a colour value or another number.
    EXPECT_NE(view()->getMsgText().find(">5<"), std::string::npos);
    EXPECT_EQ(view()->getMsgText().find("升至"), std::string::npos) << "5 is the cap";
    EXPECT_FALSE(hire->getRoot()->isVisible());

    // Going back and forth must only show and hide the pages. The same pointers afterwards prove
    // that neither page was built again, and the request count that the market was not asked
    // again.
    view()->tabBar->setSelectByIndex(1);
    view()->tabBar->setSelectByIndex(2);
    EXPECT_EQ(view()->getHirePanel(), hire);
    EXPECT_EQ(view()->getFormPanel(), page);
    EXPECT_EQ(sentNow(18710), 1u) << "not asked again until the window is built again";

    // The market answer reaches the hire page through the window.
    view()->tabBar->setSelectByIndex(1);
    play(R"([{"send": 18710, "fields": {"code": 1, "tips": "", "refresh_times": 2,
              "coin_status": 1, "partner_list": []}}])");
    // Two refreshes made cost 2 x 20 = 40. The page is not told directly, so the price proves that
    // the message came through.
    EXPECT_EQ(hire->getCostGold(), 40);
    EXPECT_TRUE(hire->isCircleShown());
}

// The refresh button's tap pays the price it shows: a market answered meanwhile with another
// count shows its price first, and an entry whose amount cannot be read buys nothing, not even
// as a free refresh.
TEST_F(EndlessPartnerViewTest, TheRefreshTapPaysOnlyThePriceItsButtonShows) {
    login(60);
    trial().openPartnerPanel(true);
    const auto market = [&](int refreshes) {
        play(R"([{"send": 18710, "fields": {"code": 1, "tips": "", "refresh_times": )" +
             std::to_string(refreshes) + R"(, "coin_status": 0, "partner_list": []}}])");
    };
    const auto hire = view()->getHirePanel();
    ASSERT_TRUE(hire);
    const auto tapRefresh = [&] { tapNode(*hire->getChangeBtn()->getRoot()); };
    // Reads the button afresh on each call, since its text changes with the messages in between.
    const auto label = [&] { return engine::dumpScreenTree(*hire->getChangeBtn()->getRoot()); };

    tapRefresh();
    EXPECT_EQ(sentNow(18711), 0u) << "the market not answered: no price shown";

    market(1);
    // The price is on the button before the tap, so this tap may pay it.
    EXPECT_EQ(hire->getCostGold(), 20);
    tapRefresh();
    EXPECT_EQ(sentNow(18711), 1u);
    play(R"([{"send": 18711, "fields": {"code": 1, "tips": ""}}])");

    // The entry for two refreshes has no amount: no free label, and its tap buys nothing.
    Value costs = base::Config::get("DungeonEndlessRefreshCost");
    // Kept to put the table back later. The local value shares its contents with the config table
    // the page reads: the change below is seen by the page without being stored back.
    const Value entry = costs[2];
    // The amount "abc" is no number and reads as 0, which is also the price of a free refresh. The
    // page has to tell the two apart, or an unreadable entry would hand out a free refresh.
    costs.set(2, Value::array({Value("gold"), Value("abc")}));
    market(2);
    EXPECT_EQ(label().find("免费"), std::string::npos);
    tapRefresh();
    EXPECT_EQ(sentNow(18711), 1u) << "a price read as 0 buys nothing";
    // The table is whole again, but no market message follows, so the button still shows no price.
    // The first tap only brings up the 40, and the second one pays it: the count goes 1, 1, 2.
    costs.set(2, entry);
    tapRefresh();
    EXPECT_EQ(sentNow(18711), 1u) << "the price readable again is shown before it is paid";
    EXPECT_EQ(hire->getCostGold(), 40);
    tapRefresh();
    EXPECT_EQ(sentNow(18711), 2u);
    play(R"([{"send": 18711, "fields": {"code": 1, "tips": ""}}])");
}

// A whole hire over the peer: the market asked by the window, the hire sent from the row, and
// the new hired list greying that row through the window's events.
TEST_F(EndlessPartnerViewTest, AHireGoesOutAndItsHiredListGreysTheRow) {
    login(60);
    trial().openPartnerPanel(true);
    // The script waits for both opening requests before it answers, and the pause at the end gives
    // the single row time to be made.
    play(R"([{"expect": 18710}, {"expect": 18714},
             {"send": 18710, "fields": {"code": 1, "tips": "", "refresh_times": 0,
               "coin_status": 0, "partner_list": [{"hero_bid": 30101, "partner_id": 301,
               "lev": 30, "power": 900, "rid": 55, "srv_id": "s2_1", "color": 2, "rebirth": 0,
               "role_name": "乙"}]}},
             {"wait": 0.1}])");
    const auto hire = view()->getHirePanel();
    ASSERT_EQ(hire->getUnits().size(), 1u);
    const auto& row = hire->getUnits().at(1);
    tapNode(*row->getButton()->getButton());
    // The request must name the offer in full, by owner, server and partner id, since partner ids
    // belong to their owner. The success answer brings the toast; the list after it is what greys
    // the row.
    play(R"([{"expect": 18712, "fields": {"rid": 55, "srv_id": "s2_1", "partner_id": 301}},
             {"send": 18712, "fields": {"code": 1, "tips": "雇佣成功"}},
             {"send": 18714, "fields": {"rid": 55, "srv_id": "s2_1", "partner_list": [
               {"id": 301, "bid": 30101, "lev": 30, "power": 900}]}}])");
    EXPECT_EQ(lastToast(), "雇佣成功");
    EXPECT_NE(engine::dumpScreenTree(*row->getButton()->getRoot()).find("已雇佣"),
              std::string::npos);

    // The hired partner joins the formation's partner column.
    view()->tabBar->setSelectByIndex(2);
    play(R"([{"send": 18714, "fields": {"rid": 55, "srv_id": "s2_1", "partner_list": [
               {"id": 301, "bid": 30101, "lev": 30, "power": 900}]}}])");
    const auto& entries = view()->getFormPanel()->getPartnerList()->getEntries();
    // The player was given no partners of their own here, so the one entry can only be the hired
    // one, and its hire mark must be 1.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].hire, 1);
}

// However the window closes, the trial's main panel opens again; the window object stays.
TEST_F(EndlessPartnerViewTest, EveryCloseReopensTheMainPanel) {
    login(60);
    // Three ways for the window to close: its close button, a tap beside it, and a server message.
    // Each runs in turn on the same window object.
    const std::vector<std::function<void()>> closes = {
        [this] { tapNode(*view()->getCloseBtn()->getButton()); },
        [] {
            // A point in the very corner of the screen, outside the window's content.
            engine::EventDispatcher::getInstance().tap({2, 2});
        },
        // The team leader closed the team's devil train window: the members' windows close.
        [this] { play(R"([{"send": 21908, "fields": {"open_or_close": 0}}])"); },
    };
    int n = 0;
    for (const auto& close : closes) {
        trial().openPartnerPanel(true, "order");
        ASSERT_TRUE(view()->isOpen()) << n;
        // Held across the close, to show that the window is closed but neither dropped nor
        // replaced.
        const auto kept = view();
        // The main panel is closed beforehand. Otherwise it might simply have stayed open, and the
        // checks below would prove nothing about reopening.
        trial().openMainPanel(false);
        close();
        // One frame passes before the outcome is read.
        frame();
        EXPECT_FALSE(view()->isOpen()) << n;
        EXPECT_EQ(view(), kept);
        ASSERT_TRUE(trial().mainPanel()) << n;
        EXPECT_TRUE(trial().mainPanel()->isOpen()) << n;
        ++n;
    }
}

// A type previewed on the formation page is the page's: the window closed on it and opened again,
// the page's own answer selects the server's type, and a partner tapped there is put on.
TEST_F(EndlessPartnerViewTest, APreviewEndsWithTheFormationPage) {
    login(60);
    play(R"([{"send": 13074, "fields": {"start_type": 1, "type": 1, "max_wave": 3, "rank": 0,
              "coin_status": 0, "goods_index": 1, "goods_flag": 0, "partner_list": []}}])");
    // Partner 11 stands in the formation sent below and partner 12 does not, so the list holds one
    // partner of each state.
    givePartners(R"([{"id": 11, "bid": 30101, "lev": 20, "color": 2},
                     {"id": 12, "bid": 30103, "lev": 20, "color": 2}])");
    // Only types 1 and 3 have an entry. Type 2 is missing and so counts as not learnt, yet it can
    // still be tapped for a preview.
    const std::string forms =
        "[" + formEntry(1, 1, R"([{"hero_id": 11, "pos": 2}])") + "," + formEntry(3, 1, "[]") + "]";
    trial().openPartnerPanel(true, "order");
    ASSERT_TRUE(view() && view()->isOpen());
    sendHired(55, "s2_1", "[]");
    sendForms(3, 1, forms);
    auto page = view()->getFormPanel();
    ASSERT_TRUE(page);
    const auto& types = page->getTypeList()->getTypeList();
    ASSERT_EQ(types.at(2)->status, 2) << "type 2 is not learnt";
    // Selects type 2 on the page alone; the server's type stays 1.
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*types.at(2)->getRoot()));
    ASSERT_TRUE(types.at(2)->isSelected());
    tapNode(*view()->getCloseBtn()->getButton());
    frame();
    ASSERT_FALSE(view()->isOpen());

    // The same answers are sent again after reopening. If the preview outlived the page, type 2
    // would still be selected and the tap further down would not put the partner on.
    trial().openPartnerPanel(true, "order");
    sendHired(55, "s2_1", "[]");
    sendForms(3, 1, forms);
    page = view()->getFormPanel();
    ASSERT_TRUE(page);
    const auto& again = page->getTypeList()->getTypeList();
    EXPECT_TRUE(again.at(1)->isSelected()) << "the server's type";
    EXPECT_FALSE(again.at(2)->isSelected());
    const auto& items = page->getPartnerList()->getItems();
    ASSERT_GE(items.size(), 2u);
    // Items are counted from 0, unlike the types. Item 0 is partner 11, which holds position 2 in
    // type 1, so being marked as placed also confirms that type 1 is in use.
    EXPECT_EQ(items.at(0)->partner_state, game::HERO_FORMAT_STATE::on_pos);
    // Forgets the requests sent so far, so that the sum below counts the tap's alone.
    peer.clearReceived();
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*items.at(1)->getRoot()));
    // The sum leaves open which of the three requests carries the change, but exactly one of them
    // may go out.
    EXPECT_EQ(sentNow(18701) + sentNow(18702) + sentNow(18708), 1u) << "the tap puts it on";
}

// At level 10 four partners may fight and the fifth comes at level 14, so the strip names the next
// step. At the cap this addition is left out.
TEST_F(EndlessPartnerViewTest, TheStripTellsTheNextLevelBelowTheCaps) {
    login(10);
    trial().openPartnerPanel(true, "order");
    EXPECT_NE(view()->getMsgText().find("(升至14级可上阵5人)"), std::string::npos);
    EXPECT_NE(view()->getMsgText().find(">4<"), std::string::npos);
    // Switches the strip to the assist counts and sets the form controller's shared index to 2. A
    // name that is not known must leave that index as it was.
    view()->updateMsgPanel(game::HERO_EQUIP_OPEN_TYPE::HELP);
    EXPECT_NE(view()->getMsgText().find("可助阵人数："), std::string::npos);
    EXPECT_NE(view()->getMsgText().find("(升至45级可助阵1人)"), std::string::npos);
    EXPECT_EQ(form().index, 2);
    view()->updateMsgPanel("other");
    EXPECT_EQ(form().index, 2) << "another name changes nothing";
}

TEST_F(EndlessPartnerViewTest, TheAssistPageShowsSlotsPowersAndTheTargetSlot) {
    // The digit image has to exist before the page is built, since the slot powers are drawn from
    // it.
    testing_support::writePng(writableDir() / "resource" / "num" / "num3.png", 140, 17);
    // One level short of 40: the call must end in the toast, with no assist panel made.
    login(39);
    trial().openPartnerPanel(true, "order");
    auto page = view()->getFormPanel();
    ASSERT_TRUE(page);
    page->openHelpPage();
    EXPECT_EQ(lastToast(), "助阵功能40级开启");
    EXPECT_FALSE(page->getHelpPanel());

    // Level 50 is past the first slot's level 45 but below 55 and 65, so exactly one slot is open.
    // The formation page already built is used on, without reopening the window.
    login(50);
    givePartners(R"([{"id": 11, "bid": 30101, "lev": 40, "power": 12345}])");
    page->openHelpPage();
    ASSERT_TRUE(page->getHelpPanel());
    EXPECT_EQ(sentField(14009, "flag"), Ids{3});
    EXPECT_NE(view()->getMsgText().find("可助阵人数："), std::string::npos);
    play(R"([{"send": 18706, "fields": {"tips": 1, "msg": "", "flag": 3,
                                        "cheer_hero": [{"hero_id": 11, "pos": 1}]}}])");
    const auto& help = *page->getHelpPanel();
    // A slot adds a twentieth of its partner's power, rounded up: 12345 / 20 = 617.25, shown as
    // 618. A slot without a partner shows 0.
    EXPECT_EQ(help.powerText(1), "618") << "ceil of 617.25";
    EXPECT_EQ(help.powerText(2), "0");
    // The array counts from 0 and powerText() from 1. Slot 1 holds partner 11 and has status 2;
    // the two slots still locked at level 50 have status 1.
    EXPECT_EQ(help.getSlots()[0]->status, 2);
    EXPECT_EQ(help.getSlots()[1]->status, 1);
    EXPECT_EQ(help.getSlots()[2]->status, 1);
    EXPECT_EQ(form().block_pos, 1);
    const std::string rules = engine::dumpScreenTree(*help.getRootWnd());
    EXPECT_NE(rules.find("55级"), std::string::npos);
    EXPECT_NE(rules.find("65级"), std::string::npos);
    // Each slot's power follows its text in the "num3" digits.
    for (const auto& [slot, shown] : {std::pair{1, "618"}, std::pair{2, "0"}, std::pair{3, "0"}}) {
        // The name is searched with its quotes, so that only the node of exactly that name
        // matches.
        const std::string name = "\"power_" + std::to_string(slot) + "\"";
        const size_t at = rules.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        // Cuts out the one line of the dump that describes this node. Searching the whole dump
        // would also accept a text or an image belonging to another slot.
        const std::string line = rules.substr(at, rules.find('\n', at) - at);
        EXPECT_NE(line.find(std::string("\"") + shown + "\" atlas="), std::string::npos) << line;
        EXPECT_NE(line.find("num3"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace endless_form_testing
