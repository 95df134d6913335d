/*
 * Checks the welfare window around its pages: which tabs stand in the left column and on the right
 * bar, how they are chosen, marked and closed, and how the gift code page sends its text. Level,
 * server state and the edition flags decide the column, which is built on opening and again when a
 * level-up passes a tab's opening level. Flags and messages are therefore set up before the window
 * opens, or the window is closed and opened again. Frames between the steps let openings, closings
 * and dots settle before they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "game/dailysign/daily_sign_page.h"
#include "game/dailysign/present_code_view.h"
#include "game/dailysign/welfare_fixture.h"
#include "support/finger.h"

namespace {

using engine::Value;
using welfare_testing::WelfareTest;
using Names = std::vector<std::string>;

class DailySignViewTest : public WelfareTest {
  protected:
    // The flags live in a process-wide object, so one left set would change the column of the
    // tests that follow. A test that sets another edition flag has to add it here.
    void TearDown() override {
        auto& g = common::GlobalConstants::getInstance();
        g.IS_SHENHE = false;
        g.IS_IOS_PLATFORM = false;
        g.COUNTRY.clear();
        g.NO_JIHUOMA = false;
        g.SHOWCODELABEL.clear();
        WelfareTest::TearDown();
    }
    // Names in the order of the bar, so comparisons check the order as well as the set.
    Names rightTabs() {
        Names out;
        for (const auto& tab : window().rightBar()->getBtnTabel())
            out.push_back(tab->getName().toText());
        return out;
    }
    // Null until the gift code tab has been shown, and null again once the window is closed.
    game::PresentCodeView* codePage() {
        return dynamic_cast<game::PresentCodeView*>(window().pageOf("code"));
    }
};

TEST_F(DailySignViewTest, ColumnFollowsLevelAndStateSortedBySort) {
    loginWelfare(30);
    sign().openView();
    frame();
    ASSERT_TRUE(window().isOpen());
    // The whole list is compared, so a tab added, dropped or moved in the sort order shows up
    // here.
    EXPECT_EQ(window().tabNames(),
              (Names{"online_gift", "million", "returnAssets", "dailysign", "rotatetable", "code"}))
        << "no level gift before its states, no seven days without a record, no download";
    EXPECT_EQ(window().selectedTab(), "online_gift");
    play(R"([{"expect": 16903}])");  // the online tab asks for its rewards
    // The dice board tab is present at level 30; a later test finds it missing at level 14.
    EXPECT_EQ(rightTabs(), (Names{"award", "task", "rich_man"}));
}

// Each left tab: its word image 47 left and its label 15 right, the label with a shadow in
// palette colour 305 one pixel right and down.
TEST_F(DailySignViewTest, LeftTabLabelsCarryTheirShadow) {
    loginWelfare(30);
    sign().openView();
    frame();
    ASSERT_TRUE(window().isOpen());
    const auto& tabs = window().leftBar()->getBtnTabel();
    // Without this an empty bar would pass, because the loop would check nothing.
    ASSERT_FALSE(tabs.empty());
    const engine::Color4B shadow = config::ConfigColor::labelColor(305);
    for (const auto& tab : tabs) {
        const engine::Label* label = tab->getLabel();
        ASSERT_NE(label, nullptr) << tab->getName().toText();
        EXPECT_TRUE(label->isShadowEnabled()) << tab->getName().toText();
        EXPECT_EQ(label->getShadowColor(), shadow) << tab->getName().toText();
        EXPECT_EQ(label->getShadowOffset().width, 1);
        // Heights grow upwards, so a shadow one pixel down has an offset of -1.
        EXPECT_EQ(label->getShadowOffset().height, -1);
    }
}

// The right tabs stand behind the panel's right edge, out past the page a finger wide: a finger
// at the centre of a tab reaches it over the page shown, and the "task" tab opens the lead tasks.
TEST_F(DailySignViewTest, AFingerOnARightTabReachesItPastThePage) {
    recordLink("MissionCtrl.openLeadPanel");
    loginWelfare(30);
    sign().openView();
    frame();
    play(R"([{"expect": 16903}])");
    ASSERT_TRUE(window().isOpen());
    // Counted before the tap, so calls made while the window opened do not matter.
    const size_t before = callsOf("MissionCtrl.openLeadPanel").size();
    for (const auto& tab : window().rightBar()->getBtnTabel()) {
        if (tab->getName().toText() != "task") continue;
        engine::NodePtr face;
        // A tab's root may hold children without a size; the last child with a width is taken as
        // the face to touch.
        for (const auto& child : tab->getRoot()->getChildren())
            if (child->getContentSize().width > 0) face = child;
        ASSERT_TRUE(face);
        // The touch enters as a screen point and not as a call on the tab, so a page lying over
        // that point and taking touches would make the test fail.
        engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*face));
    }
    frame();
    // Also fails when the bar has no "task" tab, since then no tap is made and the count stays as
    // it was.
    EXPECT_EQ(callsOf("MissionCtrl.openLeadPanel").size(), before + 1);
}

TEST_F(DailySignViewTest, TheWindowGoesWithADirectorReset) {
    loginWelfare(30);
    sign().openView();
    frame();
    // A weak pointer observes the window without keeping it alive. A shared one would itself be an
    // owner and the window could never expire.
    const std::weak_ptr<game::DailySignView> held = window().weak_from_this();
    ASSERT_FALSE(held.expired());
    // After the reset the window must have no owner left, so nothing may use the earlier reference
    // from window() past this point.
    engine::Director::getInstance().reset();
    EXPECT_TRUE(held.expired());
}

TEST_F(DailySignViewTest, LevelJumpPastAnOpenLevelRebuildsTheColumn) {
    // Level 14 is just below 15, the first of the two opening levels that the jump passes.
    loginWelfare(14);
    sign().openView();
    frame();
    EXPECT_EQ(rightTabs(), (Names{"award", "task"})) << "no dice board below 25";
    const Names before = window().tabNames();
    EXPECT_EQ(std::count(before.begin(), before.end(), "dailysign"), 0);
    levelUp(31);  // passes 15 and 30; 31 itself opens nothing
    const Names after = window().tabNames();
    // Exactly one entry is asked for, so a rebuild that added to the old column without clearing
    // it would fail too.
    EXPECT_EQ(std::count(after.begin(), after.end(), "dailysign"), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "rotatetable"), 1);
    // The rebuild selects the first tab of the new column.
    EXPECT_EQ(window().selectedTab(), after.front());
    // Level 32 opens nothing either, so the column must come out the same.
    levelUp(32);
    EXPECT_EQ(window().tabNames(), after);
}

// The recovery tab opens at its shipped level: below it the column leaves the tab out, and
// reaching it while the window is open rebuilds the column with it.
TEST_F(DailySignViewTest, TheRecoveryTabOpensAtItsShippedLevel) {
    const int64_t open = base::Config::get("RewardBackStatic")["open_lev"].toInt(0);
    // The test logs in one level below, which has to be at least 1. A missing value reads as 0 and
    // stops here as well.
    ASSERT_GT(open, 1);
    loginWelfare(open - 1);
    sign().openView();
    frame();
    const Names before = window().tabNames();
    EXPECT_EQ(std::count(before.begin(), before.end(), "returnAssets"), 0);
    levelUp(open);
    const Names after = window().tabNames();
    EXPECT_EQ(std::count(after.begin(), after.end(), "returnAssets"), 1);
}

TEST_F(DailySignViewTest, EditionRulesHideTabs) {
    auto& g = common::GlobalConstants::getInstance();
    g.IS_IOS_PLATFORM = true;
    g.COUNTRY = "美国";
    loginWelfare(30);
    // The level gift tab joins the column only once its states are known, even if the list is
    // empty. Without this message the row looked up below would not be there.
    play(R"([{"send": 10527, "fields": {"state_list": []}}])");
    sign().openView();
    frame();
    Names names = window().tabNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "code"), 0) << "iOS in that country";
    EXPECT_EQ(window().rowByName("lev_gift")->label, "等级礼包");
    sign().closeView();
    frame();
    // Switched while the window is closed, so the next opening builds the column under the review
    // rule: the wheel goes and the level gift stays.
    g.IS_SHENHE = true;
    sign().openView();
    frame();
    names = window().tabNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "rotatetable"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "lev_gift"), 1);
}

TEST_F(DailySignViewTest, AnEditionWithoutGiftCodesHasNoGiftCodeTab) {
    // This flag alone removes the tab, with no platform or country set. It must be in place before
    // the window is built.
    common::GlobalConstants::getInstance().NO_JIHUOMA = true;
    loginWelfare(30);
    sign().openView();
    frame();
    const Names names = window().tabNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "code"), 0);
}

TEST_F(DailySignViewTest, OnIosTheEditionsHintStandsUnderTheGiftCodeBox) {
    auto& g = common::GlobalConstants::getInstance();
    g.IS_IOS_PLATFORM = true;
    g.SHOWCODELABEL = "请输入礼包码";
    loginWelfare(30);
    sign().openViewByName("code");
    frame();
    ASSERT_NE(codePage(), nullptr);
    // The cast gives null both when no such node exists and when the node is not a label, so the
    // next assertion covers both.
    const auto hint = std::dynamic_pointer_cast<engine::Label>(
        codePage()->rootWnd()->findDescendantByName("code_hint"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->getString(), "请输入礼包码");
}

TEST_F(DailySignViewTest, ReviewModeNamesTheLevelGiftTabWithItsWord) {
    common::GlobalConstants::getInstance().IS_SHENHE = true;
    loginWelfare(30);
    play(R"([{"send": 10527, "fields": {"state_list": []}}])");
    sign().openView();
    frame();
    const Names names = window().tabNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "code"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "rotatetable"), 0);
    // The same row reads "等级礼包" outside review mode, so the label is chosen by the flag.
    EXPECT_EQ(window().rowByName("lev_gift")->label, "等级壕礼");
}

TEST_F(DailySignViewTest, OpeningByNameChoosesThatTabAndWhileOpenWaitsForTheNextOpening) {
    loginWelfare(30);
    sign().openViewByName("code");
    frame();
    EXPECT_EQ(window().selectedTab(), "code");
    // A name that was found is used up by the opening; otherwise a later plain opening would land
    // on this tab again.
    EXPECT_FALSE(window().index_name.has_value());
    sign().openViewByName("dailysign");
    frame();
    EXPECT_EQ(window().selectedTab(), "code") << "already open: nothing rebuilt";
    sign().closeView();
    frame();
    EXPECT_EQ(window().pageOf("code"), nullptr) << "pages go with the window";
    // A plain opening, yet it lands on the sign-in tab, because the name asked for while the
    // window was open was kept.
    sign().openView();
    frame();
    EXPECT_EQ(window().selectedTab(), "dailysign");
    // Takes in what the client has sent so far, so that the count below includes the page's own
    // request.
    drain();
    EXPECT_EQ(sentCount(14100), 2u) << "the login request and the sign-in page's";
    sign().closeView();
    frame();
    // The seven-day tab is missing from the column because no record of it was sent. The name is
    // therefore not used up, unlike that of a tab which exists.
    sign().openViewByName("qitian_denglu");
    frame();
    EXPECT_EQ(window().selectedTab(), "online_gift") << "no such tab: the first";
    EXPECT_EQ(window().index_name, "qitian_denglu") << "kept for a later opening";
}

TEST_F(DailySignViewTest, GiftCodeClaimSendsTheBoxTextEvenWhenEmpty) {
    loginWelfare(30);
    sign().openViewByName("code");
    frame();
    ASSERT_NE(codePage(), nullptr);
    EXPECT_EQ(codePage()->editBox()->getInputFlag(),
              engine::EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS);
    // Both claims are tapped before the script runs, which then meets the two messages in the
    // order of the taps: first the empty text, then the code.
    tap(codePage()->claimButton()->getRoot());
    codePage()->editBox()->setText("KX-2024");
    tap(codePage()->claimButton()->getRoot());
    play(R"([{"expect": 10945, "fields": {"card_id": ""}},
             {"expect": 10945, "fields": {"card_id": "KX-2024"}},
             {"send": 10945, "fields": {"code": 1, "msg": "领取成功"}}])");
    EXPECT_EQ(lastToast(), "领取成功");
    EXPECT_EQ(codePage()->editBox()->getText(), "KX-2024") << "the box is not cleared";
}

TEST_F(DailySignViewTest, GiftCodeLettersAreTypedAsCapitals) {
    loginWelfare(30);
    sign().openViewByName("code");
    frame();
    ASSERT_NE(codePage(), nullptr);
    tap(codePage()->editBox());
    auto& ime = engine::InputMethod::getInstance();
    ASSERT_TRUE(ime.isAttached(codePage()->editBox())) << "a tap on the box types into it";
    // Typed in lower case through the input method, since the capitals are made on the way into
    // the box. Digits, the hyphen and the Chinese character pass unchanged.
    ime.typeText("kx-2024a码");
    EXPECT_EQ(codePage()->editBox()->getText(), "KX-2024A码");
    tap(codePage()->claimButton()->getRoot());
    // The message has to carry the capitals shown in the box and not the letters as typed.
    play(R"([{"expect": 10945, "fields": {"card_id": "KX-2024A码"}},
             {"send": 10945, "fields": {"code": 0, "msg": "激活码无效"}}])");
}

TEST_F(DailySignViewTest, ClosingWhileTheWheelTurnsStopsItFirst) {
    loginWelfare(30);
    // The wheel's controller is not built (only its panel's data shares the member name).
    recordLink("RotateTableCtrl.isTurning", Value(true));
    recordLink("RotateTableCtrl.sender11702");
    sign().openView();
    frame();
    // The touch has to do two things: send the stop message once, because the wheel reports that
    // it is turning, and still close the window.
    engine::EventDispatcher::getInstance().tap({5, 5});  // outside the panel
    frame();
    EXPECT_EQ(callsOf("RotateTableCtrl.sender11702").size(), 1u);
    EXPECT_FALSE(window().isOpen()) << "a touch outside the panel closes";
}

TEST_F(DailySignViewTest, RedDotsOfTabsFollowTheChecks) {
    loginWelfare(30);
    // Status 1 with a recharge made leaves the second reward to claim, so the tab has a dot.
    // Status 2 below leaves nothing.
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 1, "is_charge": 1}}])");
    sign().closeView();
    frame();
    sign().openView();
    frame();
    frame();
    EXPECT_TRUE(tabDot("dailysign"));
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 2, "is_charge": 1}}])");
    frame();
    EXPECT_FALSE(tabDot("dailysign"));
    // No level gift states were sent, so that tab has no row and its check must answer false
    // without failing.
    EXPECT_FALSE(window().checkLevTishi()) << "a check of a tab not in the column changes nothing";
}

}  // namespace
