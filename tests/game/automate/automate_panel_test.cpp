/*
 * Drives the hunting window, its card pages, tips, offline switch and plan selector with taps and
 * scripted server messages, then reads the widgets, toasts, recorded links and sent requests. A
 * test sets up the map or the server's record, opens the window for a role level, acts, and
 * compares what was sent with what is shown. Requests and recorded calls pile up in the fixture,
 * so a test clears them before the step it wants to judge. Time moves only when a test advances
 * it, which makes the waits exact.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/lazy_loader.h"
#include "common/automate_num_item.h"
#include "common/custom_button.h"
#include "common/radio_group.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/automate/automate_events.h"
#include "game/automate/automate_fixture.h"
#include "game/automate/view/automate_offline_view.h"
#include "game/automate/view/automate_page_item.h"
#include "game/automate/view/automate_page_view.h"
#include "game/automate/view/automate_panel.h"
#include "game/automate/view/automate_project_list.h"
#include "game/automate/view/automate_tips.h"
#include "game/automate/view/automate_view.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace automate_testing {
namespace {

using engine::Value;

// Opens the window by level and finds things on the screen as a player would see them. The lookups
// return null when nothing matches, so tests assert them before use.
class AutomatePanelTest : public AutomateTest {
  protected:
    void SetUp() override {
        AutomateTest::SetUp();
        Value mons = Value::table();
        // One record for each of the eleven ids 10101 to 10111, both ends included; 10103, for
        // example, gets the res_id M10103.
        for (int64_t bid = 10101; bid <= 10111; ++bid)
            mons.set(bid, testing_support::record({{"res_id", Value("M" + std::to_string(bid))}}));
        testing_support::ConfigTest::replaceTable("Mon", mons);
        // A touch that travels shows up in callsOf as one line with the map's id, such as
        // "SceneController.gotoScene 10101".
        recordLink("SceneController.gotoScene");
    }
    // The level is set before the window opens, since the listed bands, the page count and the
    // opening page follow from it. Returns null when there is no panel. It also lets one second
    // pass, which counts in tests that measure waits.
    std::shared_ptr<game::AutomateView> open(int64_t level) {
        setRole("lev", Value(level));
        automate().openAutomatePanel();
        advance(1);
        auto panel = automate().getAutomatePanel();
        return panel ? panel->getView() : nullptr;
    }
    // The shown label of that text on the screen, if any.
    static const engine::Node* labelled(const std::string& text) {
        // The lambda calls itself, so it needs a named std::function to capture by reference. The
        // walk is depth first, a node before its children, and the first match ends it.
        const std::function<const engine::Node*(const engine::Node&)> find =
            [&](const engine::Node& n) -> const engine::Node* {
            // A hidden node ends the search of its whole branch: a label below it is not on the
            // screen, even if its own visible flag is set.
            if (!n.isVisible()) return nullptr;
            if (const auto* l = dynamic_cast<const engine::Label*>(&n); l && l->getString() == text)
                return l;
            for (const auto& c : n.getChildren())
                if (const engine::Node* f = c ? find(*c) : nullptr) return f;
            return nullptr;
        };
        // The search starts at the running scene, not at the hunting window, so it also finds
        // labels of dialogs that stand outside the window.
        return find(*engine::Director::getInstance().getRunningScene());
    }
    // A tap at the centre of the node, where the player's finger lands.
    static void tapCentre(const engine::Node& node) {
        engine::EventDispatcher::getInstance().tap(testing_support::centreOf(node));
    }
    // The patrol button of the hunting window, tapped as the player does.
    void tapPatrol() {
        // Opens the window anew for each tap. A failed ASSERT leaves only this helper, not the
        // calling test, which goes on with the failure recorded.
        const auto view = open(40);
        ASSERT_TRUE(view);
        tapCentre(*view->patrolBtn()->getRoot());
        advance(1);  // the tap closes the window
    }
    // The switches asked since the last look.
    size_t asked() {
        // Counting and clearing go together, so a second call with no tap in between returns 0.
        const size_t n = requests(10296).size();
        peer.clearReceived();
        return n;
    }
    // Compares the exact kind text and counts the node itself too. Unlike labelled, it also counts
    // hidden nodes, so it measures what has been built, not what is shown.
    static int count(const engine::Node* node, const char* kind) {
        int n = std::string(node->kind()) == kind ? 1 : 0;
        for (const auto& c : node->getChildren())
            n += count(c.get(), kind);
        return n;
    }
};

// What one role level must give. With four cards to a page, {100, 9, 3, 2, 8} reads: nine bands
// fill three pages, and the window opens on page 2, which holds cards 5 to 8 and so the
// recommended card 8.
struct BandCase {
    int64_t level;
    size_t listed;
    int pages;
    int opening;
    int recommended;  // card position, 0 for none
};

// Covers a single band, a part-filled page, a recommended card away from page 1, and a level with
// no recommended card, where the window opens on the last page.
TEST_F(AutomatePanelTest, TheBandsListedThePagesAndTheRecommendedCard) {
    const BandCase cases[] = {
        {20, 1, 1, 1, 0},
        {34, 2, 1, 1, 1},
        {100, 9, 3, 2, 8},
        {200, 11, 3, 3, 0},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.level);
        auto view = open(c.level);
        ASSERT_TRUE(view);
        auto* pages = view->pageView();
        EXPECT_EQ(pages->listed().size(), c.listed);
        EXPECT_EQ(pages->pagesNum(), c.pages);
        EXPECT_EQ(pages->curPage(), c.opening);
        int recommended = 0;
        // Empty cells are skipped. The index becomes a position counted from 1, which keeps 0 free
        // for "none".
        for (size_t i = 0; i < pages->cells().size(); ++i)
            if (pages->cells()[i] && pages->cells()[i]->isRecommended())
                recommended = static_cast<int>(i) + 1;
        EXPECT_EQ(recommended, c.recommended);
        // Closes the window so that the next level opens one of its own.
        automate().closeAutomatePanel();
        advance(0.1);
    }
}

// Models are built only for the cards of the shown page.
TEST_F(AutomatePanelTest, ModelsOnlyOnTheShownPage) {
    auto view = open(100);
    ASSERT_TRUE(view);
    EXPECT_EQ(count(view->getRoot().get(), "BaseRole"), 4) << "page 2: bands 5 to 8";
    // Level 100 lists nine bands, so page 3 holds only band 9. The four models of page 2 stay
    // built and one joins them: 4 + 1 = 5.
    tapCentre(*view->pageView()->right_btn);
    advance(1);
    EXPECT_EQ(view->pageView()->curPage(), 3);
    EXPECT_EQ(count(view->getRoot().get(), "BaseRole"), 5) << "band 9 joins; no rebuilds";
}

// The same card is touched at level 20, where it asks first, at level 30, where it goes at once
// and sets the start-on-arrival flag, and during an escort, where it is refused with a toast.
TEST_F(AutomatePanelTest, ACardTouchAsksAboveTheLevelAndRefusesDuringAnEscort) {
    auto view = open(20);
    ASSERT_TRUE(view);
    // Captures view by reference and reads the cells at each call, so after the window is opened
    // again it gives the new window's first card, not the old one.
    const auto card = [&view] {
        const auto& cells = view->pageView()->cells();
        return cells.empty() ? nullptr : cells.front();
    };
    ASSERT_TRUE(card());
    tapCentre(*card());
    EXPECT_TRUE(callsOf("SceneController.gotoScene").empty()) << "the band lies above: asks first";
    const engine::Node* cancel = labelled("取消");
    ASSERT_NE(cancel, nullptr) << "the question shows its cancel button";
    tapCentre(*cancel);
    EXPECT_EQ(labelled("取消"), nullptr);
    EXPECT_TRUE(callsOf("SceneController.gotoScene").empty()) << "a cancel goes nowhere";
    // The window stays open while the level changes: the touch has to judge by the level at that
    // moment, not by the one the card was built with.
    setRole("lev", Value(30));
    tapCentre(*card());
    EXPECT_EQ(callsOf("SceneController.gotoScene"),
              (std::vector<std::string>{"SceneController.gotoScene 10101"}));
    EXPECT_TRUE(automate().getData().isGuaJi());
    enterMap(1001);
    missionUpdate(0);
    // Drops the gotoScene recorded at level 30, so the empty check at the end speaks only of the
    // touch made during the escort.
    calls.clear();
    advance(0.1);
    view = open(30);
    ASSERT_TRUE(view);
    ASSERT_TRUE(card());
    tapCentre(*card());
    EXPECT_EQ(lastToast(), "当前护送任务中");
    EXPECT_TRUE(callsOf("SceneController.gotoScene").empty());
}

// A band that shows more heads than its tips box holds: the tips, opened from the card's mark,
// scroll their heads under a finger that lands on a head.
TEST_F(AutomatePanelTest, TheTipsHeadsStripScrollsUnderAFingerOnAHead) {
    // Changes a deep copy and puts it in with replaceTable, so the loaded table is not edited in
    // place. This has to happen before the window opens and reads the bands.
    Value bands = base::Config::get("GuajiInfo").deepCopy();
    ASSERT_TRUE(bands.isTable());
    Value first = bands[1];
    // The heads of two bands in one.
    Value heads = Value::array({});
    for (const int64_t band : {1, 4}) {
        const Value show = bands[band]["show"];
        // Config lists count from 1, so the loop runs up to and including size(). A band without a
        // show table adds nothing.
        for (int64_t i = 1; show.isTable() && i <= show.size(); ++i)
            heads.append(show[i]);
    }
    ASSERT_GT(heads.size(), 5);
    first.set("show", heads);
    bands.set(1, first);
    testing_support::ConfigTest::replaceTable("GuajiInfo", bands);
    auto view = open(20);
    ASSERT_TRUE(view);
    const auto& cells = view->pageView()->cells();
    ASSERT_FALSE(cells.empty());
    auto mark = cells.front()->getChildByName("tips_icon");
    ASSERT_TRUE(mark);
    tapCentre(*mark);
    // Matches both the type and the name "heads", so neither another scroll view nor another node
    // of that name is taken for the strip.
    const std::function<engine::ScrollView*(engine::Node&)> find =
        [&](engine::Node& n) -> engine::ScrollView* {
        if (auto* v = dynamic_cast<engine::ScrollView*>(&n); v && n.getName() == "heads") return v;
        for (const auto& c : n.getChildren())
            if (engine::ScrollView* f = c ? find(*c) : nullptr) return f;
        return nullptr;
    };
    engine::ScrollView* held = find(*engine::Director::getInstance().getRunningScene());
    ASSERT_NE(held, nullptr);
    // The heads have to be wider than the strip. Otherwise the drag would have no room, and the
    // last check would fail for want of heads rather than for a touch that went astray.
    ASSERT_GT(held->getInnerContainerSize().width, held->getContentSize().width);
    const auto head = held->getInnerContainer()->getChildByName("head_2");
    ASSERT_TRUE(head);
    const double before = held->getInnerContainerPosition().x;
    // The finger goes down on a head and moves 60 to the left. The inner container follows it, so
    // its x must end lower than before; a head that kept the touch to itself would leave x
    // unchanged.
    testing_support::dragFrom(*head, {-60, 0});
    testing_support::settle(*held);
    EXPECT_LT(held->getInnerContainerPosition().x, before);
}

// The patrol button asks the switch once until the server says the state: its answer, the
// push 10297, or, after a relink lost the answer, the state the client asks then.
TEST_F(AutomatePanelTest, ThePatrolButtonAsksOnceUntilTheServerSaysTheState) {
    // Arriving without the flag leaves hunting off, and the patrol button asks the switch only on
    // a hunting map.
    enterMap(10101);
    peer.clearReceived();
    tapPatrol();
    tapPatrol();
    EXPECT_EQ(asked(), 1u) << "two taps within one round trip";
    play(R"([{"send": 10297, "fields": {"status": 1}}])");
    EXPECT_TRUE(automate().getData().isAutomate());
    tapPatrol();
    EXPECT_EQ(asked(), 1u) << "the push ended the wait; the tap asks hunting off";
    // The switch of the last tap is still unanswered when the connection goes, so the client
    // cannot know whether the server took it and asks for the state.
    reconnect();
    play(R"([{"expect": 10297}])");
    tapPatrol();
    EXPECT_EQ(asked(), 0u) << "a switch lost with its connection: the state comes first";
    play(R"([{"send": 10297, "fields": {"status": 1}}])");
    tapPatrol();
    EXPECT_EQ(asked(), 1u) << "the server kept hunting: the tap asks hunting off";
    tapPatrol();
    EXPECT_EQ(asked(), 0u);
    // The answer carries the state itself: status 0 sets hunting off and ends the wait, so the
    // button may ask again.
    play(R"([{"send": 10296, "fields": {"code": 1, "msg": "", "status": 0}}])");
    EXPECT_FALSE(automate().getData().isAutomate());
    tapPatrol();
    EXPECT_EQ(asked(), 1u) << "answered: the next tap asks again";
}

// A switch whose answer does not come waits half a minute, and no longer than its login; its
// late answer still carries the server's state, which the client takes (logged).
TEST_F(AutomatePanelTest, AnUnansweredSwitchWaitsItsTimeAndItsLateAnswerSetsTheState) {
    enterMap(10101);
    peer.clearReceived();
    tapPatrol();
    EXPECT_EQ(asked(), 1u);
    // Each tapPatrol takes two seconds, one before its tap and one after. The second tap thus
    // falls 1 + 27 + 1 = 29 s after the first, within the 30 s; the third comes 1 + 2 + 1 = 4 s
    // later, at 33 s.
    play(R"([{"wait": 27}])");
    tapPatrol();
    EXPECT_EQ(asked(), 0u) << "within its time the switch still waits";
    play(R"([{"wait": 2}])");
    tapPatrol();
    EXPECT_EQ(asked(), 1u) << "no answer within 30 s: it waits no longer";
    // The third tap's switch is still waiting here, well within its time, so only the relogin can
    // end the wait.
    relogin();
    testing_support::LogCapture log;
    play(R"([{"send": 10296, "fields": {"code": 1, "msg": "", "status": 1}}])");
    EXPECT_TRUE(automate().getData().isAutomate()) << "the server's state, though nobody waits";
    EXPECT_TRUE(log.contains("10296: an answer no switch waits for"));
    tapPatrol();
    EXPECT_EQ(asked(), 1u) << "the relogin dropped the wait: the tap asks hunting off";
}

// The window stays open while the messages arrive, so the rows have to follow them instead of
// reading the data once at opening. The 12 of 10935 goes to the drawn row, the double_sum 40 of
// 10932 to the other.
TEST_F(AutomatePanelTest, TheDoubleRowsFollowTheServer) {
    auto view = open(40);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->drawnRow()->getRoot()->isVisible()) << "no drawn points known";
    play(R"([{"send": 10932, "fields": {"double": 0, "double_sum": 40, "double_state": 0,
              "off_state": 0}}, {"send": 10935, "fields": {"double": 12}}])");
    EXPECT_TRUE(view->drawnRow()->getRoot()->isVisible());
    EXPECT_EQ(view->drawnRow()->numText(), "12");
    EXPECT_EQ(view->doubleRow()->numText(), "40");
    // This test enters no hunting map, so the button refuses with a toast.
    view->onPatrol();
    EXPECT_EQ(lastToast(), "非挂机场景！");
}

// The tips box keeps a width of 150 even with no heads. Four heads bring it to 405, but three more
// add only 95, so the width does not grow in step with the count.
TEST_F(AutomatePanelTest, TipsWidthAndTheOfflineSwitch) {
    EXPECT_EQ(game::AutomateTips::widthFor(4), 405);
    EXPECT_EQ(game::AutomateTips::widthFor(0), 150);
    EXPECT_EQ(game::AutomateTips::widthFor(7), 500);
    // The off_state 1 turns offline hunting on, so the switch below has something to turn off.
    play(R"([{"send": 10932, "fields": {"double": 0, "double_sum": 0, "double_state": 0,
              "off_state": 1}}])");
    automate().openOfflineView();
    auto offline = automate().getOfflineView();
    ASSERT_TRUE(offline->isOpen());
    offline->onSwitch();
    // The answer holds a code and an empty message but no state. On code 1 the client itself turns
    // its offline state over, here from on to off, and supplies the toast's text.
    play(R"([{"expect": 10934}, {"send": 10934, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_FALSE(automate().getData().isOffline());
    EXPECT_EQ(lastToast(), "离线挂机关闭成功");
}

// Plans have ids from 0 and rows count from 1, so plan 2 stands in row 3 and plan 3 in row 4. Only
// plan 3 holds skills; the default plan is empty too, but it is already in use.
TEST_F(AutomatePanelTest, TheSelectorRefusesAnEmptyPlanAndPutsAnotherInUse) {
    play(R"([{"send": 10642, "fields": {"use_id": 0, "list": [
        {"id": 0, "name": "默认", "skill_list": []}, {"id": 1, "name": "方案一", "skill_list": []},
        {"id": 2, "name": "方案二", "skill_list": []},
        {"id": 3, "name": "方案三", "skill_list": [{"index": 4, "skill_bid": 504},
            {"index": 1, "skill_bid": 501}, {"index": 2, "skill_bid": 502}]}]}}])");
    auto view = open(game::AutomateEvent::OpenAutoAttackLev);
    ASSERT_TRUE(view && view->projectList());
    auto list = view->projectList();
    EXPECT_EQ(list->shownName(), "默认");
    list->showOrHideProjectView();
    EXPECT_TRUE(list->isUnfolded());
    ASSERT_TRUE(list->radioGroup());
    ASSERT_EQ(list->radioGroup()->getBtnList().size(), 4u);
    EXPECT_EQ(list->selectedRadio(), 1) << "the plan in use, ticked";
    tap(list->radioGroup()->getBtnByIndex(3).get());
    EXPECT_NE(lastToast().find("方案二"), std::string::npos) << "a radio runs the check too";
    // The tap on row 3 was refused, so the tick must be back on the plan in use.
    EXPECT_EQ(list->selectedRadio(), 1);
    tap(list->radioGroup()->getBtnByIndex(1).get());
    advance(0.1);
    EXPECT_TRUE(requests(10645).empty()) << "the ticked radio again, or the first tick: nothing";
    // Chooses the row without a radio tap; the same check has to refuse it.
    list->chooseRow(3);
    EXPECT_NE(lastToast().find("方案二"), std::string::npos);
    EXPECT_EQ(list->selectedRadio(), 1);
    list->chooseRow(4);
    EXPECT_EQ(list->selectedRadio(), 4);
    // The record gives the slots in the order 4, 1, 2, so the first entry is 504. The icon has to
    // go by the index instead: slot 1 holds 501.
    EXPECT_EQ(list->shownSkill(), 501) << "the skill of the lowest slot";
    // Row 4 is sent as plan id 3, not as its row number.
    play(R"([{"expect": 10645, "fields": {"id": 3}}])");
    list->showOrHideProjectView();
    EXPECT_FALSE(list->isUnfolded());
}

// On every width the selector's icon and button stand side by side, the list unfolds above
// them with each row and its edit button inside it, and fingers reach them: the button unfolds,
// a row puts its plan in use.
TEST_F(AutomatePanelTest, OnEveryWidthTheSelectorsPartsStandApartAndTakeAFinger) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Sent again for each width because the pass before put plan 3 in use. With use_id back at
        // 0, the tap on row 4 is a real change; on a radio already ticked it would send nothing.
        play(R"([{"send": 10642, "fields": {"use_id": 0, "list": [
            {"id": 0, "name": "默认", "skill_list": []},
            {"id": 1, "name": "方案一", "skill_list": []},
            {"id": 2, "name": "方案二", "skill_list": []},
            {"id": 3, "name": "方案三", "skill_list": [{"index": 1, "skill_bid": 501}]}]}}])");
        // The width is set before the window opens, so the window is laid out for it, and it holds
        // until the end of the pass.
        const testing_support::ScreenWidth screen(width);
        auto view = open(game::AutomateEvent::OpenAutoAttackLev);
        ASSERT_TRUE(view && view->projectList());
        auto list = view->projectList();
        const auto& button = *list->selectButton()->getRoot();
        // The skill icon, the selector's first part.
        ASSERT_FALSE(button.getParent()->getChildren().empty());
        // The icon is taken by its place among the children, so the kind is checked next, in case
        // another part comes to stand first.
        const auto icon = button.getParent()->getChildren().front();
        ASSERT_EQ(std::string(icon->kind()), "Layout");
        const engine::Rect iconBox = testing_support::screenBox(*icon);
        const engine::Rect buttonBox = testing_support::screenBox(button);
        EXPECT_FALSE(testing_support::overlap(iconBox, buttonBox))
            << ::testing::PrintToString(iconBox) << " " << ::testing::PrintToString(buttonBox);
        EXPECT_GT(buttonBox.getMidX(), iconBox.getMaxX()) << "the button right of the icon";
        ASSERT_TRUE(testing_support::fingerOnScreen(button));
        // Nothing here calls showOrHideProjectView: the unfolded list shows that the finger
        // reached the button.
        ASSERT_TRUE(list->isUnfolded());
        const engine::Rect shown = testing_support::screenBox(*list->listView());
        // Screen y grows upwards, so a list above the selector has its lower edge higher than the
        // button's upper edge.
        EXPECT_GT(shown.getMinY(), buttonBox.getMaxY()) << "above the selector";
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            const auto row = list->listView()->getChildByName("row_" + std::to_string(i));
            ASSERT_TRUE(row);
            const engine::Rect rowBox = testing_support::screenBox(*row);
            EXPECT_TRUE(testing_support::inside(rowBox, shown))
                << ::testing::PrintToString(rowBox) << " in " << ::testing::PrintToString(shown);
            const auto edit = list->listView()->getChildByName("edit_" + std::to_string(i));
            // Compares both ways: rows 2 to 4 must have an edit button and row 1, the default
            // plan, must have none.
            ASSERT_EQ(edit != nullptr, i >= 2);
            if (edit) {
                EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*edit), rowBox));
            }
        }
        peer.clearReceived();
        // The row's left half: its edit button stands at the right end.
        const engine::Rect fourth =
            testing_support::screenBox(*list->listView()->getChildByName("row_4"));
        // A quarter of the width in from the left edge: a row that starts at x 100 and is 200 wide
        // is tapped at x 150.
        engine::EventDispatcher::getInstance().tap(
            {fourth.getMinX() + fourth.size.width / 4, fourth.getMidY()});
        EXPECT_EQ(list->selectedRadio(), 4);
        play(R"([{"expect": 10645, "fields": {"id": 3}}])");
        automate().closeAutomatePanel();
        advance(1);
    }
}

// The list has four rows, the default plan and plans 1 to 3: a record of more logs the rest.
TEST_F(AutomatePanelTest, ARecordOfMoreThanFourPlansFillsTheFourRowsAndLogsTheRest) {
    // Capturing starts before the record arrives, so the line is caught whether the message or the
    // opened list writes it.
    testing_support::LogCapture log;
    play(R"([{"send": 10642, "fields": {"use_id": 3, "list": [
        {"id": 0, "name": "默认", "skill_list": []}, {"id": 1, "name": "方案一", "skill_list": []},
        {"id": 2, "name": "方案二", "skill_list": []},
        {"id": 3, "name": "方案三", "skill_list": [{"index": 1, "skill_bid": 501}]},
        {"id": 4, "name": "方案四", "skill_list": []}]}}])");
    auto view = open(game::AutomateEvent::OpenAutoAttackLev);
    ASSERT_TRUE(view && view->projectList());
    auto list = view->projectList();
    list->showOrHideProjectView();
    ASSERT_TRUE(list->radioGroup());
    EXPECT_EQ(list->radioGroup()->getBtnList().size(), 4u);
    // Plan 3 is the last that still gets a row, so the plan in use can be ticked although plan 4
    // is left out.
    EXPECT_EQ(list->selectedRadio(), 4) << "plan 3, the last row, in use";
    EXPECT_TRUE(log.contains("5 plans, the list shows the first 4")) << log.lines().size();
}

// Taps on the button fold and unfold the list; a tap elsewhere folds it too.
TEST_F(AutomatePanelTest, TheSelectorsButtonFoldsTheListItOpened) {
    auto view = open(game::AutomateEvent::OpenAutoAttackLev);
    ASSERT_TRUE(view && view->projectList());
    auto list = view->projectList();
    tap(list->selectButton()->getRoot());
    EXPECT_TRUE(list->isUnfolded());
    // The button lies outside the list, so this tap could count twice, as one outside that folds
    // and one on the button that toggles. Acting on both would leave the list unfolded.
    tap(list->selectButton()->getRoot());
    EXPECT_FALSE(list->isUnfolded()) << "folded, and not unfolded again by the same tap";
    tap(list->selectButton()->getRoot());
    ASSERT_TRUE(list->isUnfolded());
    // A point near the screen's corner, away from both the list and its button.
    engine::EventDispatcher::getInstance().tap({5, 5});
    EXPECT_FALSE(list->isUnfolded()) << "a tap outside the list";
}

// No 10642 is played here, so there are no plans to tick. The rows still show the default name,
// choosing one sends nothing, and selectedRadio gives 0, which no row uses because rows count from
// 1.
TEST_F(AutomatePanelTest, WithoutAPlanRecordTheSelectorHasRowsButNoRadios) {
    auto view = open(game::AutomateEvent::OpenAutoAttackLev);
    ASSERT_TRUE(view && view->projectList());
    auto list = view->projectList();
    list->showOrHideProjectView();
    EXPECT_EQ(list->shownName(), "默认");
    EXPECT_FALSE(list->radioGroup());
    list->chooseRow(2);
    EXPECT_EQ(list->selectedRadio(), 0);
    EXPECT_TRUE(requests(10645).empty());
}

}  // namespace
}  // namespace automate_testing
