/*
 * Checks the dice hunt from its arithmetic up to its windows. Plain tests cover the way round the
 * ring, the length of a jump and the board's lattice; the others open the window through openOn(),
 * answer throws with scripted messages and let the clock run. step() moves time in frame-sized
 * pieces, while lastPath() and playerSquare() tell where the piece went and where it stands. A
 * throw counts as over when the playing flag is down and a single 16673 message has gone out for
 * it. Further tests cover the lucky die picker, the lap rewards and the story, and measure where
 * things stand on the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/base_role.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/floating_tips.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/action_shop_windows.h"
#include "game/action/skytreasure/action_sky_treasure_map.h"
#include "game/action/skytreasure/action_sky_treasure_panel.h"
#include "game/action/skytreasure/action_sky_treasure_reward.h"
#include "game/action/skytreasure/action_sky_treasure_select_dice_view.h"
#include "game/action/skytreasure/action_sky_treasure_story_panel.h"
#include "game/action/skytreasure/action_sky_treasure_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/config_fixture.h"
#include "support/geometry_printers.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using game::ActionSkyTreasureMap;
using game::ActionSkyTreasureView;
using Path = std::vector<int>;

// The path leaves out the square the piece stands on and includes the one it ends on. The step
// count tells the direction: from 33 to 2 on 35 squares is 4 forward, from 2 to 34 is 3 backward.
// From 3 to 9 is 6 one way and 29 the other, so a count of 2 fits neither and the path is empty.
TEST(DiceBoardRules, WalkPathsOnTheRing) {
    struct Case {
        int from, to, steps;
        Path want;
    };
    const Case cases[] = {
        {33, 2, 4, {34, 35, 1, 2}},        // forward across the end
        {2, 34, 3, {1, 35, 34}},           // backward across the start
        {20, 17, 3, {19, 18, 17}},         // backward
        {5, 9, 4, {6, 7, 8, 9}},           // forward
        {33, 4, 6, {34, 35, 1, 2, 3, 4}},  // a jump of six across the end
        {7, 7, 3, {}},                     // no move
        {3, 9, 2, {}},                     // counts that fit no way round
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionSkyTreasureMap::walkPath(c.from, c.to, c.steps, 35), c.want)
            << c.from << "->" << c.to << " in " << c.steps;
}

// The result is the signed distance from mid to mine, taken across the end of the ring where that
// is shorter. 4 - 33 is -29, and adding 35 gives 6; 34 - 2 is 32, and taking off 35 gives -3. The
// last case stays at 20 although the other way round would be 15.
TEST(DiceBoardRules, MoveSquareJumpsTakeTheShortWayRound) {
    struct Case {
        int mine, mid, want;
    };
    const Case cases[] = {
        {4, 33, 6},    // forward past the last square
        {34, 2, -3},   // back past the first square
        {17, 20, -3},  // back
        {25, 20, 5},   // forward
        {30, 10, 20},  // too far for a wrap: as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionSkyTreasureMap::jumpOf(c.mine, c.mid, 35), c.want)
            << c.mine << "<-" << c.mid;
}

// Position (1, 1) lies at 514 - 56 = 458. Position (2, 2) is one row of 46 lower and, its column
// being even, another half row of 23, which gives 389.
TEST(DiceBoardRules, LatticePlacesStaggerTheEvenColumns) {
    EXPECT_EQ(ActionSkyTreasureMap::latticePos(1, 1).x, 53);
    EXPECT_EQ(ActionSkyTreasureMap::latticePos(1, 1).y, 514 - 56);
    EXPECT_EQ(ActionSkyTreasureMap::latticePos(2, 2).y, 514 - 56 - 46 - 23);
    // With the first argument kept at 3, going from 4 to 5 in the second lowers the drawing order
    // by one.
    EXPECT_EQ(ActionSkyTreasureMap::latticeZ(3, 4), 4);
    EXPECT_EQ(ActionSkyTreasureMap::latticeZ(3, 5), 3);
}

// The shipped dice constants: 50 a die, half price for five dice a day.
class DiceHuntTest : public ActionTest {
  protected:
    // The role is delivered before a window opens, with gold enough that the price of a throw does
    // not get in the way.
    void SetUp() override {
        ActionTest::SetUp();
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(50));
        role.set("gold", Value(100000));
        net.deliver(10301, role);
        // Gold is also written straight to the role object, so that the message and the object
        // agree on 100000.
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(100000));
        common::GlobalConstants::getInstance().DEBUG_MODE = false;
    }
    void TearDown() override {
        // The switch belongs to a singleton and one test turns it on. Resetting it here as well as
        // in SetUp keeps it from leaking into whichever test runs next.
        common::GlobalConstants::getInstance().DEBUG_MODE = false;
        ActionTest::TearDown();
    }
    game::ActionSkyTreasurePanel& panel() { return ctrl().shopWindows().getSkyTreasurePanel(); }
    // Looked up anew on each call, so it still holds after the window is closed and opened again.
    // The window must be open with its main view made, as nothing is checked here.
    ActionSkyTreasureMap& board() { return *panel().getMainView()->gridMap; }
    // The whole shipped track, the role on `index`.
    void openOn(int index, const std::string& extra = "") {
        // The window has to be open before the script runs, because its opening sends the 16671
        // request that the script expects first. The text in extra is placed inside the answer's
        // fields right after the square list, so it must begin with a comma.
        ctrl().openSkyTreasurePanel();
        std::string squares;
        for (int i = 1; i <= 35; ++i)
            squares += (i > 1 ? "," : "") + std::string(R"({"index": )") + std::to_string(i) +
                       R"(, "index_type": 2})";
        // The closing two seconds outlast the building of the board, which another test here finds
        // unfinished after 1.0 second and complete after 1.8.
        play(R"([{"expect": 16671},
                 {"send": 16671, "fields": {"code": 1, "msg": "", "remain_sec": 3600, "map_id": 1,
                   "my_index": )" +
             std::to_string(index) + R"(, "today_times": 0, "index_list": [)" + squares + "]" +
             extra + R"(}}, {"wait": 2.0}])");
    }
    // Steps the clock frame by frame, so that walks take the time they take.
    void step(double seconds) {
        std::string waits;
        // A wait is slightly longer than the thirtieth of a second counted for it, so the clock
        // runs a little past the time asked for rather than short of it: 15 waits make 0.501
        // seconds.
        for (double t = 0; t < seconds; t += 1.0 / 30)
            waits += std::string(waits.empty() ? "" : ",") + R"({"wait": 0.0334})";
        play("[" + waits + "]");
    }
    // Finds the square by position rather than by the stored index, so it tells where the piece is
    // drawn. It needs the full board, since it reads each cell without a check.
    int playerSquare() {
        const auto p = board().getPlayer()->getPosition();
        for (int i = 1; i <= 35; ++i) {
            const auto cell = board().cellOfIndex(i);
            // A piece at rest stands 30 above its cell's position; within one unit counts as
            // there.
            const auto c = cell->root->getPosition();
            if (std::abs(c.x - p.x) < 1 && std::abs(c.y + 30 - p.y) < 1) return i;
        }
        // No square has the number 0, so it stands for a piece caught between two squares.
        return 0;
    }
};

// The discount covers what is left of the day's first five dice. Ten dice with none thrown cost 5
// x 25 + 5 x 50 = 375; with three thrown two cheap ones are left, so 2 x 25 + 8 x 50 = 450; with
// seven thrown none is, so 500.
TEST_F(DiceHuntTest, GoldPricesFollowTheDailyDiscount) {
    struct Case {
        int64_t n, today, want;
    };
    const Case cases[] = {{1, 0, 25}, {1, 5, 50}, {10, 0, 375}, {10, 3, 450}, {10, 7, 500}};
    for (const Case& c : cases)
        EXPECT_EQ(ActionSkyTreasureView::goldPrice(c.n, c.today), c.want) << c.n << " " << c.today;
    // The first argument is weighed against the other two: 12 reaches both 1 and 10 and gives 1, 4
    // reaches just the 1 and gives 2, 0 reaches neither and gives 3.
    EXPECT_EQ(ActionSkyTreasureView::costTypeOf(12, 1, 10), 1);
    EXPECT_EQ(ActionSkyTreasureView::costTypeOf(4, 1, 10), 2);
    EXPECT_EQ(ActionSkyTreasureView::costTypeOf(0, 1, 10), 3);
}

TEST_F(DiceHuntTest, BoardAppearsSquareBySquareAndItsCellsAreMadeOnce) {
    ctrl().openSkyTreasurePanel();
    play(R"([{"expect": 16671}])");
    std::string squares;
    for (int i = 1; i <= 35; ++i)
        squares += (i > 1 ? "," : "") + std::string(R"({"index": )") + std::to_string(i) +
                   R"(, "index_type": 3})";
    play(R"([{"send": 16671, "fields": {"code": 1, "msg": "", "map_id": 1, "my_index": 1,
               "index_list": [)" +
         squares + R"(]}}, {"wait": 1.0}])");
    // One second in, squares are still appearing; the 0.8 seconds that follow bring the total to
    // 1.8.
    EXPECT_FALSE(board().isInitMap());
    play(R"([{"wait": 0.8}])");
    EXPECT_TRUE(board().isInitMap());
    EXPECT_EQ(board().gridsList.size(), 35u);
    // The root's children are counted once the board is complete, so a cell or a piece added by
    // the repeated answer would show as a higher number.
    const size_t children = board().root->getChildren().size();
    // A second state answer builds nothing more.
    play(R"([{"send": 16671, "fields": {"code": 1, "msg": "", "map_id": 1, "my_index": 1,
               "index_list": [)" +
         squares + R"(]}}, {"wait": 0.1}])");
    EXPECT_EQ(board().root->getChildren().size(), children);
}

TEST_F(DiceHuntTest, AStoredDeveloperSwitchLeavesTheHuntPlayable) {
    // Set after SetUp has cleared it and before the window opens, so the board is built with the
    // switch on.
    common::GlobalConstants::getInstance().DEBUG_MODE = true;
    openOn(1);
    EXPECT_TRUE(board().isInitMap());
    ASSERT_TRUE(board().getPlayer());
}

// The title stands on its plate; the buttons carry their text images, the values their plates
// (which tell what they are), and a cloud stands between the throws.
TEST_F(DiceHuntTest, TheButtonsCarryTheirTextImagesAndTheValuesTheirPlates) {
    // The pictures are written before the window opens, so that each can be found by its path in
    // the screen dump.
    action_testing::writePictures(
        writableDir(),
        {"skytreasure/skytreasure_xbbp", "skytreasure/skytreasure_lhjl",
         "skytreasure/skytreasure_one", "skytreasure/skytreasure_ten",
         "skytreasure/skytreasure_yun", "skytreasure/tips_bg1", "skytreasure/tips_bg2"});
    openOn(1);
    for (const char* picture : {"skytreasure_xbbp", "skytreasure_lhjl", "skytreasure_one",
                                "skytreasure_ten", "skytreasure_yun", "tips_bg1", "tips_bg2"}) {
        SCOPED_TRACE(picture);
        // Exactly one line is asked for: none would mean the picture is not drawn, two that it is
        // drawn twice.
        EXPECT_EQ(action_testing::lineCount(action_testing::dumpLinesWith(
                      std::string("resource/skytreasure/") + picture + ".png")),
                  1u);
    }
}

// The rules button and the points and laps plates each show their shipped help text.
TEST_F(DiceHuntTest, TheRulesAndThePlatesShowTheirHelpTexts) {
    action_testing::writePictures(
        writableDir(), {"common/tanhao2", "skytreasure/tips_bg1", "skytreasure/tips_bg2"});
    openOn(1);
    // Taps the middle of the named node and returns a dump of the whole scene, because the tips
    // need not stand inside the hunt's panel. A missing node gives a text naming it, in which the
    // help text is not found.
    const auto shownAfterTapping = [this](const std::string& name) {
        const auto node = panel().getRootWnd()->findDescendantByName(name);
        if (!node) return std::string("<no ") + name + ">";
        const engine::Size size = node->getContentSize();
        // Touches are given in world coordinates, so the node's own middle is converted first.
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
        return engine::dumpScreenTree(*engine::Director::getInstance().getRunningScene());
    };
    // The three texts differ, so tips still open from an earlier tap cannot satisfy a later check.
    EXPECT_NE(shownAfterTapping("rule_btn").find("玩法说明"), std::string::npos);
    EXPECT_NE(shownAfterTapping("tips_bg1").find("每次掷骰均可获得寻宝积分"), std::string::npos);
    EXPECT_NE(shownAfterTapping("tips_bg2").find("即可领取轮回奖励"), std::string::npos);
}

// An open secret shop's countdown stands centred 40 below its button.
TEST_F(DiceHuntTest, ASecretShopsCountdownStandsCentredUnderItsButton) {
    // The end lies 100 seconds ahead, well beyond the two seconds openOn() lets pass, so the shop
    // is still open when its countdown is measured.
    const int64_t closes = static_cast<int64_t>(net.getTime()) + 100;
    openOn(1, R"(, "shop_list": [{"shop_id": 1, "shop_sec": )" + std::to_string(closes) + "}]");
    const auto bar = panel().getRootWnd()->findDescendantByName("bottom_panel");
    ASSERT_NE(bar, nullptr);
    const auto button = bar->findDescendantByName("shop_btn_1");
    const auto label = bar->findDescendantByName("shop_time_1");
    ASSERT_TRUE(button && label);
    // An empty label has no text to stand centred, so its place would say nothing.
    ASSERT_FALSE(action_testing::text(label).empty());
    const engine::Rect time = testing_support::screenBox(*label);
    // The button's position is relative to its parent, so the parent converts it before it is
    // compared with a box on the screen.
    const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
    EXPECT_NEAR(time.getMidX(), at.x, 0.5);
    // The 40 is counted in the bar's own units, and the bar may be scaled to the screen, so the
    // distance is scaled with it.
    EXPECT_NEAR(time.getMidY(), at.y - 40 * bar->getScale(), 0.5);
}

// The rules open in the tips box at the top centre of their button.
TEST_F(DiceHuntTest, TheRulesTipsStandAtTheTopCentreOfTheirButton) {
    // Gives the button a face of known size; the height is asserted below because the box is
    // measured against the button's top edge.
    testing_support::writePng(writableDir() / "resource" / "common" / "tanhao2.png", 40, 40);
    openOn(1);
    const auto button = panel().getRootWnd()->findDescendantByName("rule_btn");
    ASSERT_NE(button, nullptr);
    const engine::Rect face = testing_support::screenBox(*button);
    ASSERT_GT(face.size.height, 0);
    engine::EventDispatcher::getInstance().tap({face.getMidX(), face.getMidY()});
    const auto& open = common::CommonTipsManager::getInstance().tipsList();
    ASSERT_FALSE(open.empty());
    // The tips opened last stand at the end of the list; the cast confirms that they are the
    // floating kind whose root can be measured.
    const auto box = std::dynamic_pointer_cast<common::FloatingTips>(open.back());
    ASSERT_TRUE(box && box->root_wnd);
    // The box hangs beside the point it is given, 10 off it: here below and right of it.
    const engine::Rect shown = testing_support::screenBox(*box->root_wnd);
    EXPECT_NEAR(shown.getMinX(), face.getMidX() + 10, 0.5);
    EXPECT_NEAR(shown.getMaxY(), face.getMaxY() - 10, 0.5);
}

// The points and laps stand in the middle of their plates, beside their captions; the gold bar
// stands level with its caption, right of it and inside the bottom bar, without an icon.
TEST_F(DiceHuntTest, TheBottomBarsValuesStandOnTheirPlatesAndTheGoldBarBesideItsCaption) {
    // The plates get a real size this way, without which a value could not be seen to stand in the
    // middle of one.
    for (const char* plate : {"tips_bg1", "tips_bg2"})
        testing_support::writePng(
            writableDir() / "resource" / "skytreasure" / (std::string(plate) + ".png"), 90, 30);
    openOn(1);
    const auto bar = panel().getRootWnd()->findDescendantByName("bottom_panel");
    ASSERT_NE(bar, nullptr);
    // Gives an empty box for a missing node, so the sizes asserted below fail instead of a null
    // being followed.
    const auto box = [&](const std::string& name) {
        const auto node = bar->findDescendantByName(name);
        return node ? testing_support::screenBox(*node) : engine::Rect{};
    };
    // Captions are found by their exact text, colon included, within the bottom bar.
    const auto captionOf = [&](const std::string& text) {
        const auto node = action_testing::findNode(
            bar, [&](const auto& n) { return action_testing::text(n) == text; });
        return node ? testing_support::screenBox(*node) : engine::Rect{};
    };
    const struct {
        const char* value;
        const char* plate;
        const char* caption;
    } rows[] = {{"score_label", "tips_bg1", "寻宝积分："},
                {"round_label", "tips_bg2", "轮回次数："}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        const engine::Rect value = box(row.value), plate = box(row.plate);
        const engine::Rect caption = captionOf(row.caption);
        ASSERT_GT(plate.size.width, 0);
        EXPECT_NEAR(value.getMidX(), plate.getMidX(), 0.5);
        EXPECT_NEAR(value.getMidY(), plate.getMidY(), 0.5);
        EXPECT_NEAR(caption.getMidY(), plate.getMidY(), 0.5);
        // Sharing the plate's height is not enough, as a caption lying on the plate or across the
        // value would do that too.
        EXPECT_FALSE(testing_support::overlap(caption, plate));
        EXPECT_FALSE(testing_support::overlap(caption, value));
    }
    const engine::Rect gold = box("gold_bar"), caption = captionOf("剩余元宝：");
    ASSERT_GT(gold.size.height, 0);
    EXPECT_NEAR(gold.getMidY(), caption.getMidY(), 0.5);
    EXPECT_FALSE(testing_support::overlap(gold, caption));
    EXPECT_GE(gold.getMinX(), caption.getMaxX());
    EXPECT_GE(gold.getMinY(), testing_support::screenBox(*bar).getMinY()) << "inside the bar";
    const auto goldBar = bar->findDescendantByName("gold_bar");
    ASSERT_NE(goldBar, nullptr);
    // The bar's pictures: its nine-slice back and its icon, which stays hidden.
    for (const auto& child : goldBar->getChildren()) {
        // The cast to a sprite passes over children of other kinds, and the second cast leaves out
        // the nine-slice back, which is meant to be seen. What remains is the icon.
        const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child);
        if (sprite && !std::dynamic_pointer_cast<engine::Scale9Sprite>(child)) {
            EXPECT_FALSE(sprite->isVisible()) << "the bar's icon is hidden";
        }
    }
}

// The role starts on 29 and throws 4, so the first walk ends on 33. The answer gives 4 as the
// final square, and 4 - 33 + 35 = 6 makes the rest a forward jump of six. The two walks belong to
// one throw and are reported once.
TEST_F(DiceHuntTest, AThrowOntoAMoveSquareWalksOnAndReportsOnce) {
    openOn(29);
    ASSERT_TRUE(board().isInitMap());
    // The figure is the own role's career body.
    const auto figure = std::dynamic_pointer_cast<common::BaseRole>(board().getPlayer());
    ASSERT_TRUE(figure);
    const Value role = common::GameData::getInstance().getRoleVo();
    EXPECT_EQ(figure->resource(),
              common::PathTool::getCareerRes(role["career"].toInt(0), role["sex"].toInt(0)));
    // Drops what opening the window traced before the throw is made.
    take();
    ctrl().sender16672(1);
    // The die stops on 33, a move square that sends the role on to 4.
    play(R"([{"expect": 16672, "fields": {"times": 1}},
             {"send": 16672, "fields": {"code": 1, "msg": "", "times": 1, "point": 4,
               "index": 4, "mid_index": 33, "turn": 0, "my_score": 1}},
             {"wait": 0.01}])");
    step(1.2);
    // The first walk stops at mid_index and not at the final square.
    EXPECT_EQ(board().lastPath(), (Path{30, 31, 32, 33}));
    // The flag must stay up between the walks, because the jump is still to come.
    EXPECT_TRUE(data().isSkyTreasurePlaying());
    // Four hops, the landing and the one-second pause before the jump.
    // The walk, the landing and the one-second pause; the jump starts with its toast.
    for (int i = 0; i < 80 && board().lastPath().size() != 6; ++i)
        step(0.1);
    // The loop above ends as soon as the path has six squares, the jump's, instead of the walk's
    // four, or after 80 tries of about a tenth of a second. The toast is read at that moment.
    EXPECT_NE(lastToast().find("向前移动"), std::string::npos) << lastToast();
    EXPECT_NE(lastToast().find("6格"), std::string::npos) << lastToast();
    // The jump's path starts after 33, the square where the first walk ended, and crosses the end
    // of the ring.
    EXPECT_EQ(board().lastPath(), (Path{34, 35, 1, 2, 3, 4}));
    // The jump's walk outlasts the play guard's ten seconds: it ends on its square there.
    step(5.0);
    EXPECT_EQ(playerSquare(), 4);
    // Ending in the middle of a walk must also stop the walking animation, or the piece would go
    // on stepping on its square.
    EXPECT_EQ(board().player_anim, "stand");
    EXPECT_FALSE(data().isSkyTreasurePlaying());
    drain();
    // One report covers both the walk and the jump.
    EXPECT_EQ(sentField(16673, "").size(), 1u);
}

TEST_F(DiceHuntTest, AWalkOfNoSquaresEndsTheThrowAtOnce) {
    openOn(7);
    take();
    // Raises the playing flag without sending a throw, so the script has no request to expect.
    ctrl().starPlaySkyTreasureCd();
    // The server keeps the role where it stood.
    play(R"([{"send": 16672, "fields": {"code": 1, "msg": "", "times": 1, "point": 3,
               "index": 7, "mid_index": 0}}, {"wait": 1.5}])");
    // From 7 to 7 there is no way to go, so the path is empty even though the die shows 3.
    EXPECT_TRUE(board().lastPath().empty());
    // Only about 1.5 seconds have passed, so it is the end of the throw that took the flag down
    // and not the ten-second guard.
    EXPECT_FALSE(data().isSkyTreasurePlaying());
    drain();
    EXPECT_EQ(sentField(16673, "").size(), 1u);
}

// A throw that is never answered ends at the play guard as if it had not been made: the throw
// before it is not reported, merged or rewarded again.
TEST_F(DiceHuntTest, AnUnansweredThrowEndsWithoutReplayingTheOneBefore) {
    // The record list starts empty, so its size later counts the throws that were told.
    openOn(7, R"(, "record_list": [])");
    ctrl().sender16672(1);
    play(R"([{"expect": 16672},
             {"send": 16672, "fields": {"code": 1, "msg": "", "times": 1, "point": 3,
               "index": 7, "mid_index": 0, "record_list": [{"role_name": "甲",
               "event_id": 1}]}}, {"wait": 1.5}])");
    EXPECT_FALSE(data().isSkyTreasurePlaying());
    drain();
    // Taken as the baseline: the first throw has one report and one record.
    ASSERT_EQ(sentField(16673, "").size(), 1u);
    ASSERT_EQ(data().getSkyTreasureInfo()["record_list"].size(), 1);
    // The next throw gets no answer.
    ctrl().sender16672(1);
    EXPECT_TRUE(data().isSkyTreasurePlaying());
    // Goes just past the ten seconds after which the guard ends the play.
    step(10.5);
    EXPECT_FALSE(data().isSkyTreasurePlaying());
    drain();
    // If the guard ended the throw with the answer kept from before, a second report would go out
    // and the same record would be added again.
    EXPECT_EQ(sentField(16673, "").size(), 1u);
    EXPECT_EQ(data().getSkyTreasureInfo()["record_list"].size(), 1);
}

// An answer that comes while the throw before still plays (its die rolling, or its walk) ends
// that throw on its square, told once with its own news, and then plays its own: each answer is
// told once, the newest event first.
TEST_F(DiceHuntTest, AnAnswerDuringTheThrowBeforeTellsEachThrowOnce) {
    struct Case {
        const char* when;
        double after;  // seconds from the first answer to the second
        Path walked;   // the first throw's walk by then
    };
    // After 0.5 seconds no walk has begun, so the path is still empty; after 1.2 seconds the piece
    // is on its way from 7 to 10.
    const Case cases[] = {{"while its die rolls", 0.5, {}}, {"while it walks", 1.2, {8, 9, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Closes the window left by the pass before, so that openOn() opens it afresh and sends
        // the request its script expects.
        ctrl().shopWindows().getSkyTreasurePanel().close();
        play(R"([{"wait": 0.1}])");
        // Sent messages add up over both cases, so the reports are counted from here.
        const size_t told = sentField(16673, "").size();
        openOn(7, R"(, "record_list": [])");
        ctrl().sender16672(1);
        play(R"([{"expect": 16672},
                 {"send": 16672, "fields": {"code": 1, "msg": "", "times": 1, "point": 3,
                   "index": 10, "mid_index": 0, "record_list": [{"role_name": "甲",
                   "event_id": 1}]}}, {"wait": 0.01}])");
        step(c.after);
        // Confirms that the second answer really arrives at the moment the case is named for.
        EXPECT_EQ(board().lastPath(), c.walked);
        EXPECT_NE(playerSquare(), 10) << "the first walk has not ended";
        // The second throw starts from the square the first was heading for: 10 + 2 = 12.
        play(R"([{"send": 16672, "fields": {"code": 1, "msg": "", "times": 1, "point": 2,
                   "index": 12, "mid_index": 0, "record_list": [{"role_name": "乙",
                   "event_id": 1}]}}, {"wait": 0.01}])");
        step(6.0);
        drain();
        // Two answers make two reports; the cut-short throw is neither left out nor told twice.
        EXPECT_EQ(sentField(16673, "").size(), told + 2);
        const Value& records = data().getSkyTreasureInfo()["record_list"];
        ASSERT_EQ(records.size(), 2);
        EXPECT_EQ(records[1]["role_name"].toText() + records[2]["role_name"].toText(), "乙甲");
        EXPECT_EQ(playerSquare(), 12);
        // The second walk starts at 11, which shows that the piece was put on 10 before it began.
        EXPECT_EQ(board().lastPath(), (Path{11, 12}));
        EXPECT_EQ(board().player_anim, "stand");
        EXPECT_FALSE(data().isSkyTreasurePlaying());
    }
}

TEST_F(DiceHuntTest, ClosingIsRefusedDuringAThrowButCloseAllEndsIt) {
    openOn(1);
    ctrl().starPlaySkyTreasureCd();
    // The player's way of closing is turned down with a toast while a throw plays. close() asks
    // nothing and also ends the throw, so the flag cannot stay up after the window has gone.
    panel().requestClose();
    EXPECT_TRUE(panel().isOpen());
    EXPECT_EQ(lastToast(), "当前正在投掷骰子...");
    panel().close();
    play(R"([{"wait": 0.1}])");
    EXPECT_FALSE(data().isSkyTreasurePlaying());
}

// On every width the corners' buttons and the bottom bar stand on the screen: the rules and a
// lap reward open under a finger, and the close button closes the window.
TEST_F(DiceHuntTest, OnEveryWidthAFingerReachesTheCornersAndClosesTheWindow) {
    action_testing::writePictures(writableDir(),
                                  {"common/tanhao2", "btn/exit_icon", "skytreasure/skytreasure_box",
                                   "skytreasure/skytreasure_compare"});
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width holds for one pass of the loop, so the window is opened after it is set and
        // closed again before the pass ends.
        testing_support::ScreenWidth screen(width);
        openOn(1);
        ASSERT_TRUE(panel().isOpen());
        const auto root = panel().getRootWnd();
        const auto bar = root->findDescendantByName("bottom_panel");
        ASSERT_TRUE(bar);
        // The bar must lie wholly on the screen, while for the corner buttons below it is enough
        // that the middle, where a finger aims, can be seen.
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*bar),
                                            testing_support::visibleArea()))
            << ::testing::PrintToString(testing_support::screenBox(*bar));
        for (const char* name : {"compare_btn", "reward_btn", "rule_btn", "close_btn"}) {
            const auto button = root->findDescendantByName(name);
            ASSERT_TRUE(button) << name;
            const engine::Rect box = testing_support::screenBox(*button);
            EXPECT_TRUE(
                testing_support::visibleArea().containsPoint({box.getMidX(), box.getMidY()}))
                << name << " " << ::testing::PrintToString(box);
        }
        testing_support::fingerOnScreen(*root->findDescendantByName("rule_btn"));
        EXPECT_FALSE(common::CommonTipsManager::getInstance().tipsList().empty()) << "the rules";
        // Puts the rules away first, so that the next touch meets the window and its close button
        // alone.
        common::CommonTipsManager::getInstance().hideTips();
        testing_support::fingerOnScreen(*root->findDescendantByName("close_btn"));
        play(R"([{"wait": 0.1}])");
        EXPECT_FALSE(panel().isOpen());
    }
}

}  // namespace

namespace {

TEST_F(DiceHuntTest, TheLuckyDiePickerPassesOneChosenNumber) {
    // Collects each number handed to the callback, so both a wrong number and an extra call show.
    std::vector<int64_t> chosen;
    ctrl().openSkyTreasureSelectDiceView([&](int64_t n) { chosen.push_back(n); });
    auto& picker = ctrl().shopWindows().getSkyTreasureSelectDiceView();
    // Confirming without a choice gives a toast and keeps the picker open; the callback is not
    // run.
    picker.confirm();
    EXPECT_EQ(lastToast(), "请选择一个点数");
    EXPECT_TRUE(picker.isOpen());
    picker.choose(2);
    // A second choice replaces the first, so 5 alone is passed on.
    picker.choose(5);
    picker.confirm();
    EXPECT_EQ(chosen, std::vector<int64_t>{5});
    EXPECT_FALSE(picker.isOpen());
    ctrl().openSkyTreasureSelectDiceView([&](int64_t n) { chosen.push_back(n); });
    EXPECT_FALSE(picker.select.has_value()) << "each opening starts without a choice";
    picker.closePicker();
    // Closing the picker without confirming runs no callback, so the 5 from the first opening
    // stays the single entry.
    EXPECT_EQ(chosen.size(), 1u);
}

// The chosen die wears a frame of its cell's size; the confirm label is in palette 304.
TEST_F(DiceHuntTest, TheLuckyDiePickerFramesTheChosenDieAtItsSize) {
    action_testing::writePictures(writableDir(), {"common/select_frame"});
    ctrl().openSkyTreasureSelectDiceView([](int64_t) {});
    auto& picker = ctrl().shopWindows().getSkyTreasureSelectDiceView();
    const auto frame = action_testing::named(picker.getRootWnd(), "select_frame");
    ASSERT_NE(frame, nullptr);
    // Nothing is chosen on opening, so the frame exists but stays hidden until a die is tapped.
    EXPECT_FALSE(frame->isVisible());
    action_testing::tapNode(action_testing::named(picker.getRootWnd(), "dice_3"));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->getContentSize().width, 100);
    EXPECT_EQ(frame->getContentSize().height, 100);
    // Takes a sized label found under the button; the cast gives null for nodes of other kinds,
    // which the search passes over.
    const auto label = std::dynamic_pointer_cast<base::SizedLabel>(action_testing::findNode(
        action_testing::named(picker.getRootWnd(), "confirm_btn"), [](const engine::NodePtr& n) {
            return std::dynamic_pointer_cast<base::SizedLabel>(n) != nullptr;
        }));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTextColor(), config::ConfigColor::labelColor(304));
    picker.closePicker();
}

// A claimable row's button writes its label in the button colour.
TEST_F(DiceHuntTest, AClaimableLapRowLabelsItsButtonInTheButtonColour) {
    ctrl().openSkyRewardPanel();
    // Status 1 is the claimable state. The wait gives the row time to appear, as rows are not made
    // at once with the answer.
    play(R"([{"expect": 16674},
             {"send": 16674, "fields": {"list": [
               {"id": 1, "aim_str": "1次", "status": 1, "rewards": [{"item_bid": 1, "cnt": 1}]}]}},
             {"wait": 0.3}])");
    auto& popup = ctrl().shopWindows().getSkyRewardPanel();
    ASSERT_FALSE(popup.itemList.empty());
    const auto& row = popup.itemList.begin()->second;
    ASSERT_TRUE(row);
    EXPECT_EQ(row->btn_text, "可领取");
    // The search asks for the exact text, so that another label in the same row is not taken for
    // the button's.
    const auto label = std::dynamic_pointer_cast<base::SizedLabel>(
        action_testing::findNode(row->root, [](const engine::NodePtr& n) {
            const auto l = std::dynamic_pointer_cast<base::SizedLabel>(n);
            return l && l->getString() == "可领取";
        }));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTextColor(), config::ConfigColor::labelColor(304));
}

// Under the lap-reward list stands a line with a downward arrow, between the list and the
// panel's lower edge.
TEST_F(DiceHuntTest, TheLapRewardListHasALineWithADownwardArrowUnderIt) {
    testing_support::writeSmallPictures(writableDir(), {"common/line3", "common/arrow_down"});
    ctrl().openSkyRewardPanel();
    // An empty list is enough here, as the line and the arrow belong to the panel and not to the
    // rows.
    play(R"([{"expect": 16674}, {"send": 16674, "fields": {"list": []}}, {"wait": 0.05}])");
    auto& popup = ctrl().shopWindows().getSkyRewardPanel();
    const auto panel = action_testing::named(popup.getRootWnd(), "panel");
    ASSERT_TRUE(panel);
    const auto line = panel->getChildByName("list_line");
    const auto arrow = panel->getChildByName("list_arrow");
    ASSERT_TRUE(line && arrow);
    EXPECT_TRUE(line->isVisible() && arrow->isVisible());
    EXPECT_EQ(testing_support::drawnSize(*line), (engine::Size{626, 2}));
    // The line and the arrow are direct children of the panel, so their boxes are compared with
    // the list's lower edge above and with 0, the panel's own lower edge, below.
    const double listBottom = popup.scroll->getBoundingBox().getMinY();
    for (const auto& n : {line, arrow}) {
        EXPECT_LE(n->getBoundingBox().getMaxY(), listBottom) << n->getName() << " under the list";
        EXPECT_GE(n->getBoundingBox().getMinY(), 0) << n->getName() << " inside the panel";
        EXPECT_EQ(n->getPositionX(), game::ActionSkyTreasureReward::WIDTH / 2);
    }
    EXPECT_NE(testing_support::shownLinesWith(*arrow, "resource/common/arrow_down.png"), "");
}

TEST_F(DiceHuntTest, LapRewardRowsComeOneByOneAndFollowTheirClaims) {
    ctrl().openSkyRewardPanel();
    // The rows cover the three states, claimable (1), not yet reached (0) and claimed (2), and
    // reward lists that are empty, short and longer than the cells of a row.
    play(R"([{"expect": 16674},
             {"send": 16674, "fields": {"list": [
               {"id": 1, "aim_str": "1次", "status": 1, "rewards": [{"item_bid": 1, "cnt": 1}]},
               {"id": 2, "aim_str": "2次", "status": 0, "rewards": [{"item_bid": 1, "cnt": 1},
                 {"item_bid": 2, "cnt": 1}, {"item_bid": 3, "cnt": 1}, {"item_bid": 4, "cnt": 1}]},
               {"id": 3, "aim_str": "3次", "status": 2, "rewards": []},
               {"id": 4, "aim_str": "4次", "status": 0, "rewards": []},
               {"id": 5, "aim_str": "5次", "status": 0, "rewards": []}]}}, {"wait": 0.05}])");
    auto& popup = ctrl().shopWindows().getSkyRewardPanel();
    // At 0.05 seconds the list has arrived but the rows are still being added.
    EXPECT_LT(popup.itemList.size(), 5u) << "rows appear one after the other";
    play(R"([{"wait": 0.2}, {"wait": 0.2}, {"wait": 0.2}])");
    ASSERT_EQ(popup.itemList.size(), 5u);
    // The height is 87 for each row and 3 over: 5 x 87 + 3 = 438.
    EXPECT_EQ(popup.scroll->getInnerContainerSize().height, 87 * 5 + 3);
    EXPECT_EQ(popup.itemList[1]->btn_text, "可领取");
    EXPECT_TRUE(popup.itemList[2]->dianLabel->isVisible()) << "four rewards: three cells and ...";
    // The claim's answer changes the row already standing; the list is not sent again.
    play(R"([{"send": 16675, "fields": {"code": 1, "msg": "", "id": 1, "status": 2,
               "round_reward": 0}}])");
    EXPECT_EQ(popup.itemList[1]->btn_text, "已领取");
}

// However many rows come, one call waits for the next row, and a redraw ends the one before.
TEST_F(DiceHuntTest, LapRewardRowsWaitOnOneCallWhateverTheirCount) {
    // Counts the running actions of a node and of everything below it. A lambda cannot call itself
    // by name, so it is handed to itself as an argument, and the return type is written out
    // because it is used before the first return.
    const auto actionsUnder = [](const engine::Node& n, const auto& self) -> size_t {
        size_t c = n.getNumberOfRunningActions();
        for (const engine::NodePtr& child : n.getChildren())
            c += self(*child, self);
        return c;
    };
    ctrl().openSkyRewardPanel();
    std::string rows;
    for (int i = 1; i <= 40; ++i)
        rows += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                R"(, "aim_str": "", "status": 0, "rewards": []})";
    const std::string frame = R"({"send": 16674, "fields": {"list": [)" + rows + "]}}";
    play(R"([{"expect": 16674}, )" + frame + R"(, {"wait": 0.05}])");
    auto& popup = ctrl().shopWindows().getSkyRewardPanel();
    // With 40 rows due, a call scheduled for each would give far more than one; a chain in which
    // one row calls for the next has a single call waiting.
    EXPECT_LE(actionsUnder(*popup.scroll, actionsUnder), 1u);
    // The same list is sent again after one second, to start a second chain over the first.
    play(R"([{"wait": 1}, )" + frame + R"(, {"wait": 0.05}])");
    EXPECT_LE(actionsUnder(*popup.scroll, actionsUnder), 2u) << "the old chain's call at most";
    // About five seconds in frame-sized steps, so that the chain can run through its 40 rows.
    for (int i = 0; i < 50; ++i)
        step(0.1);
    ASSERT_EQ(popup.itemList.size(), 40u);
    EXPECT_TRUE(popup.itemList[40]->root->isVisible());
    // A row's place is the list's height less 87 for each row down to it. The height is 40 x 87 +
    // 3 = 3483, so the last row stands at 3.
    EXPECT_EQ(popup.itemList[40]->root->getPositionY(), 87 * 40 + 3 - 87 * 40);
    // Once the rows are in, neither chain may leave a call behind.
    EXPECT_EQ(actionsUnder(*popup.scroll, actionsUnder), 0u);
}

TEST_F(DiceHuntTest, TheStoryIgnoresTouchesUntilItHasOpened) {
    Value row = Value::table();
    row.set("npc_name", Value("老者"));
    row.set("desc", Value("你好"));
    Value rewards = Value::table();
    // Opened directly with a row and an empty reward table, without a throw before it.
    ctrl().openSkyTreasureStoryPanel(row, rewards);
    auto& story = ctrl().shopWindows().getSkyTreasureStoryPanel();
    // The flag is down right after opening and up 0.4 seconds later. Other tests wait that long
    // before they tap a story away.
    EXPECT_FALSE(story.is_show);
    play(R"([{"wait": 0.4}])");
    EXPECT_TRUE(story.is_show);
    EXPECT_TRUE(story.isOpen());
}

// Record lines are rich text, where a tag in a player's name could be taken for markup. The name
// here is an image tag, and its opening must not come through as it was written.
TEST_F(DiceHuntTest, PlayersNamesGoIntoTheRecordLinesAsText) {
    Value record = Value::table();
    record.set("role_name", Value("<img src='x'/>"));
    record.set("reward", Value::table());
    EXPECT_EQ(game::ActionSkyTreasureView::recordText(record).find("<img"), std::string::npos);
}

}  // namespace
