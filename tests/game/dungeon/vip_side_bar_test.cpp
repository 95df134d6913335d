// The side bar inside a single dungeon: patrol button, guard, rewards.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/vip/vip_fb_sider_bar.h"
#include "game/dungeon/vip_fixture.h"
#include "game/game_events.h"
#include "game/mission/mission_ctrl.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::VipTest;
using engine::Value;
using testing_support::record;

// Stages a dungeon with a guard for the side bar. The two feature links stand in for the scene:
// one answers monster lookups from scene.monsters, the other writes down which monsters were given
// a sign. Tables, monsters and links are all in place before the map is entered, because entering
// it can already open the bar.
class VipSideBarTest : public VipTest {
  protected:
    void SetUp() override {
        VipTest::SetUp();
        Value dungeons = base::Config::get("Dungeon");
        // The table is edited in place and never put back, which works because a Value handle
        // shares its table. Four rewards here against two for 70501 let a test go from a longer
        // list to a shorter one.
        dungeons[70001].set("show_drop",
                            Value::array({Value(501), Value(502), Value(503), Value(504)}));
        dungeons[70501].set("show_drop", Value::array({Value(601), Value(602)}));
        Value mons = Value::table();
        mons.set(12502, record({{"name", Value("白骨精")}, {"res_id", Value("1250")}}));
        testing_support::ConfigTest::replaceTable("Mon", mons);
        // Monster 9 carries the guard's bid 12502, the one named in the Mon table above; monster
        // 10 is an ordinary one with no row there.
        scene.monsters = {record({{"id", Value(9)}, {"bid", Value(12502)}}),
                          record({{"id", Value(10)}, {"bid", Value(300)}})};
        // Reads scene.monsters at call time, so later changes to the list are seen. An unknown id,
        // or a call with no arguments, gives a nil Value.
        base::FeatureLinks::fill("SceneModel.getMonById", [this](const std::vector<Value>& a) {
            for (const Value& m : scene.monsters)
                if (!a.empty() && m["id"] == a[0]) return m;
            return Value();
        });
        // Records the ids in call order; a call without arguments is kept as 0 rather than lost.
        base::FeatureLinks::fill("SceneModel.addMonTopObj", [this](const std::vector<Value>& a) {
            signs.push_back(a.empty() ? 0 : a[0].toInt());
            return Value();
        });
        // In the dungeon's map, where the bar stands (the main screen's icon bar is hidden).
        enterMap(5001);
    }
    // Valid only while the bar is open: closing it empties ctrl.vipSideBar, and this dereferences
    // without a check.
    game::VipFbSiderBar& bar() { return *ctrl.vipSideBar; }
    std::vector<int64_t> signs;
};

// Follows two flags together: the bar's own is_auto and the AutoFight singleton's state. A map
// change must restore whichever state the bar was left in, so it is tried once with the patrol off
// and once with it on.
TEST_F(VipSideBarTest, ThePatrolStartsFollowsThePatrolAndComesBackAfterAMapChange) {
    ctrl.dung_bid = 70001;
    ctrl.openVipSideBar(true);
    ASSERT_TRUE(ctrl.vipSideBar);
    EXPECT_TRUE(bar().is_auto);
    EXPECT_TRUE(game::AutoFight::getInstance().isAuto()) << "started on creation";
    EXPECT_EQ(bar().bossBid, 12502);

    patrolRunsOutOfMonsters();
    EXPECT_FALSE(bar().is_auto);
    EXPECT_FALSE(game::AutoFight::getInstance().isAuto());
    enterMap(5001);
    EXPECT_FALSE(game::AutoFight::getInstance().isAuto()) << "off stays off after a map change";

    tap(find("boss_head").get());
    EXPECT_TRUE(bar().is_auto) << "a tap on the guard switches the patrol on";
    // The second tap tells a switch from a toggle: a toggle would turn the patrol off here.
    tap(find("boss_head").get());
    EXPECT_TRUE(bar().is_auto) << "and only on";
    enterMap(5001);
    EXPECT_TRUE(game::AutoFight::getInstance().isAuto()) << "on is started again";
    // Stopped on the singleton, not through the bar, so is_auto can only change if the bar hears
    // of it.
    game::AutoFight::getInstance().cancel();
    EXPECT_FALSE(bar().is_auto) << "the button follows a patrol stopped elsewhere";

    ctrl.openVipSideBar(false);
    EXPECT_FALSE(ctrl.vipSideBar);
}

TEST_F(VipSideBarTest, TheNameStripAndThePanelTakeTheirSizes) {
    ctrl.dung_bid = 70001;
    ctrl.openVipSideBar(true);
    ASSERT_TRUE(ctrl.vipSideBar);
    const struct {
        const char* name;
        engine::Size size;
    } cases[] = {{"name_strip", {153, 63}}, {"panel", {160, 300}}};
    for (const auto& c : cases) {
        const auto n = find(c.name);
        ASSERT_TRUE(n) << c.name;
        EXPECT_EQ(n->getContentSize().width, c.size.width) << c.name;
        EXPECT_EQ(n->getContentSize().height, c.size.height) << c.name;
    }
}

// On every width the bar stands by its lower-left corner at the visible area's left edge, 308
// up, whole on the screen; a finger on its arrow slides the panel wholly off that edge and back.
TEST_F(VipSideBarTest, TheBarStandsAtTheLeftEdgeAndFoldsOffIt) {
    // Written before any bar is opened, so the arrow finds its picture when it is built.
    testing_support::writeSmallPictures(writableDir(), {"fb_common/fb_arrow"});
    ctrl.dung_bid = 70001;
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Lives for one pass of the loop; the bar is opened and closed within it, so no bar
        // outlives the width it was laid out for.
        testing_support::ScreenWidth screen(width);
        ctrl.openVipSideBar(true);
        ASSERT_TRUE(ctrl.vipSideBar);
        const auto& g = common::GlobalConstants::getInstance();
        const engine::Rect box = testing_support::screenBox(bar());
        EXPECT_NEAR(box.getMinX(), g.SCREEN_X, 0.5);
        EXPECT_NEAR(box.getMinY(), 308, 0.5);
        EXPECT_TRUE(testing_support::inside(box, testing_support::visibleArea()))
            << ::testing::PrintToString(box);
        const auto content = bar().getChildByName("content");
        ASSERT_TRUE(content);
        const auto panel = content->getChildByName("panel");
        const auto arrow = bar().getChildByName("arrow");
        ASSERT_TRUE(panel && arrow);
        // The panel has to start on the screen, or the check after the fold would pass without any
        // slide.
        EXPECT_GE(testing_support::screenBox(*panel).getMinX(), g.SCREEN_X - 0.5);
        testing_support::fingerOnScreen(*arrow);
        // Lets the slide run out before positions are read.
        play(R"([{"wait": 0.6}])");
        // Folded means the panel's right edge has reached the visible area's left edge, give or
        // take half a unit.
        EXPECT_LE(testing_support::screenBox(*panel).getMaxX(), g.SCREEN_X + 0.5)
            << "still on the screen";
        testing_support::fingerOnScreen(*arrow);
        play(R"([{"wait": 0.6}])");
        EXPECT_NEAR(testing_support::screenBox(*panel).getMinX(), box.getMinX(), 0.5)
            << "back in place";
        // Opening again would keep the existing bar and its cells, so it is closed to make the
        // next width build a new one.
        ctrl.openVipSideBar(false);
    }
}

TEST_F(VipSideBarTest, RewardCellsAreReusedAndTheGuardIsAnnounced) {
    ctrl.dung_bid = 70001;
    ctrl.openVipSideBar(true);
    EXPECT_EQ(bar().items().size(), 4u);
    ctrl.dung_bid = 70501;
    ctrl.openVipSideBar(true, 2);
    // Going from four rewards to two keeps all four cells: indexes 0 and 1 are filled, 2 and 3
    // only hidden.
    ASSERT_EQ(bar().items().size(), 4u) << "cells are reused";
    EXPECT_TRUE(bar().items()[1]->getRoot()->isVisible());
    EXPECT_FALSE(bar().items()[2]->getRoot()->isVisible());
    EXPECT_FALSE(bar().items()[3]->getRoot()->isVisible());

    ctrl.dung_bid = 70001;
    ctrl.openVipSideBar(true);
    auto& bus = services::GlobalEvent::getInstance();
    // Each event carries a monster's id, then its bid. 10 is present but no guard, 9 is the guard,
    // and 77 is not in scene.monsters, so its lookup gives nil and it gets no sign.
    bus.Fire(game::SceneEvent::SCENE_ADDMON, {Value(10), Value(300)});
    bus.Fire(game::SceneEvent::SCENE_ADDMON, {Value(9), Value(12502)});
    bus.Fire(game::SceneEvent::SCENE_ADDMON, {Value(77), Value(1)});
    EXPECT_EQ(signs, (std::vector<int64_t>{10, 9})) << "every present monster gets the sign";
    // The name in the banner comes from the Mon row of bid 12502.
    EXPECT_EQ(labelOn(game::MissionCtrl::kBannerName), "烟雾散去，白骨精傲立其中，小心为上！");
}

// Entering a VIP single dungeon's map: the reward cells stand inside the 160-wide panel, the
// first one's left edge 16 in and the next 85 on, under the "本关奖励" title.
TEST_F(VipSideBarTest, TheRewardCellsStandInsideThePanelUnderTheirTitle) {
    // Nothing opens the bar by hand here: the dungeon is set first and entering its map brings the
    // bar up.
    ctrl.setDungBid(70001);
    enterMap(5001);
    ASSERT_TRUE(ctrl.vipSideBar);
    const auto panel = find("panel");
    ASSERT_TRUE(panel);
    const auto title = find("本关奖励", true);
    ASSERT_TRUE(title);
    // Read on the screen: the cells lie in a row of their own on the panel.
    const engine::Rect on = testing_support::screenBox(*panel);
    // By the formula the left edges lie at 16 and 101 from the panel's own.
    for (size_t i = 0; i < 2; ++i) {
        const auto box = testing_support::screenBox(*bar().items()[i]->getRoot());
        EXPECT_DOUBLE_EQ(box.getMinX() - on.getMinX(), 16 + 85 * static_cast<double>(i)) << i;
        // Y grows upwards, so "under" means the cell's top is below the title's bottom.
        EXPECT_LT(box.getMaxY(), testing_support::screenBox(*title).getMinY())
            << i << " under the title";
        EXPECT_GT(box.getMinY(), on.getMinY()) << i;
    }
    // Only the first cell is held to the right edge: the second starts at 101, which leaves it 59
    // of the panel's 160.
    EXPECT_LE(testing_support::screenBox(*bar().items()[0]->getRoot()).getMaxX(), on.getMaxX());
}

// Inside the dungeon, with four rewards, the level's reward cells stand in one row under their
// title, above the patrol button: a finger drags the row to each, which then stands whole inside
// the panel and opens its item's tips on a touch, and the patrol button still takes its touch.
TEST_F(VipSideBarTest, EachRewardCellIsReachedInsideThePanelAndOpensItsTips) {
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn1.png", 120, 50);
    // Drops remembered file lookups, so the picture just written is found when the bar is built.
    engine::FileUtils::getInstance().purgeCachedEntries();
    giveItemRows({501, 502, 503, 504});
    ctrl.setDungBid(70001);
    enterMap(5001);
    ASSERT_TRUE(ctrl.vipSideBar);
    ASSERT_EQ(bar().items().size(), 4u);
    // Panel, title and button stay put while the row scrolls, so their boxes are read once; a
    // cell's box is read anew after each drag.
    const engine::Rect panel = testing_support::screenBox(*find("panel"));
    const engine::Rect title = testing_support::screenBox(*find("本关奖励", true));
    const engine::Rect button = testing_support::screenBox(*find("auto_btn"));
    // Two parents up from a cell: its direct parent is what the scroll view holds. A change in
    // that nesting makes the cast null and stops the test below.
    auto* row =
        dynamic_cast<engine::ScrollView*>(bar().items()[0]->getRoot()->getParent()->getParent());
    ASSERT_TRUE(row) << "the cells lie in a row that scrolls";
    // Holding the previous tips keeps that object alive, so a new one cannot reuse its address and
    // the comparison of pointers stays meaningful.
    std::shared_ptr<game::GoodsTips> last;
    for (size_t i = 0; i < bar().items().size(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i + 1));
        const auto cell = bar().items()[i]->getRoot();
        // Measures afresh on every call, which lets it serve as the stop condition of the drag.
        const auto whole = [&] {
            return testing_support::inside(testing_support::screenBox(*cell), panel);
        };
        // Drags leftwards in steps of 40. With cells 85 apart the third starts at 186 and the
        // fourth at 271, both beyond the 160-wide panel until the row moves.
        if (!whole()) testing_support::dragCellsUntil(*row, {-40, 0}, whole);
        const engine::Rect box = testing_support::screenBox(*cell);
        EXPECT_TRUE(whole()) << testing::PrintToString(box);
        EXPECT_LE(box.getMaxY(), title.getMinY()) << "under the title";
        EXPECT_GE(box.getMinY(), button.getMaxY()) << "above the patrol button";
        // With the earlier tips closed, open tips after the tap can only come from that tap.
        if (last && last->isOpen()) last->close();
        tap(cell.get());
        const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
        ASSERT_TRUE(tips && tips->isOpen());
        EXPECT_NE(tips, last) << "tips of its own";
        last = tips;
    }
    if (last && last->isOpen()) last->close();
    // The patrol is on since the bar was created, so the touch below has a state to turn off.
    ASSERT_TRUE(bar().is_auto);
    // Sent to a screen point instead of a node, so anything lying over the button would take the
    // touch and fail the test.
    engine::EventDispatcher::getInstance().tap({button.getMidX(), button.getMidY()});
    EXPECT_FALSE(bar().is_auto) << "the patrol button takes its touch";
}

}  // namespace
