/*
 * Tests the bar at the side of the escort dungeon: floor, boss, health and score, the route with
 * the monk's progress, the floating health texts, and the two tabs with the folding arrow. The
 * set-up enters dungeon map 23500, which creates the bar, and the tests then feed it side data
 * (19803) and health changes (19805). The first side data also creates the route bar, so tests of
 * the route send it before anything else. The monk's place comes from the fixture's monX under
 * monster id 900, which the helper side() puts in each message.
 */
#include <gtest/gtest.h>

#include <tuple>
#include "base/feature_links.h"
#include "common/global_constants.h"
#include "engine/core/event_dispatcher.h"

#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/escort/view/escort_sideui.h"
#include "game/edge_bars.h"
#include "game/escort/escort_fixture.h"
#include "game/team/sidebar_team_ui.h"
#include "game/team/team_side_bar_item.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace escort_testing {
namespace {

using engine::Value;
using game::EscortSideUI;
using testing_support::record;

class EscortSideTest : public EscortTest {
  protected:
    void SetUp() override {
        EscortTest::SetUp();
        // The title strip takes its width of 240 from this picture, so the file has to be there
        // before the map is entered and the bar built.
        testing_support::writePng(writableDir() / "resource" / "fb_common" / "title_bg.png", 240,
                                  30);
        enterMap(23500);
    }
    std::shared_ptr<EscortSideUI> bar() { return escort().sideBar(); }
    // The monster id is fixed at 900, so a test that moves or replaces the monk must use that id.
    void side(int64_t floor, int64_t hp, int64_t hpMax, int64_t score = 0, int64_t boss = 11502) {
        play("[" + sideStep(floor, hp, hpMax, score, 900, boss) + "]");
    }
    // The lit cells of each segment shown, as "4 0 0".
    std::string lit() {
        // Hidden segments are left out and not counted as 0: "" means no segment is shown, while
        // "0 0 0" means three are shown with nothing lit. Only each node's own flag is read, so
        // the count still works while the whole route is hidden.
        std::string out;
        for (const auto& seg : bar()->segments()) {
            if (!seg.stone->isVisible()) continue;
            int n = 0;
            for (const auto& c : seg.lit)
                n += c->isVisible() ? 1 : 0;
            out += (out.empty() ? "" : " ") + std::to_string(n);
        }
        return out;
    }
    // Takes the sprite's position as its left edge and adds half its width.
    double middle(const std::shared_ptr<engine::Sprite>& s) {
        return s->getPositionX() + s->getContentSize().width / 2;
    }
    // Counts the root as well, so two counts of the same tree are equal only if no node was added
    // to it or lost.
    size_t nodesUnder(const engine::NodePtr& root) {
        size_t n = 1;
        for (const auto& c : root->getChildren())
            n += nodesUnder(c);
        return n;
    }
};

// These texts stand before any side data has come; the route bar is not made until then.
TEST_F(EscortSideTest, StartsWithItsDefaultTextsAndNoRouteBar) {
    ASSERT_TRUE(bar());
    EXPECT_EQ(textOf(bar(), "floor_name"), "护送副本第一层");
    EXPECT_EQ(textOf(bar(), "hp_percent"), "100%");
    EXPECT_EQ(textOf(bar(), "score"), "0");
    EXPECT_FALSE(bar()->routeNode());
}

// The tabs, the panel's background, the health bar and the route's background keep the sizes
// they are given whatever their pictures measure; the percentage is white with a shadow.
TEST_F(EscortSideTest, ItsPicturesTakeTheirSizesAndThePercentHasAShadow) {
    // The first entry names std::tuple, which gives the plain braces after it their type.
    ASSERT_TRUE(bar());
    for (const auto& [name, w, h] : {std::tuple{"tab1", 110.0, 48.0},
                                     {"tab2", 110.0, 48.0},
                                     {"panel_bg", 275.0, 310.0},
                                     {"hp_bar", 196.0, 16.0}}) {
        SCOPED_TRACE(name);
        const auto node = findIn(bar(), name);
        ASSERT_TRUE(node);
        EXPECT_DOUBLE_EQ(node->getContentSize().width, w);
        EXPECT_DOUBLE_EQ(node->getContentSize().height, h);
    }
    const auto percent = std::dynamic_pointer_cast<engine::Label>(findIn(bar(), "hp_percent"));
    ASSERT_TRUE(percent);
    EXPECT_TRUE(percent->isShadowEnabled());
    // The route's background can be measured only after side data has created the route bar.
    side(1, 500, 500, 35);
    ASSERT_TRUE(bar()->routeNode());
    const auto route = findIn(bar()->routeNode(), "route_bg");
    ASSERT_TRUE(route);
    EXPECT_DOUBLE_EQ(route->getContentSize().width, 610);
    EXPECT_DOUBLE_EQ(route->getContentSize().height, 78);
}

// The percentage is cut down to a whole number, and the bar follows the number shown: 1 of 500 is
// 0.2%, reads "0%" and hides the bar although health is left. A maximum of 0 does not divide: any
// health then counts as full and none as 0%.
TEST_F(EscortSideTest, HealthShowsItsWholePercentAndHidesTheBarAtZero) {
    const struct {
        int64_t hp, hpMax;
        const char* text;
        bool barShown;
    } cases[] = {{250, 500, "50%", true},  {0, 500, "0%", false}, {1, 500, "0%", false},
                 {500, 500, "100%", true}, {1, 0, "100%", true},  {0, 0, "0%", false}};
    for (const auto& c : cases) {
        side(1, c.hp, c.hpMax);
        EXPECT_EQ(textOf(bar(), "hp_percent"), c.text) << c.hp << "/" << c.hpMax;
        EXPECT_EQ(findIn(bar(), "hp_bar")->isVisible(), c.barShown) << c.hp << "/" << c.hpMax;
    }
}

TEST_F(EscortSideTest, FillsFloorBossAndScoreAndKeepsThemWhenRowsAreMissing) {
    side(1, 500, 500, 35);
    EXPECT_EQ(textOf(bar(), "floor_name"), "梦境一层");
    EXPECT_EQ(textOf(bar(), "boss_name"), "<div fontcolor=#ff0000>牛魔王</div>");
    EXPECT_EQ(textOf(bar(), "score"), "35");
    // Neither floor 9 nor boss 77777 has a row in its table, so both names keep their last text
    // and are not blanked.
    side(9, 500, 500, 40, 77777);
    EXPECT_EQ(textOf(bar(), "floor_name"), "梦境一层") << "floor 9 has no row";
    EXPECT_EQ(textOf(bar(), "boss_name"), "<div fontcolor=#ff0000>牛魔王</div>");
    ASSERT_TRUE(bar()->routeNode());
    // The route bar itself stays; only its segments are hidden, which lit() gives as an empty
    // string.
    EXPECT_EQ(lit(), "") << "no route points: no segments";
}

// What starts the countdown is a floor number that differs from the last one, not the message
// itself. The three-second waits let a running countdown end, so that a label seen afterwards must
// be a new one.
TEST_F(EscortSideTest, TheCountdownStartsOncePerFloorAndNotDuringAFight) {
    side(1, 500, 500);
    ASSERT_TRUE(escort().countDownLabel());
    advance(3);
    EXPECT_FALSE(escort().countDownLabel());
    side(1, 480, 500);
    EXPECT_FALSE(escort().countDownLabel()) << "the same floor again";
    side(2, 480, 500);
    ASSERT_TRUE(escort().countDownLabel());
    advance(3);
    startFight();
    // The floor is new, and outside a fight that would start a countdown.
    side(3, 480, 500);
    EXPECT_FALSE(escort().countDownLabel()) << "floor 3 began in a fight";
    EXPECT_FALSE(bar()->isVisible()) << "hidden during fights";
}

// Each of the three segments has six cells and a stone. The marker stands on the last lit cell,
// but on the stone once its segment is full: 56 lights all six and gives the first stone, while 60
// lights one cell more and moves on to the first cell of the next segment.
TEST_F(EscortSideTest, TheRouteLightsCellsUpToTheMonkAndPutsTheMarkerOnTheLastReached) {
    side(1, 500, 500);
    ASSERT_EQ(bar()->segments().size(), 3u);
    const auto& segs = bar()->segments();
    const struct {
        int64_t x;
        const char* lit;
        std::shared_ptr<engine::Sprite> target;
    } cases[] = {{30, "4 0 0", segs[0].lit[3]}, {56, "6 0 0", segs[0].stone},
                 {60, "6 1 0", segs[1].lit[0]}, {100, "6 6 0", segs[1].stone},
                 {150, "6 6 6", segs[2].stone}, {0, "0 0 0", nullptr}};
    for (const auto& c : cases) {
        // Read before each step for the last case: at 0 nothing is lit, and the marker must stay
        // where 150 left it.
        const double before = bar()->marker()->getPositionX();
        bar()->checkMonPos(c.x);
        EXPECT_EQ(lit(), c.lit) << c.x;
        EXPECT_DOUBLE_EQ(bar()->marker()->getPositionX(), c.target ? middle(c.target) : before)
            << c.x;
    }
}

TEST_F(EscortSideTest, TheMonkIsRedrawnOnlyWhenHeMovesAndSegmentsAreReusedAcrossFloors) {
    // Set before the side data, so that the first drawing already finds the monk at 30.
    monX[900] = 30;
    side(1, 500, 500);
    const int64_t first = bar()->routeDraws();
    EXPECT_EQ(lit(), "4 0 0");
    const size_t nodes = nodesUnder(bar()->routeNode());
    // The monk's place is looked at about once a second. Three looks fit in here and none draws,
    // as 30 is what is shown already.
    advance(3.1);
    EXPECT_EQ(bar()->routeDraws(), first) << "three ticks, the monk stood still";
    monX[900] = 60;
    // Just long enough for one look, so the count of drawings goes up by exactly one.
    advance(1.05);
    EXPECT_EQ(bar()->routeDraws(), first + 1);
    EXPECT_EQ(lit(), "6 1 0");
    side(2, 500, 500);
    // Floors 2 and 3 go through the same three segments. An equal node count shows that their
    // sprites were changed in place and not added to.
    side(3, 500, 500);
    EXPECT_EQ(bar()->segments().size(), 3u);
    EXPECT_EQ(nodesUnder(bar()->routeNode()), nodes) << "no sprite made for later floors";
    startFight();
    // At 120 the third segment would begin to fill, or at least the second to complete, so an
    // unchanged "6 1 0" shows that the look was skipped.
    monX[900] = 120;
    advance(1.05);
    EXPECT_EQ(lit(), "6 1 0") << "not drawn during fights";
    EXPECT_FALSE(bar()->routeNode()->isVisible());
}

// A loss of 0 makes no text at all, and of six losses in a row five texts remain.
TEST_F(EscortSideTest, FloatingTextsDropLossesOfZeroAndMoreThanFiveAtOnce) {
    side(1, 500, 500);
    const auto pops = findIn(bar(), "pops");
    play(R"([{"send": 19805, "fields": {"state": 2, "hp": 500, "del_hp": 0}}])");
    EXPECT_EQ(pops->getChildrenCount(), 0u);
    for (int i = 0; i < 6; ++i)
        play(R"([{"send": 19805, "fields": {"state": 2, "hp": 480, "del_hp": 20}}])");
    EXPECT_EQ(pops->getChildrenCount(), 5u);
    EXPECT_EQ(textOf(pops, "pop"), "血量 -20");
    // All the losses must be gone before the healing is played, so that the one text found by name
    // is the new one.
    advance(3.2);
    EXPECT_EQ(pops->getChildrenCount(), 0u) << "removed after rising and fading";
    play(R"([{"send": 19805, "fields": {"state": 1, "hp": 490, "del_hp": 10}}])");
    EXPECT_EQ(textOf(pops, "pop"), "血量 +10");
}

// The bar hangs from its top-left corner one point inside the right edge, 186 below the top;
// folded, its panel lies wholly past the edge.
TEST_F(EscortSideTest, TheBarStandsAtTheRightEdgeAndFoldsOffIt) {
    ASSERT_TRUE(bar());
    edge_bars::expectAtRightEdge(*bar(), 1);
    const auto& g = common::GlobalConstants::getInstance();
    // The distance from the top shrinks with the scale rate: at a rate of 2 the 186 would be 93.
    EXPECT_NEAR(testing_support::screenBox(*bar()).getMaxY(), g.SCREEN_HEIGHT - 186 / g.SCALE_RATE,
                0.5)
        << "its top";
    const auto panel = findIn(bar(), "panel");
    const auto arrow = findIn(bar(), "arrow");
    ASSERT_TRUE(panel && arrow);
    tap(arrow.get());
    // The slide needs this time to end; measured sooner, the panel would still be on its way.
    advance(0.3);
    edge_bars::expectFoldedAway(*panel);
    tap(arrow.get());
    advance(0.3);
    edge_bars::expectAtRightEdge(*panel, 1);
}

// On every screen width a finger on each tab and on the arrow does what it says, none of them
// lies under the dungeon's leave button, and that button still asks and leaves.
TEST_F(EscortSideTest, AFingerReachesTheTabsTheArrowAndTheLeaveButtonOnEveryWidth) {
    // The bar made in the set-up knows nothing of this picture. Each pass goes to the hub and
    // back, which makes a new bar that finds it.
    testing_support::writePng(writableDir() / "resource" / "fb_common" / "fb_arrow.png", 40, 52);
    for (const double width : edge_bars::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width is changed while no bar exists, so the next one is laid out for it from the
        // start. The pass also ends in the hub, which removes the bar before the width object goes
        // out of scope.
        enterMap(41000);
        edge_bars::ScreenWidth screen(width);
        enterMap(23500);
        ASSERT_TRUE(bar());
        const auto leave = game::DungeonMgr::getInstance().exitIcon();
        ASSERT_TRUE(leave);
        edge_bars::expectNoneOnSceneUnder(*leave);
        edge_bars::expectFingerWorks(
            {findIn(bar(), "tab1"), findIn(bar(), "tab2"), findIn(bar(), "arrow"),
             findIn(bar(), "panel"), findIn(bar(), "panel"),
             [this] { return bar()->getCurIndex(); }, [this](double s) { advance(s); }});

        // Leave requests add up over the passes, so each pass compares with its own starting
        // count.
        const size_t left = sent(13001);
        edge_bars::fingerOn(*leave);
        ASSERT_TRUE(edge_bars::confirmQuestion("是否要退出副本？"));
        advance(0.1);
        EXPECT_EQ(sent(13001), left + 1) << "the yes leaves";
        enterMap(41000);
    }
}

// The second tap comes while the bar still slides and must be ignored; otherwise the arrow would
// be flipped back and the bar would end up unfolded. After the slide a tap counts again and brings
// it back to 0.
TEST_F(EscortSideTest, TheArrowSlidesOncePerMoveAndTheTeamTabOpensTheTeamOnASecondTouch) {
    const auto moving = findIn(bar(), "moving");
    const auto arrow = findIn(bar(), "arrow");
    tap(arrow.get());
    tap(arrow.get());
    advance(0.3);
    EXPECT_DOUBLE_EQ(moving->getPositionX(), EscortSideUI::kWidth + 20);
    EXPECT_DOUBLE_EQ(arrow->getScaleX(), 1) << "flipped once";
    tap(arrow.get());
    advance(0.3);
    EXPECT_DOUBLE_EQ(moving->getPositionX(), 0);

    // Counted from here, because other parts of the client may have asked for the team already.
    const size_t asked = sent(13200);
    const auto tab1 = findIn(bar(), "tab1");
    const auto tab2 = findIn(bar(), "tab2");
    // The first touch only switches to the team list, which hides the panel; the window opens when
    // the tab that is already chosen is touched again.
    edge_bars::fingerOn(*tab2);
    const auto list = std::dynamic_pointer_cast<game::SidebarTeamUI>(
        findIn(findIn(bar(), "team"), "sidebar_team"));
    ASSERT_TRUE(list) << "the team tab shows the team list";
    EXPECT_EQ(sent(13200), asked + 1) << "which asks for the team";
    teamLedBy(7);
    EXPECT_EQ(list->rows().size(), 2u);
    EXPECT_FALSE(findIn(bar(), "panel")->isVisible());
    EXPECT_TRUE(callsOf("TeamCtrl.openTeamView").empty());
    edge_bars::fingerOn(*tab2);
    EXPECT_EQ(callsOf("TeamCtrl.openTeamView").size(), 1u);
    edge_bars::fingerOn(*tab1);
    EXPECT_TRUE(findIn(bar(), "panel")->isVisible());
    // Coming back to the team tab shows the list made before, so no second team request goes out.
    edge_bars::fingerOn(*tab2);
    EXPECT_EQ(sent(13200), asked + 1) << "one list for the bar";
    // The test still holds the list after the bar is gone. The message names a single member,
    // which would hide the second row if the list were still listening.
    enterMap(1001);
    play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3", "leader_id": 7,
        "leader_srv_id": "s1_3", "team_member_list": [{"member_id": 7, "member_srv_id": "s1_3"}]}}])");
    EXPECT_TRUE(list->rows()[1]->isVisible()) << "the team list goes with the bar";
}

// The two tabs are the tab bar's: a tab grows while the finger is on it, the chosen one stands in
// front, and a second touch on the chosen team tab opens the team's window.
TEST_F(EscortSideTest, ItsTabsAreATabBarThatAFingerSwitches) {
    ASSERT_TRUE(bar());
    const auto tab1 = findIn(bar(), "tab1");
    const auto tab2 = findIn(bar(), "tab2");
    ASSERT_TRUE(tab1 && tab2);
    EXPECT_EQ(tab1->getParent(), tab2->getParent()) << "one bar holds both";
    // Gives the tab's first label child, or null if it has none, hence the assertion before its
    // text is read.
    const auto titleOf = [](const engine::NodePtr& tab) {
        for (const auto& child : tab->getChildren())
            if (const auto l = std::dynamic_pointer_cast<engine::Label>(child)) return l;
        return std::shared_ptr<engine::Label>();
    };
    ASSERT_TRUE(titleOf(tab2));
    EXPECT_EQ(titleOf(tab2)->getString(), "队伍");

    auto& touches = engine::EventDispatcher::getInstance();
    const engine::Size size = tab2->getContentSize();
    const engine::Vec2 at = tab2->convertToWorldSpace({size.width / 2, size.height / 2});
    // Began and ended are sent separately, because the enlarged state exists only between them and
    // a tap would be over before it could be seen.
    touches.touchBegan(1, at);
    EXPECT_DOUBLE_EQ(tab2->getScale(), 1.05) << "pressed";
    touches.touchEnded(1, at);
    EXPECT_DOUBLE_EQ(tab2->getScale(), 1);
    EXPECT_EQ(bar()->getCurIndex(), 2);
    EXPECT_GT(tab2->getLocalZOrder(), tab1->getLocalZOrder()) << "the chosen tab in front";
    EXPECT_FALSE(findIn(bar(), "panel")->isVisible());
    EXPECT_TRUE(callsOf("TeamCtrl.openTeamView").empty());
    // The team tab is already chosen by the touch above, so this single tap counts as the second
    // one.
    tap(tab2.get());
    EXPECT_EQ(callsOf("TeamCtrl.openTeamView").size(), 1u);
    tap(tab1.get());
    EXPECT_EQ(bar()->getCurIndex(), 1);
    EXPECT_TRUE(findIn(bar(), "panel")->isVisible());
}

TEST_F(EscortSideTest, TheFloorNameIsCentredOnATitleStrip) {
    ASSERT_TRUE(bar());
    const auto strip = findIn(bar(), "title_strip");
    const auto name = findIn(bar(), "floor_name");
    ASSERT_TRUE(strip && name);
    // The two centres are compared in world space, which holds whether or not the nodes share a
    // parent.
    const auto mid = [](const engine::Node& n) {
        const engine::Size s = n.getContentSize();
        return n.convertToWorldSpace({s.width / 2, s.height / 2});
    };
    EXPECT_DOUBLE_EQ(strip->getContentSize().width, 240);
    EXPECT_NEAR(mid(*strip).x, mid(*name).x, 0.5);
    EXPECT_NEAR(mid(*strip).y, mid(*name).y, 0.5);
}

TEST_F(EscortSideTest, TheMonkIsDrawnLargerAndUntouchableWhileHisNodesLive) {
    auto body = engine::Node::create();
    auto area = engine::Widget::create();
    area->setTouchEnabled(true);
    // Replaces the recording link of the fixture with one that hands out real nodes, and only for
    // monster 900, the id side() sends.
    base::FeatureLinks::fill("SceneModel.getMonById", [&](const std::vector<Value>& a) {
        if (a.empty() || a[0].toInt(0) != 900) return Value();
        return record({{"node", Value::object(body)}, {"container", Value::object(area)}});
    });
    side(1, 500, 500);
    // Side data alone brings this about: the monk's body is scaled up, and his touch area is
    // switched off although it was on before.
    EXPECT_DOUBLE_EQ(body->getScale(), 1.3);
    EXPECT_FALSE(area->isTouchEnabled());
    // The test's pointer still keeps the object in memory, so the link goes on handing out a node
    // that the engine has released.
    body->release();
    side(1, 490, 500);  // released nodes are skipped without error
}

}  // namespace
}  // namespace escort_testing
