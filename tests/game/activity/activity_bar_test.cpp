/*
 * Checks the icon bar: where icons stand, what their countdowns say, how the right-hand rows fold,
 * and the menu and bubbles that go with them. A test shows or removes icons by sending records,
 * then reads the bar's items back by name. Showing a name again updates the icon already there,
 * and a record whose time has run out can remove it. Folding takes time and reports its end
 * through an event, so tests let the clock run before they compare. The last test repeats the
 * layout and touch checks over a range of screen widths.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/story_bubble.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "game/activity/activity_fixture.h"
#include "game/activity/activity_menu.h"
#include "services/global_event.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

namespace {

using activity_testing::ActivityTest;
using engine::Value;
using engine::Vec2;
using services::GlobalEvent;

class ActivityBarTest : public ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        login();
        // The bar alone: the fixed icons of the level go.
        std::vector<std::string> placed;
        // The names are copied first because removing an icon changes the very list this loop
        // walks over.
        for (const auto& i : bar().items())
            placed.push_back(i->name);
        for (const auto& name : placed)
            show(icon(name), false);
        // The event carries whether the rows now stand open: false after folding, true after
        // unfolding. One entry in folds stands for one finished toggle, so its size tells whether
        // a call was ignored.
        GlobalEvent::getInstance().Bind(
            "ActivityContants.RIGHTUP_ICON_CHANGE",
            [this](const services::EventArgs& a) { folds.push_back(a.at(0).toBool()); });
    }
    // Reads an icon's assigned place in the layout, which it keeps while folded; getPosition()
    // tells where it stands at the moment. The icon must exist, as a missing one gives a null
    // item.
    Vec2 pos(const std::string& name) { return item(name)->getOwnPos(); }
    // The timestamp is the moment the countdown ends, so the argument is the number of seconds
    // left.
    Value timed(const std::string& name, double in) {
        return icon(name, {{"timestamp", Value(now() + in)}});
    }
    std::vector<bool> folds;
};

TEST_F(ActivityBarTest, TheBarOpensOnRoleCreationWithBothGroupsOnTheUiLayer) {
    EXPECT_NE(bar().rightRoot()->getParent(), nullptr);
    EXPECT_NE(bar().staticRoot()->getParent(), nullptr);
    EXPECT_EQ(sentCount(10922), 1u);
    EXPECT_EQ(sentCount(10924), 1u);
}

// Ten normal icons and two timed ones; three normal and one timed.
TEST_F(ActivityBarTest, TimedIconsBeginAFreshRowAfterTheNormalOnes) {
    // A row holds eight slots 90 points apart, and rows are 100 apart. Slot 7 is at -630 in the
    // first row; slot 9 is the second of the next row, at -180 - 90 = -270.
    for (int i = 0; i < 10; ++i)
        show(icon("n" + std::to_string(i)));
    show(timed("t1", 100));
    show(timed("t2", 100));
    EXPECT_EQ(pos("n0"), (Vec2{0, -7}));
    EXPECT_EQ(pos("n7"), (Vec2{-630, -7}));
    EXPECT_EQ(pos("n8"), (Vec2{-180, -107})) << "the second row begins 180 further left";
    EXPECT_EQ(pos("n9"), (Vec2{-270, -107}));
    // Ten normal icons fill slots 0 to 9. The timed ones skip to the next multiple of eight, 16,
    // which is the start of the third row.
    EXPECT_EQ(pos("t1"), (Vec2{-180, -207})) << "slot 16";
    EXPECT_EQ(pos("t2"), (Vec2{-270, -207}));
    EXPECT_EQ(bar().getNormalList().size(), 12u) << "timed icons fold with the others";

    // Leaves three normal icons, so the timed one moves up from slot 16 to slot 8. Removing icons
    // lays out the remaining ones anew.
    for (int i = 3; i < 10; ++i)
        show(icon("n" + std::to_string(i)), false);
    show(icon("t2"), false);
    EXPECT_EQ(pos("t1"), (Vec2{-180, -107})) << "slot 8";
}

TEST_F(ActivityBarTest, TheAnnounceIconLeadsTheTimedOnesWhateverItsSort) {
    show(timed("t1", 100));
    show(icon("announce", {{"timestampstr", Value("12:35")}}));
    // There is no normal icon here, and still the timed ones start in the second row: the first
    // row stays reserved for normal icons even when it is empty.
    EXPECT_EQ(pos("announce"), (Vec2{-180, -107}));
    EXPECT_EQ(pos("t1"), (Vec2{-270, -107}));
    EXPECT_EQ(textOf("announce"), "12:35开启");
}

TEST_F(ActivityBarTest, FixedIconsStandTwoToAColumnWhenDaydoingIsThird) {
    // Daydoing is sent first but ends up last, so the places come from the icons' own sorting and
    // not from the order of arrival.
    for (const char* n : {"daydoing", "richang", "mall"})
        show(icon(n));
    ASSERT_EQ(bar().getStaticList().size(), 3u);
    EXPECT_EQ(item("mall")->root_wnd->getParent(), bar().staticRoot().get());
    EXPECT_EQ(pos("mall"), (Vec2{0, -10}));
    EXPECT_EQ(pos("richang"), (Vec2{0, -100}));
    EXPECT_EQ(pos("daydoing"), (Vec2{90, -10}));
    // The column length depends on which icon is third. With market in between, richang drops from
    // -100 to -190 and daydoing still opens the second column.
    show(icon("market"));
    EXPECT_EQ(pos("richang"), (Vec2{0, -190})) << "market is third: three to a column";
    EXPECT_EQ(pos("daydoing"), (Vec2{90, -10}));
}

TEST_F(ActivityBarTest, CountdownTextsFollowTheNameAndThePhase) {
    // All the records share this end, 100 seconds away, and the clock stands still during the
    // loop, so each text contains 00:01:40.
    const double end = now() + 100;
    // The phase texts and the plain duration stand to the left; every named text is centred.
    struct Case {
        const char* name;
        Value record;
        std::string text;
        bool centred;
    } cases[] = {
        {"race",
         icon("race", {{"timestamp", Value(end)}, {"status", Value(1)}, {"ext_val", Value(1)}}),
         "00:01:40\n3v3进行中", false},
        {"crossrace", icon("crossrace", {{"timestamp", Value(end)}, {"status", Value(1)}}),
         "00:01:40", false},
        {"peakwar",
         icon("peakwar", {{"timestamp", Value(end)}, {"status", Value(2)}, {"ext_val", Value(2)}}),
         "00:01:40\n1v1进行中", false},
        {"guild_cave",
         icon("guild_cave", {{"timestamp", Value(end)}, {"isSpecialTxt", Value(true)}}),
         "00:01:40\n后开始", true},
        {"gold_race", icon("gold_race", {{"timestamp", Value(end)}}), "00:01:40\n后截止报名", true},
        {"gold_race2",
         icon("gold_race2",
              {{"timestamp", Value(end)}, {"round", Value(0)}, {"roundState", Value(1)}}),
         "00:01:40", true},
        {"partner_coming", icon("partner_coming", {{"timestamp", Value(end)}}),
         "活动倒计时\n00:01:40", true},
        {"xyz", icon("xyz", {{"timestamp", Value(end)}}), "00:01:40", false},
    };
    for (const Case& c : cases) {
        show(c.record);
        EXPECT_EQ(textOf(c.name), c.text) << c.name;
        EXPECT_EQ(
            item(c.name)->text_label->getHorizontalAlignment() == engine::TextHAlignment::CENTER,
            c.centred)
            << c.name;
    }
    // The same name is sent again with round 3 in place of 0. Round 0 showed the bare duration; a
    // positive round in this state adds the line naming the match.
    show(icon("gold_race2",
              {{"timestamp", Value(end)}, {"round", Value(3)}, {"roundState", Value(1)}}));
    EXPECT_EQ(textOf("gold_race2"), "00:01:40\n第3场比赛中");
    play(R"([{"wait": 1}])");
    EXPECT_EQ(textOf("xyz"), "00:01:39") << "the countdown ticks each second";
}

// Three ways for time to be over are kept apart: a timestamp of 0, one already in the past when
// the record arrives, and one that runs out while the icon stands. What follows depends on the
// icon's name as well.
TEST_F(ActivityBarTest, EndOfTimeActsByName) {
    // The zero timestamp wins over the text sent with it: x is never shown, but the icon itself
    // stays in the bar.
    show(icon("menpai", {{"timestamp", Value(0)}, {"text", Value("x")}}));
    EXPECT_EQ(textOf("menpai"), "");
    EXPECT_FALSE(item("menpai")->text_back->isVisible()) << "zero time: clear, hide";
    show(icon("online_gift", {{"timestamp", Value(0)}}));
    EXPECT_EQ(textOf("online_gift"), "可领取");

    show(icon("gone", {{"timestamp", Value(now() - 5)}}));
    EXPECT_EQ(item("gone"), nullptr) << "a first record already over leaves no icon";
    show(timed("later", 100));
    show(icon("later", {{"timestamp", Value(now() - 1)}}));
    EXPECT_EQ(item("later"), nullptr) << "an update already over removes the icon";

    show(timed("short", 2));
    show(timed("golden_tower", 2));
    show(timed("travel_shop", 2));
    // Three seconds outlast the two given to each icon. Running out removes short and
    // golden_tower, while travel_shop only loses its text and background.
    play(R"([{"wait": 3}])");
    EXPECT_EQ(item("short"), nullptr) << "runs out: remove";
    EXPECT_EQ(item("golden_tower"), nullptr);
    ASSERT_NE(item("travel_shop"), nullptr);
    EXPECT_EQ(textOf("travel_shop"), "");
    EXPECT_FALSE(item("travel_shop")->text_back->isVisible());
    // The three left are menpai, online_gift and travel_shop.
    EXPECT_EQ(bar().items().size(), 3u);
}

TEST_F(ActivityBarTest, RedDotAndGlowFollowTheRecordAndGoWithATap) {
    show(icon("n1", {{"effect", Value(true)}, {"particle", Value(true)}}));
    ASSERT_TRUE(item("n1")->isShowTishi());
    ASSERT_TRUE(item("n1")->isShowGlow());
    play(R"([{"wait": 0.1}])");
    const auto& root = item("n1")->root_wnd;
    // The tap clears both marks without a new record. A later record decides again: one with
    // effect set brings the red dot back, one without it takes the dot away.
    engine::EventDispatcher::getInstance().tap(root->convertToWorldSpace({40, 60}));
    EXPECT_FALSE(item("n1")->isShowTishi());
    EXPECT_FALSE(item("n1")->isShowGlow());
    show(icon("n1", {{"effect", Value(true)}}));
    EXPECT_TRUE(item("n1")->isShowTishi());
    show(icon("n1"));
    EXPECT_FALSE(item("n1")->isShowTishi());
}

TEST_F(ActivityBarTest, FoldingMovesTheRowsAndRefusesASecondToggleMeanwhile) {
    show(icon("n1"));
    show(icon("n2"));
    show(icon("exit"));
    bar().manageShowIcons();
    bar().manageShowIcons();  // still moving: nothing
    EXPECT_TRUE(folds.empty());
    // Half a second is enough for the rows to finish moving. Had the second call been accepted,
    // the list would not hold exactly one false.
    play(R"([{"wait": 0.5}])");
    EXPECT_EQ(folds, std::vector<bool>{false});
    EXPECT_FALSE(item("n1")->root_wnd->isVisible());
    EXPECT_EQ(item("n1")->getPosition(), (Vec2{0, -7}));
    EXPECT_TRUE(item("exit")->root_wnd->isVisible()) << "a no-move icon stays";

    show(icon("n3"));
    EXPECT_FALSE(item("n3")->root_wnd->isVisible())
        << "added while folded: where folding leaves it";
    // The four right-hand icons take slots in order, so n3 has slot 3 and 3 * -90 = -270. It gets
    // its place at once although it is hidden.
    EXPECT_EQ(item("n3")->getOwnPos(), (Vec2{-270, -7}));

    // The chief contest's scene asks the icons folded at once.
    enterMap(12001);
    EXPECT_EQ(folds.size(), 1u) << "the bar is folded already";
    // The arguments are the wanted state and the duration. Asking for a state the bar is already
    // in reports nothing, as the scene change above did; this request opens the rows and reports
    // true without any wait.
    GlobalEvent::getInstance().Fire("ActivityContants.SET_RIGHTUP_ICON", {Value(true), Value(0)});
    EXPECT_EQ(folds, (std::vector<bool>{false, true})) << "duration 0 moves at once";
    // After unfolding, the icon added while folded stands exactly at the place it had been
    // assigned.
    EXPECT_EQ(item("n3")->getPosition(), (Vec2{-270, -7}));
    EXPECT_TRUE(item("n3")->root_wnd->isVisible());
}

TEST_F(ActivityBarTest, AToggleEndsEvenWhenAnIconGoesMeanwhileOrThereIsNone) {
    bar().manageShowIcons();
    EXPECT_EQ(folds, std::vector<bool>{false}) << "no right-hand icon: at once";
    bar().manageShowIcons();
    show(icon("n1"));
    show(icon("n2"));
    bar().manageShowIcons();
    // The icon goes while it is still moving. The toggle must finish all the same, or the bar
    // would count as moving for good and refuse further toggles.
    show(icon("n2"), false);
    play(R"([{"wait": 0.5}])");
    EXPECT_EQ(folds, (std::vector<bool>{false, true, false}));
    bar().manageShowIcons();
    play(R"([{"wait": 0.5}])");
    // The fourth entry comes from unfolding again, which shows that the interrupted toggle left
    // the bar usable.
    EXPECT_EQ(folds.size(), 4u);
}

TEST_F(ActivityBarTest, RemovingAnAbsentNameChangesNothing) {
    show(icon("n1"));
    show(icon("nope"), false);
    // A record without a name and a value that is not a record at all are both ignored, so n1
    // remains the only icon.
    show(Value::table());
    show(Value(5));
    EXPECT_EQ(bar().items().size(), 1u);
}

}  // namespace

namespace {

TEST_F(ActivityBarTest, TheMenuRunsTheDispatchOfItsEntryAndClosesOnAnyTap) {
    recordLink("ShopCtrl.openView");
    ctrl().openMenu({600, 400});
    ASSERT_NE(ctrl().getMenu(), nullptr);
    ASSERT_TRUE(ctrl().getMenu()->isOpen());
    const auto& buttons = ctrl().getMenu()->buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[1]->getLabel()->getString(), "升级礼包");
    EXPECT_EQ(buttons[2]->getRoot()->getPosition(), (Vec2{570, 190}));
    play(R"([{"wait": 0.1}])");
    const auto* xg = buttons[2]->getRoot();
    engine::EventDispatcher::getInstance().tap(
        xg->convertToWorldSpace({xg->getContentSize().width / 2, xg->getContentSize().height / 2}));
    EXPECT_FALSE(ctrl().getMenu()->isOpen());
    EXPECT_EQ(callsOf("ShopCtrl"), std::vector<std::string>{"ShopCtrl.openView WEEKDAY"});

    // The menu is opened a second time to close it without a choice. The call list still has one
    // entry afterwards, so a tap elsewhere runs no button's action.
    ctrl().openMenu({600, 400});
    ASSERT_TRUE(ctrl().getMenu()->isOpen());
    play(R"([{"wait": 0.1}])");
    engine::EventDispatcher::getInstance().tap({100, 100});
    EXPECT_FALSE(ctrl().getMenu()->isOpen()) << "a tap outside the buttons closes it";
    EXPECT_EQ(callsOf("ShopCtrl").size(), 1u);
}

}  // namespace

namespace {

TEST_F(ActivityBarTest, ABubbleFadesInStaysAndGoesAndASecondReplacesIt) {
    show(icon("n1"));
    item("n1")->showBubble("新活动");
    ASSERT_TRUE(item("n1")->isShowBubble());
    // Keeping this pointer lets the test ask the replaced bubble whether it was deleted, after the
    // icon has moved on to the second one.
    const auto first = item("n1")->bubble();
    EXPECT_EQ(first->getRootWnd()->getOpacity(), 0);
    EXPECT_EQ(first->getRootWnd()->getParent(), item("n1")->root_wnd.get());
    item("n1")->showBubble("再来", 0.1, 0.1, 0.3);
    EXPECT_TRUE(first->isDeleted());
    EXPECT_NE(item("n1")->bubble(), first);
    // The second bubble's three durations add up to 0.1 + 0.1 + 0.3 = 0.5 seconds, so ten steps of
    // 0.1 reach well past its end.
    for (int i = 0; i < 10; ++i)
        step(0.1);
    EXPECT_FALSE(item("n1")->isShowBubble()) << "gone after fade in, stay and fade out";
}

TEST_F(ActivityBarTest, NoIconIsABubbleIconSoNoneShowsABubbleOnItsOwn) {
    show(icon("n1"));
    show(icon("first_charge"));
    for (int i = 0; i < 30; ++i)
        step(1);
    for (const char* name : {"n1", "first_charge"}) {
        ASSERT_NE(item(name), nullptr) << name;
        EXPECT_FALSE(item(name)->isShowBubble()) << name;
        EXPECT_FALSE(item(name)->root_wnd->getChildByName("bubble_effect")) << name;
    }
    EXPECT_EQ(game::ActivityContants::paoPao(""), nullptr);
}

}  // namespace

namespace {

// The bar as a player meets it on every width: the fixed column of the level and six right-hand
// rows, the timed icon opening the last one.
class ActivityBarWidthTest : public ActivityTest, public ::testing::WithParamInterface<double> {
  protected:
    // Held past the teardown, so the screen checks judge the bar on its own width.
    std::optional<testing_support::ScreenWidth> screen;
};

TEST_P(ActivityBarWidthTest, EveryIconStandsOnTheScreenAndTakesAFingerAtItsCentre) {
    screen.emplace(GetParam());  // the bar is laid out for the width at login
    login(30);
    ASSERT_EQ(bar().getStaticList().size(), 4u) << "mall, market, richang and daydoing";
    // The icons that login brings count too, so the loop runs until the list holds 40 instead of
    // adding a fixed number. Forty fill five rows exactly, and the timed icon needs no skipped
    // slots to begin the sixth.
    for (int i = 0; bar().getNormalList().size() < 40; ++i)
        show(icon("n" + std::to_string(i)));
    show(icon("partner_coming", {{"timestamp", Value(now() + 3600)}}));
    ASSERT_EQ(item("partner_coming")->getOwnPos(), (Vec2{-180, -507})) << "slot 40, sixth row";
    play(R"([{"wait": 0.1}])");

    // A finger put down at the centre of what an icon draws presses that icon's own button; it
    // is taken off again, as the icons open their windows over the whole screen.
    const engine::Rect area = testing_support::visibleArea();
    auto& touch = engine::EventDispatcher::getInstance();
    for (const auto& icon : bar().items()) {
        const engine::Rect box = testing_support::screenBox(*icon->root_wnd);
        EXPECT_TRUE(testing_support::inside(box, area))
            << icon->name << " " << ::testing::PrintToString(box);
        // The touch aims at the centre of the button and not of the icon's whole box, since the
        // button is what must report the press.
        const engine::Rect face = testing_support::screenBox(*icon->button);
        const Vec2 centre{face.getMidX(), face.getMidY()};
        touch.touchBegan(0, centre);
        EXPECT_TRUE(icon->button->isPressed()) << icon->name << " takes no finger at its centre";
        // Cancelling ends the touch without a tap, so no window opens to cover the icons still to
        // be checked.
        touch.touchCancelled(0, centre);
    }

    ASSERT_TRUE(testing_support::fingerOnScreen(*bar().foldButton()));
    // The wait gives the rows time to finish folding. The timed icon is checked because it stands
    // in the last row and must fold along with the normal ones.
    play(R"([{"wait": 1.5}])");
    EXPECT_FALSE(bar().getIsShowRUIcon()) << "the fold button folds the rows";
    EXPECT_FALSE(item("partner_coming")->root_wnd->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Widths, ActivityBarWidthTest,
                         ::testing::ValuesIn(testing_support::kScreenWidths));

}  // namespace
