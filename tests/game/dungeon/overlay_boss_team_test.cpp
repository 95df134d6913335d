// The boss row with its progress bar and the team side bar of the team dungeons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/tab_select_bar.h"
#include "config/config_loader.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/button.h"
#include "game/dungeon/ui/fb_boss_head_ui.h"
#include "game/dungeon/ui/fb_boss_ui.h"
#include "game/dungeon/ui/fb_team_ui.h"
#include "game/dungeon/ui_fixture.h"
#include "game/form/form_ctrl.h"
#include "game/pending_requests.h"
#include "game/scene/scene_model.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using base::FeatureLinks;
using dungeon_testing::DungeonUiTest;
using engine::Value;
using testing_support::record;

// The bosses of a dungeon (13040): {mon_bid, status}, 1 for one already killed.
std::string bosses(const std::vector<std::pair<int64_t, int64_t>>& list, int64_t dungeon) {
    std::string out;
    // The separator is added before every record but the first, and an empty list gives an empty
    // MonList, so the message stays valid JSON.
    for (const auto& [bid, status] : list)
        out += std::string(out.empty() ? "" : ", ") + R"({"mon_bid": )" + std::to_string(bid) +
               R"(, "status": )" + std::to_string(status) + "}";
    return R"([{"send": 13040, "fields": {"Bid": )" + std::to_string(dungeon) +
           R"(, "MonList": [)" + out + "]}}]";
}

// Tests the boss row through the two messages that drive it: the list (13040) builds or refreshes
// the row, a kill (13041) marks a head and recomputes the bar. Monsters 501 to 503 have config
// rows; taps on heads are judged by the walks the scene fixture records.
class BossRowTest : public DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        Value mons = Value::table();
        // The level is the id less 460, so 501 reads as level 41 and the heads' texts differ.
        for (int64_t bid : {501, 502, 503})
            mons.set(bid, record({{"name", Value("妖王" + std::to_string(bid))},
                                  {"lev", Value(bid - 460)},
                                  {"res_id", Value(bid)}}));
        testing_support::ConfigTest::replaceTable("Mon", mons);
        // Added to the table in place, beside the rows already there; its type 10 is what the
        // badge test relies on.
        base::Config::get("Dungeon").set(
            70001,
            record({{"dung_id", Value(70001)}, {"type", Value(10)}, {"type_team", Value(1)}}));
    }
    // The server names the dungeon's bosses: the row on the UI layer.
    std::shared_ptr<game::FbBossUI> show(const std::vector<std::pair<int64_t, int64_t>>& list,
                                         int64_t dungeon = 30001) {
        // Inside the dungeon's map, where the server names its bosses (the main screen's icon
        // bar is hidden there).
        if (!game::SceneModel::getInstance().getIsOnFB()) enterMap(5001);
        play(bosses(list, dungeon));
        const auto row = ctrl.boss_ui;
        // A plain expectation, because a fatal assertion cannot stand in a function that returns a
        // value. The callers assert on the returned row before they use it.
        EXPECT_TRUE(row && row->getParent() == uiLayer().get());
        return row;
    }
    void killed(int64_t bid) {
        play(R"([{"send": 13041, "fields": {"mon_bid": )" + std::to_string(bid) + "}}]");
    }
};

// The row's first head stands 215 in from the screen's right edge and 90 under its top; in the
// newcomer dungeon 115 in.
TEST_F(BossRowTest, TheRowStandsAtItsPlaceUnderTheTopRightCorner) {
    const auto& g = common::GlobalConstants::getInstance();
    const auto row = show({{501, 0}});
    ASSERT_TRUE(row);
    // On a screen 1280 wide with SCREEN_X 0 this would be 1065, and 1165 in the newcomer dungeon.
    EXPECT_DOUBLE_EQ(row->getPositionX(), g.SCREEN_WIDTH - g.SCREEN_X - 215);
    EXPECT_DOUBLE_EQ(row->getPositionY(), g.SCREEN_HEIGHT - 90);
    // The old row is closed and the dungeon set before the new list arrives, so the second row is
    // placed afresh.
    ctrl.openBossUI(false);
    ctrl.setDungBid(10001);
    const auto newcomer = show({{501, 0}}, 10001);
    ASSERT_TRUE(newcomer);
    EXPECT_DOUBLE_EQ(newcomer->getPositionX(), g.SCREEN_WIDTH - g.SCREEN_X - 115);
}

// The row's strip, its heads and its bar stand on the screen, the strip up to its top edge,
// in a plain and in the newcomer dungeon.
TEST_F(BossRowTest, TheStripItsHeadsAndItsBarStandOnTheScreen) {
    const auto& g = common::GlobalConstants::getInstance();
    const engine::Rect screen{0, 0, static_cast<double>(g.SCREEN_WIDTH),
                              static_cast<double>(g.SCREEN_HEIGHT)};
    // Two shapes of the row: three heads with one already killed, and two living ones in the
    // newcomer dungeon.
    struct Case {
        int64_t dungeon;
        std::vector<std::pair<int64_t, int64_t>> list;
    } cases[] = {{30001, {{501, 0}, {502, 0}, {503, 1}}}, {10001, {{501, 0}, {502, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dungeon);
        ctrl.openBossUI(false);
        ctrl.setDungBid(c.dungeon);
        const auto row = show(c.list, c.dungeon);
        ASSERT_TRUE(row && row->row());
        // A moment for the layout to settle before boxes are measured.
        run(0.1);
        const engine::Rect strip = testing_support::screenBox(*row->row());
        EXPECT_TRUE(testing_support::inside(strip, screen)) << testing::PrintToString(strip);
        // Being inside the screen would also hold for a strip hanging lower; this pins it to the
        // edge.
        EXPECT_DOUBLE_EQ(strip.getMaxY(), g.SCREEN_HEIGHT) << "the strip ends at the top edge";
        for (const char* part : {"bar_bg", "bar"}) {
            const engine::Rect box = testing_support::screenBox(*node(row, part));
            EXPECT_TRUE(testing_support::inside(box, strip))
                << part << " " << testing::PrintToString(box);
        }
        // The heads are named from head1 on, so the count starts at 1 and includes the last.
        for (size_t i = 1; i <= c.list.size(); ++i) {
            const auto head = node(row, "head" + std::to_string(i));
            ASSERT_TRUE(head) << i;
            const engine::Rect box = testing_support::screenBox(*head);
            EXPECT_TRUE(testing_support::inside(box, strip))
                << i << " " << testing::PrintToString(box);
        }
    }
}

TEST_F(BossRowTest, TheBarFillsAsBossesFallFullWhenAllButOneHaveFallen) {
    // The percentage is the killed bosses over the total less one, held at 100. Three bosses give
    // 1/2, 2/2 and then 3/2 cut to 100. A single boss has no gap to divide by, and its fall fills
    // the bar at once.
    struct Case {
        std::vector<std::pair<int64_t, int64_t>> list;
        std::vector<int64_t> kills;
        std::vector<double> percents;  // after each kill
    } cases[] = {
        {{{501, 0}}, {501}, {100}},
        {{{501, 0}, {502, 0}, {503, 0}}, {501, 502, 503}, {50, 100, 100}},
        {{{501, 0}, {502, 0}}, {999, 502}, {0, 100}},  // an unknown boss still recomputes
    };
    // Declared outside the loop, since the bar's width is read from the last case's row after it.
    std::shared_ptr<game::FbBossUI> row;
    for (const Case& c : cases) {
        // The row of the case before still stands here; the new list has to start its bar at 0
        // again.
        row = show(c.list);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->getPercent(), 0);
        std::vector<double> got;
        for (int64_t bid : c.kills) {
            killed(bid);
            got.push_back(row->getPercent());
        }
        EXPECT_EQ(got, c.percents) << c.list.size();
    }
    // The last case has two bosses, so one gap and a width of 145.
    EXPECT_EQ(node(row, "bar")->getContentSize().width, 145) << "145 per gap";
}

TEST_F(BossRowTest, HeadsShowTheMonsterKilledStampsAndNoBadgeInAVipDungeon) {
    // 502 comes dead with the list, so its state is known from the start and not through a kill
    // message.
    const auto row = show({{501, 0}, {502, 1}});
    ASSERT_TRUE(row);
    const auto first = row->getHead(501);
    const auto second = row->getHead(502);
    EXPECT_EQ(textOf(first, "name"), "妖王501");
    EXPECT_EQ(textOf(first, "lev"), "41");
    // The second head lies one gap to the left of the first.
    EXPECT_EQ(second->getPositionX(), first->getPositionX() - 145) << "right to left";
    EXPECT_FALSE(node(first, "killed"));
    EXPECT_TRUE(node(second, "killed")) << "a boss already killed shows its stamp";
    // One of two bosses is dead, which would make 100, yet a list alone leaves the bar at 0.
    EXPECT_EQ(row->getPercent(), 0) << "the bar waits for the next kill";
    EXPECT_TRUE(node(first, "lev_badge")->isVisible());

    // The test goes on with the old pointer: the new list refills the same row object, so 501 is
    // gone from it and 503 is found.
    show({{503, 0}}, 70001);
    EXPECT_FALSE(row->getHead(501)) << "a new list replaces the row";
    // Dungeon 70001 has type 10, for which the level badge is hidden.
    EXPECT_FALSE(node(row->getHead(503), "lev_badge")->isVisible());
}

TEST_F(BossRowTest, TheKilledStampIsATextPicture) {
    // The picture is written and the cached lookups dropped before the row is built, so the stamp
    // finds its file.
    testing_support::writePng(writableDir() / "resource" / "txt" / "killed.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    const auto row = show({{502, 1}});
    ASSERT_TRUE(row);
    // The dump of the stamp names the picture it draws, which shows that a picture stands there
    // and not a label.
    const std::string tree = engine::dumpScreenTree(*node(row->getHead(502), "killed"));
    EXPECT_NE(tree.find("txt/killed"), std::string::npos) << tree;
}

// A dungeon of more bosses than the screen holds keeps them all: the row scrolls to the last,
// which shows its own state, and the bar counts the bosses out of view.
TEST_F(BossRowTest, EveryBossOfALongRowIsCountedAndReachedByScrolling) {
    // Only boss 1001 stands in the scene, so a walk to it at the end can be told from taps that do
    // nothing.
    scene.monsters = {
        record({{"id", Value(1)}, {"bid", Value(1001)}, {"x", Value(300)}, {"y", Value(200)}})};
    std::vector<std::pair<int64_t, int64_t>> list;
    // Bosses 1001 to 1100, the last one already dead.
    for (int64_t i = 1; i <= 100; ++i)
        list.emplace_back(1000 + i, i == 100 ? 1 : 0);
    const auto row = show(list);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getTotal(), 100);
    ASSERT_TRUE(row->getHead(1001));
    EXPECT_FALSE(row->getHead(1100)) << "far from the part shown";
    // Heads exist only around the part shown; the limit of 30 guards against building the hundred
    // at once.
    size_t made = 0;
    for (int64_t i = 1; i <= 100; ++i)
        made += row->getHead(1000 + i) != nullptr;
    EXPECT_LE(made, 30u);
    // Ten kills, 1090 to 1099, and the boss dead from the start make 11 of 99.
    for (int64_t i = 90; i <= 99; ++i)
        killed(1000 + i);
    EXPECT_NEAR(row->getPercent(), 11.0 / 99 * 100, 1e-9) << "out of view, still counted";
    // Every drag begins on a head, where the player's finger lands.
    testing_support::dragCellsToEnd(*row->row(), {500, 0});
    run(0.1);
    const auto last = row->getHead(1100);
    ASSERT_TRUE(last) << "the last boss, reached by scrolling";
    EXPECT_TRUE(node(last, "killed"));
    tapNamed(last, "head_bg");
    EXPECT_TRUE(scene.walks.empty()) << "a boss that fell: no walk";
    // 1095 fell before the row was scrolled to it, so its head has to take the state from the
    // row's own record when it is shown.
    ASSERT_TRUE(row->getHead(1095));
    EXPECT_TRUE(node(row->getHead(1095), "killed"));
    EXPECT_FALSE(row->getHead(1001)) << "the first heads went";
    // The way back: the first head was dropped meanwhile, and it must return alive and lead to the
    // right boss.
    testing_support::dragCellsToEnd(*row->row(), {-500, 0});
    run(0.1);
    ASSERT_TRUE(row->getHead(1001));
    EXPECT_FALSE(node(row->getHead(1001), "killed"));
    tapNamed(row->getHead(1001), "head_bg");
    EXPECT_EQ(scene.walkedBids(), std::vector<int64_t>{1001}) << "the first boss, reached back";
}

// The same dungeon's bosses again (a state push) while the player has scrolled the row and a
// finger presses a head: the row stays where it was scrolled, the heads take the new states, and
// the lift walks to the pressed boss.
TEST_F(BossRowTest, TheSameBossesAgainKeepTheScrollAndTheHeadUnderAFinger) {
    // The boss to be pressed, 1099, must be in the scene, or the lift could not lead to a walk.
    scene.monsters = {
        record({{"id", Value(1)}, {"bid", Value(1099)}, {"x", Value(300)}, {"y", Value(200)}})};
    std::vector<std::pair<int64_t, int64_t>> list;
    for (int64_t i = 1; i <= 100; ++i)
        list.emplace_back(1000 + i, 0);
    const auto row = show(list);
    ASSERT_TRUE(row);
    testing_support::dragCellsToEnd(*row->row(), {500, 0});
    run(0.1);
    // Remembered after the drag has come to rest, to be compared once the new list has arrived.
    const engine::Vec2 scrolled = row->row()->getInnerContainerPosition();
    ASSERT_TRUE(row->getHead(1099));
    const auto face = row->getHead(1099)->findDescendantByName("head_bg");
    ASSERT_TRUE(face);
    // The point is taken before the list comes again, and press and lift both use it, so the
    // gesture counts as a tap and not as a drag.
    const engine::Vec2 at = testing_support::centreOf(*face);
    // A head may exist just outside the part shown, where a press would not reach it.
    ASSERT_TRUE(row->row()->hitTest(at)) << "the head stands in the part shown";
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    // The ids stay the same and only a state differs, which makes the message a refresh and not a
    // new row.
    list.back().second = 1;  // the last boss fell meanwhile
    play(bosses(list, 30001));
    EXPECT_EQ(row->row()->getInnerContainerPosition(), scrolled);
    ASSERT_TRUE(row->getHead(1100));
    EXPECT_TRUE(node(row->getHead(1100), "killed"));
    // The lift completes the tap only if the head that took the press is still there; a head
    // rebuilt by the refresh would never have been pressed.
    touches.touchEnded(1, at);
    EXPECT_EQ(scene.walkedBids(), std::vector<int64_t>{1099}) << "the pressed head was tapped";
}

TEST_F(BossRowTest, ATapOnALivingBossInTheSceneWalksToIt) {
    scene.monsters = {
        record({{"id", Value(1)}, {"bid", Value(501)}, {"x", Value(300)}, {"y", Value(200)}}),
        record({{"id", Value(2)}, {"bid", Value(502)}, {"x", Value(600)}, {"y", Value(200)}})};
    // Two different reasons not to walk: 502 stands in the scene but is dead, 503 lives but is not
    // in the scene.
    const auto row = show({{501, 0}, {502, 1}, {503, 0}});
    ASSERT_TRUE(row);
    tapNamed(row->getHead(502), "head_bg");
    tapNamed(row->getHead(503), "head_bg");
    EXPECT_TRUE(scene.walks.empty()) << "killed or absent: no walk";
    tapNamed(row->getHead(501), "head_bg");
    ASSERT_EQ(scene.walkedBids(), std::vector<int64_t>{501});
    // The walk goes to the monster's place in the scene, x 300.
    EXPECT_EQ(scene.walks[0]["pos"]["x"].toInt(), 300);
}

TEST_F(BossRowTest, TheRowHidesInBattlesAndGoesOnLeavingTheDungeonMaps) {
    const auto row = show({{501, 0}});
    ASSERT_TRUE(row);
    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_FALSE(row->isVisible());
    // The row comes back only after the result and the finish display, hence the 1.2 seconds.
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(1.2);
    EXPECT_TRUE(row->isVisible());
    // Entering a dungeon map again keeps the row; only the map outside takes it away.
    enterMap(5001);
    EXPECT_TRUE(ctrl.boss_ui);
    enterMap(1001);
    EXPECT_FALSE(ctrl.boss_ui);
    // The local pointer keeps the object alive, so its missing parent can still be checked.
    EXPECT_FALSE(row->getParent());
}

// With the shipped maps: a demon tower floor is a dungeon map, the capital is none.
TEST_F(BossRowTest, OnTheShippedMapsTheRowStaysOnATowerFloorAndGoesInTheCapital) {
    // Loaded before the first map is entered, since the map's config decides whether it counts as
    // a dungeon.
    ASSERT_TRUE(config::ConfigLoader::loadDataModule("config/config_map"));
    const auto row = show({{501, 0}});
    ASSERT_TRUE(row);
    enterMap(21000);
    EXPECT_TRUE(ctrl.boss_ui);
    enterMap(10003);
    EXPECT_FALSE(ctrl.boss_ui);
}

// Tests the side bar of the team dungeons: which tabs it has, the member rows, the formation
// ribbon, the ask for the team window and the slide. Entering a map opens the bar and leaving it
// closes the bar; team data (13200) and formation answers (14003) change it in between. The
// helpers search the node tree by kind, name or text, so they depend on those names.
class TeamBarTest : public DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        // Only formations 1 and 3 have names, the two the ribbon tests expect.
        Value types = Value::table();
        types.set(1, testing_support::record({{"f_type", Value(1)}, {"name", Value("普通阵")}}));
        types.set(3, testing_support::record({{"f_type", Value(3)}, {"name", Value("雁行阵")}}));
        testing_support::ConfigTest::replaceTable("FormationType", types);
        const auto common = writableDir() / "resource" / "common";
        // The tabs and the ribbon get pictures with a known size, so that taps land on them and
        // the layout can be measured.
        for (const char* tab : {"btn3_select.png", "btn3_unselect.png"})
            testing_support::writePng(common / tab, 110, 48);
        testing_support::writePng(common / "bg_label.png", 50, 50);
        // Counts the requests for the team window instead of opening one.
        FeatureLinks::fill("TeamCtrl.openTeamView", [this](const auto&) {
            ++teamWindows;
            return Value();
        });
    }
    // Enters the team dungeon `bid` (20001 Gao village, 40001 eagle gorge): its side bar.
    std::shared_ptr<game::FbTeamUI> enter(int64_t bid) {
        // The dungeon is set before the map is entered, because it decides which bar opens. The
        // result is null when no bar stands.
        ctrl.setDungBid(bid);
        enterMap(5001);
        return std::dynamic_pointer_cast<game::FbTeamUI>(onScreen("fb_team_ui"));
    }
    // The eagle gorge's own page on the bar.
    static engine::NodePtr page(const std::shared_ptr<game::FbTeamUI>& bar) {
        // Searches direct children only; a bar without the page, as in the Gao village, gives
        // null.
        for (const auto& child : bar->getChildren())
            if (std::string(child->kind()) == "YcjSideUI") return child;
        return nullptr;
    }
    // The member rows shown, top first.
    static std::vector<engine::NodePtr> rows(const std::shared_ptr<game::FbTeamUI>& bar) {
        std::vector<engine::NodePtr> out;
        // The lambda calls itself, which needs a named std::function taken by reference.
        const std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
            // A row is known by its "lev" child. Hidden rows are left out, so the list is empty
            // while another tab is open.
            if (n->getChildByName("lev") && n->isVisibleInTree()) out.push_back(n);
            for (const auto& child : n->getChildren())
                walk(child);
        };
        walk(node(bar, "member_list"));
        // World y grows upwards, so the greater value is the higher row.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a->convertToWorldSpace({0, 0}).y > b->convertToWorldSpace({0, 0}).y;
        });
        return out;
    }
    static std::vector<std::string> levels(const std::shared_ptr<game::FbTeamUI>& bar) {
        std::vector<std::string> out;
        for (const auto& row : rows(bar))
            out.push_back(textOf(row, "lev"));
        return out;
    }
    // The own role (7, level 31) leads role 8 (level 32).
    void teamOfTwo() {
        play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3", "leader_id": 7,
                   "leader_srv_id": "s1_3", "team_member_list": [
               {"member_id": 7, "member_srv_id": "s1_3", "member_lev": 31},
               {"member_id": 8, "member_srv_id": "s1_3", "member_lev": 32}]}}])");
    }
    // The server's answer to a formation choice (14003) for the line-up kind `kind`, which the
    // tower window sets (2 in a team).
    void formationChosen(int64_t kind, int64_t type) {
        // The answer carries only the formation, not the line-up it was chosen for, so the kind
        // has to stand in the controller before the answer is played.
        game::FormCtrl::getInstance().type = kind;
        play(R"([{"send": 14003, "fields": {"tips": 1, "msg": "", "flag": 1, "s_type": )" +
             std::to_string(type) + "}}]");
    }
    // The team tab's corner ribbon (its one shown label besides the title), or nothing.
    static std::shared_ptr<base::SizedLabel> ribbonLabel(
        const std::shared_ptr<game::FbTeamUI>& bar) {
        std::shared_ptr<base::SizedLabel> found;
        const std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
            // Empty labels, hidden ones and the tab's own title are passed over; what is left is
            // the ribbon.
            if (const auto l = std::dynamic_pointer_cast<base::SizedLabel>(n);
                l && !l->getString().empty() && l->getString() != "队伍" && l->isVisibleInTree())
                found = l;
            for (const auto& child : n->getChildren())
                walk(child);
        };
        if (const auto tab = node(bar, "tab_team")) walk(tab);
        return found;
    }
    static std::string ribbon(const std::shared_ptr<game::FbTeamUI>& bar) {
        const auto label = ribbonLabel(bar);
        return label ? label->getString() : std::string();
    }
    // Raised by the link filled in SetUp.
    int teamWindows = 0;
};

TEST_F(TeamBarTest, GaoVillageHasTheTeamTabOnlyAndTheEagleGorgeOpensOnItsPage) {
    const auto glz = enter(20001);
    ASSERT_TRUE(glz);
    // The Gao village has no page of its own, so the team tab is the only one and its list shows
    // from the start.
    EXPECT_FALSE(node(glz, "tab_fb"));
    EXPECT_TRUE(node(glz, "tab_team"));
    EXPECT_TRUE(node(glz, "member_list")->isVisible());
    EXPECT_FALSE(page(glz));
    EXPECT_EQ(glz->getParent(), uiLayer().get());
    // Leaves the dungeon maps, so that the first bar is gone before the eagle gorge's opens.
    enterMap(1001);

    const auto ycj = enter(40001);
    ASSERT_TRUE(ycj);
    EXPECT_EQ(ycj->getCurIndex(), 1);
    ASSERT_TRUE(page(ycj));
    EXPECT_TRUE(page(ycj)->isVisible());
    EXPECT_FALSE(node(ycj, "member_list")->isVisible());
    EXPECT_EQ(requests(13200), 2u) << "each opening asks for the team";
}

TEST_F(TeamBarTest, LeavingTheDungeonTakesTheBarAwayAndItFollowsNoTeamUpdate) {
    const auto bar = enter(20001);
    ASSERT_TRUE(bar);
    // A touch on the tab already open asks for the team window; the data that could answer it
    // comes only after the bar has gone.
    tapNamed(bar, "tab_team");
    enterMap(1001);
    EXPECT_FALSE(bar->getParent());
    EXPECT_FALSE(onScreen("fb_team_ui"));
    teamLedBy(7);
    EXPECT_EQ(teamWindows, 0) << "a deleted bar follows no team update";
}

TEST_F(TeamBarTest, TheTeamTabListsMembersAndATouchOnItOpensTheTeamWindow) {
    const auto bar = enter(40001);
    ASSERT_TRUE(bar);
    // Chosen before there is a team; the ribbon has to remember it until the members come.
    formationChosen(2, 3);
    teamOfTwo();
    EXPECT_TRUE(levels(bar).empty()) << "rows only on the team tab";
    EXPECT_EQ(ribbon(bar), "雁行阵") << "the formation badge shows with members";

    // The bar opened on its page, so this touch switches tabs and asks for no window.
    tapNamed(bar, "tab_team");
    EXPECT_EQ(bar->getCurIndex(), 2);
    EXPECT_FALSE(page(bar)->isVisible());
    teamOfTwo();
    EXPECT_EQ(levels(bar), (std::vector<std::string>{"Lv.31", "Lv.32"}));
    const auto shownRows = rows(bar);
    ASSERT_EQ(shownRows.size(), 2u);
    const double h = shownRows[0]->getContentSize().height;
    const auto list = node(bar, "member_list");
    // Heights are taken as world positions, since the bar is scaled and the row's own units would
    // not match the list's.
    const double listTop = list->convertToWorldSpace({0, list->getContentSize().height}).y;
    EXPECT_NEAR(shownRows[0]->convertToWorldSpace({0, h}).y, listTop, 0.01)
        << "the first member shows whole at the list's top";
    // One row lower means the row's height and a gap of 5, both scaled. With a height of 50 and
    // scale 1 the second row begins 55 below the list's top.
    EXPECT_NEAR(shownRows[1]->convertToWorldSpace({0, h}).y, listTop - (h + 5) * bar->getScale(),
                0.01);
    EXPECT_EQ(teamWindows, 0) << "switching while in a team only lists";

    // The second touch finds the tab already open, and this one asks for the window.
    tapNamed(bar, "tab_team");
    EXPECT_EQ(teamWindows, 0) << "the window waits for the fresh team data";
    teamLedBy(7);
    EXPECT_EQ(teamWindows, 1);
    // The first answer has used up the ask, so further team data only refreshes the list.
    teamLedBy(7);
    EXPECT_EQ(teamWindows, 1) << "once per touch";
}

// The window a touch on the team tab asked for opens on the answer to that ask only: an ask
// lost with the connection, or never answered, opens nothing when the team comes later.
TEST_F(TeamBarTest, AnAskForTheTeamWindowLostOrUnansweredOpensNothingLater) {
    const auto bar = enter(40001);
    ASSERT_TRUE(bar);
    // This touch only switches to the team tab; the three touches below are the ones that ask.
    tapNamed(bar, "tab_team");
    teamOfTwo();
    ASSERT_EQ(teamWindows, 0);

    tapNamed(bar, "tab_team");
    // A new connection drops the open ask, so the team data that follows answers nothing.
    reconnect();
    teamLedBy(7);
    EXPECT_EQ(teamWindows, 0) << "the ask went with the connection";

    tapNamed(bar, "tab_team");
    // One second past the longest wait for an answer, so the ask has run out when the data comes.
    run(game::PendingRequestsBase::kAnswerSeconds + 1);
    teamLedBy(7);
    EXPECT_EQ(teamWindows, 0) << "the ask waited no longer than an answer may take";

    // After two asks that came to nothing, a new one must work as usual.
    tapNamed(bar, "tab_team");
    teamLedBy(7);
    EXPECT_EQ(teamWindows, 1) << "an answered ask still opens the window";
}

TEST_F(TeamBarTest, TheTeamTabsCornerRibbonNamesTheTeamFormationOnlyWithATeam) {
    const auto bar = enter(20001);
    ASSERT_TRUE(bar);
    EXPECT_EQ(ribbon(bar), "") << "no team: no ribbon";
    // The choice is kept without showing: the ribbon needs both a formation and a team.
    formationChosen(2, 3);
    EXPECT_EQ(ribbon(bar), "") << "a team formation without a team: no ribbon";
    teamOfTwo();
    const auto label = ribbonLabel(bar);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "雁行阵") << "the formation of the team line-up";
    // Kind 1 is the own line-up. Its answer looks like a team's, and only the kind keeps it from
    // changing the ribbon.
    formationChosen(1, 1);
    EXPECT_EQ(ribbon(bar), "雁行阵") << "the own line-up's choice leaves the team's";
    // The team's formation goes from 3 to 0, which has no row in the table and is shown under the
    // name of formation 1.
    formationChosen(2, 0);
    EXPECT_EQ(ribbon(bar), "普通阵") << "the team's new choice shows at once; 0 reads as 1";
    // The ribbon is the tab's own: slanted across its upper-left corner.
    const auto tab = node(bar, "tab_team");
    EXPECT_DOUBLE_EQ(label->getRotation(), -45);
    // The label is turned, so its centre is carried through world coordinates into the tab's own;
    // there it must lie in the left and upper halves.
    const engine::Vec2 at = tab->convertToNodeSpace(label->convertToWorldSpace(
        {label->getContentSize().width / 2, label->getContentSize().height / 2}));
    EXPECT_LT(at.x, tab->getContentSize().width / 2);
    EXPECT_GT(at.y, tab->getContentSize().height / 2);
}

// The eagle gorge's page hangs 46 under the bar's top, at its left edge, wholly on the screen,
// and the wave's reward cells stand on the page.
TEST_F(TeamBarTest, TheEagleGorgePageHangsUnderTheTabsWithItsRewardCellsOnTheScreen) {
    // The tables are replaced before the bar opens, so the page finds its wave and its limits when
    // it is built.
    Value waves = Value::table();
    waves.set(3, record({{"item", Value::array({Value(10001), Value(10003)})}}));
    testing_support::ConfigTest::replaceTable("YCJ", waves);
    testing_support::ConfigTest::replaceTable(
        "YcjOther",
        record({{"limit", Value(2)}, {"max_wave", Value(10)}, {"npc_hp", Value(1000)}}));
    const auto bar = enter(40001);
    ASSERT_TRUE(bar && page(bar));
    // Round 3 picks the row set above, whose two items fill the two cells.
    play(R"([{"send": 13031, "fields": {"bid": 40001, "round_num": 3, "cur_hp": 250}}])");
    run(0.1);
    const auto& g = common::GlobalConstants::getInstance();
    const engine::Rect screen{0, 0, static_cast<double>(g.SCREEN_WIDTH),
                              static_cast<double>(g.SCREEN_HEIGHT)};
    const engine::Rect barBox = testing_support::screenBox(*bar);
    const engine::Rect pageBox = testing_support::screenBox(*page(bar));
    // The 46 are in the bar's own units, so they shrink or grow with its scale.
    EXPECT_DOUBLE_EQ(pageBox.getMaxY(), barBox.getMaxY() - 46 * bar->getScale())
        << testing::PrintToString(pageBox);
    EXPECT_DOUBLE_EQ(pageBox.getMinX(), barBox.getMinX());
    EXPECT_TRUE(testing_support::inside(pageBox, screen)) << testing::PrintToString(pageBox);
    for (const char* name : {"item1", "item2"}) {
        const auto cell = node(page(bar), name);
        ASSERT_TRUE(cell && cell->isVisible()) << name;
        const engine::Rect box = testing_support::screenBox(*cell);
        EXPECT_TRUE(testing_support::inside(box, pageBox))
            << name << " " << testing::PrintToString(box);
    }
}

// On every width the bar hangs from the screen's top left corner: a finger reaches both tabs and
// the arrow slides it aside and back.
TEST_F(TeamBarTest, OnEveryWidthAFingerReachesTheTabsAndTheArrow) {
    // The arrow gets a picture of 30 by 60, big enough for a finger to hit.
    testing_support::writePng(writableDir() / "resource" / "sidebar" / "sidebar_arrow.png", 30, 60);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The bar of the round before is closed before the width changes, so every round builds
        // its bar at the new width.
        enterMap(1001);
        testing_support::ScreenWidth screen(width);
        const auto bar = enter(40001);
        ASSERT_TRUE(bar);
        EXPECT_NEAR(testing_support::screenBox(*bar).getMinX(),
                    testing_support::visibleArea().getMinX(), 1)
            << "at the left edge";
        // The page is tab 1 and the team list tab 2; going to 2 and back proves that both can be
        // touched.
        testing_support::fingerOnScreen(*node(bar, "tab_team"));
        EXPECT_EQ(bar->getCurIndex(), 2);
        testing_support::fingerOnScreen(*node(bar, "tab_fb"));
        EXPECT_EQ(bar->getCurIndex(), 1);
        testing_support::fingerOnScreen(*node(bar, "arrow"));
        // The slide needs up to a quarter of a second, and the arrow takes no tap before it is
        // over.
        run(0.25);
        EXPECT_TRUE(bar->getIsLeft());
        // The bar is aside now, so this also shows that its arrow is still within reach.
        testing_support::fingerOnScreen(*node(bar, "arrow"));
        run(0.25);
        EXPECT_FALSE(bar->getIsLeft());
        // Leaves the dungeon while the width still holds, so the bar closes under the width it was
        // opened with.
        enterMap(1001);
    }
}

TEST_F(TeamBarTest, TheArrowSlidesTheBarAsideAndBackIgnoringTapsMidSlide) {
    const auto bar = enter(20001);
    ASSERT_TRUE(bar);
    const double home = bar->getPositionX();
    // The second call falls into the slide begun by the first and must be ignored; were it obeyed,
    // the bar would turn back or move twice as far.
    bar->moveView();
    bar->moveView();
    run(0.25);
    EXPECT_TRUE(bar->getIsLeft());
    EXPECT_DOUBLE_EQ(bar->getPositionX(), home - 118) << "one slide, the arrow left on screen";
    // The arrow is mirrored while the bar is aside, so it points the way the next slide goes.
    EXPECT_EQ(node(bar, "arrow")->getScaleX(), -1);
    // The member list is hidden while the bar is aside and returns with it.
    EXPECT_FALSE(node(bar, "member_list")->isVisible());
    bar->moveView();
    run(0.25);
    EXPECT_FALSE(bar->getIsLeft());
    EXPECT_DOUBLE_EQ(bar->getPositionX(), home);
    EXPECT_EQ(node(bar, "arrow")->getScaleX(), 1);
    EXPECT_TRUE(node(bar, "member_list")->isVisible());
}

}  // namespace
